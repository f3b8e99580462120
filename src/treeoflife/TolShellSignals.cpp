// The playroom's button counts the tree of life's finished goods.
#include "shell/footer/FooterSources.h"
#include "shell/signals/FeatureSignals.h"
#include "treeoflife/TolSignals.h"

REGISTER_FEATURE_SIGNAL(FooterTopic::Playroom, TreeOfLifeResourceFinished);
