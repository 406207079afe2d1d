#pragma once

#include "platform/scene/object.h"

namespace rune {

/// A pop-up outside the stack: made from its template when it is needed, destroyed when closed.
class PopUp : public Component {
public:
    using ClosePopUpDelegate = std::function<void()>;

    /// Where they are shown.
    static inline Handle<Object> MainCanvas;

    static void ShowNoMoreLivesPopUp();
    static void ShowReceivedGiftPopUp(ClosePopUpDelegate closeDelegate);
    static void ShowShopPopUp(ClosePopUpDelegate closeDelegate);

    void SetCloseDelegate(ClosePopUpDelegate del) { closePopUpDelegate = std::move(del); }
    static void GetMorePressed();
    void ClosePopUp();

private:
    static void Show(const Template& prefab, ClosePopUpDelegate closeDelegate);

    ClosePopUpDelegate closePopUpDelegate;
};

/// Makes its object the PopUp::MainCanvas.
class SetMainCanvasScript : public Component {
public:
    void OnStarted() override { PopUp::MainCanvas = GetObject(); }
};

}  // namespace rune
