// The footer reads its spin button and the playroom again when automatic spinning starts or stops.
#include "game/spinner/controller/SpinnerController.h"
#include "shell/footer/FooterSources.h"
#include "shell/signals/FeatureSignals.h"

REGISTER_FEATURE_SIGNAL(FooterTopic::AutoSpin, OnAutoSpinStateUpdateSignal);
