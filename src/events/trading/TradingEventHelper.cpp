/*
 * Keeps the selection of spare pieces being traded for a chest and works out what they are worth.
 * The flow is to choose a chest type, add or remove copies until their worth equals the price, and
 * then claim. The claim hands the chest service a callback that removes the copies and marks the
 * chest as claimed. Claims are saved by position, so the configured chest order must match the
 * saved list.
 */
#include "events/trading/TradingEventHelper.h"

#include "data/Library.h"
#include "data/profile/TradingEventState.h"
#include "economy/IChests.h"
#include "economy/ISpareCards.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "events/trading/TradingEventChestSettings.h"

#include <algorithm>

REGISTER_SERVICE(TradingEventHelper);
REGISTER_SERVICE(TradingEventChestSettings);

std::string PieceInfo::ToString() const {
    return Format("{} {}", MapId, PieceId);
}

std::shared_ptr<TradingEventState> TradingEventHelper::State() const {
    return _data->Get<TradingEventState>();
}

// The pointer leads into the settings' own vector, and callers subtract the vector's start from it
// to get the chest's index. A copy of the chest would break that. Null means that no chest has the
// type.
const TradingEventChestData* TradingEventHelper::FindChest(ChestType type) const {
    const auto& chests = _settings->ChestDatas;
    const auto found = std::ranges::find(chests, type, &TradingEventChestData::ChestType);
    return found != chests.end() ? &*found : nullptr;
}

const TradingEventChestData* TradingEventHelper::CurrentChest() const {
    const TradingEventChestData* chest = FindChest(_currentType);
    if (!chest)
        Log::Error("Chest with type {} doesn't exist in TravelEventChestSettings, check your data",
                   ::ToString(_currentType));
    return chest;
}

std::vector<SharePuzzleData> TradingEventHelper::GetShareablePieces() const {
    std::vector<SharePuzzleData> pieces = _album->GetShareableCardList();
    std::erase_if(pieces, [](const SharePuzzleData& piece) { return piece.Id < 0 || piece.Piece < 0; });
    return pieces;
}

// Each copy counts by its worth: three copies with album rarity 1 and one with rarity 0 give 3 * 2
// + 1 * 1 = 7. Copies selected but not yet claimed are still included.
int TradingEventHelper::GetShareableAmount() const {
    int amount = 0;
    for (const SharePuzzleData& piece : GetShareablePieces())
        amount += piece.Total * GetRarity({piece.Id, piece.Piece});
    return amount;
}

int TradingEventHelper::GetRarity(const PieceInfo& piece) const {
    // The added one gives a piece of rarity 0 a worth of 1 instead of nothing.
    return _album->GetPieceRarity(piece.MapId, piece.PieceId) + 1;
}

TradingEventHelper::ChestStatus TradingEventHelper::GetChestStatus(const TradingEventChestData& chest) const {
    // The claim is tested first, so a traded chest stays Traded whatever the balance is. For a
    // price of 25, a balance of 24 is insufficient and 25 is enough.
    if (CheckIfChestClaimed(chest.ChestType))
        return ChestStatus::Traded;
    return GetShareableAmount() < chest.Price ? ChestStatus::InsufficientFunds : ChestStatus::Tradeable;
}

bool TradingEventHelper::CheckIfChestClaimed(ChestType type) const {
    const TradingEventChestData* chest = FindChest(type);
    if (!chest) {
        Log::Error("Can't find chest with type {}.", ::ToString(type));
        return true;
    }
    const auto state = State();
    if (!state)
        return true;
    // An empty list is filled before the index is checked, otherwise every chest would fall
    // through to the error. With the default settings silver is the second chest and reads entry
    // 1.
    CheckIfStateChestEmpty(*state);
    const auto index = chest - _settings->ChestDatas.data();
    if (index >= 0 && index < std::ssize(state->ChestsClaimed))
        return state->ChestsClaimed[index].Claimed;
    Log::Error("Something wrong with trading event chest states! chestIndex= {} chestsTotal = {}", index,
               state->ChestsClaimed.size());
    return true;
}

bool TradingEventHelper::CheckIfEnoughPiecesForChest(ChestType type) const {
    const TradingEventChestData* chest = FindChest(type);
    if (!chest) {
        Log::Error("Can't find chest with type {}.", ::ToString(type));
        // An unknown type passes here, but CheckIfChestClaimed also reports it as claimed, so a
        // caller that asks both refuses it.
        return true;
    }
    return GetShareableAmount() >= chest->Price;
}

bool TradingEventHelper::CanPieceBeExchanged(int pieceValue) const {
    const TradingEventChestData* chest = CurrentChest();
    // A copy may reach the price but not pass it, because the claim needs equality. With a price
    // of 25 and 23 selected, a copy worth 2 fits and one worth 3 does not.
    return chest && chest->Price >= pieceValue + _exchangedAmount;
}

