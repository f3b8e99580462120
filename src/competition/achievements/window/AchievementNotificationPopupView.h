#pragma once

#include "ui/views/BannerView.h"

#include <string>

class Label;
struct AnimatorStateInfo;

struct AchievementNotificationPopupViewData {
    bool ShowNotification = false;
    std::string Title;
    std::string SubTitle;
    /// Handed back on a press: the `AchievementType` announced.
    int ObjectOnClick = -1;
    bool Disabled = false;
    /// The stages shown as done.
    int Stage = 0;

    bool operator==(const AchievementNotificationPopupViewData&) const = default;
};

/// The banner that announces a reached stage over any screen. The window that holds it decides what it shows: its
/// button sends "CLICKED_ON_ACHIEVEMENT_POPUP"; when its time is up it asks to be hidden with
/// "ACHIEVEMENT_EVENT_HIDE", and once the hiding has played it sends "ACHIEVEMENT_EVENT_HIDING_DONE".
class AchievementNotificationPopupView final : public BannerView<AchievementNotificationPopupViewData> {
public:
    static constexpr const char* EventHide = "ACHIEVEMENT_EVENT_HIDE";
    static constexpr const char* EventHidingDone = "ACHIEVEMENT_EVENT_HIDING_DONE";
    static constexpr const char* EventClickedOnPopup = "CLICKED_ON_ACHIEVEMENT_POPUP";
    /// The state of the animator that follows the hiding.
    static constexpr const char* DoneHideState = "DoneHide";
    static constexpr int Markers = 5;

    AchievementNotificationPopupView();

private:
    void FollowHiding(bool follow) override;
    void RenderContent() override;

    void OnStateEntered(const AnimatorStateInfo& state);

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<SceneObject> _extraStages{"ExtraStages"};
    Child<SceneObject> _stage1{"Stage1"};
    Child<SceneObject> _stage2{"Stage2"};
    Child<SceneObject> _stage3{"Stage3"};
    Child<SceneObject> _stage4{"Stage4"};
    Child<SceneObject> _stage5{"Stage5"};
};
