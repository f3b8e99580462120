/*
 * Expands a compact table, one row per event type, into full event descriptions. The constructor
 * sends each row through Describe, where the row's family decides colours, points, badge icon and
 * progress flag, and then has ParseDescriptions index the result by type. GetDescription reads
 * that index, which stores positions in the public Descriptions vector. Whoever changes the vector
 * therefore has to call ParseDescriptions before the next lookup.
 */
#include "events/core/EventSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(EventSettings);

namespace {

using enum TlEventType;
using Descriptor = TlEventDescriptor;
using Window = UiBlueprintType;

/// One row of the authored table.
struct Row {
    TlEventType Type;
    // Picks more than a category: the badge's colour and icon, the progress flag, the two-colour
    // title and the points for a spin all derive from it, so moving an event to another family
    // changes these together.
    Descriptor Family;
    Window Popup;
    /// Smaller comes first among the active events.
    int Priority;
};

// Each type has one row. The priorities run from 9 to 100, below the default of 300 in EventInfo,
// so a description that keeps the default sorts after these. Festivals share 10 except
// NewbieFestival, whose 9 puts it ahead of them.
constexpr Row Authored[] = {
    {Attack, Descriptor::ProgressEvent, Window::AttackEvent, 20},
    {Raid, Descriptor::ProgressEvent, Window::RaidEvent, 21},
    {TravelMaster, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 30},
    {Puzzle, Descriptor::CollectionEvent, Window::PuzzleEvent, 80},
    {Trading, Descriptor::AdditionalEvent, Window::TradingEvent, 90},
    {SunnyDays, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {MusicNights, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {SportEvent, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {MotorEvent, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {PelicanPost, Descriptor::FrenzyEvent, Window::PelicanPostEvent, 50},
    {Halloween, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {FunTraveler, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 30},
    {TravelTime, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 30},
    {BetBig, Descriptor::AdditionalEvent, Window::BetBigEvent, 90},
    {NewYears, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {Christmas, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {GemsMultiplier, Descriptor::AdditionalEvent, Window::GemEvent, 95},
    {PurchaseMultiplier, Descriptor::AdditionalEvent, Window::PurchaseEvent, 95},
    {CouponEvent, Descriptor::AdditionalEvent, Window::CouponEvent, 95},
    {ChestMania, Descriptor::ChestMania, Window::ChestManiaEvent, 40},
    {PiggyBank, Descriptor::AdditionalEvent, Window::PiggyBankEvent, 95},
    {Airplanes, Descriptor::FrenzyEvent, Window::AirplanesEventPanel, 50},
    {Build, Descriptor::ProgressEvent, Window::BuildEvent, 25},
    {NewbieFestival, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 9},
    {AirBalloons, Descriptor::FrenzyEvent, Window::AirBalloonsEventPanel, 50},
    {SuperTraveler, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 31},
    {SuperAttack, Descriptor::ProgressEvent, Window::SuperAttackEvent, 22},
    {SuperRaid, Descriptor::ProgressEvent, Window::SuperRaidEvent, 23},
    {LargeCoin, Descriptor::ProgressEvent, Window::LargeCoinEvent, 24},
    {SmallCoin, Descriptor::ProgressEvent, Window::SmallCoinEvent, 24},
    {Pyramid, Descriptor::AdditionalEvent, Window::PyramidEventPanel, 85},
    {SuperAttackRaid, Descriptor::ProgressEvent, Window::SuperAttackRaidEvent, 23},
    {AdditionalEventOne, Descriptor::AdditionalEvent, Window::None, 100},
    {SocialEvent, Descriptor::AdditionalEvent, Window::SocialEventInfo, 90},
    {TeamChest, Descriptor::TeamEvent, Window::TeamChestEvent, 70},
    {AttackMania, Descriptor::ProgressEvent, Window::AttackManiaEvent, 20},
    {CandyRush, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {CoolFrenzy, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {DreamVacation, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {GemCollector, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {RoadTrip, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {RockNRoll, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {TripShot, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {Building, Descriptor::PlayroomEvent, Window::BuildingEventInfo, 60},
    {Bingo, Descriptor::TeamEvent, Window::BingoEventInfo, 71},
    {SpecialGift, Descriptor::AdditionalEvent, Window::SpecialGiftEvent, 99},
    {SpecialEnergy, Descriptor::AdditionalEvent, Window::None, 99},
    {TravelAlt1, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 30},
    {TravelAlt2, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 30},
    {TravelAlt3, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 30},
    {TravelAlt4, Descriptor::VillageCompleteEvent, Window::VillageDoneEvent, 30},
    {WalkOfFame, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {CelebrityMansions, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {PaparazziFinds, Descriptor::FestivalEvent, Window::SunnyDaysEvent, 10},
    {BoardGame, Descriptor::PlayroomEvent, Window::BoardGameHype, 61},
    {TieredTravel1, Descriptor::TieredTravelEvent, Window::TieredTravelEvent, 35},
    {TieredTravel2, Descriptor::TieredTravelEvent, Window::TieredTravelEvent, 35},
    {TieredTravel3, Descriptor::TieredTravelEvent, Window::TieredTravelEvent, 35},
    {TieredTravel4, Descriptor::TieredTravelEvent, Window::TieredTravelEvent, 35},
    {BoardGameGiftEvent, Descriptor::AdditionalEvent, Window::None, 98},
    {BoardGameChestEvent, Descriptor::AdditionalEvent, Window::None, 98},
    {FestivalExtra, Descriptor::AdditionalEvent, Window::None, 98},
    {UpdateGameEvent, Descriptor::AdditionalEvent, Window::None, 100},
    {SurpriseBalloon, Descriptor::AdditionalEvent, Window::SurpriseBalloonEvent, 90},
};

constexpr Color Gold = Color::Hex(0xffd84d);
constexpr Color White = Color::Hex(0xffffff);

/// The badge's colour follows the family, in the colours of the look.
Color BadgeColorOf(Descriptor family) {
    switch (family) {
    case Descriptor::FestivalEvent: return Color::Hex(0xff9f1c);
    case Descriptor::ProgressEvent: return Color::Hex(0xe5384f);
    case Descriptor::VillageCompleteEvent:
    case Descriptor::TieredTravelEvent: return Color::Hex(0x45b01e);
    case Descriptor::FrenzyEvent: return Color::Hex(0x2a86e8);
    case Descriptor::TeamEvent: return Color::Hex(0x5cc8ff);
    // Collection, additional, chest mania and playroom events share this colour, and so does a new
    // family until it gets a case.
    default: return Color::Hex(0x9d7bea);
    }
}

bool HasProgress(Descriptor family) {
    // Families left to the default, such as CollectionEvent and PlayroomEvent, are described as
    // having no progress.
    switch (family) {
    case Descriptor::FestivalEvent:
    case Descriptor::ProgressEvent:
    case Descriptor::VillageCompleteEvent:
    case Descriptor::TieredTravelEvent:
    case Descriptor::FrenzyEvent:
    case Descriptor::TeamEvent: return true;
    default: return false;
    }
}

/// Events whose badge is not one of the side panel's event list: those with a badge of their own, and those that
/// show none.
bool HasOwnBadge(const Row& row) {
    // These types do have a popup, so the test on Window::None would not catch them.
    // GemsMultiplier shares family and priority with PurchaseMultiplier but is not listed, and so
    // keeps its place in the event list.
    static constexpr TlEventType own[] = {PiggyBank,   CouponEvent, PurchaseMultiplier, Pyramid,
                                          SocialEvent, Building,    BoardGame,          SpecialGift};
    return row.Popup == Window::None || std::ranges::find(own, row.Type) != std::end(own);
}

SpriteSheetAddress BadgeIconOf(Descriptor family) {
    if (family == Descriptor::VillageCompleteEvent)
        return {"events", "luggage"};
    if (family == Descriptor::TieredTravelEvent)
        return {"events", "globe"};
    return {};
}

// Fields not named here keep the header's defaults, for instance 9 for MultipleClaimTierCount. The
// row {Raid, ProgressEvent, RaidEvent, 21} becomes a description with a plain title, badge colour
// 0xe5384f, default points, HasProgress true, SpecialBadgeCase false and priority 21. The
// initialisers have to follow the order in which the structs declare their members.
EventDescription Describe(const Row& row) {
    // Switches two things together: the two-colour title and the points per spin result.
    const bool festival = row.Family == Descriptor::FestivalEvent;
    return {.LocalizationKey = "EventTitle" + ToString(row.Type),
            .ColoredTitle = festival,
            .TextColor1 = Gold,
            .TextColor2 = White,
            .Type = row.Type,
            .PanelVisual = {BadgeColorOf(row.Family)},
            .Rewards = festival ? Points{.Attack = 5,
                                         .DoubleAttack = 10,
                                         .Raid = 5,
                                         .NormalSpin = 1,
                                         .OneSymbol = 1,
                                         .TwoSymbol = 3,
                                         .ThreeSymbol = 10}
                                : Points{},
            .AdditionalSettings = {Color::Hex(0xbda6f7)},
            .Info = {.Descriptor = row.Family,
                     .EventBlueprintType = row.Popup,
                     .SpecialBadgeCase = HasOwnBadge(row),
                     .HasProgress = HasProgress(row.Family),
                     .Priority = row.Priority,
                     .NonAssetBadgeVis = BadgeIconOf(row.Family)}};
}

} // namespace

EventSettings::EventSettings() : DefaultTravelAddIcon{"events", "chest"} {
    for (const Row& row : Authored)
        Descriptions.push_back(Describe(row));
    // Has to come after the loop: the index covers the vector as it stands, and GetDescription
    // would return null for a row added later.
    ParseDescriptions();
}

// The pointer leads into Descriptions, so it must not be kept across a change of that vector,
// which may move or remove the element.
const EventDescription* EventSettings::GetDescription(TlEventType type) const {
    const auto found = _descriptions.find(type);
    return found == _descriptions.end() ? nullptr : &Descriptions[found->second];
}

void EventSettings::ParseDescriptions() {
    // Without this, a type taken out of Descriptions would keep its old position, which may now
    // belong to another event or lie past the end.
    _descriptions.clear();
    // Assignment through operator[] overwrites an earlier entry, which is how the later of two
    // descriptions wins. Storing positions rather than pointers keeps the index right when the
    // vector reallocates or the settings object is copied.
    for (size_t index = 0; index < Descriptions.size(); ++index)
        _descriptions[Descriptions[index].Type] = index;
}
