/*
 * Draws the attack screen. The window splits one view data object over its child views, and each
 * view turns its own part into texts, visibility and animation. Nothing here decides what a shot
 * does: taps on the info button and finished coin counts travel up to the window as events. The
 * explosion and the shake go on after their render, the first through animation callbacks and the
 * second through Update.
 */
#include "game/attack/screen/AltAttackWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "data/records/Victim.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WiredWindow.h"

#include <cmath>

REGISTER_COMPONENT(AttackHeaderView);
REGISTER_COMPONENT(AttackIndexView);
REGISTER_COMPONENT(AttackIndexGroupView);
REGISTER_COMPONENT(AttackWinView);
REGISTER_COMPONENT(AttackedView);
REGISTER_COMPONENT(AttackShakeView);
REGISTER_COMPONENT(AttackShieldInfoAnimation);
REGISTER_COMPONENT(AltAttackWindow);

void AttackHeaderView::OnCreated() {
    if (auto* button = _info->GetComponent<Button>())
        button->Clicked.Add(this, [this] {
            // The position goes into a copy, so the plate's own state stays as it was set. The
            // panel is told to point 60 below the middle of the name.
            ViewData state = State;
            const Vec2 name = _name->Object().WorldRect().Center();
            state.ScreenPosition = name + _infoPanelOffset;
            DispatchToWindow(Object(), EventOpenInfo, state);
        });
}

void AttackHeaderView::OnSettingState(const ViewData&, const ViewData& newState) {
    // Without frame data the frame keeps what it last showed, while the name is set regardless.
    if (newState.UserFrameData)
        _frame->SetState(newState.UserFrameData);
    _name->SetState(newState.PlayerNameData);
}

void AttackHeaderView::Render() {
    _info->SetActive(true);
    if (_add)
        _add->SetActive(false);
}

void AttackIndexView::Render() {
    // A shot that has brought nothing yet hides its loot label. Index counts from zero and the
    // title from one, so Index 0 reads as attack number 1.
    _loot->Object().SetActive(State.Loot > 0);
    _loot->SetText(NumberExtensions::PrettyString(State.Loot, 1000));
    _title->SetText(Localize("AttackNumberN", State.Index + 1));
    _activeBackground->SetActive(State.Active);
}

void AttackWinView::Render() {
    _text->SetText(State.Win == 1 ? "" : Localize("AllBetsUpdated", State.Win));
}

void AttackedView::OnCreated() {
    // The clips of a shot's coin count end in the states that report it.
    _animator->OnStateExited("PlayLoot0", this, [this] { LootAmountPlayed(0); });
    _animator->OnStateExited("PlayLoot1", this, [this] { LootAmountPlayed(1); });
}

void AttackedView::Render() {
    // With -1 the count is skipped but the explosion below still plays. Triggers count from one
    // and the states heard in OnCreated from zero: ball 1 fires "CannonballLanded2", and its count
    // is reported with index 1 as "PlayLoot1" ends.
    if (State.PlayAnimationNumber != -1) {
        _coins->SetText("+" + NumberExtensions::PrettyString(State.LootAmount, 1000));
        _animator->SetTrigger(Format("CannonballLanded{}", State.PlayAnimationNumber + 1));
    }
    // The blast and its smoke stand over the decoration that the ball broke.
    _unit->Object().SetLocalPosition({State.Position.X, State.Position.Y, 0});
    // The effect hides its object as it ends, so the object has to be shown again before the next
    // animation starts.
    _unit->Object().SetActive(true);
    _unit->StartAnimation({.UnitIndex = 0,
                           .Position = State.Position,
                           .Size = {1, 1},
                           .Pivot = {0.5f, 0.5f},
                           .Scale = {0, 0},
                           .Listener = static_cast<IBuildAnimationFinished*>(this)});
}

void AttackedView::AnimationFinished(int) {
    // The effect puts itself away as it ends, but the smoke stays over the broken decoration until the next shot.
    _smoke = StartRoutine(ShowSmokeAgain());
}

Async<> AttackedView::ShowSmokeAgain() {
    // The frame's wait lets the effect finish hiding itself first. State is read after the wait,
    // so a view disabled in the meantime keeps its smoke hidden.
    co_await NextFrame();
    if (!State.Disabled)
        _unit->Object().SetActive(true);
}

void AttackedView::LootAmountPlayed(int index) const {
    DispatchToWindow(Object(), EventLootAmountPlayed, index);
}

void AttackShakeView::Render() {
    if (State.ShakeDuration <= 0)
        return;
    // The resting place is read only while no shake runs. Read in the middle of one, it would take
    // in the current displacement, and the object would end up shifted for good.
    if (_left <= 0)
        _rest = Object().LocalPosition();
    _left = State.ShakeDuration;
    _strength = State.ShakeStrength;
}

void AttackShakeView::Update() {
    UIView::Update();
    if (_left <= 0)
        return;
    // Raising to the frame's share of a tenth of a second makes the fade independent of the frame
    // rate: with a decay of 0.1, a strength of 10 is 9 after 0.1 s and 8.1 after 0.2 s.
    _left -= Time::Delta();
    // The strength fades by the decay each tenth of a second.
    _strength *= std::pow(1 - State.ShakeDecay, Time::Delta() * 10);
    // Time running out or a strength below 0.5 ends the shake, and the object goes back exactly to
    // its resting place.
    if (_left <= 0 || _strength < 0.5f) {
        _left = 0;
        Object().SetLocalPosition(_rest);
        return;
    }
    const float phase = static_cast<float>(Time::Now()) * 60;
    Object().SetLocalPosition(_rest + Vec3{std::sin(phase) * _strength, std::cos(phase * 1.3f) * _strength, 0});
}

void AttackShieldInfoAnimation::OnEnable() {
    UIView::OnEnable();
    if (_animator)
        _animator->SetTrigger("Play");
}

void AttackShieldInfoAnimation::Render() {
    _text->SetText(State.Text);
}

// A new field of the view data reaches the screen only once it is passed on here. The holder, as
// it renders, asks this window for the decor group, which comes from the location set first.
void AltAttackWindow::SetState(const ViewData& state) {
    _location->SetState(state.LocationSection);
    _holder->SetState(state.HolderData);
    _net->SetState(state.NetData);
    _attacked->SetState(state.AttackedData);
    _header->SetState(state.HeaderData);
    _win->SetState(state.WinData);
    _sling->SetState(state.SlingData);
    _index->SetState(state.IndexGroupData);
    _inviteTip->SetState(state.InviteToTeamTip);
    _shake->SetState(state.ShakeViewData);
}

AltStaticDecorGroupViewNew* AltAttackWindow::DecorGroupView() const {
    const DecorViewGroupLoader* loader = LocationLoader();
    return loader ? loader->DecorGroupView() : nullptr;
}

// The target name is ignored: a visible sling is dragged 10 down, and otherwise the action idles.
std::unique_ptr<IAutomationAction> AltAttackWindow::GetAction(std::string_view) {
    if (_sling->Object().IsActiveInHierarchy())
        return std::make_unique<DragProp>(_holder->Object(), Vec2{0, -10});
    return std::make_unique<IdleAction>();
}
