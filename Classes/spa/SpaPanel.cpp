/*
 * Lays out the spa's shelf: a background board and the thumbnails of the tools, grouped into six
 * pages. build() creates the thumbnails first and then hands PanelPages a list that pairs them
 * with their places along the shelf. The shower and the towel are single sprites that several
 * pages share.
 */
#include "Classes/spa/SpaPanel.h"

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Stage.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 10;
constexpr Vec2 kPanelCorner{0, 10};
constexpr Vec2 kBoard{385, 100};

}  // namespace

void SpaPanel::build(Node* parent) {
    panelLayer = parent->addChild(Layer::create(), kPanelZ);
    panelLayer->setPosition(nearBottom(kPanelCorner));
    panelBg = addSprite(panelLayer, "Panel_hairsalon.png", kBoard);
    addThumbnails();
    // The pages hold pointers to the thumbnails, so layOutPages() must run after addThumbnails();
    // before it they are all null.
    pages.build(panelLayer, layOutPages());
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
    // The slices' z-orders of 1 and 2 put them above their plate, which has 0.
    cucumberThumb = {addThumb("Spa_Panel_cucumber.png", 150.64f, 1),
                     addThumb("Spa_Panel_cucumber.png", 146.53f, 2)};
    steamerThumb = addThumb("Spa_SteamerThumb.png", 186.95f);
}

Sprite* SpaPanel::addThumb(const std::string& picture, float y, int zOrder) {
    return addSprite(panelLayer, picture, {PanelPages::kLeftWing, y}, zOrder);
}

// The order of the pages must match kRoundOfPage in Spa.cpp: page 1 is the soap, pages 2 to 4 the
// masks, page 5 the eye pads and skin tools, page 6 the steam.
std::vector<PanelPages::Page> SpaPanel::layOutPages() const {
    const PanelPages::Place shower{showerThumb, 374};
    const PanelPages::Place towel{towelThumb, 579.21f};
    const auto maskPage = [&](int i) {
        return PanelPages::Page{{maskThumb[i], 165.88f}, {brushThumb[i], 233.31f}, shower, towel};
    };
    // clang-format off
    return {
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
