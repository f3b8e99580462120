#pragma once

#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/views/ViewContracts.h"

#include <cstdint>
#include <string>

class ButtonDelegate;
class Image;
class Label;

/// The village's build button. Two states are alike when they agree on being set, hidden and highlighted.
struct BuildButtonViewData {
    BuildButtonViewData() = default;
    BuildButtonViewData(bool disabled, bool highlight, bool customSort, int customSortOrder)
        : Disabled(disabled),
          Highlight(highlight),
          CustomSort(customSort),
          CustomSortOrder(customSortOrder),
          IsSet(true) {}

    bool Disabled = false;
    bool Highlight = false;
    bool CustomSort = false;
    int CustomSortOrder = 0;
    bool IsSet = false;

    bool operator==(const BuildButtonViewData& other) const {
        return IsSet == other.IsSet && Disabled == other.Disabled && Highlight == other.Highlight;
    }
};

/// With a canvas of its own it comes to the front while highlighted, at its custom order when it has one.
class BuildButtonView final : public UIView<BuildButtonViewData> {
public:
    static constexpr const char* EventButtonClick = "BUILD";
    int DefaultSort = 1;

private:
    void DoSetUp(IUIWindow& window) override;
    void OnSettingState(const BuildButtonViewData& old, const BuildButtonViewData& next) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    OptionalChild<class Canvas> _canvas{""};
};

/// A unit's income: what it holds of what it can hold, or what it earns an hour.
struct PassiveIncomeViewData : ObjectViewData {
    int UnitId = 0;
    bool ShowCount = false;
    int64_t CoinCount = 0;
    int64_t CoinGainRate = 0;
    int64_t MaxCount = 0;
};

class PassiveIncomeView final : public ObjectUIView<PassiveIncomeViewData> {
public:
    static constexpr const char* EventCollectIncome = "UNIT COLLECT INCOME";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    OptionalChild<ButtonDelegate> _button;
    Child<Label> _text{"Text"};
    OptionalChild<Image> _fill{"Fill"};
};

/// One badge for each unit.
class PassiveIncomeViewGroup final : public UIGroupView<std::shared_ptr<PassiveIncomeViewData>> {};

struct FixAllViewData : ObjectViewData {
    std::string Text;
    std::string PriceText;
};

class FixAllView final : public ObjectUIView<FixAllViewData> {
public:
    static constexpr const char* FixAllButtonClicked = "FIX_ALL_BUTTON_CLICKED";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<Label> _text{"Text"};
    Child<Label> _price{"Price"};
};
