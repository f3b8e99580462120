/*
 * Steps a small world frame by frame and compares the hooks its components record, and the places
 * its objects take, with exact expectations. Components write to one injected trace, which the
 * fixture holds as `Happened`; `Take` hands it over and empties it, so an expectation covers just
 * what was recorded since the last take. Many tests therefore run a frame and discard its trace
 * first, to get start-up out of the way. Destruction is put off to the end of a frame, so a frame
 * is run before its results are checked.
 */
#include "engine/base/Event.h"
#include "engine/scene/ComponentSearch.h"
#include "tests/engine/scene/WorldFixture.h"

#include <algorithm>

namespace {

class HookRecorder : public Component {
public:
    // Runs inside `Update`, after "update" is recorded, so a test can change the scene in the
    // middle of a pass; left empty, it does nothing.
    std::function<void()> WhileUpdating;

private:
    void Awake() override { _trace->push_back("awake"); }
    void OnEnable() override { _trace->push_back("enable"); }
    void Start() override { _trace->push_back("start"); }
    void Update() override {
        _trace->push_back("update");
        if (WhileUpdating)
            WhileUpdating();
    }
    void LateUpdate() override { _trace->push_back("late"); }
    void OnDisable() override { _trace->push_back("disable"); }
    void OnDestroy() override { _trace->push_back("destroy"); }

