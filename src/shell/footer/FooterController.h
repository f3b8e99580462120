#pragma once

#include "shell/footer/FooterWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class CurrencyTweens;
class ConfigManifestService;
class InteractionMutex;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class PopupHistoryService;
class PopupOrchestrator;
class SettingsService;
class UiOrchestrator;
struct CurrencyChanged;
enum class FooterTopic;
struct GameSettingsSettings;
struct ScreenChangedSignal;
struct SectionsState;
struct SpinSettings;

/// The bar of section buttons. Each of its badges has one rule, which runs on the signals that can change it.
class FooterController final : public WiredController<FooterWindowViewData>, public IInitializable {
public:
    struct PlayroomNotification {
        /// 0 shows as "!".
        int Count = 0;
        bool Has = false;
        bool ShowGift = false;
        bool ShowCheck = false;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Footer; }
    void Initialize() override;
    void OnUpdate() override;
    void UnbindWindow() override;
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    bool CheckIfLocked() const;
    bool CanSpin() const;
    PlayroomNotification GetPlayroomNotification() const;
    /// A window freezes the team-token badge until its tokens have flown there.
    void SetFreezeTeamTokensState(bool state);
    void ShowGoToSpinBubble(bool state);
    /// The daily spin is due and unlocked, once the player has spun as often as the footer waits for.
    bool DailySpinAvailable() const;

private:
    Inject<class ITradeShopStock> _tradeShop;
    using Rule = void (FooterController::*)();

    /// Runs the rules, in order, on each such signal while the window is bound.
    template <class Signal>
    void RefreshOn(std::vector<Rule> rules);
    /// Likewise on each signal that the features file under the topic.
    void RefreshOn(FooterTopic topic, std::vector<Rule> rules);
    void OnWindowBound() override;
    void SubscribeRules();
    void SubscribeHandlers();
    void OnOpen() override;

    void ChangeActiveButton(const FooterViewData& button);
    void OpenMenu();
    void OnDailySpinButtonPressed();
    void OnHistoryInfoClosed();
    void OnScreenChanged(const ScreenChangedSignal& screen);
    void OnCurrencyChanged(const CurrencyChanged& change);
    void OnBucksChanged();
    Async<> OnTeamJoined();

    void SetFooterButtons();
    void SetFooterBackground();
    void SetFooterHighlight();
    void UpdateVisibility();
    void UpdateSpinNotification();
    void UpdateTaskSectionNotification();
    void UpdateTeamsSectionNotification();
    void UpdateBingoNotification();
    void UpdateMenuNotification();
    void UpdateTeamlessNotification();
    void UpdateTradeShopRestockNotification();
    void UpdatePlayroomNotifications();
    void UpdateTeamTokenAnimNotification();

    bool IsOn(int section) const;
    int PurchasableForBucks() const;
    bool CanAutomateTasksSection() const;
    bool CanAutomateSpinner() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<class IPuzzleNews> _collectibles;
    Inject<class IBoardGameNews> _boardGame;
    Inject<SectionsState> _sectionsState;
    Inject<InteractionMutex> _mutex;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<Library> _data;
    Inject<SettingsService> _settingsService;
    Inject<ConfigManifestService> _configManifestService;
    Inject<PopupOrchestrator> _popupOrchestrator;
    Inject<PopupHistoryService> _historyService;
    Inject<class ITaskSectionNews> _taskService;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<SpinSettings> _spinSettings;
    Inject<class IScreenTutorial> _tutorial;
    Inject<class IGiftInbox> _gifts;
    Inject<class IDailyMissionNews> _missions;
    Inject<class ITeamSectionNews> _teams;
    Inject<class IAchievementNews> _achievements;
    Inject<class IDailySpinLock> _dailySpin;
    Inject<class ITreeOfLife> _tol;

    FooterWindowViewData _state;
    /// Owns the subscriptions of a bound window.
    std::optional<Owner> _binding;
    int _spinsToGain = 0;
    bool _freezeTeamTokens = false;
    bool _seenTradeShop = false;
    int _tradeShopPurchasableCount = 0;
    bool _uiHidden = false;
    bool _boardGameSection = false;
};
