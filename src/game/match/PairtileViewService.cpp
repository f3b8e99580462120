/*
 * Carries a level from its launch to what follows its end, and answers the windows' questions
 * about targets, rewards and prices. A launch stakes a life by setting a flag in PairtileCache; a
 * win clears the flag, while a restart or an exit after the first move takes the life. Signals
 * drive the endings: the handlers settle rewards, streak and life first, then either launch again
 * or announce that the level has closed. Coins won are held back from their counter until
 * TryAnimateCoins releases them.
 */
#include "game/match/PairtileViewService.h"

#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/profile/PairtileCache.h"
#include "data/profile/PromptRecords.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/match/PairtileService.h"
#include "game/match/flow/PairtileLevelAnimationService.h"
#include "game/match/records/MatchConfigs.h"
#include "game/match/records/PairtileRewardsData.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/ViewSignals.h"
#include "shell/alerts/AlertService.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(PairtileViewService);

void PairtileViewService::Initialize() {
    _signal->Subscribe<LevelCompletedSignal>(this, &PairtileViewService::OnLevelCompleted);
    _signal->Subscribe<StartNextLevelSignal>(this, &PairtileViewService::OnNextLevel);
    _signal->Subscribe<PairtileGoHomeSignal>(this, &PairtileViewService::OnGoHome);
    _signal->Subscribe<ExitPopup::Restart>(this, &PairtileViewService::OnRestart);
    _signal->Subscribe<ExitPopup::Home>(this, &PairtileViewService::OnExitHome);
    _signal->Subscribe<ExitPopup::Settings>(this, &PairtileViewService::OnSettings);
    _signal->Subscribe<GetCoinsForMatchSignal>(this, &PairtileViewService::OnCoinsForMatch);
    _signal->Subscribe<HandItemsCollapseAndMoveToMergeSignal>(this, [this] { _audio->PlaySound("TileMerge"); });
    _signal->Subscribe<CardMoveSignal>(this, [this] { _playerDidFirstMove = true; });
    // The flag is kept in the profile, so a life still at stake from an earlier run is taken here.
    TryRemoveLife();
}

int PairtileViewService::GetCurrentLevel() const {
    const auto cache = _data->Get<PairtileCache>();
    return cache ? cache->Level : 0;
}

bool PairtileViewService::LaunchPairtile() {
    const auto load = LaunchPairtile(GetCurrentLevel());
    if (!load)
        return false;
    _animation->OnPairtileStart();
    _boardCommands->OpenPairtile({*load});
    return true;
}

std::optional<LoadMatchLevelSignal> PairtileViewService::LaunchPairtile(int level) {
    if (_currency->GetCount(CurrencyType::Energy) < 1) {
        _alerts->NotEnoughLives();
        return std::nullopt;
    }
    const auto cache = _data->Get<PairtileCache>();
    // The counters belong to one attempt, so a restart begins from 0 as well.
    cache->SuperUndoesUsed = cache->UndoesUsed = cache->MagnifiersUsed = cache->WildCardsUsed = 0;
    if (!_pairtile->StartPairtile(level))
        return std::nullopt;

    // Staked only after the level has started, so a level missing from the tables costs no life.
    // It must also come before CanRestart below, which holds back one life for the stake.
    cache->LifeAtStake = true;
    _playerDidFirstMove = false;
    // Later chapters share the last background: chapter 7 gives 3. With no unlocked chapter it is
    // 1.
    const int lastUnlockedChapter = _chapterService->GetLastUnlockedChapter().value_or(1);
    return LoadMatchLevelSignal{_holder->State->GetBoardCards(), std::min(lastUnlockedChapter, MAX_CHAPTER_BACKGROUND),
                                CanRestart(), _holder->State->Target.Storage};
}

// Hands the new level over by signal instead of opening the board. If the launch fails, nothing is
// fired.
void PairtileViewService::Relaunch() {
    if (const auto load = LaunchPairtile(GetCurrentLevel()))
        _signal->Fire(*load);
}

