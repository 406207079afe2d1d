/*
 * Keeps the stack of menus in step with a level number and with the container that slides between
 * levels. A push or pop records the old level, changes the current one and shows the panel on top,
 * which is placed by its level and brought into view by a move trigger. Panels left below stay
 * active during the slide and are hidden a second later. The last pop resets everything. The
 * controller also places the pause button and shifts the game's displays to make room for a
 * banner.
 */
#include "frontend/popups/pop_up_controller.h"

#include <algorithm>

#include "frontend/popups/game_over_pop_up.h"
#include "frontend/popups/owl_pop_ups.h"
#include "game/core/game_controller.h"
#include "game/hud/coin_chest.h"
#include "game/spells/spell_book.h"
#include "platform/core/log.h"
#include "platform/graphics/camera.h"
#include "platform/input/hit_area.h"
#include "player/services/remote_settings_manager.h"
#include "player/services/social_helper.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

/// By when a popped panel has slid out of view.
constexpr float CLEAN_UP_SECONDS = 1;
constexpr Vec2 PAUSE_BUTTON_POSITION{-25, -25};
constexpr Vec2 TOP_BANNER_ROOM{0, 37}, BOTTOM_BANNER_ROOM{0, 50};

float PauseButtonYUnderBanner() {
    constexpr float BELOW_BANNER = -60, MARGIN_PIXELS = 5, CANVAS_HEIGHT = 570;
    const float height = Screen::Size().y;
    // Turns the pixels above the safe area into canvas units. On a screen 1140 high whose safe
    // area ends at 1060, (80 + 5) * 570 / 1140 is 42.5, so the button sits at -102.5.
    return BELOW_BANNER -
           (height - Screen::SafeArea().max.y + MARGIN_PIXELS) * CANVAS_HEIGHT / height;
}

bool IsOwl(POPUP type) {
    return type == POPUP::OWL_INFO || type == POPUP::INFO_OWL_A || type == POPUP::INFO_OWL_B;
}

}  // namespace

std::string_view NameOf(POPUP popUp) {
    // Indexed by the enum's value, so the order must match. The empty name fills 3, which the enum
    // skips.
    constexpr std::string_view NAMES[]{
        "NONE",         "CREDITS",     "FREE_COINS",       "",
        "PAUSE",        "INVENTORY",   "GAME_OVER",        "GAME_OVER_TIMEATTACK",
        "SHOP_WIZARDS", "SHOP_SPELLS", "SHOP_BACKGROUNDS", "OWL_INFO",
        "MODE_SELECT",  "INFO_OWL_A",  "INFO_OWL_B"};
    return NAMES[static_cast<int>(popUp)];
}

void PopUpController::PushPopUpToStack(POPUP type, bool show) {
    // A panel closed less than a second ago would otherwise stay on the level, under the new one.
    HideDeeperPopUps();
    // Must come before the push: it raises the level only if a panel is already there, so the
    // first lies on level 0 and the second on level 1.
    IncreaseLevel();
    menuStack.push_back(type);
    if (show) ShowPopUp(type);
}

void PopUpController::PushPopUpToStackDontHide(POPUP type, bool show) {
    menuStack.push_back(type);
    if (show) ShowPopUp(type);
    // The stack is no longer empty here, so the level always rises. For an owl, ShowPopUp has just
    // set it to -1 and this brings it back to 0, which keeps the later clean-up from hiding the
    // panels on level 0.
    IncreaseLevel();
}

void PopUpController::PopFromStack(bool showPreviousPopUp) {
    if (menuStack.empty()) return;
    // The level drops first, so that the panel below is shown at its own level and the slide runs
    // from the old level to the new one.
    DecreaseLevel();
    Log("POPFROMSTACK: lastLevel:{}, currentLevel:{}", lastLevel, currentLevel);
    menuStack.pop_back();
    if (menuStack.empty()) {
        DisableAllPopUps();
        backgroundOverlay->SetActive(false);
        bricksOverlay->SetActive(false);
    } else if (showPreviousPopUp) {
        ShowPopUp(menuStack.back());
    }
}

void PopUpController::ShowPopUp(POPUP popUpType) {
    for (POPUP_ENTRY& entry : popUps) {
        if (entry.type != popUpType) continue;
        entry.popUpObject->SetActive(true);
        backgroundOverlay->SetActive(true);
        // The pause panel gets the background but no bricks, position or slide, and its recorded
        // level is left alone.
        if (popUpType == POPUP::PAUSE) continue;

        bricksOverlay->SetActive(true);
        if (IsOwl(popUpType)) {
            // Set before the level is recorded below, so that the entry holds -1 and a panel on
            // level 0 counts as deeper than the owl.
            currentLevel = -1;
        } else {
            // Level 2, for example, lies at -1660 with the default offset.
            entry.popUpObject->localPosition = offset * static_cast<float>(currentLevel);
        }
        entry.popUpLevel = currentLevel;
        TriggerMoveAnimation();
        // The popped panel has to remain visible while it slides away. The delay ignores the time
        // scale, and the check uses whatever level is current when it fires.
        Tween::After(*this, CLEAN_UP_SECONDS, [this] { HideDeeperPopUps(); }).Unscaled();
    }
}

void PopUpController::HideAllPopUps() {
    while (!menuStack.empty()) PopFromStack();
}

