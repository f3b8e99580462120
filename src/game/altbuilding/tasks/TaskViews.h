/*
 * Defines a task row, its data and the group that lists such rows. The same data travels both
 * ways: the controller fills it in to draw the row, and gets it back with a press.
 */
#pragma once

#include "data/records/AltTaskData.h"
#include "engine/async/Async.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"

class Animator;
class UniversalImageView;

struct SubTaskItemViewData {
    std::string Title;
    std::string Description;
    // Already formatted for display; the controller asks the task service again when it needs to
    // check the cost.
    std::string Price;
    // Tells the controller which task a press is for.
    TaskAddress SubtaskAddress;
    StringHash IconData;
    bool AnimateDisappear = false;
    bool AnimateOffer = false;
    /// In a press's event: where the price's picture is on screen.
    Vec2 Position;
    bool ShowIcoCleaningJob = false;
    ::TaskStatus TaskStatus = TaskStatus::None;

    bool operator==(const SubTaskItemViewData&) const = default;
};

/// A row of the tasks window.
class SubTaskItemView final : public UIView<SubTaskItemViewData> {
public:
    static constexpr const char* EventPressed = "SUBTASK ITEM PRESSED";
    static constexpr const char* EventAnimationDone = "TASK ANIMATION DONE";

    SubTaskItemView();
    // Gives code outside the row access to the button's scene object.
    SceneObject& PayButton() const;

private:
    void OnCreated() override;
    // A row that is hidden midway drops its exit routine, so no finished event is sent for it.
    void OnDisable() override { _disappearing.Cancel(); }
    void Render() override;
    Async<> Disappear();

    Child<Label> _title{"Name"};
    Child<Label> _description{"About"};
    Child<Label> _price{"Price"};
    Child<SceneObject> _coin{"Currency"};
    Child<SceneObject> _cleaningJob{"Cleaning"};
    Child<UniversalImageView> _icon;
    Child<ButtonDelegate> _button;
    Child<Animator> _animator;
    Async<> _disappearing;
};

class SubTasksView final : public UIGroupView<SubTaskItemViewData> {};
