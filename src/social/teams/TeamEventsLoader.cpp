#include "social/teams/TeamEventsLoader.h"

#include "data/Library.h"
#include "events/core/EventData.h"
#include "social/teams/chest/TeamEventRecords.h"

void TeamEventsLoader::Load(Library& library, const Json& teamEvents) {
    const auto events = library.GetRepository<EventData>();
    if (!events)
        return;
    for (const Json& item : teamEvents.Items()) {
        const int type = item["Type"].TryInt();
        // TODO(timedevents): Type 2 or 45 whose "ValidUntil" is ahead, as read by BingoEventData's serializer
        if (type != 1 && type != static_cast<int>(TlEventType::TeamChest))
            continue;
        auto event = std::make_shared<EventData>(TeamEventChestEventData::Deserialize(item));
        for (const auto& listed : library.GetAll<EventData>())
            if (listed->Type == event->Type && listed->Identifier == event->Identifier) {
                event->ID = listed->ID;
                *listed = *event;
                event = nullptr;
                break;
            }
        if (event)
            library.Add(std::move(event));
    }
}
