/*
 * Builds the level tables of a project from its sources. Levels are tuned in parallel, and tables
 * and report are written only if all of them succeed.
 */
#include "authoring/levels/Report.h"
#include "authoring/levels/Tables.h"
#include "authoring/packer/File.h"
#include "engine/base/Format.h"

#include <atomic>
#include <deque>
#include <thread>

namespace {

std::vector<levels::Level> TuneAll(const levels::Source& source) {
    std::vector<levels::Level> tuned(source.Levels.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> failures = 0;
    const auto work = [&](levels::GreedyPlayer& player) {
        // The atomic counter gives each index to one thread, so results can be stored without a
        // lock.
        for (size_t index = next++; index < tuned.size(); index = next++) {
            try {
                tuned[index] = levels::Tune(source, source.Levels[index], player);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program; caught here, the
                // remaining levels still run and report their own failures.
                fmt::print(stderr, "Level {}: {}\n", source.Levels[index].Number, error.what());
                ++failures;
            }
        }
    };

    // hardware_concurrency may return 0.
    std::deque<levels::GreedyPlayer> players(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::jthread> threads;
    for (levels::GreedyPlayer& player : players)
        threads.emplace_back(work, std::ref(player));
    // Destroying a jthread joins it, so the failures and results are final from here on.
    threads.clear();
    if (failures > 0)
        Fail("{} levels could not be made, so nothing was written", failures.load());
    return tuned;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        Fail("Usage: pairtile-levels PROJECT_FOLDER");
    const std::filesystem::path project = argv[1];
    const levels::Source source(project / "authoring/levels/source");
    const auto tuned = TuneAll(source);
    levels::WriteTables(project, source, tuned);

    const std::string report = levels::WinRateReport(source, tuned);
    packer::WriteAll(project / "authoring/levels/win-rates.txt", report);
    // Prints only the summary: the last blank line stands before the table of single levels.
    fmt::print("{}", report.substr(0, report.rfind("\n\n") + 1));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
