#include "game/boardgame/BoardGameEventService.h"

#include "commerce/offers/SpecialOfferService.h"
#include "commerce/vip/VipExperienceService.h"
#include "competition/tournament/TournamentService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/lifecycle/MainSceneReadySignal.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/IChests.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/system/Random.h"
#include "events/buildingevent/ToolboxService.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/playroom/BoardGameEventSettings.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/boardgame/BoardTranslators.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(BoardGameEventService, IBoardGameNews);

void BoardGameEventService::Initialize() {
    _boardGameSection = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
    _manifest->BoardLevelNames = [](int level, bool alt) {
        return alt ? AltBoardTranslator::Instance().Translate(level) : BoardTranslator::Instance().Translate(level);
    };
    for (const auto& row : _library->GetAll<BoardProgressData, int>()) {
        BoardProgressData board = *row;
        // Each board of the group has its own four collectibles.
        if (_boardGameSection)
            for (BoardProgressItem& order : board.Requirements)
                order.CollectibleId += board.Level * 4 - 4;
        _levelProgressConfig.push_back(std::move(board));
    }
    for (const auto& row : _library->GetAll<BoardGameCardStoryData>())
        _boardGameCardStoryDatas.push_back(*row);
    for (const auto& row : _library->GetAll<ItemCoinPackCoeffData>())
        _itemCoinPackCoeffConfig.push_back(*row);

    _eventService->SetResetter(TlEventType::BoardGame, [this](const EventData& record) { ResetEventData(record); });
    _signal->Subscribe<ApplicationPausingSignal>(this, &BoardGameEventService::ApplicationPausing);
    _signal->Subscribe<EventChangedSignal>(this, &BoardGameEventService::OnEventChanged);
    _signal->Subscribe<ChapterCompletedSignal>(this, &BoardGameEventService::OnChapterCompleted);
    _signal->Subscribe<InitializeFullSignal>(this, [this] {
        KeepLocationOnTheBoards();
        OnProgressReplaced();
    });
    if (!_boardGameSection)
        return;
    _signal->Subscribe<OffenseTypeChangedSignal>(this, &BoardGameEventService::OnOffenseTypeChanged);
    _signal->Subscribe<SpinAnimationSignal>(this, &BoardGameEventService::AfterAllScreenAnimationFinished);
    _signal->Subscribe<SpinAnimationAttackSplashDone>(this, [this] { AfterAttackSplashDone(); });
    _signal->Subscribe<EventProgressedSignal>(this, &BoardGameEventService::OnEventProgressed);
    _signal->Subscribe<SpinBetChanged>(this, &BoardGameEventService::OnSpinBetChanged);
    _signal->Subscribe<MainSceneReadySignal>(this, [this](const MainSceneReadySignal&) {
        KeepLocationOnTheBoards();
        OpenSection();
    });
}

/// Where the board game is the main mechanic, its board stands in the main mechanic's section from the start.
void BoardGameEventService::OpenSection() {
    if (_mainMechanic->GetMechanic() != MechanicType::BoardGame)
        return;
    _orchestrator->Open<BoardSceneController>();
    _orchestrator->Open<BoardGameController>();
}

BoardGameEventCache* BoardGameEventService::Cache() const {
    if (_retiredCache)
        return _retiredCache.get();
    const auto profile = _profile->GetProfileData();
    return profile && profile->BoardGameEventData ? profile->BoardGameEventData.get() : nullptr;
}

int BoardGameEventService::BetValue() const {
    return _bets->GetBetValue(SpinnerType::Regular);
}

int64_t BoardGameEventService::Rolls() const {
    return _currency->GetCount(CurrencyType::Rolls);
}

bool BoardGameEventService::IsEventActive(TlEventType type) const {
    return _eventService->IsEventActive(type);
}

