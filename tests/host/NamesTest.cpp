#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/host/Process.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Thirty letters as a reader counts them, in 46 characters.
constexpr const char* kThirtyDevanagari = "प्रियदर्शिनी लक्ष्मीनारायणन देवी शर्मा अय्यरजी";
constexpr const char* kThirtyLatin = "Priyadarshini Lakshmi Narayana";

/// A letter with `marks` accents piled on it, which takes 1 + 2 * `marks` bytes.
std::string accented(int marks) {
    std::string letter = "e";
    for (int mark = 0; mark < marks; ++mark) letter += "\u0301";
    return letter;
}

std::string repeated(const std::string& text, int times) {
    std::string repeats;
    for (int time = 0; time < times; ++time) repeats += text;
    return repeats;
}

TEST(Names, AnEmptyOrOverlongNameOrDateIsRefusedInOneLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"vivah --groom ''", "--groom: must not be empty"},
        {fmt::format("vivah --bride '{}a'", kThirtyLatin), "--bride: longer than 30 letters"},
        {fmt::format("vivah --date '{} कि'", kThirtyDevanagari), "--date: longer than 30 letters"},
        {fmt::format("vivah --groom '{}'", repeated(accented(300), 30)), "--groom: longer than 600 bytes"},
        {fmt::format("vivah --date '{}'", repeated(accented(10), 30)), "--date: longer than 600 bytes"},
        {fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY vivah --groom '{}' --bride '{}' --date '{}'",
                     kThirtyDevanagari, kThirtyLatin, kThirtyDevanagari),
         "no display"},
    };
    for (const auto& [command, complaint] : cases) expectRefusalInOneLine(command, complaint);
}

TEST(Names, ANameOrDateThatBreaksOrHidesALineOrShowsNothingIsRefusedInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"sh(--groom "$(printf 'Raj\nKumar')")sh", "--groom: holds U+000A, which breaks or hides a line"},
        {R"sh(--bride "$(printf 'Sita\tDevi')")sh", "--bride: holds U+0009"},
        {R"sh(--bride "$(printf '\342\200\256Sita')")sh", "--bride: holds U+202E"},
        {R"sh(--date "$(printf '14 Feb\342\201\246')")sh", "--date: holds U+2066"},
        {"--groom '   '", "--groom: shows nothing but spaces"},
        {R"sh(--date "$(printf '\342\200\213 \302\240')")sh", "--date: shows nothing but spaces"},
    };
    for (const auto& [options, complaint] : cases)
        expectRefusalInOneLine(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY vivah {}", options), complaint);
}

// The names are on the reception's plates, and the date on the invitation. The file as it was is kept.
TEST(Names, AStoredNameOrDateThatBreaksOrHidesALineOrShowsNothingReadsAsTheDefault) {
    Process process(
        R"(printf '{"GroomName": "Raj\\nKumar", "BrideName": "\342\200\256Sita", "Date": "  "}' >settings.json; )"
        R"(printf 'level 13\nnodes\nlevel 3\nwait 1.5\nnodes\n' | playtest --data-dir . - && )"
        R"(cat settings.json.unreadable)");
    EXPECT_EQ(process.finish(), 0) << process.errors();
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Arjun")"));
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Meera")"));
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Save the date 14 Feb")"));
    EXPECT_THAT(process.errors(), HasSubstr("GroomName holds U+000A"));
    EXPECT_THAT(process.errors(), HasSubstr("BrideName holds U+202E"));
    EXPECT_THAT(process.errors(), HasSubstr("Date shows nothing but spaces"));
    EXPECT_THAT(process.output(), HasSubstr(R"("GroomName": "Raj\nKumar")"));
    EXPECT_THAT(process.errors(), HasSubstr("kept as settings.json.unreadable"));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 4) << process.errors();
}

TEST(Names, AStoredNameOrDateThatIsNoTextReadsAsTheDefaultAndTheFileIsKept) {
    const std::string stored = R"({"GroomName": ["Raj"], "BrideName": {"first": "Sita"}, "Date": null})";
    Process process(
        fmt::format(R"(printf '%s' '{}' >settings.json; )"
                    R"(printf 'level 13\nnodes\nlevel 3\nwait 1.5\nnodes\n' | playtest --data-dir . - && )"
                    R"(cat settings.json.unreadable)",
                    stored));
    EXPECT_EQ(process.finish(), 0) << process.errors();
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Arjun")"));
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Meera")"));
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Save the date 14 Feb")"));
    EXPECT_THAT(process.errors(), HasSubstr("GroomName holds an array"));
    EXPECT_THAT(process.errors(), HasSubstr("BrideName holds an object"));
    EXPECT_THAT(process.errors(), HasSubstr("Date holds a null"));
    EXPECT_THAT(process.output(), HasSubstr(stored));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 4) << process.errors();
}

// A NUL is a letter like any other: past the thirtieth it is cut off, and before it the name is left out.
TEST(Names, AStoredNameIsCountedPastANul) {
    Process process(fmt::format(
        R"(printf '{{"GroomName": "{}\\u0000Devi", "BrideName": "Raj\\u0000{}"}}' >settings.json; )"
        R"(printf 'level 13\nnodes\n' | playtest --data-dir . -)",
        kThirtyLatin, kThirtyLatin));
    EXPECT_EQ(process.finish(), 0) << process.errors();
    EXPECT_THAT(process.output(), HasSubstr(fmt::format(R"("name":"{}")", kThirtyLatin)));
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Meera")"));
    EXPECT_THAT(process.errors(), HasSubstr("GroomName is longer than 30 letters"));
    EXPECT_THAT(process.errors(), HasSubstr("BrideName holds U+0000"));
    EXPECT_THAT(process.errors(), HasSubstr("kept as settings.json.unreadable"));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 3) << process.errors();
}

// Setting letters piled high with marks takes seconds, so a name keeps to the whole letters that fit.
TEST(Names, AStoredNameOrDateOfTooManyBytesIsCutAtALetter) {
    Process process(
        fmt::format(R"(printf '{{"GroomName": "{}", "Date": "{}"}}' >settings.json; )"
                    R"(printf 'level 13\nnodes\nlevel 3\nwait 1.5\nnodes\n' | playtest --data-dir . -)",
                    repeated(accented(100), 30), repeated(accented(20), 30)));
    EXPECT_EQ(process.finish(), 0) << process.errors();
    EXPECT_THAT(process.output(), HasSubstr(fmt::format(R"("name":"{}")", repeated(accented(100), 2))));
    EXPECT_THAT(process.output(),
                HasSubstr(fmt::format(R"("name":"Save the date {}")", repeated(accented(20), 14))));
    EXPECT_THAT(process.errors(), HasSubstr("GroomName is longer than 30 letters or 600 bytes"));
    EXPECT_THAT(process.errors(), HasSubstr("Date is longer than 30 letters or 600 bytes"));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 2) << process.errors();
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
