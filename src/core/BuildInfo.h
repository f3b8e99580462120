#pragma once

#include <string>

/// Which build of the game this is. It is injected, so that a test can be another.
struct BuildInfo {
    std::string Version = "1.0.0";
    /// Where a newer version is to be had.
    std::string StorePage = "https://store.example/pairtile";
    std::string SurveyPage = "https://pairtile.example/survey";
    /// Shows the debug tools. The shipped game and the tests' builds are without, unless a test sets it; `make
    /// run-dev` builds the game with them.
#ifdef PAIRTILE_DEVELOPMENT
    bool IsDevelopment = true;
#else
    bool IsDevelopment = false;
#endif
    /// Otherwise the loading scene silences the console.
    bool KeepsLog = false;
    /// The server is the game's own, which holds nothing that the device's save lacks. When it knows nothing of the
    /// player, the save has progress to teach it, where another server would start the player afresh.
    bool OwnServer = true;
};
