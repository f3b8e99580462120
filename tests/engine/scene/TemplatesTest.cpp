/*
 * Builds scene objects from small pieces of XML and checks parameters, slots, overrides, deferred
 * children, repeated reading and error messages. Sources come from a map in memory through a
 * callback that returns nothing for an unknown path. `Make` parses inline text under the name
 * window.xml, which then appears in the messages, and hangs the result below the root; tags such
 * as `Frame` are looked up in the map. `Note` keeps the text it was given, so a test can see what
 * was filled in.
 */
#include "engine/scene/Templates.h"
#include "engine/scene/Child.h"
#include "tests/engine/scene/WorldFixture.h"

namespace {

struct Note : Component {
    void Configure(const Markup& markup) override { markup.Read("says", Says); }
    std::string Says;
};

// The strings are ids looked for among the objects below. A missing title is an error when the
// view is made, while a missing footer merely leaves its field empty.
struct NoteView : Component {
    Child<Note> Title{"Title"};
    OptionalChild<Note> Footer{"Footer"};
};

// A view holds many: what every field of one type shares is kept once.
static_assert(sizeof(Child<Note>) <= 6 * sizeof(void*));

// Makes the class available to the markup by its name, as a tag of its own or as the value of
// `view`.
REGISTER_COMPONENT(Note);
REGISTER_COMPONENT(NoteView);

class TemplatesTest : public WorldFixture {
protected:
    SceneObject& Make(std::string_view xml) { return Templates::Instantiate(Loader.Parse(xml, "window.xml"), Root); }

