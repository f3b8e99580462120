/*
 * Turns one event record of the server's JSON into an EventData. The type is read first, because
 * it decides which class "AdditionalData" is parsed into and whether the record itself is also
 * parsed for team progress. ReadJson refills an existing object through Read and keeps its ID. The
 * JSON is stored next to the parsed fields, and that copy is what ToJson hands back.
 */
#include "events/core/EventData.h"

#include "core/serialization/JsonDataExtensions.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/records/BingoEventRecords.h"
#include "events/buildingevent/BuildingEventAddOnData.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventAddOns.h"
#include "events/core/ShopEventAddOns.h"
#include "events/core/SocialEventAddOnData.h"
#include "events/core/TeamChestEventRecords.h"
#include "events/other/TravelEventData.h"
#include "events/playroom/BoardGameAddOns.h"

namespace {

// Wraps the result of the class's own Deserialize. A null `json` is passed on as it is, so each
// class decides what null means for it.
template <class AddOn>
EventAddOn Parsed(const Json& json) {
    return EventAddOn::Of(AddOn::Deserialize(json));
}

/// The class that "AdditionalData" is read into, by type. The others have none.
EventAddOn ReadAddOn(TlEventType type, const Json& json) {
    using enum TlEventType;
    // For these types a null gives an empty add-on, not a TravelEventAddOnData with default
    // values.
    if (TlEventTypeExtensions::IsTravelEvent(type))
        return json.IsNull() ? EventAddOn() : EventAddOn::Of(FromJson<TravelEventAddOnData>(json));
    if (TlEventTypeExtensions::IsTieredTravelEvent(type))
        return Parsed<TieredTravelEventAddOnData>(json);
    switch (type) {
    case Attack:
    case Raid:
    case SunnyDays:
    case MusicNights:
    case SportEvent:
    case MotorEvent:
    case Halloween:
    case NewYears:
    case Christmas:
    case NewbieFestival:
    case SuperAttack:
    case SuperRaid:
    case LargeCoin:
    case SmallCoin:
    case Pyramid:
    case SuperAttackRaid:
    case AttackMania:
    case CandyRush:
    case CoolFrenzy:
    case DreamVacation:
    case GemCollector:
    case RoadTrip:
    case RockNRoll:
    case TripShot:
    case WalkOfFame:
    case CelebrityMansions:
    case PaparazziFinds:
    // All the types above share the plain EventAddOnData. A new type needs a case of its own or a
    // place in this list, or its "AdditionalData" is dropped by the default below.
    case BoardGame: return EventAddOn::Of(EventAddOnData::Deserialize(json));
    case GemsMultiplier: return Parsed<GemEventData>(json);
    case PurchaseMultiplier: return Parsed<PurchaseEventAddOnData>(json);
    case CouponEvent: return Parsed<CouponEventAddOnData>(json);
    case ChestMania: return Parsed<EventChestManiaData>(json);
    case PiggyBank: return Parsed<PiggyBankAddOnData>(json);
    case SocialEvent: return Parsed<SocialEventAddOnData>(json);
    case Building: return Parsed<BuildingEventAddOnData>(json);
    case SpecialGift: return Parsed<SpecialGiftAddOnData>(json);
    case SpecialEnergy: return Parsed<SpecialEnergyAddOnData>(json);
    case BoardGameGiftEvent: return Parsed<BoardGameGiftEventAddOnData>(json);
    case BoardGameChestEvent: return Parsed<BoardGameChestEventAddOnData>(json);
    case FestivalExtra: return Parsed<FestivalExtraAddOnData>(json);
    case SurpriseBalloon: return Parsed<SurpriseBallonAddOnData>(json);
    default: return {};
    }
}

/// Team events carry their progress in the record itself.
EventAddOn ReadProgress(TlEventType type, const Json& record) {
    // The parser gets the whole record, not "AdditionalData".
    if (type == TlEventType::Bingo)
        return EventAddOn::Of(BingoEventProgressData::ParseEventProgressData(record));
    if (type == TlEventType::TeamChest)
        return EventAddOn::Of(TeamChestEventProgressData::ParseEventProgressData(record));
    return {};
}

} // namespace

bool EventData::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    // Read leaves ID at 0 and the assignment replaces every field, so an object with ID 7 would
    // lose it without this copy.
    const int id = ID;
    *this = Read(json);
    ID = id;
    return true;
}

EventData EventData::Read(const Json& json) {
    using JsonDataExtensions::TryDateTimeFromUnixTimestamp;
    EventData record;
    record.Identifier = json["Identifier"].TryInt(0);
    record.Type = static_cast<TlEventType>(json["Type"].TryInt(0));
    record.StartedAt = TryDateTimeFromUnixTimestamp(json["StartedAt"], DateTime::MinValue());
    record.ValidUntil = TryDateTimeFromUnixTimestamp(json["ValidUntil"], DateTime::MinValue());
    // Needs `record.Type`, so it must stay below the line that sets it.
    record.AdditionalData = ReadAddOn(record.Type, json["AdditionalData"]);
    record.EventProgressData = ReadProgress(record.Type, json);
    // Kept whole, so fields that no member holds still come out of ToJson.
    record._source = json;
    return record;
}
