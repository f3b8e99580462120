/*
 * Drives CurlTransport over real sockets, against a LocalServer made anew for each test or a bare
 * listening socket. Most requests pass through Fetch, which hands them to SendHttp and runs engine
 * frames until the answer settles. The last test starts a transfer on the transport itself and
 * runs no frames.
 */
#include "engine/net/CurlTransport.h"

#include "engine/base/Format.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <thread>

#include <netinet/in.h>
#include <unistd.h>

namespace {

class CurlTransportTest : public EngineTest {
protected:
    // The loop has no limit of its own, so a request that never settles hangs the test; the
    // transport's time limit has to end it.
    HttpResponse Fetch(HttpRequest request) {
        const Async<HttpResponse> answer = SendHttp(this, Transport, std::move(request));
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

    // Declared before Transport, so it is destroyed after it and the server outlives the
    // transfers.
    server::LocalServer Host{(Device().Folder() / "server.db").string()};
    CurlTransport Transport;
};

TEST_F(CurlTransportTest, CarriesBodiesHeadersAndStatuses) {
    const HttpResponse stored = Fetch(Upload());
    EXPECT_EQ(stored.Status, 200);
    EXPECT_TRUE(stored.Headers.Find("x-spinner-servertime"));
    EXPECT_EQ(Fetch({.Url = Host.Url() + "/tralvo/live.txt"}).Body, "live\n");
    EXPECT_EQ(Fetch({.Url = Host.Url() + "/nowhere/"}).Error(), "HTTP 404");
}

TEST_F(CurlTransportTest, RefusesALongAnswerAndOtherSchemes) {
    // The body "live\n" is five bytes, one more than allowed.
    EXPECT_EQ(Fetch({.Url = Host.Url() + "/tralvo/live.txt", .MaxAnswerBytes = 4}).Error(), "The answer is too large");
    EXPECT_EQ(Fetch({.Url = "file:///etc/passwd"}).Body, "");
}

TEST_F(CurlTransportTest, GivesUpOnAHostThatNeverAnswers) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Nothing ever calls accept: the kernel completes the connection from the backlog, so
    // connecting works and only the time limit ends the request.
    ASSERT_EQ(listen(silent, 4), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
    const HttpRequest request{.Url = Format("http://127.0.0.1:{}/", ntohs(address.sin_port)), .TimeLimitSeconds = 0.1};

    Owner leaving;
    const Async<HttpResponse> abandoned = SendHttp(&leaving, Transport, request);
    // The owner ends while its request is still running, so that answer must not count as a
    // success later.
    leaving.EndLifetime();
    EXPECT_EQ(Fetch(request).Error(), "Timeout was reached");
    EXPECT_FALSE(abandoned.Succeeded());
    close(silent);
}

TEST_F(CurlTransportTest, FinishesAnUploadWithoutFrames) {
    const auto transfer = Transport.Start(Upload());
    Transport.FinishUploads(20);
    EXPECT_EQ(transfer->Poll().value_or(HttpResponse()).Status, 200);
}

} // namespace