int TradingEventHelper::GetConsumedPieceAmount(const PieceInfo& piece) const {
    const auto found = _consumedPieces.find(piece);
    return found != _consumedPieces.end() ? found->second : 0;
}

// Expects an amount of 1 or -1: the worth moves by one `value` in the direction of the sign, and
// the count by the amount. Only the price limit is checked here. The caller must make sure that a
// copy is left to add, or that one is selected to take back.
void TradingEventHelper::ChangePiecesConsumed(const PieceInfo& piece, int amount, int value) {
    if (amount >= 1 && !CanPieceBeExchanged(value))
        return;
    _exchangedAmount += value * (amount > 0 ? 1 : amount < 0 ? -1 : 0);
    _consumedPieces[piece] += amount;
}

bool TradingEventHelper::IsChestRequirementDone() const {
    const TradingEventChestData* chest = CurrentChest();
    return chest && _exchangedAmount == chest->Price;
}

bool TradingEventHelper::OnChestClaim() {
    if (!IsChestRequirementDone())
        return false;
    ExchangePiecesForChest();
    ClearUsedCards();
    return true;
}

void TradingEventHelper::ExchangePiecesForChest() {
    // The callback owns copies of the type and the selection, so clearing the selection right
    // after this call cannot change what is charged.
    const ChestType type = _currentType;
    const std::map<PieceInfo, int> consumed = _consumedPieces;
    // The chest, the traded copies and the claim go into one save.
    _chests->ClaimEarnedChest(type, [this, type, consumed] {
        const std::vector<SharePuzzleData> pieces = GetShareablePieces();
        for (const auto& [info, count] : consumed) {
            // Zero counts are normal, since ClearUsedCards enters every shareable piece with 0 and
            // an unselected piece keeps its entry.
            if (count <= 0)
                continue;
            const auto row = std::ranges::find_if(pieces, [&info](const SharePuzzleData& piece) {
                return piece.Id == info.MapId && piece.Piece == info.PieceId;
            });
            if (row == pieces.end()) {
                Log::Error("Couldn't find a shareable with id {}. Check if data correct", info.ToString());
                continue;
            }
            // Five unplaced copies with two traded leave three. The floor of 0 prevents a negative
            // count if fewer copies remain than were selected.
            const int left = std::max(_album->GetUnplacedCopies(info.MapId, info.PieceId) - count, 0);
            _album->SetUnplacedCopies({row->Id, row->Piece, left});
        }
        const TradingEventChestData* chest = FindChest(type);
        const auto state = State();
        if (!chest || !state)
            return;
        // The list must have its entries before the index is tested, or the claim would not be
        // recorded.
        CheckIfStateChestEmpty(*state);
        const auto index = chest - _settings->ChestDatas.data();
        if (index < std::ssize(state->ChestsClaimed))
            state->ChestsClaimed[index].Claimed = true;
    });
}

void TradingEventHelper::ClearUsedCards() {
    _exchangedAmount = 0;
    _consumedPieces.clear();
    for (const SharePuzzleData& piece : GetShareablePieces())
        _consumedPieces[{piece.Id, piece.Piece}] = 0;
}

// Only an empty list is filled. One that has entries but a different length is left alone, which
// is why callers still compare their index with its size.
void TradingEventHelper::CheckIfStateChestEmpty(TradingEventState& state) const {
    if (!state.ChestsClaimed.empty())
        return;
    Log::Error("Trading Event State ChestsClaimed was not set up!");
    state.ChestsClaimed.assign(_settings->ChestDatas.size(), {});
}

void TradingEventHelper::ResetTradingEventChests(TradingEventState* state) const {
    // The shared pointer is kept in a local so that the raw target stays valid until the
    // assignment is done.
    const auto profile = state ? nullptr : State();
    TradingEventState* target = state ? state : profile.get();
    if (target)
        target->ChestsClaimed.assign(_settings->ChestDatas.size(), {});
}

std::optional<SpriteSheetAddress> TradingEventHelper::GetChestImage(bool top) const {
    const TradingEventChestData* chest = FindChest(_currentType);
    if (!chest)
        return std::nullopt;
    return top ? chest->ChestImages.TopPath : chest->ChestImages.BottomPath;
}

std::optional<SpriteSheetAddress> TradingEventHelper::GetProgressImage() const {
    const TradingEventChestData* chest = FindChest(_currentType);
    if (!chest)
        return std::nullopt;
    const auto& sprites = _settings->PuzzleExchangeSprites;
    // The test is the same equality as for the claim: 24 of 25 shows the off picture and 25 of 25
    // the on picture.
    return _exchangedAmount == chest->Price ? sprites.ButtonOnPath : sprites.ButtonOffPath;
}
