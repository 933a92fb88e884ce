#pragma once

#include <optional>

#include "Classes/common/Sounds.h"
#include "Classes/spa/SpaPanel.h"
#include "engine/particles/ParticleSystem.h"

enum class SpaTool {
    None,
    Soap,
    Shower,
    Towel,
    MaskBrush1,
    MaskBrush2,
    MaskBrush3,
    Tweezers,
    PimpleTool,
    Cucumber1,
    Cucumber2,
    Steamer,
    RightPad,
    LeftPad,
};

/// The spa's tools on their way from the panel to the hand and back. One is held at a time.
class SpaTools {
public:
    /// The tag of a thumbnail whose tool lies on the face and cannot be picked up.
    static constexpr int kInUse = 1;

    explicit SpaTools(const SpaPanel& shelf) : panel(shelf) {}
    /// The panel must have been built.
    void build(engine::Node* parent);

    /// The tool that a touch at this point of the panel picks up, if any.
    [[nodiscard]] SpaTool offeredAt(engine::Vec2 panelPoint) const;
    [[nodiscard]] SpaTool inHand() const { return toolInHand; }
    /// The tool in hand as it is drawn; there must be one.
    [[nodiscard]] engine::Sprite* held() const { return rowOf(toolInHand).sprite; }

    /// The hand must be empty.
    void pickUp(SpaTool tool, engine::Vec2 point);
    /// Moves the tool in hand to `point`, and its contact area to its working end.
    void follow(engine::Vec2 point);
    /// Flies the tool in hand back to its thumbnail.
    void putBack();
    /// Empties the hand and leaves the tool lying at `point`.
    void layDown(engine::Vec2 point, int zOrder);

    engine::Sprite* toolContact = nullptr;  ///< Unseen; its box is what the tool in hand touches.
    LoopingSound contactSound;

    engine::Sprite* soapTool = nullptr;
    engine::Sprite* showerTool = nullptr;
    engine::Sprite* towelTool = nullptr;
    std::array<engine::Sprite*, 3> maskBrushTool{};
    engine::Sprite* tweezerTool = nullptr;
    engine::Sprite* pimpleTool = nullptr;
    std::array<engine::Sprite*, 2> cucumberTool{};
    engine::Sprite* steamerTool = nullptr;
    engine::Sprite* leftPadTool = nullptr;
    engine::Sprite* rightPadTool = nullptr;

private:
    enum class Entrance { AtOnce, Pop, Grow };
    enum class ThumbExit { EmptyDish, AtOnce, Shrink, Vanish };

    /// How a kind of tool handles.
    struct Handling {
        engine::Vec2 anchor = engine::kAnchorCentre;
        int zOrder;
        Entrance entrance;
        ThumbExit thumbExit = ThumbExit::Vanish;
        bool waitsForThumb = false;         ///< Not offered while its thumbnail still moves.
        std::optional<float> contactScale;  ///< Without one, it stays as the last tool had it.
        engine::Vec2 contactOffset;         ///< From the finger.
        engine::Vec2 toolOffset;
    };

    struct Row {
        SpaTool tool;
        engine::Sprite*& sprite;
        const char* picture;
        Handling handling;
        engine::Sprite* thumb;
        engine::Sprite* bowl = nullptr;  ///< Offers the tool too, and stays on the shelf.
    };

    [[nodiscard]] std::vector<Row> table();
    [[nodiscard]] const Row& rowOf(SpaTool tool) const;
    void raise(const Row& row, engine::Vec2 point);
    void emptyThumb(const Row& row);
    void turnOn(engine::Vec2 point);
    void turnOff();

    const SpaPanel& panel;
    std::vector<Row> rows;
    SpaTool toolInHand = SpaTool::None;
    engine::ParticleSystem* showerParticle = nullptr;
    engine::ParticleSystem* steamParticle = nullptr;
};
