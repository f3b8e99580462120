/*
 * Keeps the footer's buttons, background and badges in step with the profile, the feature services
 * and the scrolling sections. While a window is bound, signals run small rules that read their
 * sources afresh, write into the records of `_state` and raise `Dirtied` on them. `OnOpen` runs
 * these rules together and then hands over the state; the highlight is polled in `OnUpdate`
 * instead. Most rules are independent, but the trade shop and playroom rules share
 * `_seenTradeShop`, so their order matters. Presses that lead to another screen are first checked
 * against locks and auto spin.
 */
#include "shell/footer/FooterController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/SyncSignals.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/FreeGiftData.h"
#include "data/records/VillageNewsData.h"
#include "data/settings/GameSettingsSettings.h"
#include "data/signals/BuildingSignals.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "shell/footer/FooterSources.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/menu/MenuSources.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/settings/SpinSettings.h"
#include "shell/signals/FeatureSignals.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/automation/AutomationActions.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

// Declarations are enough for the two signals below and `SpinExecuted`, because their handlers
// take no argument and read no field.
class MenuController;
struct OnPleadUpdateSignal;
struct ShowGoToSpinInfoBubbleSignal;
struct SpinExecuted;

REGISTER_SERVICE(FooterController);
REGISTER_WINDOW_KIND(Footer, {.ScreenPiece = true});

namespace {

// `Dirtied` is raised even when nothing has changed, so the caller must have set the badge's text
// before this call.
void ShowFooterBadge(ObjectViewData& badge, bool shown) {
    badge.Disabled = !shown;
    badge.Dirtied.Invoke();
}

// A count of 0 hides the badge even where it is wanted.
void ShowFooterCount(ObjectUiTextViewData& counter, int64_t count, bool wanted) {
    counter.Text = NumberExtensions::ShortForm(count);
    ShowFooterBadge(counter, wanted && count != 0);
}

} // namespace

void FooterController::Initialize() {
    // The starting count for `OnBucksChanged`, so that the first change of Bucks is compared with
    // what could be bought before it.
    _tradeShopPurchasableCount = PurchasableForBucks();
    // Read once, and it decides whether `OnUpdate` follows the highlight at all;
    // `UpdateVisibility` asks for the group again each time.
    _boardGameSection = _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
}

void FooterController::OnWindowBound() {
    On("CHANGE ACTIVE BUTTON", &FooterController::ChangeActiveButton);
    On("MENU", &FooterController::OpenMenu);
    On("BUBBLE CLOSED", &FooterController::OnHistoryInfoClosed);
    On("DAILY_SPIN_PRESSED", &FooterController::OnDailySpinButtonPressed);
    // The owner of all subscriptions made below. It has to exist first, as both methods take its
    // address.
    _binding.emplace();
    SubscribeRules();
    SubscribeHandlers();
}

void FooterController::UnbindWindow() {
    WiredController::UnbindWindow();
    // The subscriptions belong to this owner, not to the controller, so they go with the window;
    // the next binding makes a new owner and subscribes again.
    _binding.reset();
}

// Runs the rules in the order given, without the signal's content. The list is moved into the
// handler, which outlives this call.
template <class Signal>
void FooterController::RefreshOn(std::vector<Rule> rules) {
    _signal->Subscribe<Signal>(&*_binding, [this, rules = std::move(rules)] {
        for (const Rule rule : rules)
            (this->*rule)();
    });
}

