/*
 * Reads pyramid missions in two shapes. The nested shape goes through field lists, while a flat
 * row of named columns is picked apart by hand into a reward and a complete mission. Cells are
 * read with fallbacks, so a poor row yields zeros or `None`, and `IsValid` is the test that tells
 * such a mission from a usable one.
 */
#include "data/configs/PyramidMissionConfig.h"

#include "core/serialization/ColumnPattern.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

JSON_FIELDS(PyramidMissionTarget, MissionType, NumericValue)
JSON_FIELDS(PyramidSpinProb, Mummy3, Cleo3, Mummy2, Mummy1, Spades3, Hearts3, Diamonds3, DiamondHeartSpade, BonusWheel,
            Bonus, Empty, Steps)
JSON_FIELDS(PyramidMissionConfig, MissionIndex, MissionTarget, Probabilities, BetValues)

bool PyramidMissionConfig::IsValid() const {
    // `ID` and the odds are not tested, apart from `Steps`, which must not be zero.
    return MissionIndex > 0 && !BetValues.empty() && MissionTarget.MissionType != PyramidMissionType::None &&
           MissionTarget.NumericValue > 0 && Probabilities.Steps != 0;
}

void PyramidRewardData::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    const Json& row = m.Source();
    const auto whole = [&row](const char* column, int64_t fallback = 0) { return row[column].TryLong(fallback); };
    const auto weight = [&row](const char* column) { return row[column].TryDouble(0); };
    ID = static_cast<int>(whole("ID"));
    Coins = whole("Coins");
    Energy = static_cast<int>(whole("Energy"));
    Chest = static_cast<int>(whole("Chest"));
    Shield = whole("Shield");
    GoldenPieces = whole("GoldenPieces");

    // Starts from a blank mission because the bonus weights and bets below are appended; reading
    // into a used object would otherwise pile them onto the old ones.
    Mission = {};
    Mission.ID = ID;
    Mission.MissionIndex = ID;
    // A name that does not parse becomes `None`, which `IsValid` turns down.
    Mission.MissionTarget.MissionType =
        ParseEnum<PyramidMissionType>(row["MissionType"].ToPlainText()).value_or(PyramidMissionType::None);
    Mission.MissionTarget.NumericValue = whole("MissionNumerical");
    PyramidSpinProb& odds = Mission.Probabilities;
    odds.Steps = static_cast<int>(whole("Steps", DefaultSteps));
    odds.Empty = weight("Empty");
    odds.Mummy3 = weight("Mummy3");
    odds.Cleo3 = weight("Cleo3");
    odds.Mummy2 = weight("Mummy2");
    odds.Mummy1 = weight("Mummy1");
    odds.Spades3 = weight("Spades3");
    odds.Hearts3 = weight("Hearts3");
    odds.Diamonds3 = weight("Diamonds3");
    odds.BonusWheel = weight("BonusWheel");
    odds.DiamondHeartSpade = weight("DiamondHeartSpade");
    for (const char* column : BonusColumns)
        odds.Bonus.push_back(weight(column));

    static const ColumnPattern bets(R"(Bet_(\d+)$)");
    std::vector<std::pair<int, int64_t>> numbered;
    for (const ColumnPattern::Column& column : bets.Select(row)) {
        // Stays 0 if the digits do not fit an int, since `from_chars` then leaves its target
        // alone; such a column sorts to the front.
        int number = 0;
        std::from_chars(column.Capture.data(), column.Capture.data() + column.Capture.size(), number);
        numbered.emplace_back(number, column.Cell.TryLong(0));
    }
    // Sorts by number, not by text: `Bet_10`, `Bet_2`, `Bet_1` become 1, 2, 10. Readers of
    // `BetValues` take its first and last as the lowest and highest bet, so this order matters.
    // Columns with equal numbers keep the row's order.
    std::ranges::stable_sort(numbered, {}, &std::pair<int, int64_t>::first);
    for (const auto& [number, bet] : numbered)
        Mission.BetValues.push_back(bet);
}
