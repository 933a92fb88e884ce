// The desktop's questions, laid out for titles and messages of every length.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "host/desktop/Dialog.h"
#include "tests/support/GameTest.h"

using namespace engine;
using host::Dialog;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr const char* kFailedTitle = "Your picture could not be saved";
// The path holds no space, so no line break inside it can fall between two words.
constexpr const char* kPicture = "/home/priyadarshini/.local/share/vivah/Image_Save.png";
constexpr const char* kReason = "No space left on device";
/// How much of the panel's picture its frame takes, with a little room: the lotus and the rosettes are in it.
constexpr float kFrameTop = 110;
// Taken off at both sides, so a panel 600 wide leaves 528 for the texts.
constexpr float kFrameSide = 36;

/// As the host words it, in a data folder of the usual depth: two lines, and about one more for every 7
/// words.
std::string failure(int words) {
    std::string message = fmt::format("{}: ", kPicture);
    // Each word brings its own trailing space, so the reason can follow directly: three words give
    // "and more and " before it, and none leaves just the path, a colon and the reason.
    for (int word = 0; word < words; ++word) message += word % 2 == 0 ? "and " : "more ";
    return message + kReason;
}

// One game with an otherwise empty scene per test and screen. show() puts a question in the scene,
// and the helpers below find its nodes again by type or picture name and measure them in one
// common space.
class DialogOnScreen : public testing::TestWithParam<Screen> {
protected:
    DialogOnScreen() {
        director().replaceScene(scene);
        game.step();
    }

    void show(Dialog::Question question) {
        const playtest::Options options = optionsFor(GetParam());
        // The former dialog goes first, so that the searches below and the touches meet one dialog
        // at a time. The pointer is null only before the first question.
        if (dialog) dialog->removeFromParent();
        // The viewport covers the whole window. Its size comes from the same options the game was
        // made with, so the two agree.
        dialog =
            scene->addChild(make<Dialog>(std::move(question), Viewport{0, 0, options.width, options.height}));
        // The dialog gets one step in the running game before a test measures or touches it.
        game.step();
    }

    // Title and message are told apart by draw order alone: the first label drawn is the title and
    // the last is the message. A dialog with no label would make this read an empty list. Fetch
    // the reference anew after show(), which puts another dialog in place.
    [[nodiscard]] const Label& title() const { return *texts().front(); }
    [[nodiscard]] const Label& message() const { return *texts().back(); }

    [[nodiscard]] std::vector<const Label*> texts() const {
        std::vector<const Label*> found;
        dialog->forEachInDrawOrder([&](Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node)) found.push_back(label);
        });
        return found;
    }

    [[nodiscard]] const Node& nodeShowing(std::string_view prefix) const {
        const Node* found = nullptr;
        // A later match replaces an earlier one, so of several nodes with this prefix the last one
        // drawn is returned.
        dialog->forEachInDrawOrder([&](Node& node) {
            if (node.contentName().starts_with(prefix)) found = &node;
        });
        // Throwing names the picture that was looked for, where going on would dereference null.
        if (!found) throw std::runtime_error("the dialog shows no " + std::string(prefix));
        return *found;
    }

    // A bounding box is in the space of the node's parent, so the parent's transform carries it to
    // the window. The node must therefore have a parent.
    [[nodiscard]] static Rect inWindow(const Node& node) {
        return node.parent()->toWindow().apply(node.boundingBox());
    }

    /// The box of `node` in the space of the texts.
    [[nodiscard]] Rect inPanel(const Node& node) const {
        // Read from right to left: out of the node's parent to the window, then back into the
        // parent of the title. Boxes from different branches of the dialog can then be compared.
        return (title().parent()->toWindow().inverse() * node.parent()->toWindow()).apply(node.boundingBox());
    }

    /// What the frame leaves plain above the buttons, in the space of the texts.
    [[nodiscard]] Rect textRoom() const {
        const Rect panel = inPanel(nodeShowing("dialog_panel"));
        const float buttonsTop = inPanel(nodeShowing("dialog_stay")).top();
        // The y axis points up, so the room starts at the top edge of the buttons and ends 110
        // below the top of the panel.
        return {panel.x + kFrameSide, buttonsTop, panel.width - 2 * kFrameSide,
                panel.top() - kFrameTop - buttonsTop};
    }

    // Members are made in the order they are declared: the game has to come before the scene and
    // before the constructor's use of the director.
    Player game{optionsFor(GetParam())};
    Scene* scene = Scene::create();
    Dialog* dialog = nullptr;
};

INSTANTIATE_TEST_SUITE_P(On, DialogOnScreen, testing::Values(Screen::Tablet, Screen::Tall, Screen::Dense),
                         testing::PrintToStringParamName());