// The table of which signal can change which badge. A rule that starts to read a new source needs
// an entry here for that source's signal, or its badge stays stale until the next `OnOpen`.
void FooterController::SubscribeRules() {
    using Self = FooterController;
    constexpr Rule Counters = &Self::UpdateVisibility, Spin = &Self::UpdateSpinNotification;
    constexpr Rule Tasks = &Self::UpdateTaskSectionNotification, Teams = &Self::UpdateTeamsSectionNotification;
    constexpr Rule Bingo = &Self::UpdateBingoNotification, Playroom = &Self::UpdatePlayroomNotifications;
    constexpr Rule Teamless = &Self::UpdateTeamlessNotification, Restock = &Self::UpdateTradeShopRestockNotification;

    // All six of these rules ask `IsOn`, since a badge is hidden on the section it points to.
    RefreshOn<OnSectionScrollBeginSignal>({&Self::SetFooterButtons, Tasks, Teams, Bingo, Teamless, Playroom});
    // These two read the scroll position itself, so they follow the movement and not just its
    // beginning.
    RefreshOn<SectionScrollState>({&Self::SetFooterBackground, Counters});
    // A spin raises the total that unlocks the task and playroom badges, besides changing the
    // energy.
    RefreshOn<SpinExecuted>({Counters, Spin, Tasks, Playroom});
    RefreshOn(FooterTopic::AutoSpin, {Spin, Playroom});
    RefreshOn<OnPleadUpdateSignal>({Teams});
    // The unread count of direct messages changes after their signal, and says so with another.
    RefreshOn(FooterTopic::TeamNews, {Teams});
    RefreshOn(FooterTopic::BingoNumbers, {Bingo});
    RefreshOn(FooterTopic::TradeShopRestock, {Restock});
    RefreshOn(FooterTopic::TradeShopRestockSeen, {Restock, Playroom});
    RefreshOn(FooterTopic::Playroom, {Playroom});
    RefreshOn(FooterTopic::BingoCall, {&Self::UpdateTeamTokenAnimNotification});
}

// The same for signals that are told apart by a topic value instead of by their type.
void FooterController::RefreshOn(FooterTopic topic, std::vector<Rule> rules) {
    FeatureSignals<FooterTopic>::Subscribe(*_signal, &*_binding, topic, [this, rules = std::move(rules)] {
        for (const Rule rule : rules)
            (this->*rule)();
    });
}

// Handlers that need the signal's content, or do more than run a fixed list of rules.
void FooterController::SubscribeHandlers() {
    Owner* binding = &*_binding;
    _signal->Subscribe<OnSectionScrollDoneSignal>(binding, [this] { ShowGoToSpinBubble(false); });
    _signal->Subscribe<ShowGoToSpinInfoBubbleSignal>(binding, [this] { ShowGoToSpinBubble(true); });
    _signal->Subscribe<ScreenChangedSignal>(binding,
                                            [this](const ScreenChangedSignal& screen) { OnScreenChanged(screen); });
    _signal->Subscribe<CurrencyChanged>(binding, [this](const CurrencyChanged& change) { OnCurrencyChanged(change); });
    // Lives that are paid but held back from the header, as a spin's are until its animation, wait here too.
    _currencyTweens->GetOrCreateDisplayValue(CurrencyType::Energy).Value.Subscribe(binding, [this](const int64_t&) {
        UpdateVisibility();
    });
    FeatureSignals<FooterTopic>::Subscribe(*_signal, binding, FooterTopic::TeamJoined, [this] { OnTeamJoined(); });
    // Another profile took this one's place: every badge is read again.
    _signal->Subscribe<OnAccountSwitch>(binding, [this] { OnOpen(); });
    _signal->Subscribe<FullSyncAppliedSignal>(binding, [this] { OnOpen(); });
    _signal->Subscribe<HideUiSignal>(binding, [this](const HideUiSignal& signal) {
        // Kept in a field because later refreshes of the playroom badge, from other signals, have
        // to respect it too.
        _uiHidden = signal.Hide;
        UpdatePlayroomNotifications();
    });
}

void FooterController::OnOpen() {
    // Comes before the rules, because `CanSpin` compares the energy with it.
    _spinsToGain = _settingsService->GetEnergy().Amount;
    SetFooterButtons();
    SetFooterBackground();
    UpdateVisibility();
    UpdateSpinNotification();
    UpdateTaskSectionNotification();
    UpdateTeamsSectionNotification();
    UpdateBingoNotification();
    UpdateMenuNotification();
    UpdateTeamlessNotification();
    // Marks the trade shop as seen when the stats are loaded, so it has to run before the playroom
    // rule, which reads that mark.
    UpdateTradeShopRestockNotification();
    UpdatePlayroomNotifications();
    UpdateTeamTokenAnimNotification();
    SetState(_state);
}

// No signal is subscribed for the highlight, which also depends on the open popups, so it is
// worked out anew in each update.
void FooterController::OnUpdate() {
    if (_boardGameSection)
        SetFooterHighlight();
}

