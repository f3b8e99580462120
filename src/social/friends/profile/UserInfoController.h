#pragma once

#include "data/profile/FriendRecords.h"
#include "social/friends/profile/UserInfoWindow.h"
#include "ui/windows/WiredController.h"

class ConnectionService;
class IServer;
class InfoMsngrService;
class Library;
class PlayerCurrencyService;
class PlayerExperienceService;
struct ProfileDataExtendedJson;
class SocialService;
class TeamMemberEntry;
class TeamsService;
class IProfileTrophies;
struct Trophy;
class SpriteSheetResourceLoader;
struct TeamsSettings;
class UiOrchestrator;
class UserFrames;
struct RequestError;
struct UserPictureChangedSignal;

/// The profile window: the player's own, where they rename themselves and choose a picture, or another player's,
/// fetched from the server, with what the player can do about them.
class UserInfoController final : public WiredController<UserInfoWindowViewData>, public IUserDataUpdated {
public:
    static constexpr size_t MaxNameLength = 10;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::UserInfo; }
    /// A `UserData` of the player or a friend; a `UserDataOfAStranger` for anyone; a team's member by the entry that
    /// shows them (`Ref<TeamMemberEntry>`), which the action panel is told of. Nothing keeps the last player.
    void Open(const std::any& parameters) override;
    void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) override;

    /// What the window shows.
    const UserInfoWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void GetExtendedProfileData();
    void OnExtendedProfile(const ProfileDataExtendedJson& answer);
    void OnExtendedProfileError(const std::string& userId, const RequestError& error);
    void SetViews(bool own);
    void SetButtons(const UserData& subject, bool own);
    void SetFrame(const std::shared_ptr<UserData>& subject, bool isMe);
    void SetTrophies(const std::vector<Trophy>& won);
    void Push();
    void ClosePopup();
    /// An attack's sling, hidden by the opening, shows again once.
    void ShowSling();

    void AddFriend();
    void SendInvite();
    void OpenActionPanel();
    void ShowNameChange();
    void NameInputChanged(const std::string& text);
    void ConfirmNameChange();
    void CancelNameChange();
    void ShowPictureChange();
    void FillPictures();
    void PictureSelected(const PictureSelectViewData& entry);
    void ClosePictureChange();
    void OnOwnRecordChanged();
    bool NameOk() const { return !_name.empty(); }
    void Alert(const std::string& text, bool error);

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<IServer> _server;
    Inject<SocialService> _social;
    Inject<UserFrames> _frames;
    Inject<PlayerCurrencyService> _wallet;
    Inject<PlayerExperienceService> _experience;
    Inject<ConnectionService> _connection;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<TeamsService> _teams;
    Inject<IProfileTrophies> _trophies;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<TeamsSettings> _teamsSettings;

    std::string _name;
    std::shared_ptr<UserData> _lastUserData;
    Ref<TeamMemberEntry> _lastTeamMemberEntry;
    std::shared_ptr<ProfileDataExtendedJson> _extendedProfileData;
    bool _imageLoading = false;
    bool _myInfo = false;
    bool _subscribed = false;
    bool _slingHidden = false;
    UserInfoWindowViewData _state;
    const UserInfoWindowViewData _emptyState = [] {
        UserInfoWindowViewData empty;
        empty.UserFrameData = std::make_shared<UserFrameViewData>();
        empty.NameChangeData = std::make_shared<NameChangeViewData>();
        empty.PictureChangeData = std::make_shared<PictureChangeViewData>();
        return empty;
    }();
};
