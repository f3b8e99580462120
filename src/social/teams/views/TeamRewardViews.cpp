/*
 * Small views for team notices, gifts and rewards, each copying its state into labels, icons or
 * particles when rendered. The notification popup also listens to its animator, so that its hiding
 * ends with the animation.
 */
#include "social/teams/views/TeamRewardViews.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/math/Hashing.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Markup.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TeamsNotificationPopupView);
REGISTER_COMPONENT(TeamFreeGiftBadgeView);
REGISTER_COMPONENT(TeamsParticleClearView);
REGISTER_COMPONENT(GenericRewardView);
REGISTER_COMPONENT(ChestNotificationView);

TeamsNotificationPopupView::TeamsNotificationPopupView() : BannerView({EventClicked, EventHide, EventHidingDone}, 3) {}

void TeamsNotificationPopupView::Configure(const Markup& markup) {
    BannerView::Configure(markup);
    markup.Read("hide-after-long", HideAfterLong);
}

void TeamsNotificationPopupView::FollowHiding(bool follow) {
    // Removing first keeps at most one subscription however often following is switched on; with
    // false this is all that happens.
    _animator->StateExited.Remove(this);
    if (follow)
        _animator->StateExited.Add(this, &TeamsNotificationPopupView::OnStateExited);
}

void TeamsNotificationPopupView::RenderContent() {
    _subTitle->SetText(State.SubTitle);
    // Both labels get the same text, and NormalText picks which one shows.
    _subTitlePlain->SetText(State.SubTitle);
    _subTitle->Object().SetActive(!State.NormalText);
    _subTitlePlain->Object().SetActive(State.NormalText);
}

float TeamsNotificationPopupView::ShownFor() const {
    return State.HideLong ? HideAfterLong : HideAfter;
}

void TeamsNotificationPopupView::OnStateExited(const AnimatorStateInfo& state) {
    // The animator reports every state it leaves, and only the end of the hiding state finishes
    // the popup.
    if (state.IsName(HidingState))
        HidingDone();
}

void TeamFreeGiftBadgeView::DoSetUp(IUIWindow& window) {
    // The payload is built when the callback runs, so the claim event carries the state of that
    // moment.
    UIViewExtensions::TrySubscribe(_button.Get(), EventClaim, [this] { return std::any(State); });
}

void TeamsParticleClearView::Render() {
    const bool clear = State->Clear;
    // The request works once: it is reset in the state object itself, so rendering the same state
    // again does not wipe particles started since.
    State->Clear = false;
    if (!clear)
        return;
    for (ParticleSystem* particles : ComponentsBelow<ParticleSystem>(Object()))
        particles->Clear();
}

int GenericRewardViewData::GetHashCode() const {
    return Hashing::OfFields(Reward.GetHashCode(), Hashing::OfString(Amount), Disabled ? 1 : 0);
}

void GenericRewardView::Render() {
    // Without a loader or a loaded sprite the icon keeps its previous picture, while the amount is
    // still updated.
    if (auto* sprites = SpriteSheetResourceLoader::Instance.Get())
        if (auto loaded = sprites->GetOrLoadSync(State.Reward); loaded && loaded->Sprite)
            _icon->SetSprite(loaded->Sprite);
    _amount->Object().SetActive(!State.Amount.empty());
    _amount->SetText(State.Amount);
}

void ChestNotificationView::Render() {
    _text->SetText(State.Text);
}
