/*
 * Mails the typed feedback when the button is pressed, then hides the panel. Standard exceptions
 * from building or sending the mail are caught and logged, so the panel still closes after such a
 * failure.
 */
#include "player/services/level_feedback.h"

#include "platform/core/log.h"
#include "platform/core/wall_clock.h"

namespace rune {

void LevelFeedback::SubmitButtonPressed() {
    Log("Submitting:{}", inputField->text);
    SendEmail();
    ClosePopUp();
}

void LevelFeedback::SendEmail() {
    try {
        const std::string date = WallClock::Format(WallClock::Now(), "%F %T");
        const Network::Mail mail{mailFrom, mailTo, "LEVEL: " + levelName(),
                                 "Date:" + date + '\n' + inputField->text};
        Log("SEND MAIL");
        Network::Send(mail, settings.server, mailPass);
    } catch (const std::exception& error) {
        Log("MAIL ERROR: {}", error.what());
    }
}

}  // namespace rune