void PairtileViewService::TryRemoveLife() {
    const auto cache = _data->Get<PairtileCache>();
    if (!cache || !cache->LifeAtStake || _data->Get<Currencies>()->UnlimitedLivesActive())
        return;
    // Cleared before the withdrawal, so a second call for the same attempt takes nothing.
    cache->LifeAtStake = false;
    _currency->TryWithdraw({CurrencyOperationContext::LifeLost(), PlayerCurrency::Energy(1)});
}

// The staked life is still in the count, so a restart needs one beyond it: 1 life with a stake
// gives false, 2 give true. Without a stake 1 is enough.
bool PairtileViewService::CanRestart() const {
    const auto cache = _data->Get<PairtileCache>();
    return _currency->GetCount(CurrencyType::Energy) > (cache && cache->LifeAtStake ? 1 : 0);
}

void PairtileViewService::OnLevelCompleted(const LevelCompletedSignal& signal) {
    // The rewards are looked up before ChangeWinStreak can raise the difficulty, because a new
    // difficulty may resolve to another reward row.
    if (const auto row = _pairtile->GetLevelRewards(signal.Level)) {
        for (const PlayerCurrency& reward : row->Rewards) {
            if (reward.Type == CurrencyType::Coins) {
                _animateCoins = static_cast<int>(reward.Count);
                // Frozen before the deposit, so that the counter can wait for the flying coins.
                _currencyTweens->FreezeCoins(true);
            }
            _currency->TryDeposit(reward, CurrencyOperationContext::PairtileLevelComplete(signal.Level));
        }
    }
    if (const auto cache = _data->Get<PairtileCache>()) {
        ++cache->Level;
        cache->LifeAtStake = false;
        _pairtile->ChangeWinStreak(true);
    }
}

void PairtileViewService::OnNextLevel() {
    // The level here is the one to play next, already raised by the win. With INTRO_LEVELS at 5,
    // winning level 4 leads straight into 5, and winning 5 leaves the board.
    if (GetCurrentLevel() <= std::min(_pairtile->INTRO_LEVELS, PairtileService::MAX_LEVEL))
        return Relaunch();
    _signal->Fire<PairtileClosedSignal>();
    TryShowSurvey();
    TryShowRateUs();
}

void PairtileViewService::OnGoHome() {
    _pairtile->ChangeWinStreak(false);
    _pairtile->TelemetryLevelExited();
    _signal->Fire<PairtileClosedSignal>();
    TryShowSurvey();
}

void PairtileViewService::OnRestart() {
    _pairtile->ChangeWinStreak(false);
    // The old life has to go before Relaunch stakes a new one under the same flag. With 2 lives
    // the restart goes ahead on the remaining one; with 1 the launch stops at the alert for too
    // few lives.
    TryRemoveLife();
    Relaunch();
}

void PairtileViewService::OnExitHome() {
    // Leaving before the first move costs nothing, at the next start neither.
    if (_playerDidFirstMove)
        TryRemoveLife();
    else if (const auto cache = _data->Get<PairtileCache>())
        cache->LifeAtStake = false;
    _signal->Fire<PairtileClosedSignal>();
}

void PairtileViewService::OnSettings() {
    _ui->Open(UiBlueprintType::Settings);
}

void PairtileViewService::TryShowSurvey() {
    // The level must match exactly, so a player already past 11 is not asked.
    if (const auto config = _data->Get<DynamicConfig>();
        config && config->Get(DynamicConfigKeys::ShowSurvey) && GetCurrentLevel() == 11)
        _ui->Open(UiBlueprintType::Survey);
}

void PairtileViewService::TryShowRateUs() {
    if ((GetCurrentLevel() == 20 || GetCurrentLevel() == 39) && !_data->Get<RateUsData>()->Rated)
        _ui->Open(UiBlueprintType::RateUs);
}

