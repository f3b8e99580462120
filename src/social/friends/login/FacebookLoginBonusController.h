#pragma once

#include "shell/popups/InfoMsngrLoginView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class ConfigManifestService;
class FacebookDataProvider;
class InfoMsngrService;
class Label;
class Library;
class PlayerCurrencyService;
class UiOrchestrator;

/// The default icon, or the board game's.
struct AbGroupSwapViewData {
    enum class GroupType { None = 0, BoardGameSection = 1 };
    GroupType Group = GroupType::None;
    bool Disabled = false;

    bool operator==(const AbGroupSwapViewData&) const = default;
};

class AbGroupSwapView final : public UIView<AbGroupSwapViewData> {
    void Render() override;

    Child<SceneObject> _default{"Default"};
    Child<SceneObject> _boardGame{"BoardGame"};
};

struct FacebookLoginBonusWindowViewData {
    InfoMsngrLoginViewData FacebookBonusData;
    SimpleUiTextViewData CoinRewardData;
    SimpleUiTextViewData EnergyRewardData;
    AbGroupSwapViewData IconSwap;
};

class FacebookLoginBonusWindow final
    : public WiredWindow<class FacebookLoginBonusController, FacebookLoginBonusWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<InfoMsngrLoginView> _bonus{"Bonus"};
    Child<SimpleUiText> _coins{"Coins"};
    Child<SimpleUiText> _energy{"Energy"};
    Child<AbGroupSwapView> _icon{"EnergyIcon"};
};

/// Pays coins and lives, or the board game's rolls, once to a player who was offered the bonus and then logged in.
class FacebookLoginBonusController final : public WiredController<FacebookLoginBonusWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::FacebookLoginBonus; }
    /// Opens it when it is due; true when it opened.
    bool ShowBonus();
    void Reset() { HasShown = false; }

    /// Opened in this run.
    bool HasShown = false;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void Collect();

    Inject<FacebookDataProvider> _facebook;
    Inject<Library> _library;
    Inject<PlayerCurrencyService> _currency;
    Inject<ConfigManifestService> _config;
    Inject<InfoMsngrService> _popups;
    Inject<UiOrchestrator> _orchestrator;
    bool _boardGameSection = false;
    FacebookLoginBonusWindowViewData _state;
};
