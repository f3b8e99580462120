/*
 * Builds the event targets with the event's name as subtype, which PopupHistoryService parses back
 * to the enum.
 */
#include "shell/history/PopupHistoryTarget.h"

#include "data/kinds/TlEventType.h"

PopupHistoryTarget PopupHistoryTarget::TlEventActive(TlEventType eventType) {
    return {Kind::TlEventActive, ToString(eventType)};
}

PopupHistoryTarget PopupHistoryTarget::TlTieredEventActive(TlEventType eventType) {
    return {Kind::TlTieredEventActive, ToString(eventType)};
}
