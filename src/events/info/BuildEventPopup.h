#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/CurrencyType.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "ui/views/ObjectUIView.h"
#include "ui/windows/WiredController.h"

class Button;
class EventProgressTweenView;
class EventRewardController;
class EventService;
class Image;
class Label;
class SpriteSheetResourceLoader;
class UiOrchestrator;
struct EventSettings;

struct BuildEventViewData {
    EventProgressTweenViewData ProgressView;
    CurrencyType RewardType = CurrencyType::None;
    std::string RewardAmount;
    std::string EndsIn;
    /// The gift's icon.
    SpriteSheetAddress Reward;

    bool operator==(const BuildEventViewData&) const = default;
};

struct BuildEventWindowViewData {
    BuildEventViewData PopupData;
};

/// The build event's popup: the bar toward the gift, the gift and the time left.
class BuildEventView final : public UIView<BuildEventViewData> {
public:
    static constexpr std::string_view CloseButton = "closeButton";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<EventProgressTweenView> _progressTweenView{"Progress"};
    Child<Image> _rewardImage{"Gift"};
    Child<Label> _rewardAmountText{"Amount"};
    Child<Label> _timeRemainingText{"Timer"};
    Child<Button> _button{"GotIt"};
    Inject<SpriteSheetResourceLoader> _spriteLoader;
};

class BuildEventWindow final : public WiredWindow<class BuildEventController, BuildEventWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<BuildEventView> _BuildEventView;
};

/// The build event's popup, and the watcher that shows the stage's gift after a unit's upgrade.
class BuildEventController final : public WiredController<BuildEventWindowViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BuildEvent; }
    void Initialize() override;
    /// Shows the gift when the upgrade has finished a stage.
    void CheckReward();

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void ClosePopup() { Dismiss(); }
    void CloseWindow() { Dismiss(); }
    void SetState();

    Inject<UiOrchestrator> _orchestrator;
    Inject<EventService> _eventService;
    Inject<EventSettings> _eventSettings;
    Inject<EventRewardController> _eventRewardController;
    BuildEventWindowViewData _state;
    int _displayProgress = 0;
    int _lastStage = 0;
};

struct BuildEventProgressViewData : ObjectViewData {
    EventProgressTweenViewData ProgressView;
    std::string FlavorText;
    std::string EndsIn;
};

/// The build event's small block in a unit's upgrade window: the bar toward the gift and the time left.
class BuildEventProgressView final : public ObjectUIView<BuildEventProgressViewData> {
    void Render() override;

    Child<EventProgressTweenView> _progressTweenView{"Progress"};
    Child<Label> _progressFlavorText{"Flavor"};
    Child<Label> _progressTimeText{"Timer"};
    Child<SceneObject> _eventBlock{"Block"};
};
