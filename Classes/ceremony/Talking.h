#pragma once

#include "Classes/ceremony/AnimatedLabel.h"
#include "Classes/ceremony/ChatScript.h"
#include "Classes/common/Characters.h"
#include "Classes/shell/LevelLayer.h"

/// Level 1: the couple chat on two phone screens that slide past each other. The screen in use is the one at
/// full opacity. The level is complete as the bride begins her last line.
class Talking final : public LevelOf<Talking> {
public:
    Talking();
    ~Talking() override { stopTyping(); }

private:
    void buildSet() override;
    void buildGroomScreen();
    void buildBrideScreen();
    /// Where the screen out of view waits on the right.
    [[nodiscard]] engine::Vec2 offRight() const;

    // A turn: the groom types and then waits for Send, and so does the bride.
    void BL_Talk();
    void BoyIdleAnimation();
    void GL_Talk();
    void GirlIdleAnimation();
    void startTyping(AnimatedLabel* label, const std::string& line, float lineTime);
    void stopTyping() const;
    [[nodiscard]] bool isLastTurn() const;

    void onTouchEnded(engine::Touch*, engine::Event*) override;
    [[nodiscard]] bool isSendHit(const engine::Sprite* send) const;
    void sendGroomLine();
    void sendBrideLine();

    engine::Layer* groomScreen = nullptr;
    engine::Sprite* groomBackground = nullptr;
    engine::Sprite* groomPopup = nullptr;
    engine::Sprite* groomSend = nullptr;
    engine::SkeletonNode* groomSkeleton = nullptr;
    AnimatedLabel* groomLabel = nullptr;

    engine::Layer* brideScreen = nullptr;
    engine::Sprite* brideBackground = nullptr;
    engine::Sprite* bridePopup = nullptr;
    engine::Sprite* brideSend = nullptr;
    engine::SkeletonNode* brideSkeleton = nullptr;
    AnimatedLabel* brideLabel = nullptr;

    const ChatScript script;
    int lineIndex = 0;
    bool sendEnabled = false;
    engine::SoundId typingSoundId = 0;
};
