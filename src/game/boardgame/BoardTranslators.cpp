/*
 * Turns the board game's keys into the names of pictures and boards, and such names back into
 * keys. Each translator pairs a name format with a pattern that reads it, so the two have to
 * change together. A name that does not fit, or whose captured part is no number, gives an empty
 * optional.
 */
#include "game/boardgame/BoardTranslators.h"

#include "core/text/Regex.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"

#include <array>
#include <utility>

namespace {

// One row serves both directions: the prefix builds the name and, with a number group added,
// becomes the pattern that reads it. A new item type therefore needs just a row here.
struct ItemPattern {
    BoardTileItemType Type;
    const char* Prefix;
};

/// In the order in which names are tried.
constexpr std::array<ItemPattern, 8> ItemPatterns{{
    {BoardTileItemType::Collectible, "board_collectible_"},
    {BoardTileItemType::ItemPack, "board_itempack_"},
    {BoardTileItemType::Card, "board_card_"},
    {BoardTileItemType::Gift, "board_gift_"},
    {BoardTileItemType::Chest, "board_chest_"},
    {BoardTileItemType::LargePrize, "board_largeitempack_"},
    {BoardTileItemType::Attack, "board_attack_"},
    {BoardTileItemType::Raid, "board_raid_"},
}};

/// The number that the pattern's one group captures; none when it does not match or is no number.
std::optional<int> Captured(const Regex& pattern, const StringHash& name) {
    // Group 0 is the whole match, so the number sits in group 1.
    const auto groups = pattern.TryMatch(name.Value());
    return groups ? ParseInt((*groups)[1]) : std::nullopt;
}

/// What follows the prefix, which must be a number.
std::optional<int> LevelOf(const Regex& pattern, const StringHash& name) {
    return Captured(pattern, name);
}

} // namespace

std::optional<StringHash> BoardItemTranslator::DoTranslate(const BoardItem& key) const {
    for (const ItemPattern& pattern : ItemPatterns)
        if (pattern.Type == key.ItemType)
            return Format("{}{}", pattern.Prefix, key.Id);
    // Reached for a type without a row, such as `None`. A chest with id 7 has returned
    // "board_chest_7" by now.
    return std::nullopt;
}

std::optional<BoardItem> BoardItemTranslator::DoReverseTranslate(const StringHash& name) const {
    // The patterns are compiled once, at the first call, and shared by later ones.
    static const auto patterns = [] {
        std::vector<std::pair<Regex, BoardTileItemType>> compiled;
        for (const ItemPattern& pattern : ItemPatterns)
            compiled.emplace_back(Regex(Format(R"({}(\d+))", pattern.Prefix)), pattern.Type);
        return compiled;
    }();
    // No prefix occurs inside another, "board_itempack_" not even in "board_largeitempack_", so a
    // name made by DoTranslate can fit one row only.
    for (const auto& [pattern, type] : patterns)
        if (const auto id = Captured(pattern, name))
            return BoardItem{*id, type};
    return std::nullopt;
}

std::optional<StringHash> BoardMapTranslator::DoTranslate(const BoardMapAsset& key) const {
    return Format("board_map_{}{}", key.Locked ? "locked_" : "", key.Level);
}

std::optional<BoardMapAsset> BoardMapTranslator::DoReverseTranslate(const StringHash& name) const {
    static const Regex pattern(R"(^board_map_(locked_)?(\d+)$)");
    const auto groups = pattern.TryMatch(name.Value());
    const auto level = groups ? ParseInt((*groups)[2]) : std::nullopt;
    // The first group is optional and its being empty means open: "board_map_locked_3" gives level
    // 3 locked, "board_map_3" gives level 3 open.
    return level ? std::optional(BoardMapAsset{*level, !(*groups)[1].empty()}) : std::nullopt;
}

std::optional<StringHash> BoardTranslator::DoTranslate(const int& key) const {
    return Format("board_level_{}", key);
}

std::optional<int> BoardTranslator::DoReverseTranslate(const StringHash& name) const {
    // The group takes any text and leaves it to the number parsing to refuse what is not a level.
    // An alternative board's name does not contain "board_level_", so it is not mistaken for one
    // of these.
    static const Regex pattern("board_level_(.*)");
    return LevelOf(pattern, name);
}

std::optional<StringHash> AltBoardTranslator::DoTranslate(const int& key) const {
    return Format("board_alt_level_{}", key);
}

std::optional<int> AltBoardTranslator::DoReverseTranslate(const StringHash& name) const {
    static const Regex pattern("board_alt_level_(.*)");
    return LevelOf(pattern, name);
}

std::optional<StringHash> OrderItemTranslator::DoTranslate(const int& key) const {
    // Ids start at 1 here; 0 or less yields no name, unlike in the level translators above, which
    // format any number.
    if (key <= 0)
        return std::nullopt;
    return Format("board_item_ui_{}", key);
}

std::optional<int> OrderItemTranslator::DoReverseTranslate(const StringHash& name) const {
    static const Regex pattern("board_item_ui_(.*)");
    return LevelOf(pattern, name);
}