bool BoardGameEventService::GetNext(int& roll) {
    if (FakeRoll >= 2 && FakeRoll <= 12) {
        roll = std::exchange(FakeRoll, 0);
        return true;
    }
    roll = 0;
    BoardGameEventCache* cache = Cache();
    if (!cache)
        return false;
    auto entry = _library->Get<BoardGameSpinData, BoardSpinDataGetter>({cache->Level, cache->RollIndex});
    if (!entry) {
        cache->RollIndex = 0;
        entry = _library->Get<BoardGameSpinData, BoardSpinDataGetter>({cache->Level, 0});
        if (!entry)
            return false;
    }
    if (entry->Roll < 2 || entry->Roll > 12)
        Log::Error("Defined Roll is wrong. Clamping 2 or 12");
    roll = std::clamp(entry->Roll, 2, 12);
    return true;
}

void BoardGameEventService::RollDice(int value) {
    _boardSceneController->RollDice(value);
}

bool BoardGameEventService::MoveBy(int moves) {
    BoardGameEventCache* cache = Cache();
    if (!cache)
        return false;
    const int newIndex = _boardSceneController->MoveBy(cache->PlayerCurrentIndex, moves);
    GenerateAndClaimPassingRewards(moves);
    cache->PlayerCurrentIndex = newIndex;
    return true;
}

int64_t BoardGameEventService::GetPassingBaseReward() const {
    const auto config = _library->Get<DynamicConfig>();
    const auto& income = config ? config->Get(DynamicConfigKeys::BoardGameIncome) : std::nullopt;
    if (income && income->BoardGamePassingReward >= 1)
        return income->BoardGamePassingReward;
    return _boardGameSection ? BasePassingRewardBoard : BasePassingRewardRegular;
}

void BoardGameEventService::GenerateAndClaimPassingRewards(int moves) {
    _passingRewards.clear();
    const int64_t base = GetPassingBaseReward();
    for (int step = 0; step < moves; ++step) {
        const int percent = _random->Range(PassingRewardMinPercent, PassingRewardMaxPercent + 1);
        const PlayerCurrency adjusted =
            _adjustment->AdjustCoinAmountWithCoef(PlayerCurrency::Coins(base / 100 * percent));
        int64_t coins = adjusted.Count / 5 * 5;
        if (_boardGameSection)
            coins *= BetValue();
        _currency->TryDeposit(CurrencyType::Coins, coins, CurrencyOperationContext::Roll());
        _passingRewards.push_back(coins);
    }
}

void BoardGameEventService::PlayerMovedTile(int remainingTiles) {
    const BoardGameEventCache* cache = Cache();
    if (!cache || _boardPieceViews.empty())
        return;
    int index = cache->PlayerCurrentIndex - remainingTiles;
    if (index < 0)
        index += static_cast<int>(_boardPieceViews.size());
    if (index >= 0 && index < static_cast<int>(_boardPieceViews.size()))
        SetPassingReward(*_boardPieceViews[index]);
}

void BoardGameEventService::PlayerLandedOnTile() {
    BoardPieceViewData* tile = CurrentTile();
    if (!tile)
        return;
    SetPassingReward(*tile);
    tile->AnimationType = BoardPieceAnimation::Landed;
    tile->Dirtied.Invoke();
}

void BoardGameEventService::SetPassingReward(BoardPieceViewData& tile) {
    if (_passingRewards.empty())
        return;
    tile.PassingReward = _passingRewards.front();
    tile.UpdateState.Invoke();
    _passingRewards.erase(_passingRewards.begin());
}

/// A full answer from the server can put another copy of the progress in place of the one that the board was laid
/// out from, such as the server's older copy: the board then shows that progress, as it does for a new occurrence, or
/// after the roll in progress, which ends on the progress it started from.
void BoardGameEventService::OnProgressReplaced() {
    const auto profile = _profile->GetProfileData();
    const auto progress = profile ? profile->BoardGameEventData : nullptr;
    if (!progress || !_laidOutCache || progress == _laidOutCache || _boardPieceViews.empty())
        return;
    if (_currentBoardState != BoardGameState::None) {
        if (!_retiredCache)
            _retiredCache = _laidOutCache;
        return;
    }
    StartBoardAfresh();
}

void BoardGameEventService::ApplicationPausing(const ApplicationPausingSignal& signal) {
    if (!signal.Pausing)
        RefreshTotalRolls();
}

