/*
 * Creates the hall's sprites, labels and skeletons, and takes the closing photo by drawing chosen
 * nodes into a texture. The adding methods fill the member pointers on which the later steps rely,
 * so `fitTallScreen` and `TakePhoto` come after all of them. Names get the most care: each is
 * given a font size, then scaled to fit the part of its plate that the gear leaves free. The fail
 * panel and the photo's figures are made at the start but kept out of sight until needed.
 */
#include "Classes/ceremony/ReceptionSet.h"

#include <tuple>
#include <vector>

#include "Classes/ceremony/ReceptionLook.h"
#include "Classes/common/Lettering.h"
#include "Classes/common/StoredKeys.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

enum ZOrder { kPhotographerZ = 6, kFailZ = 20, kBlankPhotoZ = 21, kPhotoZ = 25, kFrameZ = 30 };

constexpr const char* kFont = "CHERRYSWASH-BOLD.TTF";
constexpr const char* kFailText =
    "Oops!! Relex, Breathe, Go with the flow and eat chocolate. sure you will win";
constexpr float kFailTextSize = 35;
constexpr float kFailTextWidth = 400;
constexpr Color kFailInk{151, 16, 19};

constexpr float kPlateY = 879.89f;
constexpr float kNameWidth = 300;
constexpr Color kNameInk{255, 4, 18};
constexpr float kFullNameSize = 35;
constexpr float kLongNameSize = 20;
constexpr float kVeryLongNameSize = 13;
constexpr std::size_t kLongName = 7;  // Letters, so that a name in any script is set as large.
constexpr std::size_t kVeryLongName = 11;
constexpr std::size_t kTiltedName = 7;  // Bytes.
constexpr float kLongNameTilt = 20;
/// The cream inside the plate's moulding, in the plate picture's space, clear of its notched corners. A name
/// stands in its middle, 25 above the plate's.
constexpr Rect kNamePanel{29, 135, 172, 92};

constexpr Vec2 kBarPosition{385, 987.72f};
constexpr Vec2 kFirstLife{588.66f, 985.72f};
/// A tall screen stretches the hall, which lowers the stage and all who stand on it.
constexpr Vec2 kTallStageDrop{0, -70};
constexpr Vec2 kPhotoDrop{0, -100};

Label* addText(Node* parent, const std::string& text, float size, float width, Vec2 position, Color color) {
    Label* label =
        parent->addChild(Label::create(text, {kFont, size, {width, 0}, HorizontalAlignment::Centre}));
    label->setPosition(position);
    label->setTextColor(color);
    return label;
}

// Up to 6 letters get size 35, 7 to 10 get 20, and 11 or more get 13.
float sizeToFit(const std::string& name) {
    const std::size_t letters = countLetters(name);
    if (letters < kLongName) return kFullNameSize;
    return letters < kVeryLongName ? kLongNameSize : kVeryLongNameSize;
}

/// The panel, or where the gear hangs over it, the parts beside the gear: below it and to its right.
std::vector<Rect> roomsBeside(const Setting_panel& panel, const Sprite& plate) {
    // Brings the gear's box from window space into the plate's own space, in which `kNamePanel` is
    // measured.
    const Rect gear = plate.toWindow().inverse().apply(panel.settingItem->windowBox());
    if (!gear.intersects(kNamePanel)) return {kNamePanel};
    // With y pointing up, the first room ends at the gear's lower edge and the second starts at
    // its right edge. A gear with its bottom at 200 and its right edge at 90 leaves a room of 172
    // by 65 below and one of 111 by 92 to the right.
    return {Rect{kNamePanel.x, kNamePanel.y, kNamePanel.width, gear.y - kNamePanel.y},
            Rect{gear.right(), kNamePanel.y, kNamePanel.right() - gear.right(), kNamePanel.height}};
}

/// Sets the name in the middle of whichever room lets it stand largest, the first of equals.
void fitIntoBest(Label* label, const std::vector<Rect>& rooms) {
    // Resets scale, wrap width and position on each call, so that one trial does not influence the
    // next. The resulting scale tells how well the room suits the name.
    const auto fitIn = [label](const Rect& room) {
        label->setScale(1);
        label->setWrapWidth(kNameWidth);
        label->setPosition(room.centre());
        fitInto(label, room);
        return label->scaleX();
    };
    Rect best;
    float bestScale = 0;
    for (const Rect& room : rooms) {
        if (const float scale = fitIn(room); scale > bestScale)
            std::tie(best, bestScale) = std::pair{room, scale};
    }
    // After the loop the label still stands as fitted to the last room, so it is fitted again only
    // if another room won. `rooms` must not be empty.
    if (best != rooms.back()) fitIn(best);
}

Label* addName(Sprite* plate, const std::string& name, float size, const Setting_panel& panel) {
    Label* label = addText(plate, name, size, kNameWidth, {}, kNameInk);
    // Goes by bytes where `sizeToFit` goes by letters: three letters of three bytes each make 9,
    // so such a name is tilted though it keeps the full font size.
    if (name.size() >= kTiltedName) label->setRotation(kLongNameTilt);
    fitIntoBest(label, roomsBeside(panel, *plate));
    return label;
}

