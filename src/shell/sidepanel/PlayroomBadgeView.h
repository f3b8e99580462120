/*
 * Describes a room's badge by value: its lock flag, its room and a notification that it shares
 * with whoever fills it. The view switches its children from that state.
 */
#pragma once

#include "shell/PlayroomRoom.h"
#include "ui/views/UIView.h"
#include "ui/widgets/NotificationViews.h"

class ButtonDelegate;

struct PlayroomBadgeViewData {
    bool Locked = false;
    PlayroomRoom RoomType = PlayroomRoom::BoardGame;
    std::shared_ptr<BubbleNotificationViewData> NotificationData;

    bool operator==(const PlayroomBadgeViewData& other) const {
        // Compares what the notification says, not which object says it: two separate objects with
        // equal text and flag count as the same. Null gives nullopt, so null equals null but
        // differs from a notification with an empty text.
        const auto notification = [](const PlayroomBadgeViewData& data) {
            return data.NotificationData
                       ? std::optional(std::pair(data.NotificationData->Text, data.NotificationData->Disabled))
                       : std::nullopt;
        };
        return Locked == other.Locked && RoomType == other.RoomType && notification(*this) == notification(other);
    }
};

/// The side panel's badge of a playroom room, locked or not, with its notification. A tap sends
/// "PLAYROOM_BADGE_PRESSED" with its data.
class PlayroomBadgeView final : public UIView<PlayroomBadgeViewData> {
public:
    static constexpr const char* EventPressed = "PLAYROOM_BADGE_PRESSED";

    void Render() override;

private:
    void DoSetUp(IUIWindow& window) override;

    Child<SceneObject> _locked{"Locked"};
    Child<SceneObject> _unlocked{"Unlocked"};
    OptionalChild<BubbleNotificationView> _notificationView;
    Child<ButtonDelegate> _button;
};