void BoardGameEventService::RefreshTotalRolls() {
    const auto wallet = _library->Get<Currencies>();
    if (!wallet)
        return;
    const SettingsService::Refill rolls = _settingsService->GetRollsSettings();
    if (const auto refill = wallet->GetRollsToUpdate(rolls.Max, rolls.IntervalMinutes, rolls.Amount)) {
        _currency->TryDeposit(*refill, CurrencyOperationContext::TimedRollsIncrement());
        _eventQueue->Enqueue("Board-rolls-refill", refill->Count);
    }
}

bool BoardGameEventService::CheckForOutOfRolls() const {
    return Rolls() < (_boardGameSection ? BetValue() : 1);
}

bool BoardGameEventService::CheckForOutOfRollsPopup() const {
    const BoardGameEventCache* cache = Cache();
    return _specialOffers->IsBoardGameSpecialOfferAvailable() && cache && cache->TotalOutOfRollsTimes > 1;
}

std::shared_ptr<SpecialOfferData> BoardGameEventService::CheckForOutOfRollsBadge() const {
    const BoardGameEventCache* cache = Cache();
    if (!cache || cache->TotalOutOfRollsTimes < 1)
        return nullptr;
    return _specialOffers->GetOutOfRollsOffer();
}

bool BoardGameEventService::RollsAtMaximum() const {
    return IsEventActive(TlEventType::BoardGame) && !IsEventLocked() && MaxRollsReached();
}

bool BoardGameEventService::HasRollsToPlay() const {
    return IsEventActive(TlEventType::BoardGame) && !IsEventLocked() && Rolls() > 0;
}

bool BoardGameEventService::MaxRollsReached() const {
    return Rolls() >= _settingsService->GetRollsSettings().Max;
}

void BoardGameEventService::SetCurrentBoardState(BoardGameState state) {
    if (state == _currentBoardState)
        return;
    _currentBoardState = state;
    if (state == BoardGameState::RollingDice || state == BoardGameState::None)
        _rollShown = false;
    // The roll that a new occurrence of the event came in has ended: the board starts afresh before the next.
    if (state == BoardGameState::None && _retiredCache) {
        _retiredCache.reset();
        StartBoardAfresh();
    }
    _signal->Fire(BoardGameStateChangedSignal{state});
}

void BoardGameEventService::AfterAllDone() {
    // While the dice roll nothing of the roll has happened yet, and its own end follows: a popup of another feature
    // that closes now must not end the phase, or the next roll could start before this one has moved the token.
    if (_currentBoardState == BoardGameState::RollingDice)
        return;
    _rollShown = true;
    _tournaments->TrySetTournamentJustFinished();
    if (AfterAllDonePopups())
        return;
    SetCurrentBoardState(BoardGameState::None);
}

void BoardGameEventService::PopupClosed() {
    // A popup that opened over the board while its roll was being shown, as a tournament's gift, must not end the
    // roll: the order's animation that it cut short would never be heard, and the board would roll no more.
    if (_currentBoardState != BoardGameState::None && !_rollShown)
        return;
    AfterAllDone();
}

void BoardGameEventService::RollShown() {
    if (_currentBoardState != BoardGameState::None && _currentBoardState != BoardGameState::RollingDice)
        _rollShown = true;
}

/// The first popup that opens holds the roll's end until it closes.
bool BoardGameEventService::AfterAllDonePopups() {
    if (_chests->ShowUnclaimedChests() || _toolboxes->ShowUnclaimedToolboxes() ||
        _boardGameController->CheckForSecondaryEventAnimations() || TryOpenPopupFromBadge() ||
        _bets->TryUnlockBoardGameBet())
        return true;
    if (!_boardGameSection)
        return false;
    if (_eventService->ShowEvent())
        return true;
    // The tournament's badge may only play its rank or its bonus bar, under the lock: no window opens, and none would
    // lead back to the roll's end, which would wait for ever.
    if (AutospinCondition condition = AutospinCondition::NormalState;
        _tournaments->TryShowTournamentFlow(condition) && condition != AutospinCondition::MutexLocked)
        return true;
    return _vip->TryAnimateVipExperience() || _vip->TryShowVipLevelUp(false);
}

