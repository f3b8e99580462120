/*
 * Declares the views for wanted marks: two token counters and a list row for a marked player. The
 * counters hold their state by value and can compare it, while the rows share theirs by pointer.
 * That sharing lets a row write its position into the state on a tap and pass the same object to
 * the window.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/system/TimeSpan.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

class Label;
class UserData;

// The wanted marks' counters and list rows, for the screens that sell and show the marks.

struct WantedBottomBarViewData {
    int64_t WantedTokensLeft = 0;
    bool Disabled = false;

    bool operator==(const WantedBottomBarViewData&) const = default;
};

class WantedBottomBar final : public UIView<WantedBottomBarViewData> {
public:
    static constexpr const char* EventGetMore = "GET_MORE_WANTED_TOKENS";

private:
    void Render() override;

    Child<Label> _count{"Count"};
};

struct VillageWantedBottomViewData {
    int TokenCount = 0;

    bool operator==(const VillageWantedBottomViewData&) const = default;
};

class VillageWantedBottomView final : public UIView<VillageWantedBottomViewData> {
public:
    static constexpr const char* EventInfo = "INFO_CLICKED";
    static constexpr const char* EventBuy = "BUY_TOKENS_CLICKED";

private:
    void Render() override;

    Child<Label> _count{"Count"};
};

/// A marked player, until their mark runs out.
struct VillageWantedItemViewData : ObjectViewData {
    std::shared_ptr<::UserData> UserData;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    // Render shows this value as it stands; the row does not count down by itself.
    TimeSpan Time;
    // Filled in by the row when it is tapped, so it means nothing before that.
    Vec2 ScreenPosition;
};

class VillageWantedItemView final : public ObjectUIView<VillageWantedItemViewData> {
public:
    static constexpr const char* EventBackground = "BACKGROUND";

private:
    void OnCreated() override;
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _time{"Time"};
    // Added to the centre of the name label, not of the whole row, to place ScreenPosition.
    Vec2 _infoPanelOffset{0, -40};
};

// Holds pointers, so whoever kept a row's state also sees the position written at a tap.
class VillageWantedGroupView final : public UIGroupView<std::shared_ptr<VillageWantedItemViewData>> {};
