#pragma once

#include "engine/di/Roles.h"
#include "social/friends/window/MyFriendsWindow.h"
#include "ui/windows/WiredController.h"

class DataLoader;
class Library;
class MainMechanicService;
class SearchPanelComponent;
class SocialService;
class UiOrchestrator;
class UserFrames;

/// The friends list: friends and requests, which the player accepts, rejects, cancels and removes, and the search by
/// friend code. The rows follow every change of the friend list, open or not; while the list is open a row keeps its
/// place, so that a second tap never lands on the row that slid under it.
class MyFriendsController final : public WiredController<MyFriendsWindowViewData>,
                                  public IInitializable,
                                  public IUserDataUpdated {
public:
    static constexpr const char* EventOpenSearch = "OPEN_SEARCH";
    static constexpr const char* EventShareCode = "SHARE_CODE";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MyFriends; }
    /// With `true`, from the social info popup: closing returns to no menu.
    void Open(const std::any& parameters) override;
    void Initialize() override;
    void OnUpdate() override;
    void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) override;
    /// The back key closes the search, or the question whether to remove a friend, before the list.
    bool StepBack() override;

    /// The own code as it is shared: AB-CDE-FGHIJ.
    std::string FormattedDeepLink() const;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void UpdateFriendListData();
    std::vector<std::shared_ptr<FriendEntryViewViewData>> Rows() const;
    std::vector<std::shared_ptr<FriendEntryViewViewData>> HeldRows() const;
    void CloseWindow();
    void ConfirmRemoval(const std::shared_ptr<FriendEntryViewData>& row);
    void Accept(const std::shared_ptr<FriendRequestEntryViewData>& row);
    void Reject(const std::shared_ptr<FriendRequestEntryViewData>& row);
    void CancelRequest(const std::shared_ptr<FriendRequestEntryViewData>& row);
    void ShowProfile(const std::shared_ptr<FriendEntryViewViewData>& row);
    void HideConfirmation();
    void Remove();
    void InviteOnFacebook();
    void ShareCode();
    bool LoggedInToFacebook() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<SocialService> _social;
    Inject<SearchPanelComponent> _search;
    Inject<MainMechanicService> _mainMechanic;
    Inject<DataLoader> _dataLoader;
    Inject<UserFrames> _frames;
    Inject<class ShareHandler> _share;
    Inject<class FacebookDataProvider> _facebook;
    Inject<class IMessengerShare> _messenger;
    Inject<class EventService> _eventService;
    bool _ignoreMenu = false;
    /// The rows keep the order in which the window was opened.
    bool _holdOrder = false;
    MyFriendsWindowViewData _state;
};
