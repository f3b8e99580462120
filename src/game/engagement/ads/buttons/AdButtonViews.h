#pragma once

#include "game/engagement/ads/AdViewData.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

class ButtonDelegate;
class Image;
class Label;
class Templates;

/// One mark of the pie: turned to where its share begins.
class AdSliceView final : public UIView<AdSliceViewData> {
    void Render() override;

    Child<SceneObject> _target{"Mark"};
};

/// The pie's marks, made from "Blueprints/Ui/Ads/Slice" as they are needed.
class AdSliceGroup final : public UIGroupView<AdSliceViewData> {
public:
    void SetState(const std::vector<AdSliceViewData>& viewDatas) override;

private:
    Inject<Templates> _templates;
};

/// What the one video pays, on a button: one reward alone, or the lives or rolls over the coins.
class AdRegularButtonView final : public UIView<AdRegularButtonViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _buyButton{"Button"};
    Child<SceneObject> _single{"Single"};
    Child<SceneObject> _multi{"Multi"};
    Child<SceneObject> _coinSingle{"CoinSingle"};
    Child<SceneObject> _energySingle{"EnergySingle"};
    Child<SceneObject> _diceIco{"DiceIco"};
    Child<SceneObject> _energyIco{"EnergyIco"};
    Child<Label> _coinAmountTextField{"CoinText"};
    Child<Label> _coinAmountTextFieldSingle{"CoinSingleText"};
    Child<Label> _energyAmountTextField{"EnergyText"};
    Child<Label> _energyAmountTextFieldSingle{"EnergySingleText"};
};

/// The day's few videos as a pie, and the time to the next day's once they are used up.
class AdSliceButtonView final : public UIView<AdSliceButtonViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void Update() override;

    Child<ButtonDelegate> _buyButton{"Button"};
    Child<SceneObject> _single{"Single"};
    Child<SceneObject> _multi{"Multi"};
    Child<SceneObject> _coinSingle{"CoinSingle"};
    Child<SceneObject> _energySingle{"EnergySingle"};
    Child<SceneObject> _energyIco{"EnergyIco"};
    Child<Label> _coinAmountTextField{"CoinText"};
    Child<Label> _coinAmountTextFieldSingle{"CoinSingleText"};
    Child<Label> _energyAmountTextField{"EnergyText"};
    Child<Label> _energyAmountTextFieldSingle{"EnergySingleText"};
    Child<SceneObject> _panelObject{"Panel"};
    Child<AdSliceGroup> _sliceGroup{"Slices"};
    Child<Image> _pizza{"Pie"};
    Child<SceneObject> _timerContainer{"TimerContainer"};
    Child<Label> _timer{"Timer"};
};

/// An ad button in a host window. It makes its regular or its sliced child when one is first wanted, in the place
/// for outside or inside the "board_game" group. `button` names the regular one's template.
class AdButtonView final : public UIView<AdButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOW_AD";

private:
    void Configure(const Markup& markup) override;
    void DoSetUp(IUIWindow& window) override { _window = window; }
    void Render() override;
    SceneObject& Parent() const;
    /// Shows one kind of button with `data`, made from `resource` when first wanted, and hides the other kind.
    template <class Shown, class Other>
    void Show(Ref<Shown>& shown, const typename Shown::ViewData& data, const std::string& resource, Ref<Other>& other);

    Inject<Templates> _templates;
    Child<SceneObject> _regularContainer{"Regular"};
    Child<SceneObject> _boardContainer{"Board"};
    std::string _regularButtonResourceName = "AdRegular";
    Ref<IUIWindow> _window;
    Ref<AdRegularButtonView> _regularButtonView;
    Ref<AdSliceButtonView> _sliceButtonView;
};
