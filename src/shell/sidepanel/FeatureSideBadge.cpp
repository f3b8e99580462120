/*
 * Builds the side badges' entries for the panel and decides what a tap does. Register and
 * RegisterRoom add an entry whose callbacks lead back to the badge: Refresh calls Update, and Bind
 * subscribes the tap handler on the panel's dispatcher. Handlers can then use OpenFromBadge or
 * RoomUnlocked before they open anything.
 */
#include "shell/sidepanel/FeatureSideBadge.h"

#include "data/ProfileDataService.h"
#include "data/currency/Currencies.h"
#include "shell/alerts/AlertController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"

void FeatureSideBadge::Register(std::string name, int order, std::vector<SideBadgePlace> places, const char* event,
                                std::function<void()> pressed) {
    // The callbacks keep `this` and the bare `event` pointer, so both must outlive the entry; a
    // string literal does for the event.
    _badges->Add({.Name = std::move(name),
                  .Order = order,
                  .Places = std::move(places),
                  .Refresh = [this] { Update(); },
                  .Bind =
                      [this, event, pressed = std::move(pressed)](UIEventDispatcher& events) {
                          EventDispatcherExtensions::Subscribe(events, this, event, pressed);
                      }});
}

void PlayroomRoomSideBadge::RegisterRoom(std::string name, int order, int place, std::string_view templateName,
                                         std::function<void(const PlayroomBadgeViewData&)> pressed) {
    _badges->Add({.Name = std::move(name),
                  .Order = order,
                  .Places = {{SideColumn::Right, place,
                              [this, templateName = std::string(templateName)](SideBadgeColumn& column) {
                                  // The template name was copied into the callback, since the view
                                  // passed in may be gone by the time a column is filled.
                                  column.Add(templateName, _slot);
                              }}},
                  .Refresh = [this] { Update(); },
                  .Bind =
                      [this, pressed = std::move(pressed)](UIEventDispatcher& events) {
                          // The event is the same for every room's badge, so `pressed` may also
                          // hear taps on other rooms and has to check the room, as RoomUnlocked
                          // does.
                          EventDispatcherExtensions::Subscribe<PlayroomBadgeViewData>(
                              events, this, PlayroomBadgeView::EventPressed, pressed);
                      }});
}

void FeatureSideBadge::OpenFromBadge(UiBlueprintType type, const std::function<void()>& open) {
    // None means that the main mechanic did not take the window, so it is opened here; otherwise
    // `open` is not called.
    if (_mainMechanicService->TryAddPopupFromBadge(type) == BadgeOpenType::None)
        open();
}

bool PlayroomRoomSideBadge::RoomUnlocked(const PlayroomBadgeViewData& data, PlayroomRoom room, int tickets) {
    const auto profile = _profiles->GetProfileData();
    // A tap on another room's badge ends here without an alert, as does a profile without
    // currencies.
    if (data.RoomType != room || !profile || !profile->Currencies)
        return false;
    // The exact number is enough: with 10 needed, 10 tickets unlock the room and 9 show the alert.
    if (profile->Currencies->Tickets >= tickets)
        return true;
    _alerts->ShowAlert(Localize("EventLockedTickets", tickets, "<sprite name=\"Stars\">"), AlertType::Error);
    return false;
}
