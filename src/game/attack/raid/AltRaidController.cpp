/*
 * Runs a raid from the choice of players to the return to the building scene. EarlyOpen picks the
 * players, OnOpen pays the loot and builds the view, and a pick reveals the prizes, reports the
 * raid and starts the delayed popup, whose claim calls FinalizeRaid. The reward is fixed before
 * the pick, so the choice only decides which character shows the winning prize. _caseSelected lets
 * one pick through per raid, and _raiding lets EndRaid act once per payment.
 */
#include "game/attack/raid/AltRaidController.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "core/extensions/NumberExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/experience/PlayerExperienceService.h"
#include "economy/kinds/SpinnerType.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/attack/RaidRecords.h"
#include "game/attack/VictimProvider.h"
#include "game/attack/popups/RaidCongratsController.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/tutorial/AltTutorial.h"
#include "net/profile/DataLoader.h"
#include "net/requests/Api.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "shell/kinds/TournamentEnums.h"
#include "shell/signals/OffenseSignals.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/views/UserFrames.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(AltRaidController);
REGISTER_WINDOW_KIND(AltRaid, {.Section = true, .SectionKeepsBackKey = true, .HidesHeader = true});

namespace {

constexpr int CharacterCount = 3;

} // namespace

bool AltRaidController::Large() const {
    return _raids->IsRaidingLargeVictim() || _victims->isLargeVictim();
}

// May run ahead of the opening. OnOpen calls it only when _currentRaidVictimData is null, so
// players chosen early are kept, and the reset in EndRaid makes the next raid choose again.
void AltRaidController::EarlyOpen() {
    _caseSelected = false;
    _currentRaidVictimData = std::make_shared<RaidData>(_victims->GetRaidVictimData());
    _raidUsers.clear();
    if (_currentRaidVictimData->User)
        _raidUsers.push_back(_currentRaidVictimData->User);
    _victims->AddExtraUsers(_raidUsers);
    // A user's position in this list is the id of the character that shows them, so the shuffle
    // decides where the victim stands. The order must not change after this, as SendRaid looks the
    // user up by the same id.
    _random->Shuffle(_raidUsers);
    std::string ids;
    // Each id is followed by a separator, the last one too: users a and b give "a, b, ". A missing
    // user adds an empty id.
    for (const auto& user : _raidUsers)
        ids += (user ? user->UserId() : "") + ", ";
    _events->Enqueue("raid-victim", Json::Object({{"usersId", ids},
                                                  {"availLoot", _raids->GetRaidVictimAvailableLoot()},
                                                  {"victimType", Large() ? "Large" : "Normal"}}));
}

void AltRaidController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null rather than throwing when the parameter holds
    // another type. A true value is only logged; the raid then opens as usual.
    if (const auto* big = std::any_cast<bool>(&parameters); big && *big)
        Log::Error("Big Raid Is not supported, Something is wrong with spin list");
    // The screen's own canvas keeps its object active while it is closed, so the next raid does not enable it again.
    const bool kept = Window && Window->Object().IsActiveSelf() && !IsOpen();
    // The condition above is taken before this call, since opening changes what IsOpen reports. On
    // the very first opening there is no window yet, so OnOpen is not called by hand.
    WiredController::Open(parameters);
    if (kept)
        OnOpen();
}

void AltRaidController::OnWindowBound() {
    On(RaidCharacterView::EventSelect, &AltRaidController::OnRaidCaseSelected);
    SetState(_viewData);
}

void AltRaidController::OnOpen() {
    _mutex->Release();
    if (!_currentRaidVictimData)
        EarlyOpen();
    // The order matters: PayLoot sets _reward, GetRaidResults splits its prizes from that value,
    // and SetViewData shows the screen last.
    PayLoot();
    _raidResults = _raids->GetRaidResults(_reward);
    SetViewData();
}

