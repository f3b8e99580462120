/*
 * Decides what the player may do to one other player, shows the matching buttons and carries out
 * the one pressed. Open turns roles and teams into flags in a view data, which the view turns into
 * visible buttons. A press sends that same shared object back to the controller, which marks it as
 * loading, calls the hub and clears the mark when the answer comes. Fields changed on the object
 * are drawn after Dirtied is invoked, so the two go together. Success dismisses the panel; a
 * failure shows an alert and leaves it open.
 */
#include "social/teams/members/TeamMemberActionPanel.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "shell/alerts/AlertService.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "ui/dialogs/SimpleConfirmDialogController.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class SupportController;

REGISTER_COMPONENT(TeamMemberActionPanelView);
REGISTER_COMPONENT(TeamMemberActionPanelWindow);
REGISTER_SERVICE(TeamMemberActionPanelController);
REGISTER_WINDOW_KIND(TeamMemberActionPanel, {.SubPopup = true});

void TeamMemberActionPanelView::OnCreated() {
    // A function rather than a value, because State may not be set yet when the buttons are
    // subscribed. The any holds a shared pointer to the view data, the very type that the
    // controller's handlers name, and a std::any gives its content back only as its exact type.
    const auto data = [this]() -> std::any { return WithPosition(); };
    UIViewExtensions::TrySubscribe(&*_buttonKick, EventButtonKickPressed, data);
    UIViewExtensions::TrySubscribe(&*_buttonReport, EventButtonReportPressed, data);
    UIViewExtensions::TrySubscribe(&*_buttonGrantAdmin, EventButtonGrantAdminPressed, data);
    UIViewExtensions::TrySubscribe(&*_buttonRemoveAdmin, EventButtonRemoveAdminPressed, data);
    UIViewExtensions::TrySubscribe(&*_buttonClose, EventButtonClosePressed, data);
}

void TeamMemberActionPanelView::Render() {
    _name->SetTagsEnabled(false);
    _name->SetText(State->TeamMemberName);
    // The flags say what is forbidden, so each is negated here. A forbidden action loses its
    // button altogether instead of showing it greyed out.
    _buttonKick->Object().SetActive(!State->KickDisabled);
    _buttonReport->Object().SetActive(!State->ReportDisabled);
    _buttonGrantAdmin->Object().SetActive(!State->GrantAdminDisabled);
    _buttonRemoveAdmin->Object().SetActive(!State->RevokeAdminDisabled);
    _mainPanel->SetActive(!State->MainPanelDisabled);
    _loader = std::make_shared<ObjectViewData>();
    // The loader's data is the inverse of Loading. It is built anew and handed over with SetState,
    // so no Dirtied call is needed for it.
    _loader->Disabled = !State->Loading;
    _bigLoader->SetState(_loader);
}

void TeamMemberActionPanelWindow::SetState(const ViewData& state) {
    // OnWindowBound passes on whatever the controller holds, and that has no panel data before the
    // first Open with a player.
    if (state.ActionPanelData)
        _actionPanel->SetState(state.ActionPanelData);
}

void TeamMemberActionPanelController::Open(const std::any& parameters) {
    const auto* given = std::any_cast<TeamMemberActionPanelParameters>(&parameters);
    // The pointer cast yields null for a parameter of another type. Without a player no rights can
    // be worked out, so the window opens on the state it already has.
    if (!given || !given->UserData()) {
        WiredController::Open(parameters);
        return;
    }
    _targetTeamMemberEntry = given->Entry();
    const UserData& target = *given->UserData();
    const auto me = _library->Get<MeUserData>();
    // Without a cached profile, self and sameTeam are both false, which leaves Report as the one
    // action offered.
    const bool self = me && target.UserId() == me->UserId();
    const bool owner = _teams->IsOwner();
    const bool admin = _teams->IsAdmin();
    const bool high = _teams->IsAdmin(target.UserId()) || _teams->IsOwner(target.UserId());
    // A team id of 0 stands for no team. Without that test two players who are both teamless would
    // count as team mates.
    const bool sameTeam = me && me->TeamId != 0 && target.TeamId == me->TeamId;

    auto data = std::make_shared<TeamMemberActionPanelViewData>();
    data->TeamMemberName = target.GetName();
    data->UserData = given->UserData();
    data->MainPanelDisabled = false;
    // The owner may kick any team mate but themselves, an admin only those who are neither admin
    // nor owner. So an admin looking at a plain member sees the button, and an admin looking at
    // another admin does not.
    data->KickDisabled = !(sameTeam && !self && (owner || (admin && !high)));
    data->ReportDisabled = self;
    // Grant and revoke exclude each other through high: an owner who looks at a plain member is
    // offered the grant, and one who looks at an admin the removal.
    data->GrantAdminDisabled = !(sameTeam && !self && owner && !high);
    data->RevokeAdminDisabled = !(sameTeam && !self && owner && high);
    _state = {.ActionPanelData = std::move(data)};
    // The state is complete before the base opens the window, so that a window bound during that
    // call finds the new player in _state and not the previous one.
    SetState(_state);
    WiredController::Open(parameters);
}

