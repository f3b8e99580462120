/*
 * Keeps the header's view state in step with the player's amounts, trophies and profile, and with
 * the screen in front. Signals and displayed currency values lead to small render methods, each of
 * which writes its part of _headerState and then invokes that part's Dirtied. These also run while
 * no view listens, so OnOpen starts from a fresh state and fills it again. Clicks go the other
 * way, from window events to the orchestrator, and are dropped while the interaction mutex is
 * locked.
 */
#include "shell/header/HeaderController.h"

#include "assets/game/UnitPosition.h"
#include "assets/holders/AssetBundlePreloadService.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrencyTweens.h"
#include "economy/kinds/SpinnerType.h"
#include "economy/settings/SettingsService.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "shell/SetHudVisibilitySignal.h"
#include "shell/header/HeaderSources.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/records/IapSourceReason.h"
#include "shell/signals/FeatureSignals.h"
#include "shell/signals/OffenseSignals.h"
#include "shell/signals/UserSignals.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiBlueprintData.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class MenuController;
class TicketInfoController;
struct ConfigLoadedSignal;
struct LoggedInGameSignal;
struct TutorialStepStarted;
struct UnlimitedLifeUpdateSignal;

REGISTER_SERVICE(HeaderController);
REGISTER_WINDOW_KIND(Header, {.ScreenPiece = true});

void HeaderController::Initialize() {
    _signal->Subscribe<UserDataUpdatedSignal>(this, &HeaderController::OnLoggedIn);
    _signal->Subscribe<LoggedInGameSignal>(this, &HeaderController::OnLoggedIn);
    FeatureSignals<HeaderTopic>::Subscribe(*_signal, this, HeaderTopic::UserData, [this] { OnLoggedIn(); });
    _signal->Subscribe<StartCoinAnimationSignal>(this, &HeaderController::StartCoinAnimation);
    _signal->Subscribe<TutorialStepStarted>(this, &HeaderController::RenderTickets);
    _signal->Subscribe<UserPictureChangedSignal>(this, &HeaderController::RenderUserData);
    _signal->Subscribe<UnlimitedLifeUpdateSignal>(this, &HeaderController::UpdateUnlimitedLife);

    // A trophy signal touches both the dot and the bubble. The freeze concerns the bubble alone
    // and so has its own subscription.
    const auto renderTrophies = [this] {
        RenderProfileNotification();
        RenderTrophyNotification();
    };
    FeatureSignals<HeaderTopic>::Subscribe(*_signal, this, HeaderTopic::Trophies, renderTrophies);
    _trophies->NotificationFreeze().Subscribe(this, [this] { RenderTrophyNotification(); });

    SubscribeToScreens();
    SubscribeToAmounts();
}

// Raids, attacks and any spinner but the regular one close the header, and the opposite signal
// opens it again. The handlers keep no count between them, so the latest signal decides.
void HeaderController::SubscribeToScreens() {
    _signal->Subscribe<RaidingSignal>(this, [this](const RaidingSignal& raid) { SetWindowOpen(!raid.Raiding); });
    _signal->Subscribe<AttackingChangedSignal>(
        this, [this](const AttackingChangedSignal& attack) { SetWindowOpen(!attack.Attacking); });
    _signal->Subscribe<SpinnerSwitched>(
        this, [this](const SpinnerSwitched& signal) { SetWindowOpen(signal.SpinnerType == SpinnerType::Regular); });
    _signal->Subscribe<ScreenChangedSignal>(this, [this](const ScreenChangedSignal& screen) {
        // A closing level counts even if HeaderHighlighting does not list it, because
        // LowerHighlights took the highlights down and something has to put them back.
        if (screen.Type == UiBlueprintType::Pairtile && screen.OnClose)
            RenderHighlights();
        else if (_blueprintData->HeaderHighlighting.contains(screen.Type))
            RenderHighlights();
    });
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &HeaderController::RenderHighlights);
    _signal->Subscribe<SetHudVisibilitySignal>(this, [this](const SetHudVisibilitySignal& signal) {
        // Both must agree: the signal has to show the header, and the scroll position has to allow
        // it.
        SetVisible(signal.State.Shows(SetHudVisibilitySignal::Header) && CanBeVisible());
        // The level's board tells when it is dealt; the level announces no screen of its own.
        if (IsUnderLevel())
            LowerHighlights();
    });
    _signal->Subscribe<SectionScrollState>(this, [this] { SetVisible(CanBeVisible()); });
}

