/*
 * Builds the bottom panel from one icon table and answers which category a point hits. A category
 * drawn with two pictures has two rows, so a tap on either finds it and both pulse together. The
 * pages object slides the icons in and out page by page, while toggle moves the whole layer; a
 * hidden panel reports no hits.
 */
#include "Classes/dressup/CategoryPanel.h"

#include "Classes/common/Effects.h"
#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "Classes/dressup/MakeupCategory.h"

using namespace engine;

namespace {

using enum MakeupCategory::Number;

constexpr int kPageCount = 5;
constexpr Vec2 kBoard{385, 100};
constexpr float kTallBoardStretch = 1.2f;

constexpr float kShownY = 10;
constexpr float kTallShownY = -130;
constexpr float kHiddenY = -400;
constexpr float kToggleTime = 0.3f;

float shownY() {
    // On tall screens the layer rests 140 lower, under a board stretched by 1.2.
    return isIphone5 ? kTallShownY : kShownY;
}

}  // namespace

struct CategoryPanel::Icon {
    int page;
    int category;
    Part part;
    const char* picture;
    Vec2 home;
};

const CategoryPanel::Icon CategoryPanel::kIcons[] = {
    {1, Hair, &CategoryPanel::iconHair, "Panel_Hair.png", {146.96f, 179.6f}},
    {1, EyeBall, &CategoryPanel::iconEyeBall, "Panel_Eyeball.png", {382, 130.76f}},
    {1, EyeLash, &CategoryPanel::eyeLashBox, "Panel_BOx.png", {614.12f, 150.64f}},
    {1, EyeLash, &CategoryPanel::eyeLashPen, "Panel_Pen.png", {653.56f, 179.17f}},
    {2, EyeShadow, &CategoryPanel::eyeShadowBox, "Panel_EyelShadowBox.png", {137.46f, 163.61f}},
    {2, EyeShadow, &CategoryPanel::eyeShadowBrush, "Panel_EyelShadowBrush.png", {218.83f, 162.53f}},
    {2, EyeBrow, &CategoryPanel::iconEyeBrow, "Panel_Eyebrow.png", {383.51f, 131.19f}},
    {2, EyeLiner, &CategoryPanel::iconEyeLiner, "Panel_Eyeliner.png", {599.64f, 123.62f}},
    {3, Blusher, &CategoryPanel::blushBox, "Panel_blushBox.png", {164.47f, 155.18f}},
    {3, Blusher, &CategoryPanel::blushBrush, "Panel_blushBrush.png", {241.3f, 166.2f}},
    {3, Lipstick, &CategoryPanel::lipstick, "Mackup_panel_lipsttick11.png", {376.39f, 179.58f}},
    {3, NoseRing, &CategoryPanel::iconNoseRing, "Panel_Nosering.png", {591.64f, 172.04f}},
    {4, Tikka, &CategoryPanel::iconTikka, "Panel_Tikka.png", {225.31f, 145.67f}},
    {4, Earring, &CategoryPanel::iconEarring, "Panel_Earring.png", {554.68f, 175.06f}},
    {5, Necklace, &CategoryPanel::iconNecklace, "Panel_Necklace.png", {208.88f, 144.59f}},
    {5, Bindi, &CategoryPanel::iconBindi, "Panel_Bindi.png", {548.2f, 155}},
};

CategoryPanel::CategoryPanel() {
    setPositionY(shownY());
    panelBg = addSprite(this, "Mackup_bottumPanel.png", kBoard);
    if (isIphone5) panelBg->setScale(kTallBoardStretch);
    addIcons();
    addToolShadows();
}

void CategoryPanel::addIcons() {
    // Pages in the table count from 1 and index this vector from 0: the blusher's page 3 goes to
    // iconPages[2]. A page above kPageCount would fall outside it.
    std::vector<PanelPages::Page> iconPages(kPageCount);
    for (const Icon& icon : kIcons) {
        this->*icon.part = addSprite(this, icon.picture, icon.home);
        iconPages[icon.page - 1].push_back({this->*icon.part, icon.home.x});
    }
    pages.build(this, std::move(iconPages));
}

// The shadows are children of the tools, so they move, stretch and flatten with them.
void CategoryPanel::addToolShadows() {
    addSprite(eyeShadowBrush, "Panel_EyelShadowshadow.png", {28.48f, -20.77f});
    addSprite(blushBrush, "Panel_blushShadow.png", {33.5f, -4.56f});
    addSprite(lipstick, "Panel_Defult_lipsttickShadow.png", {20, -2.38f});
    addSprite(lipstick, "Panel_Defult_lipsttickShadow1.png", {20, 90.46f}, -1);
}

int CategoryPanel::categoryAt(Vec2 point, int open) const {
    if (panelHidden) return None;
    for (const Icon& icon : kIcons) {
        // The eyeball icon does not answer until its running action ends; the others answer at any
        // time. Passing over the open category keeps a second tap from opening it again.
        const bool isReady = icon.category != EyeBall || iconEyeBall->isIdle();
        if (icon.category != open && isReady && (this->*icon.part)->contains(point)) return icon.category;
    }
    return None;
}

void CategoryPanel::pulseIcons(int category) {
    for (const Icon& icon : kIcons) {
        if (icon.category == category) (this->*icon.part)->runAction(pulse());
    }
}

void CategoryPanel::toggle() {
    // The flag flips before the slide, so categoryAt finds nothing from the moment the panel
    // starts down, and finds icons again as soon as it starts up.
    panelHidden = !panelHidden;
    runAction(moveTo(kToggleTime, {position().x, panelHidden ? kHiddenY : shownY()}));
}
