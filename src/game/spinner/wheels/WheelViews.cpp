/*
 * Draws what surrounds the turning wheel and fires the animations of the reward and the confetti.
 * The sector group spaces its views evenly around the circle, while the reward and confetti views
 * turn a change of state into animator triggers.
 */
#include "game/spinner/wheels/WheelViews.h"

#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(WheelSectorView);
REGISTER_COMPONENT(WheelSectorGroup);
REGISTER_COMPONENT(WheelRewardView);
REGISTER_COMPONENT(WheelConfettiView);
REGISTER_COMPONENT(WheelOfFortuneHint);

void WheelSectorView::Render() {
    _reward->SetText(State.Reward);
    if (State.ChangeColor) {
        _reward->SetColor(State.BaseColor);
        _reward->SetOutlineColor(State.OutlineColor);
    }
}

// With 8 sectors a share is 45 degrees: sector 2 is turned to -90, its wedge fills an eighth of
// the circle, and both wedge and spoke are turned by 22.5. The half share centres the clockwise
// fill on the sector's label.
void LayOutWheelSectors(const std::vector<Ref<UIViewBase>>& sectors, size_t count, const std::vector<Color>& colors) {
    if (count == 0)
        return;
    const float share = 360.f / static_cast<float>(count);
    // The share comes from count, so with fewer views than that the rest of the wheel stays empty;
    // surplus views are left as they are.
    for (size_t i = 0; i < std::min(count, sectors.size()); ++i) {
        SceneObject& sector = sectors[i]->Object();
        // Turning the wheel by i shares brings sector i under the pointer.
        sector.SetRotation({0, 0, -share * static_cast<float>(i)});
        if (SceneObject* spoke = sector.Find("Spoke"))
            spoke->SetRotation({0, 0, share / 2});
        if (SceneObject* wedgeObject = sector.Find("Wedge")) {
            auto& wedge = wedgeObject->RequireComponent<Image>();
            wedge.SetFillDirection(FillDirection::Clockwise);
            wedge.SetFillAmount(1.f / static_cast<float>(count));
            wedgeObject->SetRotation({0, 0, share / 2});
            if (!colors.empty())
                wedge.SetColor(colors[i % colors.size()]);
        }
    }
}

std::vector<Color> ReadWheelColors(const Markup& markup) {
    std::vector<std::string> texts;
    markup.Read("colors", texts);
    std::vector<Color> colors;
    for (const std::string& text : texts) {
        Color color;
        if (!Markup::Convert(text, color))
            markup.Fail("colors=\"" + text + "\" is not a colour");
        colors.push_back(color);
    }
    return colors;
}

void WheelSectorGroup::Configure(const Markup& markup) {
    _colors = ReadWheelColors(markup);
}

void WheelSectorGroup::SetState(const std::vector<WheelSectorViewData>& viewDatas) {
    UIGroupView::SetState(viewDatas);
    // Runs after the base has taken the new data, because it places the views that belong to it.
    LayOutWheelSectors(Elements(), viewDatas.size(), _colors);
}

void WheelRewardView::Render() {
    _reward->SetText(State.Reward);
    // Stores the new state and compares it with the old one, so a render that changes just the
    // text does not fire a trigger again.
    if (std::exchange(_lastState, State.WheelState) == State.WheelState)
        return;
    if (State.WheelState == WheelSpinState::Done)
        _animator->SetTrigger("ShowReward");
    else if (State.WheelState == WheelSpinState::Collect)
        _animator->SetTrigger("CollectReward");
}

// Play turning false sends nothing, so a burst that has started is not stopped from here.
void WheelConfettiView::Render() {
    if (State.Play)
        _animator->SetTrigger("Play");
}
