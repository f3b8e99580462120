/*
 * Charges coins for building and repairing village units, singly, in batches or as whole villages
 * bought ahead, and picks the damaged units offered for repair by ad. The single and batch paths
 * that cost coins share one order: find the price, check the balance, withdraw, then deposit a
 * ticket and change the unit. State lives in the `Upgrades` record from the library, which is
 * fetched anew by each method and changed in place. Signals, the building queue and the village
 * screen are told of each change. Keep the withdrawal ahead of rewards and state changes, since a
 * failed one is what stops them.
 */
#include "game/village/UnitUpgradeService.h"

#include "commerce/actions/GameAction.h"
#include "commerce/offers/SpecialOfferService.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/AdRecords.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/core/EventService.h"
#include "game/engagement/outof/coins/OutOfCoinsController.h"
#include "game/village/UnitHintService.h"
#include "game/village/popups/LevelupBonusController.h"
#include "game/village/popups/RestoreUnitsController.h"
#include "game/village/screen/VillageController.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/signals/VillageSignals.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/VibrationController.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(UnitUpgradeService, IVillage);

void UnitUpgradeService::UpgradeSingleUnit(int unitId) {
    const auto upgrades = _library->Get<Upgrades>();
    // A damaged unit is turned away here, so it has to be repaired before it can be upgraded.
    // `std::ssize` is signed, which keeps the comparison with an `int` index free of unsigned
    // conversion.
    if (!upgrades || unitId < 0 || unitId >= std::ssize(upgrades->Units) || upgrades->Units[unitId].Damaged)
        return;
    // The level before the upgrade names the step being bought. A unit at level 2 is priced as
    // `{unitId, 2}`, the hint and the telemetry also get 2, and 3 is what ends up stored and
    // signalled.
    const int level = upgrades->Units[unitId].Level;
    // Empty when there is no such step, so a unit with nothing left to build ends the call
    // silently.
    const auto price = GetUpgradeCost(upgrades->VillageLevel, UnitID{unitId, level});
    if (!price)
        return;
    const auto context = CurrencyOperationContext::BuildingUpgrade(unitId);
    // Tested ahead of the withdrawal so that a shortage leads to the out-of-coins prompt and its
    // own telemetry result, with no sound or vibration played.
    if (!_currencies->CanWithdraw(*price)) {
        OutOfCoins();
        SendUpgradeEvent(unitId, false, level, upgrades->VillageLevel, price->Count, "no-coins-to-upgrade");
        return;
    }
    _vibration->Vibrate(VibrationController::TYPE::SHORT);
    _tweens->FreezeCoins(false);
    _audio->PlaySound("PurchaseSound");
    _audio->PlaySound("BuildSound");
    // The actual charge. When it fails, the method leaves before the ticket, the income payout and
    // the new level.
    if (!_currencies->TryWithdraw({context, *price}))
        return;
    _currencies->TryDeposit(CurrencyType::Tickets, 1, context);
    SendUpgradeEvent(unitId, false, level, upgrades->VillageLevel, price->Count, "upgrade");
    AddIncomeCoinsAndReset(unitId);
    _village->DisablePassiveIncome(unitId);
    _village->AddPendingTicket(unitId);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Build, 1});
    _hints->ActivateHint(unitId, level);
    BuildEventCheck(1);
    _signal->Fire(PressedButtonSignal{"buildStart"});
    // Stored before `UnitUpgradedSignal` is fired, so a listener that reads the record finds the
    // same level that the signal carries.
    upgrades->Units[unitId].Level = level + 1;
    _signal->Fire(UnitUpgradedSignal{unitId, level + 1});
    _currenciesEvents->AddBuildingToQueue(unitId, true);
    _tol->SetTolUnlocking();
}

void UnitUpgradeService::FixSingleUnit(int unitId) {
    const auto upgrades = WithDamagedUnit(unitId);
    if (!upgrades)
        return;
    const auto price = GetRepairCost(unitId);
    if (!price)
        return;
    if (!_currencies->CanWithdraw(*price)) {
        OutOfCoins();
        SendUpgradeEvent(unitId, true, upgrades->Units[unitId].Level, upgrades->VillageLevel, price->Count,
                         "no-coins-to-repair");
        return;
    }
    _vibration->Vibrate(VibrationController::TYPE::SHORT);
    RepairOne(unitId, *price, "repair", true);
    // Has to follow `RepairOne`: the scan looks at the `Damaged` flags, and the unit just repaired
    // should drop out of the ad list.
    CheckAdsRepairUnits();
    _currenciesEvents->AddBuildingToQueue(unitId, true);
    _tol->SetTolUnlocking();
}

