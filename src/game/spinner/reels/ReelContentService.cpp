/*
 * Decides which symbols a reel carries, in what order, and which picture each one gets. The
 * constructor fills one ordered list for each kind of strip; GetReelContent picks a list, converts
 * it into the caller's vector and returns the kind. The caller hands that kind back to
 * GetTypeIndex, which looks the symbol up in the same list, so the two must agree on which list
 * belongs to which kind. The order of a list is therefore both the order of the cells and the
 * meaning of their indexes.
 */
#include "game/spinner/reels/ReelContentService.h"

#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventService.h"
#include "game/spinner/reels/UIReelItemLoader.h"
#include "shell/mechanic/MainMechanicService.h"

REGISTER_SERVICE(ReelContentService);

std::string ReelItem::ToString() const {
    return Format("{} {}{}", ::ToString(Type), ::ToString(SpinnerType), IsBlurred ? " blurred" : "");
}

namespace {

// An event without a picture here gives nullopt, and the festival symbol is then left out of the
// strip. NewbieFestival shares the picture of MusicNights.
std::optional<ReelItemType> FestivalPicture(TlEventType festival) {
    using enum TlEventType;
    switch (festival) {
    case SunnyDays: return ReelItemType::Sunny;
    case MusicNights:
    case NewbieFestival: return ReelItemType::Music;
    case SportEvent: return ReelItemType::Sport;
    case MotorEvent: return ReelItemType::Motor;
    case Halloween: return ReelItemType::Pumpkin;
    case NewYears: return ReelItemType::NewYears;
    case Christmas: return ReelItemType::Christmas;
    case CandyRush: return ReelItemType::CandyRush;
    case CoolFrenzy: return ReelItemType::CoolFrenzy;
    case DreamVacation: return ReelItemType::DreamVacation;
    case GemCollector: return ReelItemType::GemCollector;
    case RoadTrip: return ReelItemType::RoadTrip;
    case RockNRoll: return ReelItemType::RockNRoll;
    case TripShot: return ReelItemType::TripShot;
    case WalkOfFame: return ReelItemType::WalkOfFame;
    case CelebrityMansions: return ReelItemType::CelebrityMansions;
    case PaparazziFinds: return ReelItemType::PaparazziFinds;
    default: return std::nullopt;
    }
}

// Missing data, like any type other than gold and silver, gives the bronze chest.
std::string ChestSpriteName(const EventChestManiaData* data) {
    if (data && data->ChestType == ChestType::GOLD)
        return "ChestGold";
    if (data && data->ChestType == ChestType::SILVER)
        return "ChestSilver";
    return "ChestBronze";
}

} // namespace

ReelContentService::ReelContentService() {
    using enum SpinResultType;
    _regular = {SmallCoins, LargeCoins, Raid, Attack, Shields, Energy, DoubleAttack, DoubleRaid};
    // The festival and chest lists are copies, so a later change to _regular does not reach them.
    // Their extra symbol goes last, at index 8, and the eight regular symbols keep the same
    // indexes in all three.
    _festival = _regular;
    _festival.push_back(Festival);
    _withChest = _regular;
    _withChest.push_back(Chest);
    _pyramid = {Diamond, Heart, Spade, Cleo, Mummy, BonusWheel};
}

void ReelContentService::Initialize() {
    _signal->Subscribe<MainMechanicSetSignal>(this, &ReelContentService::OnMainMechanicSet);
}

void ReelContentService::OnMainMechanicSet(const MainMechanicSetSignal& signal) {
    // Card strips carry an empty cell.
    if (signal.ActiveType != MechanicType::Cards)
        return;
    // The cell is added at the end, so the symbols before it keep their indexes. The pyramid's
    // list is left out, and a strip that is already built changes only when its reel asks for the
    // content again.
    for (auto* list : {&_regular, &_festival, &_withChest})
        list->push_back(SpinResultType::None);
}

