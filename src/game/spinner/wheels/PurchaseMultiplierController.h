/*
 * Declares the controller that ties one purchase to one turn of the multiplier wheel, along with
 * the colours of its sectors. Its private state spans several calls: Open stores the purchase,
 * OnSpinPressed fixes the result, and OnUpdate shows both until OnCollect clears them.
 */
#pragma once

#include "commerce/purchases/IAPTransactionDetails.h"
#include "commerce/shop/CommerceTarget.h"
#include "game/spinner/wheels/PurchaseMultiplierWindow.h"
#include "ui/windows/WiredController.h"

class AudioController;
class CommerceService;
class CurrenciesEvents;
class CurrencyTweens;
class DataLoader;
class Library;
class PlayerCurrencyService;
class UiOrchestrator;
struct PurchaseMultiplierResult;
struct PurchaseMultiplierSettings;
struct PurchaseMultiplierSignal;

/// The colours of the sectors' labels.
struct PurchaseMultiplierControllerSettings {
    Color FieldTextColor = Color::Hex(0xffffff);
    Color FieldTextOutline = Color::Hex(0x2e1a66);
};

/// The purchase multiplier wheel, opened with the purchase just made. A bought spin grants that purchase's goods again,
/// once fewer than the multiplier won; the wheel takes the rows of its result table in turn, and is not random.
class PurchaseMultiplierController final : public WiredController<PurchaseWheelViewComponent::Data> {
public:
    using Settings = PurchaseMultiplierControllerSettings;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PurchaseMultiplier; }
    void Open(const std::any& parameters) override;
    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnUpdate() override;
    void OnClose() override;

    void OnSpinPressed();
    void OnBuyPressed();
    void OnCollect();
    void WheelSpinStateUpdate(WheelSpinState state);
    void PurchaseMultiplierSuccess(const PurchaseMultiplierSignal& signal);
    void AddPrize(int multiplier);
    std::string GetAmountString(bool lowercase, bool multiplied) const;
    CommerceTarget GetMultiplyingProductId() const;
    static std::string RewardToString(int multiplier) { return std::to_string(multiplier) + "x"; }
    // Null without a spin record, so callers have to test it before reading the row.
    std::shared_ptr<PurchaseMultiplierResult> CurrentRow() const;

    Inject<Library> _data;
    Inject<PurchaseMultiplierSettings> _wofSettings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Settings> _settings;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<DataLoader> _dataLoader;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<AudioController> _audioController;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<CommerceService> _commerceService;

    // Empty until a window is bound, which is why OnUpdate tests it.
    std::unique_ptr<PurchaseWheelViewComponent> _wheelComponent;
    // Set by Open and emptied by OnCollect, so amounts must be read from it before collecting
    // ends.
    IAPTransactionDetails _lastPurchase;
    float _wheelAngle = 0;
    // Written from two sides: the controller sets Ready and Idle, and the wheel's reports set the
    // steps between.
    WheelSpinState _wheelState = WheelSpinState::Idle;
    // True from an accepted spin until it is collected or finished. The collect button needs this
    // as well as the state Done.
    bool _canCollect = false;
    // The multiplier won, not an amount of currency. It keeps its value until the next accepted
    // spin.
    int _reward = 0;
};
