#pragma once

#include "engine/base/Math.h"
#include "game/spinner/wheels/WheelOfFortuneWindow.h"
#include "ui/windows/WiredController.h"

class AudioController;
class Library;
class ProfileDataService;
struct WheelOfFortuneSettings;
struct WheelOfFortuneSpin;

struct WheelOfFortuneControllerSettings {
    Color FieldTextColor = Color::Hex(0xffffff);
    Color FieldTextOutline = Color::Hex(0x2e1a66);
};

/// The wheel of fortune. It lands on the sector that the next row of "WofResults" names, a buyer's or not, and
/// collecting keeps the sector's multiplier for the shop. A turn costs nothing, and once a turn has started the
/// wheel does not turn again while the game runs. Nothing in the game opens it by itself.
class WheelOfFortuneController final : public WiredController<WheelViewComponentData> {
public:
    using Settings = WheelOfFortuneControllerSettings;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::WheelOfFortune; }
    void OnUpdate() override;
    /// Whether the wheel is due: never, in this game.
    bool OpenIfMust() { return false; }
    /// "x3", with thousands grouped.
    static std::string RewardToString(int64_t reward);

private:
    void OnWindowBound() override;
    void OnSpinPressed();
    void OnCollect();
    void OnBuyPressed();
    void WheelSpinStateUpdate(const WheelSpinEventData& data);
    /// The sector of the row at that position, or none without rows or multipliers.
    std::optional<int> SectorOf(int row, const WheelOfFortuneSpin& spin) const;
    std::shared_ptr<WheelOfFortuneSpin> SavedSpin() const;

    Inject<Library> _data;
    Inject<WheelOfFortuneSettings> _wofSettings;
    Inject<Settings> _settings;
    Inject<AudioController> _audioController;
    Inject<ProfileDataService> _profile;
    std::unique_ptr<WheelViewComponent> _wheelComponent;
    float _wheelAngle = 0;
    WheelSpinState _wheelState = WheelSpinState::Idle;
    bool _canCollect = false;
    int64_t _reward = 0;
    bool _startedSpin = false;
};
