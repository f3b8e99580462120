/*
 * Connects the window's events to the controller's callbacks and turns reward texts into the
 * sector data that the window draws.
 */
#include "game/spinner/wheels/WheelViewComponent.h"

#include "ui/events/EventDispatcherExtensions.h"

void WheelViewComponent::Subscribe(IEventDispatcher& dispatcher) {
    using EventDispatcherExtensions::Subscribe;
    // The inner lambda refers to the member itself, not to a copy, so a callback set or replaced
    // after Subscribe is still the one called.
    const auto call = [](const std::function<void()>& callback) {
        return [&callback] {
            if (callback)
                callback();
        };
    };
    Subscribe(dispatcher, this, EventSpinPressed, call(OnSpinPressed));
    Subscribe(dispatcher, this, EventBuyPressed, call(OnBuyPressed));
    Subscribe(dispatcher, this, EventCollectPressed, call(OnCollectPressed));
    Subscribe<WheelSpinEventData>(dispatcher, this, WheelVisualView::WheelStateUpdate,
                                  [this](const WheelSpinEventData& data) {
                                      if (OnWheelStateUpdated)
                                          OnWheelStateUpdated(data);
                                  });
}

void WheelViewComponent::UpdateSectors(const std::vector<std::string>& rewards, Color sectorTextBase,
                                       Color sectorTextOutline) {
    // The controller calls this on every update, so without clearing first the sectors would pile
    // up.
    ViewData.SectorData.clear();
    for (const std::string& reward : rewards)
        ViewData.SectorData.push_back({reward, false, sectorTextBase, sectorTextOutline});
}
