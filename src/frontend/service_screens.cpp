#include "frontend/service_screens.h"

#include "platform/services/adverts.h"

namespace rune {

void ServiceScreens::ShowNotice(std::string_view text) {
    if (notice) notice->Destroy();
    notice = GetObject().AddChild(noticePrefab);
    notice->GetInChildren<Text>()->text = text;
}

void VideoScreen::OnFrame() {
    if (!Adverts::IsShowing()) return DestroyObject();
    gauge->value = Adverts::Progress();
    shownWhilePlaying->SetActive(gauge->value < 1);
    shownWhenEarned->SetActive(gauge->value >= 1);
}

}  // namespace rune
