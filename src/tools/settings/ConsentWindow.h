/*
 * Describes the consent window as a set of pages, each with its own view data, plus two lists of
 * partners. ConsentWindow passes the data on to its children, and the buttons and rows inside them
 * report presses as events for the controller. The switches on the options page are the same
 * SettingsToggleView that the settings window uses, told apart by their ToggleType.
 */
#pragma once

#include "engine/base/Enum.h"
#include "tools/settings/SettingsViews.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Label;

/// The pages of the consent window.
NAMED_ENUM(ConsentState, MainRow, MainEu, Manage, ManageOptions, Warning);

/// A partner who is given data, and where it says what it does with them.
struct PrivacyProviderData {
    std::string Provider;
    std::string ProviderLink;

    bool operator==(const PrivacyProviderData&) const = default;
};

class ConsentPrivacyRow final : public UIView<PrivacyProviderData> {
public:
    // Goes out with the row's whole PrivacyProviderData, so the receiver has the link at hand
    // without looking the partner up.
    static constexpr const char* EventButtonClick = "LINK_CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<Label> _provider{"Provider"};
    Child<Label> _link{"Link"};
    Child<ButtonDelegate> _button;
};

class ConsentPrivacyRowGroup final : public UIGroupViewPooled<PrivacyProviderData> {};

struct ConsentManageOptionsViewData {
    // The type must stay set whenever this data is replaced: a switch sends its data back when
    // pressed, and the type is what tells analytics from advertising.
    SettingsToggleViewData AnalyticsData{.Type = ToggleType::Analytics};
    SettingsToggleViewData AdvertisingData{.Type = ToggleType::Advertising};
    bool Disabled = false;

    bool operator==(const ConsentManageOptionsViewData&) const = default;
};

class ConsentManageOptionsView final : public UIView<ConsentManageOptionsViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void OnCreated() override;
    // Empty because SetState gives both switches their state directly.
    void Render() override {}
    void PressedAgree();

    Child<SettingsToggleView> _analytics{"Analytics"};
    Child<SettingsToggleView> _advertising{"Advertising"};
    Child<ButtonDelegate> _agree{"Agree"};
};

/// A button that turns to a `page`, or answers with `consent="true"` or `refuse="true"`.
class ConsentButtonView final : public UIView<VisibilityViewData> {
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void Render() override {}
    const char* Subtype() const;

    Child<ButtonDelegate> _button;
    // Decides the event only when neither flag below is set; see Subtype.
    ConsentState _page = ConsentState::MainEu;
    bool _consents = false;
    bool _refuses = false;
};

// Holds no ConsentState: which page shows has to be expressed through the data of the single
// pages, which the window passes on as it is.
struct ConsentWindowViewData {
    std::vector<PrivacyProviderData> Analytics;
    std::vector<PrivacyProviderData> Advertising;
    EmptyViewViewData Main;
    EmptyViewViewData MainEu;
    EmptyViewViewData Manage;
    ConsentManageOptionsViewData ManageOptions;
    EmptyViewViewData Warning;
};

class ConsentWindow final : public WiredWindow<class ConsentController, ConsentWindowViewData> {
    void SetState(const ViewData& state) override;
    // Lets automation get through the window by pressing one of its consent buttons.
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<ConsentPrivacyRowGroup> _analytics{"AnalyticsPartners"};
    Child<ConsentPrivacyRowGroup> _advertising{"AdvertisingPartners"};
    Child<EmptyView> _main{"Main"};
    Child<EmptyView> _mainEu{"MainEu"};
    Child<EmptyView> _manage{"Manage"};
    Child<ConsentManageOptionsView> _manageOptions{"ManageOptions"};
    Child<EmptyView> _warning{"Warning"};
};
