/*
 * Draws the realtime tournament badge and the bubble that announces the next tier. New data enters
 * through SetState, which feeds some child views before the base class, and Render copies the rest
 * into labels and images. A rank change spans several frames: Render triggers a clip and notes its
 * name, Update follows the animator, and the end of the clip clears the note so that another can
 * start.
 */
#include "competition/realtime/window/RealtimeTournamentBadgeView.h"

#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/RealtimeTournamentSettings.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "competition/tournament/window/TournamentIncreaseAnimation.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(RealtimeTournamentBadgeView);
REGISTER_COMPONENT(RealtimeTournamentTierInfoNotification);

// The next tier's bubble.

void RealtimeTournamentTierInfoNotification::SetState(const ViewData& state) {
    _rewards->SetState(state.Rewards);
    UIView::SetState(state);
}

void RealtimeTournamentTierInfoNotification::Render() {
    _points->SetText(State.PointsNeeded);
    _title->SetText(State.TierTitle);
    if (!State.BadgeIcon.SpriteName.empty())
        _badge->SetSpriteNamed(RealtimeSpriteName(State.BadgeIcon));
    // The clock starts with the first render of a showing. Later renders find the flag set and
    // leave the start time alone, so new states don't prolong the bubble: shown at second 100, it
    // hides from second 104 on.
    if (!_animating) {
        _animating = true;
        _shownAt = ServerTime::Now();
    }
}

void RealtimeTournamentTierInfoNotification::Update() {
    UIView::Update();
    if (_animating && (ServerTime::Now() - _shownAt).TotalSeconds() >= Delay)
        Hide();
}

// Only switches the object off. The flag and the event are left to EndHiding, which OnDisable
// calls, so a bubble disabled from elsewhere reports its closing too.
void RealtimeTournamentTierInfoNotification::Hide() {
    if (!_animating)
        return;
    Object().SetActive(false);
}

void RealtimeTournamentTierInfoNotification::OnDisable() {
    UIView::OnDisable();
    EndHiding();
}

// Reads and clears the flag in one step, so the event goes out at most once per showing, and
// disabling a bubble that never rendered sends nothing.
void RealtimeTournamentTierInfoNotification::EndHiding() {
    if (!std::exchange(_animating, false))
        return;
    UIViewExtensions::Send(*this, EventClosed, State);
}

// The badge.

void RealtimeTournamentBadgeView::OnCreated() {
    // The payload callback copies State when it runs, so a press carries the badge's state of that
    // moment and not the one at creation.
    if (auto* button = Object().GetComponent<ButtonDelegate>())
        UIViewExtensions::TrySubscribe(button, EventButtonPressed, [this] { return std::any(State); });
}

void RealtimeTournamentBadgeView::SetState(const ViewData& state) {
    _bonusBar->SetState(state.NewProgressBar);
    UIView::SetState(state);
}

void RealtimeTournamentBadgeView::Render() {
    // Rank 0 stands for a rank not known yet: the loading object shows and the rank label stays
    // blank.
    _loading->SetActive(State.Rank == 0);
    _rank->SetText(State.Rank == 0 ? "" : NumberExtensions::PrettyString(State.Rank, 1000));
    _unlockPanel->SetActive(State.Unlocked);
    _lockedPanel->SetActive(!State.Unlocked);
    _progressText->SetText(State.LockedProgressText);
    _progress->SetFillAmount(State.FillAmount);
    _tierBubble->SetState(State.TierInfoBubbleData);
    _bonusInfo->SetState(State.BonusInfoData);
    if (const RealtimeTournamentThemeVisuals* visuals = _settings->GetThemeVisual(State.Theme))
        _background->SetColor(visuals->BadgeColor);
    // A clip starts only when none is requested or playing, and the request is noted in the same
    // pass, so rendering again doesn't trigger it twice. A move of 3 shows "+3" with the up clip;
    // a move of -2 shows "-2", the minus coming from the number itself.
    if (State.AnimatePositionChange && !_animating && _animationState.empty() && State.PositionsMoved != 0) {
        const bool up = State.PositionsMoved >= 1;
        (up ? _movedUp : _movedDown)
            ->SetText(up ? Format("+{}", State.PositionsMoved) : Format("{}", State.PositionsMoved));
        _animationState = up ? RankUpAnimationName : RankDownAnimationName;
        _animator->SetTrigger(up ? RankUp : RankDown);
    } else if (!_animating && _animationState.empty()) {
        // Hidden only while idle. During a clip FollowRankAnimation decides which label is
        // visible.
        _movedUp->Object().SetActive(false);
        _movedDown->Object().SetActive(false);
    }
}

// The clip hides the rank while the ranks moved show in its place; the new rank is the player's from then on.
void RealtimeTournamentBadgeView::FollowRankAnimation() {
    if (_animator->IsInState(_animationState)) {
        _animating = true;
        Label& moved = *(_animationState == RankUpAnimationName ? _movedUp : _movedDown);
        moved.Object().SetActive(!_rank->Object().IsActiveInHierarchy());
        if (moved.IsActiveAndEnabled()) {
            _service->LastTournamentRank = _service->GetTournamentRank();
            _rank->SetText(NumberExtensions::PrettyString(State.Rank, 1000));
        }
        return;
    }
    // Not in the clip's state and never seen in it means that the trigger hasn't taken effect yet,
    // so the request is kept and checked again next frame. Once the state has been seen, leaving
    // it means the clip is over.
    if (!_animating)
        return;
    _movedUp->Object().SetActive(false);
    _movedDown->Object().SetActive(false);
    _increase->OnAnimationDone();
    _animating = false;
    _animationState.clear();
}

void RealtimeTournamentBadgeView::Update() {
    UIView::Update();
    if (!_animationState.empty())
        FollowRankAnimation();
    const int64_t second = Countdown::Second();
    if (second == _lastSecond)
        return;
    _lastSecond = second;
    const TimeSpan left = State.TimeEnd - ServerTime::Now();
    const TimeSpan shown = Countdown::Left(left);
    // The choice looks at the raw time left, not at the value prepared for display: 25 hours takes
    // the long form, exactly 24 hours the simple one, and zero or less the finished text.
    const std::string text = left.TotalHours() > 24 ? DateTimeExtensions::ToPrettyTimeString(shown, false)
                             : left <= TimeSpan()   ? Localize("TournamentFinished")
                                                    : DateTimeExtensions::ToPrettySimpleTime(shown);
    _timer->SetText(text);
    _lockedTimer->SetText(text);
}
