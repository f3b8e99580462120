/*
 * Declares the data of a news bubble and the view that shows it for a while. The view appears only
 * for data with Animate set, and a flag and a pending task track its time on screen.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/ObjectUIView.h"

struct HeaderVillageNewsViewData : ObjectViewData {
    std::shared_ptr<UserFrameViewData> UserFrameData;
    std::string Title;
    bool Animate = false;
    std::string Subtitle;
    std::string TimeAgo;
};

/// News in a bubble, which goes after `delay` seconds or on a tap, and then sends "BUBBLE CLOSED".
class HeaderVillageNewsView final : public ObjectUIView<HeaderVillageNewsViewData> {
public:
    void SetState(const std::shared_ptr<HeaderVillageNewsViewData>& state) override;

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnDisable() override;
    void Render() override;
    Async<> HideLater();
    void Hide();
    void FinalizeClose();

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"Subtitle"};
    Child<Label> _timeAgo{"TimeAgo"};
    Child<Animator> _animator;
    Child<Button> _button;
    OptionalChild<UserFrameView> _frame;
    float _delay = 4;
    // True from the opening until the first call of Hide or a disable.
    bool _delayInProgress = false;
    // The running wait, kept so that a new opening or a disable can cancel it.
    Async<> _hiding;
};
