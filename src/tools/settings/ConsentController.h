#pragma once

#include "tools/settings/ConsentWindow.h"
#include "ui/windows/WiredController.h"

class IAdsConsent;
class IBrowser;
class Library;

struct ConsentControllerSettings {
    std::vector<PrivacyProviderData> Analytics{{"Pairtile Analytics", "https://pairtile.example/privacy/analytics"}};
    std::vector<PrivacyProviderData> Advertising{{"Pairtile Ads", "https://pairtile.example/privacy/ads"}};
};

/// Asks whether analytics and personalised advertising may be used. Closed in any other way, it stores nothing.
class ConsentController final : public WiredController<ConsentWindowViewData> {
public:
    using Settings = ConsentControllerSettings;
    using State = ConsentState;

    static constexpr const char* ToMain = "MAIN";
    static constexpr const char* ToManage = "MANAGE";
    static constexpr const char* ToManageOptions = "MANAGE OPTIONS";
    static constexpr const char* ToWarning = "WARNING";
    static constexpr const char* Consent = "CONSENT";
    static constexpr const char* NotConsent = "NOT CONSENT";

    /// Takes the `State` to start in.
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Consent; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;

    void TurnTo(State page);
    void Toggle(const SettingsToggleViewData& toggle);
    void UpdateState();
    void Answer(bool consents);

    Inject<Library> _data;
    Inject<Settings> _settings;
    Inject<IAdsConsent> _ads;
    Inject<class AdService> _adService;
    Inject<IBrowser> _browser;
    State _currentState = State::MainEu;
    bool _analyticsOn = true;
    bool _advertisingOn = true;
    ConsentWindowViewData _state;
    /// The options page is given its state once more in the next frame, when its switches have woken.
    bool _updateStates = false;
};
