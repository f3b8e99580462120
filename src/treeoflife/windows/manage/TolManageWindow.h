/*
 * Declares the data and views of the window that lists goods orders and the fields being worked.
 * The controller fills TolManageWindowViewData, and the window hands one list to each group and
 * the remaining members to single widgets. An order's row works out its own look from the counts
 * it is given, and its button leads back to the controller through EventCollect with the row's
 * Type.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "treeoflife/views/TolJeepEntry.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

#include <cstdint>
#include <vector>

class Image;
class Label;
// Only named as a template argument here; the controller's header includes this one, so it cannot
// be included in return.
class TolManageController;

/// An order of gold bars: how many fields are collected of how many it asks, and its rubies.
struct TolAchievementEntryViewData {
    /// The order's number.
    int Type = 0;
    std::string Title;
    // May exceed NeedToCollect, because the controller gives each order the same running count;
    // the row treats 5 of 4 as complete.
    int64_t Collected = 0;
    int64_t NeedToCollect = 0;
    int64_t RewardOneAmount = 0;
    SpritePtr RewardIcon;
    // When set, Render shows just the title and ignores the amounts.
    bool Claimed = false;
    bool Disabled = false;

    bool operator==(const TolAchievementEntryViewData&) const = default;
};

class TolAchievementEntry final : public UIView<TolAchievementEntryViewData> {
public:
    // Contains a space, not an underscore as the other event names here do; the controller uses
    // this constant rather than repeating the text.
    static constexpr const char* EventCollect = "COLLECT ACHIEVEMENT";

private:
    // Subscribes the button once for the row's window, while Render runs for the data and leaves
    // the subscription alone.
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _count{"Count"};
    Child<Image> _fill{"Fill"};
    Child<SceneObject> _bar{"Bar"};
    Child<SceneObject> _rewards{"RewardsPanel"};
    Child<Image> _rewardImage{"RewardImage"};
    Child<Label> _rewardText{"RewardText"};
    Child<SceneObject> _collect{"Collect"};
    Child<Image> _collectImage{"CollectImage"};
    Child<Label> _collectCount{"CollectCount"};
};

// The two groups add nothing to their base; separate classes let each kind of row be registered as
// a component by name.
class TolAchievementEntryGroup final : public UIGroupView<TolAchievementEntryViewData> {};
class TolJeepEntryGroup final : public UIGroupView<TolJeepEntryViewData> {};

// Both lists are rebuilt whole by the controller, so a row's place in them is no lasting identity;
// an order is told by its Type.
struct TolManageWindowViewData {
    std::vector<TolAchievementEntryViewData> OrderEntryData;
    std::vector<TolJeepEntryViewData> JeepEntryData;
    SimpleUiTextViewData FreeJeepsData;
    SimpleUiTextViewData BusyJeepsData;
    // Starts true, the value the controller also gives when some cars are busy.
    EmptyViewViewData EmptyCarViewData{true};
    SimpleUiButtonViewData GetNowButtonData{"GET_NOW"};
    EmptyViewViewData GetNowButtonView{true};
};

/// The goods orders and every field that the player's cars work, with the free and busy cars.
class TolManageWindow final : public WiredWindow<TolManageController, TolManageWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    Child<TolAchievementEntryGroup> _orders{"Orders"};
    Child<TolJeepEntryGroup> _jeeps{"Jeeps"};
    Child<SimpleUiText> _free{"FreeJeeps"};
    Child<SimpleUiText> _busy{"BusyJeeps"};
    Child<EmptyView> _empty{"NoCars"};
    // The button and the panel around it are separate children: the button's data carries the
    // event, and the panel's flag follows the special deal.
    Child<SimpleUiButton> _getNow{"GetNow"};
    Child<EmptyView> _getNowPanel{"GetNowPanel"};
};
