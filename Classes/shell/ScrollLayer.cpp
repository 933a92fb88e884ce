#include "Classes/shell/ScrollLayer.h"

#include "Classes/common/DesignSpace.h"
#include "engine/Engine.h"

using namespace engine;

bool ScrollLayer::init(Pages pages, int offset, float x, float y) {
    if (!Layer::init()) return false;
    logInfo("Come init");
    currentScreen = 1;
    scrollHeight = static_cast<int>(windowSize().height) - offset;
    for (int i = 0; i < std::ssize(pages); ++i) {
        logInfo("Come in {}", i);
        pages[i]->setAnchor(kAnchorCentre);
        pages[i]->setPosition({x, static_cast<float>(scrollHeight * i) + y});
        addChild(pages[i]);
    }
    return true;
}

float ScrollLayer::parkingX() {
    return windowSize().width + 200;
}

void ScrollLayer::setToPage(int page) {
    runAction(easeBackOut(moveTo(0, {0, heightShowing(page)})));
    currentScreen = page;
    changePageIndicator();
}

void ScrollLayer::moveToBack(int page, float wait, float duration) {
    runAction(sequence(delay(wait), moveTo(duration, {parkingX(), heightShowing(page)})));
}