bool FooterController::CheckIfLocked() const {
    return _mutex->IsLocked() || _tutorial->IsInputBlocked();
}

// Both records may be absent before a profile is loaded; the tests before each use make the answer
// false then.
bool FooterController::DailySpinAvailable() const {
    const auto info = _data->Get<DailySpinInfo>();
    const auto stats = _data->Get<GameStats>();
    return info && DailySpinInfoExtensions::NextSpinTimeArrived(*info) && !_dailySpin->LevelLocked() && stats &&
           stats->TotalSpins >= _spinSettings->FooterDailyNotifAfterSpins;
}

// The energy must cover the amount that `OnOpen` took from the settings, and auto spin must be
// off, as it needs no reminder to spin.
bool FooterController::CanSpin() const {
    return _currency->GetCount(CurrencyType::Energy) >= _spinsToGain && !_mainMechanicService->AutoSpin();
}

bool FooterController::IsOn(int section) const {
    return _sectionsState->PositionIndex == section;
}

void FooterController::ChangeActiveButton(const FooterViewData& button) {
    if (!CheckIfLocked() && !_mainMechanicService->AutoSpin())
        _orchestrator->GoToSection(button.Index, SectionChangeType::Click, BlueprintType());
}

void FooterController::OpenMenu() {
    if (!CheckIfLocked() && !_mainMechanicService->AutoSpin())
        _orchestrator->Open<MenuController>();
}

void FooterController::OnDailySpinButtonPressed() {
    // Asks the mutex alone and not `CheckIfLocked`, so a tutorial's input block does not hold back
    // this button.
    if (!_mutex->IsLocked() && !_mainMechanicService->AutoSpin())
        _orchestrator->Open(UiBlueprintType::DailySpin);
}

void FooterController::OnHistoryInfoClosed() {
    // Makes sure the history has an entry for this popup before its display setting is changed.
    _historyService->GetOrCreate(PopupHistoryTarget::OutOfSpins());
    _historyService->ChangeShowInfo(PopupHistoryTarget::OutOfSpins(), PopupShowInfo::Hide);
}

void FooterController::OnScreenChanged(const ScreenChangedSignal& screen) {
    switch (screen.Type) {
        using enum UiBlueprintType;
    case VillageNews:
    case Gifts: return UpdateMenuNotification();
    case DailySpin:
    case CollectibleMap:
    case CollectiblePuzzle:
    case TreeOfLife:
    case Playroom:
    case DailyMissions:
    case AlAttackWindow:
    case AltRaid: return UpdatePlayroomNotifications();
    case Tasks:
        // The task badge is refreshed when the tasks open; the windows above refresh theirs on
        // opening and closing alike.
        if (!screen.OnClose)
            UpdateTaskSectionNotification();
        return;
    default: return;
    }
}

// Each currency refreshes the badges that depend on it. Tickets, for instance, are compared with
// the unlock thresholds in the playroom rule.
void FooterController::OnCurrencyChanged(const CurrencyChanged& change) {
    switch (change.Operation.Currency.Type) {
    case CurrencyType::Coins: return UpdateTaskSectionNotification();
    case CurrencyType::Tickets: UpdateTeamlessNotification(); return UpdatePlayroomNotifications();
    case CurrencyType::Energy: UpdateVisibility(); return UpdateSpinNotification();
    case CurrencyType::TeamToken: UpdateTeamsSectionNotification(); return UpdateBingoNotification();
    // The order matters: `OnBucksChanged` may clear `_seenTradeShop`, which the playroom rule then
    // reads.
    case CurrencyType::Bucks: OnBucksChanged(); return UpdatePlayroomNotifications();
    case CurrencyType::SpinToken: return UpdatePlayroomNotifications();
    case CurrencyType::Rolls: return UpdateVisibility();
    default: return;
    }
}

int FooterController::PurchasableForBucks() const {
    return _tradeShop->PurchasableForBucks();
}

void FooterController::OnBucksChanged() {
    const int count = PurchasableForBucks();
    // Only a rise counts as news. From 2 to 3 clears the mark; back to 2 leaves it alone but
    // stores 2, so a later 3 counts as news again.
    if (count > std::exchange(_tradeShopPurchasableCount, count))
        _seenTradeShop = false;
}

