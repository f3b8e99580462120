#pragma once

#include "game/collectibles/chests/mania/ChestManiaWindow.h"
#include "ui/windows/WiredController.h"

class EventService;
class MainMechanicService;
class SpriteSheetResourceLoader;
class UiOrchestrator;
struct EventSettings;

/// The information popup of the chest-mania event. As shipped no event runs, so it closes as it opens.
class ChestManiaController final : public WiredController<ChestManiaViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ChestManiaEvent; }
    void OnUpdate() override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ClosePopup();
    void SetView();
    std::string TimeLeft() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<EventService> _eventService;
    Inject<EventSettings> _eventSettings;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<MainMechanicService> _mainMechanic;

    ChestManiaViewData _state;
};