    // `Frame` puts its content where the slot is and makes its footer only on condition; "loop"
    // includes itself, for the test of mistakes. The map is searched at each request, so a test
    // can add files after the loader is built.
    std::map<std::string, std::string> Files{
        {"kit/Frame", R"(<Template title="" footer="">
                           <Object size="800 600">
                             <Note id="Title" says="= {title} ="/>
                             <Object id="Body" anchor="fill" margin="10 20"><Slot/></Object>
                             <Note id="Footer" if="{footer}" says="{footer} of {title}"/>
                           </Object>
                         </Template>)"},
        {"loop", R"(<Object><Include src="loop"/></Object>)"},
    };
    Templates Loader{[this](std::string_view path) {
        const auto file = Files.find(std::string(path));
        return file == Files.end() ? std::nullopt : std::optional(file->second);
    }};
};

TEST_F(TemplatesTest, PiecesTakeParametersContentAndOverrides) {
    SceneObject& window = Make(R"(<Frame id="Window" view="NoteView" title="Hi" width="500">
                                    <Define name="Line" word="none"><Note says="{word}"/></Define>
                                    <Set id="Title" pos="0 7"/>
                                    <Line id="First" word="one" active="false"/>
                                  </Frame>)");
    const auto& view = window.RequireComponent<NoteView>();
    EXPECT_EQ(view.Title->Says, "= Hi =");
    EXPECT_EQ(view.Title->Object().AnchoredPosition(), (Vec2{0, 7}));
    EXPECT_FALSE(view.Footer);
    const auto& paged = Make(R"(<Frame view="NoteView" title="Hi" footer="Page 2"/>)").RequireComponent<NoteView>();
    EXPECT_EQ(paged.Footer->Says, "Page 2 of Hi");
    // The width given at the use replaces the frame's 800, and its height of 600 stays. The
    // margins come off on both sides: 500 - 2 * 10 = 480 and 600 - 2 * 20 = 560.
    EXPECT_EQ(window.Find("Body")->Size(), (Vec2{480, 560}));

    // The line was content of the frame, so it is found below "Body". It is inactive there, and
    // the option makes the copy active nonetheless.
    const SceneObject& copy = Templates::Clone(*window.Find("Body/First"), Root, {.Active = true});
    EXPECT_EQ(copy.RequireComponent<Note>().Says, "one");
    EXPECT_TRUE(copy.IsActiveInHierarchy());
}

TEST_F(TemplatesTest, DeferredChildrenAreMadeWhenAskedForAsTheyWouldHaveBeen) {
    SceneObject& window = Make(R"(<Object id="Window">
                                    <Object id="Later" deferred="true">
                                      <Add type="Note" says="at once"/>
                                      <Frame id="Box" view="NoteView" title="Hi"><Note id="Inner" deferred="true"><Note/></Note></Frame>
                                      <Note id="Off" says="off" active="false"/>
                                    </Object>
                                  </Object>)");
    SceneObject& later = *window.Find("Later");
    EXPECT_EQ(later.ChildCount(), 0);
    // Only child objects are put off; a component added to the deferred object itself is there
    // from the start.
    EXPECT_EQ(later.RequireComponent<Note>().Says, "at once");
    // Nothing was put off on the window itself, and what waits further down does not count.
    EXPECT_FALSE(Templates::MakeDeferred(window));

    EXPECT_TRUE(Templates::MakeDeferred(later));
    // The children are made once: a second request reports that there was nothing to do and does
    // not double them.
    EXPECT_FALSE(Templates::MakeDeferred(later));
    ASSERT_EQ(later.ChildCount(), 2);
    EXPECT_EQ(later.Find("Box")->RequireComponent<NoteView>().Title->Says, "= Hi =");
    EXPECT_EQ(later.Find("Box/Body")->Size(), (Vec2{780, 560}));
    EXPECT_FALSE(later.Find("Off")->IsActiveSelf());
    // Deferred content inside deferred content keeps waiting for a request of its own.
    EXPECT_EQ(later.FindDeep("Inner")->ChildCount(), 0);
    EXPECT_TRUE(Templates::MakeDeferred(*later.FindDeep("Inner")));
    EXPECT_EQ(later.FindDeep("Inner")->ChildCount(), 1);

    // A mistake in them is found when they are made, and named as any other.
    SceneObject& wrong = Make("<Object deferred='true'>\n<Note sais='x'/></Object>");
    EXPECT_THAT([&] { Templates::MakeDeferred(wrong); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("window.xml:2: <Note>: unknown")));
}

TEST_F(TemplatesTest, OnlyTheKitIsKeptParsedAndAnIncludedFileIsReadAgainAsItWas) {
    Files["box"] = R"(<Object><Frame id="Box" view="NoteView" title="Box"/></Object>)";
    Files["first"] = R"(<Object><Include src="box" id="A"/></Object>)";
    Files["second"] = R"(<Object><Include src="box" id="B"/><Frame id="Two" view="NoteView" title="Two"/></Object>)";
    std::map<std::string, int> reads;
    Templates loader{[&](std::string_view path) {
        // Counts each request for a source, so the totals below tell what was kept and what was
        // fetched again.
        ++reads[std::string(path)];
        const auto file = Files.find(std::string(path));
        return file == Files.end() ? std::nullopt : std::optional(file->second);
    }};
    const SceneObject& first = loader.Instantiate("first", Root);
    const SceneObject& second = loader.Instantiate("second", Root);
    EXPECT_EQ(first.Find("A/Box")->RequireComponent<NoteView>().Title->Says, "= Box =");
    EXPECT_EQ(second.Find("B/Box")->RequireComponent<NoteView>().Title->Says, "= Box =");
    EXPECT_EQ(second.Find("Two")->RequireComponent<NoteView>().Title->Says, "= Two =");
    EXPECT_EQ(loader.Load("first"), loader.Load("first"));
    EXPECT_EQ(reads["kit/Frame"], 1);
    EXPECT_EQ(reads["first"], 1);
    // Included by two files and read for each of them, while the frame was used three times from a
    // single read.
    EXPECT_EQ(reads["box"], 2);
}

TEST_F(TemplatesTest, EveryMistakeNamesFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object>\n<Note>\n</Object>", "window.xml:3"},
        {"<Object>\n<Nope/></Object>", "window.xml:2: <Nope>"},
        {"<Object>\n\n<Note sais='x'/></Object>", "window.xml:3: <Note>: unknown attribute \"sais\""},
        {"<Object size='wide'/>", "window.xml:1: <Object>: size=\"wide\""},
        {"<Object>\n<NoteView/></Object>",
         "window.xml:2: <NoteView>: has no (anonymous namespace)::Note with the id \"Title\""},
        {"<Frame>\n<Set id='Nope'/></Frame>", "window.xml:2"},
        {"<Include src='loop'/>", "loop.xml:1"},
        {"<Object><Define name='Line'><Note/></Define>\n<Line sais='x'/></Object>", "window.xml:2: <Line>: unknown"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { Make(xml); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message))) << xml;
    // Objects go only at the end of a frame, so one is run before counting what the failed
    // attempts left.
    Frames(1);
    EXPECT_EQ(Root.ChildCount(), 0);
}

} // namespace
