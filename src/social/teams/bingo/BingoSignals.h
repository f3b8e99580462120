#pragma once

/// Numbers that the team earned for the player, while away or online, grew.
struct BingoNumbersEarned {};
/// The player collected numbers that the team earned for them.
struct BingoNumbersClaimed {};
/// The player called numbers with their own team tokens.
struct BingoCallSignal {};
/// The chat has answered the message that the player completed a set.
struct BingoCollectionMessageSent {};