void TeamMemberActionPanelController::OnWindowBound() {
    using Data = std::shared_ptr<TeamMemberActionPanelViewData>;
    On(TeamMemberActionPanelView::EventButtonClosePressed, &TeamMemberActionPanelController::Dismiss);
    On<Data>(TeamMemberActionPanelView::EventButtonKickPressed, [this](const Data& data) { Kick(data); });
    On<Data>(TeamMemberActionPanelView::EventButtonReportPressed, [this](const Data& data) { Report(data); });
    On<Data>(TeamMemberActionPanelView::EventButtonGrantAdminPressed, [this](const Data& data) { GrantAdmin(data); });
    On<Data>(TeamMemberActionPanelView::EventButtonRemoveAdminPressed, [this](const Data& data) { RemoveAdmin(data); });
    // A window made again after it was unloaded binds again: one subscription still.
    _signal->Unsubscribe<TeamMemberReportedSignal>(this);
    // Report leaves the panel open, and this signal is what closes it. The panel may have been
    // closed by hand in the meantime, hence the test.
    _signal->Subscribe<TeamMemberReportedSignal>(this, [this] {
        if (IsOpen())
            Dismiss();
    });
    // A newly bound window starts empty, so it is given the current state again.
    SetState(_state);
}

void TeamMemberActionPanelController::Kick(const std::shared_ptr<TeamMemberActionPanelViewData>& data) {
    if (!data || !data->UserData)
        return;
    // The callbacks hold the data of this press, so the answer applies to the player named in the
    // question even if the panel has since been opened for someone else.
    _orchestrator->Open<SimpleConfirmDialogController>(SimpleConfirmDialogController::PackedParams{
        .Text = Localize("ReallyKickMemberX", data->UserData->GetName()),
        .CallbackYes = WeakCallback<>(this, [this, data] { KickConfirmed(data); }),
        .CallbackNo = WeakCallback<>(this,
                                     [data] {
                                         data->MainPanelDisabled = false;
                                         data->Dirtied.Invoke();
                                     }),
    });
}

void TeamMemberActionPanelController::KickConfirmed(std::shared_ptr<TeamMemberActionPanelViewData> data) {
    SetLoading(*data, true);
    _connection->BanFromTeam({.UserId = data->UserData->UserId()},
                             WeakCallback<std::optional<SimpleServerResponseObject>>(
                                 this, [this, data](const std::optional<SimpleServerResponseObject>& answer) {
                                     // Cleared before the outcome is looked at, so that a failed
                                     // call leaves a panel that can be used again.
                                     SetLoading(*data, false);
                                     // An empty optional means that no answer came, and Success
                                     // false that the server refused. The panel stays open in both
                                     // cases.
                                     if (!answer || !answer->Success)
                                         return ShowError(answer);
                                     // The list follows the hub's removal push; nothing changes here.
                                     Dismiss();
                                     _signal->Fire(ShowAlertSignal{
                                         Localize("XKickedFromTeam", data->UserData->GetName()), AlertType::Normal});
                                 }));
}

void TeamMemberActionPanelController::Report(const std::shared_ptr<TeamMemberActionPanelViewData>& data) {
    // The panel stays until the report has gone.
    if (data && data->UserData)
        _orchestrator->Open<SupportController>(data->UserData);
}

// Asks for no confirmation, unlike Kick. The role passed on to OnRoleAnswer is the one the player
// has if the server agrees.
void TeamMemberActionPanelController::GrantAdmin(const std::shared_ptr<TeamMemberActionPanelViewData>& data) {
    if (!data || !data->UserData)
        return;
    SetLoading(*data, true);
    _targetUserId = data->UserData->UserId();
    _connection->GrantAdminRights({.MemberUserId = _targetUserId},
                                  WeakCallback<std::optional<SimpleServerResponseObject>>(
                                      this, [this, data](const std::optional<SimpleServerResponseObject>& answer) {
                                          OnRoleAnswer(data, TeamMemberRole::Admin, answer);
                                      }));
}

// The counterpart of GrantAdmin: an admin who loses the rights becomes a plain member, so Member
// is the role to record.
void TeamMemberActionPanelController::RemoveAdmin(const std::shared_ptr<TeamMemberActionPanelViewData>& data) {
    if (!data || !data->UserData)
        return;
    SetLoading(*data, true);
    _targetUserId = data->UserData->UserId();
    _connection->RemoveAdminRights({.MemberUserId = _targetUserId},
                                   WeakCallback<std::optional<SimpleServerResponseObject>>(
                                       this, [this, data](const std::optional<SimpleServerResponseObject>& answer) {
                                           OnRoleAnswer(data, TeamMemberRole::Member, answer);
                                       }));
}

void TeamMemberActionPanelController::OnRoleAnswer(std::shared_ptr<TeamMemberActionPanelViewData> data,
                                                   TeamMemberRole role,
                                                   const std::optional<SimpleServerResponseObject>& answer) {
    SetLoading(*data, false);
    if (!answer || !answer->Success)
        return ShowError(answer);
    const std::string userId = data->UserData->UserId();
    // Recorded only after the server has agreed, so a refused change leaves the cached role as it
    // was.
    _teams->SetRoleLocally(userId, role);
    // The profile may have been opened without an entry, or the entry may be gone by now. The role
    // in the service is updated either way; this brings the visible row into line without a new
    // list.
    if (TeamMemberEntry* entry = _targetTeamMemberEntry.Get(); entry && entry->State) {
        entry->State->Role = role;
        entry->State->Dirtied.Invoke();
    }
    if (role == TeamMemberRole::Admin)
        _alerts->AdminRightsGranted();
    else
        _alerts->AdminRightsRemoved();
    Dismiss();
}

// Setting the field alone changes nothing on screen: Dirtied makes the view render again and read
// it.
void TeamMemberActionPanelController::SetLoading(TeamMemberActionPanelViewData& data, bool loading) {
    data.Loading = loading;
    data.Dirtied.Invoke();
}

void TeamMemberActionPanelController::ShowError(const std::optional<SimpleServerResponseObject>& answer) {
    // With an answer at hand the alert can be about that answer; without one there is nothing
    // specific to report.
    if (answer)
        _alerts->SpecificServerError(&*answer);
    else
        _alerts->GeneralServerError();
}
