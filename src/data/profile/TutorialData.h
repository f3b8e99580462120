#pragma once

class Json;
class JsonMapper;

/// The saved progress of the scripted tutorials.
struct TutorialData {
    /// The main script was played to its end. Nothing sets it, because the main script is switched off.
    bool Finished = false;
    bool FinishedTol = false;
    int Version = 0;
    int VersionTol = 0;

    void Map(JsonMapper& m);
};