BadgeOpenType BoardGameEventService::TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) {
    if (_currentBoardState == BoardGameState::None)
        return BadgeOpenType::None;
    if (!_boardGameController->AutoSpin())
        return BadgeOpenType::Locked;
    _popupBadgeOpenData = PopupBadgeOpenData{type, parameters};
    return BadgeOpenType::Autospin;
}

bool BoardGameEventService::TryOpenPopupFromBadge() {
    if (!_popupBadgeOpenData)
        return false;
    const PopupBadgeOpenData popup = *std::exchange(_popupBadgeOpenData, std::nullopt);
    _orchestrator->Open(popup.Type, popup.Parameters);
    return true;
}

bool BoardGameEventService::IsAutoSpinning() const {
    return _boardGameController->AutoSpin();
}

void BoardGameEventService::SetUpBoard(int level) {
    if (_boardGameController->TryCompleteCurrentBoard())
        return;
    _boardSceneController->SetUpBoard(level);
    _boardGameController->SetUpBoard();
}

bool BoardGameEventService::ShowsCurrentBoard() const {
    const BoardGameEventCache* cache = Cache();
    return cache && _boardSceneController->State().GameBoardData->Level == cache->Level;
}

int BoardGameEventService::SetBoardPieces(BoardPieces pieces) {
    _boardPieceViews = std::move(pieces);
    _canCheckPendingUpdate = true;
    if (const BoardGameEventCache* cache = Cache())
        if (const BoardProgressData* board = GetLevelProgressConfig(cache->Level))
            _maxThreshold =
                board->MaxThreshold + (IsEventActive(TlEventType::BoardGameChestEvent) ? ThresholdIncreaseAmount : 0);
    return GetCurrentBoardPieceIndex();
}

int BoardGameEventService::GetCurrentBoardPieceIndex() const {
    const BoardGameEventCache* cache = Cache();
    if (!cache || _boardPieceViews.empty() || cache->PlayerCurrentIndex < 0 ||
        cache->PlayerCurrentIndex >= static_cast<int>(_boardPieceViews.size()))
        return 0;
    return cache->PlayerCurrentIndex;
}

BoardPieceViewData* BoardGameEventService::CurrentTile() const {
    const int index = GetCurrentBoardPieceIndex();
    return index < static_cast<int>(_boardPieceViews.size()) ? _boardPieceViews[index].get() : nullptr;
}

void BoardGameEventService::RefreshBoard() {
    _boardGameController->SetUpBoard();
    _boardSceneController->RefreshBoard();
}

std::optional<BoardGameSpinData> BoardGameEventService::GetSpinData(int index) const {
    const BoardGameEventCache* cache = Cache();
    if (!cache)
        return std::nullopt;
    const auto entry = _library->Get<BoardGameSpinData, BoardSpinDataGetter>({cache->Level, index});
    return entry ? std::optional(*entry) : std::nullopt;
}

std::vector<BoardGameSpinData> BoardGameEventService::GetSpecificBoardRollData(int board) const {
    std::vector<BoardGameSpinData> rolls;
    for (int id = 0;; ++id) {
        const auto entry = _library->Get<BoardGameSpinData, BoardSpinDataGetter>({board, id});
        if (!entry)
            return rolls;
        rolls.push_back(*entry);
    }
}

const BoardProgressData* BoardGameEventService::GetLevelProgressConfig(int level) const {
    const auto found = std::ranges::find(_levelProgressConfig, level, &BoardProgressData::Level);
    return found != _levelProgressConfig.end() ? &*found : nullptr;
}

void BoardGameEventService::OnChapterCompleted(const ChapterCompletedSignal&) {
    _boardSceneController->RefreshCoinValues(true);
}

void BoardGameEventService::OnSpinBetChanged(const SpinBetChanged&) {
    _boardSceneController->RefreshCoinValues(false);
}

void BoardGameEventService::OnEventProgressed(const EventProgressedSignal& signal) {
    _boardGameController->OnEventProgressed(signal);
}

bool BoardGameEventService::IsEventLocked() const {
    const auto stats = _library->Get<GameStats>();
    return stats && stats->TotalSpins < _settings->SpinsRequired;
}

