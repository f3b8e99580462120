/*
 * Pairs the data of the settings window with the children that show it. SettingsController keeps
 * one SettingsWindowViewData, changes it and sends it whole, and SettingsWindow hands each member
 * to one child. Presses return as events, from switches with their ToggleType and from buttons
 * under their event id.
 */
#pragma once

#include "tools/settings/SettingsViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

struct SettingsWindowViewData {
    /* Each switch has its type fixed here, and ToggleItem chooses by it. The controller changes
       only `On` and `Disabled`, so the types last as long as the struct. */
    SettingsToggleViewData SoundsSettingData{.Type = ToggleType::Sound};
    SettingsToggleViewData MusicSettingData{.Type = ToggleType::Music};
    /* Starts disabled, and OnOpen sets only its `On` value. */
    SettingsToggleViewData NewsLetterSettingData{.Type = ToggleType::NewsLetter, .Disabled = true};
    SettingsToggleViewData VibrationSettingsData{.Type = ToggleType::Vibration};
    SettingsToggleViewData RaidNotificationData{.Type = ToggleType::RaidNotifications};
    SettingsToggleViewData GeneralNotificationData{.Type = ToggleType::GeneralNotifications};
    /* The buttons have no event ids of their own here; SettingsController gives them in its
       initialiser for `_state`. */
    SimpleUiButtonViewData NewLetterEditData;
    SimpleUiButtonViewData LikeOnFbData;
    SimpleUiButtonViewData SupportData;
    SimpleUiButtonViewData FAQData;
    SimpleUiButtonViewData PrivacyPolicyData;
    SimpleUiButtonViewData TermsAndconditionsData;
    SimpleUiButtonViewData FacebookData;
    SimpleUiButtonViewData AppleData;
    SimpleUiTextViewData MultiplayerIdData;
    SimpleUiButtonViewData RenameData;
};

class SettingsWindow final : public WiredWindow<class SettingsController, SettingsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SettingsToggleView> _sounds{"Sounds"};
    Child<SettingsToggleView> _music{"Music"};
    Child<SettingsToggleView> _vibration{"Vibration"};
    Child<SettingsToggleView> _newsletter{"Newsletter"};
    Child<SettingsToggleView> _raidNotifications{"RaidNotifications"};
    Child<SettingsToggleView> _generalNotifications{"GeneralNotifications"};
    Child<SimpleUiButton> _editNewsletter{"EditNewsletter"};
    Child<SimpleUiButton> _like{"Like"};
    Child<SimpleUiButton> _support{"Support"};
    Child<SimpleUiButton> _faq{"FAQ"};
    Child<SimpleUiButton> _privacyPolicy{"Privacy"};
    Child<SimpleUiButton> _terms{"Terms"};
    Child<SimpleUiButton> _facebook{"Facebook"};
    Child<SimpleUiButton> _apple{"Apple"};
    Child<SimpleUiText> _multiplayerId{"PlayerId"};
    Child<SimpleUiButton> _rename{"Rename"};
};
