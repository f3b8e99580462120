#pragma once

#include "engine/base/Math.h"
#include "game/engagement/dailyspin/window/DailySpinWindow.h"
#include "ui/windows/WiredController.h"

class AltTutorial;
class AudioController;
class CommerceService;
class DailySpinHelper;
class EventQueue;
class InAppPurchaseService;
class InteractionMutex;
class Library;
class SignalBus;
class UiOrchestrator;
class VibrationController;
struct ApplicationPausingSignal;
struct GameSettingsSettings;

struct DailySpinControllerSettings {
    Color RegularFieldTextColor = Color::Hex(0xffffff);
    Color RegularFieldTextOutline = Color::Hex(0x2e1a66);
    Color PremiumFieldTextColor = Color::Hex(0xfff3b0);
    Color PremiumFieldTextOutline = Color::Hex(0x8a4b00);
};

/// The daily wheel's window. It builds the whole state again on every update from `DailySpinHelper` and the profile.
/// While the wheel turns it holds the interaction lock, and cannot be closed.
class DailySpinController final : public WiredController<WheelViewComponentData>, public IInitializable {
public:
    using Settings = DailySpinControllerSettings;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::DailySpin; }
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return false; }
    void Initialize() override;

    /// A bought spin waits, or the free one is due.
    bool SpinPossible();
    int GetPremiumSpinId() const;

private:
    void OnWindowBound() override;
    void OnSpinPressed();
    void OnCollect();
    void OnBuyPressed();
    void WheelSpinStateUpdate(WheelSpinState state);
    void ClosePopup();
    void OnApplicationPausing(const ApplicationPausingSignal& signal);

    Inject<Library> _data;
    Inject<DailySpinHelper> _dailySpinHelper;
    Inject<InteractionMutex> _mutex;
    Inject<GameSettingsSettings> _globalSettings;
    Inject<Settings> _settings;
    Inject<SignalBus> _signal;
    Inject<AudioController> _audioController;
    Inject<EventQueue> _eventQueue;
    Inject<CommerceService> _commerceService;
    Inject<VibrationController> _vibrationController;
    Inject<UiOrchestrator> _orchestrator;
    Inject<InAppPurchaseService> _inAppPurchaseService;
    Inject<AltTutorial> _tutorial;
    std::unique_ptr<WheelViewComponent> _wheelComponent;
};
