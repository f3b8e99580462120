/*
 * Decides how many spins a player needs before an event opens, and whether one of the first two
 * event records is open now. The configuration signals rebuild a map of the server's thresholds by
 * type; the lookup by type reads that map, while the lookup by key reads the configuration itself.
 * Both fall back on one table of defaults, whose column depends on the player's board game group.
 * GetEventData then compares the threshold of a type with the player's total spins.
 */
#include "events/core/EventConfigService.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/core/EventData.h"
#include "events/playroom/BoardGameEventSettings.h"
#include "net/config/ConfigService.h"
#include "shell/settings/SpinSettings.h"

#include <algorithm>

REGISTER_SERVICE(EventConfigService, IEventUnlocks);

namespace {

// Marks a missing default, so that 0 remains usable as a real threshold.
constexpr int64_t NoDefault = -1;

/// The keys that the server's thresholds use, in this order. Of two keys of one type, the first that has a default
/// gives it.
struct UnlockKey {
    const char* Text;
    TlEventType Type;
    int64_t Default = NoDefault;
    int64_t BoardGameDefault = NoDefault;
};

const std::vector<UnlockKey>& UnlockKeys() {
    using enum TlEventType;
    // Order matters where a type appears twice: NewbieFestival takes its defaults from "festival",
    // and "festival_24" only adds another key for it.
    static const std::vector<UnlockKey> keys = {
        {"attack", Attack},
        {"raid", Raid},
        {"fun_traveler", FunTraveler, 60, 60},
        {"festival", NewbieFestival, 54, 9999},
        {"pelican", PelicanPost, 32, 20},
        {"piggy_bank", PiggyBank, 76, 76},
        {"super_traveler", SuperTraveler, 132, 132},
        {"super_attack", SuperAttack, 120, 120},
        {"super_raid", SuperRaid, 50, 50},
        {"large_coin", LargeCoin, 36, 36},
        {"small_coin", SmallCoin, 140, 140},
        {"pyramid", Pyramid},
        {"super_attack_raid", SuperAttackRaid},
        {"team_chest", TeamChest},
        {"bingo", Bingo},
        {"board_game", BoardGame},
        {"festival_6", SunnyDays},
        {"festival_7", MusicNights},
        {"festival_8", SportEvent},
        {"festival_9", MotorEvent},
        {"festival_11", Halloween},
        {"festival_15", NewYears},
        {"festival_16", Christmas},
        {"festival_24", NewbieFestival},
        {"festival_36", AttackMania},
        {"festival_37", CandyRush},
        {"festival_38", CoolFrenzy},
        {"festival_39", DreamVacation},
        {"festival_40", GemCollector},
        {"festival_41", RoadTrip},
        {"festival_42", RockNRoll},
        {"festival_43", TripShot},
        {"festival_52", WalkOfFame, 54, 23},
        {"festival_53", CelebrityMansions},
        {"festival_54", PaparazziFinds},
        // Not events: only the keyed lookup knows them.
        {"tournament", None, 60, 60},
        {"real_time_tournaments", None, 175, 175},
        {"building_event", None, 69, 69},
    };
    return keys;
}

/// Asked every frame: the keys' texts are hashed once, and their hashes lie side by side, so that most keys are passed
/// over by their hash alone without reading their text.
const UnlockKey* FindKey(const StringHash& key) {
    const auto& keys = UnlockKeys();
    static const std::vector<StringHash> hashed = [&keys] {
        std::vector<StringHash> texts;
        for (const UnlockKey& entry : keys)
            texts.emplace_back(entry.Text);
        return texts;
    }();
    // Built from the list above in the same order, so one index fits the hashes, the texts and the
    // table.
    static const std::vector<int> hashcodes = [] {
        std::vector<int> codes;
        for (const StringHash& text : hashed)
            codes.push_back(text.Hashcode());
        return codes;
    }();
    for (size_t i = 0; i < hashcodes.size(); ++i)
        if (hashcodes[i] == key.Hashcode() && hashed[i] == key)
            return &keys[i];
    return nullptr;
}

/// The first key of the type that has a default in that table.
std::optional<int64_t> DefaultOf(TlEventType type, bool boardGame) {
    for (const UnlockKey& key : UnlockKeys()) {
        const int64_t value = boardGame ? key.BoardGameDefault : key.Default;
        // Rows of type None are passed over, as they share that type without belonging together;
        // otherwise a lookup for None would give the tournament's 60.
        if (key.Type == type && type != TlEventType::None && value != NoDefault)
            return value;
    }
    return std::nullopt;
}

} // namespace

void EventConfigService::Initialize() {
    // The thresholds come with the profile's dynamic configuration, which a profile load may replace too.
    _signalBus->Subscribe<ConfigLoadedSignal>(this, &EventConfigService::CacheConfigs);
    _signalBus->Subscribe<LoadCompletedSignal>(this, &EventConfigService::CacheConfigs);
}

bool EventConfigService::PlaysBoardGame() const {
    return _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
}

