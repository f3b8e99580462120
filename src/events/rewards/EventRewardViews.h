#pragma once

#include "data/kinds/TlEventType.h"
#include "economy/LootBox.h"
#include "events/core/rewards/EventRewardRows.h"
#include "ui/views/UIView.h"

#include <string>
#include <vector>

class Button;
class KilnStoreView;
class Label;
class UniversalBundleView;

/// What a content view of the event reward window shows.
struct EventRewardViewDataBase {
    /// One box for each reward; only the gift layout reads them.
    std::vector<LootBox> LootBoxes;
    /// The event's name in its colours.
    std::string EventTitle;
    /// The sentence under the title.
    std::string RegularInfo;
    /// The sign between the rewards and the add-on rewards.
    std::string AddOnInfo;
    /// Several rewards are shown as one list.
    bool ClaimAll = false;
    std::vector<EventPanelRewardViewData> RegularRewardData;
    std::vector<EventPanelRewardViewData> AddOnRewardData;
    bool Disabled = false;
    /// The theme of this content view.
    TlEventType ThemeType = TlEventType::None;

    bool operator==(const EventRewardViewDataBase&) const = default;
};

/// The list of a claim of several rewards: up to six in a fixed grid, more in a scrolling list.
class EventRewardClaimAllView final : public UIView<EventRewardViewDataBase> {
public:
    static constexpr size_t MaxFixedRows = 6;

private:
    void Render() override;

    Child<SceneObject> _claimAllFixed{"ClaimAllFixed"};
    Child<SceneObject> _claimAllPooled{"ClaimAllPooled"};
    Child<EventPanelRewardGroup> _fixedRewardGroup{"ClaimAllFixed"};
    Child<EventPanelRewardPooledGroup> _pooledRewardGroup{"ClaimAllPooled"};
};

/// The common layout: a title, a sentence, the rewards, and the add-on rewards after a "+".
class EventRewardView : public UIView<EventRewardViewDataBase> {
protected:
    void DoSetUp(IUIWindow& window) override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _regularInfo{"RegularInfo"};
    Child<Label> _addOnInfo{"AddOnInfo"};
    Child<EventPanelRewardGroup> _regularRewardGroup{"RegularRewards"};
    Child<EventPanelRewardGroup> _addOnRewardGroup{"AddOnRewards"};
    Child<EventRewardClaimAllView> _rewardGroup{"ClaimAll"};
    Child<SceneObject> _claimAllConatiner{"ClaimAll"};
    Child<Button> _collectButton{"Collect"};
    OptionalChild<UniversalBundleView> _universalBundleView{"Bundle"};
};

/// The common layout on a festival's own art.
class FestivalRewardView final : public EventRewardView {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;

    OptionalChild<KilnStoreView> _main{"Main"};
    OptionalChild<KilnStoreView> _localized{"Localized"};
    TlEventType _previous = TlEventType::None;
};

/// The build event's gift: every box's contents as one list.
class EventRewardGiftView final : public UIView<EventRewardViewDataBase> {
public:
    /// For an animation or a control of the template: puts the lists below back at their start.
    void OnUpdate();

private:
    void DoSetUp(IUIWindow& window) override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<Label> _regularInfo{"RegularInfo"};
    Child<EventPanelRewardPooledGroup> _rewardGroup{"Rewards"};
    Child<Button> _collectButton{"Collect"};
};

struct EventRewardTitleViewData {
    TlEventType Type = TlEventType::None;

    bool operator==(const EventRewardTitleViewData&) const = default;
};

/// A title line that says which event paid, with a collect button.
class EventRewardTitleView final : public UIView<EventRewardTitleViewData> {
public:
    static constexpr std::string_view EventButtonPressed = "COLLECT";

    /// The event's name in the title, by its type.
    static std::string TitleName(TlEventType type);

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _title{"Title"};
    OptionalChild<Button> _button{"Collect"};
};
