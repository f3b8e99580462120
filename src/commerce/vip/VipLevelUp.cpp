/*
 * Runs the VIP level-up popup from the data that TryShowVipLevelUp hands over. Open keeps a copy,
 * OnOpen turns it into one view state and freezes the coin display, and Render writes that state
 * into the labels, frames and portrait. OnClose unfreezes the coins, starts their flight if there
 * were any, and then has the main mechanic check for further popups or an auto spin. Nothing is
 * paid here.
 */
#include "commerce/vip/VipLevelUp.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyTweens.h"
#include "engine/animation/Animator.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/players/UserFrameView.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(VipLevelUpController);
REGISTER_WINDOW_KIND(VipLevelUp, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(VipLevelUpMainView);
REGISTER_COMPONENT(VipLevelUpWindow);

namespace {

// Null for an empty path, without a loader, or when the load yields nothing; Render then leaves
// the image's sprite as it is.
SpritePtr FrameSprite(const SpriteSheetAddress& address) {
    if (address.Path.empty() || !SpriteSheetResourceLoader::Instance)
        return nullptr;
    const auto loaded = SpriteSheetResourceLoader::Instance->GetOrLoadSync(address);
    return loaded ? loaded->Sprite : nullptr;
}

int64_t AmountOf(const std::map<CurrencyType, int64_t>& rewards, CurrencyType type) {
    const auto found = rewards.find(type);
    return found == rewards.end() ? 0 : found->second;
}

} // namespace

void VipLevelUpController::Open(const std::any& parameters) {
    // Clears what an earlier opening left, so that a rejected one has no data for OnOpen.
    _data.reset();
    _animateCoins = false;
    // The pointer form gives null for another type instead of throwing, so wrong parameters end in
    // Dismiss.
    const auto* data = std::any_cast<VipLevelUpData>(&parameters);
    if (!data)
        return Dismiss();
    _data = *data;
    WiredController::Open(parameters);
}

void VipLevelUpController::OnOpen() {
    if (!_data)
        return;
    // The rewards were paid with the claim; the coins fly in when the popup closes.
    _tweens->FreezeCoins(true);
    const auto me = _library->Get<MeUserData>();
    const auto previous = _vip->GetVipExperienceDataByLevel(_data->PreviousLevel);
    const auto current = _vip->GetVipExperienceDataByLevel(_data->CurrentLevel);
    VipLevelUpMainViewData view;
    view.User = me ? std::make_shared<UserData>(*me) : nullptr;
    view.PreviousLevel = _data->PreviousLevel;
    view.CurrentLevel = _data->CurrentLevel;
    view.NewFrame = _vip->IsNewFrameUnlocked(_data->CurrentLevel, _data->PreviousLevel);
    // Tells of the frame before the level-up; a missing row counts as none.
    view.HasFrame = previous && previous->VisualFrame != 0;
    view.PreviousFrame = _settings->GetFrameVisual(previous ? previous->VisualFrame : 0);
    view.CurrentFrame = _settings->GetFrameVisual(current ? current->VisualFrame : 0);
    view.CoinReward = AmountOf(_data->Rewards, CurrencyType::Coins);
    view.EnergyReward = AmountOf(_data->Rewards, CurrencyType::Energy);
    _animateCoins = view.CoinReward > 0;
    SetState({view});
}

void VipLevelUpController::OnClose() {
    _tweens->FreezeCoins(false);
    // The exchange clears the flag, so the coins fly once per opening.
    if (std::exchange(_animateCoins, false))
        _signal->Fire(StartCoinAnimationSignal{.SortingOrder = 1500});
    _data.reset();
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void VipLevelUpMainView::Render() {
    // Level 0 is left blank.
    _previousLevel->SetText(State.PreviousLevel == 0 ? "" : std::to_string(State.PreviousLevel));
    _currentLevel->SetText(std::to_string(State.CurrentLevel));
    _coins->SetText(NumberExtensions::PrettyString(State.CoinReward, 1000));
    _energy->SetText(std::to_string(State.EnergyReward));
    _coinReward->SetActive(State.CoinReward > 0);
    _energyReward->SetActive(State.EnergyReward > 0);
    _previousFrame->Object().SetActive(State.HasFrame);
    if (const SpritePtr sprite = FrameSprite(State.PreviousFrame))
        _previousFrame->SetSprite(sprite);
    _currentFrame->Object().SetActive(!State.CurrentFrame.Path.empty());
    if (const SpritePtr sprite = FrameSprite(State.CurrentFrame))
        _currentFrame->SetSprite(sprite);
    if (State.User) {
        // The portrait's data object is made once and refilled by later renders.
        if (!_portraitData)
            _portraitData = std::make_shared<UserFrameViewData>();
        _portraitData->User = State.User;
        _portraitData->DontClearOnDisable = true;
        _portrait->SetState(_portraitData);
    }
    // The special animation is kept for a risen frame number; a level that keeps its frame gets
    // the normal one.
    _animator->SetTrigger(State.NewFrame ? "Special" : "Normal");
}
