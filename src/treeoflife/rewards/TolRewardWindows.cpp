/*
 * Draws the two reward windows by passing each part of a window's state to the child view that
 * shows it. The victim's picture can arrive at once from the loader during Render or later through
 * OnRetrieved, and both paths accept it only for the FbID now in the state.
 */
#include "treeoflife/rewards/TolRewardWindows.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/friends/pictures/FbImageLoader.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(TolGoodsRewardView);
REGISTER_COMPONENT(TolRewardVictimView);
REGISTER_COMPONENT(TolShowRewardWindow);
REGISTER_COMPONENT(TolDeliveryRewardWindow);

void TolGoodsRewardView::Render() {
    _icon->SetSprite(State.Icon);
    _amount->SetText(std::to_string(State.Amount));
    _amount->Object().SetActive(State.Amount != 1);
}

void TolRewardVictimView::Render() {
    _text->SetText(State.VictimText);
    // Without an ID nothing is requested, and the picture keeps the sprite it had.
    if (State.FbID.empty())
        return;
    if (const FacebookImageAsset asset = _pictures->GetOrRequest(FbImageAddress::Small({}, State.FbID), this);
        asset.Image && asset.Address.FbID == State.FbID)
        _picture->SetSprite(asset.Image);
}

void TolRewardVictimView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    // A reply can come after the state has moved on to another victim, so a picture for a
    // different ID is dropped.
    if (result.Success && asset.Image && asset.Address.FbID == State.FbID)
        _picture->SetSprite(asset.Image);
}

void TolShowRewardWindow::SetState(const ViewData& state) {
    _collect->SetState(state.CollectButtonData);
    _reward->SetState(state.RewardData);
    _victim->SetState(state.VictimData);
}

// The target is not looked at: every request gets a press on the collect button.
std::unique_ptr<IAutomationAction> TolShowRewardWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(_collect->Object());
}

void TolDeliveryRewardWindow::SetState(const ViewData& state) {
    _collect->SetState(state.CollectState);
    _sprite->SetState(state.SpriteState);
    _amount->SetState(state.AmountState);
    _subtitle->SetState(state.SubtitleState);
}

std::unique_ptr<IAutomationAction> TolDeliveryRewardWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(_collect->Object());
}