void HeaderController::SubscribeToAmounts() {
    // The render method gets no value passed in. It reads the displayed amount again, so it can
    // equally be called from a signal or from a full refresh.
    const auto follow = [this](CurrencyType type, void (HeaderController::*render)()) {
        _currencyTweens->GetOrCreateDisplayValue(type).Value.Subscribe(this, render);
    };
    follow(CurrencyType::Coins, &HeaderController::RenderCoins);
    follow(CurrencyType::Tickets, &HeaderController::RenderTickets);
    follow(CurrencyType::Energy, &HeaderController::RenderEnergy);
    // Shield time changes neither the number of lives nor their maximum, so the rest of
    // RenderEnergy is not needed here.
    follow(CurrencyType::ShieldMinutes, &HeaderController::UpdateUnlimitedLife);
    follow(CurrencyType::BuildToken, &HeaderController::RenderBuildTokens);
    // RenderCoins also reports whether a tween is running, which the amount alone does not tell,
    // so it follows this flag too.
    _currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins)
        .AnimatedNow.Subscribe(this, &HeaderController::RenderCoins);
}

void HeaderController::OnWindowBound() {
    On("MENU", &HeaderController::OpenMenu);
    On("BUILD_TOKEN_CLICKED", &HeaderController::OnBuildTokensClicked);
    On("COINS_CLICKED", &HeaderController::OnCoinsClicked);
    On("TICKETS_CLICKED", &HeaderController::OnTicketsClicked);
    On("OPEN USER INFO", &HeaderController::OnPictureClicked);
    On("FIRST_ARRIVAL", [this] { _signal->Fire<CoinAnimationFinishingSignal>(); });
    // The filter names no event, so OnBubbleClosed itself checks which kind of bubble it was
    // given.
    On(UIEventFilter(), &HeaderController::OnBubbleClosed);
    _signal->Subscribe<ConfigLoadedSignal>(this, &HeaderController::RenderEnergy);
}

// The new state holds only defaults. Without the refresh at the end the counters would stand at 0
// until their next signal.
void HeaderController::OnOpen() {
    _headerState = {};
    SetState(_headerState);
    OnLoggedIn();
}

// Serves as the full refresh: it runs after a login, on every opening and whenever user data
// changes. It reads everything anew and so may run at any time, also twice in a row.
void HeaderController::OnLoggedIn() {
    RenderCoins();
    RenderTickets();
    RenderEnergy();
    RenderBuildTokens();
    RenderProfileNotification();
    RenderTrophyNotification();
    RenderUserData();
}

void HeaderController::SetWindowOpen(bool open) {
    open ? _orchestrator->Open<HeaderController>() : _orchestrator->Close<HeaderController>();
}

void HeaderController::RenderCoins() {
    // The coins follow the wallet in every section and group: the sections' scroll shares stand at their top from the
    // building on, so holding the counter back by them in the board's group left it at what it showed before.
    CoinsViewData& coins = *_headerState.CoinsData;
    coins.Count = _currencyTweens->GetCount(CurrencyType::Coins);
    coins.OverrideSorting = HighlightCoins();
    // Without a highlight the layer keeps its last value, so a reader has to look at
    // OverrideSorting first.
    if (coins.OverrideSorting)
        coins.OverrideLayer = HighlightLayer();
    coins.EnableCountingAnimation = _currencyTweens->IsTweenActive(CurrencyType::Coins);
    coins.Dirtied.Invoke();
}

void HeaderController::RenderTickets() {
    _headerState.TicketsData->Count = _currencyTweens->GetCount(CurrencyType::Tickets);
    _headerState.TicketsData->Dirtied.Invoke();
}

