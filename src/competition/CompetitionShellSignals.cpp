// The playroom's button counts the achievements, and the header's picture the trophies.
#include "competition/AchievementsUpdateSignal.h"
#include "competition/trophies/TrophyService.h"
#include "shell/footer/FooterSources.h"
#include "shell/header/HeaderSources.h"
#include "shell/signals/FeatureSignals.h"

REGISTER_FEATURE_SIGNAL(FooterTopic::Playroom, AchievementsUpdateSignal);
REGISTER_FEATURE_SIGNAL(HeaderTopic::Trophies, TrophyAwardedSignal);
REGISTER_FEATURE_SIGNAL(HeaderTopic::Trophies, TrophiesSeenSignal);
