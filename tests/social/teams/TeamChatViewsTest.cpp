/*
 * Feeds made-up view data to the chat's views and checks which of their parts are switched on and
 * what the labels say, with no team, server or controller taking part. The fixture shows a preview
 * blueprint and binds one data object and one list of entries to it. A test then changes that
 * data, invokes its change event by hand and lets frames pass before it looks at the scene.
 * Without the event the views would not learn of the change, as the fields are written directly.
 */
#include "social/teams/chat/TeamChatViews.h"
#include "core/time/ServerTime.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace {

/// The chat's views on their own, as the gallery shows them.
class TeamChatViewsTest : public GameTest {
protected:
    // The data and the list are made by their own initialisers before this body runs. The entries
    // are attached before SetState, so that the view binds to the list which the tests go on to
    // fill.
    TeamChatViewsTest() {
        Show("Blueprints/Windows/Teams/TeamChatPreview");
        _chat = &Find("Chat");
        _data->Initialized = true;
        _data->ChatEntryData = _entries;
        _chat->RequireComponent<TeamChatView>().SetState(_data);
        Frames();
    }

    /// The entry view that shows the only entry, after it has rendered.
    SceneObject& Show(std::shared_ptr<ChatEntryViewData> entry) {
        // Replaces the whole list, so one entry at most is on show, and announces it as a Reset
        // because the items were assigned directly.
        _entries->Items = {std::move(entry)};
        _entries->Changed.Invoke(CollectionChange::Reset);
        Frames(2);
        // Entry views that are switched off are passed over; the first active one belongs to the
        // only entry.
        for (ChatEntryView* view : _chat->GetComponentsInChildren<ChatEntryView>())
            if (view->Object().IsActiveSelf())
                return view->Object();
        // There is no view to return at this point, so Fail must not come back.
        Fail("no entry is shown");
    }
    using GameTest::Show;

    // Reads the part's own switch and not that of its parents, so a part can count as active
    // inside a hidden one. The part must exist in the entry.
    static bool Active(SceneObject& entry, std::string_view part) { return entry.FindDeep(part)->IsActiveSelf(); }
    std::string Text(std::string_view path) const { return _chat->FindDeep(path)->RequireComponent<Label>().Text(); }

    SceneObject* _chat = nullptr;
    std::shared_ptr<TeamChatViewData> _data = std::make_shared<TeamChatViewData>();
    std::shared_ptr<ObservableCollection<std::shared_ptr<ChatEntryViewData>>> _entries =
        std::make_shared<ObservableCollection<std::shared_ptr<ChatEntryViewData>>>();
};

TEST_F(TeamChatViewsTest, AnEntryShowsThePartsOfItsKind) {
    // The two lists name the parts that tell the kinds apart; parts in neither list are not
    // checked.
    struct Case {
        ChatEntryType Type;
        bool Mine, AboutCollection, Full, CanDonate;
        ChatUserStatusType Status;
        std::vector<std::string> Shown, Hidden;
    };
    // First, the player's own line about a collection takes the collection's look, not the own
    // one. Second, a mate's full plea loses its title and its button although CanDonate is set.
    // Third, the player's own plea has no button either, again in spite of CanDonate. Last, a
    // status line has no header, main text or time.
    const Case cases[] = {
        {ChatEntryType::Simple,
         true,
         true,
         false,
         false,
         ChatUserStatusType::Joined,
         {"SimpleAboutCollection", "SimpleHeader", "SimpleContent", "HelpInactive"},
         {"SimpleNormal", "SimpleMe", "RequestContent", "HelpActive"}},
        {ChatEntryType::Request,
         false,
         false,
         true,
         true,
         ChatUserStatusType::Joined,
         {"RequestNormal", "RequestContent", "HelpActive"},
         {"RequestTitle", "HelpButton", "SimpleContent", "HelpInactive"}},
        {ChatEntryType::Request,
         true,
         false,
         false,
         true,
         ChatUserStatusType::Joined,
         {"RequestMe", "RequestTitle"},
         {"HelpButton", "RequestNormal"}},
        {ChatEntryType::UserStatus,
         false,
         false,
         false,
         false,
         ChatUserStatusType::Left,
         {"StatusLeft", "SimpleContent", "StatusText"},
         {"StatusJoined", "SimpleHeader", "MainText", "TimeSentObject"}},
    };
    for (const Case& c : cases) {
        auto entry = std::make_shared<ChatEntryViewData>();
        entry->Type = c.Type;
        entry->User = std::make_shared<UserData>("MATE1", "Rosa");
        entry->MyMessage = c.Mine;
        entry->AboutCollection = c.AboutCollection;
        entry->Full = c.Full;
        entry->CanDonate = c.CanDonate;
        entry->UserStatusType = c.Status;
        // The same message goes to every kind, but its bold tags matter for the status line alone.
        entry->Message = "Rosa has left the team <b>now</b>";
        SceneObject& view = Show(entry);
        for (const std::string& part : c.Shown)
            EXPECT_TRUE(Active(view, part)) << ToString(c.Type) << " " << part;
        for (const std::string& part : c.Hidden)
            EXPECT_FALSE(Active(view, part)) << ToString(c.Type) << " " << part;
        if (c.Type == ChatEntryType::UserStatus) {
            EXPECT_EQ(view.FindDeep("StatusText")->RequireComponent<Label>().Text(), entry->Message);
            // The label must show the tags as plain characters, since the text is not meant to be
            // read as formatting.
            EXPECT_FALSE(view.FindDeep("StatusText")->RequireComponent<Label>().AreTagsEnabled())
                << "as it was written";
        }
    }
}

TEST_F(TeamChatViewsTest, ThePleaButtonCountsItsCooldownDownAndTheMessagesButtonItsUnreadOnes) {
    // Nothing left makes the button ready. Hours are not folded into days: 27 * 3600 seconds read
    // "27:00:00", not a day and three hours.
    const struct {
        int64_t Seconds;
        bool Ready;
        std::string Left;
    } cases[] = {{0, true, ""}, {1, false, "00:00:01"}, {27 * 3600, false, "27:00:00"}};
    for (const auto& c : cases) {
        // The field holds the moment when the wait ends, not a length of time, so the seconds are
        // added to the server's present time.
        _data->RequestEnergyButtonData->TimeLeft = ServerTime::Now().AddSeconds(static_cast<double>(c.Seconds));
        _data->RequestEnergyButtonData->Dirtied.Invoke();
        Frames();
        EXPECT_EQ(_chat->FindDeep("RequestEnergy/Active")->IsActiveSelf(), c.Ready) << c.Seconds;
        EXPECT_EQ(_chat->FindDeep("RequestEnergy/Inactive")->IsActiveSelf(), !c.Ready) << c.Seconds;
        // The label is read while the button waits; what it says on a ready button is left open.
        if (!c.Ready)
            EXPECT_EQ(Text("RequestEnergy/TimeLeft"), c.Left);
    }

    _data->DirectMessageData.Notifications = 0;
    _data->Dirtied.Invoke();
    Frames();
    // With nothing unread the marker is switched off, but the count behind it is still written, as
    // "0".
    EXPECT_FALSE(_chat->FindDeep("DirectMessages/Notification")->IsActiveSelf());
    EXPECT_EQ(Text("DirectMessages/Count"), "0");
}

} // namespace
