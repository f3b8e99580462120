#include "shell/history/PopupHistoryTarget.h"

#include "events/core/TlEventType.h"

PopupHistoryTarget PopupHistoryTarget::TlEventActive(TlEventType eventType) {
    return {Kind::TlEventActive, ToString(eventType)};
}

PopupHistoryTarget PopupHistoryTarget::TlTieredEventActive(TlEventType eventType) {
    return {Kind::TlTieredEventActive, ToString(eventType)};
}