    Inject<std::vector<std::string>> _trace;
};

// Not a component itself, so a search for it has to look across from the component to another base
// of the same object.
class Marked {
public:
    virtual ~Marked() = default;
};
class Plain : public Component {};
class MarkedPlain final : public Plain, public Marked {};
class MarkedOnly final : public Component, public Marked {};

using SceneTest = WorldFixture;

TEST_F(SceneTest, ASearchBelowFindsWhatTheSearchOfAllComponentsFindsInItsOrder) {
    // Both ways of searching, side by side: the second is the reference for the matches and for
    // their order.
    const auto both = [](const SceneObject& object) {
        return std::pair{ComponentsBelow<Marked>(object), object.GetComponentsInChildren<Marked>()};
    };
    SceneObject& top = Root.CreateChild("Top");
    EXPECT_TRUE(ComponentsBelow<Marked>(top).empty());

    // Each type is asked once: a type first met as no match stays none, and one first met as a match stays one.
    top.AddComponent<Plain>();
    SceneObject& left = top.CreateChild("Left");
    left.AddComponent<MarkedOnly>();
    left.CreateChild("Deep").AddComponent<MarkedPlain>();
    SceneObject& right = top.CreateChild("Right");
    // An inactive object is searched like the others: its one marked component is among the four
    // expected below.
    right.SetActive(false);
    right.AddComponent<MarkedPlain>();
    right.AddComponent<Plain>();
    // Added last but standing on the topmost object, so an order by time of adding would differ
    // from an order by place in the tree.
    top.AddComponent<MarkedOnly>();
    // The second pass meets only types that were already judged in the first, and must give the
    // same answer from what was remembered.
    for (int pass = 0; pass < 2; ++pass) {
        const auto [below, all] = both(top);
        ASSERT_EQ(below.size(), 4u);
        EXPECT_EQ(below, all);
    }
    EXPECT_EQ(ComponentsBelow<Plain>(top), top.GetComponentsInChildren<Plain>());
    // The plain one on top, the one on "Deep" and both on "Right": a class derived from `Plain`
    // counts as well.
    EXPECT_EQ(ComponentsBelow<Plain>(top).size(), 4u);
    const auto [fromLeft, allOfLeft] = both(left);
    EXPECT_EQ(fromLeft, allOfLeft);
    EXPECT_EQ(fromLeft.size(), 2u);
}

TEST_F(SceneTest, HooksFollowActivationAndDestructionWaitsForTheEndOfTheFrame) {
    SceneObject& parent = Root.CreateChild("Parent");
    parent.SetActive(false);
    // Held as a `Ref`, since the test asks after the component once it is gone; a plain reference
    // would dangle there.
    const Ref<HookRecorder> recorder = parent.CreateChild("Child").AddComponent<HookRecorder>();
    Frames(1);
    EXPECT_EQ(Take(), Trace());

    parent.SetActive(true);
    // Waking and enabling happen within `SetActive` itself, before any frame; "start" waits for
    // the first frame.
    EXPECT_EQ(Take(), (Trace{"awake", "enable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"start", "update", "late"}));

    parent.SetActive(false);
    Frames(1);
    parent.SetActive(true);
    // Destroyed in its update in the first of two frames, it still gets "late" in that frame, then
    // "disable" and "destroy". The second frame adds nothing, and "start" does not come again
    // after the object was switched off and on.
    recorder->WhileUpdating = [&] { parent.Destroy(); };
    Frames(2);
    EXPECT_EQ(Take(), (Trace{"disable", "enable", "update", "late", "disable", "destroy"}));
    EXPECT_FALSE(recorder);
    // Using a `Ref` to something destroyed throws instead of reaching freed memory.
    EXPECT_THROW(recorder->IsEnabled(), std::runtime_error);
    EXPECT_EQ(Root.ChildCount(), 0);
}

TEST_F(SceneTest, ComponentsKeepTheirOrderAsTheyOutgrowTheirPlaceAndAreDestroyed) {
    SceneObject& object = Root.CreateChild("Holder");
    std::vector<Component*> added;
    const auto listed = [&] { return std::vector<Component*>(object.Components().begin(), object.Components().end()); };
    for (int count = 1; count <= 5; ++count) {
        // The cast gives both branches the common type `Component*`; pointers to two sibling
        // classes have none of their own. Odd counts add a `Plain` and even ones a `MarkedOnly`,
        // so the marked ones stand at places 1 and 3.
        added.push_back(count % 2 ? static_cast<Component*>(&object.AddComponent<Plain>())
                                  : &object.AddComponent<MarkedOnly>());
        ASSERT_EQ(listed(), added) << count;
    }
    EXPECT_EQ(object.GetComponent<Marked>(), dynamic_cast<Marked*>(added[1]));

    // One from the middle, then the first. Of places 0 to 4 this leaves the former 1, 2 and 4, so
    // the component now in front is the one added second. The local list is shortened only after
    // the frame, when the component has really left.
    for (const size_t gone : {3u, 0u}) {
        added[gone]->DestroyComponent();
        Frames(1);
        added.erase(added.begin() + static_cast<std::ptrdiff_t>(gone));
        EXPECT_EQ(listed(), added);
    }
    EXPECT_EQ(object.Components().size(), 3u);
    EXPECT_EQ(object.Components()[0], added[0]);
    object.Destroy();
    Frames(1);
    EXPECT_EQ(Root.ChildCount(), 0);
}

TEST_F(SceneTest, ObjectsOfOneNameShareItAndARenamedOneIsFoundByItsNewName) {
    SceneObject& first = Root.CreateChild("Twin");
    // Put together at run time, so the equal text cannot come from the same literal: equal
    // addresses mean that the name itself is shared. Renaming one must then leave the other's name
    // alone.
    SceneObject& second = Root.CreateChild(std::string("Tw") + "in");
    EXPECT_EQ(&first.Name(), &second.Name());
    second.SetName("Other");
    EXPECT_EQ(first.Name(), "Twin");
    EXPECT_EQ(Root.Find("Other"), &second);
    EXPECT_EQ(Root.Find("Twin"), &first);
    // The path starts below the root, whose own name is not part of it.
    EXPECT_EQ(second.Path(), "Other");
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    SceneObject& panel = Root.CreateChild("Panel");
    // The root spans 1080 by 1920 with Y pointing up, so 40 off the left raises the minimum X to
    // 40, and 20 off the top lowers the maximum Y to 1900.
    panel.Stretch({.Left = 40, .Top = 20});
    SceneObject& corner = panel.CreateChild("Corner");
    // Anchors and pivot all sit in the upper right corner, so the rectangle reaches from there to
    // the left and down by its size: 1080 - 100 = 980 and 1900 - 50 = 1850.
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSize({100, 50});
    EXPECT_EQ(panel.WorldRect(), (Rect{{40, 0}, {1080, 1900}}));
    EXPECT_EQ(corner.WorldRect(), (Rect{{980, 1850}, {1080, 1900}}));

    // Margins that are not named go back to zero instead of keeping their earlier values: the top
    // is at 1920 again, and the right edge at 1080 - 80 = 1000 takes the corner with it.
    panel.Stretch({.Right = 80});
    EXPECT_EQ(corner.WorldRect(), (Rect{{900, 1870}, {1000, 1920}}));
}

TEST_F(SceneTest, ReparentingCanKeepThePlaceOnScreen) {
    SceneObject& holder = Root.CreateChild("Holder");
    // Shifted, scaled and turned at once, so keeping the place needs the full inverse of the
    // holder's pose and not just a difference of positions.
    holder.SetAnchoredPosition({100, -200});
    holder.SetUniformScale(2);
    holder.SetRotation({0, 0, 90});
    SceneObject& card = Root.CreateChild("Card");
    card.SetSize({40, 60});
    const Rect before = card.WorldRect();

    card.SetParent(holder);
    // The distances of both corners are added up and allowed a small tolerance, because going
    // through a rotation and back leaves rounding errors.
    EXPECT_LT((card.WorldRect().Min - before.Min).Length() + (card.WorldRect().Max - before.Max).Length(), 0.01f);
    EXPECT_EQ(TheWorld.Find("Holder/Card"), &card);
    // The card is now below the holder, so this would close a loop in the tree; it has to be
    // refused.
    EXPECT_THROW(holder.SetParent(card), std::runtime_error);
}

// A root keeps its scene where other objects keep their parent: an object moved below another scene's root belongs
// to that scene, with all below it, and dies there.
TEST_F(SceneTest, AnObjectMovedToAnotherSceneBelongsToItWithAllBelowIt) {
    Scene& first = Root.OwningScene();
    Scene& other = TheWorld.AddScene("Other", Services);
    SceneObject& card = Root.CreateChild("Card");
    SceneObject& face = card.CreateChild("Face");
    ASSERT_EQ(&face.OwningScene(), &first);
    EXPECT_EQ(Root.Parent(), nullptr);
    EXPECT_EQ(other.Root().Parent(), nullptr);

    card.SetParent(other.Root().CreateChild("Table"));
    EXPECT_EQ(&card.OwningScene(), &other);
    // Only the card was moved, so its child must find the new scene through its parents.
    EXPECT_EQ(&face.OwningScene(), &other);
    EXPECT_EQ(&Root.OwningScene(), &first);
    EXPECT_EQ(face.Parent(), &card);
    EXPECT_EQ(face.Path(), "Table/Card/Face");

    card.Destroy();
    Frames(1);
    EXPECT_EQ(other.Root().FindDeep("Card"), nullptr);
    EXPECT_EQ(other.Root().Find("Table")->ChildCount(), 0);
    EXPECT_EQ(TheWorld.Scenes().size(), 2u);
    // Destroying a root takes its whole scene out of the world at the end of the frame.
    other.Root().Destroy();
    Frames(1);
    EXPECT_EQ(TheWorld.Scenes().size(), 1u);
}

// Most objects are never turned, scaled, lifted or moved by a clip, and keep no room for it; the few that are keep it
// for as long as they last, and whatever leaves the pose as it was changes nothing.
TEST_F(SceneTest, APoseIsKeptOnlyOnceItLeavesTheDefaultAndMovesWhatLiesBelow) {
    // Upper bounds on size, so a field added carelessly to every object or component stops the
    // build here.
    static_assert(sizeof(SceneObject) <= 184 && sizeof(Component) <= 48);
    SceneObject& holder = Root.CreateChild("Holder");
    SceneObject& dot = holder.CreateChild("Dot");
    dot.SetAnchoredPosition({10, 0});
    // Each pose of the holder with the place it should give the dot, which starts 10 to the right
    // of the holder's own position at (540, 960). A quarter turn puts those 10 above it, at (540,
    // 970); scaling by 3 makes them 30, at X 570; a lift of 5 shows in Z, and an animated offset
    // of 7 in Y.
    const std::pair<std::function<void(SceneObject&)>, Vec3> cases[] = {
        {[](SceneObject& object) { object.SetRotation({0, 0, 90}); }, {540, 970, 0}},
        {[](SceneObject& object) { object.SetUniformScale(3); }, {570, 960, 0}},
        {[](SceneObject& object) { object.SetLocalPosition({0, 0, 5}); }, {550, 960, 5}},
        {[](SceneObject& object) { object.SetAnimatedOffset({0, 7}); }, {550, 967, 0}},
    };
    const Vec3 unposed = dot.WorldPosition();
    ASSERT_EQ(unposed, (Vec3{550, 960, 0}));
    for (const auto& [pose, moved] : cases) {
        pose(holder);
        const Vec3 at = dot.WorldPosition();
        EXPECT_LT((Vec3{at.X - moved.X, at.Y - moved.Y, at.Z - moved.Z}).Length(), 0.01f) << moved.X << " " << moved.Y;
        // All four are reset in every case, so three of the calls set what is there already and
        // must change nothing. Afterwards the comparison is exact, without the tolerance used
        // above: a default pose leaves no rounding behind.
        holder.SetRotation({});
        holder.SetUniformScale(1);
        holder.SetLocalPosition({0, 0, 0});
        holder.SetAnimatedOffset({});
        EXPECT_EQ(dot.WorldPosition(), unposed);
        EXPECT_EQ(holder.Rotation(), Vec3());
        EXPECT_EQ(holder.Scale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(holder.AnimatedOffset(), Vec2());
    }
}

TEST_F(SceneTest, AnEventSurvivesWhateverItsListenersDo) {
    auto event = std::make_unique<Event<int>>();
    Owner steady, removed;
    // On the heap, so that a listener can end this owner's life in the middle of a call.
    auto destroyed = std::make_unique<Owner>();
    // Turns a reported fault into a trace entry, which is how the exception thrown by the first
    // listener shows up as "thrown".
    const Faults::Scope faults([&](std::string_view what) { Happened.emplace_back(what); }, Faults::Scope::Exclusive);

    // While the event is calling its listeners, this one takes out a later listener, ends the
    // owner of another, adds a new one and then throws. The listeners that remain must still be
    // called, and the new one must wait for the next call.
    event->Add(&steady, [&] {
        event->Remove(&removed);
        destroyed.reset();
        event->Add(&steady, [&] { Happened.push_back("added"); });
        throw std::runtime_error("thrown");
    });
    event->Add(&removed, [&] { Happened.push_back("removed"); });
    event->Add(destroyed.get(), [&] { Happened.push_back("destroyed"); });
    // Listeners may take the event's value or leave it out; the others here leave it out.
    event->Add(&steady, [&](int value) {
        Happened.push_back(std::to_string(value));
        if (value == 2)
            event.reset();
    });

    event->Invoke(1);
    EXPECT_EQ(Take(), (Trace{"thrown", "1"}));
    // The listener added during the first call would come last now, but the one before it destroys
    // the event, so the call must stop there: no "added" appears.
    event->Invoke(2);
    EXPECT_EQ(Take(), (Trace{"thrown", "2"}));
}

} // namespace

namespace {

/// Tells its name with each hook that steps it; one that decides for its window steps at rest.
class NamedStepper : public Component {
public:
    std::string Name;
    bool Decides = false;
    std::function<void()> WhileUpdating;

private:
    // `Decides` is read once, on waking, so setting it afterwards has no effect on how the
    // component rests.
    void Awake() override {
        if (Decides)
            StepAtRest();
    }
    void Update() override {
        _trace->push_back(Name + " update");
        if (WhileUpdating)
            WhileUpdating();
    }
    void LateUpdate() override { _trace->push_back(Name + " late"); }
    void OnBeforeRender() override { _trace->push_back(Name + " render"); }

    Inject<std::vector<std::string>> _trace;
};

/// On an object of its own below the one given, with its fields set before it wakes, as a template sets them.
Ref<NamedStepper> AddStepper(SceneObject& parent, std::string name, bool decides = false) {
    // The name is copied here and moved from only further down, so these steps cannot change
    // places.
    SceneObject& holder = parent.CreateChild(name);
    holder.SetActive(false);
    auto& stepper = holder.AddComponent<NamedStepper>();
    stepper.Name = std::move(name);
    stepper.Decides = decides;
    holder.SetActive(true);
    return stepper;
}

} // namespace

TEST_F(SceneTest, WhatRestsHoldsStillWithAllBelowItButForWhatDecides) {
    SceneObject& window = Root.CreateChild("Window");
    SceneObject& shown = window.CreateChild("Shown").CreateChild("Deeper");
    SceneObject& elsewhere = Root.CreateChild("Elsewhere");
    const auto view = AddStepper(shown, "view");
    const auto decider = AddStepper(window, "decider", true);
    const auto mover = AddStepper(elsewhere, "mover");
    Frames(1);
    Take();

    // Set on the window alone, yet it holds for an object two levels below. The decider lies below
    // the window as well and goes on stepping, because it asked to step at rest.
    window.SetResting(true);
    EXPECT_TRUE(shown.IsResting());
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"decider update", "mover update", "decider late", "mover late", "decider render",
                             "mover render"}));

    // What is made or moved below it rests with it, and what leaves it steps again.
    const auto made = AddStepper(shown, "made");
    // The mover gets no call of its own: resting follows from where its object hangs, so moving it
    // in holds it and moving it out frees it.
    elsewhere.SetParent(shown);
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"decider update", "decider late", "decider render"}));
    elsewhere.SetParent(Root);
    EXPECT_FALSE(elsewhere.IsResting());
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"decider update", "mover update", "decider late", "mover late", "decider render",
                             "mover render"}));

    window.SetResting(false);
    EXPECT_FALSE(shown.IsResting());
    Frames(1);
    // The order is that in which the components were made, not that of the tree: "made" was
    // created during the rest and comes last, although it shares its parent with "view".
    EXPECT_EQ(Take(),
              (Trace{"view update", "decider update", "mover update", "made update", "view late", "decider late",
                     "mover late", "made late", "view render", "decider render", "mover render", "made render"}));
}

