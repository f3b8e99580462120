#pragma once

#include "economy/RewardData.h"
#include "engine/di/Inject.h"

#include <span>

class ConfigManifestService;
class CurrencyAdjustmentService;
class Library;
struct TournamentRewardItemViewData;

/// Reads the table of fixed rewards. Its coins come reduced to the wallet's scale.
class RewardService {
public:
    std::optional<std::vector<PlayerCurrency>> GetRewardItems(const RewardTarget& target) const;
    std::optional<RewardData> GetReward(const RewardTarget& target) const;
    /// Of the rows that differ only in their sub-target, the highest that the target has reached.
    std::optional<std::vector<PlayerCurrency>> GetClosestRewardItems(const RewardTarget& target) const;
    std::vector<RewardData> GetRewards(RewardSourceType type, bool reduce) const;
    /// Also inside a mystery box.
    bool CheckIfEventContainsCurrency(TlEventType type, CurrencyType currency) const;

    /// "+250 FREE" with an icon, for the first reward that is coins, lives or a chest.
    std::string GetSingleRewardText(const std::vector<PlayerCurrency>& rewards, bool withIcon) const;
    static std::vector<TournamentRewardItemViewData>
    CreateRewardViewDatas(const std::vector<PlayerCurrency>& currencies, bool fullTitle);

private:
    std::span<const RewardData> Rows() const;
    std::vector<PlayerCurrency> Reduced(std::vector<PlayerCurrency> products) const;
    std::string IconTag(const PlayerCurrency& reward) const;
    bool PlaysBoardGame() const;

    Inject<Library> _library;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<ConfigManifestService> _manifest;
};
