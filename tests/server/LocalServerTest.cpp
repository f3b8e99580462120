/*
 * Runs a LocalServer on a loopback port with its database in a temporary folder, and talks to it
 * in raw bytes. Message writes a request, Say sends it and takes the reply apart, and Upload,
 * Download and StoredStamp build on the two. Tests restart the server by replacing Local, which
 * shows what the database file keeps. The last two tests cover where the game's database lies and
 * how it is moved or set aside.
 */
#include "server/LocalServer.h"

#include "engine/base/Format.h"
#include "engine/system/DiskFileSystem.h"
#include "server/Limits.h"
#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace {

/// Speaks over a bare socket, so that it can say what no HTTP client would.
class LocalServerTest : public testing::Test {
protected:
    struct Reply {
        int Status = 0;
        std::string Head;
        Json Body;
    };

    int Connect() const {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(Local->Port()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return connection;
    }

    Reply Say(std::string_view bytes) const {
        const int connection = Connect();
        // MSG_NOSIGNAL turns a write to a connection that the server has already closed into an
        // error instead of a signal that would end the test process.
        EXPECT_EQ(send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
        // Closes only the sending side: the server learns that no more bytes will come, so it need
        // not wait for a body that is too short, and the reply can still be read.
        shutdown(connection, SHUT_WR);
        std::string text;
        char chunk[4096];
        for (ssize_t count = 0; (count = read(connection, chunk, sizeof chunk)) > 0;)
            text.append(chunk, count);
        close(connection);
        const size_t headEnd = text.find("\r\n\r\n");
        // "HTTP/1.1 " is nine characters long, so the status is the three from offset 9. The
        // body's text still begins with the blank line, which JSON skips as whitespace; a body
        // that is not JSON becomes a null Json.
        return {std::stoi(text.substr(9, 3)), text.substr(0, headEnd),
                Json::TryParse(text.substr(headEnd)).value_or(Json())};
    }

    static std::string Message(const char* method, const char* device, std::string_view user, std::string_view body) {
        return Format("{} /api/profiles/ HTTP/1.1\r\nX-Spinner-MpId: {}\r\nX-Spinner-UserId: {}\r\n"
                      "Content-Length: {}\r\n\r\n{}",
                      method, device, user, body.size(), body);
    }
    Reply Upload(const char* device, int stamp, std::string_view user = {}) const {
        return Say(Message("PUT", device, user, Json::Object({{"SerializedAt", stamp}}).ToText()));
    }
    Reply Download(const char* device, std::string_view user = {}) const {
        return Say(Message("GET", device, user, {}));
    }
    int StoredStamp(const char* device, std::string_view user = {}) const {
        return Download(device, user).Body["ProfileData"]["SerializedAt"].TryInt();
    }

    TempFolder Folder;
    // The folder "new" does not exist yet, so the server has to create it. Declared after Folder,
    // so that the server stops before Folder is destroyed.
    std::optional<server::LocalServer> Local{std::in_place, Folder / "new/pairtile.db"};
};

// No request here shows a secret, so none is confirmed and the outcome rests on the device and
// user ids alone.
TEST_F(LocalServerTest, DevicesCannotReadOrOverwriteEachOther) {
    const std::string ann = Upload("ann", 1).Body["UserId"].TryString();
    Upload("bob", 2);

    for (const char* thief : {"bob", "stranger"}) {
        EXPECT_EQ(Download(thief, ann).Status, 403);
        EXPECT_EQ(Upload(thief, 3, ann).Status, 403);
    }
    EXPECT_EQ(Download("", ann).Status, 401);
    EXPECT_TRUE(Download(ann.c_str()).Body.Has("no_data"));
    // A quote in a device id has to be treated as data. Pasted into the SQL, this text could match
    // every row.
    EXPECT_TRUE(Download("' OR ''='").Body.Has("no_data"));

    EXPECT_EQ(StoredStamp("ann", ann), 1);
    EXPECT_EQ(StoredStamp("bob", "unknown user"), 2);
}

TEST_F(LocalServerTest, ProfilesOutlastTheServerAndASilentClientHoldsUpNobody) {
    const int silent = Connect();
    Upload("ann", 7);
    // Ends the old server before it builds the new one on the same file, all while the silent
    // connection is still open.
    Local.emplace(Folder / "new/pairtile.db");
    EXPECT_EQ(StoredStamp("ann"), 7);
    close(silent);
}

TEST_F(LocalServerTest, MalformedAndOversizedRequestsChangeNothing) {
    Upload("ann", 1);
    const std::string profile = R"({"SerializedAt": 2})";
    // The two spaces count towards Content-Length. Cutting off the last byte below leaves complete
    // JSON that is one byte shorter than announced, so only the length can be what gets it
    // refused.
    const std::string whole = Message("PUT", "ann", "", profile + "  ");
    const std::pair<std::string, int> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", 400},
        {whole.substr(0, whole.size() - 1), 400},
        {Message("PUT", "ann", "", std::string(100'000, '[')), 400},
        {Message("PUT", "ann", "", profile + std::string(server::Limits::ProfileBytes, ' ')), 413},
        {Message("PUT", "ann", std::string(20'000, 'x'), profile), 431},
    };
    for (const auto& [bytes, status] : cases) {
        const Reply reply = Say(bytes);
        EXPECT_EQ(reply.Status, status) << bytes.substr(0, 120);
        EXPECT_NE(reply.Head.find("X-Spinner-ServerTime"), std::string::npos);
    }
    EXPECT_EQ(StoredStamp("ann"), 1);
}

TEST(LocalServerDatabase, LiesInTheDataFolderWhichAWipeLeavesAlone) {
    for (const char* folder : {"/games/a", "/games/a/", "/games/a/."})
        EXPECT_EQ(server::LocalServer::GameDatabase(folder), "/games/a/Server/pairtile.db");
}

TEST_F(LocalServerTest, TheGamesDatabaseMovesInFromBesideTheFolderAndADamagedOneIsSetAside) {
    Local.emplace(Folder / "game-server/pairtile.db");
    Upload("ann", 7);
    // The server has to let go of the file before ReadyGameDatabase moves it.
    Local.reset();
    const std::string database = server::LocalServer::ReadyGameDatabase(Folder / "game");
    EXPECT_FALSE(std::filesystem::exists(Folder / "game-server"));
    Local.emplace(database);
    EXPECT_EQ(StoredStamp("ann"), 7);

    Local.reset();
    // Plain text is no SQLite database. It has to survive under a numbered name, while the usual
    // path is free for a new database that does not know ann.
    const std::string damage = "Someone wrote a note in here.";
    DiskFileSystem().Write(database, damage);
    EXPECT_EQ(server::LocalServer::ReadyGameDatabase(Folder / "game"), database);
    EXPECT_EQ(DiskFileSystem().Read(Folder / "game/Server/pairtile_damaged_1.db"), damage);
    Local.emplace(database);
    EXPECT_TRUE(Download("ann").Body.Has("no_data"));
}

} // namespace
