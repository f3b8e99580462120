/*
 * Writes small JSON files into a temporary folder and checks what server::Handouts makes of them.
 * A test writes its files first and calls Read afterwards, because the files are parsed while the
 * object is built. Get then answers with merged values, and Edit gives a reference through which
 * later answers change.
 */
#include "server/Handouts.h"

#include "engine/system/DiskFileSystem.h"
#include "engine/system/Resources.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

class Handouts : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) {
        std::filesystem::create_directories(std::filesystem::path(_folder / path).parent_path());
        DiskFileSystem().Write(_folder / path, text);
    }
    server::Handouts Read() { return server::Handouts(Resources(_folder.Path())); }

    TempFolder _folder;
};

TEST_F(Handouts, HandOutEachFileWithItsGroupsMergedAndTheEditsOverTheirText) {
    Write("server/Service.json", R"({"MinVersion": "1.2", "Experiments": [{"a": 1}]})");
    Write("server/groups/rich/Service.json", R"({"MinVersion": "1.3", "Bonus": 2})");
    Write("server/groups/poor/Service.json", R"({"Bonus": 0})");
    server::Handouts files = Read();
    EXPECT_EQ(files.Get("Service"), Json::Parse(R"({"MinVersion": "1.2", "Experiments": [{"a": 1}]})"));
    // Groups are laid over the file in list order: rich turns MinVersion into 1.3 and sets Bonus
    // to 2, then poor sets Bonus to 0. The group none has no file and changes nothing.
    EXPECT_EQ(files.Get("Service", Json::Array({"rich", "poor", "none"})),
              Json::Parse(R"({"MinVersion": "1.3", "Experiments": [{"a": 1}], "Bonus": 0})"));
    EXPECT_TRUE(files.Get("Missing").IsNull());

    // An edit starts from the file as it stands, lasts, and is what each later answer is made of.
    Json& service = files.Edit("Service");
    EXPECT_EQ(service["MinVersion"], "1.2");
    service.Set("MinVersion", "2.0");
    files.Edit("groups/poor/Service").Set("Bonus", 5);
    Json& planted = files.Edit("Planted");
    EXPECT_TRUE(planted.IsNull());
    planted = Json::Array({1});
    // The first reference still points at the live value after two other files were edited.
    EXPECT_EQ(&files.Edit("Service"), &service);
    // The edited 2.0 lies beneath the group's 1.3, so rich still wins, while poor's edited 5
    // replaces rich's 2.
    EXPECT_EQ(files.Get("Service", Json::Array({"rich", "poor"})),
              Json::Parse(R"({"MinVersion": "1.3", "Experiments": [{"a": 1}], "Bonus": 5})"));
    EXPECT_EQ(files.Get("Service")["MinVersion"], "2.0");
    EXPECT_EQ(files.Get("Planted"), Json::Array({1}));
}

TEST_F(Handouts, AMalformedFileFailsTheStartAndNamesItself) {
    Write("server/Service.json", R"({"MinVersion": "1.2"})");
    Write("server/World.json", R"({"Seed": 1, "Peers": [})");
    // Building the object is enough to throw; no Get is needed.
    EXPECT_THAT([&] { Read(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("server/World.json")));
}

} // namespace
