#pragma once

#include <span>

#include "platform/core/curve.h"
#include "platform/core/random.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/sprite_library.h"

namespace rune {

/// Many small sprites that fly and fade. Once emitted they stay behind when the object moves.
class ParticleSystem : public Graphic {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0, max = 0;
    };

    /// Each particle takes one at random; with `animated`, it plays them all over its life.
    std::span<const Sprite> sprites;
    bool animated = false;
    Blend blend = Blend::Normal;

    /// Particles a second while playing.
    float rate = 0;
    /// Emitted at once by Play.
    int burst = 0;
    bool playOnActivation = false;
    bool unscaled = false;
    /// Destroys the object when nothing is emitted or alive any more.
    bool destroyWhenDone = false;

    /// The box around the object in which they appear.
    Vec2 area{0};
    Range lifetime{0.5f, 0.8f};
    Range speed{0, 0};
    /// Degrees anticlockwise from the right.
    Range direction{0, 360};
    Range scale{1, 1};
    Range rotation{0, 0};
    Range spin{0, 0};
    /// Each starts as a random blend of the two.
    Color startColor, otherStartColor;

    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    Curve scaleOverLife{{0, 1}};
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};

    void SetStartColor(Color only) { startColor = otherStartColor = only; }
    void Play();
    /// Those in the air live on.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    void Emit(Vec2 worldPosition, Vec2 velocity, Color particleColor);
    int Count() const { return static_cast<int>(particles.size()); }
    /// Back to the first numbers of their stream, so that a game started again scatters its
    /// particles as the first game of the program did.
    static void Rewind();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void Draw(Painter& painter, const Transform& toWorld, Color tint) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float age, lifetime, scale, rotation, spin;
        int sprite;
    };

    static float Pick(Range range);

    std::vector<Particle> particles;
    float owed = 0;
    bool playing = false;
};

}  // namespace rune
