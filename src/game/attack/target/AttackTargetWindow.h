/*
 * Declares the state and the views of the window that offers a player to attack. One window state
 * nests a state for each part, and the window passes each to its child, so data flows down only.
 * Taps go the other way, as the event names that the views declare. The row and the card share no
 * state, though both show a frame, a name and a level.
 */
#pragma once

#include "game/village/views/VillageTabButton.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/gifts/GiftsWindow.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Label;
class UserData;

/// The proposed next target: their picture, which attacks them, and the ways to the two lists.
struct AttackNextViewData {
    bool Disabled = false;
    // Starts as an empty frame rather than null, so a fresh card state already has one to pass on.
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    std::shared_ptr<UserData> User;
    int PlayerLevel = 0;

    // Shared pointers compare by address. Two states with the same contents but separate frame
    // objects are unequal, while a user changed in place leaves them equal.
    bool operator==(const AttackNextViewData&) const = default;
};

class AttackNextView final : public UIView<AttackNextViewData> {
public:
    static constexpr const char* EventFriends = "FRIENDS_CLICKED";
    static constexpr const char* EventRevenge = "REVENGE_CLICKED";
    static constexpr const char* EventPicture = "FB_IMAGE_CLICKED";

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _level{"PlayerLevel"};
    // Id of the user whose name and level the labels hold; Render returns early while the state
    // still has that id.
    std::string _shownUser;
};

/// One listed player, with an attack button and a busy indicator while their attack loads.
struct AttackTargetSimpleViewData {
    bool Disabled = false;
    // The leading colons are needed because the member takes the name of its own type.
    std::shared_ptr<::UserData> UserData;
    // Null until set, unlike the loader's state below; the view then keeps the frame it has.
    std::shared_ptr<UserFrameViewData> UserFrameData;
    std::shared_ptr<ObjectViewData> LoaderView = std::make_shared<ObjectViewData>();
    int PlayerLevel = 0;

    bool operator==(const AttackTargetSimpleViewData&) const = default;
};

class AttackTargetSimpleView final : public UIView<AttackTargetSimpleViewData> {
public:
    static constexpr const char* EventAttack = "ATTACK_CLICKED";

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<LoaderView> _loader{"Loader"};
    Child<Label> _name{"Name"};
    Child<Label> _level{"PlayerLevel"};
};

/// As many rows as the list shows at once.
class AttackTargetSimpleGroupView final : public UIGroupView<AttackTargetSimpleViewData> {};

struct AttackTargetListViewData {
    bool Disabled = true;
    std::vector<AttackTargetSimpleViewData> Targets;
    EmptyViewViewData RevengeEmptyState{true};

    bool operator==(const AttackTargetListViewData&) const = default;
};

class AttackTargetListView final : public UIView<AttackTargetListViewData> {
    void Render() override;

    Child<AttackTargetSimpleGroupView> _rows{"Rows"};
    Child<EmptyView> _revengeEmpty{"RevengeEmpty"};
};

// Has no equality operator, unlike the card's and the list's states: SetState passes on every part
// each time.
struct AttackTargetWindowViewData {
    AttackNextViewData AttackNextData;
    AttackTargetListViewData AttackListData;
    // The tab types are set here, so even a default window state tells its two tabs apart.
    VillageTabButtonViewData FriendsTabData{.Type = VillageTabType::Friends};
    VillageTabButtonViewData RevengeTabData{.Type = VillageTabType::Revenge};
    GiftInviteViewData InviteData;
};

// Declared only, because the controller's header includes this one for the view data.
class AttackTargetController;

/// The proposed target's card, or the lists of friends and of players to take revenge on.
class AttackTargetWindow final : public WiredWindow<AttackTargetController, AttackTargetWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    Child<AttackNextView> _next{"Next"};
    Child<AttackTargetListView> _list{"List"};
    Child<VillageTabButton> _friendsTab{"FriendsTab"};
    Child<VillageTabButton> _revengeTab{"RevengeTab"};
    Child<GiftInviteView> _invite{"Invite"};
};
