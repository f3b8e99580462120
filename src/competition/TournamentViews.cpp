/*
 * Turns tournament view data into labels, sprites and bars, and plays the two animated bonus bars.
 * The plain views copy their State into child widgets in Render, and optional widgets are skipped
 * when absent. The large bonus bar and the badge's small one both treat State->TierAnims as a
 * queue: each step takes the front tier out, builds one tween sequence for it, and the end of that
 * sequence starts the next tier. The callback in State runs once the queue is empty, so it marks
 * the end of the whole run rather than of one tier.
 */
#include "competition/TournamentViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/core/rewards/EventRewardRows.h"
#include "shell/players/UserFrameView.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <cmath>

// The views that the classic and the realtime tournament share.

REGISTER_COMPONENT(TournamentThemeSetter);
REGISTER_COMPONENT(TournamentTypeView);
REGISTER_COMPONENT(TrophyView);
REGISTER_COMPONENT(TournamentStickyEntry);
REGISTER_COMPONENT(TournamentInfoItem);
REGISTER_COMPONENT(TournamentInfoGroup);
REGISTER_COMPONENT(EndedTournamentBadgeView);
REGISTER_COMPONENT(TournamentBonusRewardItem);
REGISTER_COMPONENT(TournamentBonusRewardItemGroup);
REGISTER_COMPONENT(TournamentBonusRewardInfoView);
REGISTER_COMPONENT(TournamentBonusBarGiftItem);
REGISTER_COMPONENT(TournamentBonusBarGiftGroup);
REGISTER_COMPONENT(TournamentBadgeBonusInfoView);
REGISTER_COMPONENT(ProgressTweenView);

void TournamentThemeSetter::Render() {
    if (_title)
        _title->SetText(Localize(_settings->GetTheme(State.Type).Title));
}

// Panels are looked up by the enum value's name, so a child must be named exactly like its type; a
// type without a panel is passed over.
void TournamentTypeView::Render() {
    for (const TournamentSimpleType type : {TournamentSimpleType::Classic, TournamentSimpleType::Super,
                                            TournamentSimpleType::Mega, TournamentSimpleType::Epic})
        if (SceneObject* panel = Object().Find(ToString(type)))
            panel->SetActive(type == State.Type);
}

// An empty icon name leaves the sprite that is already there.
void TrophyView::Render() {
    if (!State.Icon.empty())
        _icon->SetSpriteNamed(State.Icon);
    if (_name)
        _name->SetText(State.TrophyName);
}

void TournamentStickyEntry::Render() {
    const std::string medal = TournamentMedalSprite(State.Position);
    // Hidden when the position earns no medal, so an entry that gets a new state does not keep the
    // medal of its former position.
    _medal->Object().SetActive(!medal.empty());
    if (!medal.empty())
        _medal->SetSpriteNamed(medal);
    // Position 0 means unranked here and gives a blank label.
    _position->SetText(State.Position == 0 ? "" : NumberExtensions::PrettyString(State.Position));
    _points->SetText(State.Points);
    // Tags go off before the name is set, so a name that contains tag-like text appears literally.
    _name->SetTagsEnabled(false);
    _name->SetText(State.Name);
    if (_level)
        _level->SetText(std::to_string(State.PlayerLevel));
    _rewards->SetState(State.Rewards);
    if (_frame && State.UserFrameData)
        _frame->SetState(State.UserFrameData);
    if (_trophy)
        _trophy->SetState(State.Trophy);
}

// Everything without its own case shares the last title, and that includes None, which Configure
// falls back to for an action it can't parse.
std::string TournamentInfoItem::TitleKey(TournamentActionType action) {
    switch (action) {
    case TournamentActionType::Attack: return "Attack";
    case TournamentActionType::DoubleAttack: return "DoubleAttack";
    case TournamentActionType::Raid: return "RaidTitle";
    case TournamentActionType::UnitUpgrade: return "UpgradeBuilding";
    case TournamentActionType::GainedCoins: return "CoinTournamentInfo";
    default: return "CompleteDestination";
    }
}