void EventConfigService::CacheConfigs() {
    // Cleared before the configuration is looked up, so that thresholds of an earlier one don't
    // survive when there is none.
    _unlockSpins.clear();
    const auto config = _library->Get<DynamicConfig>();
    if (!config)
        return;
    for (const ConfigWrapper::EventUnlockConfig& entry : config->EventUnlockConfig) {
        const UnlockKey* key = FindKey(entry.TypeStringHash);
        if (!key || key->Type == TlEventType::None)
            continue;
        // The first entry of a type wins. If the server sends both "festival" and "festival_24",
        // whichever it lists first sets the threshold of NewbieFestival.
        if (!_unlockSpins.emplace(key->Type, entry.Spins).second)
            Log::Warning("A second unlock threshold for {} is ignored: \"{}\"", ToString(key->Type),
                         entry.TypeStringHash.Value());
    }
}

// Gives nothing until the configuration holds at least one threshold, even for keys with a
// default. After that the server's entry goes first, then the default: without an entry, "pelican"
// gives 20 in the board game group and 32 outside it, and "attack" gives nothing.
std::optional<int64_t> EventConfigService::GetUnlockSpins(const StringHash& key) const {
    const auto config = _library->Get<DynamicConfig>();
    if (!config || config->EventUnlockConfig.empty())
        return std::nullopt;
    for (const ConfigWrapper::EventUnlockConfig& entry : config->EventUnlockConfig) {
        if (entry.TypeStringHash == key)
            return entry.Spins;
    }
    const UnlockKey* entry = FindKey(key);
    // The group is only asked about where the two defaults differ.
    const int64_t value = !entry                                      ? NoDefault
                          : entry->BoardGameDefault == entry->Default ? entry->Default
                          : PlaysBoardGame()                          ? entry->BoardGameDefault
                                                                      : entry->Default;
    return value != NoDefault ? std::optional(value) : std::nullopt;
}

// Tries the server's threshold, then the board game group's values, then the settings and the
// ordinary defaults. Unlike the lookup by key it always gives a number, and it may lower that
// number for players who started long ago.
int64_t EventConfigService::GetUnlockSpins(TlEventType type) const {
    using enum TlEventType;
    const auto fallback = _unlockSpins.find(FunTraveler);
    // For types without a rule of their own: the server's threshold for FunTraveler if it sent
    // one, else the general setting.
    const int64_t otherwise = fallback != _unlockSpins.end() ? fallback->second : _spinSettings->EventsAfter;
    int64_t spins = 0;
    if (const auto server = _unlockSpins.find(type); server != _unlockSpins.end()) {
        spins = server->second;
    } else {
        if (PlaysBoardGame()) {
            if (const auto value = DefaultOf(type, true))
                return *value;
            if (type == Attack || type == Raid || type == PelicanPost)
                return _boardGameEventSettings->ABBoardEventRequiredRolls;
        }
        switch (type) {
        case PelicanPost: spins = _spinSettings->FrenzyAfter; break;
        case NewbieFestival: spins = _spinSettings->NewbieFestivalAfter; break;
        case Building:
            // The group is asked again because the table has no row of type Building, so players
            // of the board game group get this far too.
            spins = PlaysBoardGame() ? _buildingEventSettings->SpinsUnlockedBoardSetup
                                     : _buildingEventSettings->SpinsUnlocked;
            break;
        case Bingo: spins = 0; break;
        case SpecialGift:
        case SpecialEnergy: spins = _spinSettings->SpecialEventsAfter; break;
        case BoardGame: spins = _boardGameEventSettings->SpinsUnlocked; break;
        default: spins = otherwise;
        }
        // A default in the table overrides what the switch chose: PelicanPost ends at 32, while
        // Bingo has no default and keeps its 0.
        spins = DefaultOf(type, false).value_or(spins);
    }
    const auto stats = _library->Get<GameStats>();
    // A player who first played more than three days ago and is still short of the threshold gets
    // at most ForceUnlockSpins. The minimum keeps a threshold that is already lower, and one that
    // the server sent is eased as well.
    if (stats && stats->FirstPlayTime + TimeSpan::FromDays(3) < ServerTime::Now() && stats->TotalSpins < spins)
        spins = std::min<int64_t>(ForceUnlockSpins, spins);
    return spins;
}

// Looks at the first or the second record and gives it only while its event is running and
// unlocked; too few records or missing player statistics give null.
std::shared_ptr<const EventData> EventConfigService::GetEventData(bool firstEvent) const {
    const auto records = _library->GetAll<EventData>().ToList();
    const size_t index = firstEvent ? 0 : 1;
    const auto profile = _library->Get<ProfileData>();
    const auto stats = profile ? profile->GameStats : nullptr;
    if (records.size() <= index || !stats)
        return nullptr;
    const TlEventType type = records[index]->Type;
    // The first record of the type stands for it, so if both records share a type, the second slot
    // answers with the first one. The search can't fail, since the record at the index matches
    // itself.
    const auto first = *std::ranges::find(records, type, [](const auto& record) { return record->Type; });
    const bool running =
        type != TlEventType::None && ServerTime::Now() < first->ValidUntil && stats->TotalSpins >= GetUnlockSpins(type);
    return running ? first : nullptr;
}
