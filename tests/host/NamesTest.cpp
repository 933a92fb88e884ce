#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/host/Process.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Thirty letters as a reader counts them, in 46 characters.
constexpr const char* kThirtyDevanagari = "प्रियदर्शिनी लक्ष्मीनारायणन देवी शर्मा अय्यरजी";
constexpr const char* kThirtyLatin = "Priyadarshini Lakshmi Narayana";

TEST(Names, AnEmptyOrOverlongNameOrDateIsRefusedInOneLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"vivah --groom ''", "--groom: must not be empty"},
        {fmt::format("vivah --bride '{}a'", kThirtyLatin), "--bride: longer than 30 letters"},
        {fmt::format("vivah --date '{} कि'", kThirtyDevanagari), "--date: longer than 30 letters"},
        {fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY vivah --groom '{}' --bride '{}' --date '{}'",
                     kThirtyDevanagari, kThirtyLatin, kThirtyDevanagari),
         "no display"},
    };
    for (const auto& [command, complaint] : cases) expectRefusalInOneLine(command, complaint);
}

TEST(Names, ALongerStoredNameIsCutToThirtyLettersWithOneLine) {
    Process process(fmt::format(R"(printf '{{"GroomName": "{}कि", "BrideName": "{}"}}' >settings.json; )"
                                R"(printf 'level 13\nnodes\n' | playtest --data-dir . -)",
                                kThirtyDevanagari, kThirtyLatin));
    EXPECT_EQ(process.finish(), 0) << process.errors();
    EXPECT_THAT(process.output(), HasSubstr(fmt::format(R"("name":"{}")", kThirtyDevanagari)));
    EXPECT_THAT(process.output(), HasSubstr(fmt::format(R"("name":"{}")", kThirtyLatin)));
    EXPECT_THAT(process.errors(), HasSubstr("GroomName"));
    EXPECT_THAT(process.errors(), Not(HasSubstr("BrideName")));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
}

}  // namespace
