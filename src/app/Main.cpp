#include "app/GameApplication.h"
#include "engine/host/Desktop.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::string dataFolder;
    CLI::App program("Pairtile");
    program.add_option("--data-dir", dataFolder, "Save the game here instead of in the user's data directory");
    CLI11_PARSE(program, argc, argv);

    return Desktop::Run("Pairtile", dataFolder, std::make_unique<GameApplication>());
}
