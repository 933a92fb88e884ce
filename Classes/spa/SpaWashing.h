#pragma once

#include "Classes/common/Painting.h"
#include "Classes/spa/SpaSet.h"
#include "Classes/spa/SpaTools.h"

/// The work of the soap, the mask brushes, the shower and the towel.
///
/// Lather and masks are painted into `eraseTexture`: it takes a picture of the face, a stroke erases holes in
/// that, and the tool's cover fills the holes. The shower just erases.
class SpaWashing {
public:
    SpaWashing(SpaSet& spaSet, SpaTools& spaTools) : set(spaSet), tools(spaTools) {}
    void build(engine::Node* parent);

    /// True on the move that finishes the lather.
    bool lather(const Stroke& stroke);
    void brushOnMask(const Stroke& stroke);
    /// `loosenedDirt` fades under the water; it may be null.
    void rinse(const Stroke& stroke, engine::Sprite* loosenedDirt);
    void dry(engine::Vec2 point);

    /// Progress counts only within one stroke.
    void endStroke();
    /// Leaves the face bare and dry.
    void reset();

private:
    [[nodiscard]] std::array<engine::Sprite*, 4> covers() const;
    /// The cover of the soap or brush in hand.
    [[nodiscard]] engine::Sprite* cover() const;
    void Photo_Init();
    /// True when that reached another checkpoint.
    bool paint(const Stroke& stroke, engine::Vec2 tip);
    bool finishPaintingAt(int checkpointsNeeded);

    SpaSet& set;
    SpaTools& tools;
    engine::RenderTexture* eraseTexture = nullptr;
    engine::Sprite* eraseStamp = nullptr;
    engine::Sprite* washContact = nullptr;
    Checkpoints checkpoints;
    int checkpointCount = 0;
    int dropsWiped = 0;
};
