/*
 * Gives the heavier knights their own debris, coins, sounds and balloons on top of what Knight
 * does. Most of it is the king, who makes his own balloons and on each frame turns hidden ones
 * into runes to keep five on show.
 */
#include "game/objects/heavy_knights.h"

#include "game/core/spawn_controller.h"
#include "game/effects/effect_controller.h"
#include "game/objects/balloon.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr int KING_RUNES_SHOWN = 5;
constexpr int KING_HIDDEN_BALLOONS = 20;
constexpr int KING_ROPE = 150;
constexpr float KING_SPREAD = 2;
constexpr int KING_COINS = 80;

}  // namespace

void HeavyKnight::Thud() {
    Util::HapticMedium();
}

void GoldenKnight::EmitDebris(Vec2 position) {
    EffectController::instance->EmitGoldenKnightParts(position);
}

void DarkKnight::SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) {
    objectLane = info.lane;
    // Sets the lane itself and passes on only the second set, because the base version is not
    // called.
    SetupBalloonsWithDefList(info.secondBalloonsDefs, ropeLength);
}

void DarkKnight::EmitDebris(Vec2 position) {
    EffectController::instance->EmitDarkKnightParts(position);
}

void KingKnightAnim::RegisterAnimations() {
    // Has to come first: it registers RAGE as looped, and the king's rage is to play once.
    KnightAnim::RegisterAnimations();
    Register(ANIM_ID::RAGE, rageAnim, 60, ONCE);
    Register(ANIM_ID::SWEAT, sweatAnim, 60, LOOPED);
}

// Does not call the base version, so the king laughs at later landings too, without the test of
// firstLanded.
void KingKnightAnim::OnPostAnimate(ANIM_ID animationId) {
    if (animationId == ANIM_ID::POP && JustReached(1)) PlaySound("king_knight_surprise");
    if (animationId == ANIM_ID::LANDING) PlayLandingSounds("king_knight_laugh");
}

void KingKnight::SetUpBalloonsClassic() {
    const auto add = [this](std::size_t index, BALLOON_TYPE type, BALLOON_SHAPE shape) {
        AddBalloon(KING_SPREAD * BalloonOffset(index), speed, gravity, KING_ROPE, type, shape, true)
            .SetUpKingBalloon();
    };
    const auto shapes =
        SpawnController::balloonDistributionKingKnight.GetMultipleRandomValues(KING_RUNES_SHOWN);
    for (std::size_t i = 0; i < shapes.size(); ++i) add(i, BALLOON_TYPE::NORMAL, shapes[i]);
    // Indices start again at 0, so the first hidden balloons share places with the runes. The
    // sorting in OnFrame keeps them behind.
    for (int i = 0; i < KING_HIDDEN_BALLOONS; ++i)
        add(i, BALLOON_TYPE::HIDDEN, BALLOON_SHAPE::QUESTIONMARK);
}

void KingKnight::OnFrame() {
    HeavyKnight::OnFrame();
    int left = 0, hidden = 0;
    GetBalloonStats(left, hidden);
    // SWEAT replaces IDLE alone, so it neither restarts on each frame nor cuts off another
    // animation.
    if (left < KING_RUNES_SHOWN && !IsFalling() &&
        animController->GetCurrentAnimId() == ANIM_ID::IDLE) {
        animController->SetAnim(ANIM_ID::SWEAT);
    }
    // With 25 left and 20 hidden, five show. Pop one and 24 - 20 = 4, so a hidden one is asked
    // for. This happens once a frame, and goes on when none are hidden any more.
    if (left - hidden < KING_RUNES_SHOWN) RevealHiddenBalloon();
    // The crowd of question marks must cover neither a rune nor his face.
    for (Balloon* balloon : balloons)
        balloon->SetSortingOrder(objectSortingOrder + (balloon->balloonHidden ? -1 : 1));
}

void KingKnight::EmitDebris(Vec2 position) {
    EffectController::instance->EmitKingKnightParts(position);
}

void KingKnight::EmitCoins(Vec2 position) {
    EffectController::instance->EmitCoins(position, KING_COINS, false);
}

}  // namespace rune
