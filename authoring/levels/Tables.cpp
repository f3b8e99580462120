/*
 * Turns the tuned levels into the files that the game, the server and the tests read. Rows gather
 * as JSON text under the name of their table, one sublevel after another, and each table is then
 * written whole; the server's config is instead edited in place. The levels must come in the order
 * of source.Levels, because the two are matched by index.
 */
#include "authoring/levels/Tables.h"

#include "authoring/packer/File.h"
#include "data/currency/CurrencyType.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/JsonMapper.h"

#include <fmt/format.h>

namespace levels {

namespace {

using Lines = std::vector<std::string>;

// A hard level 65 pays 150 + 65 / 30 * 10 = 170 coins: the integer division adds 10 for every 30
// full levels. DifficultyVisual is at least 1, so the leading 0 only fills the unused index.
Json RewardsOf(const LevelPlan& plan) {
    constexpr int coinsByVisual[] = {0, 50, 150, 250};
    const auto amount = [](CurrencyType type, int count) {
        return Json::Object({{"Type", ToJson(type)}, {"Count", count}});
    };
    const int coins = coinsByVisual[plan.DifficultyVisual()] + plan.Number / 30 * 10;
    return Json::Array({amount(CurrencyType::BuildToken, 1), amount(CurrencyType::Coins, coins)});
}

/// A player who keeps winning meets the harder sublevels from about level 12 on.
std::string ConfigEntryOf(const LevelPlan& plan) {
    // Doubled braces print as single ones. Level 12 gets Difficulty 4 + 12 / 2 = 10 for "12_2",
    // and 1 for "12_1".
    return Format(R"({{"Id":{0},"DifficultyVisual":{1},"Data":[{{"Difficulty":{2},"Level":"{0}_2"}},)"
                  R"({{"Difficulty":1,"Level":"{0}_1"}}]}})",
                  plan.Number, plan.DifficultyVisual(), 4 + plan.Number / 2);
}

/// The rest of the file belongs to other features, and stays as it is.
void WriteLevelConfig(const std::filesystem::path& file, const Source& source) {
    constexpr std::string_view opening = "\"GameLevelConfig\": [";
    std::string text = packer::ReadAll(file);
    // The list is found as text, so its layout matters: it ends at the first bracket that stands
    // on a line of its own after exactly two spaces. If the opening is missing, key is npos, the
    // second search finds nothing either, and the one check below covers both cases.
    const size_t key = text.find(opening), end = text.find("\n  ]", key);
    if (end == text.npos)
        Fail("{} has no list GameLevelConfig", file.string());
    Lines entries;
    for (const LevelPlan& plan : source.Levels)
        entries.push_back("\n    " + ConfigEntryOf(plan));
    const size_t start = key + opening.size();
    packer::WriteAll(file, text.replace(start, end - start, Format("{}", fmt::join(entries, ","))));
}

// Base 31 gives the rows "1;31;32" and "2;32;33"; the ids run on through all the bases.
std::string RecipeTable(const Source& source) {
    std::string text = "ID;From;To\n";
    int id = 0;
    for (const int base : source.RecipeBases) {
        for (const int from : {base, base + 1})
            text += Format("{};{};{}\n", ++id, from, from + 1);
    }
    return text;
}

// Takes the setup by value, since it writes the new ID into it.
void AddRows(std::map<std::string, Lines>& tables, const LevelPlan& plan, LevelSetup setup) {
    // Each sublevel adds exactly one layout row, so the number of rows so far plus one is the next
    // id. It has to be read before the row is pushed, and the sublevel's rows in the other tables
    // share it.
    const int id = setup.Layout.ID = static_cast<int>(tables["PairtileLayout"].size()) + 1;
    const LevelId key{plan.Number, setup.Layout.Info.SubLevel, 1};
    // Ends in the visual difficulty, where the key of the other tables ends in 1.
    const LevelId rewardKey{key.Level, key.Variant, plan.DifficultyVisual()};
    const auto add = [&](const char* table, const auto& row) { tables[table].push_back(ToJson(row).ToText()); };

    // A card's size is the default, and leaving it out halves the file.
    tables["PairtileLayout"].push_back(Strings::Replace(ToJson(setup.Layout).ToText(), ToJson(Size{}).ToText(), "{}"));
    add("PairtileLevelData", PairtileLevelData{id, key, setup.Level.Targets});
    add("MatchLevelDifficulty", MatchLevelDiffData{id, key, setup.Difficulty.Difficulty, setup.Difficulty.Target});
    add("PairtileRewards", Json::Object({{"ID", id}, {"LevelId", ToJson(rewardKey)}, {"Rewards", RewardsOf(plan)}}));
    if (!setup.Specials.empty())
        add("PairtileSpecialsData", PairtileSpecialsData{id, key, setup.Specials});
}

} // namespace

void WriteTables(const std::filesystem::path& project, const Source& source, const std::vector<Level>& levels) {
    std::map<std::string, Lines> tables;
    std::string solutions = "# Written by pairtile-levels: a sublevel, and the board indexes whose taps win it.\n";
    for (size_t index = 0; index < levels.size(); ++index) {
        for (const SubLevel& sub : levels[index]) {
            AddRows(tables, source.Levels[index], sub.Setup);
            solutions += Format("{} {}\n", sub.Setup.Layout.Info.ToString(), fmt::join(sub.Solution, " "));
        }
    }
    const auto folder = project / "resources/Pairtile";
    for (const auto& [name, rows] : tables)
        packer::WriteAll(folder / (name + ".json"), Format("{{\"Entries\":[\n{}\n]}}\n", fmt::join(rows, ",\n")));
    packer::WriteAll(folder / "PairtileCardRelationships.csv", RecipeTable(source));
    WriteLevelConfig(project / "resources/server/DynamicConfig.json", source);
    packer::WriteAll(project / "tests/game/match/solutions.txt", solutions);
}

} // namespace levels
