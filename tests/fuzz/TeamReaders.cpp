#include "engine/json/JsonMapper.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamsData.h"
#include "tests/fuzz/Fuzz.h"

namespace {

/// The teams' answers, and the saved team cache, which must read back as it was written.
void FuzzTeamAnswers(std::string_view input) {
    const Json json = Json::Parse(input);
    TeamsDataReaders::ReadServerTeam(json);
    TeamsDataReaders::ReadTeamList(json);
    TeamHistoryData::ReadServer(json);
    const std::string cache = ToJson(FromJson<TeamCacheData>(json)).ToText();
    FuzzCheck(ToJson(FromJson<TeamCacheData>(Json::Parse(cache))).ToText() == cache,
              "A team cache reads back as written");
}

FUZZ_READER("team-answers", FuzzTeamAnswers);

} // namespace
