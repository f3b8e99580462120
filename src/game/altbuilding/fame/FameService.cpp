/*
 * Derives level, title and badge from the fame in the wallet, and exchanges fame with the server.
 * Reports go out on a timer and when the app pauses, provided the amount differs from the last one
 * accepted, which is kept in the user's record. The top list is fetched on demand and cached:
 * callers get the present entries at once, and a signal follows when newer ones have replaced
 * them.
 */
#include "game/altbuilding/fame/FameService.h"

#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSettings.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "net/requests/Api.h"
#include "net/requests/IServer.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(FameService);

namespace {

// Both the wait between reports and the age after which the top list is asked for again.
constexpr int FameRefreshSeconds = 300;

// Walks up the rows and stops at the first threshold above the value, so it relies on their rising
// order. With thresholds 0, 100 and 300, a value of 100 or 299 gives the second row; below the
// first threshold the result is null.
template <class Threshold>
std::shared_ptr<FameData> LastFameRowReached(const Library& library, Threshold threshold, int64_t value) {
    std::shared_ptr<FameData> reached;
    for (const auto row : library.GetAll<FameData>()) {
        if ((*row).*threshold > value)
            break;
        reached = row;
    }
    return reached;
}

} // namespace

void FameService::Initialize() {
    ReportPeriodically();
    _signal->Subscribe<ApplicationPausingSignal>(this, [this](const ApplicationPausingSignal& signal) {
        if (signal.Pausing)
            TrySendFameToServer();
    });
}

Async<> FameService::ReportPeriodically() {
    co_await Delay(5);
    while (true) {
        // Without a profile this round is skipped, and the next comes after the full wait.
        if (_library->Get<ProfileData>())
            TrySendFameToServer();
        co_await Delay(FameRefreshSeconds);
    }
}

int64_t FameService::FameAmount() const {
    return _currency->GetCount(CurrencyType::Fame);
}

std::shared_ptr<FameData> FameService::GetFameData(int64_t fameAmount) const {
    return LastFameRowReached(*_library, &FameData::Fame, fameAmount);
}

std::shared_ptr<FameData> FameService::GetFameDataByLevel(int64_t level) const {
    return LastFameRowReached(*_library, &FameData::Level, level);
}

std::shared_ptr<FameData> FameService::GetCurrentFameData() const {
    return GetFameData(FameAmount());
}

int FameService::GetCurrentFameLevel() const {
    const auto row = GetCurrentFameData();
    return row ? row->Level : 0;
}

SpriteSheetAddress FameService::GetFameBadgeIcon(const FameData* row) const {
    return row ? _settings->FameSettings.GetBadgeIcon(row->VisualPathId) : SpriteSheetAddress::Empty();
}

std::string FameService::GetFlavorText(const FameData* row) {
    const auto text = row ? Localization::Instance().Find(Format("FameFlavor{}", row->Level)) : std::nullopt;
    return std::string(text.value_or(""));
}

std::string FameService::GetFameAmountString() const {
    const int64_t fame = FameAmount();
    // 999,999 is still written out; 1,000,000 is the first amount to be shortened.
    return fame < 1'000'000 ? NumberExtensions::PrettyString(fame) : NumberExtensions::ShortForm(fame);
}

bool FameService::IsFameBadgeActive() const {
    const auto stats = _library->Get<GameStats>();
    return stats && stats->AltBuildingTasksCompleted >= _settings->FameSettings.FameBadgeTasksRequired;
}

void FameService::TrySendFameToServer() {
    const auto me = _library->Get<MeUserData>();
    const int64_t fame = FameAmount();
    if (!me || fame == me->LastFameAmountSentToServer)
        return;
    const FameTopRequest report{me->UserId(),      me->Name(), fame,         me->AvatarBadgeId,
                                me->VipExperience, me->TeamId, me->TeamName, me->TeamBadgeId};
    // Stores the amount that was sent, as the wallet may have changed by the time the answer
    // comes. Integer division lets 200 to 299 through; after another status the amount still
    // counts as unsent and goes out with a later attempt.
    const auto remember = [this, fame](int64_t status) {
        if (const auto user = _library->Get<MeUserData>(); user && status / 100 == 2)
            user->LastFameAmountSentToServer = fame;
    };
    _server->Send(Api::FameInput, UploadObjectRequest(report)
                                      .AddHeader("X-Spinner-UserId", report.UserId)
                                      .OnRequestCompleted(this, remember)
                                      .OnRequestError(this, [] {}));
}

const std::vector<FameOpponent>& FameService::GetFameLeaderboardData() {
    // A list stamped 1000 is asked for again from 1301 on. The stamp moves before the answer
    // arrives, so calls in the meantime send nothing more, and a window that rebuilds on the
    // signal doesn't start another request. A failed request is repeated after the same wait.
    if (const int64_t now = ServerTime::Now().ToUnixTimestamp(); _leaderboard.Updated + FameRefreshSeconds < now) {
        // The list that is shown stays until a new one arrives.
        _leaderboard.Updated = now;
        _server->Send(Api::FameTop, DownloadObjectRequest<FameOpponentResponse>()
                                        .OnRequestCompleted(this, &FameService::OnTopList)
                                        .OnRequestError(this, [] {}));
    }
    return _leaderboard.Entries;
}

void FameService::OnTopList(const FameOpponentResponse& response) {
    std::vector<FameOpponent>& entries = _leaderboard.Entries;
    entries = response.FameTop;
    // The divider takes the rank just before the extra rows: if they start at 57, it gets 56.
    if (!response.FameExtra.empty())
        entries.push_back({.Divider = true, .Pos = response.FameExtra.front().Pos - 1});
    entries.insert(entries.end(), response.FameExtra.begin(), response.FameExtra.end());
    _signal->Fire<FameLeaderboardChanged>();
}
