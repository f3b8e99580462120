#include "assets/holders/ObjectStorageArt.h"
#include "data/Library.h"
#include "engine/di/Container.h"
#include "events/core/EventData.h"

namespace {

/// The title and main picture of every event in the table.
void ListEventArt(Container& container, const ObjectStorageArt::KeyOf& keyOf, ObjectStorageArt::Keys& keys) {
    for (const auto& event : container.Resolve<Library>().GetAll<EventData>()) {
        // The newcomers' festival wears the music nights' art.
        const TlEventType type = event->Type == TlEventType::NewbieFestival ? TlEventType::MusicNights : event->Type;
        keys.insert(keyOf(ObjectStorageAddress::EventTitle(type)));
        keys.insert(keyOf(ObjectStorageAddress::EventMain(type)));
    }
}

} // namespace

REGISTER_OBJECT_STORAGE_ART(ObjectStorageArt::Set::Uos, 20, &ListEventArt);
