/*
 * Fills the team chat view with six sample entries and fixed header, button and loader data. Entry
 * makes the base of each message, Plea turns one into a request with its progress, and
 * fill-team-chat gathers them, completes the view data and hands it over in a single SetState.
 */
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/chat/TeamChatViews.h"
#include "tests/support/Scenario.h"

// The team chat's views, filled as a lively team would fill them.

namespace {

// The sample values grow from the id: 2 gives PEER2, 80,000 as the user's last value, level 7 and
// "30m ago". Ids must stay below 8 for the age to remain above zero, and a UserStatus entry gets
// no age.
std::shared_ptr<ChatEntryViewData> Entry(Scenario& scenario, int64_t id, ChatEntryType type, const char* name,
                                         std::string text, bool mine) {
    auto entry = std::make_shared<ChatEntryViewData>();
    entry->Id = id;
    entry->Type = type;
    entry->User = std::make_shared<UserData>(Format("PEER{}", id), name, "", 0, 40'000 * id);
    // Needs the User set just before, as the frame is looked up for that user.
    entry->UserFrameData = scenario.Get<UserFrames>().Of(entry->User);
    entry->PlayerLevel = static_cast<int>(3 + id * 2);
    entry->Message = std::move(text);
    entry->MyMessage = mine;
    entry->TimeAgo = type == ChatEntryType::UserStatus ? "" : Format("{}m ago", 40 - id * 5);
    return entry;
}

std::shared_ptr<ChatEntryViewData> Plea(Scenario& scenario, int64_t id, const char* name, int64_t progress, bool mine,
                                        bool canDonate) {
    auto plea = Entry(scenario, id, ChatEntryType::Request, name, "", mine);
    plea->ProgressText = Format("{}/5", progress);
    // The cast comes before the division, so 2 of 5 gives 0.4 and not the 0 of whole numbers.
    plea->ProgressValue = static_cast<float>(progress) / 5;
    plea->CanDonate = canDonate;
    return plea;
}

} // namespace

SCENARIO_COMMAND("fill-team-chat") {
    auto& view = scenario.Find<TeamChatView>("Chat");
    auto data = std::make_shared<TeamChatViewData>();
    auto entries = std::make_shared<ObservableCollection<std::shared_ptr<ChatEntryViewData>>>();
    auto joined = Entry(scenario, 1, ChatEntryType::UserStatus, "Rosa", "Rosa has joined the team", false);
    auto collection = Entry(scenario, 4, ChatEntryType::Simple, "Milo", "Milo has completed the set Kittens!", false);
    collection->AboutCollection = true;
    // Listed by rising id, so the ages fall from 30 minutes for id 2 to 10 for id 6, the oldest
    // first.
    entries->Items = {
        joined,
        Entry(scenario, 2, ChatEntryType::Simple, "Rosa", "Hi all! Happy to be here <b>really</b>", false),
        Plea(scenario, 3, "Milo", 2, false, true),
        collection,
        Entry(scenario, 5, ChatEntryType::Simple, "Posy", "Welcome, Rosa! Level 40 is a tough one.", true),
        Plea(scenario, 6, "Posy", 4, true, false),
    };
    data->Initialized = true;
    data->ChatEntryData = entries;
    data->HeaderViewData = {.TeamName = "Tile Tamers", .OnlineCount = "Online 4/12"};
    data->ChatButtonData = {"OPEN_CHAT_POPUP"};
    // These parts are reached through the data but not set here, so a new TeamChatViewData must
    // already hold them.
    data->ChatInputViewData->Disabled = true;
    data->ChatEmptyViewData->Disabled = true;
    data->BigLoaderViewData->Disabled = true;
    data->MessageLoaderData->Disabled = true;
    data->RequestingEnergyLoader->Disabled = true;
    data->RequestEnergyButtonData->TimeLeft = DateTime::MinValue();
    data->DirectMessageData = {.Notifications = 2};
    data->ScrollButtonData->ScrollDownButtonData = {"SCROLL_DOWN_PRESSED", true};
    data->ScrollButtonData->ScrollDonationsTopButton = {"SCROLL_DONATE_TOP_PRESSED"};
    data->ScrollButtonData->ScrollDonationsBottomButton = {"SCROLL_DONATE_BOTTOM_PRESSED", true};
    data->ScrollButtonData->ScrollDonationsTopText = "1";
    view.SetState(data);
    scenario.Frames();
}
