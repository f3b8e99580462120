/*
 * Holds one device's milestone record as plain numbers and flags, which Map carries to and from
 * JSON. The fields start at 0 or false, so a new record stands for a device that has reported
 * nothing yet.
 */
#pragma once

#include <cstdint>

class JsonMapper;

/// The milestones that this device has already reported to the attribution service.
struct AppsFlyerTelemetryHistory {
    int64_t Village = 0;
    int64_t TotalEnergy = 0;
    int64_t Invites = 0;
    int64_t Attacks = 0;
    int64_t Raids = 0;
    int64_t SpinWheel = 0;
    int64_t CompletePuzzle = 0;
    int64_t ViewRewarded = 0;
    int64_t ClickRewarded = 0;
    bool FirstPurchase = false;
    bool FbConnect = false;
    bool FbInvite = false;
    // These four are 64-bit numbers, unlike the flags before and after them.
    int64_t D1Ret = 0;
    int64_t D3Ret = 0;
    int64_t D7Ret = 0;
    int64_t D14Ret = 0;
    bool LiveOpsSent = false;
    bool SessionPerDaySent = false;
    bool FriendsSent = false;
    bool OpenPushSent = false;
    bool TreeOfLifePlayed = false;
    bool FirstPuzzleCollected = false;
    // The day and the count belong together: the count has a meaning only for the day stored
    // beside it.
    int64_t SessionsStartDay = 0;
    int64_t SessionsInDay = 0;
    int64_t LiveEventsEntered = 0;
    int64_t BuildingEventBuildings = 0;
    int64_t TasksCompleted = 0;
    int64_t TotalSpins = 0;
    int64_t TeamChips = 0;
    bool TeamJoined = false;
    int64_t Friends = 0;

    void Map(JsonMapper& m);
};
