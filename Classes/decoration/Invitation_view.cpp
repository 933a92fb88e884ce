/*
 * Routes touches to the card's stickers, its pens or the panel, with touchMode saying what a
 * moving finger works on. A sticker is let go when its gesture ends, while a pen stays chosen
 * until it is dropped. Panel presses are read when a finger lifts, except for pens, which are
 * taken up as it lands. Most presses schedule their effect, so the page turn, the closing of a row
 * and the applied choice come a little later and read the selection as it is then.
 */
#include "Classes/decoration/Invitation_view.h"

#include "Classes/shell/mHelper.h"

using namespace engine;

namespace {

struct Row {
    const char* thumbPictures;
    // A row that starts with none has one picture fewer: 13 thumbnails stand for 12 stickers.
    int thumbCount;  ///< With the none thumbnail.
    bool startsWithNone;
    float firstX;
    float gap;
};

// Entry number - 1 belongs to category number, so the rows must follow InvitationCategory.
constexpr Row kRows[] = {
    {"invitation_card_thumb{}.png", InvitationCard::kDesignCount, false, 150, 10},
    {"invitation_sticker_thumb{}.png", 13, true, 150, 10},
    {"invitation_text_sticker_thumb{}.png", 11, true, 150, 10},
    {InvitationPen::kPictures, InvitationPen::kPenCount, false, 120, 0},
};
constexpr int kCategoryCount = std::size(kRows);
constexpr float kGapAfterEraser = 30;

// Between the ink at 5000 and the eraser's cursor at 10000, so that ink passes under the panel and
// the cursors over it.
constexpr int kPanelZ = 6000;
constexpr int kCardBurstZ = 10000;

constexpr float kTallPanelY = -130;
constexpr float kTallPanelScale = 1.2f;
constexpr float kTallCardScale = 1.1f;

constexpr float kLeaveStagger = 0.1f;
constexpr float kLeaveTime = 0.6f;
constexpr float kButtonGrowTime = 0.1f;

}  // namespace

void Invitation_view::buildSet() {
    addSettingsAndMusic();
    background = addSprite(this, "invitation_BG.png", windowCentre());
    // The card must be there before the pen, which takes its layer and the eraser's first position
    // from it.
    invitation.build(this);
    pen.build(invitation.card);
    buildPanel();
    stickers.build(this);
    mHelper::SetMultiTouch(true);
    // Comes last because it rescales nodes that the steps above create.
    if (isIphone5) fitTallScreen();
}

void Invitation_view::buildPanel() {
    addPanel(isIphone5 ? kTallPanelY : kPanelY, kPanelZ);
    thumbArrows.add(panelLayer, kArrowZ);
    thumbArrows.putAway();
    addCategoryButtons("invitation_Button{}.png", kCategoryCount);
    for (int number = 1; number <= kCategoryCount; ++number) addRow(number);
    // The eraser in the first slot stays where it is, and the coloured pens all move right to
    // leave a wider gap.
    for (Vec2& slot : std::span(category(kPens).thumbSlots).subspan(1)) slot.x += kGapAfterEraser;
}

void Invitation_view::addRow(int number) {
    const Row& row = kRows[number - 1];
    const int pictureCount = row.startsWithNone ? row.thumbCount - 1 : row.thumbCount;
    if (row.startsWithNone) {
        logInfo("{}Val {} ", number, 1);
        // Goes in before the pictures, so it is the row's first thumbnail; its item number, 90, is
        // clear of theirs.
        addThumb(number, "none.png", InvitationStickers::kNone, kButtonY, kButtonZ);
    }
    for (int item = 1; item <= pictureCount; ++item) {
        addThumb(number, numbered(row.thumbPictures, item), item, kButtonY, kButtonZ);
    }
    // The narrow none thumbnail does not set the spacing: its slot takes a picture on the other pages.
    const auto pictures = std::span(category(number).thumbs).last(pictureCount);
    category(number).thumbSlots = slotsFor(pictures, {row.firstX, kButtonY}, row.gap);
}

