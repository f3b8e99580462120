#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/base/Math.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

#include <map>
#include <string>
#include <vector>

class Button;
class EventService;
class Image;
class Label;
class ProgressBarView;
class Templates;

struct VillageDoneEventViewData {
    std::string Title;
    std::string Subtitle;
    std::string EndsIn;
    TlEventType Type = TlEventType::None;
    Color SmallBackgroundColor;
    ProgressBarViewData ProgressData;

    bool operator==(const VillageDoneEventViewData&) const = default;
};

struct VillageDoneEventWindowViewData {
    TlEventType Type = TlEventType::None;
    VillageDoneEventViewData EventData;
};

/// A travel event's themed view: its title, the stages done, the stage's bar with its rewards and the time left.
///
///     labels "Title", "SubTitle" and "Timer", an `Image` "SmallBackground", a `ProgressBarView` "Bar" and a
///     `Button` "GotIt"
class VillageDoneEventView final : public UIView<VillageDoneEventViewData> {
public:
    static constexpr const char* EventGotItPressed = "GOT IT";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<Label> _timer{"Timer"};
    Child<Image> _smallBackground{"SmallBackground"};
    Child<ProgressBarView> _progressBar{"Bar"};
    Child<Button> _button{"GotIt"};
};

/// The travel events' window. It makes the theme of the first state's event and keeps it for later states.
///
///     an object "Theme" to put it in
class VillageDoneEventWindow final
    : public WiredWindow<class VillageDoneEventController, VillageDoneEventWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    Child<SceneObject> _targetParent{"Theme"};
    Ref<VillageDoneEventView> _eventView;
    Inject<Templates> _templates;
    bool _tried = false;
};

/// The information window of the travel events: how many stages are done, the current stage's bar and rewards.
/// It remembers the progress it showed of each event, so that the bar runs on from there.
class VillageDoneEventController final : public WiredController<VillageDoneEventWindowViewData> {
public:
    struct ProgressData {
        int DisplayProgress = 0;
        int LastStage = 0;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::VillageDoneEvent; }
    void Open(const std::any& parameters) override;

    static std::string TitleOf(TlEventType type);
    const VillageDoneEventWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void ClosePopup() { Dismiss(); }
    void SetStates();

    Inject<EventService> _eventService;
    Inject<class MainMechanicService> _mainMechanic;

    TlEventType _eventType = TlEventType::None;
    std::map<TlEventType, ProgressData> _eventProgressDatas;
    VillageDoneEventWindowViewData _state;
};
