#pragma once

#include "economy/signals/SpinSignals.h"
#include "game/spinner/SpinData.h"
#include "ui/views/UIView.h"

class AudioController;
class Library;
class ReelColumnAnimation;

/// The debug panel's switch for the old reel sound: the looping "SlotSpin" in place of the ticks. Off as shipped.
struct ReelSoundSwitch {
    bool SoundOld = false;
};

struct ReelSpinViewData {
    bool Disabled = false;
    ReelSpinState ReelState = ReelSpinState::Idle;
    SpinData CurrentSpin;
    /// The turns' time scale.
    float SpeedUp = 1;
    /// Set by every state built on purpose.
    bool IsSet = false;

    ReelSpinViewData() = default;
    ReelSpinViewData(ReelSpinState state, SpinData spin, bool disabled, float speedUp)
        : Disabled(disabled), ReelState(state), CurrentSpin(std::move(spin)), SpeedUp(speedUp), IsSet(true) {}

    bool operator==(const ReelSpinViewData&) const = default;
};

/// The three reels. A state of Ready turns them onto its spin; they report Spinning as they start, and Idle when the
/// last has stopped.
class ReelSpinView : public UIView<ReelSpinViewData> {
public:
    static constexpr const char* ReelStateUpdate = "REEL STATE UPDATE";

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;
    void Spin();
    void OnReelDone();
    void Report(ReelSpinState state);

    Inject<Library> _library;
    Inject<AudioController> _audio;
    Inject<ReelSoundSwitch> _sounds;
    std::vector<Ref<ReelColumnAnimation>> _reels;
    int _currentType = 0;
    int _doneCount = 0;
};
