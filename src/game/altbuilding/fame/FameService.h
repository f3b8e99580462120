#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/async/Async.h"
#include "engine/di/Service.h"
#include "game/altbuilding/fame/FameData.h"

#include <memory>

class IServer;
class Library;
class PlayerCurrencyService;
class SignalBus;
struct AltBuildingSettings;

/// Turns the wallet's fame into a level, reports it to the fame host, and fetches the top list.
class FameService final : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// Null below the first row; whatever takes a row also takes that.
    std::shared_ptr<FameData> GetFameData(int64_t fameAmount) const;
    std::shared_ptr<FameData> GetFameDataByLevel(int64_t level) const;
    std::shared_ptr<FameData> GetCurrentFameData() const;
    int GetCurrentFameLevel() const;
    SpriteSheetAddress GetFameBadgeIcon(const FameData* row) const;
    SpriteSheetAddress GetCurrentFameBadgeIcon() const { return GetFameBadgeIcon(GetCurrentFameData().get()); }
    static std::string GetFameBadgeTitle(const FameData* row) { return row ? row->Title : ""; }
    std::string GetCurrentFameBadgeTitle() const { return GetFameBadgeTitle(GetCurrentFameData().get()); }
    static std::string GetFlavorText(const FameData* row);
    std::string GetFameAmountString() const;
    /// Tasks pay no fame before this.
    bool IsFameBadgeActive() const;

    /// A list older than five minutes is emptied and asked for again; `FameLeaderboardChanged` tells of the answer.
    const std::vector<FameOpponent>& GetFameLeaderboardData();
    /// The list as it stands, without asking for a new one.
    const std::vector<FameOpponent>& FameLeaderboard() const { return _leaderboard.Entries; }
    /// Sends nothing if the host has the amount already.
    void TrySendFameToServer();

private:
    Async<> ReportPeriodically();
    void OnTopList(const FameOpponentResponse& response);
    int64_t FameAmount() const;

    Inject<Library> _library;
    Inject<PlayerCurrencyService> _currency;
    Inject<AltBuildingSettings> _settings;
    Inject<SignalBus> _signal;
    Inject<IServer> _server;

    FameLeaderboardData _leaderboard;
};
