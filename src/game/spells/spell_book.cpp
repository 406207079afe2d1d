/*
 * Brings a spell to the player's book and shows it there. Release creates a ball that flies to the
 * page; on landing it makes its spell the controller's current one and opens the book, whose
 * animation ends on that spell's picture. The book and the controller each keep a current spell:
 * the controller's decides what can be cast, the book's what is drawn. The booster buttons work
 * apart from this, on the controller's stock.
 */
#include "game/spells/spell_book.h"

#include <utility>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/spells/spell_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace rune {
namespace {

/// From the bottom right corner.
constexpr Vec2 BOOK_PLACE{13, 0}, PAGE_PLACE{-20, 20};
constexpr float ARRIVAL_SCALE = 0.3f;
// WHITE is repeated to give it more weight in the random pick: it fills 5 of the 13 places.
constexpr std::array BALL_COLORS{Color::Hex(0x199dcd),
                                 Color::Hex(0xaf7931),
                                 Color::Hex(0x8ad764),
                                 Color::Hex(0xad9c73),
                                 Color::Hex(0xfdb54d),
                                 Color::Hex(0xedbad3),
                                 Color::Hex(0xfc3044),
                                 Color::Hex(0xfeda32),
                                 WHITE,
                                 WHITE,
                                 WHITE,
                                 WHITE,
                                 WHITE};
constexpr int REFRESH_PERIOD = 30, REFRESH_FRAME = 1;

Vec2 BookCorner() {
    return {GameCamera::worldCameraTopRight.x,
            GameCamera::worldCameraBottomLeft.y + SpellBook::bannerOffset.y};
}

}  // namespace

void SpellBookAnim::RegisterAnimations() {
    Register(ANIM_ID::OPEN, openAnim, 60, ONCE);
    Register(ANIM_ID::TURN_PAGE, turnAnim, 60, ONCE);
    Register(ANIM_ID::CLOSE, closeAnim, 60, ONCE);
    // OPEN is selected but halted at once, so the book stays still until Open starts an animation.
    SetAnim(ANIM_ID::OPEN);
    StopCurrentAnim();
}

void SpellBookAnim::OnAnimationEnd(ANIM_ID animationId) {
    if (animationId == ANIM_ID::CLOSE) return;
    StopCurrentAnim();
    // The spell is read when the animation ends, so if Open is called again in mid-turn, the later
    // spell is shown.
    sr->sprite = ObjectHelper::GetSpellBookSprite(Get<SpellBook>()->currentSpell);
}

Rect SpellBook::RestingBounds() const {
    const Rect drawn = Get<SpriteRenderer>()->Bounds();
    // How far the book still has to move to its place. It is zero once OnStarted has put it there.
    const Vec2 shift = BookCorner() + BOOK_PLACE - Position();
    return {drawn.min + shift, drawn.max + shift};
}

void SpellBook::OnStarted() {
    SetPosition(BookCorner() + BOOK_PLACE);
    GameController::instance->spellBook = this;
    // A spell left over from the last game can still be cast, so it must still be shown.
    if (SpellController::currentSpell != SPELL::NONE) Open(SpellController::currentSpell);
}

void SpellBook::Open(SPELL spell) {
    // The new spell is stored before the animation starts, because OnAnimationEnd reads it. From
    // NONE to BOLT plays OPEN; from BOLT to LIFE plays TURN_PAGE.
    const bool first = std::exchange(currentSpell, spell) == SPELL::NONE;
    Get<SpellBookAnim>()->SetAndStartAnim(first ? ANIM_ID::OPEN : ANIM_ID::TURN_PAGE);
}

void SpellBook::Close() {
    Log("Closing the book!");
    Get<SpellBookAnim>()->SetAndStartAnim(ANIM_ID::CLOSE);
}

// The payload is filled in after creation, which is soon enough, as it is first read when the
// flight ends.
void BallOfLight::Release(SPELL spell, Vec2 position) {
    EffectController::instance->Create(Prefabs().ballOfLightPrefab, position)
        .Get<BallOfLight>()
        ->payloadSpell = spell;
}

void BallOfLight::OnStarted() {
    Tween::Scale(*this, ARRIVAL_SCALE, TRAVEL_DURATION);
    Tween::Move(*this, BookCorner() + PAGE_PLACE, TRAVEL_DURATION).OnComplete([this] {
        BallEndedMovement();
    });
}

void BallOfLight::OnFrame() {
    Get<SpriteRenderer>()->color = Random::Pick(BALL_COLORS);
}

void BallOfLight::BallEndedMovement() {
    Log("BallOfLight:{}", NameOf(payloadSpell));
    // From here on CanUseSpell accepts the spell, so it cannot be cast while the ball is still
    // flying. A later ball replaces it.
    SpellController::currentSpell = payloadSpell;
    GameController::GetSpellBook()->Open(payloadSpell);
    DestroyObject();
}

void BoosterButton::OnStarted() {
    SpellController::LoadSpellInventory();
    ShowAmount();
}

void BoosterButton::OnFrame() {
    // Catches changes made to the stock elsewhere, on frames 1, 31, 61 and so on.
    if (Time::FrameCount() % REFRESH_PERIOD == REFRESH_FRAME) ShowAmount();
}

void BoosterButton::OnPointerDown() {
    // Changes the count in memory; SaveSpellInventory is what writes it to the store.
    SpellController::AddToSpellCount(spellType, 1);
    ShowAmount();
}

void BoosterButton::ShowAmount() {
    // `spellType` must be a spell with a stock, or GetSpellCount throws.
    amountTextComponent->SetText(std::to_string(SpellController::GetSpellCount(spellType)),
                                 Prefabs().fontCharacterCoinScorePrefab,
                                 TextComponent::ALIGNMENT::LEFT);
}

}  // namespace rune
