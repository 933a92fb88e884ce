/*
 * Fills a fixed conversation with the couple's names and works out how long each line takes to
 * type. The constructor does it all in one pass over the table, adding one entry to each of the
 * four vectors per turn, so the vectors have equal length and an index means the same turn in
 * each. Times are taken from the finished lines, so longer names can make a line slower.
 */
#include "Classes/ceremony/ChatScript.h"

#include <fmt/core.h>

namespace {

struct Turn {
    const char* groom;
    const char* bride;
};

// A line's length in bytes sets its typing time, so even the odd spaces count.
// clang-format off
constexpr Turn kTurns[] = {
    {"Hello , What is your name?",
     "Hiii, {bride} here."},
    {"Ok, my name is {groom}",
     "Ok."},
    {"What is your qualification?",
     "B.A"},
    {"Oh! My God. Have studied only \"two letters\" and that also telling in reverse order!!!",
     "No..No.. Bachelor of Arts. What about you?"},
    {"BBA.",
     "Oh! you too know only three letters with one extra B than me."},
    {"We both are good jokers, is it? Do you know how to cook?",
     "Yes. I will cook through the book."},
    {"OK. Do you know how to sing,How to dance?",
     "No. I Can not. Do you know ?"},
    {"No. I too don't know.",
     "What the hell? When you do not know anything, why are you asking me?"},
    {" I was asking you to know whether you have that talent which I don' t have?",
     "No I am also like you."},
    {"So we are similar.",
     "Yes."},
    {"Is there any dissimilar feature between us?",
     "Yes. Two dissimilar features are, You are a boy and I am a girl, "
     "I am B.A graduate and you are B.B.A graduate."},
    {"Do you like to know more about me?",
     "Yes. Where are you working ?"},
    {"I am an adviser in a company dealing with cosmetics.",
     "What is your salary?"},
    {"Nearly 20000 per month.",
     "Do you think it is sufficient for a family at Bangalore?"},
    {"We can pull on.\u00a0",
     "No. I don't think so. Will you permit me to get into a job?"},
    {"No need, I will take care of you.",
     "Sorry, The cost of living at Bangalore is very high. A mere 20000 will not be sufficient. "
     "I must go for a job after our marriage, to lead a happy life.\u00a0"},
    {"You are right. But how much can you earn with just a B.A ?",
     "I don't know. You should run for a job for me, not me."},
    {"Ok. {bride} do you like me?",
     "Actually I feel that we should talk and talk. Without talking how can we understand each other?"},
    {"That is so nice of you. Then should we meet daily? I have no issues.",
     "WHAT!!!! No no. I do not meet strangers."},
    {"Am I a stranger? ",
     "I did not mean to say that... but\u2026. "
     "Tell me Something about you..How many brothers and sisters you have?"},
    {"I have only one sister, no brother. "
     "She is doing her final year M.Com at Korumbel college at Chennai.\u00a0",
     "How good is she? Will she like me?"},
    {"Sure, but she is little talkative.\u00a0She is a fine girl. I will take care.\u00a0",
     "How is your mom?"},
    {"She is OK, but little adamant and authoritative. No problem. My father is very good. "
     "He is a thorough gentleman.\u00a0",
     "I am afraid."},
    {"Why ?",
     "Because I do not know how to cook well."},
    {"Doesn't matter. You will learn it.",
     "Thank you.\u00a0"},
    {"{bride}, I just forgot to ask one thing. May I know your date of birth",
     "My date..of..birth..mmm...30th February.  You did not tell your date of birth ?"},
    {"Mine..mine.. mine is 31st February ha.. ha.. ha.. {bride}, We are really made for each other. "
     "I like you Will you marry me??",
     "Yes i do."},
};
// clang-format on

struct Pace {
    // Inclusive limit: a line of exactly this many bytes still gets this pace.
    std::size_t mostBytes;
    float seconds;
};

// Must stay sorted by rising length, because the first row that fits wins. A line of 14 bytes
// takes 0.6 s, one of 15 takes 1.12 s, and one of 45 passes all the rows and takes
// `kLongLineTime`.
constexpr Pace kPaces[] = {{14, 0.6f}, {29, 1.12f}, {44, 1.18f}};
constexpr float kLongLineTime = 2.4f;

// Bytes are not characters: in UTF-8 a no-break space adds two and an ellipsis three. An empty
// line would get the shortest time.
float typingTimeOf(const std::string& line) {
    for (const Pace& pace : kPaces) {
        if (line.size() <= pace.mostBytes) return pace.seconds;
    }
    return kLongLineTime;
}

}  // namespace

ChatScript::ChatScript(const std::string& groomName, const std::string& brideName) {
    const auto withNames = [&](const char* line) {
        // The pattern comes from the table at run time, hence `fmt::runtime`. A line may use both
        // names, one or neither, but a placeholder with another name makes fmt throw, and a
        // literal brace in the table would have to be doubled. The names are inserted as plain
        // text, so braces in them are not read as placeholders.
        return fmt::format(fmt::runtime(line), fmt::arg("groom", groomName), fmt::arg("bride", brideName));
    };
    for (const Turn& turn : kTurns) {
        groomLines.push_back(withNames(turn.groom));
        brideLines.push_back(withNames(turn.bride));
        // Reads back the line just added, so the two pushes must keep this order. The fixed part
        // of "Ok, my name is {groom}" is 15 bytes long: a name of 14 bytes makes 29 and takes 1.12
        // s, one of 15 makes 30 and takes 1.18 s.
        groomLineTimes.push_back(typingTimeOf(groomLines.back()));
        brideLineTimes.push_back(typingTimeOf(brideLines.back()));
    }
}
