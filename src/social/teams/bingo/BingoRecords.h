#pragma once

#include "assets/game/AssetReferenceAddress.h"
#include "assets/game/SpriteSheetAddress.h"
#include "data/kinds/TlEventType.h"
#include "engine/base/Enum.h"

#include <cstdint>
#include <string>
#include <vector>

class Json;
struct EventData;

/// The art of one cell of the card: the shape of its number's group, marked or only outlined.
struct BingoCellAddress {
    int Number = 0;
    bool Filled = false;

    bool operator==(const BingoCellAddress&) const = default;
    int GetHashCode() const { return Number * 397 ^ (Filled ? 1 : 0); }

    /// "teams_bingo", "Bingo{shape}{Fill|Line}{n}" with n from 1 to 15 within the group; remembered.
    static const AssetReferenceAddress& GetAssetReferenceAddress(const BingoCellAddress& address);
};

template <>
struct std::hash<BingoCellAddress> {
    size_t operator()(const BingoCellAddress& address) const { return static_cast<size_t>(address.GetHashCode()); }
};

/// Team points turned into numbers.
namespace BingoMath {

/// How many numbers the points gained while away give, at most `maxNumbersEarned`.
bool HasEarnedWhileOffline(int64_t pointsBefore, int64_t latestPoints, float coefNumConversion, int maxNumbersEarned,
                           int& earned);
/// The points that give so many numbers; false when the cap is below them.
bool PointsRequiredToReachNumber(int targetNumbersEarned, int64_t& pointsRequired, float coefNumConversion,
                                 int maxNumbersEarned);

} // namespace BingoMath

NAMED_ENUM(BingoItemType, None = 0, Cake = 1);

/// One piece of a bingo collection.
struct BingoItem {
    std::string Name;
    int ID = 0;
    BingoItemType Type = BingoItemType::None;

    /// "BingoItem" followed by the name, translated.
    std::string LocalizedName() const;
    bool operator==(const BingoItem&) const = default;
};

struct BingoItemGroup {
    int GroupId = 0;
    std::vector<BingoItem> Items;
};

struct BingoBoardVisual {
    int ID = 0;
    SpriteSheetAddress Address;
};

/// The collections, the boards' art, the spare items' price and the bets of the team bingo.
struct BingoEventSettings {
    std::vector<BingoBoardVisual> BoardVisuals;
    std::vector<BingoItemGroup> ItemGroups;
    /// Coins per spare item at a payout, unless the event names its own.
    int64_t BingoCollectionItemPayout = 1'000'000;
    /// The numbers one press calls, one per bet button.
    std::vector<int> BetSizes{1, 5, 10, 20};
    /// The balance a bet needs, seen since the tokens last ran out.
    std::vector<int> BetRequirements{0, 100, 200, 500};
    /// The game's page in the store, which a bingo that needs a newer game leads to.
    std::string StoreAddress = "market://details?id=co.nodaworks.glintpair";

    BingoEventSettings();

    bool GetItemById(int groupId, int id, BingoItem& item) const;
    bool GetItemWithoutGroupId(int id, BingoItem& item) const;
    /// 1 when no group holds it.
    int GetItemGroupId(int id) const;
    bool GetItemGroupById(int groupId, std::vector<BingoItem>& buffer) const;
    bool GetBoardVisual(int id, BingoBoardVisual& visual) const;
};

/// A bingo team event as the teams' answers list it ("TeamEvents"), read into the event list's record.
struct BingoEventData {
    static constexpr TlEventType _type = TlEventType::Bingo;

    static EventData Deserialize(const Json& json);
};
