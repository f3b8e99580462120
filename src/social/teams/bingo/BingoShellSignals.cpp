// The footer shows the bingo numbers that wait, and moves the team token on a call.
#include "shell/footer/FooterSources.h"
#include "shell/signals/FeatureSignals.h"
#include "social/teams/bingo/BingoSignals.h"

REGISTER_FEATURE_SIGNAL(FooterTopic::BingoNumbers, BingoNumbersEarned);
REGISTER_FEATURE_SIGNAL(FooterTopic::BingoNumbers, BingoNumbersClaimed);
REGISTER_FEATURE_SIGNAL(FooterTopic::BingoCall, BingoCallSignal);
