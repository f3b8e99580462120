// The footer shows the trade shop's restock until it is seen.
#include "commerce/trade/TradeShopSignals.h"
#include "shell/footer/FooterSources.h"
#include "shell/signals/FeatureSignals.h"

REGISTER_FEATURE_SIGNAL(FooterTopic::TradeShopRestock, TradeShopRestockSignal);
REGISTER_FEATURE_SIGNAL(FooterTopic::TradeShopRestockSeen, TradeShopRestockSeenSignal);
