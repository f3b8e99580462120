/*
 * Declares what the window for assigning cars shows and the views that show it. The controller
 * fills one TolGetToWorkWindowViewData and hands it over whole; the window passes each member to
 * the child that draws it. Presses travel the other way as event names stored in the button data.
 * Those names have to equal the constants in the controller, since nothing but the text links
 * them.
 */
#pragma once

#include "data/currency/CurrencyType.h"
#include "social/friends/profile/PictureViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Animator;
class Image;
class SpriteSheetResourceLoader;
// A forward declaration is enough for the template argument below, and the controller's header
// includes this one, so including it here would make a circle.
class TolGetToWorkController;

// Serves both sides of the field. The controller decides which person is home and which is
// visitor, so the view needs no notion of whose tree it is.
struct TolGetToWorkUserViewData {
    UserRawImageViewData UserImage;
    std::string UserName;
    /// The player's cars on the field, with two decimals.
    std::string Power;
    // Switches the panel around the number, not the number's text, which is set either way.
    bool ShowPower = false;
    bool Disabled = false;

    bool operator==(const TolGetToWorkUserViewData&) const = default;
};

/// One side of a field: the owner's or the visitor's picture, name and cars.
class TolGetToWorkUserView final : public UIView<TolGetToWorkUserViewData> {
    void Render() override;

    Child<UserRawImageView> _picture{"Picture"};
    Child<Label> _name{"Name"};
    Child<Label> _power{"Power"};
    Child<SceneObject> _powerPanel{"PowerPanel"};
};

// Texts and switches for the lower panel. Each switch is worked out by the controller, so the view
// compares no counts or prices itself.
struct TolGetToWorkButtonViewData {
    std::string CollectTitle;
    bool CollectActive = false;
    bool SpeedupAvailable = false;
    bool StartButtonAvailable = false;
    std::string SpeedupCost;
    bool SpeedupActive = false;
    // None means that no price was found, and Render then leaves the icon alone.
    CurrencyType SpeedupCurrency = CurrencyType::None;
    bool Disabled = false;
    bool IsSet = false;

    bool operator==(const TolGetToWorkButtonViewData&) const = default;
};

class TolGetToWorkButtonView final : public UIView<TolGetToWorkButtonViewData> {
    void Render() override;

    Child<Label> _speedupCost{"SpeedupCost"};
    Child<Image> _speedupCurrency{"SpeedupCurrency"};
    // Supplies the currency icon, which is known only by its path once the price's currency is
    // known.
    Inject<SpriteSheetResourceLoader> _sprites;
    Child<SceneObject> _speedupActive{"SpeedupOn"};
    Child<SceneObject> _speedupInactive{"SpeedupOff"};
    Child<Label> _collectTitle{"CollectTitle"};
    Child<SceneObject> _collectActive{"CollectOn"};
    Child<SceneObject> _collectInactive{"CollectOff"};
    Child<SceneObject> _speedupPanel{"SpeedupPanel"};
    Child<SceneObject> _startPanel{"StartPanel"};
};

struct TolGetToWorkCarViewData {
    /// A trigger of the car's animator, or none.
    std::string Animation;
    // Holds back the trigger: with Jump set but Ready false the car stays still.
    bool Ready = false;
    bool Disabled = false;

    bool operator==(const TolGetToWorkCarViewData&) const = default;
};

class TolGetToWorkCarView final : public UIView<TolGetToWorkCarViewData> {
public:
    // The trigger's name, shared with the controller; it has to match a trigger in the car's
    // animator.
    static constexpr const char* Jump = "Jump";

private:
    void Render() override;
    Child<Animator> _animator;
};

struct TolGetToWorkWindowViewData {
    SimpleUiTextViewData GoodsTitle;
    SimpleUiTextViewData CarAmountShortData;
    SimpleUiTextViewData CarAmountLongData;
    SimpleUiTextViewData TimeData;
    // The text is crossed but the press is not: it equals the controller's EventDecreaseClicked,
    // whose handler takes one car away. Changing one of the two names means changing both.
    SimpleUiButtonViewData DecreaseButtonData{"INCREASE_CARS"};
    SimpleUiButtonViewData IncreaseButtonData{"DECREASE_CARS"};
    SimpleUiButtonViewData StartButtonData{"START_WORK"};
    SimpleUiButtonViewData SpeedupButtonData{"CAR_SPEEDUP"};
    // From here down the controller fills the members at run time, whereas the buttons above
    // already carry all they need to report a press.
    SimpleUiImageViewData ItemIconData;
    SimpleUiTextViewData ItemAmountData;
    TolGetToWorkCarViewData CarViewData;
    // Always the tree's owner, who is the player on their own tree and the other person on a
    // visit.
    TolGetToWorkUserViewData HomeData;
    TolGetToWorkUserViewData VisitorData;
    EmptyViewViewData TimeLeftPanelData;
    TolGetToWorkButtonViewData ButtonPanelData;
};

/// How many cars work a field: the player chooses, sees how long it takes, and starts.
class TolGetToWorkWindow final : public WiredWindow<TolGetToWorkController, TolGetToWorkWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    Child<SimpleUiText> _goodsTitle{"Ribbon"};
    Child<SimpleUiText> _carAmountShort{"CarAmountShort"};
    Child<SimpleUiText> _carAmountLong{"CarAmountLong"};
    Child<SimpleUiText> _time{"Time"};
    Child<SimpleUiButton> _decrease{"Decrease"};
    Child<SimpleUiButton> _increase{"Increase"};
    Child<SimpleUiButton> _start{"Start"};
    Child<SimpleUiButton> _speedup{"Speedup"};
    Child<SimpleUiImageView> _itemIcon{"ItemIcon"};
    Child<SimpleUiText> _itemAmount{"ItemAmount"};
    Child<TolGetToWorkCarView> _car{"Car"};
    Child<TolGetToWorkUserView> _home{"Home"};
    Child<TolGetToWorkUserView> _visitor{"Visitor"};
    Child<EmptyView> _timeLeftPanel{"TimeLeftPanel"};
    Child<TolGetToWorkButtonView> _buttonPanel{"ButtonPanel"};
};
