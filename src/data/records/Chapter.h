#pragma once

#include "data/records/AltTaskData.h"

#include <optional>
#include <vector>

/// `Completed` is every task done; `Finished` is that acknowledged by the player.
NAMED_ENUM(ChapterStatus, None = 0, Available, Completed, Finished);

/// The player's state of one chapter.
struct Chapter {
    /// Never changes: the chapter is filed under it.
    int ChapterId = 0;
    AltTaskList Tasks;
    ChapterStatus Status = ChapterStatus::None;
    /// 0 until the player has chosen one.
    int CharacterId = 0;
    /// A chapter that was loaded always has this list.
    std::optional<std::vector<int>> ClaimedBonusRewards;

    void Map(JsonMapper& m);
};
