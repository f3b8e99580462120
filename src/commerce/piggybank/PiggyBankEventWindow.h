#pragma once

#include "data/currency/CurrencyType.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class Image;
class Label;

struct PiggyBankTimerViewData : ObjectViewData {
    std::string TimeLeft;
};

class PiggyBankTimerView final : public ObjectUIView<PiggyBankTimerViewData> {
    void Render() override;
    Child<Label> _timerText;
};

struct PiggyBankProgressViewData {
    std::string DescriptionFull;
    std::string DescriptionNonFull;
    std::string DescriptionThreshold;
    int ThresholdAmount = 0;
    int MaxAmount = 0;
    int CurrentAmount = 0;
    /// What the window showed last time; the bar counts up from it to `CurrentAmount`.
    int DisplayAmount = 0;
    /// Where the threshold's mark sits along the bar.
    float Position = 0;
    CurrencyType Type = CurrencyType::None;

    bool operator==(const PiggyBankProgressViewData&) const = default;
};

/// The bank's bar, which counts up over two seconds to what the bank holds, with the threshold's mark and the text
/// of the bank's state: below the threshold, from it on, or full.
class PiggyBankProgressView final : public UIView<PiggyBankProgressViewData> {
public:
    static constexpr double TweenSeconds = 2;

private:
    void Render() override;
    void Update() override;
    void DrawState();
    void DrawAmount(double amount);
    std::string Amount(int amount) const;

    Child<Label> _descriptionNonFull{"DescriptionNonFull"};
    Child<Label> _descriptionFull{"DescriptionFull"};
    Child<Label> _descriptionThreshold{"DescriptionThreshold"};
    Child<Label> _maxAmount{"MaxAmount"};
    Child<Label> _thresholdAmount{"ThresholdAmount"};
    Child<Label> _currentAmount{"Value"};
    Child<Image> _barFill{"Fill"};
    Child<SceneObject> _threshold{"ThresholdMark"};
    Child<SceneObject> _fullState{"FullState"};
    Child<SceneObject> _nonFullState{"NonFullState"};
    Child<SceneObject> _titleNonFull{"TitleNonFull"};
    Child<SceneObject> _titleFull{"TitleFull"};
    Child<SceneObject> _titleThreshold{"TitleThreshold"};

    int _displayAmount = 0;
    int _realAmount = 0;
    /// Seconds into the count, while it runs.
    std::optional<double> _tween;
    int _tweenFrom = 0;
};

struct PiggyBankEventVisualsViewData : ObjectViewData {
    CurrencyType Type = CurrencyType::None;
};

/// The bank's look by what it holds: the coin or the energy pictures. The bar takes the matching colour.
class PiggyBankEventVisualsView final : public ObjectUIView<PiggyBankEventVisualsViewData> {
public:
    static Color BarColor(CurrencyType type);

private:
    void Render() override;

    Child<SceneObject> _coinIcons{"CoinIcons"};
    Child<SceneObject> _energyIcons{"EnergyIcons"};
};

struct PiggyBankPurchaseButtonViewData : ObjectViewData {
    std::string Price;
    /// The bank holds enough to be bought.
    bool Active = false;
    bool IsLoading = false;
};

/// Sends "BUY_PIGGY" with its state.
class PiggyBankPurchaseButtonView final : public ObjectUIView<PiggyBankPurchaseButtonViewData> {
public:
    static constexpr const char* EventBuy = "BUY_PIGGY";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _price{"Price"};
    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
    Child<SceneObject> _priceLoading{"Loading"};
    Child<ButtonDelegate> _button;
};

struct PiggyBankEventWindowViewData {
    SimpleUiTextViewData AvailableAmount;
    std::shared_ptr<PiggyBankTimerViewData> TimerData = std::make_shared<PiggyBankTimerViewData>();
    PiggyBankProgressViewData ProgressData;
    std::shared_ptr<PiggyBankPurchaseButtonViewData> PurchaseData = std::make_shared<PiggyBankPurchaseButtonViewData>();
    SimpleUiButtonViewData InfoButtonData{"PIGGY_INFO"};
    std::shared_ptr<PiggyBankEventVisualsViewData> VisualData = std::make_shared<PiggyBankEventVisualsViewData>();
};

/// The bank: what it holds, the time left, and the button that breaks it.
class PiggyBankEventWindow final : public WiredWindow<class PiggyBankEventController, PiggyBankEventWindowViewData> {
public:
    /// The width along which the threshold's mark is placed.
    float ContainerWidth() const;

private:
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiText> _availableAmount{"AvailableAmount"};
    Child<PiggyBankTimerView> _timerView{"Timer"};
    Child<PiggyBankProgressView> _progressView{"Progress"};
    Child<PiggyBankEventVisualsView> _visualView{"Visuals"};
    Child<PiggyBankPurchaseButtonView> _purchaseButtonView{"Purchase"};
    Child<SimpleUiButton> _infoButon{"Info"};
    Child<SceneObject> _containerTransform{"Track"};
    Child<SceneObject> _close{"Close"};
};