// Charges the ad repair price instead of the normal one. A shortage ends the call quietly, without
// the prompt or the telemetry that `FixSingleUnit` gives.
void UnitUpgradeService::RewardedFixSingleUnit(int unitId) {
    const auto upgrades = WithDamagedUnit(unitId);
    if (!upgrades)
        return;
    const auto price = GetAdRepairCost(unitId);
    if (!price || !_currencies->CanWithdraw(*price))
        return;
    RepairOne(unitId, *price, "adsRepair", true);
    _currenciesEvents->AddBuildingToQueue(unitId, true);
    _tol->SetTolUnlocking();
}

// Shared tail of the two single repairs. It indexes `Units` without any test, so callers must
// first pass the unit through `WithDamagedUnit`. `result` goes to telemetry as it is.
void UnitUpgradeService::RepairOne(int unitId, const PlayerCurrency& price, std::string_view result, bool coins) {
    const auto upgrades = _library->Get<Upgrades>();
    const auto context = CurrencyOperationContext::BuildingRepair(unitId);
    _tweens->FreezeCoins(false);
    _audio->PlaySound("PurchaseSound");
    _audio->PlaySound("FixSound");
    // With `coins` false the withdrawal is skipped and the repair goes ahead, though `price` is
    // still reported. With it true, a failed withdrawal leaves the unit damaged.
    if (coins && !_currencies->TryWithdraw({context, price}))
        return;
    _currencies->TryDeposit(CurrencyType::Tickets, 1, context);
    SendUpgradeEvent(unitId, true, upgrades->Units[unitId].Level, upgrades->VillageLevel, price.Count, result);
    AddIncomeCoinsAndReset(unitId);
    _village->DisablePassiveIncome(unitId);
    _village->AddPendingTicket(unitId);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Fix, 1});
    _signal->Fire(PressedButtonSignal{"buildStart"});
    upgrades->Units[unitId].Damaged = false;
    _signal->Fire(UnitRepairedSignal{unitId});
}

std::shared_ptr<Upgrades> UnitUpgradeService::WithDamagedUnit(int unitId) const {
    auto upgrades = _library->Get<Upgrades>();
    if (!upgrades || unitId < 0 || unitId >= std::ssize(upgrades->Units) || !upgrades->Units[unitId].Damaged)
        return nullptr;
    return upgrades;
}

// Neither the index nor the `Damaged` flag is tested here, and no coins are taken. Callers check
// the range first, and should list each damaged unit once, because every call pays a ticket.
// Unlike `RepairOne`, it pays out no income and sends no telemetry.
void UnitUpgradeService::MarkRepaired(Upgrades& upgrades, int unitId) {
    _currencies->TryDeposit(CurrencyType::Tickets, 1, CurrencyOperationContext::BuildingRepair(unitId));
    upgrades.Units[unitId].Damaged = false;
    _signal->Fire(UnitRepairedSignal{unitId});
    _currenciesEvents->AddBuildingToQueue(unitId, true);
    _village->AddPendingTicket(unitId);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Fix, 1});
}

void UnitUpgradeService::OutOfCoins() {
    if (_offers->CheckIfHaveOutOfPopupOffer().first)
        _orchestrator->Open<OutOfCoinsController>(GameAction::Spinner::Coin());
    else
        _alerts->ShowOutOfCoinsAlert();
}

void UnitUpgradeService::AddIncomeCoinsAndReset(int unitId) {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades || unitId < 0 || unitId >= std::ssize(upgrades->Units))
        return;
    // Reading the income also resets it, so the amount must be deposited from this local. An
    // income of 250 is deposited once and adds 250 to both the `Coins` and the `Income`
    // achievements.
    const int64_t income = upgrades->Units[unitId].GetIncomeAndReset();
    if (income < 1)
        return;
    _currencies->TryDeposit(CurrencyType::Coins, income, CurrencyOperationContext::CollectBuildingEarning(unitId));
    _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, income});
    _signal->Fire(IncrementAchievementSignal{AchievementType::Income, income});
}

void UnitUpgradeService::BuildEventCheck(int steps) {
    _events->ProgressEvent(TlEventType::Build, steps, TlEventDescriptor::VillageCompleteEvent, 1);
}

