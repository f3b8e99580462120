/*
 * Declares the level-up popup in three parts: a controller that owns the countdown and the claim,
 * a window that passes the state on, and a view that writes it into two labels and starts the
 * animation.
 */
#pragma once

#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

class Animator;
class Label;
class Library;
class IWalletScreens;

/// The popup's parameter, and its state.
struct PlayerExperienceLevelUpData {
    // 0 means that there is no earlier level to show.
    int PreviousLevel = 0;
    int CurrentLevel = 0;
};

/// Celebrates a new player level for a few seconds.
class PlayerExperienceLevelUpController final : public WiredController<PlayerExperienceLevelUpData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PlayerExperienceLevelUp; }
    // Ties the window's CLOSE action to the same method that the countdown calls.
    void OnWindowBound() override { On("CLOSE", &PlayerExperienceLevelUpController::ClosePopup); }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    void ClosePopup();

    Inject<Library> _library;
    Inject<IWalletScreens> _screens;
    // Holds a value only while the popup counts down; empty before opening and after closing.
    std::optional<float> _secondsLeft;
};

class PlayerExperienceLevelUpMainView final : public UIView<PlayerExperienceLevelUpData> {
    void Render() override;

    Child<Label> _previousLevel{"Previous"};
    Child<Label> _currentLevel{"Current"};
    Child<Animator> _animator;
};

class PlayerExperienceLevelUpWindow final
    : public WiredWindow<PlayerExperienceLevelUpController, PlayerExperienceLevelUpData> {
    void SetState(const ViewData& state) override { _mainView->SetState(state); }
    Child<PlayerExperienceLevelUpMainView> _mainView;
};
