#include "engine/bidding/slam/slam_ask_state.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace {

// The member of the acting seat's side; null without an acting seat.
template <class T>
T* ourMember(T AGlobal::*northSouth, T AGlobal::*eastWest) {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.bidderSeat)) return &(g.*northSouth);
    if (isEastWest(g.bidderSeat)) return &(g.*eastWest);
    return nullptr;
}

void setAskState(char step) {
    if (char* state = ourMember(&AGlobal::nsSlamAskState, &AGlobal::ewSlamAskState)) {
        *state = step;
    }
}

}  // namespace

void clearSlamAskState() {
    setAskState(' ');
}

void endSlamConversation(Flag& decided) {
    sharedGlobal().slamSequenceDone = 1;
    setAskState(' ');
    decided = 1;
}

void setSlamAskStep1() {
    setAskState('1');
}
void setSlamAskStep2() {
    setAskState('2');
}
void setSlamAskStep3() {
    setAskState('3');
}
void setSlamAskStep4() {
    setAskState('4');
}

void setAcesShown(std::int32_t count) {
    if (std::int32_t* aces = ourMember(&AGlobal::acesShownA, &AGlobal::acesShownB)) *aces = count;
}

void setKingsShown(std::int32_t count) {
    if (std::int32_t* kings = ourMember(&AGlobal::kingsShownA, &AGlobal::kingsShownB)) {
        *kings = count;
    }
}

std::int32_t countAndStoreAcesOrKings(Rank rank) {
    AGlobal& g = sharedGlobal();
    if (rank != kAce && rank != kKing) return 0;
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const auto& cards = g.workHand[static_cast<std::size_t>(suit)];
        // A king counts as the first or second card of its suit.
        const bool counts =
            rank == kAce ? cards[1].rank == kAce : cards[1].rank == kKing || cards[2].rank == kKing;
        if (counts) ++count;
    }
    if (rank == kAce) {
        setAcesShown(count);
    } else {
        setKingsShown(count);
    }
    return count;
}

char nextStepSkippingAgreedSuit() {
    const char agreed = ourHighestSuitBid();
    switch (ourLastCall(kCallStrain)) {
        case 'c':
            return agreed == 'd' ? 'h' : 'd';
        case 'd':
            return agreed == 'h' ? 's' : 'h';
        case 'h':
            return agreed == 's' ? 'b' : 's';
        case 's':
            return agreed == 's' ? 'c' : 't';
        case 't':
            return 'c';
        default:
            return 'b';
    }
}

bool askStepBelowStrain(char strain) {
    const char step = nextStepSkippingAgreedSuit();
    const char agreed = ourHighestSuitBid();
    // The step itself, or the suit above it where the step is followed by the agreed suit.
    switch (step) {
        case 'c':
            return agreed == 'd' ? 'd' < strain : step < strain;
        case 'd':
            return agreed == 'h' ? 'h' < strain : step < strain;
        case 'h':
            return agreed == 's' ? 's' < strain : step < strain;
        case 's':
            return step < strain;
        default:
            return false;
    }
}
