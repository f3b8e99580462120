#pragma once

class JsonMapper;

/// The player's saved progress through the levels.
struct PairtileCache {
    /// The next level to play.
    int Level = 1;
    /// From 1 to 1000. It picks the sublevel.
    int Difficulty = 1;
    int WinStreak = 0;
    // Counted from the launch of a level: every magnifier, and of the others those bought with coins.
    int SuperUndoesUsed = 0;
    int UndoesUsed = 0;
    int MagnifiersUsed = 0;
    int WildCardsUsed = 0;
    /// Free super undos.
    int OutOfSpaceHelpers = 0;
    bool LimitedSpaceWarningShown = false;
    bool BombTutorialShown = false;
    bool MagnetTutorialShown = false;
    bool OutOfSpaceTutorialShown = false;
    /// A launched level has been neither won nor given up.
    bool LifeAtStake = false;

    void Map(JsonMapper& m);
};
