#include "engine/net/NetworkTransport.h"

#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <thread>

#include <dlfcn.h>

namespace {

// The game's own server is reached without the network library, which only a server elsewhere loads; and the network
// library refuses schemes other than HTTP's.
TEST_F(EngineTest, NetworkTransportLoadsTheNetworkLibraryOnlyForAServerElsewhere) {
    const auto isLoaded = [] {
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    };
    ASSERT_FALSE(isLoaded());
    server::LocalServer host{(Device().Folder() / "server.db").string()};
    NetworkTransport transport;
    const auto fetch = [&](std::string url) {
        const Async<HttpResponse> answer = SendHttp(this, transport, {.Url = std::move(url), .TimeLimitSeconds = 5});
        while (answer.IsRunning()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames();
        }
        return answer.Result();
    };
    EXPECT_EQ(fetch(host.Url() + "/tralvo/live.txt").Body, "live\n");
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(fetch("file:///etc/passwd").Body, "");
    EXPECT_TRUE(isLoaded());
}

} // namespace
