#pragma once

#include "platform/services/network.h"
#include "platform/ui/text_field.h"

namespace rune {

/// Where this installation sends its testers' feedback.
struct FeedbackSettings {
    Network::MailServer server;
    std::string to, from, password;
};

/// The testers' panel: mails what was typed, with the level's name and the time.
class LevelFeedback : public Component {
public:
    static inline FeedbackSettings settings;

    Handle<TextField> inputField;
    /// Gives the name of the running level.
    std::function<std::string()> levelName;
    std::string mailTo = settings.to;
    std::string mailFrom = settings.from;
    std::string mailPass = settings.password;

    void SubmitButtonPressed();
    /// Holds the game up until the server has answered. A failure is only logged.
    void SendEmail();
    void ClosePopUp() { GetObject().SetActive(false); }
};

}  // namespace rune