// A locked entry shows its MagicItems count beside a fixed sprite; otherwise it shows the points
// beside the sprite named in the data. The sprite is written as a text tag, so the label must have
// tags enabled.
std::string TournamentInfoItem::ValueText(const TournamentInfoItemViewData& data) {
    return data.Locked ? std::to_string(data.PointValue.MagicItems) + " <sprite name=\"Key2\">"
                       : std::to_string(data.PointValue.Points) + " <sprite name=\"" + data.SpriteName + "\">";
}

void TournamentInfoItem::Configure(const Markup& markup) {
    if (const std::string* action = markup.Find("action"))
        _action = ParseEnum<TournamentActionType>(*action).value_or(TournamentActionType::None);
}

void TournamentInfoItem::Render() {
    const std::string key = TitleKey(_action);
    // Only the coin title takes the points as an argument to its localized text.
    _title->SetText(_action == TournamentActionType::GainedCoins ? Localize(key, State.PointValue.Points)
                                                                 : Localize(key));
    _value->SetText(ValueText(State));
}

void EndedTournamentBadgeView::Render() {
    _rank->SetText(NumberExtensions::PrettyString(State.Rank));
}

// The bonus bar.

float BonusBarFraction(double points, double min, double max) {
    // Guards the division: an empty or reversed range gives 0, and the negated test also catches
    // NaN bounds. With min 100 and max 300, 150 points give 0.25, 50 give 0 and 350 give 1.
    if (!(max > min))
        return 0;
    return static_cast<float>(std::clamp((points - min) / (max - min), 0.0, 1.0));
}

// The sign of the id is ignored: -3 gives box 3, 0 gives box 1 and 9 gives box 5.
std::string TournamentBonusRewardItem::PrizeSprite(int prizeId, bool open) {
    // Five boxes, from the smallest; a larger number shows the largest.
    const int box = std::clamp(std::abs(prizeId), 1, 5);
    return std::string(open ? "tournament/box_open_" : "tournament/box_closed_") + std::to_string(box);
}

// The id is the index itself, so the first scale serves id 0 only, and ids past the end use the
// last one. With three scales, ids 2 and 7 both get the third.
float TournamentBonusRewardItem::PrizeScale(const std::vector<float>& scales, int prizeId) {
    if (scales.empty())
        return 1;
    return scales[std::min<size_t>(static_cast<size_t>(std::abs(prizeId)), scales.size() - 1)];
}

void TournamentBonusRewardItem::Configure(const Markup& markup) {
    markup.Read("scales", _prizeScales);
}

void TournamentBonusRewardItem::OnCreated() {
    _button->Clicked.Add(this, [this] { TogglePopup(); });
    _popup->SetActive(false);
}

// A negative _popupLeft means that no countdown runs. Closing by hand sets it to -1, so an old
// countdown can't cut short a popup that is opened again.
void TournamentBonusRewardItem::TogglePopup() {
    const bool show = !_popup->IsActiveSelf();
    _popup->SetActive(show);
    _popupLeft = show ? TURN_OFF_POPUP_IN : -1;
}

void TournamentBonusRewardItem::Update() {
    UIView::Update();
    if (_popupLeft < 0)
        return;
    _popupLeft -= Time::Delta();
    if (_popupLeft < 0)
        _popup->SetActive(false);
}

void TournamentBonusRewardItem::Render() {
    // With no rewards, both groups stay as they were.
    if (!State.RewardData.empty()) {
        const bool many = State.RewardData.size() > 1;
        _multi->SetActive(many);
        _single->SetActive(!many);
        (many ? _multi : _single)->SetState(State.RewardData);
    }
    _goal->SetActive(!State.DisableTarget);
    _goalText->SetText(NumberExtensions::PrettyString(State.RewardGoalAmount));
    // Only x comes from the state; y is kept from the layout.
    const Vec2 at = Object().AnchoredPosition();
    Object().SetAnchoredPosition({State.Position, at.Y});
    _prize->SetSpriteNamed(PrizeSprite(State.PrizeId, State.DisableTarget));
    _prize->Object().SetUniformScale(PrizeScale(_prizeScales, State.PrizeId));
}

