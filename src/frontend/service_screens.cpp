/*
 * Puts up short notices, one at a time, and keeps the video screen in step with the advert until
 * it closes.
 */
#include "frontend/service_screens.h"

#include "platform/services/adverts.h"
#include "platform/services/games_service.h"

namespace rune {

void ServiceScreens::ShowNotice(std::string_view text) {
    if (notice) notice->Destroy();
    notice = GetObject().AddChild(noticePrefab);
    notice->GetInChildren<Text>()->text = text;
    // The opening words of the text decide which of the two pictures is shown.
    const bool award = text.starts_with(GamesService::UNLOCKED_NOTICE);
    notice->Find("award")->SetActive(award);
    notice->Find("news")->SetActive(!award);
}

void VideoScreen::OnFrame() {
    if (!Adverts::IsShowing()) return DestroyObject();
    gauge->value = Adverts::Progress();
    // The reward counts as earned once the gauge is full, at 1.
    shownWhilePlaying->SetActive(gauge->value < 1);
    shownWhenEarned->SetActive(gauge->value >= 1);
}

}  // namespace rune