void HeaderController::RenderEnergy() {
    const auto wallet = _data->Get<Currencies>();
    // Until the wallet is loaded nothing is written, not even the count, and the view is not told
    // of a change.
    if (!wallet)
        return;
    const SettingsService::Refill refill = _settingsService->GetEnergy();
    EnergyHeaderViewData& lives = *_headerState.EnergyData;
    lives.Count = _currencyTweens->GetCount(CurrencyType::Energy);
    lives.Max = refill.Max;
    // With a maximum of 5, 3 lives get the time of the next one, while 5 or more get an empty
    // DateTime, as none is on its way.
    lives.NextEnergyTime = lives.Count < lives.Max ? wallet->TimeOfNextEnergy(refill.IntervalMinutes) : DateTime();
    // This comes last because it invokes Dirtied for all of the energy data, the count, maximum
    // and time above included.
    UpdateUnlimitedLife();
}

void HeaderController::UpdateUnlimitedLife() {
    const auto wallet = _data->Get<Currencies>();
    EnergyHeaderViewData& lives = *_headerState.EnergyData;
    // This and the expiry below are the answer when nothing is held back. A held amount replaces
    // both further down.
    lives.Unlimited = wallet && wallet->UnlimitedLivesActive();
    // Without a wallet the lives have just run out, by the device's clock.
    lives.UnlimitedLivesExpire = wallet ? wallet->UnlimitedLivesExpire : ServerTime::DeviceNow();
    // Shield minutes that are paid but held back, as a spin's are until its animation, wait out of the header, which
    // runs down what it showed when the hold began.
    const CurrencyDisplayValue& shown = _currencyTweens->GetOrCreateDisplayValue(CurrencyType::ShieldMinutes);
    if (wallet && shown.Held) {
        // The shown amount is added as seconds to the moment the hold began: 1800 held at 12:00
        // ends at 12:30. Until then the lives count as unlimited, whatever the wallet already
        // says.
        lives.UnlimitedLivesExpire = shown.HeldAt.AddSeconds(static_cast<double>(shown.Value.Value()));
        lives.Unlimited = lives.UnlimitedLivesExpire > ServerTime::Now();
    }
    lives.Dirtied.Invoke();
}

void HeaderController::RenderBuildTokens() {
    _headerState.BuildTokenData->Count = _currencyTweens->GetCount(CurrencyType::BuildToken);
    _headerState.BuildTokenData->Highlight = HighlightBuildTokens();
    _headerState.BuildTokenData->Dirtied.Invoke();
}

void HeaderController::RenderProfileNotification() {
    _headerState.ProfileNotificationData->Disabled = !_trophies->IsAnyTrophyNew();
    _headerState.ProfileNotificationData->Dirtied.Invoke();
}

int HeaderController::UnlockedTrophyCount() const {
    return _trophies->UnlockedTrophyCount();
}

void HeaderController::RenderTrophyNotification() {
    PopupHistroyInfoBubbleViewData& bubble = *_headerState.TrophyNotificationData;
    bubble.Identifier = PopupHistoryTarget::TrophyNotification();
    bubble.Title = Localize("TrophyNotificationBubble");
    // The history entry stores the number of trophies at the last closing of the bubble. With 5
    // stored and 6 unlocked the bubble shows; with 6 and 6 it does not. A freeze hides it whatever
    // the numbers.
    bubble.Disabled = _trophies->NotificationFreeze().Value() ||
                      _historyService->GetOrCreate(bubble.Identifier)->Information.Count == UnlockedTrophyCount();
    bubble.Dirtied.Invoke();
}

void HeaderController::OnBubbleClosed(const std::shared_ptr<PopupHistroyInfoBubbleViewData>& bubble) {
    const auto entry = _historyService->TryGet(bubble->Identifier);
    // Bubbles of other kinds arrive here as well and must not overwrite the trophy count.
    if (!entry || bubble->Identifier.Type != PopupHistoryType::TrophyNotification)
        return;
    // Has to be stored before the render below, which compares it with the unlocked count. Being
    // equal now, they keep the bubble away until that count changes.
    entry->Information.Count = UnlockedTrophyCount();
    _historyService->ChangeShowInfo(bubble->Identifier, PopupShowInfo::Hide);
    RenderTrophyNotification();
}

