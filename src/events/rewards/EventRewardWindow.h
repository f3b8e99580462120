#pragma once

#include "events/rewards/EventRewardViews.h"
#include "ui/windows/WiredWindow.h"

class Templates;

struct EventRewardWindowViewData {
    /// The event whose themed layout shows the rewards.
    TlEventType ThemeType = TlEventType::None;
    EventRewardViewDataBase RewardViewData;

    bool operator==(const EventRewardWindowViewData&) const = default;
};

/// What an event stage paid, in the layout of the event's theme, which it makes when it is first needed.
class EventRewardWindow final : public WiredWindow<class EventRewardController, EventRewardWindowViewData> {
public:
    /// The template of a theme's layout.
    static std::string GetBlueprintPath(TlEventType type);

    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    struct ContentView {
        Ref<UIView<EventRewardViewDataBase>> View;
        /// The theme that the view was made for, by which it is found again once hidden.
        TlEventType Theme = TlEventType::None;
    };

    /// Gives the layout of the state's theme the data, and hides the others; false when there is none yet.
    bool CheckIfExistsAndSetState(const ViewData& state);

    Inject<Templates> _diContainer;
    Child<SceneObject> PanelParent{"PanelParent"};
    EventRewardViewDataBase _disabledState{.Disabled = true};
    std::vector<ContentView> _viewObjects;
};
