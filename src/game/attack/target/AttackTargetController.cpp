/*
 * Runs the window in which the player picks whom to attack: a card with the proposed victim, or a
 * list of friends or of players to take revenge on. `_stateContext` says which of them shows;
 * events change it, and SetViewData then rebuilds the view data from it. A press on a row or on
 * the card's picture starts the attack and dismisses the window once the start has succeeded. Both
 * share `_attacking`, so one start at a time is under way.
 */
#include "game/attack/target/AttackTargetController.h"

#include "data/Library.h"
#include "data/records/Victim.h"
#include "data/records/VillageNewsData.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/async/Time.h"
#include "game/attack/AttackService.h"
#include "game/attack/VictimProvider.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "ui/automation/AutomationActions.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>
#include <set>

namespace {

/// Lets the window take picks again when the attack's start fails, which leaves the window open. A start that
/// succeeds keeps the flag until the window opens again: it may have ended at once, in the frame of the press, with the
/// window closing and a second press of that frame still on its way.
class AttackingFlag {
public:
    // The flag is a member of the owner, which may be gone by the time a waiting coroutine ends,
    // so the owner's lifetime is watched beside the reference.
    AttackingFlag(const Owner* owner, bool& flag) : _owner(owner), _flag(flag) { _flag = true; }
    // A copy would clear the flag a second time, perhaps during a later attack.
    AttackingFlag(const AttackingFlag&) = delete;
    AttackingFlag& operator=(const AttackingFlag&) = delete;
    ~AttackingFlag() {
        // Reached without Keep when the awaited start throws. The owner is checked before the flag
        // is written, as the reference dangles once the owner is destroyed.
        if (!_kept && _owner.IsAlive())
            _flag = false;
    }
    void Keep() { _kept = true; }

private:
    Lifetime _owner;
    bool& _flag;
    bool _kept = false;
};

} // namespace

REGISTER_SERVICE(AttackTargetController);
REGISTER_WINDOW_KIND(
    AttackTarget,
    {.PopupRank = 25, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false, .StaysOnAccountSwitch = true});

SpinResultType AttackTargetController::LastAttack() const {
    // The play screen deals no triples; an attack of the board game is a single one, and only an attack's splash
    // leads on to the attack screen.
    const SpinResultType last = _mainMechanic->GetLastTripleResult();
    return last == SpinResultType::DoubleAttack ? last : SpinResultType::Attack;
}

void AttackTargetController::OnWindowBound() {
    On(VillageTabButton::EventButtonPressed, &AttackTargetController::SwitchTab);
    On(AttackNextView::EventFriends, [this] { ShowList(StateContextType::ShowListFriends); });
    On(AttackNextView::EventRevenge, [this] { ShowList(StateContextType::ShowListRevenge); });
    On(AttackNextView::EventPicture, [this] { OnFbImageClicked(); });
    On<AttackTargetSimpleViewData>(AttackTargetSimpleView::EventAttack,
                                   [this](const AttackTargetSimpleViewData& row) { OnAttackClicked(row); });
    // This leaves the list for the card; the window itself stays open.
    On("CLOSE", [this] {
        _stateContext = StateContextType::Default;
        Refresh();
    });
    On("INVITE_FRIENDS", [this] { _share->InviteTroughFirebase(); });
    On("INVITE_FB_FRIENDS", [this] { _facebook->InviteFriends(nullptr); });
    On("FRIEND_INVITE", [this] { _facebook->InviteFriends(nullptr); });
}

// The window opens on the card with whatever data is already there, and the next update fills in
// the rest. `_attacking` is cleared here because a successful start leaves it set.
void AttackTargetController::OnOpen() {
    _viewData.AttackNextData.Disabled = false;
    _stateContext = StateContextType::Default;
    _viewData.AttackListData.Disabled = true;
    _updateStates = true;
    _attacking = false;
    _mutexBlocked = true;
    _checkNextMutexUpdate = Time::Now() + MutexReleaseAfterSeconds;
    SetState(_viewData);
}

void AttackTargetController::OnClose() {
    _stateContext = StateContextType::Default;
}

void AttackTargetController::OnUpdate() {
    // The interaction mutex is released once per opening, after the set delay. Until it is
    // unlocked, ShowList and presses on rows do nothing.
    if (_mutexBlocked && Time::Now() > _checkNextMutexUpdate) {
        _mutex->Release();
        _mutexBlocked = false;
    }
    // The request is cleared as it is read, so the view data is built once for an opening and not
    // in each frame.
    if (std::exchange(_updateStates, false))
        SetViewData();
}

void AttackTargetController::Refresh() {
    SetViewData();
}

// The tab already shown and locked tabs do nothing. Any type other than Revenge leads to the
// friends.
void AttackTargetController::SwitchTab(const VillageTabButtonViewData& tab) {
    if (tab.Selected || tab.Locked)
        return;
    _stateContext =
        tab.Type == VillageTabType::Revenge ? StateContextType::ShowListRevenge : StateContextType::ShowListFriends;
    Refresh();
}

void AttackTargetController::ShowList(StateContextType context) {
    if (_mutex->IsLocked())
        return;
    _stateContext = context;
    Refresh();
}

// The user must not be null, as it is dereferenced for the level. The loader is a shared object,
// so a copy of the row carried by an event still switches the loader of the row on screen.
AttackTargetSimpleViewData AttackTargetController::RowOf(const std::shared_ptr<UserData>& user) const {
    return {.UserData = user,
            .UserFrameData = _frames->Of(user),
            .LoaderView = std::make_shared<ObjectViewData>(ObjectViewData{.Disabled = true}),
            .PlayerLevel = _frames->PlayerLevel(*user)};
}

