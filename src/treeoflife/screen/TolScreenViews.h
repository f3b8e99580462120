#pragma once

// The views of the tree of life's screen: one field with its goods, cars and time, and the buttons around them.

#include "engine/render/Sprite.h"
#include "game/village/views/BuildNotificationView.h"
#include "social/friends/profile/PictureViews.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"

#include <memory>

class Animator;
class ButtonDelegate;
class Image;
class Label;
class UserData;

struct TolCollectorViewData {
    std::shared_ptr<UserData> User;
    int CarAmount = 0;
    bool Disabled = false;
    SpritePtr Image;

    bool operator==(const TolCollectorViewData&) const = default;
};

/// Whose cars work a field, and how many: the owner's picture, the car and the count.
class TolCollectorView final : public UIView<TolCollectorViewData> {
    void Render() override;

    Child<::Image> _carIcon{"Car"};
    Child<Label> _carAmount{"CarAmount"};
    Child<UserRawImageView> _picture{"Picture"};
};

struct TolResourceViewData {
    bool Disabled = false;
    SpritePtr Image;

    bool operator==(const TolResourceViewData&) const = default;
};

class TolResourceView final : public UIView<TolResourceViewData> {
    void Render() override;
    Child<::Image> _image{"Goods"};
};

struct TolCollectorTimeViewData {
    bool Disabled = false;
    std::string TimeLeft;

    bool operator==(const TolCollectorTimeViewData&) const = default;
};

class TolCollectorTimeView final : public UIView<TolCollectorTimeViewData> {
    void Render() override;
    Child<Label> _time{"Time"};
};

struct TolCarAnimationViewData {
    bool Driving = false;
    bool Boosted = false;
    bool Disabled = false;

    bool operator==(const TolCarAnimationViewData&) const = default;
};

/// The car drives while cars work the field; the booster shows while the boost runs.
class TolCarAnimationView final : public UIView<TolCarAnimationViewData> {
public:
    static constexpr const char* AnimDriving = "Driving";

private:
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;

    Child<Animator> _animator;
    Child<SceneObject> _booster{"Booster"};
    bool _driveSet = false;
};

struct TolProgressViewData {
    TolCollectorViewData Collector;
    TolResourceViewData Resource;
    TolCollectorTimeViewData TimeData;
    TolCarAnimationViewData CarAnimationData;
    EmptyViewViewData WholeObjectData;
    EmptyViewViewData FinishNowData;
    SimpleUiTextViewData Price;
    /// In percent.
    float Progress = 0;
    /// The field's place on the tree.
    int Index = 0;
    bool Disabled = false;

    bool operator==(const TolProgressViewData&) const = default;
};

/// One field: its goods, how far they have grown, and the cars on it. A tap sends "RESOURCE_PRESSED".
class TolProgressView final : public UIView<TolProgressViewData> {
public:
    static constexpr const char* EventResourcePressed = "RESOURCE_PRESSED";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    /// The progress bar's fill.
    Child<::Image> _fill{"Fill"};
    Child<Label> _percent{"Percent"};
    Child<TolCollectorView> _collector;
    Child<TolResourceView> _resource;
    Child<TolCollectorTimeView> _time;
    Child<TolCarAnimationView> _carAnimation;
    Child<EmptyView> _wholeObject{"Whole"};
    Child<EmptyView> _finishNow{"FinishNow"};
    Child<ButtonDelegate> _button;
    Child<SceneObject> _ownerPanel{"Owner"};
    Child<SimpleUiText> _price{"Price"};
};

class TolProgressGroupView final : public UIGroupView<TolProgressViewData> {};

struct TolClosedViewData {
    std::string Text;
    std::string TextHeader;
    bool Disabled = false;

    bool operator==(const TolClosedViewData&) const = default;
};

/// The notice over a locked tree: what unlocks it.
class TolClosedView final : public UIView<TolClosedViewData> {
    void Render() override;
    Child<Label> _text{"Text"};
    Child<Label> _header{"Header"};
};

struct TolRefreshButtonViewData {
    bool Disabled = false;
    bool Animate = false;

    bool operator==(const TolRefreshButtonViewData&) const = default;
};

/// The tornado button. The screen never sets its state, so it stands still.
class TolRefreshButtonView final : public UIView<TolRefreshButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "REFRESH";
    static constexpr const char* ANIMATE_CONST = "Animate";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    OptionalChild<Animator> _animator{"Tornado"};
    bool _animating = false;
};

struct TolManageCarsButtonViewData {
    bool Disabled = false;
    BuildNotificationViewData NotificationData;

    bool operator==(const TolManageCarsButtonViewData&) const = default;
};

class TolManageCarsButton final : public UIView<TolManageCarsButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "MANAGE_CARS";

private:
    void DoSetUp(IUIWindow& window) override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override {}

    Child<ButtonDelegate> _button;
    Child<BuildNotificationView> _badge{"Badge"};
};

struct TolTradeGoodsButtonViewData {
    bool Disabled = false;
    /// The trades that the goods in hand pay for.
    BuildNotificationViewData NotificationData;

    bool operator==(const TolTradeGoodsButtonViewData&) const = default;
};

class TolTradeGoodsButton final : public UIView<TolTradeGoodsButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "TRADE_GOODS";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<BuildNotificationView> _badge{"Badge"};
};

struct TolSpecialDealButtonViewData {
    bool Disabled = false;
    std::string TimeLeft;

    bool operator==(const TolSpecialDealButtonViewData&) const = default;
};

class TolSpecialDealButtonView final : public UIView<TolSpecialDealButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "SPECIAL_DEAL";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<Label> _timeLeft{"TimeLeft"};
};
