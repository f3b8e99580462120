#pragma once

#include "data/configs/TournamentConfigs.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <string>
#include <vector>

class EventQueue;
class IServer;
class Library;
class Resources;
class SignalBus;
struct RequestError;
struct TournamentInfo;
struct TournamentProgress;

/// The reward lists and bonus bars of the classic tournaments. It asks the server for the lists that the device
/// lacks, keeps each in "TournamentConfig.json" under a key of the list and the tournament, prunes what no tournament
/// uses, and answers from there or from the built-in defaults.
class TournamentConfigService final : public Owner, public IInitializable {
public:
    struct RewardConfig {
        int RewardId = 0;
        int Identifier = 0;

        bool operator==(const RewardConfig&) const = default;
    };
    struct RewardInfoConfig {
        std::vector<RewardConfig> RewardLists;
        std::vector<RewardConfig> BonusRewardLists;
    };

    void Initialize() override;

    /// Once until the next full load re-arms it: asks for every list that a tournament lacks.
    void TryFetchTournamentConfigs();
    void ResetTournamentConfigFetching() { _tournamenConfigFetched = false; }
    /// Drops the lists that belong to no saved or offered tournament.
    void CleanUpTournamentConfigs();

    /// True with at least one row.
    bool GetRewardConfig(int listId, int identifier,
                         std::vector<ConfigWrapper::TournamentRewardData>& configData) const;
    void GetRewardOrDefault(int listId, int identifier,
                            std::vector<ConfigWrapper::TournamentRewardData>& rewards) const;
    bool TournamentHasConfig(int listId, int identifier) const;
    bool GetBonusRewardConfig(int listId, int identifier,
                              std::vector<ConfigWrapper::TournamentBonusData>& configData) const;
    bool TournamentHasBonusConfig(int listId, int identifier) const;
    /// False for list -1; otherwise the cached bar, or the default one.
    bool GetBonusRewardOrDefault(int listId, int identifier,
                                 std::vector<ConfigWrapper::TournamentBonusData>& rewards) const;
    /// The list and the tournament, with a separator so that no two pairs share a key.
    static std::string GetUniqueTournamentId(int listId, int identifier);

    /// The inactive tournaments, then the active one, even when it holds none.
    void GetAllTournaments(std::vector<TournamentProgress>& buffer) const;
    void GetTournamentSelectionList(std::vector<TournamentInfo>& buffer) const;

    const RewardInfoConfig& PendingRequest() const { return _configRequestData; }
    bool FetchInProgress() const { return _tournamentConfigFetchInProgress; }

private:
    bool NeedsList(const std::vector<RewardConfig>& pending, int list, int identifier, bool bonus) const;
    void FillConfigRequest();
    void SendRequest();
    void OnRequestCompleted(const ConfigWrapper::TournamentConfigResult& result);
    void OnRequestError(const RequestError& error);
    void ReportFailure(std::vector<int> rewardLists, std::vector<int> bonusLists, std::string message);
    void StoreAnswered(const ConfigWrapper::TournamentConfigData& answer, int rewardList, int bonusList,
                       int identifier);
    void Finish();

    Inject<IServer> _server;
    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<EventQueue> _eventQueue;
    Inject<Resources> _resources;

    std::vector<ConfigWrapper::TournamentRewardData> _defaultRewardConfig;
    std::vector<ConfigWrapper::TournamentBonusData> _defaultBonusRewardConfig;
    bool _tournamenConfigFetched = false;
    bool _tournamentConfigFetchInProgress = false;
    RewardInfoConfig _configRequestData;
};
