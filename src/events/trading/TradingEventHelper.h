#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/kinds/ChestType.h"
#include "data/records/SharePuzzleData.h"
#include "engine/di/Inject.h"

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IChests;
class ISpareCards;
class Library;
struct TradingEventChestData;
struct TradingEventChestSettings;
struct TradingEventState;

/// A piece of the album by its map's album key and its index on the map.
struct PieceInfo {
    int MapId = 0;
    int PieceId = 0;

    std::string ToString() const;
    auto operator<=>(const PieceInfo&) const = default;
};

/// The rules of the trading event: spare puzzle pieces are worth their rarity plus one, and a chest is traded for
/// copies whose worth equals its price exactly, once in each event. The selection in progress lives here; the claims
/// are the profile's `TradingEventState`.
class TradingEventHelper {
public:
    enum class ChestStatus { Tradeable = 0, InsufficientFunds = 1, Traded = 2 };

    /// The shareable pieces without the golden ones.
    std::vector<SharePuzzleData> GetShareablePieces() const;
    /// The player's trade balance.
    int GetShareableAmount() const;
    int GetRarity(const PieceInfo& piece) const;
    ChestStatus GetChestStatus(const TradingEventChestData& chest) const;
    /// Inconsistent data counts as claimed, so that nothing is traded on it.
    bool CheckIfChestClaimed(ChestType type) const;
    bool CheckIfEnoughPiecesForChest(ChestType type) const;
    /// One more copy of this value still fits the current chest's price.
    bool CanPieceBeExchanged(int pieceValue) const;
    int GetConsumedPieceAmount(const PieceInfo& piece) const;
    /// Selects one more copy of a piece worth `value`, or unselects one.
    void OnAmountIncreased(const PieceInfo& piece, int value) { ChangePiecesConsumed(piece, 1, value); }
    void OnAmountDecreased(const PieceInfo& piece, int value) { ChangePiecesConsumed(piece, -1, value); }
    void ChangePiecesConsumed(const PieceInfo& piece, int amount, int value);
    bool IsChestRequirementDone() const;
    /// Claims the current chest once the selection's worth equals its price.
    bool OnChestClaim();
    void ClearUsedCards();
    /// Gives an empty saved list one unclaimed entry for each configured chest.
    void CheckIfStateChestEmpty(TradingEventState& state) const;
    /// Every chest unclaimed again; without a state, the profile's.
    void ResetTradingEventChests(TradingEventState* state = nullptr) const;
    std::optional<SpriteSheetAddress> GetChestImage(bool top) const;
    std::optional<SpriteSheetAddress> GetProgressImage() const;

    int GetExchangedAmount() const { return _exchangedAmount; }
    ChestType GetCurrentChestType() const { return _currentType; }
    void UpdateType(ChestType type) { _currentType = type; }

private:
    const TradingEventChestData* FindChest(ChestType type) const;
    /// The current chest, or an error that names its kind.
    const TradingEventChestData* CurrentChest() const;
    std::shared_ptr<TradingEventState> State() const;
    void ExchangePiecesForChest();

    Inject<Library> _data;
    Inject<ISpareCards> _album;
    Inject<IChests> _chests;
    Inject<TradingEventChestSettings> _settings;

    int _exchangedAmount = 0;
    std::map<PieceInfo, int> _consumedPieces;
    ChestType _currentType = ChestType::NONE;
};
