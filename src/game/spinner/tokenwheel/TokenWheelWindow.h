#pragma once

#include "events/core/rewards/EventRewardRows.h"
#include "game/spinner/tokenwheel/TokenWheelService.h"
#include "game/spinner/wheels/WheelVisualView.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

class Animator;
class WheelAnimation;

/// The data of "WHEEL STATE UPDATE" from the token wheel.
struct TokenWheelSpinEventData {
    TokenWheelSpinState WheelState = TokenWheelSpinState::Idle;
};

struct TokenWheelAnimatorViewData : ObjectViewData {
    float WheelAngle = 0;
    TokenWheelSpinState WheelState = TokenWheelSpinState::Idle;
};

/// The turn of the token wheel. A state of Ready starts it; it reports Spinning at once and Done when it stops, and
/// its animator's states report Show and Finish.
class TokenWheelAnimatorView : public ObjectUIView<TokenWheelAnimatorViewData> {
public:
    static constexpr const char* WheelStateUpdate = "WHEEL STATE UPDATE";

private:
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;
    void Report(TokenWheelSpinState state);

    Child<WheelAnimation> _wheelAnimation;
    OptionalChild<Animator> _animator;
    float _duration = 10;
    float _delay = 0.3f;
    int _cycles = 2;
};

/// On the token wheel's animator: leaving "DailySpinShow" reports Show, leaving any other of its states Finish.
class TokenWheelAnimationState final : public AnimatorStateExitReporter {
public:
    std::function<void(TokenWheelSpinState)> OnAnimationDone;

private:
    void Exited(const std::string& state) override;
};

struct TokenWheelTicketAnimViewData : ObjectViewData {
    bool Play = false;
};

/// A token goes into the wheel. When it is in, after two seconds, the view sends "TICKET_ANIMATION_DONE".
class TokenWheelTicketAnimView : public ObjectUIView<TokenWheelTicketAnimViewData> {
public:
    static constexpr const char* TicketAnimationDone = "TICKET_ANIMATION_DONE";

private:
    void Render() override;
    Async<> EndLater();

    Child<SceneObject> _animation{"TokenFlight"};
    float _endsIn = 2;
    Async<> _ending;
};

struct TokenWheelButtonVisualsViewData : ObjectViewData {
    bool InActive = false;
};

/// The spin button, lit or greyed.
class TokenWheelButtonVisualsView : public ObjectUIView<TokenWheelButtonVisualsViewData> {
    void Render() override;

    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
};

struct TokenWheelSectorViewData {
    bool Jackpot = false;
    std::vector<EventPanelCustomRewardViewData> SecorRewards;

    bool operator==(const TokenWheelSectorViewData&) const = default;
};

/// One sector: the first of its rewards, or the jackpot's picture.
class TokenWheelSectorView : public UIView<TokenWheelSectorViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override;

    Child<EventPanelCustomRewardView> _reward;
    Child<SceneObject> _rewardObject{"Reward"};
    Child<SceneObject> _jackpotObject{"Jackpot"};
};

/// Lays the sixteen sectors around the wheel, as prize wheels do; `colors` gives the wedges' colours in turn.
class TokenWheelSectorGroup : public UIGroupView<TokenWheelSectorViewData> {
public:
    void SetState(const std::vector<TokenWheelSectorViewData>& viewDatas) override;

private:
    void Configure(const Markup& markup) override;

    std::vector<Color> _colors;
};

struct TokenWheelWindowViewData {
    std::vector<TokenWheelSectorViewData> WheelSectors;
    /// The token balance.
    SharedViewData<SimpleUiTimerViewData> SpinTokenAmount{"", false};
    SimpleUiButtonViewData SpinButtonData{"SPIN_TOKEN_WHEEL", false};
    SharedViewData<TokenWheelAnimatorViewData> TokenWheelAnimatorData;
    SharedViewData<TokenWheelTicketAnimViewData> TicketAnimation;
    SharedViewData<TokenWheelButtonVisualsViewData> SpinButtonVisuals;
};

class TokenWheelWindow final : public WiredWindow<class TokenWheelController, TokenWheelWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TokenWheelSectorGroup> _sectors{"Sectors"};
    Child<SimpleUiTimer> _tokenAmount{"TokenAmount"};
    Child<SimpleUiButton> _spinButton{"Spin"};
    Child<TokenWheelAnimatorView> _wheel{"Wheel"};
    Child<TokenWheelTicketAnimView> _ticket{"Ticket"};
    Child<TokenWheelButtonVisualsView> _buttonVisuals{"Spin"};
};
