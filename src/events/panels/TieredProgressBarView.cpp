/*
 * Switches between the simple and the tiered bar and fills only the one that is shown, so the
 * hidden bar keeps what it last held.
 */
#include "events/panels/TieredProgressBarView.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Slider.h"
#include "events/core/views/ProgressBarView.h"

REGISTER_COMPONENT(TieredProgressBarView);

void TieredProgressBarView::SetState(const ViewData& state) {
    _simpleBar->SetActive(!state.TieredBar);
    _tieredBar->SetActive(state.TieredBar);
    if (state.TieredBar) {
        _rewardItems->SetState(state.RewardItems);
        _fillBar->SetFillAmount(state.TieredPercentage);
        _slider->SetValueWithoutNotify(state.TieredPercentage);
        // Both numbers count from the tier's start: with MinPoints 100, MaxPoints 300 and
        // CurrentPoints 150 the label reads "50/200".
        _currentSliderAmount->SetText(
            Format("{}/{}", state.CurrentPoints - state.MinPoints, state.MaxPoints - state.MinPoints));
        _sliderAmountObject->SetActive(true);
    } else {
        _progressBar->SetState(state.SimpleData);
    }
    State = state;
}
