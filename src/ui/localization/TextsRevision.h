#pragma once

#include <cstdint>

/// Counts the times that the game's texts were read: a text looked up before another reading may be stale.
uint32_t TextsRevision();
