/*
 * Makes pop-ups from templates under the main canvas and hands each one a callback for its
 * closing. SetMainCanvasScript must have started before the first is shown.
 */
#include "frontend/popups/pop_up.h"

#include "game/core/object_helper.h"
#include "player/sound_manager.h"

namespace rune {

void PopUp::Show(const Template& prefab, ClosePopUpDelegate closeDelegate) {
    MainCanvas->AddChild(prefab).Get<PopUp>()->SetCloseDelegate(std::move(closeDelegate));
}

void PopUp::ShowNoMoreLivesPopUp() {
    Show(Prefabs().popUpNoMoreLivesPrefab, {});
}

void PopUp::ShowReceivedGiftPopUp(ClosePopUpDelegate closeDelegate) {
    Show(Prefabs().popUpReceivedGiftPrefab, std::move(closeDelegate));
}

void PopUp::ShowShopPopUp(ClosePopUpDelegate closeDelegate) {
    Show(Prefabs().popUpShopPrefab, std::move(closeDelegate));
}

void PopUp::GetMorePressed() {
    PlaySound("clickstart");
    ShowShopPopUp({});
}

void PopUp::ClosePopUp() {
    // The callback runs while the pop-up still exists, because it is a member of it. An empty one
    // is skipped.
    if (closePopUpDelegate) closePopUpDelegate();
    DestroyObject();
}

}  // namespace rune
