#include "Classes/spa/SpaPanel.h"

#include "Classes/common/Effects.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Stage.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 10;
constexpr int kArrowZ = 15;
constexpr float kPanelY = 10;
constexpr float kSlideOutDelay = 0.1f;

// Where thumbnails wait outside the window.
constexpr float kLeftWing = -200;
constexpr float kRightExit = 1200;
constexpr float kRightEntrance = 1100;

void slide(Node* thumb, float wait, float x) {
    thumb->runAction(sequence(delay(wait), moveTo(SpaPanel::kSlideTime, {x, thumb->position().y})));
}

}  // namespace

void SpaPanel::build(Node* parent) {
    panelLayer = parent->addChild(Layer::create(), kPanelZ);
    panelLayer->setPositionY(kPanelY);
    panelBg = addSprite(panelLayer, "Panel_hairsalon.png", {385, 100});
    addThumbnails();
    nextArrow = addSprite(panelLayer, "Next.png", {733.96f, 137.24f}, kArrowZ);
    prevArrow = addSprite(panelLayer, "Prev.png", {30.69f, 136.16f}, kArrowZ);
    layOutPages();
    updateArrows();
}

void SpaPanel::addThumbnails() {
    soapThumb = addThumb("Soap_Thumb1.png", 142.21f);
    showerThumb = addThumb("Shower_Thumb.png", 163.61f);
    towelThumb = addThumb("Spa_Towel_Thumb.png", 134.65f);
    for (int i = 0; i < std::ssize(maskThumb); ++i) {
        maskThumb[i] = addThumb(numbered("Spa_Panel_Mask{}.png", i + 1), 152.15f);
        brushThumb[i] = addThumb(numbered("Spa_Panel_Brush{}.png", i + 1), 165.12f);
    }
    eyeDirtPlate = addThumb("Spa_Plate_EyeDut.png", 133.13f);
    leftPadThumb = addThumb("Spa_panel_Left_eye.png", 136.16f);
    rightPadThumb = addThumb("Spa_panel_Right_eye.png", 148.05f);
    tweezerThumb = addThumb("Spa_Twizzer_Thumb.png", 137.67f);
    pimpleThumb = addThumb("Pimpl_Thumb.png", 140.7f);
    pimpleThumb->setRotation(10);
    cucumberPlate = addThumb("Spa_Panel_Plate.png", 132.7f);
    cucumberThumb = {addThumb("Spa_Panel_cucumber.png", 150.64f, 1),
                     addThumb("Spa_Panel_cucumber.png", 146.53f, 2)};
    steamerThumb = addThumb("Spa_SteamerThumb.png", 186.95f);
}

Sprite* SpaPanel::addThumb(const std::string& picture, float y, int zOrder) {
    return addSprite(panelLayer, picture, {kLeftWing, y}, zOrder);
}

void SpaPanel::layOutPages() {
    const Place shower{showerThumb, 374};
    const Place towel{towelThumb, 579.21f};
    const auto maskPage = [&](int i) {
        return Page{{maskThumb[i], 165.88f}, {brushThumb[i], 233.31f}, shower, towel};
    };
    // clang-format off
    pages = {
        {{soapThumb, 172.9f}, shower, towel},
        maskPage(0),
        maskPage(1),
        maskPage(2),
        {{eyeDirtPlate, 197.32f}, {leftPadThumb, 242.82f}, {rightPadThumb, 156.47f},
         {tweezerThumb, 428.47f}, {pimpleThumb, 602.66f}},
        {{cucumberPlate, 197.86f}, {cucumberThumb[0], 159.46f}, {cucumberThumb[1], 245.37f},
         {steamerThumb, 413}, {towelThumb, 600}},
    };
    // clang-format on
}

void SpaPanel::updateArrows() {
    setActive(prevArrow, pageNo > 1);
    setActive(nextArrow, pageNo < std::ssize(pages));
}

bool SpaPanel::isArrowHit(Turn turn, Vec2 point) const {
    return arrow(turn)->contains(point) && isActive(arrow(turn));
}

void SpaPanel::leavePage(Turn turn) {
    playTap();
    arrow(turn)->runAction(repeat(2, pulse(0.9f)));
    for (const Place& place : shownPage()) {
        slide(place.thumb, kSlideOutDelay, turn == Turn::Next ? kLeftWing : kRightExit);
    }
    pageNo += static_cast<int>(turn);
    updateArrows();
}

void SpaPanel::showPage(Turn turn) {
    for (const Page& page : pages) {
        for (const Place& place : page)
            place.thumb->setPositionX(turn == Turn::Next ? kLeftWing : kRightEntrance);
    }
    for (const Place& place : shownPage()) slide(place.thumb, 0, place.x);
}

void SpaPanel::bringToRest(Sprite* thumb) const {
    thumb->stopAllActions();
    for (const Place& place : shownPage()) {
        if (place.thumb == thumb) thumb->setPositionX(place.x);
    }
}
