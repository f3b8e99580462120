#pragma once

#include "data/profile/FriendRecords.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"

#include <cstdint>
#include <memory>
#include <string>

class AWiredWindow;
class EventQueue;
class Library;
class SocialService;
class UserFrames;
struct ISearchView;
struct UserFrameViewData;

/// The search by friend code inside a window: it sends an invitation to the player with the typed code, and shows
/// whom it found, that it found nobody, or that the code is the player's own. Each window has one of its own.
class SearchPanelComponent final : public Owner, public IUserDataUpdated {
public:
    NESTED_ENUM(State, Closed = 0, AwaitingInput, Searching, IncorrectId, Sent);

    static constexpr const char* EventCloseSearch = "CLOSE_SEARCH";
    static constexpr const char* EventFindFriends = "FIND_FRIENDS";
    static constexpr const char* EventCodeChanged = "CODE_CHANGED";
    /// How long the code stays after a result, in seconds.
    static constexpr int ClearCodeTimeout = 2;

    void Bind(AWiredWindow& window);
    bool IsOpen() const { return _viewState != State::Closed; }
    void SetOpen(bool open);
    State ViewState() const { return _viewState; }
    void SetViewState(State state);

    /// Fills the window's search fields. Every frame.
    void UpdateState(ISearchView& view);
    void OnSearchClick();
    void CodeChanged(const std::string& text);
    void CloseSearch();
    void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) override;

private:
    Inject<SocialService> _social;
    Inject<EventQueue> _events;
    Inject<UserFrames> _frames;
    Inject<Library> _library;
    State _viewState = State::Closed;
    std::string _code;
    std::shared_ptr<UserData> _user;
    std::shared_ptr<UserFrameViewData> _userFrameData;
    bool _stateUpdated = false;
    int64_t _tCodeActive = 0;
    bool _clearCode = false;
    bool _hasInput = false;
    /// The wrong code was the player's own.
    bool _ownCode = false;
};