Async<> FooterController::OnTeamJoined() {
    UpdateTeamlessNotification();
    UpdateBingoNotification();
    UpdateTeamTokenAnimNotification();
    UpdateTeamsSectionNotification();
    // The team's chat and tokens arrive over the next seconds.
    for (int i = 0; i < 4; ++i) {
        // One wait of 0.1 and three of 1 put the refreshes at about 0.1, 1.1, 2.1 and 3.1 seconds
        // after the join.
        co_await Delay(i == 0 ? 0.1 : 1);
        UpdateTeamsSectionNotification();
    }
}

// Holds the token text still while set. Releasing it refreshes the badge at once, to catch up with
// changes made meanwhile.
void FooterController::SetFreezeTeamTokensState(bool state) {
    _freezeTeamTokens = state;
    if (!state)
        UpdateTeamsSectionNotification();
}

void FooterController::ShowGoToSpinBubble(bool state) {
    _state.GoToSpinData->Show = state;
    _state.GoToSpinData->Dirtied.Invoke();
}

// Rebuilds the whole list, from the shop to the playroom inclusive. The loop relies on the section
// indices being consecutive, and each button carries its index back to `ChangeActiveButton`.
void FooterController::SetFooterButtons() {
    _state.FooterButtonData->FooterData.clear();
    for (int i = SectionIndex::Shop; i <= SectionIndex::Playroom; ++i)
        _state.FooterButtonData->FooterData.push_back({.Selected = IsOn(i), .Index = i, .IsSet = true});
    _state.FooterButtonData->Dirtied.Invoke();
}

void FooterController::SetFooterBackground() {
    _state.BackgroundData->Position = _sectionsState->Position;
    _state.BackgroundData->Dirtied.Invoke();
}

void FooterController::SetFooterHighlight() {
    const double share = _sectionsState->ScrollState.Spinner;
    // Starts from the current value, which stays when neither case below applies: at a share of
    // exactly 0.1, or above it while a sub-popup covers the board. A highlight already on
    // therefore survives such a popup, and one that is off waits for it to close.
    FooterHighlightType wanted = _state.FooterHighlight->Highlight;
    if (share > 0.1 && !_popupOrchestrator->HasBoardCoveringSubPopup())
        wanted = FooterHighlightType::BoardGameSection;
    else if (share < 0.1)
        wanted = FooterHighlightType::None;
    // `exchange` stores the new value and returns the old one, so `Dirtied` is raised only on a
    // real change and not on every update.
    if (std::exchange(_state.FooterHighlight->Highlight, wanted) != wanted)
        _state.FooterHighlight->Dirtied.Invoke();
}

// Without stats nothing is touched, and the badges keep what they last showed.
void FooterController::UpdateVisibility() {
    if (!_data->Get<GameStats>())
        return;
    const bool onSpinner = _sectionsState->ScrollState.Spinner >= 0.5;
    const bool playsBoard = _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
    _state.AdditionalButtonData->MenuActive = onSpinner && !playsBoard;
    _state.AdditionalButtonData->Dirtied.Invoke();
    const CurrencyDisplayValue& lives = _currencyTweens->GetOrCreateDisplayValue(CurrencyType::Energy);
    // While the display value is held, it is shown in place of the balance: with 60 owned and 50
    // displayed, the badge says 50, so it does not run ahead of the animation.
    const int64_t shownLives = lives.Held ? lives.Value.Value() : _currency->GetCount(CurrencyType::Energy);
    // At most one of the two counters shows: energy for the ordinary game, rolls for the board
    // game group. Both are hidden once the spinner fills half of the view, at a share of 0.5.
    ShowFooterCount(*_state.SpinAmountNotifData, shownLives, !onSpinner && !playsBoard);
    ShowFooterCount(*_state.RollAmountNotifData, _currency->GetCount(CurrencyType::Rolls), !onSpinner && playsBoard);
}

void FooterController::UpdateSpinNotification() {
    ShowFooterBadge(*_state.SpinNotificationData, CanSpin());
}

