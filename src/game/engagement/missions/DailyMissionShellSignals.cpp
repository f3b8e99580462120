// The playroom's button counts the daily missions done.
#include "game/engagement/missions/DailyMissionsCache.h"
#include "shell/footer/FooterSources.h"
#include "shell/signals/FeatureSignals.h"

REGISTER_FEATURE_SIGNAL(FooterTopic::Playroom, DailyMissionCompletedSignal);
