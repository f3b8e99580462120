#pragma once

// The windows that spend or sell the tree's two boosts: the tornado that redraws the fields, and the car speed-up,
// with an "out of" popup for each.

#include "economy/PlayerCurrencySmallView.h"
#include "game/engagement/outof/others/OutOfRowsController.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class AsyncProcessor;
class CommerceService;
class Library;
class PlayerCurrencyService;
class ShopController;
class TolService;
struct TolServiceSettings;
class UiOrchestrator;

struct TolRefreshGoodsWindowViewData {
    SimpleUiButtonViewData RefreshButtonData{"REFRESH_GOODS"};
    SimpleUiTextViewData AvailableData;
    PlayerCurrencySmallViewData ButtonText;
    /// The button's label where it shows no price.
    SimpleUiTextViewData ButtonLabel;
};

/// The tornado: free once the interval has passed, bought otherwise.
class TolRefreshGoodsController final : public WiredController<TolRefreshGoodsWindowViewData> {
public:
    static constexpr const char* EventRefreshClicked = "REFRESH_GOODS";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolRefreshGoods; }
    void OnUpdate() override { SetViewData(); }
    const TolRefreshGoodsWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override { SetViewData(); }
    void SetViewData();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TolService> _tolService;
    Inject<PlayerCurrencyService> _currency;
    Inject<CommerceService> _commerce;
    TolRefreshGoodsWindowViewData _state;
};

class TolRefreshGoodsWindow final : public WiredWindow<TolRefreshGoodsController, TolRefreshGoodsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _button{"Refresh"};
    Child<SimpleUiText> _available{"Available"};
    Child<PlayerCurrencySmallView> _price{"Price"};
    Child<SimpleUiText> _label{"Label"};
};

struct TolSpeedIncreaseWindowViewData {
    SimpleUiTextViewData SpeedInfoData;
    SimpleUiTextViewData SpeedHintData;
    SimpleUiTextViewData AmountLeftData;
    SimpleUiButtonViewData UseButtonData{"ACTIVATE_BOOST"};
    SimpleUiButtonViewData AddMoreButtonData{"ADD_MORE_BOOSt"};
    bool UseButtonActive = false;
};

/// Starts the car boost with a saved speed-up. Nothing in the game gives speed-ups, so its button leads to the shop.
class TolSpeedIncreaseController final : public WiredController<TolSpeedIncreaseWindowViewData> {
public:
    static constexpr const char* EventUseClicked = "ACTIVATE_BOOST";
    static constexpr const char* EventAddMoreClicked = "ADD_MORE_BOOSt";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolSpeedIncrease; }
    void Open(const std::any& parameters) override;
    const TolSpeedIncreaseWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Use();
    void FocusShop();

    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<TolService> _tolService;
    Inject<TolServiceSettings> _settings;
    Inject<ShopController> _shop;
    Inject<AsyncProcessor> _async;
    bool _throughAssignCars = false;
    TolSpeedIncreaseWindowViewData _state;
};

class TolSpeedIncreaseWindow final : public WiredWindow<TolSpeedIncreaseController, TolSpeedIncreaseWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiText> _info{"Info"};
    Child<SimpleUiText> _hint{"Hint"};
    Child<SimpleUiText> _amountLeft{"AmountLeft"};
    Child<SimpleUiButton> _use{"Use"};
    Child<SimpleUiButton> _addMore{"AddMore"};
    Child<SceneObject> _useOn{"UseOn"};
    Child<SceneObject> _useOff{"UseOff"};
};

struct TolOutOfTornadoWindowViewData {
    SimpleUiTextViewData MultiplierData{.Disabled = true};
    std::vector<OutOfItemViewData> Offers;
};

/// Tornado tokens for a refresh that could not be paid. No flow opens it.
class TolOutOfTornadoController final : public OutOfRowsController<TolOutOfTornadoWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolOutOfTornado; }

private:
    void OnOpen() override;
};

class TolOutOfTornadoWindow final : public WiredWindow<TolOutOfTornadoController, TolOutOfTornadoWindowViewData> {
    void SetState(const ViewData& state) override {
        _offers->SetState(state.Offers);
        _multiplier->SetState(state.MultiplierData);
    }

    Child<OutOfItemViewGroup> _offers;
    Child<SimpleUiText> _multiplier{"Multiplier"};
};

struct TolOutOfSpeedIncreaseWindowViewData {
    std::vector<OutOfItemViewData> Offers;
    SimpleUiTextViewData MultiplierData{.Disabled = true};
    std::string TitleMainText;
    std::string SubTitleText;
};

/// Speed-ups for a boost that could not be paid; closing goes back to the speed-up window. No flow opens it.
class TolOutOfSpeedIncreaseController final : public OutOfRowsController<TolOutOfSpeedIncreaseWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolOutOfSpeedIncrease; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Back();
};

class TolOutOfSpeedIncreaseWindow final
    : public WiredWindow<TolOutOfSpeedIncreaseController, TolOutOfSpeedIncreaseWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<OutOfItemViewGroup> _offers;
    Child<SimpleUiText> _multiplier{"Multiplier"};
    Child<Label> _title{"Ribbon/Title"};
    Child<Label> _subTitle{"SubTitle"};
};
