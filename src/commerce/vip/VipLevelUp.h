/*
 * Declares the level-up popup in three parts: a controller that builds the state, a window that
 * passes it on, and a view that draws it. The controller keeps the received data between Open and
 * OnClose, since OnOpen and OnClose take no parameters.
 */
#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "commerce/vip/VipExperienceService.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

#include <memory>

class Animator;
class CurrencyTweens;
class Image;
class Label;
class Library;
class MainMechanicService;
class SignalBus;
class UserData;
class UserFrameView;
struct UserFrameViewData;
struct VipSettings;

struct VipLevelUpMainViewData {
    // A copy of the player's data; null when there is none, and the portrait is then left as it
    // was.
    std::shared_ptr<UserData> User;
    int CurrentLevel = 0;
    int PreviousLevel = 0;
    SpriteSheetAddress PreviousFrame;
    SpriteSheetAddress CurrentFrame;
    bool NewFrame = false;
    // Whether the previous level had a frame; the current one is judged by its path.
    bool HasFrame = false;
    int64_t CoinReward = 0;
    int64_t EnergyReward = 0;

    // User compares by pointer, not by content, so two states with separate copies of the same
    // player differ.
    bool operator==(const VipLevelUpMainViewData&) const = default;
};

struct VipLevelUpWindowViewData {
    VipLevelUpMainViewData DataView;
};

/// Shows the VIP levels just passed, the player's frame before and after, and what they paid.
class VipLevelUpController final : public WiredController<VipLevelUpWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::VipLevelUp; }
    /// With anything but a `VipLevelUpData` the popup closes.
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override { On("CLOSE", &VipLevelUpController::ClosePopup); }
    void OnOpen() override;
    void OnClose() override;
    void ClosePopup() { Dismiss(); }

    Inject<Library> _library;
    Inject<VipExperienceService> _vip;
    Inject<VipSettings> _settings;
    Inject<CurrencyTweens> _tweens;
    Inject<MainMechanicService> _mainMechanic;
    // Empty until a valid Open, and again after OnClose.
    std::optional<VipLevelUpData> _data;
    // Set when the rewards hold coins; OnClose uses it up.
    bool _animateCoins = false;
};

class VipLevelUpMainView final : public UIView<VipLevelUpMainViewData> {
    void Render() override;

    Child<Label> _previousLevel{"Previous"};
    Child<Label> _currentLevel{"Current"};
    Child<Label> _coins{"Coins"};
    Child<Label> _energy{"Energy"};
    Child<SceneObject> _coinReward{"CoinReward"};
    Child<SceneObject> _energyReward{"EnergyReward"};
    Child<Image> _previousFrame{"PreviousFrame"};
    Child<Image> _currentFrame{"CurrentFrame"};
    Child<UserFrameView> _portrait{"Portrait"};
    Child<Animator> _animator;
    // Made by the first render that has a user, then reused.
    std::shared_ptr<UserFrameViewData> _portraitData;
};

class VipLevelUpWindow final : public WiredWindow<VipLevelUpController, VipLevelUpWindowViewData> {
    void SetState(const ViewData& state) override { _mainView->SetState(state.DataView); }
    Child<VipLevelUpMainView> _mainView;
};
