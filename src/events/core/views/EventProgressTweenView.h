#pragma once

#include "events/core/rewards/EventRewardRowData.h"
#include "ui/anim/Tweener.h"
#include "ui/views/UIView.h"

class Image;
class Label;

/// A fill bar with a shown/maximum counter, which counts up to a new value over two seconds.
///
///     <Object view="EventProgressTweenView" offset="24"> with an `Image` "Fill", a `Label` "Value" and, for
///     `UseOffset`, an optional "Container" whose width scales the offset
///
/// `offset` is how far short of full the bar stops, in units of the container; a maximum of 0 shows an empty bar.
class EventProgressTweenView final : public UIView<EventProgressTweenViewData> {
public:
    static constexpr float CountUpSeconds = 2;

    /// Stops the count-up; with `reset` the bar shows the value it was counting to.
    void StopTweening(bool reset);
    /// The share of the bar that the offset keeps empty.
    float GetOffset() const;
    /// One step of the count-up.
    void OnChange(float value);

private:
    void Configure(const Markup& markup) override;
    void Render() override;
    void Update() override;

    void UpdateProgress();
    void SetProgressState();
    float Fill(float value) const;

    Child<Image> _progressBar{"Fill"};
    Child<Label> _progressText{"Value"};
    OptionalChild<SceneObject> _progressContainer{"Container"};
    float _progressOffset = 0;
    Inject<TweenerBuilder> _tweeners;
    std::shared_ptr<Tweener> _tweenInProgress;
    int _displayAmount = 0;
    int _realAmount = 0;
};
