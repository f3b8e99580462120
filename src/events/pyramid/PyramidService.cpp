/*
 * Keeps the pyramid quest's rules: which mission is current, how spins move it, what claiming it
 * pays, and which bets it allows. Progress, mission number and bet index live in the PyramidData
 * record, which the methods change in place. Mission rows come from the server's config when all
 * of it is valid, otherwise from the library. Spins go through ProgressMission, a full mission
 * through ClaimMissionAndSetNext, and the popup chain calls TryShowPyramidPanel to offer the
 * event's panel.
 */
#include "events/pyramid/PyramidService.h"

#include "assets/game/KilnObjectLoader.h"
#include "data/Library.h"
#include "data/profile/PyramidData.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/pyramid/PyramidSpinProvider.h"
#include "net/config/ConfigService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/history/PopupHistoryTarget.h"
#include "shell/popups/PopupChain.h"
#include "shell/settings/PyramidSettings.h"
#include "shell/signals/VillageSignals.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(PyramidService);

void PyramidService::Initialize() {
    _signals->Subscribe<VillageDoneSignal>(this, [this] { _villageRecentlyFinished = true; });
    // The flag is cleared only after the panel has opened. If a village is finished while the
    // event's art is still loading, the step returns false and the flag waits for a later run of
    // the chain.
    _chain->Add({"pyramid panel", PopupStage::Bonuses, 0, [this] {
                     if (!TryShowPyramidPanel(_villageRecentlyFinished))
                         return false;
                     _villageRecentlyFinished = false;
                     return true;
                 }});
}

std::shared_ptr<PyramidData> PyramidService::Data() const {
    return _data->Get<PyramidData>();
}

bool PyramidService::IsPyramidQuestUnlocked() const {
    const auto upgrades = _data->Get<Upgrades>();
    const int level = upgrades ? upgrades->VillageLevel : 0;
    // The destination is the village level plus one: with UnlockDestination 5, level 4 is the
    // first that unlocks. A profile without Upgrades counts as level 0.
    return level + 1 >= _settings->UnlockDestination;
}

int PyramidService::GetCurrentMissionStage() const {
    const auto data = Data();
    return data ? data->MissionId : 0;
}

bool PyramidService::ServerConfigValid() const {
    const auto quest = _config->GetPyramidQuestConfig();
    // One invalid row rejects the server's whole list, so its rows are never used in part. Callers
    // may dereference MissionConfig once this has returned true.
    return quest && quest->MissionConfig && !quest->MissionConfig->empty() &&
           std::ranges::all_of(*quest->MissionConfig, &PyramidMissionConfig::IsValid);
}

// Appends to what the caller passes in and uses one source alone, unlike GetMissionConfig, which
// can fall back to the library for a single mission.
bool PyramidService::GetMissions(std::vector<PyramidMissionConfig>& missions) const {
    if (ServerConfigValid()) {
        const auto quest = _config->GetPyramidQuestConfig();
        missions.insert(missions.end(), quest->MissionConfig->begin(), quest->MissionConfig->end());
    } else {
        for (const auto& row : _data->GetAll<PyramidMissionConfig>())
            missions.push_back(*row);
    }
    return !missions.empty();
}

std::optional<PyramidMissionConfig> PyramidService::GetMissionConfig(int missionId) const {
    std::optional<PyramidMissionConfig> found;
    for (const auto& row : _data->GetAll<PyramidMissionConfig>()) {
        if (row->MissionIndex == missionId) {
            found = *row;
            break;
        }
    }
    // The library's row is the fallback, and a valid server config replaces it where it has the
    // same index. The server can also supply a mission the library lacks. Should it repeat an
    // index, the last row wins, as the loop does not stop at a match.
    if (!found || !ServerConfigValid())
        return found;
    const auto quest = _config->GetPyramidQuestConfig();
    for (const PyramidMissionConfig& row : *quest->MissionConfig) {
        if (row.MissionIndex == missionId)
            found = row;
    }
    return found;
}

std::optional<PyramidMissionTarget> PyramidService::GetMissionTarget(int missionId) const {
    const auto config = GetMissionConfig(missionId);
    return config ? std::optional(config->MissionTarget) : std::nullopt;
}

std::optional<std::vector<int64_t>> PyramidService::GetBetValues(int missionId) const {
    const auto config = GetMissionConfig(missionId);
    return config ? std::optional(config->BetValues) : std::nullopt;
}

// Takes the last entry as the highest bet, which holds only while the config lists its bets in
// ascending order. GetLowestBetValue relies on the same order at the front.
std::optional<int64_t> PyramidService::GetMaxBetValue(int missionId) const {
    const auto values = GetBetValues(missionId);
    return values && !values->empty() ? std::optional(values->back()) : std::nullopt;
}

std::optional<int> PyramidService::GetMaxBetIndex(int missionId) const {
    const auto values = GetBetValues(missionId);
    // Three bet values give index 2; an empty list gives nothing rather than -1.
    return values && !values->empty() ? std::optional(static_cast<int>(values->size()) - 1) : std::nullopt;
}

bool PyramidService::IsMissionComplete() const {
    const auto data = Data();
    const auto target = data ? GetMissionTarget(data->MissionId) : std::nullopt;
    // Progress is not capped at the target, hence the comparison with at least: 450 of 500 plus a
    // win of 100 leaves 550, which is complete.
    return target && data->MissionProgress >= target->NumericValue;
}

bool PyramidService::IsPyramidDone() const {
    // The quest is done when the current number has no row, which is where claiming the last
    // mission leads.
    return !GetMissionConfig(GetCurrentMissionStage());
}

