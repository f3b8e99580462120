/*
 * Declares the window that presents a group of players together with their names, button captions,
 * an incentive text and a further text line. The controller holds one SocialInfoWindowViewData as
 * its state, and the window's SetState takes that type, whose three parts match its three
 * children: the info panel, the group of user frames and the "More" text. Open takes the mode as
 * an untyped parameter. The controller also implements IUserDatasUpdated, so it can itself be
 * handed over as the listener for a list of users.
 */
#pragma once

#include "data/profile/FriendRecords.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class InviteFriendsService;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class RewardService;
class SocialService;
class TlFriendProvider;
class UiOrchestrator;
class UserFrames;

struct SocialInfoViewData {
    std::string Names;
    std::string ManageButtonName;
    std::string AcceptButtonName;
    std::string Incentive;
    bool DisableManage = false;
    bool DisableDecline = false;

    // Defaulted, so it compares member by member, and a field added above joins the comparison by
    // itself.
    bool operator==(const SocialInfoViewData&) const = default;
};

class SocialInfoView final : public UIView<SocialInfoViewData> {
    void Render() override;

    Child<Label> _names{"Names"};
    Child<Label> _manageText{"ManageText"};
    Child<Label> _acceptText{"AcceptText"};
    Child<Label> _incentive{"Incentive"};
    Child<SceneObject> _manage{"Manage"};
    Child<SceneObject> _decline{"Decline"};
};

class SocialInfoFrameGroup final : public UIGroupView<std::shared_ptr<UserFrameViewData>> {};

struct SocialInfoWindowViewData {
    SocialInfoViewData SocialInfoData;
    // The frames are held by shared pointer: copying the window state copies the pointers, so a
    // change to a frame through one copy shows in the others.
    std::vector<std::shared_ptr<UserFrameViewData>> SocialInfoUserData;
    SimpleUiTextViewData MorePeopleData;
};

class SocialInfoWindow final : public WiredWindow<class SocialInfoController, SocialInfoWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SocialInfoView> _info;
    Child<SocialInfoFrameGroup> _frames;
    Child<SimpleUiText> _more{"More"};
};

/// Between game actions: the players who asked to be friends, to accept at once, or the friends who joined, whose
/// invite rewards it pays; and the bot friend's offer.
class SocialInfoController final : public WiredController<SocialInfoWindowViewData>, public IUserDatasUpdated {
public:
    static constexpr int MostFrames = 3;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SocialInfo; }
    /// With `true`, the requests; otherwise the new friends.
    void Open(const std::any& parameters) override;
    bool ShowSocial();
    bool ShowBot();
    void Reset();
    void OnUserDataUpdated(const UserList& users, bool success) override;
    // Gives a reference to the live state, not a snapshot. Copy it if you need to compare the
    // state before and after a change.
    const SocialInfoWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    UserList Users() const;
    void Build(const UserList& users);
    int Claimed() const;
    void AcceptAll();
    void PayRewards();
    void FinishBot();
    void Decline();
    void CloseWindow();
    void Manage();
    void PayAfterBotJoined();

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<SocialService> _social;
    Inject<TlFriendProvider> _provider;
    Inject<RewardService> _rewards;
    Inject<InviteFriendsService> _invites;
    Inject<PlayerCurrencyService> _wallet;
    Inject<MainMechanicService> _mainMechanic;
    Inject<UserFrames> _frames;
    bool _hasInvites = false;
    bool _hasShownInvite = false;
    bool _hasShownClaim = false;
    // Starts true, unlike the field of the same name in InviteControllerBase, which starts false
    // and is set when its code texts are filled.
    bool _checkPopups = true;
    bool _waitingForBot = false;
    SocialInfoWindowViewData _state;
};
