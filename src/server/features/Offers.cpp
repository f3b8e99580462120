#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Players.h"

#include <algorithm>

namespace server {
namespace {

/// An offer with "DaysLeft" in place of "ValidUntil" runs for so many days and then comes again, so that it never runs
/// out for good. Its runs are the player's own: the first ends at the midnight so many days after the day the player
/// joined, and each next one so many days later. An end stays put while its run lasts, or its countdown would go up.
int64_t EndOfRun(int64_t joined, int64_t days, int64_t now) {
    constexpr int64_t Day = 24 * 60 * 60;
    const int64_t run = std::max<int64_t>(days, 1) * Day;
    const int64_t first = (joined / Day + 1) * Day + days * Day;
    return now < first ? first : first + ((now - first) / run + 1) * run;
}

Json OffersOf(Backend& backend, const Player& player) {
    const Json listed = backend.Data.Get("SpecialOffers", player.Groups);
    const Json joined = backend.Store.QueryOne("SELECT created_at FROM players WHERE user_id = ?", {player.UserId});
    Json offers = Json::Array();
    for (Json offer : listed.Items()) {
        if (const auto days = offer["DaysLeft"].AsInt())
            offer.Set("ValidUntil",
                      EndOfRun(joined["created_at"].TryLong(backend.Now), std::max(*days, 0), backend.Now));
        offers.Add(std::move(offer));
    }
    return offers;
}

/// The game may send one purchase several times. Each player's newest are kept.
Answer StorePurchaseReport(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const Json report = request.BodyObject();
    if (!report["Id"].IsString() || !report["TransactionId"].IsString())
        throw Refusal(400, "A purchase must name its product and its transaction");
    const std::string text = report.ToText();
    if (text.size() > Limits::PurchaseReportBytes)
        throw Refusal(413, Format("A purchase report may take {} bytes", Limits::PurchaseReportBytes));
    backend.Store.Query(
        "INSERT OR IGNORE INTO purchases (user_id, transaction_id, received_at, report) VALUES (?, ?, ?, ?)",
        {player.UserId, report["TransactionId"], backend.Now, text});
    backend.Store.Query("DELETE FROM purchases WHERE user_id = ?1 AND rowid <= (SELECT rowid FROM purchases WHERE "
                        "user_id = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                        {player.UserId, Limits::PurchasesPerPlayer});
    return Answer::Success({});
}

constexpr const char* PurchaseTables = R"(
    CREATE TABLE IF NOT EXISTS purchases (
        user_id TEXT NOT NULL,
        transaction_id TEXT NOT NULL,
        received_at INTEGER NOT NULL,
        report TEXT NOT NULL,
        PRIMARY KEY (user_id, transaction_id)))";

} // namespace

REGISTER_SERVER_FEATURE(.Tables = PurchaseTables,
                        .Routes = {{"PUT", "/proc/purchased/", StorePurchaseReport, Limits::PurchaseReportBytes}},
                        .Sections = {{.Key = "SpecialOffers", .Read = OffersOf, .InSmallAnswer = true}});

} // namespace server
