/*
 * Declares a button view whose state carries two things: an animation flag for the animator, and
 * the data of a notification bubble that is a view of its own.
 */
#pragma once

#include "ui/views/RefreshUIView.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/NotificationViews.h"

class Animator;
class Button;

struct AltTaskButtonViewData : ObjectViewData {
    SharedViewData<BubbleNotificationViewData> NotificationViewData{"", true};
    bool Animate = false;
};

/// Opens the tasks. The nearest animator gets the bool "Animate".
class AltTaskButtonView final : public RefreshUIView<AltTaskButtonViewData> {
public:
    static constexpr const char* EventTasksButtonClick = "OPEN TASKS";

    // Defaulted in the source file, where Button and Animator are complete types; here they are
    // only declared.
    AltTaskButtonView();

    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void OnCreated() override;
    void Render() override;

    Child<Button> _button;
    Child<BubbleNotificationView> _notificationView;
    Child<Animator> _animator;
};
