#pragma once

#include "engine/base/Owner.h"
#include "game/spinner/reels/ReelCurveDealer.h"
#include "game/spinner/reels/SpinnerAnimationData.h"

class ReelColumn;

/// Where a reel is along its turn: whole turns of the strip, section by section, plus the cells that bring the dealt
/// symbol to the pay line at the end.
class ReelSpinTween {
public:
    bool ShowDebug = false;
    /// The whole distance.
    float EndValue = 0;

    void SetUpTween(const ReelAnimationSpin& data, int afterModulo, const ReelColumn& reel, float speedUp);
    /// The distance at a time of the turn, in `res`; true once the turn is over.
    bool GetValue(float currentTime, float& res);
    void RefreshDealerData(const ReelAnimationContainer* animations);
    /// The distance of so many turns and cells, in whole cells of a rounded height.
    float CalculateEnd(int cycles, int modulo) const;

private:
    void Prepare(int section);
    float ScaledStart(int section) const;
    int CyclesBefore(int section) const;

    ReelCurveDealer _dealer;
    const AnimationCurve* _currAnim = nullptr;
    ReelAnimationSpin _animationSpin;
    Ref<const ReelColumn> _reel;
    int _currentIndex = 0;
    float _lastTotalTime = 0;
    int _afterModulo = 0;
    float _lastEnd = 0;
    float _sectionLength = 0;
    float _speedUp = 1;
};
