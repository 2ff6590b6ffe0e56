/*
 * Keeps one slam-conversation state per partnership, so that a step written on one partner's turn
 * is read on the other's. Writers pick the side from bidderSeat in the shared global, and the
 * conversation code then dispatches on the stored character. The strain helpers at the end store
 * nothing: they work out the next asking strain from the current call or our side's last call.
 */
#include "engine/bidding/slam/slam_ask_state.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace {

// The member of the acting seat's side; null without an acting seat.
template <class T>
T* ourMember(T AGlobal::*northSouth, T AGlobal::*eastWest) {
    // The pointer leads into the shared global and is chosen by bidderSeat at the time of the
    // call, so fetch it again after the seat changes. Callers must test for null.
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

void endSlamConversationWithOurContract() {
    AGlobal& g = sharedGlobal();
    // Unlike endSlamConversation, this leaves the caller's decided flag alone. auctionFlagF makes
    // slamConversationStep keep the contract before it looks at the ask state.
    g.slamSequenceDone = 1;
    g.auctionFlagF = 1;
    clearSlamAskState();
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
    // Returning here leaves curSuit and the stored counts as they were.
    if (rank != kAce && rank != kKing) return 0;
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // Cards are read from index 1, highest first. Spades A K and hearts K Q give one ace and
        // two kings.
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

char stepAboveCallStrain(std::int32_t steps) {
    // Rows c, d, h, s, t: one step, two steps.
    struct Step {
        char from, one, two;
    };
    constexpr Step kSteps[] = {{kClubLetter, kNoStrain, kNoStrain},
                               {kDiamondLetter, kHeartLetter, kSpadeLetter},
                               {kHeartLetter, kSpadeLetter, kNotrumpLetter},
                               {kSpadeLetter, kNotrumpLetter, kClubLetter},
                               {kNotrumpLetter, kClubLetter, kDiamondLetter}};
    const char strain = sharedGlobal().callStrain;
    for (const Step& step : kSteps) {
        // Steps wrap past notrump: two steps above spades is clubs. Only the letter is returned,
        // so the level is left to the caller.
        if (step.from == strain) return steps == 1 ? step.one : step.two;
    }
    return kNoStrain;
}

char nextStepSkippingAgreedSuit() {
    const char last = ourLastCall(kCallStrain);
    const char agreed = ourHighestSuitBid();
    switch (last) {
        case kClubLetter:
            return agreed == kDiamondLetter ? kHeartLetter : kDiamondLetter;
        case kDiamondLetter:
            return agreed == kHeartLetter ? kSpadeLetter : kHeartLetter;
        case kHeartLetter:
            // With spades agreed there is no step here; the search does not go on to notrump.
            return agreed == kSpadeLetter ? kNoStrain : kSpadeLetter;
        case kSpadeLetter:
            return agreed == kSpadeLetter ? kClubLetter : kNotrumpLetter;
        case kNotrumpLetter:
            return kClubLetter;
        default:
            return kNoStrain;
    }
}

bool askStepBelowStrain(char strain) {
    const char step = nextStepSkippingAgreedSuit();
    const char agreed = ourHighestSuitBid();
    // Rules 1 to 3: a step just below the agreed suit is read as the agreed suit.
    if (step == kClubLetter) return (agreed == kDiamondLetter ? kDiamondLetter : step) < strain;
    if (step == kDiamondLetter) return (agreed == kHeartLetter ? kHeartLetter : step) < strain;
    // After our diamond call with spades agreed, the heart step counts as 's': below 't', but not
    // below 's'.
    if (step == kHeartLetter) return (agreed == kSpadeLetter ? kSpadeLetter : step) < strain;
    // Rule 4: a spade step.
    if (step == kSpadeLetter) return step < strain;
    // Needed for "no step" too, since 'b' would compare below every strain letter.
    return false;
}
