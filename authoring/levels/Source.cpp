/*
 * Loads the faces, shapes and levels of one folder, each from its own text file, into a Source.
 * The order of the constructor matters: recipes follow from the item ids of the faces, and a
 * level's line can only be read once the shape it names is known. A word that does not parse ends
 * the load through Fail.
 */
#include "authoring/levels/Source.h"

#include "authoring/packer/File.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace levels {

namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    const std::string text = packer::ReadAll(file);
    std::vector<std::string> lines;
    for (const std::string_view line : Strings::Words(text, "\n")) {
        if (!line.starts_with('#'))
            lines.emplace_back(line);
    }
    return lines;
}

int NumberOf(std::string_view word) {
    if (const auto number = ParseInt(word))
        return *number;
    Fail("\"{}\" is no number", word);
}

template <class E>
E MemberOf(std::string_view word) {
    if (const auto member = ParseEnum<E>(word, true))
        return *member;
    Fail("\"{}\" is unknown", word);
}

// An "o" in column x puts a card's corner at X = x, while each text line moves Y on by a whole
// CardSize. A shape without any "o" never enters the map.
std::map<std::string, Layer, std::less<>> ReadShapes(const std::filesystem::path& file) {
    std::map<std::string, Layer, std::less<>> shapes;
    std::string name;
    int y = 0;
    for (const std::string& line : LinesOf(file)) {
        if (line.starts_with("shape ")) {
            name = Strings::Words(line).at(1);
            y = 0;
            continue;
        }
        for (size_t x = line.find('o'); x != line.npos; x = line.find('o', x + 1))
            shapes[name].push_back({static_cast<int>(x), y});
        y += MatchBoardLogicalState::CardSize;
    }
    for (auto& [_, shape] : shapes) {
        // Rows are read top to bottom, so the last card has the largest Y. With that at 8 the
        // margin is (12 - 8) / 2 = 2; X stays as drawn.
        const int margin = (LastCell - shape.back().Y) / 2;
        for (CellRect& card : shape)
            card.Y += margin;
    }
    return shapes;
}

// "12 heart 36 9 Hard Bomb=2 Gold" gives Number 12, Cards 36, Kinds 9, Tier Hard, Bomb 2 and Gold
// 1. The caller has already looked up words[1], the shape.
LevelPlan ReadPlan(const std::vector<std::string_view>& words, const Layer& shape) {
    LevelPlan plan{NumberOf(words[0]), shape, NumberOf(words.at(2)), NumberOf(words.at(3)),
                   MemberOf<Tier>(words.at(4))};
    for (size_t index = 5; index < words.size(); ++index) {
        const auto parts = Split(words[index], '=');
        plan.Features[MemberOf<Feature>(parts[0])] = parts.size() > 1 ? NumberOf(parts[1]) : 1;
    }
    return plan;
}

} // namespace

Source::Source(const std::filesystem::path& folder) {
    for (const std::string& line : LinesOf(folder / "faces.txt")) {
        const auto words = Strings::Words(line);
        const int item = NumberOf(words.at(0));
        Faces[item] = {item, std::string(words.at(2)), std::string(words.at(3))};
    }
    // Items 31, 32 and 33 form the first chain, 34 to 36 the next; the first base without a face
    // ends the search.
    for (int base = FirstRecipeItem; Faces.contains(base); base += 3) {
        RecipeBases.push_back(base);
        Recipes.Add(base, base + 1);
        Recipes.Add(base + 1, base + 2);
    }

    const auto shapes = ReadShapes(folder / "shapes.txt");
    for (const std::string& line : LinesOf(folder / "levels.txt")) {
        const auto words = Strings::Words(line);
        if (words.at(0) == "seed")
            Seed = NumberOf(words.at(1));
        else if (const auto shape = shapes.find(words.at(1)); shape != shapes.end())
            Levels.push_back(ReadPlan(words, shape->second));
        else
            Fail("There is no shape \"{}\"", words[1]);
    }
}

} // namespace levels
