// What the team changes in the footer: its chat and direct messages, and a team joined.
#include "shell/footer/FooterSources.h"
#include "shell/signals/FeatureSignals.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/dm/DmSignals.h"

REGISTER_FEATURE_SIGNAL(FooterTopic::TeamNews, DmReceivedSignal);
// The unread count of direct messages changes after their signal, and says so with this one.
REGISTER_FEATURE_SIGNAL(FooterTopic::TeamNews, TeamSideNotificationsUpdatedSignal);
REGISTER_FEATURE_SIGNAL(FooterTopic::TeamJoined, OnJoinedTeam);
