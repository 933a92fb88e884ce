#pragma once

#include "Classes/decoration/DecorationLevel.h"
#include "Classes/decoration/InvitationCard.h"
#include "Classes/decoration/InvitationPages.h"
#include "Classes/decoration/InvitationPen.h"
#include "Classes/decoration/InvitationStickers.h"

/// Level 3: the player picks a design for the invitation, sticks a picture and a greeting on it and draws on
/// it.
class Invitation_view final : public LevelOf<Invitation_view, DecorationLevel> {
private:
    /// What a moving finger works on. A pen stays chosen between touches.
    enum class TouchMode { Nothing, PictureSticker, TextSticker, Pen };

    void buildSet() override;
    void buildPanel();
    void addRow(int number);
    void fitTallScreen();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event*) override;
    [[nodiscard]] bool isStickerHeld() const;
    void endGesture();

    void choosePenUnderTouch();
    void dropPen();
    /// A finger that draws keeps its pen until it lifts.
    void putPenAway();
    void usePen(const Stroke& stroke);

    void pressCategoryButtons();
    void pressArrow(Turn turn);
    void ThumbPress();
    void OpenThumb() { showPage(pages.next()); }
    void Prev_Press() { showPage(pages.previous()); }
    void showPage(const ThumbPage& page);
    void CloseThumb();

    void SetCard();
    void LevelComplet();

    engine::Sprite* background = nullptr;
    InvitationCard invitation;
    InvitationStickers stickers;
    InvitationPen pen;
    InvitationPages pages;
    TouchMode touchMode = TouchMode::Nothing;
    bool penLeavesWithFinger = false;
};