std::vector<AttackTargetSimpleViewData> AttackTargetController::FriendsList(const std::string& proposed) const {
    UserList friends = _social->Friends();
    // Empty entries go before the sort and before RowOf, which needs a user. The proposed victim
    // is left out, being on the card already.
    std::erase_if(friends, [&](const auto& user) { return !user || user->UserId() == proposed; });
    // The swapped arguments turn the comparer's order round.
    std::ranges::sort(friends, [](const auto& x, const auto& y) { return Comparer::UserComparer()(y, x); });
    std::vector<AttackTargetSimpleViewData> rows;
    for (const auto& user : friends)
        rows.push_back(RowOf(user));
    return rows;
}

std::vector<std::shared_ptr<UserData>>
AttackTargetController::RevengeUsers(const std::vector<std::shared_ptr<VillageNewsData>>& news,
                                     const std::string& proposed,
                                     const std::function<bool(const std::string&)>& canRevenge) {
    // One row for each player, by user id: players without a Facebook id would otherwise all count as one.
    std::set<std::string> seen;
    std::vector<std::shared_ptr<UserData>> users;
    for (const auto& entry : news) {
        if (!entry || !entry->User)
            continue;
        const std::string id = entry->User->UserId();
        // The id is noted before the revenge check, so canRevenge is asked at most once for a
        // player, and the first entry supplies the user. News from A, B and A again, with B
        // proposed, gives one row for A if revenge on A is allowed.
        if (id != proposed && seen.insert(id).second && canRevenge(id))
            users.push_back(entry->User);
    }
    return users;
}

std::vector<AttackTargetSimpleViewData> AttackTargetController::RevengeList(const std::string& proposed) const {
    std::vector<std::shared_ptr<VillageNewsData>> news;
    for (const auto& entry : _library->GetAll<VillageNewsData>())
        news.push_back(entry);
    std::vector<AttackTargetSimpleViewData> rows;
    for (const auto& user :
         RevengeUsers(news, proposed, [this](const std::string& id) { return _attacks->CanRevenge(id); }))
        rows.push_back(RowOf(user));
    return rows;
}

// Rebuilds the card, both tabs and the list from `_stateContext` and the services, whichever of
// them is showing. Callers set the context first.
void AttackTargetController::SetViewData() {
    const std::shared_ptr<VictimUser> victim = _victims->GetAttackVictimData().User;
    const std::string proposed = victim ? victim->UserId() : "";
    auto& card = _viewData.AttackNextData;
    card.Disabled = _stateContext != StateContextType::Default;
    card.User = victim;
    // Without a victim the frame and the level keep their earlier values, while the user is
    // cleared.
    if (victim) {
        card.UserFrameData = _frames->Of(victim);
        card.PlayerLevel = _frames->PlayerLevel(*victim);
    }
    card.UserFrameData->Dirtied.Invoke();
    auto& list = _viewData.AttackListData;
    list.Disabled = _stateContext == StateContextType::Default;
    const bool revenge = _stateContext == StateContextType::ShowListRevenge;
    // Friends count as selected while the card shows, too, but the list is disabled then.
    _viewData.FriendsTabData = {.Selected = !revenge, .Type = VillageTabType::Friends};
    _viewData.RevengeTabData = {.Selected = revenge, .Type = VillageTabType::Revenge};
    for (auto* tab : {&_viewData.FriendsTabData, &_viewData.RevengeTabData}) {
        tab->NewData.Disabled = true;
        tab->InfoBubbleData.Disabled = true;
    }
    list.Targets = revenge ? RevengeList(proposed) : FriendsList(proposed);
    // The invitation appears only on an empty friends list. An empty revenge list has its own
    // notice, and the card shows neither.
    _viewData.InviteData.Disabled = !(_stateContext == StateContextType::ShowListFriends && list.Targets.empty());
    list.RevengeEmptyState = EmptyViewViewData(!(revenge && list.Targets.empty()));
    SetState(_viewData);
}

// The row is taken by value because the coroutine goes on after the event that brought it has
// returned.
Async<> AttackTargetController::OnAttackClicked(AttackTargetSimpleViewData row) {
    if (_mutex->IsLocked() || _attacking || !row.UserData)
        co_return;
    // Raised before the first wait, so a second press in the same frame already finds it set.
    AttackingFlag attacking(this, _attacking);
    // The victim has to be chosen before the start below, which is told only the kind of attack.
    _attacks->SetSelectedVictim(row.UserData.get());
    _events->Enqueue("attack-victim-pressed",
                     _stateContext == StateContextType::ShowListRevenge ? "revenge" : "friends");
    if (row.LoaderView)
        row.LoaderView->SetShown(true);
    co_await _attacks->StartAttackWhenReady(LastAttack());
    // Reached only if the start didn't throw. From here the flag stays set until OnOpen, which
    // keeps late presses out while the window closes.
    attacking.Keep();
    if (row.LoaderView)
        row.LoaderView->SetShown(false);
    Dismiss();
}

// Unlike a press on a row, this selects no victim and doesn't ask the mutex.
Async<> AttackTargetController::OnFbImageClicked() {
    // No lock holds this tap back; a second tap while the attack starts would start a second attack.
    if (_attacking)
        co_return;
    AttackingFlag attacking(this, _attacking);
    co_await _attacks->StartAttackWhenReady(LastAttack());
    attacking.Keep();
    Dismiss();
}

// A closed window offers no action. The picture is pressed only while the card shows; on the lists
// automated play idles.
std::unique_ptr<IAutomationAction> AttackTargetController::Automate(IAutomationStrategy&) {
    if (!IsOpen())
        return nullptr;
    SceneObject* picture = Window->Object().FindDeep("TargetPicture");
    if (!_viewData.AttackNextData.Disabled && picture)
        return std::make_unique<PressOnProp>(*picture);
    return std::make_unique<IdleAction>();
}