TEST_F(SceneTest, WhatBeginsOrEndsRestingAsTheComponentsStepIsSteppedOrHeldInThatSamePass) {
    SceneObject& window = Root.CreateChild("Window");
    const auto decider = AddStepper(window, "decider", true);
    const auto view = AddStepper(window, "view");
    const auto after = AddStepper(Root, "after");
    window.SetResting(true);
    Frames(1);
    Take();

    // The decider steps before the view, so ending the rest here is in time for the view's update
    // in this very pass.
    decider->WhileUpdating = [&] { window.SetResting(false); };
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"decider update", "view update", "after update", "decider late", "view late", "after late",
                             "decider render", "view render", "after render"}));

    // The other way round: the view has not had its turn yet, so it loses this update along with
    // the later hooks.
    decider->WhileUpdating = [&] { window.SetResting(true); };
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"decider update", "after update", "decider late", "after late", "decider render",
                             "after render"}));

    // A view that rests from its own update is held from the next hook on.
    view->WhileUpdating = [&] { view->Object().SetResting(true); };
    // The window stops resting just before the view's turn, so the view does get its update; the
    // rest it then sets on its own object holds back "late" and "render".
    decider->WhileUpdating = [&] { window.SetResting(false); };
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"decider update", "view update", "after update", "decider late", "after late",
                             "decider render", "after render"}));
}