// The fill is clamped to the tier but the text is not: 350 points in a tier of 100 to 300 fill the
// bar and still read as 350. Fractions that arise during the tween are cut off.
void TournamentBonusRewardInfoView::ShowFill(double points, const TournamentBonusRewardInfoViewData::TierAnim& tier) {
    _fill->SetFillAmount(BonusBarFraction(points, static_cast<double>(tier.Min), static_cast<double>(tier.Max)));
    _currentText->SetText(NumberExtensions::PrettyString(static_cast<int64_t>(points)));
}

void TournamentBonusRewardInfoView::Render() {
    _tierAmount->SetText(State->TierAmount);
    _tierDetails->SetText(State->TierDetails);
    if (State->Animate) {
        _current->SetActive(false);
        _barVisible = false;
        // The bar starts collapsed, and _barVisible is false, so that AnimateNext adds the
        // slide-in before the first tier.
        _bar->SetSize({BarHiddenWidth, _bar->Size().Y});
        AnimateNext();
        return;
    }
    if (State->TierAnims.empty())
        return;
    const auto& first = State->TierAnims.front();
    _markers->SetState(first.RewardItems);
    _barVisible = true;
    ShowFill(static_cast<double>(first.AnimateFrom), first);
    _bar->SetSize({BarWidth, _bar->Size().Y});
    _current->SetActive(true);
    // AnimateNext shrinks markers to 0, so the static display has to restore their scale.
    for (const auto& marker : _markers->Elements())
        marker->Object().SetUniformScale(1);
}

void TournamentBonusRewardInfoView::AnimateNext() {
    if (!State || State->TierAnims.empty())
        return;
    // Copied before the erase, which would leave a reference to the front element dangling; the
    // progress tween also needs its own copy after this method returns.
    const TournamentBonusRewardInfoViewData::TierAnim tier = State->TierAnims.front();
    State->TierAnims.erase(State->TierAnims.begin());
    _sequence.Kill();
    _sequence = Tween(this);
    ShowFill(static_cast<double>(tier.AnimateFrom), tier);
    _markers->SetState(tier.RewardItems);
    const auto& markers = _markers->Elements();
    for (const auto& marker : markers)
        marker->Object().SetUniformScale(0);
    if (!_barVisible) {
        _barVisible = true;
        _sequence.Append(Motion::Value(BarHiddenWidth, BarWidth, SlideInDuration,
                                       [this](float width) { _bar->SetSize({width, _bar->Size().Y}); }));
    }
    // Gifts pop up one after another. Markers with DisableTarget stay at scale 0, and the double
    // bound covers a marker list shorter than the reward list.
    for (size_t i = 0; i < tier.RewardItems.size() && i < markers.size(); ++i)
        if (!tier.RewardItems[i].DisableTarget)
            _sequence.Append(Motion::Scale(markers[i]->Object(), 1, GiftShowDuration));
    _sequence.Append(Motion::Value(static_cast<float>(tier.AnimateFrom), static_cast<float>(tier.AnimateTo),
                                   ProgressDuration, [this, tier](float value) { ShowFill(value, tier); }));
    // Two queued tiers play as slide-in, gifts, progress, then gifts, progress, and only then the
    // current amount appears and the callback runs. The bar stays open afterwards.
    _sequence.OnComplete([this] {
        if (State && !State->TierAnims.empty())
            return AnimateNext();
        _current->SetActive(true);
        if (State && State->Callback)
            State->Callback();
    });
}

void TournamentBonusBarGiftItem::Configure(const Markup& markup) {
    markup.Read("scales", _prizeScales);
}

