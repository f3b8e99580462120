#pragma once

#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

#include <string>

class AlertService;
class EventService;
class Label;
class PopupHistoryService;
class PyramidService;
struct PyramidSettings;

struct PyramidEventPanelViewData {
    bool Active = false;
    bool DestinationRestrictionTextDisabled = false;
    std::string EndsData;
    std::string Subtitle;

    bool operator==(const PyramidEventPanelViewData&) const = default;
};

/// The pyramid event's panel: the time left, and the switch into the pyramid once the quest is open.
///
///     labels "Timer" and "Inactive/Text", objects "Active", "Inactive" and "Restriction"
class PyramidEventPanelWindow final : public WiredWindow<class PyramidEventPanelController, PyramidEventPanelViewData> {
    void SetState(const ViewData& state) override;

    Child<Label> _timer{"Timer"};
    Child<Label> _subtitle{"Inactive/Text"};
    Child<SceneObject> _active{"Active"};
    Child<SceneObject> _inactive{"Inactive"};
    Child<SceneObject> _restriction{"Restriction"};
};

/// Introduces the pyramid event; its switch leads into the pyramid once the quest is open.
class PyramidEventPanelController final : public WiredController<PyramidEventPanelViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidEventPanel; }
    const PyramidEventPanelViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;
    void SwitchSpinner();
    std::string EndsIn() const;

    Inject<EventService> _events;
    Inject<PyramidService> _pyramid;
    Inject<PyramidSettings> _settings;
    Inject<PopupHistoryService> _popupHistory;
    Inject<AlertService> _alerts;
    Inject<class PyramidTransition> _transition;
    PyramidEventPanelViewData _state;
};
