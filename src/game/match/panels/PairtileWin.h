/*
 * Declares the win screen and the data it shows; LevelComplete opens it, and DisappearTask closes
 * it.
 */
#pragma once

#include "core/collections/StringHash.h"
#include "engine/scene/Child.h"

class Animator;
class Button;
class Label;
class SignalBus;
class UniversalImageView;

struct PairtileWinData {
    // Hides the next-level button, so that only the home button remains.
    bool HomeOnly = false;
    int CoinReward = 0;
    std::string LevelTitle;
    /// The picture and name of the building task that comes next.
    StringHash IconData;
    std::string TaskName;
    int ItemReward = 0;
};

/// The celebration of a won level (Blueprints/Match/Win).
class PairtileWin : public Component {
public:
    using Data = PairtileWinData;

    PairtileWin();

    void SetData(const Data& data);
    Async<> LevelComplete(Data data);
    // Switches the whole view off at once, not just the task.
    Async<> DisappearTask();

private:
    void OnCreated() override;
    void GoOn();

    Inject<SignalBus> _signalBus;
    Child<Animator> _animator;
    Child<SceneObject> _target{"Rewards"};
    // The same child as _nextLevelButton: here it is shown or hidden, there it is listened to.
    Child<SceneObject> _nextLevel{"NextLevel"};
    Child<Button> _homeButton{"Continue"};
    Child<Button> _nextLevelButton{"NextLevel"};
    Child<SceneObject> _task{"Task"};
    Child<UniversalImageView> _taskImage{"TaskIcon"};
    Child<Label> _coinReward{"CoinReward"};
    Child<Label> _rewardTaskName{"TaskName"};
    Child<Label> _levelTitle{"LevelTitle"};
    // Guards one showing of the screen: a press on either button sets it for both.
    bool _isAnswered = false;
};
