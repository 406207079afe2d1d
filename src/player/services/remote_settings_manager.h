/*
 * Declares the scene component and the static settings it fills from the server's answer, which
 * other code can read without holding the component.
 */
#pragma once

#include "platform/scene/object.h"
#include "platform/services/remote_config.h"

namespace rune {

/// Holds what a server may change without a new build: a one-time message and the banner's place.
class RemoteSettingsManager : public Component {
public:
    // These names are looked up in the server's answer, so they must match its keys exactly.
    static constexpr const char* RS_POPUP_ENABLED = "PopUpEnabled";
    static constexpr const char* RS_POPUP_SAVE_DATA_NAME = "PopUpSaveDataName";
    static constexpr const char* RS_POPUP_TITLE = "PopUpTitle";
    static constexpr const char* RS_POPUP_BODY = "PopUpBody";
    static constexpr const char* RS_POPUP_BUTTON_LABEL = "PopUpButtonLabel";
    static constexpr const char* RS_SHOW_BANNER = "ShowBanner";
    static constexpr const char* RS_BANNER_ON_TOP = "BannerOnTop";
    static constexpr const char* RS_SKIP_AD_TIME = "SkipAdTime";
    static constexpr const char* RS_PELLMAR_ONLY = "PellmarOnly";
    static constexpr int DEFAULT_SKIP_AD_TIME = 30;

    // Set by the first component created. Later ones see it and destroy themselves.
    static inline Handle<RemoteSettingsManager> instance;
    // Set after a good answer has been applied and cleared by Reset. While it is false, neither
    // the message nor the banner is to be shown.
    static inline bool RS_loaded = false;
    static inline bool RS_PopUpEnabled = false;
    // The store key that records the message as shown. Empty means no message.
    static inline std::string RS_PopUpSaveDataName;
    static inline std::string RS_PopUpTitle;
    static inline std::string RS_PopUpBody;
    static inline std::string RS_PopUpButtonLabel;
    static inline bool RS_ShowBanner = false;
    static inline bool RS_BannerOnTop = false;
    static inline int RS_SkipAdTime = DEFAULT_SKIP_AD_TIME;
    static inline bool RS_PellmarOnly = false;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Back to the built-in values.
    static void Reset();
    static void HandleRemoteValues(const RemoteConfig::Response& response);
    static void DebugRemoteSettings();
    static bool ShouldShowPopUp();
    static void MarkPopUpAsShown();
    static bool ShouldDisplayBanner() { return RS_loaded && RS_ShowBanner; }
    // Does not look at RS_loaded, so it matters only when ShouldDisplayBanner is true.
    static bool ShouldBannerBeOnTop() { return RS_BannerOnTop; }

private:
    // Overwrites every setting but leaves RS_loaded to its callers: Reset clears it and
    // HandleRemoteValues sets it.
    static void Apply(const JsonObject& values);
};

}  // namespace rune