ActiveSpinType ReelContentService::GetReelContent(const ReelContentFor& type, std::vector<ReelInfo>& strip) {
    // The caller passes the same vector each time, so the old strip has to go first.
    strip.clear();
    if (const auto* spinner = std::get_if<SpinnerType>(&type); spinner && *spinner == SpinnerType::Pyramid) {
        AddList(_pyramid, std::nullopt, strip);
        return ActiveSpinType::Pyramid;
    }
    if (const auto* eventType = std::get_if<TlEventType>(&type)) {
        // The event passed in only opens this branch and chooses the festival picture. The kind of
        // strip follows the event that overrides the reels now, so one that has ended in the
        // meantime falls through to the regular strip.
        if (const auto overriding = _events->CheckIfAnyEventOverridesSpinnerReels()) {
            if (*overriding == TlEventType::ChestMania) {
                const EventAddOn addOn = _events->GetAdditionalData(*overriding);
                // The name is set before the strip is returned, because the cells ask for the
                // chest's picture as soon as they are set up from it.
                UIReelItemLoader::UpdateAssetNames(ReelItemType::EpicChest,
                                                   ChestSpriteName(addOn.As<EventChestManiaData>()));
                AddList(_withChest, *eventType, strip);
                return ActiveSpinType::ChestEvent;
            }
            if (_events->IsCorrectEventDescriptor(*overriding, TlEventDescriptor::FestivalEvent)) {
                AddList(_festival, *eventType, strip);
                return ActiveSpinType::Festival;
            }
        }
    }
    // Reached without an event, with a spinner other than the pyramid, and with an overriding
    // event that is neither ChestMania nor a festival.
    AddList(_regular, std::nullopt, strip);
    return ActiveSpinType::Regular;
}

void ReelContentService::AddList(const std::vector<SpinResultType>& list, std::optional<TlEventType> type,
                                 std::vector<ReelInfo>& strip) const {
    // A symbol that has no picture is skipped without leaving a gap. A festival list of nine whose
    // event has no picture gives a strip of eight.
    for (const SpinResultType symbol : list)
        if (ReelInfo info; ConvertTypeToInfo(symbol, type, info))
            strip.push_back(info);
}

bool ReelContentService::ConvertTypeToInfo(SpinResultType resultType, std::optional<TlEventType> type,
                                           ReelInfo& reelInfo) {
    reelInfo = {};
    const auto picture = [&]() -> std::optional<ReelItemType> {
        using enum SpinResultType;
        switch (resultType) {
        // None has a picture entry of its own and so takes up a cell, unlike the nullopt cases,
        // which take up none.
        case None: return ReelItemType::None;
        case SmallCoins: return ReelItemType::Coin;
        case LargeCoins: return ReelItemType::CoinXl;
        case Raid: return ReelItemType::Raid;
        case Attack: return ReelItemType::Attack;
        case Shields: return ReelItemType::Shield;
        case Energy: return ReelItemType::Spin;
        case DoubleAttack: return ReelItemType::DoubleAttack;
        case DoubleRaid: return ReelItemType::DoubleRaid;
        case Festival: return type ? FestivalPicture(*type) : std::nullopt;
        // These are known to have no cell, so they are left out quietly, while an unlisted symbol
        // also logs an error.
        case Tokens:
        case WantedTokens:
        case MrMaxEnabled: return std::nullopt;
        case Chest: return ReelItemType::EpicChest;
        case Diamond: return ReelItemType::Diamond;
        case Heart: return ReelItemType::Heart;
        case Spade: return ReelItemType::Spade;
        case Mummy: return ReelItemType::Mummy;
        case Cleo: return ReelItemType::Cleo;
        case BonusWheel: return ReelItemType::BonusWheel;
        default: Log::Error("Default type? : {}", type ? ToString(*type) : ""); return std::nullopt;
        }
    }();
    // On false, reelInfo stays in the empty state set at the top.
    if (!picture)
        return false;
    reelInfo = {resultType, *picture};
    return true;
}

const std::vector<SpinResultType>* ReelContentService::ListOf(ActiveSpinType type) const {
    switch (type) {
    case ActiveSpinType::Regular: return &_regular;
    case ActiveSpinType::Festival: return &_festival;
    case ActiveSpinType::ChestEvent: return &_withChest;
    case ActiveSpinType::Pyramid: return &_pyramid;
    default: return nullptr;
    }
}

// Gives the place in the full list: Raid in the regular one is 2, BonusWheel in the pyramid's is
// 5. A kind without a list gives 0, and a symbol that its list lacks gives -1. The result matches
// the place in the built strip as long as AddList skipped nothing before the symbol.
int ReelContentService::GetTypeIndex(ActiveSpinType activeSpinType, SpinResultType resultType) const {
    const auto* list = ListOf(activeSpinType);
    if (!list)
        return 0;
    const auto found = std::ranges::find(*list, resultType);
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}
