/*
 * Checks that F5 makes AltAttackTargetSetter log a target's position, with the object itself as
 * target, a named child, or a name that nothing bears.
 */
#include "game/attack/screen/AltAttackTargetSetter.h"

#include "engine/base/Log.h"
#include "engine/input/Key.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using AltAttackTargetSetterTest = EngineTest;

TEST_F(AltAttackTargetSetterTest, EachF5LogsWhereTheTargetStandsInItsParent) {
    Build(R"(<Object><Object id="Marker" pos="12 34" with="AltAttackTargetSetter"/>
               <Object id="Holder" with="AltAttackTargetSetter" target="Aim"><Object id="Aim" pos="5 6"/></Object>
               <Object with="AltAttackTargetSetter" target="Gone"/></Object>)");
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Frames();
    EXPECT_TRUE(lines.empty()) << "nothing without the key";
    PressKey(Key::F5);
    Frames(2);
    // The sink writes to a local vector, so it must be gone before the test returns. Two frames
    // passed, yet one press gives one line per object.
    Log::SetSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"x: 12, y: 34, z: 0", "x: 5, y: 6, z: 0", "no target \"Gone\""}));
}
