#include "engine/base/Format.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

// Two whole games, each in a process of its own (pairtile-peer), in one team on one pairtile-server over the real
// network: the reward for joining, a line of the chat, and a plea that the other player answers.

namespace {

int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class TeamTwoPlayersTest : public testing::Test {
protected:
    void SetUp() override {
        Server.emplace(std::vector<std::string>{ChildProcess::Programs() / "pairtile-server", "--database",
                                                Folder / "server/pairtile.db", "--port", "0"});
        const std::optional<std::string> listening = Server->WaitFor("Listening on ", 30);
        ASSERT_TRUE(listening) << Server->Output();
        Url = listening->substr(std::string_view("Listening on ").size());
    }

    /// A player, whose hub connection is up.
    std::unique_ptr<ChildProcess> StartPlayer(const std::string& name) {
        auto player = std::make_unique<ChildProcess>(std::vector<std::string>{
            ChildProcess::Programs() / "pairtile-peer", "--server", Url, "--data-dir", Folder / name});
        EXPECT_TRUE(player->WaitFor("ready ", 120)) << player->Output();
        return player;
    }

    /// The rest of the first line that begins so, or empty.
    static std::string Heard(ChildProcess& player, std::string_view start, double seconds = 10) {
        const std::optional<std::string> line = player.WaitFor(start, seconds);
        EXPECT_TRUE(line) << "never heard \"" << start << "\"\n" << player.Output();
        return line ? line->substr(start.size()) : "";
    }

    static int64_t Balance(ChildProcess& player, std::string_view currency) {
        player.WriteLine(Format("balance {}", currency));
        return std::stoll("0" + Heard(player, Format("balance {} ", currency)));
    }

    TempFolder Folder;
    std::optional<ChildProcess> Server;
    std::string Url;
};

TEST_F(TeamTwoPlayersTest, JoiningPaysOnceAndAPleaGainsWhatTheMateGivesOnce) {
    auto bob = StartPlayer("bob");
    auto ann = StartPlayer("ann");
    bob->WriteLine("create Pair Tilers");
    const std::string team = Heard(*bob, "joined ");
    ASSERT_NE(team, "-1");

    // Joining an open team pays its reward; joining again after leaving pays nothing.
    const int64_t coins = Balance(*ann, "Coins"), rolls = Balance(*ann, "Rolls");
    ann->WriteLine("join " + team);
    EXPECT_EQ(Heard(*ann, "joined "), team);
    EXPECT_EQ(Balance(*ann, "Coins"), coins + 10'000);
    EXPECT_EQ(Balance(*ann, "Rolls"), rolls + 5);
    ann->WriteLine("leave");
    Heard(*ann, "left");
    ann->WriteLine("join " + team);
    EXPECT_EQ(Heard(*ann, "joined "), team);
    EXPECT_EQ(Balance(*ann, "Coins"), coins + 10'000);
    EXPECT_EQ(Count(ann->Output(), "deposit join_team_reward Energy 20"), 1) << ann->Output();

    // A line shows at once as one entry of its own, and the mate who has read the chat and looks at another tab has
    // it as one unread line.
    ann->WriteLine("chat Welcome, Bob!");
    EXPECT_THAT(Heard(*bob, "push ChatUpdated "), testing::EndsWith("Welcome, Bob!"));
    bob->WriteLine("tab Chat");
    Heard(*bob, "tab Chat");
    bob->WriteLine("tab MyTeam");
    Heard(*bob, "tab MyTeam");
    ann->WriteLine("chat-entries");
    const int before = std::stoi("0" + Heard(*ann, "chat-entries "));
    ann->WriteLine("team-chat hi");
    EXPECT_EQ(Heard(*ann, "team-chatted "), "true");
    ann->WriteLine("chat-entries");
    const std::string entries = Heard(*ann, "chat-entries ");
    EXPECT_EQ(std::stoi("0" + entries), before + 1);
    EXPECT_THAT(entries, testing::EndsWith(" -2"));
    EXPECT_THAT(Heard(*bob, "push ChatUpdated "), testing::EndsWith(" hi"));
    bob->WriteLine("unread");
    EXPECT_EQ(Heard(*bob, "unread "), "1");
    ann->WriteLine("unread");
    EXPECT_EQ(Heard(*ann, "unread "), "0") << "the player's own line is no news to them";

    // A plea of five gains one when the mate gives, and the history adds nothing to it.
    ann->WriteLine("team-plead");
    EXPECT_EQ(Heard(*ann, "team-pleaded "), "true");
    const std::string plea = Heard(*ann, "plea open ");
    ASSERT_GT(std::stoll("0" + plea), 0);
    Heard(*bob, "push PleadUpdated ");
    const int64_t lives = Balance(*ann, "Energy");
    bob->WriteLine("donate " + plea);
    EXPECT_EQ(Heard(*bob, "donated "), "true");
    Heard(*ann, "deposit spin_donation Energy 1");
    EXPECT_EQ(Balance(*ann, "Energy"), lives + 1);
    ann->WriteLine("history");
    Heard(*ann, "history ");
    ann->WriteLine("history");
    Heard(*ann, "history ");
    EXPECT_EQ(Balance(*ann, "Energy"), lives + 1);
    EXPECT_EQ(Count(ann->Output(), "deposit spin_donation"), 1) << ann->Output();

    // A second plea waits for the cooldown.
    ann->WriteLine("team-plead");
    EXPECT_EQ(Heard(*ann, "team-pleaded "), "false");
    ann->WriteLine("sees You can ask for lives again in");
    EXPECT_EQ(Heard(*ann, "sees "), "true");
    EXPECT_EQ(Count(ann->Output(), "log error"), 0) << ann->Output();
    EXPECT_EQ(Count(bob->Output(), "log error"), 0) << bob->Output();
}

} // namespace