int BoardGameEventService::GetHowManySpinsNeedsToBeDoneToUnlock() const {
    const auto stats = _library->Get<GameStats>();
    return stats ? _settings->SpinsRequired - stats->TotalSpins : -1;
}

bool BoardGameEventService::CanShowBoardGameEventHype() const {
    const auto stats = _library->Get<GameStats>();
    return stats && stats->TotalSpins >= _settings->SpinsRequired;
}

bool BoardGameEventService::TryShowBoardGameEventUnlocked(bool spinner) {
    const BoardGameEventCache* cache = Cache();
    if (!cache || _currentScreen->Type != UiBlueprintType::Spinner || !CanShowBoardGameEventHype() ||
        !IsEventActive(TlEventType::BoardGame) || cache->HypeWasShown || IsEventLocked())
        return false;
    _orchestrator->Open(UiBlueprintType::BoardGameHype, spinner);
    return true;
}

bool BoardGameEventService::HaveEventPointer() const {
    const BoardGameEventCache* cache = Cache();
    if (!cache || cache->TutorialShown || !cache->HypeWasShown)
        return false;
    return !IsEventLocked() && CanShowBoardGameEventHype() && !_mainMechanic->AutoSpin() && !_popups->HasAnyPopupUp();
}

SpinResultType BoardGameEventService::GetLastResult() const {
    const BoardGameEventCache* cache = Cache();
    const auto roll = cache ? GetSpinData(cache->RollIndex - 1) : std::nullopt;
    if (!roll)
        return SpinResultType::None;
    return roll->ItemType == BoardTileItemType::Attack ? SpinResultType::Attack
           : roll->ItemType == BoardTileItemType::Raid ? SpinResultType::Raid
                                                       : SpinResultType::None;
}

void BoardGameEventService::SetUpAttackOrRaid(const BoardPieceViewData& tile) {
    const bool raid = tile.ItemType == BoardTileItemType::Raid;
    const SpinResultType reel = raid ? SpinResultType::Raid : SpinResultType::Attack;
    _resultDealer->SetTest({.Reels = {reel, reel, reel}}, false);
    if (raid)
        _currenciesEvents->AddSpinRaidPrize(false);
    else
        _currenciesEvents->AddSpinAttackPrize(false);
}

void BoardGameEventService::ResetEventData(const EventData& eventData) {
    const auto profile = _profile->GetProfileData();
    if (!profile || !profile->BoardGameEventData || profile->BoardGameEventData->Identifier == eventData.Identifier)
        return;
    // Progress that holds rolls of another occurrence: a player whose board was never rolled loses nothing.
    const bool played = profile->BoardGameEventData->Identifier != 0 && profile->BoardGameEventData->TotalRolls > 0;
    // The token of a roll in progress walks by the number drawn from the old progress, to the tile that the old
    // progress gave it; the saved progress is the new one from now on all the same.
    if (_currentBoardState != BoardGameState::None && !_retiredCache)
        _retiredCache = profile->BoardGameEventData;
    profile->BoardGameEventData = std::make_shared<BoardGameEventCache>();
    profile->BoardGameEventData->Identifier = eventData.Identifier;
    // The progress of another occurrence is lost, which is logged as an error; the untouched progress of a player who
    // never rolled is worth no more than a line of information.
    if (played)
        Log::Error("Board game data reset");
    else
        Log::Info("Board game data reset");
    if (!_retiredCache)
        StartBoardAfresh();
}

/// A loaded board shows the fresh progress, at once or when it opens again: its token at home, and on its tiles the
/// items of the rolls to come, so that no roll walks from a tile that the progress no longer knows, or lands where an
/// earlier roll emptied the tile.
void BoardGameEventService::StartBoardAfresh() {
    const BoardGameEventCache* cache = Cache();
    if (!cache || _boardPieceViews.empty())
        return;
    const bool sameBoard = _boardSceneController->State().GameBoardData->Level == cache->Level;
    // Another board loads, and lays out its items as it is handed over.
    SetUpBoard(cache->Level);
    if (!sameBoard)
        return;
    CalculateBoardItems();
    _boardSceneController->RefreshBoard();
}
