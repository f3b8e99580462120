#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/views/BannerView.h"

#include <string>

class Animator;
class Label;
struct AnimatorStateInfo;

/// Tells when the banner's hiding has played to its end: its animator enters "DoneHide".
class NotificationPopupAnimationState final : public Component {
public:
    static constexpr const char* DoneState = "DoneHide";

    std::function<void()> OnAnimationDone;

private:
    void OnCreated() override;
    void OnStateEntered(const AnimatorStateInfo& state);

    Child<Animator> _animator;
};

struct MissionNotificationPopupViewData {
    bool ShowNotification = false;
    std::string Title;
    std::string SubTitle;
    /// The mission's `AchievementType`.
    int ObjectOnClick = 0;
    bool Disabled = true;

    bool operator==(const MissionNotificationPopupViewData&) const = default;
};

/// A daily mission is complete: the banner slides in and hides by itself after `hide-after` seconds. Its button
/// sends "CLICKED_ON_MISSION_POPUP"; it asks to be hidden with "MISSION_EVENT_HIDE", and says
/// "MISSION_EVENT_HIDING_DONE" once the hiding has played.
class MissionNotificationPopupView final : public BannerView<MissionNotificationPopupViewData> {
public:
    static constexpr const char* EventClicked = "CLICKED_ON_MISSION_POPUP";
    static constexpr const char* EventHide = "MISSION_EVENT_HIDE";
    static constexpr const char* EventHidingDone = "MISSION_EVENT_HIDING_DONE";

    MissionNotificationPopupView();

private:
    void FollowHiding(bool follow) override;
    void RenderContent() override;

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<NotificationPopupAnimationState> _animation;
};
