/*
 * Fills the settings window from the saved records, writes a pressed switch back at once, and
 * opens the pages behind the buttons. Open notes whether the menu should return, OnWindowBound
 * ties event strings to handlers, and OnOpen copies the records into `_state`, the struct that the
 * window is drawn from. ToggleItem changes `_state` and the matching record together, then shows
 * the result. OnClose brings the menu back if the flag still stands.
 */
#include "tools/settings/SettingsController.h"

#include "platform/login/IFacebookLogin.h"
#include "shell/menu/MenuSources.h"
#include "social/friends/login/LogInController.h"

#include "core/NativeInfo.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/SavedSettings.h"
#include "data/profile/MeUserData.h"
#include "data/profile/PromptRecords.h"
#include "game/engagement/ads/AdService.h"
#include "platform/browser/IBrowser.h"
#include "shell/alerts/AlertController.h"
#include "tools/settings/ConsentController.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

// Declared but not included, since the orchestrator opens these by type and only their names are
// needed here.
class FAQController;
class MenuController;
class NewsletterController;
class RenameDialogController;
class SupportController;

REGISTER_SERVICE(SettingsControllerSettings);
REGISTER_SERVICE(SettingsController);
REGISTER_WINDOW_KIND(Settings, {.SubPopup = true});
// The parameter has to be a plain bool, because Open looks for exactly that type; an int 1 would
// not count as opened from the menu.
REGISTER_MENU_ENTRY(SettingsController, {.Event = "SETTINGS", .Parameters = true});

namespace {

constexpr int FirstApiLevelWithHaptics = 28;

// Changes the switch in place and returns the new value, so that one expression updates both the
// window's state and the record: from false it stores and returns true.
bool Flip(SettingsToggleViewData& toggle) {
    return toggle.On = !toggle.On;
}

} // namespace

void SettingsController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing, so such an opening simply brings no menu back.
    const bool* fromMenu = std::any_cast<bool>(&parameters);
    _openedFromMenu = fromMenu && *fromMenu;
    WiredController::Open(parameters);
}

void SettingsController::OnWindowBound() {
    On("CLOSE", &SettingsController::Dismiss);
    On(SettingsToggleView::EventButtonPressed, &SettingsController::ToggleItem);
    On(EventLikeOnFb, [this] { OpenLink(_settings->FacebookPageLink); });
    On(EventEditNewsLetter, [this] { _ui->Open<NewsletterController>(); });
    On(EventSupport, [this] { _ui->Open<SupportController>(); });
    On(EventFAQ, [this] { _ui->Open<FAQController>(); });
    On(EventPrivacyPolicy, &SettingsController::OnPrivacyPolicy);
    On(EventTermsAndConditions, [this] { OpenLink(_settings->TermsAndConditionsLink); });
    On(EventFacebook, &SettingsController::OnFacebookClicked);
    On(EventRename, [this] {
        // The dialog takes the settings' place, and the menu does not come back over it.
        _openedFromMenu = false;
        // OnClose reads the flag when this window closes, so it has to be cleared before this
        // call.
        _ui->OpenAndClose<RenameDialogController, SettingsController>();
    });
}

void SettingsController::OnOpen() {
    const auto saved = _data->Get<SavedSettings>();
    const auto stats = _data->Get<GameStats>();
    const auto me = _data->Get<MeUserData>();
    _state.SoundsSettingData.On = saved->Sfx;
    _state.MusicSettingData.On = saved->Music;
    _state.NewsLetterSettingData.On = _data->Get<NewsletterData>()->Enabled;
    _state.VibrationSettingsData.On = saved->Vibration;
    // Set again at each opening, as are the other values here that can change while the window is
    // closed.
    _state.VibrationSettingsData.Disabled = !NativeInfo::IsAndroidApiLevel(FirstApiLevelWithHaptics);
    _state.RaidNotificationData.On = stats->RaidNotificationsEnabled;
    _state.GeneralNotificationData.On = stats->GeneralNotificationsEnabled;
    _state.FacebookData.Disabled = _network->IsLoggedIn();
    // A network account names the player itself, as in the profile, so a name chosen here would show nowhere.
    _state.RenameData.Disabled = me && me->LoggedIn();
    // The player's record may be absent. The ID is then empty, and renaming stays enabled.
    _state.MultiplayerIdData.Text = me ? me->UserId() : "";
    SetState(_state);
}

void SettingsController::OnClose() {
    if (_openedFromMenu)
        _ui->Open<MenuController>();
}

// Uses only the type from `data`. The new value comes from flipping `_state`, which OnOpen filled
// from the records, so the window and the record stay in step.
void SettingsController::ToggleItem(const SettingsToggleViewData& data) {
    const auto saved = _data->Get<SavedSettings>();
    switch (data.Type) {
    case ToggleType::RaidNotifications:
        _data->Get<GameStats>()->RaidNotificationsEnabled = Flip(_state.RaidNotificationData);
        break;
    case ToggleType::GeneralNotifications:
        _data->Get<GameStats>()->GeneralNotificationsEnabled = Flip(_state.GeneralNotificationData);
        break;
    case ToggleType::Music:
        saved->Music = Flip(_state.MusicSettingData);
        // Storing the value is not enough for music and sound: the audio controller is told as
        // well, so that the change is heard now.
        _audio->ChangeMusicState(saved->Music);
        break;
    case ToggleType::NewsLetter: _data->Get<NewsletterData>()->Enabled = Flip(_state.NewsLetterSettingData); break;
    case ToggleType::Sound:
        saved->Sfx = Flip(_state.SoundsSettingData);
        _audio->ChangeSoundState(saved->Sfx);
        break;
    case ToggleType::Vibration: saved->Vibration = Flip(_state.VibrationSettingsData); break;
    // Analytics and Advertising belong to the consent window and change nothing here.
    default: break;
    }
    // The switch does not turn itself when pressed; it shows the new value only through this call.
    SetState(_state);
}

// Where the consent dialog does not apply, the policy opens in the browser. Otherwise the consent
// window opens straight on its options page, so that an earlier choice can be changed.
void SettingsController::OnPrivacyPolicy() {
    if (_ads->ConsentState() == ConsentDialogState::DoesNotApply)
        OpenLink(_settings->PrivacyPolicyLink);
    else
        _ui->Open<ConsentController>(ConsentState::ManageOptions);
}

void SettingsController::OnFacebookClicked() {
    // The login window asks the player, as it would at the start.
    LogInController::OpenInPlaceOf(*_ui, *_network, TypeId::Of<SettingsController>());
}

void SettingsController::OpenLink(std::string_view link) {
    _browser->OpenURL(link);
    const size_t scheme = link.find("://");
    _alerts->ShowAlert(Localize("SettingsOpeningPage", link.substr(scheme == link.npos ? 0 : scheme + 3)),
                       AlertType::Normal);
}