// The whole batch must be affordable before anything is charged; after that each step is withdrawn
// separately. True therefore means that the batch was run, while a step whose own withdrawal
// failed is skipped.
bool UnitUpgradeService::UpgradeUnits(const std::vector<UnitID>& input) {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return false;
    const auto total = GetUpgradeCost(upgrades->VillageLevel, input);
    if (!total || !_currencies->CanWithdraw(*total))
        return false;
    // Sorting needs a copy because the input is const. The stable sort keeps steps of equal value
    // in the order the caller gave.
    std::vector<UnitID> sorted = input;
    const UnitIdComparableValue& order = UnitIdComparableValue::Default();
    std::ranges::stable_sort(sorted, {}, [&](const UnitID& unit) { return order.GetValue(unit); });
    _tweens->FreezeCoins(false);
    _audio->PlaySound("PurchaseSound");
    std::vector<UnitID> built;
    for (const UnitID& entry : sorted) {
        const auto price = GetUpgradeCost(upgrades->VillageLevel, entry);
        const auto context = CurrencyOperationContext::BuildingUpgrade(entry.ID);
        // A step that is not paid for is not built.
        if (!price || !_currencies->TryWithdraw({context, *price}))
            continue;
        _currencies->TryDeposit(CurrencyType::Tickets, 1, context);
        AddIncomeCoinsAndReset(entry.ID);
        _village->DisablePassiveIncome(entry.ID);
        _currenciesEvents->AddBuildingToQueue(entry.ID, true);
        _village->AddPendingTicket(entry.ID);
        _signal->Fire(IncrementAchievementSignal{AchievementType::Build, 1});
        // Consecutive paid steps of one unit collapse into the latest. Steps 1, 2 and 3 of unit 4
        // leave the single entry `{4, 3}`, so its level is written once, as 4, and one
        // `UnitUpgradedSignal` is fired, although three tickets were paid.
        if (!built.empty() && built.back().ID == entry.ID)
            built.back() = entry;
        else
            built.push_back(entry);
    }
    BuildEventCheck(static_cast<int>(input.size()));
    // Levels are written only after all the charges. `Upgrade` is the level a step starts from,
    // hence the added one.
    for (const UnitID& entry : built) {
        if (entry.ID < std::ssize(upgrades->Units)) {
            upgrades->Units[entry.ID].Level = entry.Upgrade + 1;
            _signal->Fire(UnitUpgradedSignal{entry.ID, entry.Upgrade + 1});
        }
    }
    _tol->SetTolUnlocking();
    return true;
}

bool UnitUpgradeService::RepairUnits(const std::vector<UnitID>& input) {
    const auto upgrades = _library->Get<Upgrades>();
    const auto total = GetRepairCost(0, input);
    if (!upgrades || !total || !_currencies->CanWithdraw(*total))
        return false;
    _tweens->FreezeCoins(false);
    _audio->PlaySound("PurchaseSound");
    for (const UnitID& entry : input) {
        if (entry.ID < 0 || entry.ID >= std::ssize(upgrades->Units))
            continue;
        // Priced and charged per unit, so one failed withdrawal skips that unit and the rest still
        // get their turn.
        const auto price = GetRepairCost(entry.ID);
        const auto context = CurrencyOperationContext::BuildingRepair(entry.ID);
        // Only what is paid for is repaired.
        if (!price || !_currencies->TryWithdraw({context, *price}))
            continue;
        MarkRepaired(*upgrades, entry.ID);
    }
    _tol->SetTolUnlocking();
    return true;
}

// Takes no coins, so there is no price or balance check; each listed unit in range goes straight
// to `MarkRepaired`.
void UnitUpgradeService::IapRepairUnits(const std::vector<UnitID>& input) {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    for (const UnitID& entry : input) {
        if (entry.ID < 0 || entry.ID >= std::ssize(upgrades->Units))
            continue;
        MarkRepaired(*upgrades, entry.ID);
    }
    _tol->SetTolUnlocking();
}

