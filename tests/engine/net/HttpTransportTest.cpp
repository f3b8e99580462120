/*
 * Runs one set of checks against both transports: each TEST_P is instantiated with false for
 * CurlTransport and true for LoopbackHttpTransport, and gets its own server and transport. Fetch
 * takes a request through SendHttp and engine frames to its answer, while some tests hold a
 * transfer and poll it directly. A plain test at the end checks which URLs the loopback transport
 * accepts, without sending anything.
 */
#include "engine/net/CurlTransport.h"
#include "engine/net/LoopbackHttpTransport.h"

#include "engine/base/Format.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <thread>

#include <netinet/in.h>
#include <unistd.h>

namespace {

/// Both transports that reach the game's own server: the network library, and the direct one that the game uses.
class HttpTransportTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    HttpResponse Fetch(HttpRequest request) {
        const Async<HttpResponse> answer = SendHttp(this, *Transport, std::move(request));
        // Even a request bound to fail, as to a closed port, must come back still running; its
        // failure arrives through the frames below.
        EXPECT_TRUE(answer.IsRunning());
        while (answer.IsRunning()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames();
        }
        return answer.Result();
    }

    HttpRequest Upload() const {
        return {"PUT", Host.Url() + "/api/telemetry/", {{"X-Spinner-MpId", "device"}}, R"({"Events":[]})"};
    }

    static std::unique_ptr<IHttpTransport> Make(bool loopback) {
        if (loopback)
            return std::make_unique<LoopbackHttpTransport>();
        return std::make_unique<CurlTransport>();
    }

    server::LocalServer Host{(Device().Folder() / "server.db").string()};
    // GetParam can be read here because the test framework sets the parameter before it constructs
    // the fixture. Host stands above, so the transport is destroyed first.
    std::unique_ptr<IHttpTransport> Transport = Make(GetParam());
};

// The lambda names the variants, so a test is listed as
// Transports/HttpTransportTest.RefusesALongAnswer/Loopback rather than with an index.
INSTANTIATE_TEST_SUITE_P(Transports, HttpTransportTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Loopback" : "Curl"; });

TEST_P(HttpTransportTest, CarriesBodiesHeadersAndStatuses) {
    const HttpResponse stored = Fetch(Upload());
    EXPECT_EQ(stored.Status, 200);
    EXPECT_TRUE(stored.Headers.Find("x-spinner-servertime"));
    EXPECT_EQ(Fetch({.Url = Host.Url() + "/tralvo/live.txt"}).Body, "live\n");
    EXPECT_EQ(Fetch({.Url = Host.Url() + "/nowhere/"}).Error(), "HTTP 404");
}

TEST_P(HttpTransportTest, RefusesALongAnswer) {
    EXPECT_EQ(Fetch({.Url = Host.Url() + "/tralvo/live.txt", .MaxAnswerBytes = 4}).Error(), "The answer is too large");
    // The limit is inclusive: the five bytes of "live\n" pass at 5 and fail at 4.
    EXPECT_EQ(Fetch({.Url = Host.Url() + "/tralvo/live.txt", .MaxAnswerBytes = 5}).Body, "live\n");
}

TEST_P(HttpTransportTest, FailsOnAPortWithNoServer) {
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Port 0 lets the kernel choose a free port, read back below. The socket is bound but never
    // listens, so connections are refused, and holding it open keeps other programs off the port.
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size);
    const HttpResponse answer = Fetch({.Url = Format("http://127.0.0.1:{}/", ntohs(address.sin_port))});
    // Status 0 means that no HTTP answer came at all, unlike the 404 above, which is a server's
    // answer.
    EXPECT_EQ(answer.Status, 0);
    EXPECT_FALSE(answer.Error().empty());
    close(closed);
}

TEST_P(HttpTransportTest, GivesUpOnAHostThatNeverAnswers) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Connections wait in the backlog and are never accepted. Its length of 4 leaves room for the
    // three requests made below.
    ASSERT_EQ(listen(silent, 4), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
    const HttpRequest request{.Url = Format("http://127.0.0.1:{}/", ntohs(address.sin_port)), .TimeLimitSeconds = 0.1};

    const auto waiting = Transport->Start(request);
    // The polls follow one another at once, well inside the 0.1 second limit, so none may report a
    // result yet.
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_FALSE(waiting->Poll());
        EXPECT_EQ(waiting->Progress(), 0) << "no answer's head, no length";
    }

    Owner leaving;
    const Async<HttpResponse> abandoned = SendHttp(&leaving, *Transport, request);
    leaving.EndLifetime();
    // This is libcurl's own wording for a timeout, and the loopback transport has to report the
    // same text.
    EXPECT_EQ(Fetch(request).Error(), "Timeout was reached");
    EXPECT_FALSE(abandoned.Succeeded());
    close(silent);
}

TEST_P(HttpTransportTest, FinishesAnUploadWithoutFrames) {
    const auto transfer = Transport->Start(Upload());
    Transport->FinishUploads(20);
    // An unfinished transfer polls as empty; the default response then stands in, so the check
    // fails instead of reading an empty optional.
    EXPECT_EQ(transfer->Poll().value_or(HttpResponse()).Status, 200);
}

TEST(LoopbackHttpTransport, CarriesOnlyPlainHttpToThisMachine) {
    // Only http with a literal loopback address and an explicit port from 1 to 65535 is carried;
    // the path may be missing. 127.0.0.1.example merely begins like the address, so the whole host
    // must match, and localhost is refused because it is a name.
    const std::pair<std::string_view, bool> cases[] = {
        {"http://127.0.0.1:8080/api/x?y=1", true},
        {"http://[::1]:8080/", true},
        {"http://127.0.0.1:8080", true},
        {"https://127.0.0.1:8080/", false},
        {"http://127.0.0.1/", false},
        {"http://127.0.0.1:0/", false},
        {"http://127.0.0.1:99999/", false},
        {"http://127.0.0.1.example:80/", false},
        {"http://localhost:8080/", false},
        {"http://example.com:80/", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [url, carried] : cases)
        EXPECT_EQ(LoopbackHttpTransport::Carries(url), carried) << url;
}

} // namespace
