#pragma once

#include "engine/async/Async.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/UIView.h"

class Animator;
class Label;
class UserData;

/// The next victim as the spinning screens show them: who, what they have, and the bet that multiplies it.
struct VictimViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    PlayerNameViewData PlayerNameData;
    int64_t Coins = 0;
    int Win = 1;
    /// Plays the badge's arrival.
    bool NewOpponent = false;
    bool Disabled = false;

    bool operator==(const VictimViewData&) const = default;
};

/// A tap sends "VICTIM_CLICKED" with the state. A new opponent arrives by the animator's "Show", or, on a badge
/// without one, after `ChangeSeconds`; then the view sends "VICTIM_CHANGED".
class VictimView final : public UIView<VictimViewData> {
public:
    static constexpr const char* EventClicked = "VICTIM_CLICKED";
    static constexpr const char* EventChanged = "VICTIM_CHANGED";
    static constexpr float ChangeSeconds = 0.8f;

private:
    void OnCreated() override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    void Send(const char* subtype) const;
    bool HasChangeClip() const;
    Async<> PlayChange();

    Child<UserFrameView> _frame;
    OptionalChild<PlayerNameView> _name{"PlayerName"};
    OptionalChild<Label> _win{"Win"};
    OptionalChild<SceneObject> _winPanel{"WinPanel"};
    Child<Label> _coins{"Coins"};
    OptionalChild<SceneObject> _adButton{"AdButton"};
    OptionalChild<Animator> _animator;
    std::string _shownUser;
    Async<> _changing;
};
