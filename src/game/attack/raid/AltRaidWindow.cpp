/*
 * Draws the raid screen: the window passes its state on to the characters, the bet line and the
 * footer, and each character shows its user, its case and a reaction. Delayed changes run as
 * routines whose handles are cancelled on a new state or on disable, so an old one cannot alter a
 * newer picture. For automation the window offers a press on a random character.
 */
#include "game/attack/raid/AltRaidWindow.h"

#include "engine/async/Wait.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(RaidUserView);
REGISTER_COMPONENT(RaidCharacterReactionView);
REGISTER_COMPONENT(RaidCharacterView);
REGISTER_COMPONENT(RaidCharacterGroup);
REGISTER_COMPONENT(RaidWinView);
REGISTER_COMPONENT(AltRaidWindow);

void RaidUserView::OnSettingState(const ViewData&, const ViewData& newState) {
    // Without frame data the frame keeps its previous state. The name view is optional and is
    // checked before use.
    if (newState.UserFrameData)
        _frame->SetState(newState.UserFrameData);
    if (_name)
        _name->SetState(newState.PlayerNameData);
}

void RaidCharacterReactionView::Render() {
    _small->SetActive(State.Size == RewardSize::Small);
    _medium->SetActive(State.Size == RewardSize::Medium);
    _big->SetActive(State.Size == RewardSize::Big);
}

void RaidCharacterView::OnSettingState(const ViewData&, const ViewData& newState) {
    _user->SetState(newState.RaidUser);
    _reactionWait.Cancel();
    // Only the won case gets a reaction. Hiding it takes effect at once, while showing it waits
    // for EMOJI_APPEAR_TIME and needs an active view to run the routine.
    const RaidCharacterReactionViewData reaction{newState.RewardSize, newState.CaseState != RaidCaseState::Won};
    if (reaction.Disabled)
        _reaction->SetState(reaction);
    else if (IsActiveAndEnabled())
        _reactionWait = StartRoutine(ShowReaction(reaction));
}

void RaidCharacterView::OnDisable() {
    UIView::OnDisable();
    _reactionWait.Cancel();
    _openWait.Cancel();
}

Async<> RaidCharacterView::ShowReaction(RaidCharacterReactionViewData reaction) {
    co_await Delay(EMOJI_APPEAR_TIME);
    _reaction->SetState(reaction);
}

Async<> RaidCharacterView::OpenCase() {
    co_await Delay(REGULAR_CASE_OPEN_DELAY);
    _closedCase->SetActive(false);
    _openCase->SetActive(true);
}

void RaidCharacterView::Render() {
    // A pending opening has to be cancelled first, or it would swap the case objects after a newer
    // state was drawn. In the Open state the closed case stays visible until OpenCase swaps it
    // after its delay; Won shows its own object at once.
    _openWait.Cancel();
    _closedCase->SetActive(State.CaseState != RaidCaseState::Won);
    _openCase->SetActive(false);
    _wonCase->SetActive(State.CaseState == RaidCaseState::Won);
    if (State.CaseState == RaidCaseState::Open && IsActiveAndEnabled())
        _openWait = StartRoutine(OpenCase());
    else if (State.CaseState != RaidCaseState::Open)
        _closedCase->SetActive(State.CaseState == RaidCaseState::Closed);
    // Selection is offered only while the case is closed, so it disappears from all three
    // characters after a pick.
    if (_select)
        _select->SetActive(State.CaseState == RaidCaseState::Closed);
    _openPrize->SetText(State.Reward);
    _wonPrize->SetText(State.Reward);
}

void RaidWinView::Render() {
    _text->SetText(State.Win == 1 ? "" : Localize("AllBetsUpdated", State.Win));
}

void AltRaidWindow::OnEnable() {
    WiredWindow::OnEnable();
    // The picture of the model scene's raid camera.
    _picture->SetTexture(_models->CharacterTexture(CharacterScene::Raid));
    _models->AddPicture(CharacterScene::Raid, _picture->Object());
}

void AltRaidWindow::SetState(const ViewData& state) {
    _characters->SetState(state.RaidCharacters);
    _win->SetState(state.WinData);
    _footer->SetState(state.FooterView);
}

std::unique_ptr<IAutomationAction> AltRaidWindow::GetAction(std::string_view) {
    std::vector<SceneObject*> cases;
    // Counts only characters that are visible and have a "Select" child; with none, the action
    // idles.
    for (SceneObject* child : _characters->Object().Children())
        if (child->IsActiveInHierarchy())
            if (SceneObject* select = child->Find("Select"))
                cases.push_back(select);
    if (cases.empty())
        return std::make_unique<IdleAction>();
    // The list has at least one entry here, so the range is not empty.
    return std::make_unique<PressOnProp>(
        *cases[static_cast<size_t>(_random->Range(0, static_cast<int>(cases.size())))]);
}
