#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "ui/views/BannerView.h"
#include "ui/views/ObjectUIView.h"

#include <string>

class Animator;
class ButtonDelegate;
class Image;
class Label;
struct AnimatorStateInfo;

// Small views of team news and rewards that other windows embed.

struct TeamsNotificationPopupViewData {
    bool ShowNotification = false;
    std::string SubTitle;
    /// The subtitle as plain text, without its markup.
    bool NormalText = false;
    bool HideLong = false;
    bool Disabled = false;

    bool operator==(const TeamsNotificationPopupViewData&) const = default;
};

/// The team's news that slides in and hides by itself. Its button sends "CLICKED_ON_TEAM_POPUP"; when its time is
/// up it asks to be hidden with "TEAM_EVENT_HIDE", and when the hiding has played it sends "TEAM_EVENT_HIDING_DONE".
class TeamsNotificationPopupView final : public BannerView<TeamsNotificationPopupViewData> {
public:
    static constexpr const char* EventClicked = "CLICKED_ON_TEAM_POPUP";
    static constexpr const char* EventHide = "TEAM_EVENT_HIDE";
    static constexpr const char* EventHidingDone = "TEAM_EVENT_HIDING_DONE";
    /// The state of the animator that plays the hiding.
    static constexpr const char* HidingState = "Hiding";

    /// Seconds on screen of the news that asks for longer.
    float HideAfterLong = 3;

    TeamsNotificationPopupView();

private:
    void Configure(const Markup& markup) override;
    void FollowHiding(bool follow) override;
    void RenderContent() override;
    float ShownFor() const override;

    void OnStateExited(const AnimatorStateInfo& state);

    Child<Label> _subTitle{"SubTitle"};
    Child<Label> _subTitlePlain{"SubTitlePlain"};
};

struct TeamFreeGiftBadgeViewData {
    bool Disabled = false;

    bool operator==(const TeamFreeGiftBadgeViewData&) const = default;
};

/// The free gift of the team, on the teams screen's side. Its button sends "CLAIM_TEAM_FREE_GIFT".
class TeamFreeGiftBadgeView final : public UIView<TeamFreeGiftBadgeViewData> {
public:
    static constexpr const char* EventClaim = "CLAIM_TEAM_FREE_GIFT";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override {}

    Child<ButtonDelegate> _button;
};

struct TeamsParticleClearViewData : ObjectViewData {
    bool Clear = false;
};

/// Stops and clears every particle effect below it when asked to, once.
class TeamsParticleClearView final : public ObjectUIView<TeamsParticleClearViewData> {
    void Render() override;
};

struct GenericRewardViewData {
    bool Disabled = false;
    SpriteSheetAddress Reward;
    std::string Amount;

    bool operator==(const GenericRewardViewData&) const = default;
    int GetHashCode() const;
};

/// A reward's icon, with its amount when it has one.
class GenericRewardView final : public UIView<GenericRewardViewData> {
    void Render() override;

    Child<Image> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

struct ChestNotificationViewData {
    ChestNotificationViewData() = default;
    ChestNotificationViewData(std::string text, bool disabled) : Disabled(disabled), Text(std::move(text)) {}

    bool Disabled = false;
    std::string Text;

    bool operator==(const ChestNotificationViewData&) const = default;
};

/// A count bubble.
class ChestNotificationView final : public UIView<ChestNotificationViewData> {
    void Render() override;

    Child<Label> _text;
};
