/*
 * Drives five kinds of pooled list with drags, wheel turns and direct calls, and checks which
 * records their few rows show and where. Make builds a list from markup and remembers it, and
 * Viewport and RowOf then measure that latest list. Y grows upwards, so a list begins at the Max.Y
 * of its viewport and a drag upwards leads to later records. Positions settle only after frames
 * have passed, which is why most checks come after Frames or Seconds.
 */
#include "engine/base/Format.h"
#include "tests/support/EngineTest.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/lists/UIDynamicGroupViewBase.h"
#include "ui/lists/UIInversePooledGroupViewBase.h"
#include "ui/lists/UIObservableGroupPooled.h"
#include "ui/views/WindowElements.h"

#include <numeric>

namespace {

// Needs no drawing, because the tests find a row by its State and take its size from the markup.
struct NumberRow : UIView<int64_t> {
    void Render() override {}
};

/// As tall as its content, which its record sets: a short line or a long one.
struct TextRow : UIView<int64_t> {
    // Records 0, 3, 6 and so on are 330 tall and the others 70, so neighbours differ in height.
    void Render() override { _body->SetSize({100, State % 3 == 0 ? 330.f : 70.f}); }
    Child<SceneObject> _body{"Body"};
};

/// Remembers the window it joined.
struct JoiningRow : UIView<int64_t> {
    void Render() override {}
    void DoSetUp(IUIWindow& window) override { Joined = &window; }
    IUIWindow* Joined = nullptr;
};

// The least that a window needs for rows to join it: one dispatcher to hand out.
struct RowsWindow : Owner, IUIWindow {
    UIEventDispatcher& EventDispatcher() override { return Dispatcher; }
    UIEventDispatcher Dispatcher;
};

// Each list type adds nothing to its base. It gives the template a plain name of its own, by which
// it can be registered and then called up in markup.
struct OlderList : UIGroupViewPooled<int64_t> {};
struct SimpleList : UISimpleGroupPooled<int64_t> {};
struct ChatList : UIObservableGroupPooled<int64_t> {};
struct MapList : UIInversePooledGroupViewBase<int64_t> {};
struct CarouselList : UISimpleDynamicGroup<int64_t> {};

REGISTER_COMPONENT(NumberRow);
REGISTER_COMPONENT(TextRow);
REGISTER_COMPONENT(JoiningRow);
REGISTER_COMPONENT(OlderList);
REGISTER_COMPONENT(SimpleList);
REGISTER_COMPONENT(ChatList);
REGISTER_COMPONENT(MapList);
REGISTER_COMPONENT(CarouselList);

constexpr int64_t Many = 10'000;
// A row and its gap take 150, so a viewport of 700 touches at most six rows, and a pool of eight
// keeps at least two to spare.
constexpr int PoolSize = 8;
constexpr Vec2 Centre = CanvasSize / 2;

std::vector<int64_t> Numbers(int64_t count) {
    std::vector<int64_t> numbers(count);
    // Record i has the value i, so a row's State is also its index in the list.
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// Lists of 700 by 700, with rows of 130 that lie 20 apart.
class PooledListTest : public EngineTest {
protected:
    template <class List>
    List& Make(std::string_view attributes = "", std::string_view row = R"(<NumberRow size="130"/>)") {
        // The type name may carry a namespace, and markup wants only what follows the last colon.
        // Without a colon rfind gives npos, npos + 1 is 0, and the whole name is kept.
        const std::string_view name = TypeId::Of<List>().Name();
        _list = &Build(Format(R"(<PooledList type="{}" size="700" pool="{}" {}>{}</PooledList>)",
                              name.substr(name.rfind(':') + 1), PoolSize, attributes, row));
        return _list->RequireComponent<List>();
    }

    Rect Viewport() const { return _list->WorldRect(); }
    /// Empty if no row shows the record.
    template <class Row = NumberRow>
    Rect RowOf(int64_t record) const {
        // A row that is switched off can still hold a State from earlier use, so only active rows
        // count.
        for (const Row* row : _list->GetComponentsInChildren<Row>())
            if (row->Object().IsActiveSelf() && row->State == record)
                return row->Object().WorldRect();
        return {};
    }

    template <class List>
    void TravelToBothEnds() {
        SCOPED_TRACE(TypeId::Of<List>().Name());
        List& list = Make<List>();
        list.SetState(Numbers(Many));
        // Not every kind has Focus, so the call is compiled only for those that do.
        if constexpr (requires { list.Focus(0); })
            list.Focus(0);

        Drag(Centre, Centre + Vec2{0, 300}, 0.3f, 0.3f);
        Seconds(1);
        // A drag of 300 is two rows of 150, which brings record 2 to the top. Part of the way may
        // be used up before the drag is recognised, hence the tolerance.
        EXPECT_NEAR(RowOf(2).Max.Y, Viewport().Max.Y, PointerEvent::DragThreshold + 1);
        Drag(Centre, Centre + Vec2{0, 300}, 0.1f);
        Seconds(2);
        // Both drags together cover only four rows, so an offset above 6 shows that the list ran
        // on after the release.
        EXPECT_GT(list.Offset(), 6);
        EXPECT_FALSE(list.IsMoving());

        Wheel(Centre, -Many);
        Seconds(1);
        // At the end of the list a drag towards later records must leave the last row at the lower
        // edge.
        Drag(Centre, Centre + Vec2{0, 300}, 0.1f);
        EXPECT_NEAR(RowOf(Many - 1).Min.Y, Viewport().Min.Y, 0.01);
        Wheel(Centre, Many);
        Seconds(1);
        EXPECT_NEAR(RowOf(0).Max.Y, Viewport().Max.Y, 0.01);
        // After the whole journey there are still only the pool's rows; none was made on the way.
        EXPECT_EQ(_list->Find("Content")->ChildCount(), PoolSize);
        // The list is removed so that the next kind does not share the canvas and its input with
        // this one.
        _list->Destroy();
        Frames();
    }

private:
    SceneObject* _list = nullptr;
};

TEST_F(PooledListTest, EveryKindDragsFlingsAndWheelsToBothEndsOnItsPool) {
    TravelToBothEnds<OlderList>();
    TravelToBothEnds<SimpleList>();
    TravelToBothEnds<ChatList>();
    TravelToBothEnds<MapList>();
    TravelToBothEnds<CarouselList>();
}

TEST_F(PooledListTest, AListMakesItsPoolWithItsFirstRecordAndTheRowsMadeThenJoinItsWindow) {
    SimpleList& list = Make<SimpleList>("", R"(<JoiningRow size="130"/>)");
    RowsWindow window;
    // The window is introduced before the pool exists, so rows made later have to be given it by
    // the list.
    SetUpElements(list.Object(), window);
    const auto rows = [&] { return list.Object().GetComponentsInChildren<JoiningRow>(); };
    list.SetState({});
    list.Focus(0);
    // With no records there is a single row, and even Focus does not make the others.
    EXPECT_EQ(rows().size(), 1u);

    list.SetState(Numbers(3));
    list.Focus(0);
    ASSERT_EQ(rows().size(), static_cast<size_t>(PoolSize));
    // This covers rows beyond the third too, which have joined although they show no record.
    for (const JoiningRow* row : rows())
        EXPECT_EQ(row->Joined, &window);
    EXPECT_FALSE(RowOf<JoiningRow>(2).IsEmpty());
    EXPECT_TRUE(RowOf<JoiningRow>(3).IsEmpty());
}

TEST_F(PooledListTest, EveryKindShowsAnyRecordAndClampsWhatIsOutOfRange) {
    for (const int count : {Many, int64_t{3}}) {
        auto& older = Make<OlderList>();
        auto& map = Make<MapList>();
        auto& simple = Make<SimpleList>(R"(visible="4")");
        auto& carousel = Make<CarouselList>(R"(visible="2" direction="horizontal")");
        older.SetState(Numbers(count));
        map.SetState(Numbers(count));
        simple.SetState(Numbers(count));
        carousel.SetState(Numbers(count));
        for (const int index : {-5, 0, 1, 4, 5000, 9996, 9999, 10'000}) {
            // With 3 records, index 5000 means record 2 and -5 means record 0; with 10,000
            // records, index 10,000 means 9999.
            const int64_t record = std::clamp(index, 0, count - 1);
            SCOPED_TRACE(Format("{} of {}", index, count));
            older.SetPosition(index);
            map.SetPosition(index, 0);
            simple.Focus(index);
            // The carousel is handed the record already clamped, while the other three get the raw
            // index.
            carousel.Focus(static_cast<int>(record));
            Frames();
            EXPECT_TRUE(older.IsStateVisible(record) && map.IsStateVisible(record) && simple.IsStateVisible(record));
            // The carousel was made last, so Viewport and RowOf speak of it; the other lists are
            // asked directly.
            EXPECT_TRUE(Viewport().Contains(RowOf(record).Center()));
        }
    }
}

TEST_F(PooledListTest, AFocusLaysThePoolOutAsItIsAndRecyclesOnlyOnceTheListMoves) {
    auto& list = Make<SimpleList>();
    list.SetState(Numbers(Many));
    // The pool starts four records before the focus, within the list: 5000 gives 4996, 3 gives 0
    // and not -1, and 9998 gives 9992, the last start that still fills eight rows.
    for (const auto [index, offset] : {std::pair{3, 0}, {5000, 5000 - PoolSize / 2}, {9998, Many - PoolSize}}) {
        SCOPED_TRACE(index);
        list.Focus(index);
        Frames(2);
        EXPECT_EQ(list.Offset(), offset);
        EXPECT_TRUE(Viewport().Contains(RowOf(index).Center()));
    }
    list.Focus(5000);
    Frames(2);
    EXPECT_NEAR(RowOf(5000).Center().Y, Viewport().Center().Y, 0.01);
    // The two rows above have left the viewport, and go to the end together at the first step.
    list.Move(1);
    Frames();
    // Rows 4996 and 4997 have gone. Row 4998 lies 300 above the centre and spans 235 to 365, so it
    // still shows below the edge at 350.
    EXPECT_EQ(list.Offset(), 4998);
    EXPECT_NEAR(RowOf(5000).Center().Y, Viewport().Center().Y + 1, 0.01);

    auto& ranking = Make<SimpleList>(R"(focus="Tournament" edge-to-center="2")");
    ranking.SetState(Numbers(Many));
    ranking.Focus(5000);
    Frames(2);
    // Here the pool starts one record earlier, at 4995, and record 4999 takes the centre with 5000
    // just after it.
    EXPECT_EQ(ranking.Offset(), 5000 - PoolSize / 2 - 1);
    EXPECT_NEAR(RowOf(4999).Center().Y, Viewport().Center().Y, 0.01);
}

TEST_F(PooledListTest, MovingToARecordEndsAtItAndAMissingOneLocksNothing) {
    auto& list = Make<SimpleList>();
    list.SetState(Numbers(100));
    list.MoveToElement(60);
    Seconds(5);
    EXPECT_NEAR(RowOf(60).Max.Y, Viewport().Max.Y, 0.1);

    // The records end at 99, so there is no 100 to move to. The drag that follows must still work
    // and lead past record 60.
    list.MoveToElement(100);
    Drag(Centre, Centre + Vec2{0, 320}, 0.3f, 0.3f);
    EXPECT_GT(list.FirstVisibleItem(), 60);
}

TEST_F(PooledListTest, AnEndAnchoredListFollowsOnlyItsLatestCollectionAndEmpties) {
    auto& chat = Make<ChatList>(R"(inverse="true")");
    const auto earlier = std::make_shared<ObservableCollection<int64_t>>();
    const auto messages = std::make_shared<ObservableCollection<int64_t>>();
    chat.SetState(earlier);
    chat.SetState(messages);
    // Taking a new collection has to end the subscription to the one before, or its changes would
    // still reach the list.
    EXPECT_TRUE(earlier->Changed.IsEmpty());

    for (const int count : {2, 50}) {
        messages->Items = Numbers(count);
        messages->Changed.Invoke(CollectionChange::Add);
        // Two rows are only 280 tall in a viewport of 700, and they still sit at the lower edge
        // like the last of fifty.
        EXPECT_NEAR(RowOf(count - 1).Min.Y, Viewport().Min.Y, 0.01);
    }
    messages->Items.clear();
    messages->Changed.Invoke(CollectionChange::Reset);
    EXPECT_TRUE(RowOf(49).IsEmpty());
}

TEST_F(PooledListTest, AnEndAnchoredListKeepsEveryRecordThatIsAddedAnywhere) {
    auto& chat = Make<ChatList>(R"(inverse="true")");
    const auto messages = std::make_shared<ObservableCollection<int64_t>>();
    chat.SetState(messages);
    messages->Items = Numbers(Many);
    messages->Changed.Invoke(CollectionChange::Add);
    // The cases build on each other and their order matters. After the first four lines there are
    // 10,004 records and after the middle one 10,005, so index Many + 4 lies just before the last.
    // Added values are negative and cannot be mistaken for the numbers already there.
    const struct {
        const char* What;
        size_t At;
        std::vector<int64_t> Added;
    } additions[] = {
        {"a line at the end", Many, {-1}},        {"three lines at once", Many + 1, {-2, -3, -4}},
        {"a line in the middle", Many / 2, {-5}}, {"a line before the last", Many + 4, {-6}},
        {"a line at the start", 0, {-7}},
    };
    for (const auto& addition : additions) {
        SCOPED_TRACE(addition.What);
        messages->Items.insert(messages->Items.begin() + static_cast<std::ptrdiff_t>(addition.At),
                               addition.Added.begin(), addition.Added.end());
        // The signal says only that something was added, not where or how much, so the list has to
        // find that out from the collection.
        messages->Changed.Invoke(CollectionChange::Add);
        EXPECT_EQ(chat.States, messages->Items);
    }
}

TEST_F(PooledListTest, RowsAsTallAsTheirRecordsNeverOverlapWhileTheListScrollsBothWays) {
    auto& chat = Make<ChatList>(R"(spacing="20" inverse="true")",
                                R"(<Column view="TextRow" anchor="fill-x" fit="height"><Object id="Body"/></Column>)");
    chat.SetState(Numbers(300));
    chat.Focus(299);
    Frames(2);
    const auto rows = [&] {
        std::vector<Rect> shown;
        // Records are taken in order from the first pooled one, so neighbours in the result are
        // neighbours in the list.
        for (int64_t record = chat.Offset(); record < chat.Offset() + chat.GetActiveViewCount(); ++record)
            shown.push_back(RowOf<TextRow>(record));
        return shown;
    };
    for (const float notches : {40.f, -40.f}) {
        Wheel(Centre, notches);
        // Every frame is checked, because rows of different heights could overlap for a moment
        // while they are recycled and be right again at rest.
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            const std::vector<Rect> shown = rows();
            for (size_t i = 1; i < shown.size(); ++i)
                ASSERT_NEAR(shown[i - 1].Min.Y - shown[i].Max.Y, 20, 0.01) << "frame " << frame << " row " << i;
        }
    }
    EXPECT_NEAR(RowOf<TextRow>(299).Min.Y, Viewport().Min.Y, 0.01);
}

TEST_F(PooledListTest, AListScrolledPastTheEndOfItsNextRecordsShowsTheirLast) {
    auto& chat = Make<ChatList>(R"(inverse="true")");
    chat.SetState(Numbers(Many));
    chat.Focus(Many - 1);
    // The offset near 10,000 lies far beyond the 50 new records and has to be brought back to
    // their end without another Focus.
    chat.SetState(Numbers(50));
    Frames();
    EXPECT_NEAR(RowOf(49).Min.Y, Viewport().Min.Y, 0.01);
    Wheel(Centre, 100);
    Seconds(1);
    EXPECT_NEAR(RowOf(0).Max.Y, Viewport().Max.Y, 0.01);
}

TEST_F(PooledListTest, ACarouselSwipesToItsNeighbourAndSnapsBackFromASlowDrag) {
    auto& carousel = Make<CarouselList>(R"(direction="horizontal" snapping="true" visible="1")");
    carousel.SetState(Numbers(20));
    carousel.Focus(10);
    int announced = -1;
    // Listening starts after the Focus on 10, so only a swipe can change the -1.
    carousel.ChangedFocus.Add(this, [&](int index) { announced = index; });

    // 60 units in 0.3 seconds is slow, and the list returns to record 10 without announcing
    // anything. The later swipe covers 90 in 0.06, more than seven times as fast, and reaches
    // record 11.
    Drag(Centre, Centre + Vec2{60, 0}, 0.3f, 0.3f);
    Seconds(1);
    EXPECT_NEAR(RowOf(10).Center().X, Centre.X, 0.1);
    EXPECT_EQ(announced, -1);

    Drag(Centre, Centre - Vec2{90, 0}, 0.06f);
    Seconds(1);
    EXPECT_NEAR(RowOf(11).Center().X, Centre.X, 0.1);
    EXPECT_EQ(announced, 11);
}

} // namespace