TEST_P(DialogOnScreen, NoTextMeetsAnotherOrTheButtonsOrLeavesThePanel) {
    // Besides everyday questions these are the extremes: a title and a message with no place to
    // break, and a message of spaces that ends in a byte which is not valid UTF-8.
    std::vector<Dialog::Question> questions{
        {.title = "Leaving so soon?",
         .message = "Do you want to leave the wedding?",
         .acceptPicture = "dialog_leave.png"},
        {.title = "Your picture is saved", .message = kPicture, .acceptPicture = "dialog_open.png"},
        {.title = std::string(200, 'W'), .message = "W", .acceptPicture = "dialog_open.png"},
        {.title = kFailedTitle, .message = std::string(10'000, 'W')},
        {.title = kFailedTitle, .message = std::string(10'000, ' ') + "\xff"},
    };
    // Steps of 7 words add about a line each, so the 21 messages grow through the panel heights
    // with no large jump.
    for (int words = 0; words <= 140; words += 7)
        questions.push_back({.title = kFailedTitle, .message = failure(words)});

    for (const Dialog::Question& question : questions) {
        show(question);
        // The title is cut to 40 bytes here, since one of them is 200 letters long.
        SCOPED_TRACE(fmt::format("{} bytes under {}", question.message.size(), question.title.substr(0, 40)));
        EXPECT_FALSE(message().overprints(title()));
        for (const Label* text : texts()) EXPECT_TRUE(text->liesInside(textRoom())) << text->contentName();
        const Rect panel = inWindow(nodeShowing("dialog_panel"));
        const Rect window = Rect::of(director().windowSize());
        // Two opposite corners are enough, as panel and window are both upright rectangles.
        EXPECT_TRUE(window.contains({panel.x, panel.y}) && window.contains({panel.right(), panel.top()}));
    }
}

TEST_P(DialogOnScreen, AMessageIsSetSmallerOnlyWhenTheTallestPanelCannotHoldItAndThenLosesItsMiddle) {
    show({.title = kFailedTitle, .message = kPicture});
    // Both this message and those of failure() begin with the same path, so their first letters
    // are the same sign and their boxes differ only if the text is set at another size.
    const Size fullSize = inWindow(*message().letter(0)).size();

    show({.title = kFailedTitle, .message = failure(63)});
    EXPECT_EQ(inWindow(*message().letter(0)).size(), fullSize) << "ten lines";
    EXPECT_EQ(message().contentName(), failure(63));

    // A thousand words are too many even for smaller letters. The path at the start and the reason
    // at the end must survive, with the ellipsis between them.
    show({.title = kFailedTitle, .message = failure(1'000)});
    EXPECT_THAT(message().contentName(), StartsWith(kPicture));
    EXPECT_THAT(message().contentName(), HasSubstr("…"));
    EXPECT_THAT(message().contentName(), EndsWith(kReason));
    show({.title = kFailedTitle, .message = std::string(10'000, 'W') + "\xff"});
    const std::string& unbroken = message().contentName();
    // U+FFFD takes three bytes in UTF-8, so the last four bytes are one W and the mark that stands
    // for the bad byte.
    EXPECT_EQ(unbroken.substr(unbroken.size() - 4), "W\uFFFD") << "a replacement mark";
}

TEST_P(DialogOnScreen, AShortQuestionKeepsThePanelAndThePlacesItAlwaysHad) {
    show({.title = "Leaving so soon?",
          .message = "Do you want to leave the wedding?",
          .acceptPicture = "dialog_leave.png"});
    // The lookup goes by prefix and would accept another panel picture whose name starts alike, so
    // the full name is compared.
    EXPECT_EQ(nodeShowing("dialog_panel").contentName(), "dialog_panel.png");
    EXPECT_EQ(title().position(), (Vec2{384, 607}));
    EXPECT_EQ(message().position(), (Vec2{384, 497}));
    // Measured in the space of the texts, the place is the same number on each of the screens.
    EXPECT_EQ(inPanel(nodeShowing("dialog_leave")).centre(), (Vec2{239, 357}));
}

TEST_P(DialogOnScreen, APressSlidFromOneButtonOntoTheOtherAnswersNothing) {
    int accepted = 0;
    show({.title = "Leaving so soon?",
          .message = "Do you want to leave the wedding?",
          .acceptPicture = "dialog_leave.png",
          .onAccept = [&accepted] { ++accepted; }});
    // Touches are given in window coordinates, so the centres are too.
    const Vec2 accept = inWindow(nodeShowing("dialog_leave")).centre();
    const Vec2 stay = inWindow(nodeShowing("dialog_stay")).centre();
    game.drag(stay, accept, 4);
    game.drag(accept, stay, 4);
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(dialog->isAnswered());
    // A plain tap still answers, which shows that the drags were ignored by a working button and
    // had not closed or blocked the dialog.
    game.tap(accept);
    EXPECT_EQ(accepted, 1);
}

}  // namespace
