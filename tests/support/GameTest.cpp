/*
 * Holds what the game tests share: window sizes, a colour comparison, and the Player's searches
 * and gestures. Searches narrow step by step, from all() by name through inView() to the one node
 * of find(). inWindow() and colorAt() carry a point from the layer to the window and from there to
 * a pixel of a screenshot.
 */
#include "tests/support/GameTest.h"

#include <algorithm>
#include <array>

using namespace engine;
using playtest::NodeInfo;

playtest::Options optionsFor(Screen screen) {
    switch (screen) {
        case Screen::Tablet: return {.width = 768, .height = 1024};
        case Screen::Tall: return {.width = 576, .height = 1024};
        case Screen::Dense: return {.width = 1536, .height = 2048};
    }
    return {};
}

void PrintTo(Screen screen, std::ostream* out) {
    // Indexed by the value of Screen, so the names must keep the order of its values; at() throws
    // for one beyond them.
    constexpr std::array kNames{"Tablet", "Tall", "Dense"};
    *out << kNames.at(static_cast<std::size_t>(screen));
}

int difference(Color first, Color second) {
    // The widest gap of the four channels, not their sum: gaps of 2, 5, 0 and 0 give 5.
    return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b),
                     std::abs(first.a - second.a)});
}

std::vector<NodeInfo> Player::all(const std::string& name) const {
    std::vector<NodeInfo> found = nodes();
    std::erase_if(found, [&name](const NodeInfo& node) { return node.name != name; });
    return found;
}

std::vector<NodeInfo> Player::inView(const std::string& name) const {
    std::vector<NodeInfo> found = all(name);
    std::erase_if(found, [window = Rect::of(director().windowSize())](const NodeInfo& node) {
        // The centre decides, so a picture partly over the edge still counts while its centre is
        // inside.
        return !node.visible || node.opacity == 0 || node.box.empty() || !window.contains(node.box.centre());
    });
    return found;
}

NodeInfo Player::find(const std::string& name) const {
    const std::vector<NodeInfo> found = inView(name);
    if (found.empty()) throw std::runtime_error(name + " is not in view in " + sceneName());
    // Of several with one name, the last that nodes() lists is taken.
    return found.back();
}

void Player::tap(const std::string& name, double seconds) {
    tap(centreOf(name));
    wait(seconds);
}

void Player::scribble(int finger, const Rect& area, float spacing) {
    const int columns = static_cast<int>(area.width / spacing);
    for (int row = 0; row <= static_cast<int>(area.height / spacing); ++row) {
        for (int i = 0; i <= columns; ++i) {
            // Odd rows run backwards, so the finger goes on from the end of the row before instead
            // of crossing the area again.
            const int column = row % 2 == 0 ? i : columns - i;
            move(finger,
                 Vec2{area.x, area.y} + Vec2{static_cast<float>(column), static_cast<float>(row)} * spacing);
        }
    }
}

Vec2 Player::inWindow(Vec2 layerPoint) const {
    return director().runningScene()->children().front()->toWindow().apply(layerPoint);
}

Color Player::colorAt(Vec2 windowPoint) {
    const Image frame = screenshot();
    const Size window = director().windowSize();
    const Viewport picture = director().picture();
    const int x =
        picture.x + static_cast<int>(windowPoint.x / window.width * static_cast<float>(picture.width));
    // Window points count upwards and image rows downwards, hence the 1 - y. With a picture that
    // fills a frame 1024 high, a point a quarter of the way up falls in row 768.
    const int y = frame.height() - picture.y - picture.height +
                  static_cast<int>((1 - windowPoint.y / window.height) * static_cast<float>(picture.height));
    // A point right on the far edge comes out one past the last pixel, such as 768 in a width of
    // 768, and is brought back to 767.
    return frame.row(std::clamp(y, 0, frame.height() - 1))[std::clamp(x, 0, frame.width() - 1)];
}
