/*
 * Runs the tests, either all that the usual flags select or those of one source file. The file
 * option is turned into a filter of test names.
 */
#include "engine/base/Faults.h"

#include <iostream>

#include <gmock/gmock.h>

namespace {

/// The filter that selects the tests written in one file.
std::string FilterFor(std::string_view file) {
    std::string filter;
    const auto& program = *testing::UnitTest::GetInstance();
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
        const auto& suite = *program.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            // Compares the end of the path, so "--file=LoadingTest.cpp" finds
            // tests/app/LoadingTest.cpp. Each match adds "Suite.Test:", where the colon separates
            // the patterns.
            if (std::string_view(test.file()).ends_with(file))
                filter += std::string(suite.name()) + "." + test.name() + ":";
        }
    }
    return filter;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    constexpr std::string_view FileOption = "--file=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(FileOption)) {
        const std::string filter = FilterFor(argv[1] + FileOption.size());
        // An empty filter would run no test and still succeed, so a mistyped name ends in an
        // error.
        if (filter.empty()) {
            std::cerr << "No test matches " << argv[1] << "\n";
            return 1;
        }
        GTEST_FLAG_SET(filter, filter);
    }

    const Faults::Scope failOnFault([](std::string_view what) { ADD_FAILURE() << "Unhandled exception: " << what; });
    return RUN_ALL_TESTS();
}