Sprite* addHidden(Node* parent, const char* picture, Vec2 position, float scale = 1, int zOrder = 0) {
    Sprite* sprite = addSprite(parent, picture, position, zOrder);
    sprite->setScale(scale);
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

void ReceptionSet::addHall() {
    background = addSprite(this, "Reception_BG.png", windowCentre());
    leftGift = addSprite(this, "Reception_Left_Gift.png", {687, 427.64f});
    rightGift = addSprite(this, "Reception_Right_gift.png", {86.99f, 431.63f});
    addNamePlates();
    flowerShower =
        addParticles(this, "reception_flower.plist", nearTop({windowCentre().x, -windowSize().height}), 0);
    photoPapa = addHidden(this, "photo_papa.png", {189.82f, 607.84f}, 1.2f);
    photoMom = addHidden(this, "photo_mom.png", {600.62f, 627.31f}, 0.55f);
}

// Needs the setting panel to exist, since the fit reads where its gear hangs. The groom's name
// starts from a size that depends on its length and the bride's from the full size; both are then
// fitted to their plates.
void ReceptionSet::addNamePlates() {
    groomName = director().settings().text(kGroomNameKey);
    brideName = director().settings().text(kBrideNameKey);
    groomPlate = addSprite(this, "Reception_Name_plate.png", nearTop({650.56f, kPlateY}));
    bridePlate = addSprite(this, "Reception_Name_plate.png", nearTop({132.91f, kPlateY}));
    groomLabel = addName(groomPlate, groomName, sizeToFit(groomName), *settingPanel);
    brideLabel = addName(bridePlate, brideName, kFullNameSize, *settingPanel);
}

void ReceptionSet::addCouple() {
    couple = addCharacter(this, "Reception", {371.02f, 336.79f}, 0);
    wearReceptionLook(couple);
    queueAtRandom(couple, kIdleTrack);
}

void ReceptionSet::addScore() {
    progressBack = addSprite(this, "Reception_Progresbar_back.png", nearTop(kBarPosition));
    progressBar = addChild(ProgressTimer::create("Reception_Fill.png"));
    progressBar->setPosition(nearTop(kBarPosition));

    Vec2 position = nearTop(kFirstLife);
    // Fills the member array through the reference, left to right, each icon one picture width
    // after the one before.
    for (Sprite*& icon : lifeIcons) {
        icon = addSprite(this, "Reception_Life.png", position);
        position.x += icon->contentSize().width;
    }
}

void ReceptionSet::addPhotographer() {
    photographer = addCharacter(this, "Photographer", nearBottom({656, -50}), kPhotographerZ);
}

void ReceptionSet::addFailPanel() {
    failOverlay = addHidden(this, "Black.png", windowCentre(), 1, kFailZ);
    failPanel = addSprite(this, "recption_panel.png", windowCentre(), kFailZ);
    addText(failPanel, kFailText, kFailTextSize, kFailTextWidth, {271.19f, 378.22f}, kFailInk);
    resetButton = addSprite(this, "Reset.png", {515.78f, 349.27f}, kFailZ);
    levelButton = addSprite(this, "Level.png", {253.71f, 349.27f}, kFailZ);
    // These start at scale 0 rather than invisible, so that `LevelFail` can make them grow. The
    // text is a child of the panel and grows with it, whereas the buttons belong to the layer and
    // need scaling of their own.
    for (Sprite* part : {failPanel, resetButton, levelButton}) part->setScale(0);
}

void ReceptionSet::addPhoto() {
    photoFrame = addHidden(this, "rec_frame.png", windowCentre(), 1, kFrameZ);
    photoMan = addHidden(this, "photo_man1.png", {492.32f, 640.79f});
    photoBoy = addHidden(this, "photo_boy.png", {516.78f, 535.48f}, 0.65f);
    photoGirl = addHidden(this, "photo_girl.png", {234.75f, 514.5f}, 0.65f);
    // The empty texture waits at 21 and is raised to 25 once the picture is taken, still below the
    // frame at 30.
    photoTexture = addChild(RenderTexture::create(windowSize()), kBlankPhotoZ);
    photoTexture->setPosition(windowCentre());
}

void ReceptionSet::fitTallScreen() {
    squeezeOnTallScreen(background);
    coverWindow(failOverlay);
    couple->shift(kTallStageDrop);
    // The relatives are moved while hidden, so that they stand level with the lowered couple when
    // the photo is taken.
    for (Sprite* relative : relatives()) relative->shift(kTallStageDrop);
}

void ReceptionSet::TakePhoto() {
    // They are shown and hidden again within this one call, so they appear in the picture but not
    // in the hall.
    for (Sprite* relative : relatives()) relative->setVisible(true);
    playSound("effect_clap.mp3");
    // Each capture is drawn over the earlier ones, so this order sets the depth: hall, plates, the
    // parents, the couple, and then the other three in front.
    photoTexture->capture(*background);
    photographPlate(bridePlate);
    photographPlate(groomPlate);
    for (Node* sitter : std::array<Node*, 6>{photoPapa, photoMom, couple, photoMan, photoBoy, photoGirl})
        photoTexture->capture(*sitter);
    for (Sprite* relative : relatives()) relative->setVisible(false);

    // The shift adds to the present position, so a second call would lower the picture by another
    // 100.
    photoTexture->shift(kPhotoDrop);
    photoTexture->setZOrder(kPhotoZ);
    photoFrame->setVisible(true);
}

/// On a tall screen the plates hang above what the photo takes in, so they come down for it.
void ReceptionSet::photographPlate(Sprite* plate) {
    const Vec2 hook = plate->position();
    // `kPlateY` is the height before `nearTop` adjusts it to the window. The plate is put back on
    // its hook straight after the capture.
    plate->setPositionY(kPlateY);
    photoTexture->capture(*plate);
    plate->setPosition(hook);
}
