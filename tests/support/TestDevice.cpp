#include "tests/support/TestDevice.h"

#include "engine/base/Format.h"
#include "tests/support/TestServer.h"

#include <cstdlib>

TestDevice::TestDevice() : _server(std::make_shared<TestServer>(_clock)) {
    std::string pattern = std::filesystem::temp_directory_path() / "pairtile-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Fail("cannot create {}", pattern);
    _folder = pattern;
}

TestDevice::~TestDevice() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

EngineOptions TestDevice::NextOptions() {
    return {.DataFolder = _folder,
            .Clock = _clock,
            .Files = Files,
            .Transport = Transport ? Transport : _server,
            .HubTransport = HubTransport ? HubTransport : _server,
            .Seed = Seed++,
            .Renderer = Renderer,
            .HeadlessWidth = ScreenWidth,
            .HeadlessHeight = ScreenHeight};
}
