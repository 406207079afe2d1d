/*
 * Fetches settings from a server, copies them into static fields and decides whether the one-time
 * message is due. The first component created becomes the instance, and it holds the fetch
 * callback while it is active. A good answer passes through Apply and sets RS_loaded, without
 * which the message is never due. MarkPopUpAsShown then stores 1 under the key the server named,
 * which keeps that message from coming back.
 */
#include "player/services/remote_settings_manager.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/store.h"
#include "player/save_data.h"

namespace rune {

void RemoteSettingsManager::OnCreated() {
    if (instance) return DestroyObject();
    instance = this;
    RemoteConfig::Fetch();
    Scene::Keep(*this);
}

void RemoteSettingsManager::OnActivated() {
    if (instance == this) RemoteConfig::onFetched = HandleRemoteValues;
}

void RemoteSettingsManager::OnDeactivated() {
    // Without this test a duplicate being deactivated would clear the callback that belongs to the
    // kept instance.
    if (instance == this) RemoteConfig::onFetched = nullptr;
}

void RemoteSettingsManager::Reset() {
    Apply({});
    RS_loaded = false;
}

void RemoteSettingsManager::HandleRemoteValues(const RemoteConfig::Response& response) {
    // A failed fetch keeps the values and the RS_loaded state of an earlier one.
    if (!response) return Log("unknown configResponse");
    Apply(*response);
    RS_loaded = true;
    DebugRemoteSettings();
}

void RemoteSettingsManager::Apply(const JsonObject& values) {
    RS_PopUpEnabled = values.Get<bool>(RS_POPUP_ENABLED);
    RS_PopUpSaveDataName = values.Get<std::string>(RS_POPUP_SAVE_DATA_NAME);
    RS_PopUpTitle = values.Get<std::string>(RS_POPUP_TITLE);
    RS_PopUpBody = values.Get<std::string>(RS_POPUP_BODY);
    RS_PopUpButtonLabel = values.Get<std::string>(RS_POPUP_BUTTON_LABEL);
    RS_ShowBanner = values.Get<bool>(RS_SHOW_BANNER);
    RS_BannerOnTop = values.Get<bool>(RS_BANNER_ON_TOP);
    // The built-in value is not zero, so it is passed along for an answer that lacks this key.
    RS_SkipAdTime = values.Get<int>(RS_SKIP_AD_TIME, DEFAULT_SKIP_AD_TIME);
    RS_PellmarOnly = values.Get<bool>(RS_PELLMAR_ONLY);
    // Showing the message writes to this key, which must not let a server reach the player's
    // progress.
    if (SaveData::IsOwnKey(RS_PopUpSaveDataName)) RS_PopUpSaveDataName.clear();
}

void RemoteSettingsManager::DebugRemoteSettings() {
    Log("REMOTE SETTINGS LOADED.");
    Log("PopUpEnabled:{}", RS_PopUpEnabled);
    Log("PopUpSaveDataName:{}", RS_PopUpSaveDataName);
    Log("PopUpTitle:{}", RS_PopUpTitle);
    Log("PopUpBody:{}", RS_PopUpBody);
    Log("PopUpButtonLabel:{}", RS_PopUpButtonLabel);
    Log("ShowBanner:{}", RS_ShowBanner);
    Log("BannerOnTop:{}", RS_BannerOnTop);
    Log("SkipAdTime:{}", RS_SkipAdTime);
    Log("PellmarOnly:{}", RS_PellmarOnly);
}

bool RemoteSettingsManager::ShouldShowPopUp() {
    // Without a key there is nowhere to record that the message was shown. The clearing in Apply
    // therefore turns the message off altogether.
    if (!RS_loaded || RS_PopUpSaveDataName.empty()) return false;
    if (RS_PellmarOnly && !SaveData::IsPellmarOnlyBuild()) return false;
    // The mark belongs to the key, so a new key name from the server lets another message appear
    // once.
    return RS_PopUpEnabled && Store::GetInt(RS_PopUpSaveDataName) != 1;
}

void RemoteSettingsManager::MarkPopUpAsShown() {
    if (!RS_loaded || RS_PopUpSaveDataName.empty()) return;
    Store::SetInt(RS_PopUpSaveDataName, 1);
    Store::Save();
}

}  // namespace rune
