/*
 * Draws the list of missions and tells automation what to press. The window hands the entries to
 * the pooled group and the timer data to the timer; an entry view renders its own data and, on a
 * claim click, sends that data as the event DailyMissionsController listens for.
 */
#include "game/engagement/missions/DailyMissionsWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

#include <algorithm>

REGISTER_COMPONENT(DailyMissionEntry);
REGISTER_COMPONENT(DailyMissionEntryGroup);
REGISTER_COMPONENT(DailyMissionsWindow);

void DailyMissionEntry::OnCreated() {
    // `State` is read at the click, not captured here, so a view reused for another entry sends
    // that entry's data.
    _claimButton->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventClaim, State, ""); });
}

bool DailyMissionEntry::ClaimShown() const {
    return State && State->Progress >= State->Target && !State->Claimed;
}

SceneObject* DailyMissionEntry::ClaimButton() const {
    return &*_claimButtonObj;
}

void DailyMissionEntry::Render() {
    const ViewData& state = *State;
    _title->SetText(state.Title);
    _subTitle->SetText(state.SubTitle);
    _difficultyText->SetText(state.DifficultyText);
    _progressImage->SetFillAmount(state.Target > 0 ? static_cast<float>(state.Progress) / state.Target : 0);
    _progressText->SetText(NumberExtensions::PrettyString(state.Progress) + "/" +
                           NumberExtensions::PrettyString(state.Target));
    _rewardsA->SetState(state.Rewards);
    _rewardsB->SetState(state.Rewards);
    _claimButtonObj->SetActive(ClaimShown());
    // The exact opposite of ClaimShown, so either the prize or the button is visible: 5 of 5
    // unclaimed shows the button, while 3 of 5, or a claimed mission, shows the prize.
    _rewardsObj->SetActive(state.Progress < state.Target || state.Claimed);
    _doneGo->SetActive(state.Claimed);
    _notDoneGo->SetActive(!state.Claimed);
}

void DailyMissionsWindow::SetState(const ViewData& state) {
    _entryGroup->SetState(state.DailyMissionEntries);
    _timer->SetState(state.TimerData);
}

// The first claim button among the first six entries, or else the close button.
std::unique_ptr<IAutomationAction> DailyMissionsWindow::GetAction(std::string_view) {
    const auto& views = _entryGroup->Views();
    const int shown = std::min(_entryGroup->GetActiveViewCount(), 6);
    // The active count limits the search, since a pooled group can hold views that show no entry
    // at the moment.
    for (int index = 0; index < shown && index < static_cast<int>(views.size()); ++index) {
        const auto* entry = dynamic_cast<const DailyMissionEntry*>(views[index].Get());
        if (entry && entry->ClaimShown())
            return std::make_unique<PressOnProp>(*entry->ClaimButton());
    }
    if (SceneObject* close = Object().FindDeep("Close"))
        return std::make_unique<PressOnProp>(*close);
    return std::make_unique<IdleAction>();
}
