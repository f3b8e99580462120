/*
 * Turns the team events of an answer into event records and merges them into the library's list.
 * An event is matched by type and identifier; a match updates the listed record in place, and one
 * without a match is added. Without an event repository nothing is loaded.
 */
#include "social/teams/TeamEventsLoader.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "events/core/EventData.h"
#include "social/teams/bingo/BingoRecords.h"
#include "social/teams/chest/TeamEventRecords.h"

void TeamEventsLoader::Load(Library& library, const Json& teamEvents) {
    const auto events = library.GetRepository<EventData>();
    if (!events)
        return;
    for (const Json& item : teamEvents.Items()) {
        const int type = item["Type"].TryInt();
        std::shared_ptr<EventData> event;
        if (type == 2 || type == static_cast<int>(TlEventType::Bingo)) {
            // A bingo is taken only while it runs.
            if (item["ValidUntil"].TryLong(0) <= ServerTime::Now().ToUnixTimestamp())
                continue;
            event = std::make_shared<EventData>(BingoEventData::Deserialize(item));
        } else if (type == 1 || type == static_cast<int>(TlEventType::TeamChest)) {
            event = std::make_shared<EventData>(TeamEventChestEventData::Deserialize(item));
        } else {
            continue;
        }
        // The pointer doubles as a flag: once merged it is null, so the add below is skipped.
        // Adding waits until this walk over the list is over.
        for (const auto& listed : library.GetAll<EventData>())
            if (listed->Type == event->Type && listed->Identifier == event->Identifier) {
                if (event->Type == TlEventType::Bingo) {
                    // The events list's record stays as it came; the team's answer brings the progress.
                    listed->EventProgressData = event->EventProgressData;
                    if (!listed->AdditionalData)
                        listed->AdditionalData = event->AdditionalData;
                    event = nullptr;
                    break;
                }
                // The assignment below overwrites the whole record, so the listed ID is carried
                // over first.
                event->ID = listed->ID;
                *listed = *event;
                event = nullptr;
                break;
            }
        if (event)
            library.Add(std::move(event));
    }
}
