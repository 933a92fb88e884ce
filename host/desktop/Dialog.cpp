#include "host/desktop/Dialog.h"

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Stage.h"
#include "engine/Engine.h"
#include "engine/scene/Menu.h"

namespace host {
using namespace engine;
namespace {

// From the window centre.
constexpr Vec2 kTitlePosition{0, 95};
constexpr Vec2 kMessagePosition{0, -15};
constexpr Vec2 kAcceptPosition{-145, -155};
constexpr Vec2 kStayPosition{145, -155};
constexpr Vec2 kOnlyButtonPosition{0, -155};

constexpr float kTitleSize = 58;
constexpr float kMessageSize = 32;
constexpr Size kTextRoom{560, 140};
constexpr Color kInk = Color::hex(0x7a0c2c);

void addText(Node& panel, const std::string& text, const std::string& font, float size, Vec2 position) {
    Label* label =
        panel.addChild(Label::create(text, {font, size, {kTextRoom.width, 0}, HorizontalAlignment::Centre}));
    label->setPosition(windowCentre() + position);
    label->setScale(std::min(1.0f, kTextRoom.height / label->contentSize().height));
    label->setTextColor(kInk);
}

}  // namespace

Dialog::Dialog(Question question, const Viewport& viewport) : question_(std::move(question)) {
    Sprite* dimmer = addSprite(this, "Black.png", windowCentre());
    dimmer->setScale(windowSize().width / dimmer->contentSize().width,
                     windowSize().height / dimmer->contentSize().height);

    // The design resolution is stretched over the view; the panel keeps its own proportions.
    const Size pixels = Size::of(viewport.width, viewport.height);
    const float stretch = (pixels.height / windowSize().height) / (pixels.width / windowSize().width);
    Layer* panel = addChild(Layer::create());
    panel->setScale(std::min(1.0f, stretch), std::min(1.0f, 1 / stretch));

    addSprite(panel, "dialog_panel.png", windowCentre());
    addTexts(*panel);
    addButtons(*panel);
    setKeyListener({[this](KeyCode, Event*) { answered_ = true; }});
}

void Dialog::addTexts(Node& panel) const {
    addText(panel, question_.title, "CHERRYSWASH-BOLD.TTF", kTitleSize, kTitlePosition);
    addText(panel, question_.message, "RockoFLF-Bold.ttf", kMessageSize, kMessagePosition);
}

void Dialog::addButtons(Node& panel) {
    MenuItem* stayButton = MenuItem::create("dialog_stay.png", [this](Ref*) { answered_ = true; });
    if (question_.acceptPicture.empty()) {
        stayButton->setPosition(kOnlyButtonPosition);
        panel.addChild(Menu::create({stayButton}));
        return;
    }
    MenuItem* acceptButton = MenuItem::create(question_.acceptPicture, [this](Ref*) { accept(); });
    acceptButton->setPosition(kAcceptPosition);
    stayButton->setPosition(kStayPosition);
    panel.addChild(Menu::create({acceptButton, stayButton}));
}

void Dialog::accept() {
    if (!std::exchange(answered_, true)) question_.onAccept();
}

}  // namespace host
