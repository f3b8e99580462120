/*
 * An exception thrown inside Guard reaches the scope's handler as its formatted text, and the test
 * simply runs on.
 */
#include "engine/base/Faults.h"
#include "engine/base/Format.h"

#include <gtest/gtest.h>

TEST(Faults, AGuardedExceptionIsReportedAndGoesNoFurther) {
    std::string reported;
    const Faults::Scope scope([&](std::string_view what) { reported = what; }, Faults::Scope::Exclusive);
    Faults::Guard([] { Fail("broken {}", 7); });
    EXPECT_EQ(reported, "broken 7");
}
