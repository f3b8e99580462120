#pragma once

#include "engine/scene/Child.h"
#include "game/spinner/reels/ReelContentService.h"

#include <deque>

class AudioController;
class EventService;
class Random;
class ReelColumnItem;
class SignalBus;
class SpinnerBaseService;
struct ReelSoundSwitch;

/// One reel: an endless strip of cells, one for each symbol, that it moves and recycles as it scrolls. Height 0 is
/// the pay line, and up is positive. `spinner` is the spinner that it serves, and `element-size` a cell's height.
class ReelColumn : public Component {
public:
    /// The place in the strip of the cell on the pay line.
    int CurrentElement = 0;
    float ElementSize = 200;

    void SetReel(const ReelContentFor& info);
    /// The strip that the running events want.
    void SetCorrectReels();
    void AvatarChanged();
    void ClearReel();
    /// Moves every cell by `y`, then recycles.
    void Moving(float y);
    bool Move(Vec2 delta);
    /// Finds the cell on the pay line.
    void CheckCurrent();
    /// A symbol's place in the strip; 0 when absent.
    int PositionInList(SpinResultType ofType) const;
    void ChangeToBlur(bool isBlurry);
    int Count() const { return static_cast<int>(_views.size()); }
    SpinnerType ServedSpinner() const { return _spinnerType; }
    const std::vector<ReelInfo>& Strip() const { return _currentOrder; }
    /// Top to bottom.
    const std::deque<Ref<ReelColumnItem>>& Cells() const { return _views; }

protected:
    void Configure(const Markup& markup) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoMove(Vec2 delta);
    void Pooling();

    Child<SceneObject> _content{"Content"};
    Child<SceneObject> _cellModel{"Cell"};
    Inject<ReelContentService> _reelContent;
    Inject<EventService> _events;
    Inject<AudioController> _audio;
    Inject<SpinnerBaseService> _spinnerBase;
    Inject<SignalBus> _signal;
    Inject<Random> _random;
    Inject<ReelSoundSwitch> _sounds;
    std::deque<Ref<ReelColumnItem>> _views;
    SpinnerType _spinnerType = SpinnerType::Regular;
    TlEventType _currentEvent = TlEventType::None;
    std::vector<ReelInfo> _currentOrder;
    float _timePassed = 0;
    bool _crossed = false;
    bool _skip = false;
};
