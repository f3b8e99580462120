/*
 * Parses the command line, then either previews a template or plays one scenario. A failed
 * scenario prints its report to stderr and exits with 1, a passed one exits with 0.
 */
#include "engine/host/Desktop.h"
#include "engine/system/Resources.h"
#include "tests/support/Scenario.h"
#include "tests/support/TemplatePreview.h"

#include <cstdio>

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::filesystem::path file;
    std::string preview;
    ScenarioOptions options;
    options.FailureFolder = std::filesystem::path(Resources::DefaultFolder()).parent_path() / "failures";

    CLI::App program("Plays a scenario on a virtual clock, without a screen or in a window.");
    program.add_option("file", file, "The scenario");
    program.add_option("--preview", preview, "Instead, open this template in a window");
    // The environment variable counts only when the option is not on the command line.
    program.add_option("--shots", options.ShotFolder, "Draw the shots, into this folder")->envname("PAIRTILE_SHOTS");
    program.add_option("--width", options.ScreenWidth, "Of the pictures, in pixels")
        ->check(CLI::Range(90, 4320))
        ->envname("PAIRTILE_SHOT_WIDTH");
    program.add_flag("-v,--verbose", options.Verbose, "Print every command and log line");
    program.add_flag(
        "--window", options.InWindow,
        "Play in a real window at the pace of real time, tapping and typing through the display (xdotool)");
    const auto listCommands = [] {
        for (const std::string& usage : Scenario::Usages())
            fmt::print("{}\n", usage);
        // The throw ends the parsing, and CLI11_PARSE turns it into exit code 0, so the check for
        // a file below is not reached.
        throw CLI::Success();
    };
    program.add_flag_callback("--commands", listCommands, "List the commands");
    CLI11_PARSE(program, argc, argv);

    // The preview is looked at first, so a scenario file given along with it is ignored.
    if (!preview.empty())
        return Desktop::Run("Preview", TestDevice().Folder(), std::make_unique<TemplatePreview>(preview));
    // The file cannot be marked as required above, because `--preview` does without one.
    if (file.empty())
        return program.exit(CLI::RequiredError("A scenario"));

    const auto failure = Scenario(options).Play(file);
    if (failure)
        fmt::print(stderr, "{}", *failure);
    return failure ? 1 : 0;
}
