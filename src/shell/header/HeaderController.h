#pragma once

#include "shell/header/HeaderWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class IScreenTutorial;
class ConfigManifestService;
class CurrencyTweens;
class InteractionMutex;
class Library;
class PopupHistoryService;
class PopupOrchestrator;
class SettingsService;
class UiOrchestrator;
struct CurrentScreenType;
struct SectionsState;

/// The strip across the top of the main screen. It shows the amounts of `CurrencyTweens`, and changes none.
class HeaderController final : public WiredController<HeaderViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Header; }
    void Initialize() override;

    void PlayCoinsGainedAnimation(int64_t coins);
    /// Its menu button is on screen: the header is open and not hidden.
    bool ShowsMenu() const;
    /// Where a flight starts, measured from the middle of the screen.
    Vec2 UnitIndexToPosition(int unitIndex) const;

private:
    void SubscribeToScreens();
    void SubscribeToAmounts();
    void OnWindowBound() override;
    void OnOpen() override;
    void OnLoggedIn();
    void SetWindowOpen(bool open);

    void RenderCoins();
    void RenderTickets();
    void RenderEnergy();
    void UpdateUnlimitedLife();
    void RenderBuildTokens();
    void RenderProfileNotification();
    void RenderTrophyNotification();
    void RenderUserData();
    void RenderHighlights();
    /// Puts the highlighted counters back into the header, which a tile-matching level covers whole, popups and all.
    void LowerHighlights();
    bool IsUnderLevel() const;

    bool InBoardGameGroup() const;
    bool IsBoardGameUncovered(UiBlueprintType front) const;
    bool HighlightCoins() const;
    CoinOverrideLayer HighlightLayer() const;
    bool HighlightBuildTokens() const;
    bool CanBeVisible() const;
    void SetVisible(bool isVisible);

    void StartCoinAnimation(const StartCoinAnimationSignal& signal);
    void OpenMenu();
    void OnBuildTokensClicked();
    void OnCoinsClicked();
    /// No rule asks anything of the tickets counter; a player who taps it learns what tickets are.
    void OnTicketsClicked();
    void OnPictureClicked();
    void OnBubbleClosed(const std::shared_ptr<PopupHistroyInfoBubbleViewData>& bubble);
    int UnlockedTrophyCount() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<class AssetBundlePreloadService> _preload;
    Inject<InteractionMutex> _mutex;
    Inject<SectionsState> _sectionsState;
    Inject<PopupOrchestrator> _popupOrchestrator;
    Inject<PopupHistoryService> _historyService;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<ConfigManifestService> _configManifestService;
    Inject<CurrentScreenType> _currentScreenType;
    Inject<struct UiBlueprintData> _blueprintData;
    Inject<SettingsService> _settingsService;
    Inject<IScreenTutorial> _tutorial;
    Inject<class INetworkLogin> _facebook;
    Inject<class ITrophyNews> _trophies;
    /// Until the first opening no view listens to it.
    HeaderViewData _headerState;
};
