/*
 * Sends one message through the sink at each level and compares what reaches stderr. Information
 * is written only when verbose, and without a prefix; warnings and errors appear even when it is
 * off.
 */
#include <gmock/gmock.h>

#include "engine/platform/Log.h"

using namespace engine;

namespace {

TEST(Log, EachLineOnStderrSaysWhetherItIsAWarningOrAnError) {
    struct Case {
        LogLevel level;
        bool verbose;
        const char* written;
    };
    const Case cases[] = {
        {LogLevel::Info, false, ""},
        {LogLevel::Info, true, "cannot save x.png\n"},
        {LogLevel::Warning, false, "warning: cannot save x.png\n"},
        {LogLevel::Error, false, "error: cannot save x.png\n"},
    };
    for (const auto& [level, verbose, written] : cases) {
        // Capturing starts anew for each case, so that each output is compared alone.
        testing::internal::CaptureStderr();
        stderrSink(verbose)(level, "cannot save x.png");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), written);
    }
}

}  // namespace