void Invitation_view::fitTallScreen() {
    squeezeOnTallScreen(background);
    // This also widens the area that takes ink, since usePen passes on the card's bounding box.
    invitation.card->setScale(kTallCardScale);
    panelBackground->setScale(kTallPanelScale);
}

bool Invitation_view::onTouchBegan(Touch* touch, Event*) {
    notePanelTouch(*touch);
    // Further fingers belong to the held sticker wherever they land, so they neither choose a pen
    // nor take the other sticker.
    if (isStickerHeld()) {
        stickers.join(*touch);
        return true;
    }
    // Comes before the grab, so a finger on a pen's thumbnail sets the mode to Pen and cannot take
    // a sticker as well.
    if (selectedCategory == kPens) choosePenUnderTouch();
    if (touchMode == TouchMode::Nothing && stickers.grab(touchPoint)) {
        touchMode = stickers.holdsPicture() ? TouchMode::PictureSticker : TouchMode::TextSticker;
    }
    // The first finger holds the sticker, which others may join, or the pen, which draws for it alone.
    if (touchMode != TouchMode::Nothing && !isHolding()) takeHold(*touch);
    // A finger that lands on a sticker while another holds the pen only taps it, and ends no stroke.
    if (holds(*touch)) stickers.collect(*touch, touchPoint);
    return true;
}

void Invitation_view::onTouchMoved(Touch* touch, Event*) {
    const int touchCount = stickers.touchCount();
    logInfo("touchNumber {}", touchCount);
    if (touchMode == TouchMode::PictureSticker) logInfo("touches {0} touchNumber{0}", touchCount);

    if (isStickerHeld()) stickers.follow(*touch, touchPoint);
    // Only the finger that holds the pen draws; moves of other fingers are passed over.
    if (touchMode == TouchMode::Pen && holds(*touch)) usePen(strokeOf(*touch));
}

void Invitation_view::onTouchEnded(Touch* touch, Event* event) {
    notePanelTouch(*touch);
    // The gesture ends before the panel is read. An arrow pressed by the finger that held the pen
    // then finds the pen free, and putPenAway can drop it at once.
    onTouchCancelled(touch, event);

    if (const auto turn = thumbArrows.turnBy(panelPress)) {
        pressArrow(*turn);
    } else if (pressCloseButton()) {
        scheduleOnce(&Invitation_view::CloseThumb, kButtonDelay);
    }

    if (selectedCategory == kNoCategory) {
        pressCategoryButtons();
    } else if (selectedCategory != kPens && pressThumb()) {
        scheduleOnce(&Invitation_view::SetCard, kApplyDelay);
    }
}

// A finger that was down before the sticker was taken plays no part in its gesture.
void Invitation_view::onTouchCancelled(Touch* touch, Event*) {
    // One lifted finger ends the gesture for all that work the sticker; those still down must
    // touch again to go on.
    if (holds(*touch) || stickers.isWorkedBy(*touch)) endGesture();
}

bool Invitation_view::isStickerHeld() const {
    return touchMode == TouchMode::PictureSticker || touchMode == TouchMode::TextSticker;
}

void Invitation_view::endGesture() {
    letGo();
    // Clears the flag and acts on it in one step, so a pen is put off only once.
    if (std::exchange(penLeavesWithFinger, false)) dropPen();
    // A chosen pen keeps its mode here and is ready for the next touch.
    if (isStickerHeld()) touchMode = TouchMode::Nothing;
    stickers.release();
    pen.hideCursors();
}

// The chosen pen's thumbnail pulses without end, so it cannot be chosen again.
void Invitation_view::choosePenUnderTouch() {
    Sprite* chosen = thumbUnderTouch();
    if (!chosen) return;
    markCategoryUsed();
    LevelComplet();

    // Must come before selectedTag changes, because dropPen finds the old pen's thumbnail through
    // the selected item.
    dropPen();
    penLeavesWithFinger = false;  // The finger that draws takes up the pen chosen now.
    touchMode = TouchMode::Pen;
    selectedTag = chosen->tag();
    playTap();
    if (selectedItem() == InvitationPen::kEraser) {
        pen.chooseEraser(touchPoint);
    } else {
        logInfo("Select{} {}", selectedTag, selectedItem());
        pen.chooseColour(selectedItem());
    }
    chosen->runAction(repeatForever(pulse()));
}

