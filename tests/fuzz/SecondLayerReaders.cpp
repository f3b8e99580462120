/*
 * Reads fuzzed text as tables, server answers, a village bundle and debug entries, and checks that
 * what has a written form reads back the same. The tables are rows of data: each pairs a
 * type-erased RecordCodec with a TableFormat, and TableReaders makes a target of each. Tables and
 * answers meet in RowReadsBack, which settles a record's text and then asks that one more read and
 * write leave it unchanged. The remaining readers have their results dropped, so for them only the
 * way they end matters: normally, or with a std::runtime_error as a refusal.
 */
#include "assets/game/UnitPosition.h"
#include "commerce/trade/TradeData.h"
#include "data/configs/DynamicConfig.h"
#include "data/configs/PyramidMissionConfig.h"
#include "data/pipelines/RecordCodec.h"
#include "data/pipelines/TableFormat.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/WheelOfFortuneSpin.h"
#include "data/records/BingoEventRecords.h"
#include "data/records/MapConstData.h"
#include "data/records/Victim.h"
#include "data/records/VillageConstData.h"
#include "data/records/VillageNewsData.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Parse.h"
#include "events/buildingevent/BuildingEventAddOnData.h"
#include "events/buildingevent/BuildingEventRecords.h"
#include "events/core/EventData.h"
#include "events/core/EventStageData.h"
#include "events/core/TeamChestEventRecords.h"
#include "events/frenzy/FrenzyConditionData.h"
#include "events/frenzy/FrenzyItemData.h"
#include "events/info/BuildEventData.h"
#include "events/other/TravelEventData.h"
#include "events/pyramid/PyramidSpins.h"
#include "game/altbuilding/fame/FameData.h"
#include "game/attack/AttackRecords.h"
#include "game/attack/RaidRecords.h"
#include "game/attack/RaidTables.h"
#include "game/attack/UpdateVictimRequest.h"
#include "game/attack/overrides/VictimOverrideData.h"
#include "game/boardgame/BoardGameRecords.h"
#include "game/playroom/BoardGameIncome.h"
#include "game/spinner/SpinListData.h"
#include "game/spinner/TokenWheelData.h"
#include "game/spinner/generation/IconFestSpin.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "game/spinner/reels/ReelCurveDealer.h"
#include "game/spinner/reels/SpinnerAnimationData.h"
#include "game/spinner/tokenwheel/TokenRewardData.h"
#include "game/village/loading/VillageLoaders.h"
#include "social/teams/bingo/BingoRecords.h"
#include "social/teams/chest/TeamEventRecords.h"
#include "tests/fuzz/Fuzz.h"
#include "tools/debug/ClearDataResponse.h"
#include "tools/debug/DebugSpinReading.h"

#include <vector>

