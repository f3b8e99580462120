/*
 * Declares the data and the views of the gifts window: four tabs, a list of friends' rows, and the
 * parts around them. Each view pairs with a plain data struct that holds all it needs, and
 * GiftsWindowViewData gathers these structs, so a single SetState call refreshes the whole window.
 * Clicks go the other way, as events named by the constants in the tab and row views.
 */
#pragma once

#include "data/profile/GiftRecords.h"
#include "engine/base/Math.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/invites/InviteFriendsButtonView.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;

/// The tabs of the gifts window, in the order of their numbers.
NAMED_ENUM(GiftsSectionType, SuperGift = 0, Spins, Coins, Puzzle);

struct GiftTabButtonViewData {
    // Must stay the first member: GiftsWindowViewData sets each tab's section by a brace
    // initializer that gives this value alone.
    GiftsSectionType SectionType = GiftsSectionType::Spins;
    /// Waiting gifts of the tab's kind from friends.
    int UnclaimedCount = 0;
    bool On = false;
    std::string Title;
    bool Disabled = false;

    bool operator==(const GiftTabButtonViewData&) const = default;
};

class GiftTabButtonView final : public UIView<GiftTabButtonViewData> {
public:
    static constexpr const char* EventClicked = "GIFT_TAB_CLICKED";

private:
    void Render() override;

    Child<SceneObject> _on{"On"};
    Child<Label> _title{"Text"};
    Child<SceneObject> _bubble{"Bubble"};
    Child<Label> _count{"Count"};
};

/// A friend's row of one tab: claim, send, or a greyed button that tells when the next gift can go.
struct GiftsItemViewData : ObjectViewData {
    // May be null; the row then shows an empty name.
    std::shared_ptr<UserData> User;
    // May be null; the frame then keeps what it showed before.
    std::shared_ptr<UserFrameViewData> UserFrameData;
    GiftType Type = GiftType::Coins;
    /// What a claim pays.
    int Amount = 0;
    bool CanSend = false;
    // Takes precedence over CanSend: while it is true, the row offers the claim and hides the send
    // button.
    bool CanClaim = false;
    Color TitleColor;
    int PlayerLevel = 0;
    // Names an Energy gift in dice instead of spins; it makes no difference to coins or puzzle
    // pieces.
    bool BoardGameGroup = false;
};

class GiftsItemView final : public ObjectUIView<GiftsItemViewData> {
public:
    static constexpr const char* EventSend = "GIFT_ITEM";
    static constexpr const char* EventClaim = "CLAIM_ITEM";
    static constexpr const char* EventCantSend = "CANT_PRESS";

private:
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _level{"PlayerLevel"};
    Child<Label> _title{"GiftTitle"};
    Child<SceneObject> _send{"Send"};
    Child<SceneObject> _claim{"Claim"};
    Child<SceneObject> _greyed{"Greyed"};
    // Switched off on each Render, whatever the state says.
    Child<SceneObject> _countdown{"Countdown"};
};

// The rows are held by shared pointer, which makes comparing two lists a comparison of identity
// and not of content.
class GiftsGroupView final : public UIGroupViewPooled<std::shared_ptr<GiftsItemViewData>> {};

struct GiftUseAllViewData {
    bool Active = false;
    // Starts disabled, so the button stays away unless the window's data asks for it.
    bool Disabled = true;

    bool operator==(const GiftUseAllViewData&) const = default;
};

/// Claims every gift at once; never shown.
class GiftUseAllView final : public UIView<GiftUseAllViewData> {
    void Render() override;

    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
};

struct GiftInviteViewData {
    bool Disabled = true;
    bool IsSet = false;
    InviteFriendsButtonViewData UniversalButtonData;

    bool operator==(const GiftInviteViewData&) const = default;
};

/// Shown to a player without friends.
class GiftInviteView final : public UIView<GiftInviteViewData> {
    void Render() override;

    // A layout may leave this child out, so Render tests it before use.
    OptionalChild<InviteFriendsButtonView> _universal{"UniversalInvite"};
};

struct GiftHintViewData {
    std::string Title;
    bool Disabled = false;

    bool operator==(const GiftHintViewData&) const = default;
};

class GiftHintView final : public UIView<GiftHintViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
};

struct GiftsWindowViewData {
    // Each tab is bound to its section here; the counts, titles and selection are filled in later.
    // Data that replaces a whole tab entry has to carry the section again.
    GiftTabButtonViewData CoinSectionButtonData{GiftsSectionType::Coins};
    GiftTabButtonViewData SpinSectionButtonData{GiftsSectionType::Spins};
    GiftTabButtonViewData PuzzleSectionButtonData{GiftsSectionType::Puzzle};
    GiftTabButtonViewData SuperGiftSectionButtonData{GiftsSectionType::SuperGift};
    // Build new row objects to show a change: the window skips the list when these pointers equal
    // those it already holds.
    std::vector<std::shared_ptr<GiftsItemViewData>> GiftListData;
    GiftUseAllViewData CollectAllData;
    SimpleUiButtonViewData LogInData{"LOG IN", true};
    GiftInviteViewData InviteData;
    GiftHintViewData GiftHintData;
    EmptyViewViewData ExtraBackground{true};
    SimpleUiTextViewData TimeTillRefreshData{"", true};
};

// Naming the controller with the word class inside the template argument declares it on the spot,
// so this header needs no include of the controller. The source file includes its full definition.
class GiftsWindow final : public WiredWindow<class GiftsController, GiftsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<GiftTabButtonView> _coinTab{"CoinsTab"};
    Child<GiftTabButtonView> _spinTab{"SpinsTab"};
    Child<GiftTabButtonView> _puzzleTab{"PuzzleTab"};
    Child<GiftTabButtonView> _superGiftTab{"SuperGiftTab"};
    Child<GiftsGroupView> _list;
    Child<GiftUseAllView> _collectAll;
    Child<SimpleUiButton> _logIn{"LogIn"};
    Child<GiftInviteView> _invite;
    Child<GiftHintView> _hint;
    Child<EmptyView> _extraBackground{"ExtraBackground"};
    Child<SimpleUiText> _countdown{"TimeTillRefresh"};
};
