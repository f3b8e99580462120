#pragma once

#include "engine/system/DateTime.h"
#include "shell/history/PopupHistoryTarget.h"

#include <memory>

class Json;
class JsonMapper;

NAMED_ENUM(PopupShowInfo, NonExisting = 0, Hide, Show, ShowAsRegular, ShowAsNotification);

struct PopupHistoryInformation {
    DateTime LastSeen;
    DateTime EndsIn;
    PopupShowInfo ShowInfo = PopupShowInfo::NonExisting;
    int64_t Count = 0;

    /// Whether the entry's info bubble may show.
    bool CanShow() const;
};

/// Features write `Information` directly; it is saved with the profile.
struct PopupHistoryData {
    PopupHistoryTarget Target;
    PopupHistoryInformation Information;

    void Map(JsonMapper& m);
};

/// The one-time popups, offers and bubbles that the player has met.
struct PopupHistory {
    std::vector<std::shared_ptr<PopupHistoryData>> HistoryDatas;

    Json ToJson() const;
    bool ReadJson(const Json& json);
};

struct PopupHistoryShowInfoChangedSignal {
    std::shared_ptr<PopupHistoryData> Data;
};
