/*
 * Shows the tournament badge and dresses it in its theme. New state is first handed to the child
 * views and then to the base, and rendering fills the texts and panels from it and may start a
 * rank animation. While that plays, the animator's event swaps the place number, and the frame
 * update counts the time down, hides the move labels and tells the increase controller that it is
 * over. The theme setter works apart from this and replaces sprites by object name once the
 * pictures are there.
 */
#include "competition/tournament/window/TournamentBadgeView.h"

#include "competition/tournament/window/TournamentIncreaseAnimation.h"

#include "competition/tournament/TournamentService.h"
#include "competition/tournament/TournamentSettings.h"
#include "competition/tournament/TournamentSignals.h"
#include "core/extensions/DateTimeExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/InteractionMutex.h"

REGISTER_COMPONENT(TournamentBadgeView);
REGISTER_COMPONENT(TournamentBadgeThemeSetter);

// 4 of 10 gives 0.4 and 12 of 10 stays at 1. Testing `need` first keeps a 0 out of the division.
float TournamentBadgeView::ProgressFill(int current, int need) {
    return need > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(need), 0.f, 1.f) : 0.f;
}

void TournamentBadgeView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventButtonPressed, State); });
    // Both move labels start hidden; Render shows the one that fits the move and AnimationDone
    // hides them again.
    _movedUp->Object().SetActive(false);
    _movedDown->Object().SetActive(false);
    // The number changes as the badge turns, at the event of its rank clip.
    _animator->OnEvent("OnUpdateTournamentRank", this, &TournamentBadgeView::OnUpdateTournamentRank);
}

void TournamentBadgeView::SetState(const ViewData& state) {
    _progressTweenView->SetState(state.NewProgressBar);
    _typeVisuals->SetState(state.TypeVisualData);
    // The theme setter is an optional child, so a badge without one keeps the art of its template.
    if (_themeSetter)
        _themeSetter->SetState({.Theme = state.Theme, .IsSet = true});
    UIView::SetState(state);
}

void TournamentBadgeView::ShowTime() {
    const std::string text = DateTimeExtensions::ToShortTimeString(Countdown::Left(State.TimeEnd));
    _timer->SetText(text);
    _timerLocked->SetText(text);
}

void TournamentBadgeView::Update() {
    UIView::Update();
    // The exchange stores the new second and returns the old one, so the text is rebuilt when the
    // second changes and not in every frame.
    if (const int64_t second = Countdown::Second(); std::exchange(_lastSecond, second) != second)
        ShowTime();
    if (_animationLeft < 0)
        return;
    _animationLeft -= Time::Delta();
    if (_animationLeft < 0)
        AnimationDone();
}

void TournamentBadgeView::Render() {
    const std::string place = std::to_string(State.PlaceInTournament);
    _activePlace->SetText(place);
    _completedPlace->SetText(place);
    _progressText->SetText(std::to_string(State.CurrentAmount) + "/" + std::to_string(State.NeedAmount));
    _progressImage->SetFillAmount(ProgressFill(State.CurrentAmount, State.NeedAmount));
    _unlockInfo->SetText(State.UnlockInfo);
    _lockedPanel->SetActive(State.Locked && !State.Completed);
    _unlockPanel->SetActive(!State.Locked && !State.Completed);
    _completedPanel->SetActive(State.Completed);
    _bonusInfoView->SetState(State.BonusInfoData);
    ShowTime();
    // Render can run again while a move plays. The texts above are still refreshed, but the
    // trigger must not fire twice, so a running animation ends the method here.
    if (!State.AnimatePositionChange || _animating || _animationLeft >= 0)
        return;
    if (State.PositionsMoved >= 1) {
        _movedUp->SetText("+" + std::to_string(State.PositionsMoved));
        _movedUp->Object().SetActive(true);
        _animator->SetTrigger(RankUp);
        _animating = true;
    } else if (State.PositionsMoved < 0) {
        // No sign is added, since a negative number brings its own: -2 reads "-2", while a climb
        // of 3 needs the "+" above.
        _movedDown->SetText(std::to_string(State.PositionsMoved));
        _movedDown->Object().SetActive(true);
        _animator->SetTrigger(RankDown);
        _animating = true;
    }
    // Also set when the places moved are 0. The countdown then runs without a clip, and
    // AnimationDone reports nothing because `_animating` stayed false.
    _animationLeft = RankAnimationSeconds;
}

void TournamentBadgeView::OnUpdateTournamentRank() {
    // The state still holds the rank from before the move, and a climb makes the number smaller:
    // 10 with 3 climbed becomes 7, and 10 with -2 becomes 12.
    const std::string place = std::to_string(State.PlaceInTournament - State.PositionsMoved);
    _activePlace->SetText(place);
    _completedPlace->SetText(place);
}

void TournamentBadgeView::AnimationDone() {
    _animationLeft = -1;
    _movedUp->Object().SetActive(false);
    _movedDown->Object().SetActive(false);
    // The flag and the countdown are cleared before the call, so a controller that asks
    // Animating() or sets a new state from inside it finds the badge idle.
    if (std::exchange(_animating, false))
        _increase->OnAnimationDone();
}

void TournamentBadgeThemeSetter::Render() {
    // Pictures returned at once are applied here; otherwise the present art stays until
    // OnRetrieved brings them.
    if (const auto assets = _loader->GetOrRequestAsync(State.Theme, QueuePriority::High, this))
        ApplyAssets(*assets);
}

void TournamentBadgeThemeSetter::OnRetrieved(const TournamentBadgeAssets& assets, const TournamentThemeType& theme,
                                             CacheResult result) {
    // The theme may have changed while the pictures were loading, and an answer for the earlier
    // one must not overwrite the current art.
    if (result.Success && theme == State.Theme)
        ApplyAssets(assets);
}

void TournamentBadgeThemeSetter::ApplyAssets(const TournamentBadgeAssets& assets) {
    const Color tint = _tournamentSettings->GetTheme(assets.Type).Badge.BackgroundColor;
    if (_lockedIcon && assets.LockedIcon)
        _lockedIcon->SetSprite(assets.LockedIcon);
    const std::pair<std::string_view, SpritePtr> groups[] = {{"ThemeBackground", assets.Background},
                                                             {"ThemeBadgeIcon", assets.BadgeIcon},
                                                             {"ThemePlaceIcon", assets.PlaceIcon}};
    // Matches by object name, so every image in the template with such a name is changed, and
    // renaming the object would leave it undressed. A missing sprite keeps both the picture and
    // the colour that are there.
    for (Image* image : Object().GetComponentsInChildren<Image>())
        for (const auto& [name, sprite] : groups)
            if (sprite && image->Object().Name() == name) {
                image->SetSprite(sprite);
                // Only the background takes the theme's tint; the icons keep their own colours.
                if (name == "ThemeBackground")
                    image->SetColor(tint);
            }
}