bool PyramidService::ProgressMission(int64_t coinAmount, bool bonusWheel) {
    const auto data = Data();
    const auto target = data ? GetMissionTarget(data->MissionId) : std::nullopt;
    if (!target)
        return false;
    bool step = false;
    // Each type measures progress in its own unit. Coins adds the amount won, Spin replaces the
    // amount with 1, and BonusWheel adds the wheel's coins rather than its turns: a wheel that
    // pays 300 moves that mission by 300. A type not listed never moves.
    switch (target->MissionType) {
    case PyramidMissionType::Coins: step = coinAmount > 0; break;
    case PyramidMissionType::Spin:
        coinAmount = 1;
        step = true;
        break;
    case PyramidMissionType::BonusWheel: step = bonusWheel && coinAmount > 0; break;
    default: break;
    }
    if (!step)
        return false;
    data->MissionProgress += coinAmount;
    _telemetry->Enqueue("pyramid_mission_step", Json::Object({{"MissionType", static_cast<int>(target->MissionType)},
                                                              {"Mission", ToString(target->MissionType)},
                                                              {"Progress", data->MissionProgress},
                                                              {"Target", target->NumericValue}}));
    return true;
}

// Does not look at the progress itself: the caller checks IsMissionComplete first, as
// PyramidMissionRewardController::Claim does.
void PyramidService::ClaimMissionAndSetNext() {
    const auto data = Data();
    if (!data)
        return;
    // Read before the mission number changes, because the bet getters answer for the current
    // mission.
    const int64_t highestBefore = GetHighestBetValue();
    const int missionId = data->MissionId;
    if (const auto reward = GetPyramidReward(missionId)) {
        Json items = Json::Array();
        for (const PlayerCurrency& currency : *reward) {
            _currency->TryDeposit({CurrencyOperationContext::PyramidMissionReward(missionId), currency});
            items.Add(Json::Object({{"Type", static_cast<int>(currency.Type)}, {"Amount", currency.Count}}));
        }
        _telemetry->Enqueue("pyramid_mission_claimed", Json::Object({{"Items", std::move(items)}}));
    }
    // Reached even when the mission has no reward, so a missing one does not hold the quest up.
    ++data->MissionId;
    data->MissionProgress = 0;
    data->CoinsSpent = 0;
    _provider->Reset();
    // Needs the new mission number. If the bet index was 4 and the new mission lists three bets,
    // it drops to 2.
    ValidateBet();
    // Announced as the bet service announces the pyramid's bets, always as the special case: open spinners and the
    // board show their bubble of higher bets for it.
    if (GetHighestBetValue() > highestBefore)
        _signals->Fire(ShowNewBetsAvailableInfoSignal{.SpecialCase = true});
}

std::optional<std::vector<PlayerCurrency>> PyramidService::GetPyramidReward(int missionId) const {
    return _rewardService->GetRewardItems(RewardTarget::PyramidReward(missionId));
}

bool PyramidService::TryShowPyramidPanel(bool villageRecentlyFinished) {
    if (!_events->IsEventActive(TlEventType::Pyramid))
        return false;
    // The quest's windows and the curtain into the pyramid draw on the event's art: the panel waits until it is here.
    if (!_objects->IsLoadedAndSuccess(ObjectStorageAddress::EventMain(TlEventType::Pyramid)))
        return false;
    // Both checks below matter. With three missions from the server and five in the library, stage
    // 4 still finds a row through the fallback in GetMissionConfig, so IsPyramidDone is false and
    // only the comparison with the list's size ends the offer.
    std::vector<PyramidMissionConfig> missions;
    GetMissions(missions);
    // The panel is offered up to the last mission, and no more once it is claimed.
    if (GetCurrentMissionStage() > static_cast<int>(missions.size()) || IsPyramidDone())
        return false;
    const auto upgrades = _data->Get<Upgrades>();
    const int destination = (upgrades ? upgrades->VillageLevel : 0) + 1;
    // Reaching exactly the unlocking destination offers the panel once more, even if it was seen
    // while the quest was locked. A village finished further on does not.
    const bool justUnlocked = villageRecentlyFinished && destination == _settings->UnlockDestination;
    if (!justUnlocked && _popupHistory->TryGet(PopupHistoryTarget::PyramidSeen()))
        return false;
    _orchestrator->Open(UiBlueprintType::PyramidEventPanel);
    return true;
}

// Bets

int PyramidService::GetBetIndex() const {
    const auto data = Data();
    return data ? data->SpinBetIndex : 0;
}

void PyramidService::SetBetIndex(int index) {
    if (const auto data = Data())
        data->SpinBetIndex = index;
}

int64_t PyramidService::GetBetValue() const {
    return GetBetValue(GetBetIndex());
}

int64_t PyramidService::GetBetValue(int index) const {
    const auto values = GetBetValues(GetCurrentMissionStage());
    // An index left from a longer list, or a mission without bets, gives a bet of 1 instead of
    // reading past the end.
    if (!values || index < 0 || index >= std::ssize(*values))
        return 1;
    return (*values)[index];
}

int PyramidService::GetHighestBetIndex() const {
    return GetMaxBetIndex(GetCurrentMissionStage()).value_or(1);
}

int64_t PyramidService::GetHighestBetValue() const {
    return GetMaxBetValue(GetCurrentMissionStage()).value_or(1);
}

int64_t PyramidService::GetLowestBetValue() const {
    const auto values = GetBetValues(GetCurrentMissionStage());
    return values && !values->empty() ? values->front() : 1;
}

void PyramidService::ValidateBet() {
    // Only ever lowers the index; a lower bet the player has chosen stays as it is.
    if (const int highest = GetHighestBetIndex(); GetBetIndex() > highest)
        SetBetIndex(highest);
}