namespace {

/// Steps while it has work, as a view steps while it is dirty, and sleeps through `Update` once it has none.
class Sleeper : public Component {
public:
    using SleepingUpdate = Sleeper;

    std::string Name;
    int Work = 0;

    // The work is counted before waking, so the update that follows finds something to do.
    void Give() {
        ++Work;
        WakeUp();
    }
    void Update() override {
        _trace->push_back(Name + " update");
        // Held at zero, because a component can also be woken without being given work, as when
        // its object becomes active again.
        Work = std::max(Work - 1, 0);
        // The check is needed because derived classes inherit this code: one with an `Update` of
        // its own may have more to do, and must not be put to sleep from here.
        if (Work == 0 && HasSleepingUpdate())
            SleepInUpdate();
    }

private:
    void LateUpdate() override { _trace->push_back(Name + " late"); }

    Inject<std::vector<std::string>> _trace;
};

/// Overrides the sleeping `Update`, so that it may have more to do: it never sleeps.
class Poller final : public Sleeper {
public:
    // Does nothing beyond calling the base. Overriding is enough by itself, since `SleepingUpdate`
    // still names `Sleeper` and not this class.
    void Update() override { Sleeper::Update(); }
};

// The name can be set after the component is added, unlike in `AddStepper`: only hooks that run in
// a frame read it.
Ref<Sleeper> AddSleeper(SceneObject& parent, std::string name) {
    Sleeper& sleeper = parent.CreateChild(name).AddComponent<Sleeper>();
    sleeper.Name = std::move(name);
    return sleeper;
}

TEST_F(SceneTest, ASleeperSkipsItsUpdateUntilWokenAndThenRunsInItsPlace) {
    const auto first = AddStepper(Root, "first");
    const auto early = AddSleeper(Root, "early");
    const auto waker = AddStepper(Root, "waker");
    const auto late = AddSleeper(Root, "late");
    const auto last = AddStepper(Root, "last");
    // Without any work, both sleepers update once here and fall asleep.
    Frames(1);
    Take();
    // Asleep, they still get their other hooks.
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"first update", "waker update", "last update", "first late", "early late", "waker late",
                             "late late", "last late", "first render", "waker render", "last render"}));

    // Woken between frames, in their places; woken in the pass, this frame if their place is still to come.
    early->Give();
    late->Give();
    Frames(1);
    // Second in the list, between "first" and "waker", where it was created: waking does not move
    // it to the end.
    EXPECT_EQ(Take()[1], "early update");
    // By the time the waker steps, the place of "early" has passed and that of "late" is still
    // ahead. So "late" updates in this frame and "early" only in the next, when "late" sleeps
    // again.
    waker->WhileUpdating = [&] {
        early->Give();
        late->Give();
        waker->WhileUpdating = nullptr;
    };
    Frames(1);
    const Trace updates{"first update", "waker update", "late update", "last update"};
    // Reads the first four entries in place, as only the updates matter here; the rest of the
    // frame is thrown away by the `Take` that follows.
    EXPECT_EQ(Trace(Happened.begin(), Happened.begin() + 4), updates);
    Take();
    Frames(1);
    EXPECT_EQ(Trace(Happened.begin(), Happened.begin() + 4),
              (Trace{"first update", "early update", "waker update", "last update"}));
    Take();

    // Work for several frames keeps it awake, and coming alive wakes it.
    late->Work = 2;
    // Adds one to the two set above, so the sleeper updates in three frames running.
    late->Give();
    Frames(3);
    EXPECT_EQ(std::ranges::count(Take(), std::string("late update")), 3);
    early->Object().SetActive(false);
    early->Object().SetActive(true);
    // Disabling only the component has to wake it just as switching the whole object off and on
    // does. Neither has any work, so each updates once in the two frames and sleeps again.
    late->SetEnabled(false);
    late->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(std::ranges::count(Happened, std::string("early update")), 1);
    EXPECT_EQ(std::ranges::count(Take(), std::string("late update")), 1);

    // A sleeper woken while its object rests steps once the rest ends; woken again and again, it steps once a frame.
    late->Object().SetResting(true);
    // The wake must outlast the rest: no update comes while the object rests, and the work is
    // still waiting afterwards.
    late->Give();
    Frames(1);
    EXPECT_EQ(std::ranges::count(Take(), std::string("late update")), 0);
    late->Object().SetResting(false);
    // One piece of work is left over and each frame adds another, so there are two at each update
    // and one after it. Two frames still give exactly two updates, however much work is waiting.
    waker->WhileUpdating = [&] { late->Give(); };
    Frames(2);
    EXPECT_EQ(std::ranges::count(Take(), std::string("late update")), 2);
}

TEST_F(SceneTest, OnlyTheClassThatNamesItsUpdateSleepingMaySleep) {
    const auto sleeper = AddSleeper(Root, "sleeper");
    Poller& poller = Root.CreateChild("poller").AddComponent<Poller>();
    poller.Name = "poller";
    EXPECT_TRUE(sleeper->HasSleepingUpdate());
    EXPECT_FALSE(poller.HasSleepingUpdate());
    // Neither has work: the sleeper is done after its first update, while the poller runs in all
    // three frames.
    Frames(3);
    EXPECT_EQ(std::ranges::count(Happened, std::string("sleeper update")), 1);
    EXPECT_EQ(std::ranges::count(Happened, std::string("poller update")), 3);
}

} // namespace
