/*
 * Maps the milestone counters and flags to JSON, with each key spelled like its field. One method
 * serves both reading and writing, so a renamed key would no longer find the values saved under
 * the old name. A field added to the struct also needs a line here, or its value is lost between
 * sessions and the milestone counts as unreported again.
 */
#include "data/records/AppsFlyerTelemetryHistory.h"

#include "engine/json/JsonMapper.h"

void AppsFlyerTelemetryHistory::Map(JsonMapper& m) {
    m("Village", Village);
    m("TotalEnergy", TotalEnergy);
    m("Invites", Invites);
    m("Attacks", Attacks);
    m("Raids", Raids);
    m("SpinWheel", SpinWheel);
    m("CompletePuzzle", CompletePuzzle);
    m("ViewRewarded", ViewRewarded);
    m("ClickRewarded", ClickRewarded);
    m("FirstPurchase", FirstPurchase);
    m("FbConnect", FbConnect);
    m("FbInvite", FbInvite);
    m("D1Ret", D1Ret);
    m("D3Ret", D3Ret);
    m("D7Ret", D7Ret);
    m("D14Ret", D14Ret);
    m("LiveOpsSent", LiveOpsSent);
    m("SessionPerDaySent", SessionPerDaySent);
    m("FriendsSent", FriendsSent);
    m("OpenPushSent", OpenPushSent);
    m("SessionsStartDay", SessionsStartDay);
    m("SessionsInDay", SessionsInDay);
    m("LiveEventsEntered", LiveEventsEntered);
    m("TreeOfLifePlayed", TreeOfLifePlayed);
    m("FirstPuzzleCollected", FirstPuzzleCollected);
    m("BuildingEventBuildings", BuildingEventBuildings);
    m("TasksCompleted", TasksCompleted);
    m("TotalSpins", TotalSpins);
    m("TeamChips", TeamChips);
    m("TeamJoined", TeamJoined);
    m("Friends", Friends);
}
