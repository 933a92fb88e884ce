#include "host/desktop/Dialog.h"

#include <algorithm>

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Stage.h"
#include "engine/Engine.h"
#include "engine/scene/Menu.h"
#include "engine/text/Utf8.h"

namespace host {
using namespace engine;
namespace {

struct PanelPicture {
    const char* file;
    float height;
};

/// From the lowest up. A question takes the lowest that holds its words at their own size.
constexpr PanelPicture kPanels[] = {{"dialog_panel.png", 520},
                                    {"dialog_panel600.png", 600},
                                    {"dialog_panel680.png", 680},
                                    {"dialog_panel760.png", 760},
                                    {"dialog_panel880.png", 880}};

// From the window centre, in the lowest panel. A taller one raises the title and lowers the buttons by half
// of what it adds.
/// The top of the title's lines, where a title of one line stands centred at 95.
constexpr float kTitleTop = 131.25f;
constexpr float kButtonsY = -155;
constexpr float kButtonHalfHeight = 45;
constexpr float kAcceptX = -145;
constexpr float kStayX = 145;
/// Where a message stands in the lowest panel, if it leaves room enough there; a taller panel centres it.
constexpr float kMessageY = -15;
/// The least room between the title's lines and the message's, and between the message's and the buttons.
constexpr float kTitleGap = 12;
constexpr float kButtonsGap = 16;

constexpr const char* kTitleFont = "CHERRYSWASH-BOLD.TTF";
constexpr const char* kMessageFont = "RockoFLF-Bold.ttf";
constexpr float kTitleSize = 58;
/// Two lines; a longer title is set smaller.
constexpr float kMostTitleHeight = 140;
/// Tried in turn when a message does not fit the largest panel. The smallest still reads well.
constexpr float kMessageSizes[] = {32, 28, 24};
constexpr float kSmallestMessageSize = kMessageSizes[std::size(kMessageSizes) - 1];
constexpr float kTextWidth = 560;
constexpr Color kInk = Color::hex(0x7a0c2c);

Label* createText(const std::string& text, const char* font, float size) {
    Label* label = Label::create(text, {font, size, {kTextWidth, 0}, HorizontalAlignment::Centre});
    label->setTextColor(kInk);
    return label;
}

[[nodiscard]] float heightOf(const Label& label) {
    return label.contentSize().height * label.scaleY();
}

[[nodiscard]] float growthOf(float panelHeight) {
    return (panelHeight - kPanels[0].height) / 2;
}

[[nodiscard]] float titleTop(float panelHeight) {
    return kTitleTop + growthOf(panelHeight);
}

[[nodiscard]] float buttonsY(float panelHeight) {
    return kButtonsY - growthOf(panelHeight);
}

/// What the message may fill between the title and the buttons, from its top down to its foot.
struct MessageRoom {
    float top;
    float foot;

    MessageRoom(float panelHeight, float titleHeight)
        : top(titleTop(panelHeight) - titleHeight - kTitleGap),
          foot(buttonsY(panelHeight) + kButtonHalfHeight + kButtonsGap) {}

    [[nodiscard]] float height() const { return top - foot; }

    [[nodiscard]] bool holds(float messageHeight, float y) const {
        return y + messageHeight / 2 <= top && y - messageHeight / 2 >= foot;
    }
};

/// At the largest size that fits the room, which may be that of `atFullSize`, the text already set at the
/// first size. If even the smallest does not fit, it is cut short in the middle, which keeps both where a
/// path begins and why it failed.
Label* fitMessage(Label* atFullSize, const std::string& text, float room) {
    for (const float size : kMessageSizes) {
        Label* message = size == kMessageSizes[0] ? atFullSize : createText(text, kMessageFont, size);
        if (heightOf(*message) <= room) return message;
    }
    const auto shortened = [&](std::size_t letters) {
        return createText(withoutMiddle(text, letters), kMessageFont, kSmallestMessageSize);
    };
    std::size_t fitting = 0;
    std::size_t tooMany = countLetters(text);
    while (tooMany - fitting > 1) {
        const std::size_t middle = (fitting + tooMany) / 2;
        (heightOf(*shortened(middle)) <= room ? fitting : tooMany) = middle;
    }
    return shortened(fitting);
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

    const float panelHeight = addPanelAndTexts(*panel);
    addButtons(*panel, buttonsY(panelHeight));
    setKeyListener({[this](KeyCode, Event*) { answered_ = true; }});
}

float Dialog::addPanelAndTexts(Node& panel) const {
    Label* title = createText(question_.title, kTitleFont, kTitleSize);
    title->setScale(std::min(1.0f, kMostTitleHeight / title->contentSize().height));
    const float titleHeight = heightOf(*title);
    Label* message = createText(question_.message, kMessageFont, kMessageSizes[0]);
    const float messageHeight = heightOf(*message);
    const auto holdsTheMessage = [&](const PanelPicture& picture) {
        return MessageRoom(picture.height, titleHeight).height() >= messageHeight;
    };
    const auto* fitting = std::ranges::find_if(kPanels, holdsTheMessage);
    const PanelPicture& picture = fitting != std::end(kPanels) ? *fitting : kPanels[std::size(kPanels) - 1];
    const MessageRoom room(picture.height, titleHeight);
    message = fitMessage(message, question_.message, room.height());

    addSprite(&panel, picture.file, windowCentre());
    panel.addChild(title)->setPosition(windowCentre() + Vec2{0, titleTop(picture.height) - titleHeight / 2});
    const bool atUsualPlace = &picture == &kPanels[0] && room.holds(heightOf(*message), kMessageY);
    const float messageY = atUsualPlace ? kMessageY : (room.top + room.foot) / 2;
    panel.addChild(message)->setPosition(windowCentre() + Vec2{0, messageY});
    return picture.height;
}

void Dialog::addButtons(Node& panel, float y) {
    MenuItem* stayButton = MenuItem::create("dialog_stay.png", [this](Ref*) { answered_ = true; });
    if (question_.acceptPicture.empty()) {
        stayButton->setPosition({0, y});
        panel.addChild(Menu::create({stayButton}));
        return;
    }
    MenuItem* acceptButton = MenuItem::create(question_.acceptPicture, [this](Ref*) { accept(); });
    acceptButton->setPosition({kAcceptX, y});
    stayButton->setPosition({kStayX, y});
    panel.addChild(Menu::create({acceptButton, stayButton}));
}

void Dialog::accept() {
    if (!std::exchange(answered_, true)) question_.onAccept();
}

}  // namespace host