void HeaderController::RenderUserData() {
    const auto me = _data->Get<MeUserData>();
    // Without a loaded profile the header keeps the name and picture it showed before.
    if (!me)
        return;
    UserFrameViewData& frame = *_headerState.UserData->UserFrameData;
    frame.User = me;
    frame.Level = 0;
    frame.FrameId = 0;
    frame.DontClearOnDisable = true;
    // The frame is a part with its own Dirtied, so it is told separately from the user data around
    // it.
    frame.Dirtied.Invoke();
    _headerState.UserData->User = me;
    _headerState.UserData->Dirtied.Invoke();
}

// Goes through the full render methods, so the counts are refreshed along with the highlights.
void HeaderController::RenderHighlights() {
    RenderCoins();
    RenderBuildTokens();
}

// Clears the flags without touching the counts. Renders that follow during the level keep them
// down, since HighlightCoins and HighlightBuildTokens both answer false under a level.
void HeaderController::LowerHighlights() {
    _headerState.CoinsData->OverrideSorting = false;
    _headerState.CoinsData->Dirtied.Invoke();
    _headerState.BuildTokenData->Highlight = false;
    _headerState.BuildTokenData->Dirtied.Invoke();
}

bool HeaderController::IsUnderLevel() const {
    return _orchestrator->IsControllerOpen(UiBlueprintType::Pairtile);
}

bool HeaderController::InBoardGameGroup() const {
    return _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
}

// The caller chooses what is in front: the current screen within the board game group, or the
// current popup outside it.
bool HeaderController::IsBoardGameUncovered(UiBlueprintType front) const {
    return front == UiBlueprintType::BoardGame && !_popupOrchestrator->HasBoardCoveringSubPopup();
}

bool HeaderController::HighlightCoins() const {
    using enum UiBlueprintType;
    if (IsUnderLevel())
        return false;
    const UiBlueprintType popup = _popupOrchestrator->CurrentPopup();
    // The three popups highlight the coins in either group. The board does so too while no
    // sub-popup covers it, and it is looked for as a screen in the board game group and as a popup
    // elsewhere.
    return popup == ChestInfo || popup == DailySpin || popup == OutOfCoins ||
           IsBoardGameUncovered(InBoardGameGroup() ? _currentScreenType->Type : popup);
}

// Matters only while the coins are highlighted. In the board game group the section decides: the
// main mechanic has a layer of its own and the others use Popup. Elsewhere the coins go to
// Subpopup, except that the out-of-rolls sub-popup puts them on Popup.
CoinOverrideLayer HeaderController::HighlightLayer() const {
    using enum CoinOverrideLayer;
    if (InBoardGameGroup())
        return _sectionsState->PositionIndex == SectionIndex::MainMechanic ? BoardABGroup : Popup;
    return _popupOrchestrator->CurrentSubPopup() == UiBlueprintType::BoardGameOutOfRolls ? Popup : Subpopup;
}

// Differs from the coins outside the board game group, where an uncovered board does not light the
// build tokens and only the Tasks popup does.
bool HeaderController::HighlightBuildTokens() const {
    if (IsUnderLevel())
        return false;
    return _popupOrchestrator->CurrentPopup() == UiBlueprintType::Tasks ||
           (InBoardGameGroup() && IsBoardGameUncovered(_currentScreenType->Type));
}

bool HeaderController::ShowsMenu() const {
    // Being open is not enough, because SetVisible hides the header by disabling its canvas and
    // leaves the window open.
    return IsOpen() && _headerState.CanvasView && !_headerState.CanvasView->CanvasDisabled;
}

bool HeaderController::CanBeVisible() const {
    // In the board game group the header goes once the spinner's share of the scroll passes 0.99:
    // at 0.5 it stays, at 1.0 it is hidden. In other groups the scroll does not matter.
    return !InBoardGameGroup() || _sectionsState->ScrollState.Spinner <= 0.99;
}

