/*
 * Checks the order in which the queue starts linked steps, what it passes between them, and how it
 * goes on after a failure. Steps note their letter when they start, and completions held by the
 * test decide when they end. One further test covers how a flow description matches its inputs.
 */
#include "game/match/flow/AnimationQueueService.h"

#include "engine/base/Faults.h"
#include "game/match/flow/FlowDescription.h"
#include "game/match/flow/Steps.h"
#include "tests/support/EngineTest.h"

namespace {

class AnimationQueueServiceTest : public EngineTest {
protected:
    /// A step that notes its start, and ends when `done` does.
    NodePtr Step(char name, Async<> done = {}) {
        const auto run = [=, this] {
            Started += name;
            return done;
        };
        // The letter serves both as the argument by which a node is found and as the output handed
        // to its children.
        return Steps::Make(run, name, name);
    }

    AnimationQueueService Queue;
    std::string Started;
};

TEST_F(AnimationQueueServiceTest, AJoinStartsOnceWithTheOutputOfItsLastParent) {
    const Completion<> aDone, bDone;
    const NodePtr a = Step('a', aDone.Awaitable()), b = Step('b', bDone.Awaitable()), join = Step('j');
    a->AddChild(join);
    b->AddChild(join);
    // Node a is listed twice and the join is listed although its parents have not finished.
    // Neither may cause an extra or early start.
    Queue.PlayNodes({a, a, b, join});
    bDone.Complete();
    EXPECT_EQ(Started, "ab");
    EXPECT_EQ(Queue.FindNodeWithArgument('j'), join);
    EXPECT_EQ(Queue.FindNodeWithArgument('b'), nullptr);

    aDone.Complete();
    EXPECT_EQ(Started, "abj");
    // The input comes from a because a finished last, although b was linked later.
    EXPECT_EQ(std::any_cast<char>(join->Queue.Input), 'a');
    EXPECT_FALSE(Queue.AnyPlaying());
}

TEST_F(AnimationQueueServiceTest, WalksAndLeavesFollowTheLatestLink) {
    const Completion<> done;
    const NodePtr first = Step('a', done.Awaitable());
    first->AddChild(Step('b'));
    const NodePtr c = first->AddChild(Step('c'));
    // This follows the latest child, c, and hangs d below it. With i inserted before c, the tree
    // is a with the children b and i, and then i, c, d in a line.
    first->ChildToLastChildren(Step('d'));
    c->InsertBefore(Step('i'));
    Queue.PlayNodes({first, Step('z', done.Awaitable())});

    std::string walk;
    for (const NodePtr& node : Queue.AllNodes())
        walk += std::any_cast<char>(node->Queue.Argument);
    // The walk takes the latest root and the latest child first, while the start order below takes
    // the children in the order they were added.
    EXPECT_EQ(walk, "zaicdb");
    EXPECT_EQ(Queue.FindWithMatchingArgument<int>(), nullptr);
    done.Complete();
    EXPECT_EQ(Started, "azbicd");
}

TEST_F(AnimationQueueServiceTest, AStepThatFailsIsReportedAndTheRestGoesOn) {
    std::vector<std::string> faults;
    const Faults::Scope scope([&](std::string_view what) { faults.emplace_back(what); }, Faults::Scope::Exclusive);
    const Completion<> late;
    // The first step throws as it starts and the second fails while awaited. Both are reported,
    // and in both cases the next step still runs.
    Queue.PlayNode(Steps::Chain(
        {Steps::Make([] { throw std::runtime_error("at once"); }), Step('a', late.Awaitable()), Step('b')}));
    late.Fail(std::make_exception_ptr(std::runtime_error("late")));

    EXPECT_EQ(faults.size(), 2u);
    EXPECT_EQ(Started, "ab");
    EXPECT_FALSE(Queue.AnyPlaying());
}

TEST(FlowDescriptionTest, ItsActionOnlySeesAHeadOfItsTypes) {
    const FlowDescription<int, char> flow("PAIR", [](int number, char, NodeList&) { return number == 1; });
    const auto matches = [&](std::vector<std::any> inputs) {
        NodeList nodes;
        return flow.TryMatch(inputs, nodes);
    };
    // Inputs beyond the declared types are ignored. {2, 'x'} has the right types but is turned
    // down by the action, {1} is too short, and {1, 1} has the wrong second type.
    EXPECT_TRUE(matches({1, 'x', 2.0}));
    EXPECT_FALSE(matches({2, 'x'}));
    EXPECT_FALSE(matches({1}));
    EXPECT_FALSE(matches({1, 1}));
}

} // namespace