void TournamentBonusBarGiftItem::Render() {
    _prize->Object().SetActive(!State.TargetReached);
    // This scales the prize image, while ProgressTweenView animates the scale of the item's own
    // object from 0 to 1.
    _prize->Object().SetUniformScale(TournamentBonusRewardItem::PrizeScale(_prizeScales, State.PrizeId));
    const Vec2 at = Object().AnchoredPosition();
    Object().SetAnchoredPosition({State.Position, at.Y});
    _prize->SetSpriteNamed(TournamentBonusRewardItem::PrizeSprite(State.PrizeId, false));
}

void TournamentBadgeBonusInfoView::SetState(const ViewData& state) {
    // A state with neither rewards nor the Disabled flag is dropped whole, so the bubble keeps its
    // former contents.
    if (state.RewardDatas.empty() && !state.Disabled)
        return;
    _rewards->SetState(state.RewardDatas);
    UIView::SetState(state);
}

void TournamentBadgeBonusInfoView::OnCreated() {
    _close->Clicked.Add(this, [this] {
        // The event carries the current State and is sent before the bubble hides itself.
        UIViewExtensions::Send(*this, EventClose, State);
        Object().SetActive(false);
    });
}

void TournamentBadgeBonusInfoView::Render() {
    _subTitle->SetText(State.SubTitle);
}

// The badge's small bonus bar.

void ProgressTweenView::Render() {
    // Starts from the hidden position; with no tiers queued the bar just stays there.
    _rect->SetAnchoredPosition({HiddenX, 0});
    StartAnimation();
}

void ProgressTweenView::ResetSequence() {
    if (_sequence.IsActive())
        _sequence.Kill(true);
    _sequence = Tween(this);
}

void ProgressTweenView::StartAnimation() {
    if (!State || State->TierAnims.empty())
        return;
    const ProgressTweenViewData::TierAnim tier = State->TierAnims.front();
    State->TierAnims.erase(State->TierAnims.begin());
    ResetSequence();
    _rewardGroup->SetState(tier.RewardItems);
    const auto& prizes = _rewardGroup->Elements();
    for (const auto& prize : prizes)
        prize->Object().SetUniformScale(0);
    // AnimateFrom and AnimateTo are used as fill amounts directly, unlike the large bar, which
    // converts points through BonusBarFraction.
    _progress->SetFillAmount(tier.AnimateFrom);
    // Only the first tier of a run slides the bar in, by way of x -270 to its resting place at
    // -220; later tiers find it already out.
    if (!_barVisible) {
        _barVisible = true;
        _sequence.Append(Motion::Move(*_rect, {-270, 0}, SlideInDuration))
            .Append(Motion::Move(*_rect, {-220, 0}, SlideInOverDuration));
    }
    // A tier with more gifts than slots shows the first ones.
    for (size_t i = 0; i < tier.RewardItems.size() && i < prizes.size(); ++i)
        if (!tier.RewardItems[i].TargetReached)
            _sequence.Append(Motion::Scale(prizes[i]->Object(), 1, GiftShowDuration));
    _sequence.Append(Motion::Value(tier.AnimateFrom, tier.AnimateTo, ProgressDuration,
                                   [this](float value) { _progress->SetFillAmount(value); }));
    _sequence.OnComplete([this] { CheckNextTierAnimation(); });
}

// The bar slides out only when no tier is left, so consecutive tiers play without it leaving in
// between.
void ProgressTweenView::CheckNextTierAnimation() {
    if (State && !State->TierAnims.empty())
        return StartAnimation();
    ResetSequence();
    _sequence.Append(Motion::Move(*_rect, {-270, 0}, SlideOutDuration))
        .Append(Motion::Move(*_rect, {HiddenX, 0}, SlideOutOverDuration))
        .OnComplete([this] {
            _rect->SetAnchoredPosition({HiddenX, 0});
            // Cleared before the callback, so a run started from there slides the bar in again.
            // The callback receives Realtime, which lets one handler serve both kinds of
            // tournament.
            _barVisible = false;
            if (State && State->Callback)
                State->Callback(State->Realtime);
        });
}