namespace {

/// Written once more before the check, as a date before 1970 reads from text but is written as no date.
std::string Settled(const RecordCodec& codec, const Json& json) {
    // Two full passes of read and write. The raw pointers from get() stay valid because the
    // records they point into are temporaries that live until the whole expression ends; splitting
    // it up needs named owners.
    return codec.Write(codec.Read(codec.Write(codec.Read(json).get())).get()).ToText();
}

/// A record as the game reads it, which must read back as it is written.
void RowReadsBack(const RecordCodec& codec, const Json& json, std::string_view promise) {
    const std::string written = Settled(codec, json);
    // Parses the text again instead of reusing the Json, so the check also covers what is lost or
    // altered between a value and its text.
    FuzzCheck(codec.Write(codec.Read(Json::Parse(written)).get()).ToText() == written, promise);
}

// One table's row type, with the type itself hidden in Codec so that unlike rows fit in one
// vector. Name and Promise are views and do not own their text, so they must be given string
// literals or something that lives as long.
struct Table {
    std::string_view Name;
    RecordCodec Codec;
    TableFormat Format;
    std::string_view Promise;
};

// The one place where the row's type is named; after this the codec stands for it. A new table
// needs only a line in Tables, provided that RecordCodec::Of accepts its row.
template <class Row>
Table Of(std::string_view name, TableFormat format, std::string_view promise) {
    return {name, RecordCodec::Of<Row>(), format, promise};
}

/// The second layer's shipped tables, in the form that each is shipped in.
const std::vector<Table>& Tables() {
    using enum TableFormat;
    // Made on the first call and constant from then on, so the addresses that TableReaders
    // captures stay valid. The format decides how the input is split into rows, so an entry must
    // name the one its shipped file uses; otherwise the fuzzer would exercise a way of reading
    // that the game does not use for that table.
    static const std::vector<Table> tables = {
        Of<SpinListData>("SpinListData", JsonList, "A spin list reads back as written"),
        Of<SpinRewardConstData>("SpinRewardConstData", Csv, "A spin reward reads back as written"),
        Of<IconFestSpin>("IconFestSpin", Csv, "An icon festival spin reads back as written"),
        Of<TokenRewardData>("TokenRewardData", Csv, "A token reward reads back as written"),
        Of<TokenWheelData>("TokenWheelData", JsonList, "A token wheel reads back as written"),
        Of<ReelAnimationContainer>("ReelAnimationContainer", EngineJson, "The reels' animations read back as written"),
        Of<SpinnerAnimationData>("SpinnerAnimationData", EngineJson, "The machine's animations read back as written"),
        Of<DailySpinRewards>("DailySpinRewards", Csv, "A daily spin reward reads back as written"),
        Of<DailySpinNoSeenRewards>("DailySpinNoSeenRewards", Csv, "A daily spin not seen reads back as written"),
        Of<DailySpinSequence>("DailySpinSequence", Csv, "A daily spin sequence reads back as written"),
        Of<WheelOfFortuneResult>("WheelOfFortuneResult", Csv, "A wheel result reads back as written"),
        Of<VillageConstData>("VillageConstData", JsonList, "A village's costs read back as written"),
        Of<MapConstData>("MapConstData", Csv, "A village's map row reads back as written"),
        Of<UnitPosition>("UnitPosition", JsonList, "A unit's position reads back as written"),
        Of<AttackRewardData>("AttackRewardData", Csv, "An attack reward reads back as written"),
        Of<LocalAttackLoot>("LocalAttackLoot", Csv, "An attack's loot reads back as written"),
        Of<RaidLootCaps>("RaidLootCaps", Csv, "A raid's caps read back as written"),
        Of<RandomPlayerData>("RandomPlayerData", Csv, "A random player reads back as written"),
        Of<RaidCharacterPositions>("RaidCharacterPositions", JsonList, "A raid's places read back as written"),
        Of<BoardGameSpinData>("BoardGameSpinData", Csv, "A board game spin reads back as written"),
        Of<BoardProgressData>("BoardProgressData", JsonList, "A board's requirements read back as written"),
        Of<ItemCoinPackCoeffData>("ItemCoinPackCoeffData", Csv, "A coin pack factor reads back as written"),
        Of<BoardGameCardData>("BoardGameCardData", Csv, "A board game card reads back as written"),
        Of<BoardGamePackData>("BoardGamePackData", Csv, "A board game pack reads back as written"),
        Of<BoardGameCardStoryData>("BoardGameCardStoryData", JsonList, "A card's story reads back as written"),
        Of<SupplyData>("SupplyData", Csv, "A supply reads back as written"),
        Of<SupplyDistributionData>("SupplyDistributionData", Csv, "A supply's distribution reads back as written"),
        Of<BuildingEventLocationData>("BuildingEventLocationData", Csv,
                                      "A building event's location reads back as written"),
        Of<BuildingEventBuildingData>("BuildingEventBuildingData", Csv,
                                      "A building event's building reads back as written"),
        Of<BuildEventData>("BuildEventData", Csv, "A building event's reward reads back as written"),
        Of<EventStageData>("EventStageData", EngineJson, "An event's stages read back as written"),
        Of<PyramidMissionConfig>("PyramidMissionConfig", EngineJson, "A pyramid mission reads back as written"),
        Of<TravelEventData>("TravelEventData", JsonList, "A travel event reads back as written"),
        Of<TieredRewardData>("TieredRewardData", JsonList, "A travel tier reads back as written"),
        Of<PelicanPostConditionData>("PelicanPostConditionData", Csv, "A frenzy condition reads back as written"),
        Of<PelicanPostItemData>("PelicanPostItemData", Csv, "A frenzy item reads back as written"),
        Of<TradeData>("TradeData", Csv, "A trade reads back as written"),
        Of<TeamEventRewardData>("TeamEventRewardData", JsonList, "A team event's reward reads back as written"),
    };
    return tables;
}

/// The table reads the input as it reads its shipped file; each row it keeps reads back as written.
void ReadTable(const Table& table, std::string_view input) {
    // A row from any format is first written to Json, so Csv and JSON tables share one check. An
    // input that gives no rows checks nothing and passes.
    for (const AnyRecord& row : TableText::Read(input, table.Format, table.Codec))
        RowReadsBack(table.Codec, table.Codec.Write(row.get()), table.Promise);
}

std::vector<FuzzTarget> TableReaders() {
    std::vector<FuzzTarget> readers;
    // SupplyData becomes "table/SupplyData". The part before the slash is the kind by which
    // Main.cpp picks a reader, so all the tables together are drawn as often as a lone reader such
    // as "answers". The reference is captured, not a copy, which the static vector allows.
    for (const Table& table : Tables())
        readers.push_back(
            {"table/" + std::string(table.Name), [&table](std::string_view input) { ReadTable(table, input); }});
    return readers;
}

/// An answer read as the request reads it; one with a written form reads back as written.
template <class Answer>
void ReadAnswer(const Json& json, std::string_view promise) {
    Answer answer{};
    // An answer that does not fit is an ordinary outcome here, not a finding, and leaves nothing
    // to write back.
    if (!ReadJson(json, answer))
        return;
    // Decided at compile time for each Answer: a type that RecordCodec cannot take is only read,
    // and the check is left out instead of failing to build.
    if constexpr (requires { RecordCodec::Of<Answer>(); })
        RowReadsBack(RecordCodec::Of<Answer>(), ToJson(answer), promise);
}

/// The server's records and answers of the second layer: the events with their add-ons and progress, bingo and the
/// team chest, the victims and the news, the pyramid's spins, the attack's target, the fame board and the wiping.
void FuzzSecondLayerAnswers(std::string_view input) {
    // One parse serves all the readers below. The first to throw ends the input, so a later reader
    // sees only what the earlier ones accepted; a new reader that refuses often belongs near the
    // end.
    const Json json = Json::Parse(input);
    RowReadsBack(RecordCodec::Of<EventData>(), json, "An event reads back as written");
    RowReadsBack(RecordCodec::Of<Victim>(), json, "A victim reads back as written");
    RowReadsBack(RecordCodec::Of<VillageNewsData>(), json, "Village news reads back as written");
    RowReadsBack(RecordCodec::Of<DynamicConfig>(), json, "The dynamic config reads back as written");
    // From here to the add-ons the results are dropped: these readers take the same Json by their
    // own paths, and no read-back is promised for them.
    EventData::Read(json);
    BingoEventData::Deserialize(json);
    BingoEventAddOnData::ParseAdditionalData(json);
    BingoEventProgressData::ParseEventProgressData(json);
    TeamEventChestEventData::Deserialize(json);
    TeamChestEventProgressData::ParseEventProgressData(json);
    VictimOverrideData::Deserialize(json);
    BuildingEventAddOnData::Deserialize(json);
    TieredTravelEventAddOnData::Deserialize(json);
    // Reads the "Result" member by itself, as a value that may be absent, while the next line
    // reads an answer from the whole input.
    FromJson<std::optional<PyramidResponse>>(json["Result"]);
    ReadAnswer<PyramidResponse>(json, "A pyramid's answer reads back as written");
    ReadAnswer<UpdateVictimRequestResult>(json, "A target's answer reads back as written");
    ReadAnswer<FameOpponentResponse>(json, "A fame board's answer reads back as written");
    ReadAnswer<ClearDataResponse>(json, "A wipe's answer reads back as written");
}

/// A village's bundle of upgrades, whose texts name the units' blueprints.
void FuzzVillageBundle(std::string_view input) {
    // Only the text is fuzzed. The asset's name is fixed and ends in the same 1 that ReadBundle is
    // given, so the two should be changed together.
    const std::vector<BundleAsset> assets = {{.Name = "upgradeData1", .Text = std::string(input)}};
    DynamicVillageUnitLoader::ReadBundle(assets, 1);
}

/// What the debug panel's entries read: a forced spin, and numbers.
void FuzzDebugEntries(std::string_view input) {
    DebugSpinReading::Read(input);
    DebugSpinReading::Digits(input);
    // The raw text goes to the number parsers without passing through JSON, so signs, stray
    // letters and overlong digits reach them as typed, less what Trim takes off.
    ParseInt(Trim(input));
    ParseLong(Trim(input));
    ParseDouble(Trim(input));
}

// Hands over the function, not its result, so the codecs are not made while other files' static
// objects may still be waiting for their own start.
FUZZ_READERS(TableReaders);
FUZZ_READER("answers", FuzzSecondLayerAnswers);
FUZZ_READER("village-bundle", FuzzVillageBundle);
FUZZ_READER("debug-entries", FuzzDebugEntries);

} // namespace
