/*
 * Reads the command line into the game's options and hands a `Game` to the desktop host. An option
 * left out keeps its default: with no server URL, the game runs its own server.
 */
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/host/Desktop.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::string dataFolder;
    GameOptions options;
    CLI::App program("Pairtile");
    program.set_version_flag("--version", options.Build.Version);
    program.add_option("--data-dir", dataFolder, "Save the game here instead of in the user's data directory");
    program.add_option("--server", options.ServerUrl, "Play against this server instead of the built-in one")
        ->type_name("URL");
    program.add_option("--open-link", options.OpenLink, "Open the game through this link, as a tap on it would")
        ->type_name("URL");
    program.add_flag("-v,--verbose", options.Build.KeepsLog, "Print the diagnostic log");
    // Returns from `main` on a bad argument, and also after printing the help or the version, so
    // no window opens then.
    CLI11_PARSE(program, argc, argv);
    // Before anything starts: the window, the sound and the first services all have things to say.
    Log::SetEnabled(options.Build.KeepsLog);
    // Read before the move below gives the options away.
    options.Build.OwnServer = options.ServerUrl.empty();

    return Desktop::Run("Pairtile", dataFolder, std::make_unique<Game>(std::move(options)));
}
