/*
 * Draws the achievement rows and feeds them from the window's state. `AchievementWindow::SetState`
 * hands the row data to the pooled group, and `AchievementEntry::Render` draws one row from its
 * own `State`. A row has three looks: mastered, complete and waiting to be collected, or still in
 * progress. For automation, `GetAction` finds the next useful button by looking at which objects
 * are active.
 */
#include "competition/achievements/window/AchievementWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(AchievementEntry);
REGISTER_COMPONENT(AchievementEntryGroup);
REGISTER_COMPONENT(AchievementWindow);

double AchievementEntryViewData::Fraction() const {
    // A stage without a target (a kind configured with fewer stages) shows an empty bar.
    return NeedToCollect > 0 ? static_cast<double>(Collected) / static_cast<double>(NeedToCollect) : 0.0;
}

// Lights the first `count` markers and clears the rest, so a reused row keeps no marker from its
// earlier content.
void AchievementEntry::ShowMarkers(int count) {
    const Child<SceneObject>* markers[Markers] = {&_stage1, &_stage2, &_stage3, &_stage4, &_stage5};
    for (int index = 0; index < Markers; ++index)
        (*markers[index])->SetActive(index < count);
}

void AchievementEntry::Render() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.Mastered() ? Localize("AchievementMastered") : State.SubTitle);
    _extraStage->SetActive(State.Stage > 2);
    // The early return means this branch must itself turn off the panels that the code below turns
    // on. Otherwise a row that showed an unfinished stage before would keep its bar or button.
    if (State.Mastered()) {
        ShowMarkers(Markers);
        _fillHolder->SetActive(false);
        _collectButton->SetActive(false);
        _rewardsPanel->SetActive(false);
        return;
    }
    _count->SetText(NumberExtensions::PrettyString(State.Collected) + " / " +
                    NumberExtensions::PrettyString(State.NeedToCollect));
    const double fraction = State.Fraction();
    const bool complete = fraction >= 1;
    _fill->SetFillAmount(static_cast<float>(fraction));
    // `Stage` counts claimed stages only. With `Stage` 2 and 50 of 50 collected, the fraction is 1
    // and three markers light up: two claimed and the one waiting to be collected.
    ShowMarkers(complete ? State.Stage + 1 : State.Stage);
    _rewardOneText->SetText(NumberExtensions::PrettyString(State.RewardOneAmount));
    _rewardTwoText->SetText(NumberExtensions::PrettyString(State.RewardTwoAmount));
    _rewardOne->SetActive(true);
    if (State.RewardOneSprite)
        _rewardOneImage->SetSprite(State.RewardOneSprite);
    // The second reward is optional: without a sprite its whole panel is hidden, while the first
    // reward's object stays on.
    _rewardTwo->SetActive(State.RewardTwoSprite != nullptr);
    if (State.RewardTwoSprite)
        _rewardTwoImage->SetSprite(State.RewardTwoSprite);
    _rewardsPanel->SetActive(!complete);
    _fillHolder->SetActive(true);
    _collectButton->SetActive(complete);
    _collectCount->SetText(NumberExtensions::PrettyString(State.RewardOneAmount));
    // In the board game group the energy reward is paid as rolls.
    _energyIcon->SetActive(!State.BoardGameGroup);
    _energyIconButton->SetActive(!State.BoardGameGroup);
    _diceIcon->SetActive(State.BoardGameGroup);
    _diceIconButton->SetActive(State.BoardGameGroup);
}

void AchievementWindow::SetState(const ViewData& state) {
    // Equal data is not set again, which spares the rows a needless update.
    if (_entryGroup->States != state.EntryData)
        _entryGroup->SetState(state.EntryData);
    // Comes after the rows are set, so that the position applies to the new list.
    if (state.RefreshUi)
        _entryGroup->SetPosition(state.Position);
}

// Presses the first visible "Collect" button, and the close button when no row has one. `target`
// plays no part in the choice.
std::unique_ptr<IAutomationAction> AchievementWindow::GetAction(std::string_view target) {
    for (const auto& view : _entryGroup->Views())
        if (view && view->Object().IsActiveInHierarchy())
            if (SceneObject* collect = view->Object().FindDeep("Collect"); collect && collect->IsActiveInHierarchy())
                return std::make_unique<PressOnProp>(*collect);
    return std::make_unique<PressOnProp>(*_close);
}
