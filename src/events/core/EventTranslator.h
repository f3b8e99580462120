#pragma once

#include "assets/core/LoaderTranslator.h"
#include "events/core/TlEventType.h"

/// "event_7"
LOADER_TRANSLATOR(EventTranslator, TlEventType);
