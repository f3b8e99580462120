// The header shows the player's new VIP level.
#include "commerce/vip/VipRecords.h"
#include "shell/header/HeaderSources.h"
#include "shell/signals/FeatureSignals.h"

REGISTER_FEATURE_SIGNAL(HeaderTopic::UserData, AfterVipLevelupSignal);
