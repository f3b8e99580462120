#pragma once

#include "data/currency/CurrencyType.h"
#include "engine/di/Inject.h"
#include "engine/system/DateTime.h"
#include "ui/views/UIView.h"

class Animator;
class ButtonDelegate;
class Image;
class Label;
class SignalBus;
struct PiggyBankProgressedSignal;

struct PiggyBankBadgeViewData {
    std::string Title;
    DateTime TimeEnd;
    int CurrentAmount = 0;
    /// Up to the threshold, then from it to the top.
    float FillAmount = 0;
    bool ThresholdReached = false;
    bool FullBank = false;
    CurrencyType Type = CurrencyType::None;

    bool operator==(const PiggyBankBadgeViewData&) const = default;
};

/// The side panel's piggy bank: its time, what it holds and a bar. A filling plays "+amount", and the amount and bar
/// change when the coins have landed. A tap sends "SHOW_PIGGY_BANK".
class PiggyBankBadgeView final : public UIView<PiggyBankBadgeViewData> {
public:
    static constexpr const char* AnimEventFull = "Full";
    static constexpr const char* AnimEventCollect = "Collecting";
    static constexpr const char* EventButtonPressed = "SHOW_PIGGY_BANK";

private:
    void DoSetUp(IUIWindow& window) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Render() override;
    void OnProgressed(const PiggyBankProgressedSignal& signal);
    void OnAnimationDone();

    Child<Label> _title{"Title"};
    Child<Label> _currentAmount{"Amount"};
    Child<Label> _addedAmount{"Added"};
    Child<Label> _timer{"Timer"};
    Child<Image> _progressBar{"Fill"};
    Child<SceneObject> _checkmarkObject{"Checkmark"};
    Child<ButtonDelegate> _button;
    Child<Animator> _animator{"Body"};
    Child<SceneObject> _fullState{"FullState"};
    Child<SceneObject> _nonFullState{"NonFullState"};
    Child<SceneObject> _coinIcon{"CoinIcon"};
    Child<SceneObject> _energyIcon{"EnergyIcon"};
    Inject<SignalBus> _signals;
    bool updateOnce = false;
    int64_t _lastSecond = -1;
};
