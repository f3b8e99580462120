/*
 * Passes each part of the settings view data to the child that shows it. It decides nothing
 * itself: values, disabled flags and event ids arrive ready from SettingsController.
 */
#include "tools/settings/SettingsWindow.h"

#include "tools/settings/SettingsController.h"

REGISTER_COMPONENT(SettingsWindow);

// Runs for each change, even of a single switch, since the controller sends the whole struct. A
// new member of SettingsWindowViewData needs a line here to be seen.
void SettingsWindow::SetState(const ViewData& state) {
    _sounds->SetState(state.SoundsSettingData);
    _music->SetState(state.MusicSettingData);
    _vibration->SetState(state.VibrationSettingsData);
    _newsletter->SetState(state.NewsLetterSettingData);
    _raidNotifications->SetState(state.RaidNotificationData);
    _generalNotifications->SetState(state.GeneralNotificationData);
    _editNewsletter->SetState(state.NewLetterEditData);
    _like->SetState(state.LikeOnFbData);
    _support->SetState(state.SupportData);
    _faq->SetState(state.FAQData);
    _privacyPolicy->SetState(state.PrivacyPolicyData);
    _terms->SetState(state.TermsAndconditionsData);
    _facebook->SetState(state.FacebookData);
    _apple->SetState(state.AppleData);
    _rename->SetState(state.RenameData);
    _multiplayerId->SetState(state.MultiplayerIdData);
}
