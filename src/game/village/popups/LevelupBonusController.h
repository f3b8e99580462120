#pragma once

#include "data/currency/CurrencyType.h"
#include "shell/mechanic/IMainMechanic.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <string>

class Animator;
class AsyncProcessor;
class ChestService;
class CurrenciesEvents;
class CurrencyTweens;
class FooterController;
class InteractionMutex;
class Label;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class SettingsService;
class SignalBus;
class UiOrchestrator;
class UnitUpgradeService;
struct CustomAnimationDoneSignal;
struct GameSettingsSettings;

struct LevelupBonusViewData {
    std::string Amount;
    bool AddState = false;
    bool Disabled = false;

    bool operator==(const LevelupBonusViewData&) const = default;
};

/// The lives that a finished village brings, counted in by its animator: "SHOWN" when it leaves "LevelupShow",
/// "ADDED" when it leaves "LevelupAdd".
class LevelupBonusView final : public UIView<LevelupBonusViewData> {
public:
    static constexpr const char* EventShown = "SHOWN";
    static constexpr const char* EventAdded = "ADDED";

private:
    void OnEnable() override;
    void Render() override;

    Child<Animator> _animator;
    Child<Label> _amount{"Amount"};
};

struct LevelupBonusWindowViewData {
    MechanicType MechanicType = MechanicType::PlayScreen;
    LevelupBonusViewData LevelData;

    bool operator==(const LevelupBonusWindowViewData&) const = default;
};

/// Pays the reward of a finished village when it opens, every entry but the chest times the villages finished at
/// once, and then plays it in: the chest, the lives, the gems and the team tokens.
class LevelupBonusController final : public WiredController<LevelupBonusWindowViewData> {
public:
    struct LevelUpBonusData {
        bool DelayAnimation = false;
        int MultiLevelMultiplier = 1;
    };

    /// While set, the popups after a sync and the mechanics' automatic spins wait.
    bool LevelUpFlowInProgress = false;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::LevelupBonus; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnOpen() override;
    void OnClose() override;
    void SetEmptyState();
    void SetState(bool add);
    void ChestClaimed();
    void ShownDone();
    void AddedDone();
    void GemAnimationDone(const CustomAnimationDoneSignal& signal);
    void PlayClaim(CurrencyType type, CustomAnimationType done);
    void Finish();

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<AsyncProcessor> _async;
    Inject<SignalBus> _signal;
    Inject<InteractionMutex> _mutex;
    Inject<ChestService> _chests;
    Inject<PlayerCurrencyService> _currencies;
    Inject<MainMechanicService> _mechanic;
    Inject<GameSettingsSettings> _settings;
    Inject<SettingsService> _rewards;
    Inject<UnitUpgradeService> _units;
    Inject<FooterController> _footer;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<CurrencyTweens> _tweens;

    bool _delayedAnimation = false;
    float _animationDelayInSec = 2;
    bool _opened = false;
    bool _isChest = false;
    int _multiLevelRewardMultiplier = 1;
};

class LevelupBonusWindow final : public WiredWindow<LevelupBonusController, LevelupBonusWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<LevelupBonusView> _bonusViewSpinner{"SpinnerBonus"};
    Child<LevelupBonusView> _bonusViewCards{"CardsBonus"};
};