void AltRaidController::PayLoot() {
    const int bet = _currencies->GetSpinBetValue(SpinnerType::Regular);
    // The freeze starts before the deposit and is lifted in FinalizeRaid, so the deposit falls
    // inside it.
    _tweens->FreezeCoins(true);
    // The bet multiplies the final loot: a loot of 50,000 at a bet of 3 pays 150,000. This product
    // is what the popup, the statistics and the achievement use.
    _reward = _raids->GetFinalLoot() * bet;
    // The coins reach the device at once: a kill during the pick loses nothing, and nothing opens the raid again.
    _dataLoader->SaveInOneWrite([&] {
        _wallet->TryDeposit(PlayerCurrency::Coins(_reward), CurrencyOperationContext::Raid(1));
        // Without GameStats in the library the totals are skipped, but the deposit above still
        // takes place.
        if (const auto stats = _library->Get<GameStats>()) {
            stats->TotalRaidCoins += _reward;
            ++stats->TotalRaids;
        }
    });
    // From here on there is a raid to end; while this is false, EndRaid returns at once.
    _raiding = true;
    _signal->Fire(RaidingSignal{true, TournamentActionType::None});
    _piggyBank->SetAdditionalAmount(_reward);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Raids, 1});
    _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, _reward});
    _facebook->LogLifeTimeRaidEvent();
}

RaidUserViewData AltRaidController::GetRaidUserData(int index) const {
    RaidUserViewData data;
    // Covers a list shorter than the three characters as well as a null user. With two users,
    // index 2 gets a blank UserData and the name "Player's", so data.User is never null in the
    // view. The negative check comes before the cast to an unsigned index.
    if (index < 0 || index >= static_cast<int>(_raidUsers.size()) || !_raidUsers[static_cast<size_t>(index)]) {
        Log::Info("Couldn't get UserData");
        data.User = std::make_shared<UserData>();
        data.PlayerNameData = {.Name = "Player's", .Level = 0};
        return data;
    }
    const auto& user = _raidUsers[static_cast<size_t>(index)];
    data.User = user;
    data.UserFrameData = _frames->Of(user);
    data.PlayerNameData = {.Name = user->GetName() + "'s", .Level = _frames->PlayerLevel(*user)};
    return data;
}

void AltRaidController::SetViewData() {
    _viewData.RaidCharacters.clear();
    for (int id = 0; id < CharacterCount; ++id)
        _viewData.RaidCharacters.push_back({.Id = id, .RaidUser = GetRaidUserData(id)});
    std::vector<std::shared_ptr<AltDecorViewGroupData>> characters;
    for (int index = 0; index < CharacterCount; ++index) {
        const auto state = _preloads->GetRaidLocationDecorState(index);
        // A location without a state still adds an empty group, so the list keeps three entries
        // and its indexes match the character ids.
        characters.push_back(
            state ? std::make_shared<AltDecorViewGroupData>(state->Address, _chapters->GetLocationDecors(*state))
                  : std::make_shared<AltDecorViewGroupData>());
    }
    _models->SetRaidCharacters(characters);
    const int bet = _currencies->GetSpinBetValue(SpinnerType::Regular);
    // A bet of 1 marks the line as disabled, and RaidWinView shows no text for it.
    _viewData.WinData = {.Win = bet, .Disabled = bet == 1};
    _viewData.FooterView = EmptyViewViewData(false);
    SetState(_viewData);
}

void AltRaidController::OnRaidCaseSelected(const RaidCharacterViewData& data) {
    // exchange returns the old value while setting the new one, so a second tap on any case stops
    // here. EarlyOpen clears the flag for the next raid.
    if (std::exchange(_caseSelected, true))
        return;
    _selectedUser = data.RaidUser.User;
    // Works on a copy, because the loop below removes each result it hands out.
    std::vector<RaidSizeData> results = _raidResults;
    _random->Shuffle(results);
    for (RaidCharacterViewData& character : _viewData.RaidCharacters) {
        const bool won = character.Id == data.Id;
        character.CaseState = won ? RaidCaseState::Won : RaidCaseState::Open;
        // Takes the first remaining result whose Won matches this character. With shuffled prizes
        // 100 (lost), 500 (won) and 200 (lost) and a pick of id 2, character 0 shows 100,
        // character 1 shows 200 and character 2 shows 500. A character without a match keeps its
        // earlier prize.
        const auto result = std::ranges::find(results, won, &RaidSizeData::Won);
        if (result == results.end())
            continue;
        character.RewardSize = result->Size;
        character.Reward = NumberExtensions::PrettyString(result->Prize, 1000);
        // Removing the result keeps two characters from showing the same one. It comes last
        // because it invalidates the iterator read above.
        results.erase(result);
    }
    _viewData.FooterView = EmptyViewViewData(true);
    SetState(_viewData);
    SendRaid(data.Id);
    _tutorial->TryHandleRaidTutorial();
    // The routine is not awaited, so this handler returns while the popup's delay is still
    // running.
    ShowCongratsLater();
}