void FooterController::UpdateTaskSectionNotification() {
    const auto stats = _data->Get<GameStats>();
    const std::optional<ITaskSectionNews::News> news = _taskService->LatestChapterNews();
    if (!stats || !news)
        return;
    const auto [unseen, count] = *news;
    const bool unlocked = stats->TotalSpins >= _spinSettings->FooterNotificationAfterSpins;
    // Unseen news takes precedence over the figure: unseen with a count of 3 gives "!", seen with
    // 3 gives "3", and seen with 0 gives an empty text and no badge.
    _state.NotificationData->Text = unseen ? "!" : count > 0 ? std::to_string(count) : "";
    ShowFooterBadge(*_state.NotificationData, (unseen || count > 0) && unlocked && !IsOn(SectionIndex::AltBuilding));
}

void FooterController::UpdateTeamsSectionNotification() {
    bool chat = false, directMessage = false;
    std::string tokens;
    _teams->GetFooterNotifications(chat, directMessage, tokens);

    const bool elsewhere = !IsOn(SectionIndex::Teams);
    const auto& [chatBadge, messageBadge, tokenBadge] = _state.TeamsData;
    // While frozen, the old text stays, and the visibility test at the end goes by that old text
    // as well.
    if (!_freezeTeamTokens)
        tokenBadge->Text = tokens;
    // The chat badge gives way to direct messages, so these two never show together.
    ShowFooterBadge(*chatBadge, elsewhere && chat && !directMessage);
    ShowFooterBadge(*messageBadge, elsewhere && directMessage);
    ShowFooterBadge(*tokenBadge, elsewhere && !tokenBadge->Text.empty());
}

void FooterController::UpdateBingoNotification() {
    // The call requires this output, but the badge needs only the yes or no.
    int64_t secondsLeft = 0;
    const bool gift = _teams->CanClaimTeamGift(secondsLeft) || _teams->HasBingoNumbersEarned();
    ShowFooterBadge(*_state.BingoNotificationData, gift && !IsOn(SectionIndex::Teams));
}

void FooterController::UpdateMenuNotification() {
    // Gifts and unread village news share one figure: 2 gifts and 3 unread items show 5.
    const int count = _gifts->GiftCount() + CountUnreadVillageNews(*_data);
    _state.MenuNotificationData->Text = std::to_string(count);
    ShowFooterBadge(*_state.MenuNotificationData, count > 0);
}

// Invites a player without a team, once teams are unlocked, from any section other than the teams'
// own.
void FooterController::UpdateTeamlessNotification() {
    ShowFooterBadge(*_state.TeamlessData,
                    _teams->IsTeamsUnlocked() && !_teams->HasTeam() && !IsOn(SectionIndex::Teams));
}

void FooterController::UpdateTradeShopRestockNotification() {
    const auto stats = _data->Get<GameStats>();
    if (!stats)
        return;
    ShowFooterBadge(*_state.TradeShopRestockNotifData, stats->TradeShopNotification);
    // Set whether or not the badge shows. It stops the trade shop from counting as playroom news
    // until more can be bought with Bucks.
    _seenTradeShop = true;
}

void FooterController::UpdatePlayroomNotifications() {
    const PlayroomNotification news = GetPlayroomNotification();
    const bool hidden = _uiHidden || _orchestrator->IsAnyHeaderHidingWindowOpen() || IsOn(SectionIndex::Playroom);
    const bool canSpinWheel = _currency->GetCount(CurrencyType::SpinToken) >= 1 &&
                              _currency->GetCount(CurrencyType::Tickets) >= _gameSettings->StarTokenUnlock;

    using enum PlayroomNotif;
    PlayroomFooterNotificationViewData& badge = *_state.PlayroomNotificationDatas;
    // The first match wins, so one icon shows at most: hiding beats all, then the wheel, a mission
    // and a gift. A player who can spin the wheel and also has a gift sees the wheel.
    badge.PlayroomNotif = hidden           ? None
                          : canSpinWheel   ? TokenWheel
                          : news.ShowCheck ? Mission
                          : news.ShowGift  ? Gift
                                           : None;
    // The second value is true when the figure is to stay away, either because the badge is hidden
    // or because there is no news.
    badge.PlayroomNotificationData = {news.Count, hidden || !news.Has};
    badge.PlayPlayroomAnimation = badge.PlayroomNotif != None;
    badge.Dirtied.Invoke();
}

