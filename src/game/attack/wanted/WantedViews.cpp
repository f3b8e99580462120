/*
 * Draws the wanted marks' counters and list rows, and sends a tapped row to the window with a
 * screen position added. The counters only format a number, while a row combines a frame, a time
 * and a shortened name.
 */
#include "game/attack/wanted/WantedViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/windows/WiredWindow.h"

REGISTER_COMPONENT(WantedBottomBar);
REGISTER_COMPONENT(VillageWantedBottomView);
REGISTER_COMPONENT(VillageWantedItemView);
REGISTER_COMPONENT(VillageWantedGroupView);

namespace {

constexpr size_t ShownNameLength = 11;

} // namespace

void WantedBottomBar::Render() {
    _count->SetText(NumberExtensions::PrettyString(State.WantedTokensLeft, 1000));
}

void VillageWantedBottomView::Render() {
    _count->SetText(Format("{}", State.TokenCount));
}

void VillageWantedItemView::OnCreated() {
    if (auto* button = Object().GetComponent<Button>())
        button->Clicked.Add(this, [this] {
            if (!State)
                return;
            // Worked out at the tap, so it follows the row when the list has moved, and stored
            // before the dispatch so the receiver can read it. A name centred at (100, 300) gives
            // (100, 260) with the default offset.
            State->ScreenPosition = _name->Object().WorldRect().Center() + _infoPanelOffset;
            DispatchToWindow(Object(), EventBackground, State);
        });
}

void VillageWantedItemView::Render() {
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    _time->SetText(DateTimeExtensions::ToShortTimeString(State->Time));
    // Drawn whole every time: a pooled row that takes another player without a Facebook id would keep a stale name.
    const std::string name = State->UserData ? State->UserData->GetName() : "";
    // A name of 11 characters stays whole; one of 12 becomes its first 11 and two dots.
    _name->SetText(Utf8::Length(name) > ShownNameLength ? std::string(Utf8::Prefix(name, ShownNameLength)) + ".."
                                                        : name);
}
