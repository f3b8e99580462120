/*
 * Drives a search by friend code as a small state machine. A click moves it from AwaitingInput to
 * Searching and hands the code to SocialService with this object as listener; the answer returns
 * through OnUserDataUpdated and leads to Sent or IncorrectId. The handlers change members, which
 * UpdateState then copies into the window's fields, and that call also empties the code once its
 * time is up.
 */
#include "social/friends/search/SearchPanelComponent.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "net/telemetry/EventQueue.h"
#include "social/friends/search/ISearchView.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/windows/WiredWindow.h"

REGISTER_SERVICE(SearchPanelComponent);

void SearchPanelComponent::Bind(AWiredWindow& window) {
    IEventDispatcher& events = window.EventDispatcher();
    EventDispatcherExtensions::Subscribe(events, this, EventFindFriends, [this] { OnSearchClick(); });
    EventDispatcherExtensions::Subscribe<std::string>(events, this, EventCodeChanged,
                                                      [this](const std::string& text) { CodeChanged(text); });
    EventDispatcherExtensions::Subscribe(events, this, EventCloseSearch, [this] { CloseSearch(); });
}

void SearchPanelComponent::SetOpen(bool open) {
    // Acts only on a real change, so repeated calls with the same value do not disturb a search
    // under way.
    if (open && _viewState == State::Closed)
        SetViewState(State::AwaitingInput);
    else if (!open && _viewState != State::Closed)
        SetViewState(State::Closed);
}

void SearchPanelComponent::SetViewState(State state) {
    _viewState = state;
    _stateUpdated = true;
}

void SearchPanelComponent::UpdateState(ISearchView& view) {
    // The flag outlives the clearing: the code is emptied on each call until CodeChanged resets
    // it.
    if (_clearCode && ServerTime::Now().ToUnixTimestamp() >= _tCodeActive)
        _code.clear();
    view.SearchPanelData = EmptyViewViewData(_viewState == State::Closed);
    view.SearchFindButtonData = {EventFindFriends, _viewState != State::AwaitingInput};

    SearchPlayerViewData& found = *view.SearchFriendInfoData;
    found.Disabled = _viewState != State::Sent;
    found.User = _user;
    if (_userFrameData)
        found.UserFrameData = _userFrameData;
    // Reads and resets the flag in one step, so several state changes between two calls tell the
    // card once, after its new values are in place.
    if (std::exchange(_stateUpdated, false))
        found.Dirtied.Invoke();

    // Both lines need IncorrectId and _ownCode picks between them, so at most one is enabled.
    view.SearchInvalidCodeData = EmptyViewViewData(_viewState != State::IncorrectId || _ownCode);
    view.SearchOwnCodeData = EmptyViewViewData(_viewState != State::IncorrectId || !_ownCode);
    SimpleUiInputViewData& input = view.SearchInputData;
    input.Disabled = _viewState == State::Closed || _viewState == State::Sent;
    input.EventName = EventCodeChanged;
    input.InputDisabled = _viewState != State::AwaitingInput && _viewState != State::IncorrectId;
    input.Text = _code;
    view.CloseSearchData = {EventCloseSearch, _viewState == State::Searching};
    view.SearchSearchingData = EmptyViewViewData(_viewState != State::Searching);
    view.ActiveButtonData = EmptyViewViewData(!_hasInput);
    view.InactiveButtonData = EmptyViewViewData(_hasInput);
}

void SearchPanelComponent::OnSearchClick() {
    if (_viewState != State::AwaitingInput || _code.empty() || _clearCode)
        return;
    // Set before an answer can arrive, since OnUserDataUpdated ignores answers in other states;
    // the own-code path below calls it at once.
    SetViewState(State::Searching);
    std::string code = _code;
    // Works on a copy: AB-12 is looked up as AB12 while the field keeps its dash.
    std::erase(code, '-');
    const auto me = _library->Get<MeUserData>();
    _ownCode = me && Strings::EqualIgnoringCase(Strings::Trim(code), me->UserId());
    if (_ownCode) {
        // Nobody to ask: the answer is known, and kept as long as any other.
        OnUserDataUpdated(nullptr, false);
        return;
    }
    _social->AddFriend(std::make_shared<UserData>(code), this);
}

void SearchPanelComponent::OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool) {
    // An answer that arrives after the panel was closed is dropped, so it cannot change the state
    // or start the timer.
    if (_viewState != State::Searching)
        return;
    if (!user || *user == UserData::Empty) {
        SetViewState(State::IncorrectId);
    } else {
        _user = user;
        _userFrameData = _frames->Of(user);
        SetViewState(State::Sent);
        _events->Enqueue("invited-by-user-id", user->UserId());
    }
    // An answer at second 1000 gives 1002, from when UpdateState empties the code.
    _tCodeActive = ServerTime::Now().ToUnixTimestamp() + ClearCodeTimeout;
    _clearCode = true;
}

void SearchPanelComponent::CodeChanged(const std::string& text) {
    // After a wrong code, the first change only resets _clearCode and leaves the message up; the
    // next one returns to AwaitingInput.
    if (_viewState == State::IncorrectId && !_clearCode)
        SetViewState(State::AwaitingInput);
    _code = text;
    _hasInput = !text.empty();
    _clearCode = false;
}

void SearchPanelComponent::CloseSearch() {
    if (_viewState != State::Closed)
        SetViewState(State::Closed);
}