void HeaderController::SetVisible(bool isVisible) {
    _headerState.CanvasView->CanvasDisabled = !isVisible;
    _headerState.CanvasView->Dirtied.Invoke();
}

void HeaderController::StartCoinAnimation(const StartCoinAnimationSignal& signal) {
    // The new flight replaces the list instead of joining it. A Position of zero counts as not
    // given, and the start is then looked up from the unit.
    _headerState.CoinAnimationData->Animations = {{
        .UnitIndex = signal.UnitIndex,
        .SortingOrder = signal.SortingOrder,
        .Position = signal.Position == Vec2() ? UnitIndexToPosition(signal.UnitIndex) : signal.Position,
        .Destination = signal.Destination,
        .UseWorldPosition = signal.UseWorldPosition,
    }};
    _headerState.CoinAnimationData->Dirtied.Invoke();
}

Vec2 HeaderController::UnitIndexToPosition(int unitIndex) const {
    constexpr int BelowTheMiddle = -99;
    // Has to be tested before the check for negative indexes, which would turn this value into the
    // middle of the screen. It needs no village data.
    if (unitIndex == BelowTheMiddle)
        return {0, -450};
    const auto record = _data->Get<Upgrades>();
    if (unitIndex < 0 || !record)
        return {};
    // The bounds check and the levels in the id all come from this clamped copy, so they fit one
    // another.
    const Upgrades village = _preload->ClampToReadyLevels(*record);
    if (unitIndex >= std::ssize(village.Units))
        return {};
    // The id counts a unit's levels from one lower than the record does: in village 4, unit 2 at
    // level 3 gives {4, 2, 2}. If no row has that id, the flight starts from the middle.
    const VillageUnitID id{village.VillageLevel, unitIndex, village.Units[unitIndex].Level - 1};
    const auto row = _data->Get<UnitPosition, VillageUnitID>(id);
    return row ? row->MainPosition : Vec2();
}

void HeaderController::PlayCoinsGainedAnimation(int64_t coins) {
    _headerState.CoinsVisualAnim->Count = coins;
    // Uses the same test as the coins counter, so the effect and the counter are raised under the
    // same conditions.
    _headerState.CoinsVisualAnim->OverrideSorting = HighlightCoins();
    _headerState.CoinsVisualAnim->Dirtied.Invoke();
}

void HeaderController::OpenMenu() {
    // Only the menu also asks the tutorial. The other clicks here check the mutex alone.
    if (!_mutex->IsLocked() && !_tutorial->IsInputBlocked())
        _orchestrator->Open<MenuController>();
}

void HeaderController::OnBuildTokensClicked() {
    if (_mutex->IsLocked())
        return;
    // Comes before the opening, so that what is removed is the popup that was there at the tap.
    _orchestrator->RemoveActivePopup();
    _orchestrator->Open(UiBlueprintType::BuildTokenInfo);
}

void HeaderController::OnCoinsClicked() {
    if (_mutex->IsLocked())
        return;
    const int section = _sectionsState->PositionIndex;
    // The shop is told where the tap came from: the AltBuilding section reports HomeScreen, the
    // Shop section reports BuildScreen, and any other section reports None.
    _orchestrator->Open(UiBlueprintType::PopupShop, section == SectionIndex::AltBuilding ? IapSourceReason::HomeScreen()
                                                    : section == SectionIndex::Shop ? IapSourceReason::BuildScreen()
                                                                                    : IapSourceReason::None());
}

void HeaderController::OnTicketsClicked() {
    if (!_mutex->IsLocked())
        _orchestrator->Open<TicketInfoController>();
}

void HeaderController::OnPictureClicked() {
    if (_mutex->IsLocked())
        return;
    _events->Enqueue("profile-pic-clicked");
    // Without a loaded profile no window opens, but the tap has been recorded and the login below
    // can still start.
    if (const auto me = _data->Get<MeUserData>())
        _orchestrator->Open(UiBlueprintType::UserInfo, std::static_pointer_cast<UserData>(me));
    // None makes the login take the popup on screen as its origin, so this follows the opening of
    // the profile.
    if (!_facebook->HasFb())
        _facebook->FbConnect(UiBlueprintType::None);
}
