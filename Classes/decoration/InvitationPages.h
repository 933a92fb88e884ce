#pragma once

#include "Classes/decoration/ThumbPage.h"

enum InvitationCategory { kCards = 1, kPictureStickers, kTextStickers, kPens };

/// Works out which thumbnails each page of the invitation's panel shows. A last page overlaps the one before
/// so as to be full, which is why the way back may differ from the way there. The last sticker of each kind
/// and the last pen are on no page.
class InvitationPages {
public:
    [[nodiscard]] ThumbPage open(int newCategory);
    [[nodiscard]] ThumbPage next();
    [[nodiscard]] ThumbPage previous();

    /// Those that a turn takes away: all but the eraser, which keeps its slot.
    [[nodiscard]] ThumbPage paged() const;
    [[nodiscard]] bool isFirst() const { return pageIndex == 0; }
    [[nodiscard]] bool isLast() const;

private:
    ThumbPage nextCards();
    ThumbPage nextPictureStickers();
    ThumbPage nextTextStickers();
    ThumbPage nextPens();
    ThumbPage previousCards();
    ThumbPage previousPictureStickers();
    ThumbPage previousTextStickers();
    ThumbPage previousPens();

    ThumbPage goTo(int first, int next);
    ThumbPage stepForward(int stride) { return goTo(nextFirst, nextFirst + stride); }
    ThumbPage stepBack();
    ThumbPage goToStart();
    void logCounters(const char* moment) const;

    int category = kCards;
    int pageIndex = 0;
    int pageFirst = 0;  ///< The position of the first paged thumbnail on show.
    int nextFirst = 0;  ///< Where the neighbouring pages are counted from.
};
