/*
 * Emits, moves and draws particles kept in world space. Play and OnFrame create them through Emit,
 * OnFrame ages and removes them, and Draw works out size, opacity and frame from age alone. All
 * systems draw their random values from one shared stream, so the order of the picks decides how
 * every later particle looks.
 */
#include "platform/graphics/particle_system.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/graphics/painter.h"

namespace rune {
namespace {

constexpr int MOST_PARTICLES = 1000;
constexpr std::uint64_t SCATTER_SEED = 1;

/// A stream of their own, so that retouching an effect never changes how a seed plays.
RandomStream scatter{SCATTER_SEED};

}  // namespace

void ParticleSystem::Rewind() {
    scatter = RandomStream(SCATTER_SEED);
}

float ParticleSystem::Pick(Range range) {
    return scatter.Range(range.min, range.max);
}

void ParticleSystem::Play() {
    playing = true;
    Emit(burst);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 within{scatter.Value() - 0.5f, scatter.Value() - 0.5f};
        const Vec2 heading = Direction(Pick(direction));
        const Vec2 velocity = heading * Pick(speed);
        Emit(Position() + within * area, velocity,
             Lerp(startColor, otherStartColor, scatter.Value()));
    }
}

void ParticleSystem::Emit(Vec2 worldPosition, Vec2 velocity, Color particleColor) {
    // At the limit, or without sprites, the new particle is dropped silently.
    if (sprites.empty() || Count() >= MOST_PARTICLES) return;
    particles.push_back({worldPosition, velocity, particleColor, 0, Pick(lifetime), Pick(scale),
                         Pick(rotation), Pick(spin),
                         scatter.Range(0, static_cast<int>(sprites.size()))});
}

void ParticleSystem::OnActivated() {
    if (playOnActivation) Play();
}

void ParticleSystem::OnDeactivated() {
    playing = false;
    particles.clear();
}

void ParticleSystem::OnFrame() {
    const float dt = unscaled ? Time::UNSCALED_DELTA : Time::Delta();
    for (Particle& particle : particles) {
        particle.age += dt;
        // Velocity changes before position, so the new speed counts in the same frame. With drag,
        // it tends towards gravity / drag.
        particle.velocity += (gravity - particle.velocity * drag) * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const bool emitting = playing && rate > 0;
    if (emitting) {
        // Carries the fraction over: 90 a second at 0.02 s owes 1.8, emits one and keeps 0.8; the
        // next frame owes 2.6 and emits two. Newcomers come after the ageing loop and are first
        // drawn at age 0.
        for (owed += rate * dt; owed >= 1; --owed) Emit(1);
    }
    if (destroyWhenDone && !emitting && particles.empty()) DestroyObject();
}

void ParticleSystem::Draw(Painter& painter, const Transform&, Color tint) const {
    const int frames = static_cast<int>(sprites.size());
    for (const Particle& particle : particles) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const int frame =
            animated ? static_cast<int>(life * static_cast<float>(frames)) : particle.sprite;
        const Vec2 size(particle.scale * scaleOverLife.Evaluate(life));
        // Four frames at life 0.6 give frame 2; life 1 would give 4, so the index is capped at the
        // last.
        painter.DrawSprite(sprites[std::min(frame, frames - 1)],
                           Transform::From(particle.position, particle.rotation, size),
                           particle.color * tint * WHITE.WithAlpha(alphaOverLife.Evaluate(life)),
                           blend);
    }
}

}  // namespace rune
