/*
 * Holds the data of the gem migration window and the views that draw it. The controller fills one
 * GemMigrationWindowViewData, and GemMigrationWindow hands each part of it to a child view, which
 * draws from its own State.
 */
#pragma once

#include "economy/PlayerCurrencySmallView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

#include <cstdint>

// Only declared, because the controller's header includes this one.
class GemMigrationController;
class Label;

struct GemMigrationCounterViewData {
    int64_t Amount = 0;
    bool Disabled = false;

    // Compares member by member, so a field added later takes part without a change here.
    bool operator==(const GemMigrationCounterViewData&) const = default;
};

/// An old counter, with thousands separators.
class GemMigrationCounterView final : public UIView<GemMigrationCounterViewData> {
    void Render() override;
    Child<Label> _amount{"Amount"};
};

struct GemMigrationWindowMainViewData {
    // Both flags are false while units are counted over and while a claim waits, so neither button
    // shows then.
    bool ExchangeButtonActive = false;
    bool ClaimButtonActive = false;
    std::string ExchangeButtonText;
    std::string ClaimButtonText;
    std::string ExplanationText;
    std::string TitleText;
    bool Disabled = false;

    bool operator==(const GemMigrationWindowMainViewData&) const = default;
};

/// The buttons and texts: each button shows only in its state.
class GemMigrationWindowMain final : public UIView<GemMigrationWindowMainViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    // The strings name objects in the scene, with a slash leading to a nested one; a renamed
    // object has to be renamed here too.
    Child<SceneObject> _exchange{"Exchange"};
    Child<SceneObject> _claim{"Claim"};
    Child<Label> _exchangeText{"Exchange/Text"};
    Child<Label> _claimText{"Claim/Text"};
    Child<Label> _explanation{"Explanation"};
    Child<Label> _title{"Ribbon/Title"};
};

struct GemMigrationWindowViewData {
    PlayerCurrencySmallViewData Gems;
    GemMigrationCounterViewData Tornado;
    GemMigrationCounterViewData WantedTokens;
    // Filled from the controller's ActivationTokens count.
    GemMigrationCounterViewData MrMaxTokens;
    GemMigrationCounterViewData CarSpeedups;
    GemMigrationWindowMainViewData Main;
};

class GemMigrationWindow final : public WiredWindow<GemMigrationController, GemMigrationWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<PlayerCurrencySmallView> _gems{"Gems"};
    Child<GemMigrationCounterView> _tornado{"Tornado"};
    Child<GemMigrationCounterView> _wanted{"WantedTokens"};
    Child<GemMigrationCounterView> _mrMax{"MrMaxTokens"};
    Child<GemMigrationCounterView> _carSpeedups{"CarSpeedups"};
    Child<GemMigrationWindowMain> _main;
};
