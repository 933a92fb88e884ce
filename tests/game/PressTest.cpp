// A scene's button answers a touch that went down on it and ends on it, and no other.

#include <functional>

#include "tests/support/walkthroughs/Ceremonies.h"
#include "tests/support/walkthroughs/Dressing.h"
#include "tests/support/walkthroughs/RingCeremony.h"

using engine::Vec2;
using testing::Contains;
using testing::Not;

namespace {

/// A button that a scene tests when a touch ends, reached as a player reaches it, and a place where a
/// finger may go down instead. Every accepted press plays the tap.
struct Button {
    // GoogleTest builds the test's name from this, so each row needs a different one, made of
    // letters, digits or underscores alone.
    const char* name;
    std::function<void(Player&)> open;
    // A function, since the point is known only once `open` has run: the ring cards, for instance,
    // are dealt to different slots each time.
    std::function<Vec2(const Player&)> place;
    std::function<Vec2(const Player&)> elsewhere;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the bytes of the struct.
void PrintTo(const Button& button, std::ostream* out) {
    *out << button.name;
}

// The picture comes first so that `std::bind_front` can fix it and leave a function of the game
// alone, which is what `place` and `elsewhere` hold.
Vec2 centreOf(const char* picture, const Player& game) {
    return game.centreOf(picture);
}

/// Opens a level's scene and waits `seconds` for it to settle.
std::function<void(Player&)> opened(int level, double seconds) {
    // Captured by copy: the function runs in SetUp, long after `level` and `seconds` have gone out
    // of scope.
    return [=](Player& game) {
        game.openLevel(level);
        game.wait(seconds);
    };
}

/// The same point on any screen.
std::function<Vec2(const Player&)> fixed(Vec2 point) {
    return [=](const Player&) { return point; };
}

// Where `elsewhere` is itself a button, as for Rite or CardCategory, a drag between the two must
// press neither, so the test covers both buttons at once.
const Button kButtons[] = {
    {"Play", [](Player& game) { game.wait(1.5); }, std::bind_front(centreOf, "Play.png"), fixed({600, 600})},
    {"ChatSend", opened(1, 4), std::bind_front(centreOf, "Talking_Send.png"), fixed({384, 600})},
    {"RingCard", [](Player& game) { game.openLevel(2); },
     [](const Player& game) { return placeOfCard(game, 1, 0); },
     [](const Player& game) { return placeOfCard(game, 2, 0); }},
    {"Rite",
     [](Player& game) {
         game.openLevel(11);
         game.tap("Shoe-hide.png", 1);
     },
     std::bind_front(centreOf, "Mala_btn.png"), std::bind_front(centreOf, "Sindur_btn.png")},
    {"CardCategory", opened(3, 2.1), std::bind_front(centreOf, "invitation_Button1.png"),
     std::bind_front(centreOf, "invitation_Button2.png")},
    {"MandapArrow", opened(9, 2.1), std::bind_front(centreOf, "Next.png"),
     std::bind_front(centreOf, "mandup_button1.png")},
    {"WeddingThumbnail",
     [](Player& game) {
         game.openLevel(10);
         game.wait(0.5);
         openCategory(game, weddingTabs().at(1));
     },
     [](const Player& game) { return thumbnailsInView(game).at(0).box.centre(); },
     [](const Player& game) { return thumbnailsInView(game).at(1).box.centre(); }},
    {"WeddingTab", [](Player& game) { game.openLevel(10); },
     [](const Player& game) { return game.centreOf(weddingTabs().at(1)); },
     [](const Player& game) { return game.centreOf(weddingTabs().at(2)); }},
    {"MakeupPageArrow",
     [](Player& game) {
         game.openLevel(8);
         game.wait(0.5);
         openCategory(game, makeupIcons().at(0));
     },
     [](const Player& game) { return pageArrow(game, kSideNext).box.centre(); },
     [](const Player& game) { return thumbnailsInView(game).at(0).box.centre(); }},
    {"MakeupToggle", opened(8, 0.5), std::bind_front(centreOf, "Mackup_PanleDown.png"), fixed({384, 600})},
    {"ReceptionFail",
     [](Player& game) {
         game.openLevel(13);
         for (int life = 0; life < 3; ++life) getCaught(game);
     },
     std::bind_front(centreOf, "Reset.png"),
     [](const Player& game) { return game.inView("Level.png").front().box.centre(); }},
    {"Dancer", [](Player& game) { game.openLevel(7); }, std::bind_front(centreOf, "Mom.json"),
     fixed({384, 900})},
};

class ButtonPress : public testing::WithParamInterface<Button>, public GameTest {
protected:
    // Reaching the button may itself take taps, so the sounds heard so far are thrown away;
    // otherwise a tap from the opening would count as a press.
    void SetUp() override {
        GetParam().open(game);
        std::ignore = game.heard();
    }
};
INSTANTIATE_TEST_SUITE_P(Of, ButtonPress, testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ButtonPress, OnlyATouchThatWentDownOnTheButtonPressesIt) {
    // Both points are read before any touch, and the press that must succeed comes last, since it
    // may change what stands there.
    const Vec2 button = GetParam().place(game);
    const Vec2 elsewhere = GetParam().elsewhere(game);
    // One drag ends on the button and the other starts on it; a single check after both suffices,
    // since neither may play the tap.
    game.drag(elsewhere, button, 4);
    game.drag(button, elsewhere, 4);
    EXPECT_THAT(game.heard(), Not(Contains("tap.mp3")));
    // The finger leaves and returns without lifting, so only where it went down and where it came
    // up may decide.
    game.down(0, button);
    game.move(0, elsewhere);
    game.move(0, button);
    game.up(0);
    EXPECT_THAT(game.heard(), Contains("tap.mp3")) << "slid off and back";
}

}  // namespace
