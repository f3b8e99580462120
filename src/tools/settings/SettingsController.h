/*
 * Keeps what the settings controller needs between calls: its links, its event names, the view
 * state and the flag for the menu's return. The event names serve as ids that the buttons in
 * `_state` are given, and OnWindowBound binds handlers to the same constants, so a press finds its
 * way back without the window knowing the controller's methods.
 */
#pragma once

#include "platform/ads/IAdsConsent.h"
#include "tools/settings/SettingsWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class AudioController;
class IBrowser;
class Library;
class UiOrchestrator;

// Registered as a service and injected into the controller, which reads a link only when its
// button is pressed.
struct SettingsControllerSettings {
    std::string PrivacyPolicyLink = "https://pairtile.example/privacy";
    std::string TermsAndConditionsLink = "https://pairtile.example/terms";
    std::string FacebookPageLink = "https://pairtile.example/community";
};

/// The player's switches, and the ways to help and to the small print.
class SettingsController final : public WiredController<SettingsWindowViewData> {
public:
    using Settings = SettingsControllerSettings;

    static constexpr const char* EventEditNewsLetter = "EDIT_NEWSLETTER";
    static constexpr const char* EventLikeOnFb = "LIKE";
    static constexpr const char* EventSupport = "SUPPORT";
    static constexpr const char* EventFAQ = "FAQ";
    static constexpr const char* EventPrivacyPolicy = "PRIVACY POLICY";
    static constexpr const char* EventTermsAndConditions = "TERMS";
    static constexpr const char* EventFacebook = "FACEBOOK";
    static constexpr const char* EventApple = "APPLE";
    static constexpr const char* EventRename = "RENAME";

    /// With `true`, the menu comes back when this window closes.
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Settings; }
    void OnWindowBound() override;
    void OnOpen() override;
    // Runs for any way of closing, so a handler that replaces this window must clear
    // `_openedFromMenu` if the menu should stay away.
    void OnClose() override;

    void ToggleItem(const SettingsToggleViewData& data);
    void OnPrivacyPolicy();
    void OnFacebookClicked();
    /// Says where the page opens, since the browser may take a while, or may not be there at all.
    void OpenLink(std::string_view link);

    Inject<UiOrchestrator> _ui;
    Inject<Library> _data;
    Inject<Settings> _settings;
    Inject<AudioController> _audio;
    Inject<IBrowser> _browser;
    Inject<class IFacebookLogin> _network;
    Inject<AlertController> _alerts;
    Inject<class AdService> _ads;
    // Outlives a single opening: OnOpen renews the values but not the ids set here. Designated
    // initialisers must follow the order of the members in SettingsWindowViewData, so a new button
    // goes into the same place in both. The Apple button starts disabled, and OnOpen leaves it so.
    SettingsWindowViewData _state{.NewLetterEditData{EventEditNewsLetter},
                                  .LikeOnFbData{EventLikeOnFb},
                                  .SupportData{EventSupport},
                                  .FAQData{EventFAQ},
                                  .PrivacyPolicyData{EventPrivacyPolicy},
                                  .TermsAndconditionsData{EventTermsAndConditions},
                                  .FacebookData{EventFacebook},
                                  .AppleData{.EventId = EventApple, .Disabled = true},
                                  .RenameData{EventRename}};
    // Set anew by each Open, cleared when the rename dialog takes over, and read in OnClose.
    bool _openedFromMenu = false;
};
