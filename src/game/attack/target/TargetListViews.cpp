/*
 * Draws two kinds of player row, one for wanted players and one for ranked victims, and sends a
 * tap on a row to the window. Each row's state is a shared pointer, which the tap passes along, so
 * the receiver gets the same object that was drawn. The buttons are hooked up once in OnCreated
 * and read the state at the time of the tap.
 */
#include "game/attack/target/TargetListViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/windows/WiredWindow.h"

REGISTER_COMPONENT(AttackTargetWantedView);
REGISTER_COMPONENT(AttackTargetWantedGroupView);
REGISTER_COMPONENT(VictimEntryView);
REGISTER_COMPONENT(VictimEntryViewGroup);

void AttackTargetWantedView::OnCreated() {
    if (auto* button = Object().GetComponent<Button>())
        button->Clicked.Add(this, [this] {
            // A row can exist before it has a state; a tap then sends nothing.
            if (State)
                DispatchToWindow(Object(), EventAttack, State);
        });
}

void AttackTargetWantedView::Render() {
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    _coins->SetText(NumberExtensions::PrettyString(State->Coins, 1000));
    _attacks->SetText(Format("{}", State->AttacksRemaining));
    // A mark that has already run out shows zero: five seconds past its end, the negative span is
    // replaced by an empty one.
    const TimeSpan left = State->TimeRemaining < TimeSpan() ? TimeSpan() : State->TimeRemaining;
    _time->SetText(DateTimeExtensions::ToPrettySimpleTime(left));
    const std::string id = State->UserData ? State->UserData->UserId() : "";
    // Only the name is skipped for the same player. The flag matters for a first state without a
    // user: its empty id equals the initial _shownUser, and without the flag the label would keep
    // its initial text.
    if (_drawn && id == _shownUser)
        return;
    _drawn = true;
    _shownUser = id;
    _name->SetText(State->UserData ? State->UserData->GetName() : "");
}

void VictimEntryView::OnCreated() {
    if (auto* button = Object().GetComponent<Button>())
        button->Clicked.Add(this, [this] {
            if (State)
                DispatchToWindow(Object(), EventChoose, State);
        });
}

void VictimEntryView::Render() {
    // Positions count from 1; zero or less leaves the rank blank.
    _rank->SetText(State->Position > 0 ? Format("{}", State->Position) : "");
    if (!State->User) {
        _frame->SetState(std::make_shared<UserFrameViewData>());
        _name->SetText("");
        return;
    }
    _tickets->SetText(Format("{}", State->User->Tickets));
    // The frame asks for the small picture of the player, and shows it only while it is theirs.
    auto frame = std::make_shared<UserFrameViewData>();
    frame->User = State->User;
    _frame->SetState(frame);
    _name->SetText(State->User->GetName());
}
