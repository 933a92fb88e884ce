/*
 * Keeps two counters, pageFirst and nextFirst, and turns each call into the range of thumbnail
 * positions to bring in. A row is begun with open, which sets the category that picks the entry of
 * kPaging; next and previous then move pageIndex and hand over to that category's own rule. The
 * rules all end in goTo, which stores both counters. The caller keeps within the row by asking
 * isFirst and isLast before it turns.
 */
#include "Classes/decoration/InvitationPages.h"

#include "Classes/decoration/InvitationCard.h"
#include "engine/platform/Log.h"

using engine::logInfo;

namespace {

struct Paging {
    int fixed;  ///< Thumbnails at the head of the row that are on every page.
    // Thumbnails swapped at a turn. Together with the fixed ones they fill the first page: 1 + 5 =
    // 6 for the pens.
    int paged;
    int firstNext;  ///< `nextFirst` on the first page.
    // Counted from 0, as pageIndex is.
    int lastPage;
};

constexpr Paging kPaging[] = {{0, 4, 5, 2}, {0, 3, 4, 3}, {0, 3, 4, 3}, {1, 5, 6, 1}};

constexpr int kStride = 3;
constexpr int kPenStride = 4;
/// The page before ends this far short of `nextFirst`.
constexpr int kBackStride = 4;

constexpr int kLastCardsFirst = 7;
constexpr int kLastTextStickersFirst = 8;
// On the way back from the last page, these begin less than a page from the start.
constexpr int kCardsNearStart = 3;
constexpr int kTextStickersNearStart = 2;

// Categories start at 1, so kCards reads entry 0 and the table must keep the order of
// InvitationCategory.
const Paging& pagingOf(int category) {
    return kPaging[category - 1];
}

void logCards(int first, int second) {
    logInfo("temp {} Count{}", first, second);
}

}  // namespace

ThumbPage InvitationPages::open(int newCategory) {
    category = newCategory;
    pageIndex = 0;
    return goToStart();
}

ThumbPage InvitationPages::next() {
    ++pageIndex;
    switch (category) {
        case kCards: return nextCards();
        case kPictureStickers: return nextPictureStickers();
        case kTextStickers: return nextTextStickers();
        default: return nextPens();
    }
}

ThumbPage InvitationPages::previous() {
    --pageIndex;
    switch (category) {
        case kCards: return previousCards();
        case kPictureStickers: return previousPictureStickers();
        case kTextStickers: return previousTextStickers();
        default: return previousPens();
    }
}

ThumbPage InvitationPages::paged() const {
    return {.first = pageFirst, .count = pagingOf(category).paged, .firstSlot = pagingOf(category).fixed};
}

bool InvitationPages::isLast() const {
    return pageIndex == pagingOf(category).lastPage;
}

ThumbPage InvitationPages::nextCards() {
    if (!isLast()) return stepForward(kStride);
    logCards(InvitationCard::kDesignCount - nextFirst, nextFirst);
    // After 5 to 8 a plain step would ask for 8 to 11, one more than there are, so the last page
    // is pinned to 7 to 10.
    const ThumbPage page = goTo(kLastCardsFirst, InvitationCard::kDesignCount);
    logCards(pageFirst, nextFirst);
    return page;
}

ThumbPage InvitationPages::nextPictureStickers() {
    logCounters("");
    const ThumbPage page = stepForward(kStride);
    logCounters("After ");
    return page;
}

ThumbPage InvitationPages::nextTextStickers() {
    // The pages begin at 1, 4, 7 and then 8; a full step from 7 would run past the row of 11.
    if (isLast()) return goTo(kLastTextStickersFirst, kLastTextStickersFirst + kStride);
    logCounters("In ");
    return stepForward(kStride);
}

ThumbPage InvitationPages::nextPens() {
    logCounters("Befor ");
    const ThumbPage page = stepForward(kPenStride);
    logCounters("Aftre ");
    return page;
}

ThumbPage InvitationPages::previousCards() {
    logCounters("");
    // Back from 7 to 10 come 3 to 6. One more step would begin at 0, hence the jump to the start.
    if (pageFirst != kCardsNearStart) return stepBack();
    logCards(InvitationCard::kDesignCount - nextFirst, nextFirst);
    return goToStart();
}

ThumbPage InvitationPages::previousPictureStickers() {
    const ThumbPage page = stepBack();
    logCounters("Befor ");
    return page;
}

ThumbPage InvitationPages::previousTextStickers() {
    logCounters("");
    // On the way back from 8 the pages begin at 5 and 2, and the next step would give -1.
    if (pageFirst == kTextStickersNearStart) {
        logCounters("");
        return goToStart();
    }
    logInfo("Start Currunt {} Count{}", pageFirst, nextFirst - kBackStride);
    const ThumbPage page = stepBack();
    logCounters("Aftre ");
    return page;
}

ThumbPage InvitationPages::previousPens() {
    logCounters("Befor ");
    ThumbPage page = goToStart();
    page.rightmostFirst = true;
    logCounters("Aftre ");
    return page;
}

ThumbPage InvitationPages::goTo(int first, int next) {
    pageFirst = first;
    nextFirst = next;
    return paged();
}

ThumbPage InvitationPages::stepBack() {
    // One past the last thumbnail of the page before. On pictures 7 to 9 nextFirst is 10, so end
    // is 7 and the page is 4 to 6.
    const int end = nextFirst - kBackStride + 1;
    ThumbPage page = goTo(end - pagingOf(category).paged, end);
    page.rightmostFirst = true;
    return page;
}

ThumbPage InvitationPages::goToStart() {
    const Paging& paging = pagingOf(category);
    goTo(paging.fixed + 1, paging.firstNext);
    // Counts the fixed thumbnails too, unlike the result of goTo, which is dropped here.
    return {.count = paging.fixed + paging.paged};
}

void InvitationPages::logCounters(const char* moment) const {
    logInfo("{}Currunt {} Count{}", moment, pageFirst, nextFirst);
}
