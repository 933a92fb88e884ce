/*
 * Chooses one thumbnail in each category of the bottom panel, for the mandap and for the
 * invitation. An open row is closed before the next category button is tapped, and each tap is
 * followed by a wait, since the next step looks for pictures that the panel may still be moving.
 */
#include "tests/support/walkthroughs/Decoration.h"

#include "Classes/common/Stage.h"
#include "tests/support/Walkthroughs.h"

namespace {

constexpr double kLongestPanelMove = 2.1;

}  // namespace

void closeThumbs(Player& player) {
    if (player.sees("mandup_Panel_close.png")) player.tap("mandup_Panel_close.png", 0.5);
}

void openMandapCategory(Player& player, int category) {
    closeThumbs(player);
    const std::string button = numbered("mandup_button{}.png", category);
    // A button out of view is sought with a single page turn: forwards for categories 3 to 6,
    // backwards for 1 and 2.
    if (!player.sees(button)) turnThumbPage(player, category > 2 ? "Next.png" : "Prev.png");
    player.tap(button, kLongestPanelMove);
}

void openInvitationCategory(Player& player, int category) {
    closeThumbs(player);
    player.tap(numbered("invitation_Button{}.png", category), kLongestPanelMove);
}

void turnThumbPage(Player& player, const std::string& arrow) {
    player.tap(arrow, kLongestPanelMove);
}

void chooseThumb(Player& player, const std::string& thumb) {
    player.tap(thumb, 0.5);
}

void finishMandap(Player& player) {
    player.wait(kLongestPanelMove);
    int category = 0;
    for (const char* thumb :
         {"mandup_wall_thumb2.png", "mandup_carpet_thumb3.png", "mandup_piller_thumb4.png",
          "mandup_curtain_thumb5.png", "mandup_decoration_thumb2.png", "mandup_kund_thumb3.png"}) {
        // The place in the list is the category's number: the wall thumbnail goes with
        // `mandup_button1.png`, the kund with `mandup_button6.png`. A thumbnail moved in the list
        // would be sought in the wrong row.
        openMandapCategory(player, ++category);
        chooseThumb(player, thumb);
    }
}

void finishInvitation(Player& player) {
    player.wait(kLongestPanelMove);
    int category = 0;
    for (const char* thumb : {"invitation_card_thumb2.png", "invitation_sticker_thumb1.png",
                              "invitation_text_sticker_thumb2.png", "invitation_pen_thumb3.png"}) {
        openInvitationCategory(player, ++category);
        chooseThumb(player, thumb);
    }
}
