/*
 * Checks that HubFigures appends each figure, read at the moment of the call, to the headers as
 * text and to the stats as a number, and adds nothing for an empty list.
 */
#include "net/hub/HubFigures.h"

#include "data/Library.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using testing::ElementsAre;
using testing::Pair;

int64_t Stars = 0;

std::vector<HttpHeaders::Field> Fields(const HttpHeaders& headers) {
    return {headers.begin(), headers.end()};
}

TEST(HubFigures, EachFigureGoesOutAsReadNowInItsHeaderAndAmongTheStatsAndWithoutFiguresNothingIsAdded) {
    Library data;
    const HubFigure figures[] = {
        {.Header = "X-Spinner-Stars", .Stat = "Stars", .Read = [](Library&) { return Stars; }},
        {.Header = "X-Spinner-Moons", .Stat = "Moons", .Read = [](Library&) -> int64_t { return -3; }},
    };
    const HttpHeaders identity{{"X-Spinner-UserId", "u-1"}};
    const Json counted = Json::Object({{"Tickets", 5}});

    HttpHeaders headers = identity;
    Json stats = counted;
    HubFigures::AddHeaders(headers, data, {});
    HubFigures::AddStats(stats, data, {});
    EXPECT_THAT(Fields(headers), ElementsAre(Pair("X-Spinner-UserId", "u-1")));
    EXPECT_EQ(stats, counted);

    // Set after the table is built, so a figure read early would show 0; the value is also past 32
    // bits, so a narrowing on the way would show.
    Stars = 40000000000;
    HubFigures::AddHeaders(headers, data, figures);
    HubFigures::AddStats(stats, data, figures);
    EXPECT_THAT(Fields(headers), ElementsAre(Pair("X-Spinner-UserId", "u-1"), Pair("X-Spinner-Stars", "40000000000"),
                                             Pair("X-Spinner-Moons", "-3")));
    // Comparing the text also pins the order, behind what was there already.
    EXPECT_EQ(stats.ToText(), R"({"Tickets":5,"Stars":40000000000,"Moons":-3})");
}

} // namespace