// `Has` and `Count` are kept apart, since there can be news without a figure. Otherwise the
// sources add up: 2 unseen pieces, 3 claimable resources of a tree already seen and 1 achievement
// give 6.
FooterController::PlayroomNotification FooterController::GetPlayroomNotification() const {
    const int64_t tickets = _currency->GetCount(CurrencyType::Tickets);
    const auto gift = _data->Get<FreeGiftData>();
    const auto stats = _data->Get<GameStats>();
    PlayroomNotification news{.ShowGift = tickets >= _gameSettings->UnlockDailyGift && gift &&
                                          gift->IsDailyReady(ServerTime::Now()),
                              .ShowCheck = stats && _missions->HasCheckToShow(stats->TotalSpins)};
    // A daily spin, a gift or a full stock of rolls calls for a look, with no figure on the badge.
    if (DailySpinAvailable() || news.ShowGift || _boardGame->RollsAtMaximum()) {
        // Returns before anything is counted, so these cases hide the figures of the sources
        // below.
        news.Has = true;
        return news;
    }
    if (tickets >= _gameSettings->UnlockPuzzleTickets)
        if (const int unseen = _collectibles->UnseenPuzzlePieces(); unseen > 0) {
            news.Count += unseen;
            news.Has = true;
        }
    if (tickets >= _tol->GetTreeOfLifeTicketCount())
        if (const int claimable = _tol->ClaimableResourcesCount(); claimable >= 1) {
            // A tree the player has not opened yet counts as news but adds 0 to the figure.
            news.Count += _tol->WasSeen() ? claimable : 0;
            news.Has = true;
        }
    if (const int achievements = _achievements->UnclaimedAchievements(); achievements >= 1) {
        news.Count += achievements;
        news.Has = true;
    }
    // The trade shop can only add news, never a number, and it leaves news found above untouched.
    news.Has = news.Has || !_seenTradeShop;
    return news;
}

void FooterController::UpdateTeamTokenAnimNotification() {
    // The token calls for attention once the player has not called a bingo number for half a day.
    constexpr int64_t HalfADay = 12 * 3600;
    const auto bingo = _data->Get<BingoEventCache>();
    // Strictly more than 43200 seconds: a last call at 100000 starts the animation at 143201.
    // Without a bingo record there is none.
    const bool animate = bingo && ServerTime::Now().ToUnixTimestamp() - bingo->LastCallTime > HalfADay;
    auto& token = *_state.TeamTokenAnimData;
    // Raises `Dirtied` only on a change, unlike the badges, so a repeated refresh leaves the view
    // alone.
    if (token.AnimateTeamsToken != animate) {
        token.AnimateTeamsToken = animate;
        token.Dirtied.Invoke();
    }
}

bool FooterController::CanAutomate(IAutomationStrategy& strategy) {
    // Answers true while input is locked, and `Automate` then returns the idle action, so nothing
    // is pressed until the lock is gone.
    return CheckIfLocked() || (_sectionsState->ScrollState.Village < 0.99 && CanAutomateTasksSection()) ||
           CanAutomateSpinner();
}

std::unique_ptr<IAutomationAction> FooterController::Automate(IAutomationStrategy& strategy) {
    // Task work is tried before spins.
    if (!CheckIfLocked() && CanAutomateTasksSection())
        return Window->GetAction("VILLAGE");
    if (!CheckIfLocked() && CanAutomateSpinner())
        return Window->GetAction("SPINNER");
    // Reached while locked, or when there is neither task work nor a reason to go to the spinner.
    return std::make_unique<IdleAction>();
}

bool FooterController::CanAutomateTasksSection() const {
    return _taskService->HasTaskWork();
}

bool FooterController::CanAutomateSpinner() const {
    // Needs the spinner to be not yet fully in view, below 0.99, and something to play there:
    // enough energy without auto spin, or rolls for the board.
    return _sectionsState->ScrollState.Spinner < 0.99 && (CanSpin() || _boardGame->HasRollsToPlay());
}
