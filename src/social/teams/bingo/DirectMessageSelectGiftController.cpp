/*
 * Lets the player choose which team mate gets a bingo item. Open stores the item, and OnOpen then
 * builds one row record for each eligible member of the cached team and hands the records to the
 * window. The window passes them to its group of row views. A pressed row sends its record back as
 * an event, on which Select closes the window and opens the gift window for that user.
 */
#include "social/teams/bingo/DirectMessageSelectGiftController.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/di/Service.h"
#include "engine/ui/Label.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/dm/DirectMessageSendControllers.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(DirectMessageSelectGiftController);
REGISTER_COMPONENT(SelectGiftMateView);
REGISTER_COMPONENT(SelectGiftMateGroup);
REGISTER_COMPONENT(DirectMessageSelectGiftWindow);
REGISTER_WINDOW_KIND(DirectMessageSelectGift, {.SubPopup = true});

void SelectGiftMateView::OnCreated() {
    // State is read when the button is pressed, so the event carries the mate the row shows at
    // that moment.
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Selected, State); });
}

void SelectGiftMateView::Render() {
    _frame->SetState(State->Frame);
    _name->SetText(State->Name);
}

void DirectMessageSelectGiftWindow::SetState(const ViewData& state) {
    _mates->SetState(state.Mates);
    _item->SetText(state.ItemName);
}

void DirectMessageSelectGiftController::Open(const std::any& parameters) {
    // Given a pointer, any_cast yields null instead of throwing when the parameters hold another
    // type. The item is stored before the base Open runs, because OnOpen reads it.
    if (const auto* item = std::any_cast<BingoItem>(&parameters))
        _item = *item;
    WiredController::Open(parameters);
}

void DirectMessageSelectGiftController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
    On(SelectGiftMateView::Selected, &DirectMessageSelectGiftController::Select);
}

void DirectMessageSelectGiftController::OnOpen() {
    // The state outlives a single opening, so without this a second opening would list the mates
    // twice.
    _state.Mates.clear();
    _state.ItemName = _item.LocalizedName();
    const auto team = _teams->GetMyTeamCache();
    const auto me = _library->Get<MeUserData>();
    // Without a cached team or its member list, the window still opens, with the item's name and
    // no rows.
    if (team && team->Members)
        for (const TeamMemberData& member : *team->Members) {
            // Skips members without a user record, whose id, frame and name could not be read, and
            // the player's own entry. If the player's record is null, nobody is taken for the
            // player.
            if (!member.UserData || (me && member.UserData->UserId() == me->UserId()))
                continue;
            auto mate = std::make_shared<SelectGiftMateViewData>();
            mate->User = member.UserData;
            mate->Frame = _userFrames->Of(member.UserData);
            mate->Name = member.UserData->GetName();
            _state.Mates.push_back(std::move(mate));
        }
    SetState(_state);
}

void DirectMessageSelectGiftController::Select(const std::shared_ptr<SelectGiftMateViewData>& mate) {
    // The gift window is opened for a user, so a row without one does nothing and leaves this
    // window open.
    if (!mate || !mate->User)
        return;
    Dismiss();
    _orchestrator->Open<DirectMessageGiftController>(mate->User);
}