void AltRaidController::SendRaid(int id) {
    if (_raidUsers.empty())
        return;
    // An id beyond the list, such as a character shown with the placeholder name, reports the
    // first user instead. If the user found is null, nothing is sent or logged.
    const auto& user =
        id >= 0 && id < static_cast<int>(_raidUsers.size()) ? _raidUsers[static_cast<size_t>(id)] : _raidUsers.front();
    if (!user)
        return;
    // The server receives this converted amount, not the sum that was paid; the telemetry carries
    // both, as Loot and ReducedLoot.
    const int64_t loot = _coins->GetOriginalCoinAmount(_reward);
    const RaidResultData result{.Loot = loot,
                                .TargetId = std::to_string(user->TargetId),
                                .FbName = user->GetName(),
                                .FbId = user->FbId,
                                .UserId = user->UserId()};
    _server->Send(Api::Raid,
                  UploadObjectRequest(result).OnRequestCompleted(this, &AltRaidController::OnRequestCompleted));
    _events->Enqueue("raid", Json::Object({{"UId", user->TargetId},
                                           {"Loot", loot},
                                           {"ReducedLoot", _reward},
                                           {"Bet", _currencies->GetSpinBetValue(SpinnerType::Regular)},
                                           {"VictimType", Large() ? "Large" : "Normal"}}));
}

Async<> AltRaidController::ShowCongratsLater() {
    co_await Delay(TIME_UNTIL_CONGRATS);
    _events->Enqueue("raid-congrats");
    _audio->PlaySound("RaidPostgame");
    // The name and the reward are read after the wait, so both members have to stay unchanged
    // until then.
    const std::string name = _selectedUser ? _selectedUser->GetName() : "";
    _congrats->OpenWithCallback(Localize("YouRaidedCoinsFrom", NumberExtensions::PrettyString(_reward, 1000), name),
                                _reward, [this] { FinalizeRaid(); });
    // Closes the cases once the popup has been asked to open; the players and prizes stay in
    // _viewData until ResetView.
    for (RaidCharacterViewData& character : _viewData.RaidCharacters)
        character.CaseState = RaidCaseState::Closed;
    SetState(_viewData);
}

void AltRaidController::OnRequestCompleted(int64_t) {
    // The small sync is the fallback for when a forced full sync does not take place. The
    // request's status is not looked at.
    if (!DataLoader::TryForceFullSync())
        _dataLoader->Sync(SyncType::Small, true);
}

// Changes only _viewData. The window shows it after the next SetState, which FinalizeRaid calls
// itself.
void AltRaidController::ResetView() {
    _viewData.WinData = {.Win = 1, .Disabled = true};
    _viewData.FooterView = EmptyViewViewData(false);
    _viewData.RaidCharacters.clear();
}

void AltRaidController::FinalizeRaid() {
    ResetView();
    SetState(_viewData);
    _audio->PlayTheme("HomeTheme");
    // The screen goes however the raid came: outside the board game's group it lies over the main mechanic's section,
    // which would otherwise stay covered by an empty raid screen that no tap and no back key can leave.
    // The board's scene comes back only where the raid took its place: a raid of the slot machine or the dealer in the
    // board game's group covered none, and an empty one would lie over the machine.
    Dismiss();
    if (_raids->TakeCoveredBoardScene())
        _orchestrator->Open<BoardSceneController>();
    _audio->PlaySound("CollectReward");
    // OnClaim runs this callback before its own FlyCoins for a raid, so the freeze is already
    // lifted when the coin animation is signalled.
    _tweens->FreezeCoins(false);
    _models->OnRaidFinished();
    // If the dismissal above has already led to OnClose, the raid has ended there and this call
    // does nothing.
    EndRaid();
}

void AltRaidController::OnClose() {
    EndRaid();
}

void AltRaidController::EndRaid() {
    // The flag is cleared before the signals go out, so a nested call from one of their handlers
    // returns here instead of ending the raid twice.
    if (!std::exchange(_raiding, false))
        return;
    _signal->Fire(RaidingSignal{false, TournamentActionType::Raid});
    _experience->OnOffenseFinished(FinishedOffense::Raid);
    ResetView();
    // Null is what makes the next OnOpen pick new players when EarlyOpen was not called ahead of
    // it.
    _currentRaidVictimData = nullptr;
    _models->SwitchModelsScene(ModelSceneState::Building);
}
