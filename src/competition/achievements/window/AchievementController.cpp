/*
 * Builds the rows of the achievements window and handles its collect button. Opening clears the
 * remembered order, and each update then rebuilds all rows from the service, sorts them and hands
 * the state to the window. The first build after opening fixes the order of the kinds, which later
 * builds restore. A successful collect vibrates and rebuilds at once.
 */
#include "competition/achievements/window/AchievementController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "competition/achievements/AchievementService.h"
#include "competition/achievements/AchievementsData.h"
#include "core/extensions/NumberExtensions.h"
#include "data/configs/ConfigManifestService.h"
#include "data/kinds/AchievementType.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(AchievementController);
REGISTER_WINDOW_KIND(Achievements, {.PopupRank = 19});
REGISTER_SERVICE(AchievementControllerSettings);

const AchievementController::AchievementComparer AchievementController::AchievementComparer::Instance{};

int AchievementController::AchievementComparer::Compare(const AchievementEntryViewData& x,
                                                        const AchievementEntryViewData& y) const {
    if (x.Mastered() != y.Mastered())
        return x.Mastered() ? 1 : -1;
    // A stage past the configured ones has a target of 0, so it counts as complete here unless
    // Mastered has already set it apart.
    const bool xComplete = x.Collected >= x.NeedToCollect, yComplete = y.Collected >= y.NeedToCollect;
    if (xComplete != yComplete)
        return xComplete ? -1 : 1;
    // Progress is in whole thousandths: 45 of 200 gives 225. The divisor is at least 1, so a
    // target of 0 cannot divide by zero. Completed rows are ranked by it too, so 300 of 200 (1500)
    // comes before 210 of 200 (1050).
    const auto progress = [](const AchievementEntryViewData& entry) {
        return entry.Collected * 1000 / std::max<int64_t>(entry.NeedToCollect, 1);
    };
    const int64_t xProgress = progress(x), yProgress = progress(y);
    return xProgress == yProgress ? 0 : xProgress > yProgress ? -1 : 1;
}

void AchievementController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing.
    if (const int* position = std::any_cast<int>(&parameters))
        _state.Position = *position;
    WiredController::Open(parameters);
}

void AchievementController::OnWindowBound() {
    _state.EntryData.clear();
    _state.RefreshUi = false;
    _state.Position = 0;
    On(AchievementEntry::EventCollectAchievement, &AchievementController::Collect);
    On("CLOSE", [this] { _orchestrator->Close<AchievementController>(); });
}

void AchievementController::OnOpen() {
    // An empty order makes the next UpdateList record a new one, so it has to be cleared before
    // that call.
    _order.clear();
    _state.RefreshUi = true;
    UpdateList();
}

void AchievementController::OnUpdate() {
    UpdateList();
}

void AchievementController::OnClose() {
    _state.Position = 0;
    _order.clear();
}

void AchievementController::UpdateList() {
    std::vector<AchievementEntryViewData> entries;
    const bool boardGame = _manifest->InGroup("board_game");
    const auto energy = _sprites->GetOrLoadSync(_settings->EnergyPath);
    for (const auto& row : _achievements->GetAchievementList()) {
        const auto kind = static_cast<AchievementType>(row->Type);
        const int stage = _achievements->CurrentStage(kind);
        // -1 is a kind without a record; a saved stage below that is skipped likewise.
        if (stage < 0)
            continue;
        // This runs on every update, but SetSeenPopup changes and reports a stage only the first
        // time.
        if (_achievements->CanClaim(kind))
            _achievements->SetSeenPopup(kind);
        // Once every configured stage is claimed, the index equals the size of the list. A blank
        // stage with zero target and reward stands in, so the row is still listed.
        const bool configured = stage < static_cast<int>(row->Stages.size());
        const AchievementStage current = configured ? row->Stages[static_cast<size_t>(stage)] : AchievementStage{};
        const std::string name = ToString(kind);
        // The service's MaxStage is a count, and the row gets it less one, as the index of the
        // last open stage: 3 becomes 2.
        entries.push_back({
            .Type = row->Type,
            .Title = Localize("Achievements" + name),
            .SubTitle = Localize("AchievementsSub" + name, NumberExtensions::PrettyString(current.Amount)),
            .Collected = _achievements->CurrentAmount(kind),
            .NeedToCollect = current.Amount,
            .Stage = stage,
            .RewardOneAmount = current.EnergyReward,
            .RewardTwoAmount = 0,
            .RewardOneSprite = energy ? energy->Sprite : nullptr,
            .MaxStage = _achievements->MaxStage(kind) - 1,
            .BoardGameGroup = boardGame,
        });
    }
    std::ranges::stable_sort(entries, AchievementComparer::Instance);
    // A claimed kind stays where it was until the window opens again, so that a second tap of a double click lands
    // on the row it was meant for rather than on the next claimable one.
    if (_order.empty()) {
        for (const AchievementEntryViewData& entry : entries)
            _order.push_back(entry.Type);
    } else {
        // Sorts by each kind's place in the remembered order. With an order of {4, 1, 7}, kind 4
        // stays first even after its claim. A kind missing from the order gets the end position
        // and goes last, and the stable sort keeps such kinds in the comparer's order.
        std::ranges::stable_sort(entries, {}, [&](const AchievementEntryViewData& entry) {
            return std::ranges::find(_order, entry.Type) - _order.begin();
        });
    }
    _state.EntryData = std::move(entries);
    SetState(_state);
    // Only the first state pushed after opening asks for the refresh.
    _state.RefreshUi = false;
}

// Only the kind is taken from the tapped row. The service checks its own counters again, so a row
// that is out of date pays nothing unless the current stage is claimable.
void AchievementController::Collect(const AchievementEntryViewData& entry) {
    if (!_achievements->CollectReward(static_cast<AchievementType>(entry.Type)))
        return;
    _vibration->Vibrate(VibrationController::TYPE::SHORT);
    UpdateList();
}

std::unique_ptr<IAutomationAction> AchievementController::Automate(IAutomationStrategy& strategy) {
    return Window ? Window->GetAction("") : nullptr;
}
