#pragma once

#include <vector>

struct ProfileData;

/// The player's own building-event supplies and bingo items, which a direct message gives away one at a time. The
/// supplies are the profile's `SupplyCache`, the bingo items its bingo record.
namespace DmInventory {

struct Held {
    int Id = 0;
    int Amount = 0;
};

/// In saved order; none without the record.
std::vector<Held> Supplies(const ProfileData& profile);
/// 0 when the player holds none.
int SupplyAmount(const ProfileData& profile, int id);
/// Adds to the held amount, or holds a new supply; an amount never goes below 0.
void AddSupply(ProfileData& profile, int id, int amount);
std::vector<Held> BingoItems(const ProfileData& profile);
int BingoItemAmount(const ProfileData& profile, int id);
void AddBingoItem(ProfileData& profile, int id, int amount);

} // namespace DmInventory