void PopUpController::DisableAllPopUps() {
    for (const POPUP_ENTRY& entry : popUps) entry.popUpObject->SetActive(false);
    // The last pop takes the level below its start, so both numbers return to 0 for the next push.
    currentLevel = lastLevel = 0;
    menuStack.clear();
    animator->StopPlayback();
    // Brings level 0 back into view, wherever the last slide left the container.
    animator->GetObject().localPosition = {0, 0};
}

void PopUpController::IncreaseLevel() {
    StoreLastLevel();
    if (!menuStack.empty()) ++currentLevel;
}

void PopUpController::DecreaseLevel() {
    StoreLastLevel();
    --currentLevel;
}

void PopUpController::TriggerMoveAnimation() {
    const auto [upper, lower] = std::minmax(lastLevel, currentLevel);
    // Sorted only to test the range and that the levels are neighbours; the name keeps the
    // direction. Going from 1 to 2 fires Move1to2, and returning fires Move2to1. Steps to or from
    // an owl's -1 fire nothing here.
    if (upper >= 0 && lower <= LAST_LEVEL && lower - upper == 1) {
        animator->SetTrigger(fmt::format("Move{}to{}", lastLevel, currentLevel));
    }
}

void PopUpController::HideDeeperPopUps() {
    for (const POPUP_ENTRY& entry : popUps) {
        if (entry.popUpLevel > currentLevel) entry.popUpObject->SetActive(false);
    }
}

Object* PopUpController::GetPopUpObject(POPUP type) const {
    const auto found = std::ranges::find(popUps, type, &POPUP_ENTRY::type);
    return found == popUps.end() ? nullptr : found->popUpObject.Get();
}

bool PopUpController::IsPopUpBeingShown(POPUP type) const {
    for (const POPUP_ENTRY& entry : popUps) {
        // Being active is not enough, since a popped panel stays active until the clean-up. Its
        // level is then deeper than the current one, so it counts as closed and may be pushed
        // again.
        if (entry.type == type && entry.popUpObject->IsActiveSelf())
            return entry.popUpLevel == currentLevel;
    }
    return false;
}

void PopUpController::ShowOptionsPopUp() {
    if (!IsPopUpBeingShown(POPUP::CREDITS)) PushPopUpToStack(POPUP::CREDITS);
}

void PopUpController::OptionsPressed() {
    PlaySound("clickstart");
    instance->ShowOptionsPopUp();
}

void PopUpController::ShowPausePopUp() {
    // There may be no game to pause, and the panel is pushed all the same.
    if (GameController::instance) GameController::instance->PauseGame();
    PushPopUpToStack(POPUP::PAUSE);
}

void PopUpController::CloseButtonPressed() {
    PlaySound("clickstart");
    instance->PopFromStack();
}

void PopUpController::ShowInfoOwl(POPUP owl) {
    // No move trigger exists for level -1, so the container is put there directly.
    animator->Play("IdleUpAnim");
    PushPopUpToStack(owl);
}

void PopUpController::GetFreePressed() {
    PushPopUpToStack(POPUP::FREE_COINS);
    PlaySound("clickstart");
}

void PopUpController::MorePellmarPressed() {
    PlaySound("clickstart");
    SocialHelper::GetMoreGames();
}

void PopUpController::ShowGameOverPopUp() {
    PushPopUpToStack(POPUP::GAME_OVER);
    // Needs a GAME_OVER entry in the list, because the lookup gives null for a type it does not
    // find.
    GetPopUpObject(POPUP::GAME_OVER)->Get<GameOverPopUp>()->UpdateCoins();
}

void PopUpController::ShowRateOwl(std::string_view trigger) {
    PushPopUpToStackDontHide(POPUP::OWL_INFO);
    GetPopUpObject(POPUP::OWL_INFO)->Get<OwlPopUp>()->bricksAnimator->SetTrigger(trigger);
}

void PopUpController::SetCorrectPauseButton(bool ingame) {
    inGamePauseObject->SetActive(ingame);
    inTitlePauseObject->SetActive(!ingame);
}

void PopUpController::TurnOffPauseButtons() {
    inGamePauseObject->SetActive(false);
    inTitlePauseObject->SetActive(false);
}

void PopUpController::PlaceInGamePauseButton() {
    const bool banner = RemoteSettingsManager::ShouldDisplayBanner();
    const bool onTop = banner && RemoteSettingsManager::ShouldBannerBeOnTop();
    // Both offsets are written on every call, so one from an earlier banner position is cleared. A
    // banner on top moves the chest and the pause button; one at the bottom moves only the spell
    // book.
    CoinChest::bannerOffset = onTop ? TOP_BANNER_ROOM : Vec2(0);
    SpellBook::bannerOffset = banner && !onTop ? BOTTOM_BANNER_ROOM : Vec2(0);
    inGamePauseObject->localPosition = PAUSE_BUTTON_POSITION;
    if (!onTop) return;
    Log("coinchest offset:({}, {})", TOP_BANNER_ROOM.x, TOP_BANNER_ROOM.y);
    inGamePauseObject->localPosition.y = PauseButtonYUnderBanner();
}

void SlideGuard::OnFrameEnd() {
    // The hit area is on only while the slide plays, and so takes the presses meant for the
    // panels.
    Get<HitArea>()->SetEnabled(slides->IsPlaying());
}

}  // namespace rune
