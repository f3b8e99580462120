#pragma once

/// The rooms of the playroom. The footer and the side panel name them too, so they live with the shell.
enum class PlayroomRoom {
    BoardGame = 0,
    BuildingEvent = 1,
    TokenWheel = 2,
    DailyMissions = 3,
    DailyGift = 4,
    Puzzle = 5,
    TreeOfLife = 6,
    DailySpin = 7,
    MarketPlace = 8,
    Achievements = 9,
    TournamentHistory = 10,
};
