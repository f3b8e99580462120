/*
 * Records when a scripted step starts and ends, measured in the player's total play time. Both
 * entry points pick the list for the kind of tutorial, then refresh the play time before reading
 * it. A step gets one entry at its start, and only an existing entry can be finished, so the start
 * has to come before the end.
 */
#include "game/tutorial/scripted/TutorialStatusCheckService.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/TutorialEventType.h"
#include "game/tutorial/scripted/TutorialStatusCache.h"
#include "net/telemetry/EventQueue.h"

#include <algorithm>

REGISTER_SERVICE(TutorialStatusCheckService);

namespace {

int StepOf(const Json& data) {
    return data["step"].TryInt();
}

} // namespace

bool TutorialStatusCheckService::SubTaskStart(TutorialEventType tutorial, const Json& data) {
    const int step = StepOf(data);
    std::vector<TutorialStepCache>* list = ListOf(tutorial);
    if (!list || std::ranges::find(*list, step, &TutorialStepCache::Step) != list->end())
        return false;
    // Both times begin equal, so an unfinished step spans 0 seconds.
    const int64_t seconds = UpdatedPlaySeconds();
    list->push_back({step, TutorialStatus::Started, seconds, seconds});
    return true;
}

bool TutorialStatusCheckService::SubTaskEnd(TutorialEventType tutorial, const Json& data) {
    if (data.IsNull())
        return false;
    std::vector<TutorialStepCache>* list = ListOf(tutorial);
    if (!list)
        return false;
    // Read once, so that all steps of an array end at the same second.
    const int64_t seconds = UpdatedPlaySeconds();
    if (data.IsArray()) {
        for (const Json& record : data.Items())
            SubmitTutorial(StepOf(record), seconds, *list);
    } else {
        SubmitTutorial(StepOf(data), seconds, *list);
    }
    return true;
}

void TutorialStatusCheckService::SubmitTutorial(int step, int64_t playSeconds, std::vector<TutorialStepCache>& list) {
    const auto entry = std::ranges::find(list, step, &TutorialStepCache::Step);
    // A step that started at 100 and ended at 160 keeps 160 when another end arrives at 200.
    if (entry == list.end() || entry->Status == TutorialStatus::Finished)
        return;
    entry->Status = TutorialStatus::Finished;
    entry->TotalPlaySecondsEnd = playSeconds;
}

std::vector<TutorialStepCache>* TutorialStatusCheckService::ListOf(TutorialEventType tutorial) const {
    // The kind is checked before the cache is looked up, so a wrong kind fails even when there is
    // no cache.
    if (tutorial != TutorialEventType::Main && tutorial != TutorialEventType::TreeOfLife)
        Fail("There is no tutorial of the kind {}", static_cast<int>(tutorial));
    const auto cache = _data->Get<TutorialStatusCache>();
    if (!cache)
        return nullptr;
    return tutorial == TutorialEventType::TreeOfLife ? &cache->Lists.Tol : &cache->Lists.Main;
}

int64_t TutorialStatusCheckService::UpdatedPlaySeconds() const {
    // This has to come first, or the seconds read below could be out of date.
    _eventQueue->UpdatePlayTime();
    const auto stats = _data->Get<GameStats>();
    return stats ? stats->TotalPlaySeconds : 0;
}
