/*
 * Runs the game's programs through shell commands and checks what becomes of names and dates that
 * are empty, too long, unreadable or misleading. Those given as options are refused with exit
 * status 1 and one line of complaint. Those stored in settings.json never stop the program: they
 * are cut or replaced by the default, and the names and date shown are read from the node list
 * that playtest prints. The tests also count the lines of the error output, so an extra message
 * fails them as surely as a missing one. Each command works in a folder of its own, so no settings
 * pass from one test to the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/host/Process.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Thirty letters as a reader counts them, in 46 characters.
constexpr const char* kThirtyDevanagari = "प्रियदर्शिनी लक्ष्मीनारायणन देवी शर्मा अय्यरजी";
// Exactly at the limit, in as many bytes as letters, so one more letter is refused.
constexpr const char* kThirtyLatin = "Priyadarshini Lakshmi Narayana";

/// A letter with `marks` accents piled on it, which takes 1 + 2 * `marks` bytes.
std::string accented(int marks) {
    // The accent is a combining mark of two bytes that joins the letter before it: accented(10) is
    // 21 bytes but still one letter.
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
    // Letters and bytes are limited separately. Thirty letters with 10 marks each pass the first
    // limit but make 30 * 21 = 630 bytes, over the 600 allowed. In the last case thirty letters
    // are accepted in either script, so the command gets as far as looking for a display, and with
    // both variables unset it fails there without opening a window.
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
    // The shell's printf turns the octal escapes into UTF-8 bytes: \342\200\256 is U+202E, which
    // reverses the direction of text, and \342\200\213 is U+200B, a space of no width. The double
    // quotes keep a newline or tab inside the single argument.
    const std::pair<const char*, const char*> cases[] = {
        {R"sh(--groom "$(printf 'Raj\nKumar')")sh", "--groom: holds U+000A, which breaks or hides a line"},
        {R"sh(--bride "$(printf 'Sita\tDevi')")sh", "--bride: holds U+0009"},
        {R"sh(--bride "$(printf '\342\200\256Sita')")sh", "--bride: holds U+202E"},
        {R"sh(--date "$(printf '14 Feb\342\201\246')")sh", "--date: holds U+2066"},
        {"--groom '   '", "--groom: shows nothing but spaces"},
        {R"sh(--date "$(printf '\342\200\213 \302\240')")sh", "--date: shows nothing but spaces"},
    };
    // Without a display an option that slipped through would end in another complaint, not in an
    // open window.
    for (const auto& [options, complaint] : cases)
        expectRefusalInOneLine(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY vivah {}", options), complaint);
}

/// Plays the reception and the invitation with the settings file that printf makes of `format`. Each of
/// `complaints` is logged, and one line more says where the file as it was is kept; that file holds `kept`.
void expectTheDefaultsAndTheFileKept(const std::string& format, const std::vector<std::string>& complaints,
                                     const std::string& kept) {
    // The format stands in single quotes and goes through printf, so it must hold no single quote,
    // and its backslashes and percent signs are interpreted. The && runs cat only after playtest
    // succeeds, so exit status 0 means both that the game played through and that the kept copy
    // exists.
    Process process("printf '" + format + "' >settings.json; " +
                    R"(printf 'level 13\nnodes\nlevel 3\nwait 1.5\nnodes\n' | playtest --data-dir . - && )"
                    R"(cat settings.json.unreadable)");
    EXPECT_EQ(process.finish(), 0) << process.errors();
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Arjun")"));
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Meera")"));
    EXPECT_THAT(process.output(), HasSubstr(R"("name":"Save the date 14 Feb")"));
    for (const std::string& complaint : complaints) EXPECT_THAT(process.errors(), HasSubstr(complaint));
    EXPECT_THAT(process.errors(), HasSubstr("kept as settings.json.unreadable"));
    EXPECT_THAT(process.output(), HasSubstr(kept));
    // One line for each complaint and one for the kept file: three bad values make four lines.
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), std::ssize(complaints) + 1) << process.errors();
}

// The names are on the reception's plates, and the date on the invitation. The file as it was is kept.
TEST(Names, AStoredNameOrDateThatBreaksOrHidesALineOrShowsNothingReadsAsTheDefault) {
    // The doubled backslash becomes a single one in printf, so the file holds the JSON escape \n
    // and the newline appears only when the JSON is read. The octal bytes are already the
    // character itself in the file.
    expectTheDefaultsAndTheFileKept(
        R"({"GroomName": "Raj\\nKumar", "BrideName": "\342\200\256Sita", "Date": "  "})",
        {"GroomName holds U+000A", "BrideName holds U+202E", "Date shows nothing but spaces"},
        R"("GroomName": "Raj\nKumar")");
}

TEST(Names, AStoredNameOrDateThatIsNoTextReadsAsTheDefaultAndTheFileIsKept) {
    // There is no backslash or percent sign in it, so printf writes it unchanged and the same
    // string serves as the content expected in the kept copy.
    const std::string stored = R"({"GroomName": ["Raj"], "BrideName": {"first": "Sita"}, "Date": null})";
    expectTheDefaultsAndTheFileKept(
        stored, {"GroomName holds an array", "BrideName holds an object", "Date holds a null"}, stored);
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
    // Two complaints and the line about the kept file.
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 3) << process.errors();
}

// Setting letters piled high with marks takes seconds, so a name keeps to the whole letters that fit.
TEST(Names, AStoredNameOrDateOfTooManyBytesIsCutAtALetter) {
    // Only whole letters within 600 bytes stay. With 100 marks a letter takes 201 bytes: two make
    // 402 and a third would make 603. With 20 marks it takes 41 bytes: 14 make 574 and a 15th
    // would make 615.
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
    // Two lines are the two complaints, which leaves none to announce a kept copy, unlike for
    // values that are replaced.
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 2) << process.errors();
}

TEST(Names, ALongerStoredNameIsCutToThirtyLettersWithOneLine) {
    // The added letter is two characters that a reader sees as one, so it is the 31st and must
    // vanish whole. The bride's name is exactly thirty letters and passes without a word.
    Process process(fmt::format(R"(printf '{{"GroomName": "{}कि", "BrideName": "{}"}}' >settings.json; )"
                                R"(printf 'level 13\nnodes\n' | playtest --data-dir . -)",
                                kThirtyDevanagari, kThirtyLatin));
    EXPECT_EQ(process.finish(), 0) << process.errors();
    // The closing quote is part of what is searched for, so a name cut too late fails as well as
    // one cut too early.
    EXPECT_THAT(process.output(), HasSubstr(fmt::format(R"("name":"{}")", kThirtyDevanagari)));
    EXPECT_THAT(process.output(), HasSubstr(fmt::format(R"("name":"{}")", kThirtyLatin)));
    EXPECT_THAT(process.errors(), HasSubstr("GroomName"));
    EXPECT_THAT(process.errors(), Not(HasSubstr("BrideName")));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
}

}  // namespace