// The sound plays for a match without coins too.
void PairtileViewService::OnCoinsForMatch(const GetCoinsForMatchSignal& signal) {
    if (signal.CoinAmount > 0)
        _currency->TryDeposit(PlayerCurrency::Coins(signal.CoinAmount), CurrencyOperationContext::PairtileMerge());
    _audio->PlaySound("TileMerge");
}

// The exchange leaves 0 behind, so a win is animated once and a further call only unfreezes the
// counter.
void PairtileViewService::TryAnimateCoins() {
    if (_animateCoins == 0)
        _currencyTweens->FreezeCoins(false);
    else
        AnimateCoins(std::exchange(_animateCoins, 0));
}

// The amount is passed by value because _animateCoins is already 0 while this waits.
Async<> PairtileViewService::AnimateCoins(int coins) {
    co_await Delay(1);
    _currencyTweens->FreezeCoins(false);
    _currenciesEvents->PlayClaimAnimation(PlayerCurrency::Coins(coins), true);
}

std::optional<LevelTargetData> PairtileViewService::GetLevelTargetData(int level) const {
    const auto [row, subData] = _pairtile->GetLevelInfo(level);
    const auto layout = row && !row->Targets.empty() ? _pairtile->GetLayoutData(subData.LayoutKey()) : nullptr;
    if (!layout)
        return std::nullopt;
    const int target = row->Targets.front().Target.ID;
    std::vector<int> chain = _pairtile->GetFullRecipe(target, false);
    // Drops the steps before the first one found on the layout. For a chain of 1, 2, 3 and a
    // layout that holds 2, the source becomes 2, 3. If the layout holds none of them, the whole
    // chain goes and the source is empty.
    chain.erase(chain.begin(), std::ranges::find_first_of(chain, layout->ItemId));
    return LevelTargetData{target, std::move(chain)};
}

std::optional<std::vector<int>> PairtileViewService::GetLevelRecipes(int level) const {
    const auto row = _pairtile->GetLevelInfo(level).Data;
    if (!row || row->Targets.size() > 1)
        return std::nullopt;
    // An empty list means a level without targets, which callers can tell from the nullopt for a
    // missing row or for targets that do not fit.
    if (row->Targets.empty())
        return std::vector<int>();
    const MatchItem target = row->Targets.front().Target;
    if (target.ItemType != MatchItem::Type::Recipe)
        return std::nullopt;
    return _pairtile->GetFullRecipe(target.ID, true);
}

// When a row lists several coin rewards the last one counts, 20 for 50 and then 20, the same one
// OnLevelCompleted keeps for the animation.
int PairtileViewService::GetLevelCoinReward(int level) const {
    int coins = 0;
    if (const auto row = _pairtile->GetLevelRewards(level)) {
        for (const PlayerCurrency& reward : row->Rewards) {
            if (reward.Type == CurrencyType::Coins)
                coins = static_cast<int>(reward.Count);
        }
    }
    return coins;
}

// True means the payment has already been made, so call it once for each super undo. An owned one
// goes first. Otherwise the coin price is taken, and only that path raises SuperUndoesUsed.
bool PairtileViewService::CanDoSuperUndo() {
    const auto context = CurrencyOperationContext::SuperUndoPowerup();
    if (_currency->GetCount(CurrencyType::SuperUndo) >= 1)
        return _currency->TryWithdraw({context, PlayerCurrency::SuperUndo(1)});
    const auto price = PlayerCurrency::Coins(GetSuperUndoCost());
    if (!_currency->CanWithdraw(price) || !_currency->TryWithdraw({context, price}))
        return false;
    ++_data->Get<PairtileCache>()->SuperUndoesUsed;
    return true;
}

// All four boosters have to be in stock: three owned and one at 0 give false.
bool PairtileViewService::IsCoinsDisabled() const {
    using enum CurrencyType;
    return std::ranges::all_of(std::array{WildCard, SuperUndo, Undo, Magnifier},
                               [&](CurrencyType booster) { return _currency->GetCount(booster) >= 1; });
}