void Invitation_view::dropPen() {
    // Makes the call harmless when no pen is chosen, as for an arrow pressed in the card row.
    if (touchMode != TouchMode::Pen) return;
    touchMode = TouchMode::Nothing;
    if (selectedCategory != kPens) return;  // The row has closed, which stilled its thumbnails.
    thumb(selectedItem())->stopAllActions();
    thumb(selectedItem())->setScale(1);
}

void Invitation_view::putPenAway() {
    if (touchMode == TouchMode::Pen && isHolding()) {
        // The stroke goes on for now, and endGesture drops the pen when the finger lifts.
        penLeavesWithFinger = true;
    } else {
        dropPen();
    }
}

void Invitation_view::usePen(const Stroke& stroke) {
    if (pen.isEraserChosen()) {
        pen.erase(stroke);
    } else {
        // Ink is kept to the card, while the eraser above works without that limit.
        pen.draw(stroke, invitation.card->boundingBox());
    }
}

void Invitation_view::pressCategoryButtons() {
    for (int number = 1; number <= kCategoryCount; ++number) {
        if (!isHitWhileIdle(categoryButtons[number - 1], panelPress)) continue;
        pressCategory(number);
        scheduleOnce(&Invitation_view::ThumbPress, kButtonDelay);
        // The pen row takes a single finger; the others need two for pinching a sticker.
        // CloseThumb turns this back on.
        mHelper::SetMultiTouch(number != kPens);
    }
}

void Invitation_view::pressArrow(Turn turn) {
    acceptTap();
    thumbArrows.button(turn)->runAction(pulse());
    putPenAway();
    const bool forwards = turn == Turn::Next;
    // Asked for before the scheduled turn moves the counters, so it still names the thumbnails on
    // show. For pens it leaves out the eraser.
    const ThumbPage leaving = pages.paged();
    for (int i = 0; i < leaving.count; ++i) {
        slideAway(thumb(leaving.first + i), kLeaveStagger * static_cast<float>(i + 1),
                  forwards ? kLeftWing : kRightWing);
    }
    // Five pens start to leave at 0.1 to 0.5, so the next page, at 0.6, comes after the last has
    // set off.
    scheduleOnce(forwards ? &Invitation_view::OpenThumb : &Invitation_view::Prev_Press, kLeaveTime);
}

void Invitation_view::ThumbPress() {
    showCategoryButtons(false);
    const float arrival = bringIn(pages.open(selectedCategory), /*withBounce=*/true);
    for (Sprite* button : {closeButton, thumbArrows.button(Turn::Next), thumbArrows.button(Turn::Prev)}) {
        growIn(button, arrival, kButtonGrowTime);
    }
}

void Invitation_view::showPage(const ThumbPage& page) {
    bringIn(page);
    // The pages have already moved on when this runs, so both questions are about the page coming
    // in.
    setActive(thumbArrows.button(Turn::Next), !pages.isLast());
    setActive(thumbArrows.button(Turn::Prev), !pages.isFirst());
}

void Invitation_view::CloseThumb() {
    mHelper::SetMultiTouch(true);
    // Comes before closeRow, since the pen's thumbnail can be stilled only while its row is open.
    putPenAway();
    // A finger still drawing needs its mode until it lifts.
    if (!penLeavesWithFinger) {
        selectedTag = 0;
        touchMode = TouchMode::Nothing;
    }
    closeRow();
}

void Invitation_view::SetCard() {
    markCategoryUsed();
    if (selectedCategory == kCards) {
        invitation.showDesign(selectedItem());
        sparkle(this, invitation.card->position(), kCardBurstZ);
    } else if (selectedCategory == kPictureStickers) {
        stickers.choosePicture(selectedItem());
    } else {
        // Only the text stickers are left, because onTouchEnded does not schedule this for pens.
        stickers.chooseText(selectedItem());
    }
    setTouchOn();
    LevelComplet();
}

void Invitation_view::LevelComplet() {
    // Asked after each choice, as the categories may be used in any order.
    if (isEveryCategoryUsed()) completeLevel();
}
