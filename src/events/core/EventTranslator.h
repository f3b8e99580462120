#pragma once

#include "assets/core/LoaderTranslator.h"
#include "data/kinds/TlEventType.h"

/// "event_7"
LOADER_TRANSLATOR(EventTranslator, TlEventType);
