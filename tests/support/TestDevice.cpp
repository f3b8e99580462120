/*
 * Keeps the folders, clock and server that successive engines share, and packs them into the
 * options of the next one.
 */
#include "tests/support/TestDevice.h"

#include "engine/base/Format.h"
#include "tests/support/TestServer.h"

#include <cstdlib>

namespace {

std::filesystem::path NewFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pairtile-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Fail("cannot create {}", pattern);
    return pattern;
}

} // namespace

TestDevice::TestDevice() : _folder(NewFolder()), _keys(NewFolder()), _server(std::make_shared<TestServer>(_clock)) {}

TestDevice::~TestDevice() {
    std::error_code ignored;
    // Earlier folders are kept until now, as an engine made before CopyFolder may still be using
    // one.
    for (const auto& folder : _earlierFolders)
        std::filesystem::remove_all(folder, ignored);
    std::filesystem::remove_all(_folder, ignored);
    std::filesystem::remove_all(_keys, ignored);
}

void TestDevice::CopyFolder() {
    const std::filesystem::path copy = NewFolder();
    std::filesystem::copy(_folder, copy, std::filesystem::copy_options::recursive);
    _earlierFolders.push_back(std::exchange(_folder, copy));
}

EngineOptions TestDevice::NextOptions() {
    // Both transports fall back to the one TestServer. The seed rises with each call, so the first
    // engine gets 1 and the next 2.
    return {.DataFolder = _folder,
            .KeyFolder = _keys,
            .Clock = _clock,
            .Files = Files,
            .Transport = Transport ? Transport : _server,
            .HubTransport = HubTransport ? HubTransport : _server,
            .Seed = Seed++,
            .Renderer = Renderer,
            .HeadlessWidth = ScreenWidth,
            .HeadlessHeight = ScreenHeight};
}