// Buys up to `num` villages after the current one and returns how many were paid for. From level 5
// with `num` 3 and coins for two, villages 6 and 7 are paid, 8 fails, and the result is 2.
int UnitUpgradeService::BuildCompleteLocations(int num) {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return 0;
    const int level = upgrades->VillageLevel;
    const auto context = CurrencyOperationContext::BuildCompleteLocation(level + num);
    int paid = 0;
    int64_t tickets = 0;
    for (int i = 1; i <= num; ++i) {
        // Stopping at the first failure keeps the bought villages consecutive, which lets a plain
        // count describe them.
        if (!_currencies->TryWithdraw({context, PlayerCurrency::Coins(GetAllVillageCost(level + i))}))
            break;
        // One ticket for each building of the village, added up and deposited in one go after the
        // loop.
        tickets += GetVillageBuildingCount(level + i);
        ++paid;
    }
    if (tickets > 0)
        _currencies->TryDeposit(CurrencyType::Tickets, tickets, context);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Build, tickets});
    _signal->Fire(ForceRefreshTickets{});
    BuildEventCheck(static_cast<int>(tickets));
    // Replaces the stored count instead of adding to it, so a call that pays for nothing stores 0.
    SetVillageLevelsToAdvanceAdditionally(paid);
    return paid;
}

int UnitUpgradeService::VillageLevelsToAdvanceAdditionally() const {
    const auto upgrades = _library->Get<Upgrades>();
    return upgrades ? upgrades->LevelsBoughtAhead : 0;
}

void UnitUpgradeService::SetVillageLevelsToAdvanceAdditionally(int levels) {
    if (const auto upgrades = _library->Get<Upgrades>())
        upgrades->LevelsBoughtAhead = levels;
}

// Rebuilds `AdsRepairUnits` from scratch, so it has to run again after damage, repairs or ad uses
// change. If the upgrades are not loaded, the previous list stays and no signal is fired.
void UnitUpgradeService::CheckAdsRepairUnits() {
    if (const auto used = _library->Get<AdsRepairData>()) {
        const DateTime now = ServerTime::Now();
        // Forgets uses whose timeout has passed. With a timeout of 3600 seconds, a use at 10:00:00
        // still counts at 10:59:59 and is dropped at 11:00:00.
        std::erase_if(used->UsedTimes, [&](const AdsRepair& entry) {
            return !(entry.TimeUsed + TimeSpan::FromSeconds(_adSettings->RepairSettings.TimeoutInSeconds) > now);
        });
    }
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    AdsRepairUnits.clear();
    std::vector<UnitRepair> candidates;
    for (int index = 0; index < std::ssize(upgrades->Units); ++index) {
        const UnitState& unit = upgrades->Units[index];
        // Level 0 units are left out even when flagged as damaged.
        if (unit.Damaged && unit.Level > 0)
            candidates.push_back({index, GetAdRepairCost(index).value_or(PlayerCurrency()).Count});
    }
    // Cheapest first, so the limited slots go to the lowest ad repair prices; equal prices keep
    // their index order.
    std::ranges::stable_sort(candidates, {}, &UnitRepair::Cost);
    const auto used = _library->Get<AdsRepairData>();
    // Uses still inside the timeout take up slots. With a maximum of 3 and one such use, at most
    // two units are offered.
    int count = used ? static_cast<int>(used->UsedTimes.size()) : 0;
    for (const UnitRepair& candidate : candidates) {
        if (count >= _adSettings->RepairSettings.MaxRepairsInSession)
            break;
        // A unit that is passed over here does not use up a slot, so the next cheapest can take
        // it.
        if (!HasAlreadyUsedAdsRepair(candidate.Id)) {
            AdsRepairUnits.push_back(candidate.Id);
            ++count;
        }
    }
    _signal->Fire(UpdateUnitDamagedState{});
}

void UnitUpgradeService::SendUpgradeEvent(int unitId, bool damaged, int unitLevel, int villageLevel, int64_t cost,
                                          std::string_view result) {
    // `dm` separates repairs (true) from upgrades (false), and `r` holds the outcome, including
    // refusals for lack of coins. The view is copied into a string, so the event does not depend
    // on the caller's buffer.
    _eventQueue->Enqueue("upgrade", Json::Object({{"vl", villageLevel},
                                                  {"id", unitId},
                                                  {"ul", unitLevel},
                                                  {"dm", damaged},
                                                  {"cost", cost},
                                                  {"r", std::string(result)}}));
}

void UnitUpgradeService::RestoreUnitsPurchased() {
    _restore->OnPurchased();
}

bool UnitUpgradeService::LevelUpFlowInProgress() const {
    return _levelUp->LevelUpFlowInProgress;
}
