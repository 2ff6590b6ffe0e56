// The seventh call after our strong two-bid, when the rules on controls made no call: ace asks
// and slams on the ace and king counts, and our suit below game. (The long-suit rules and the
// rules on partner's meaning follow them.)
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"

namespace {

// The current bid is 3NT after partner's notrump marker, with three or more cards in our suit.
bool currentBidIs3NTWithRoom(char ourSuit) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '3' && g.callStrain == kNotrumpLetter && g.auctionFlagB != 0 &&
           lengthOf(ourSuit) >= 3;
}

}  // namespace

void seventhCallStrongTwoAceAskRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);
    const bool inHigh = suitAgreed && c.lastCall.strain == hs;
    const bool pbm = partnerBidMeaning();

    // Rule 1. Our major with all four aces: ask for kings through the 4NT ask.
    if (isMajorLetter(hs) && !pbm && aceCount() == 4 && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 2. Partner's notrump, two aces and two voids: six, seven with the trump queen and
    // two kings.
    if (suitAgreed && P >= 21 &&
        (c.savedA.strain == kNotrumpLetter || c.savedE.strain == kNotrumpLetter) && !pbm &&
        !isGameContract() && aceCount() == 2 && hasTwoVoids()) {
        const bool grand = holdsAgreedSuitQueen() && kingCount() == 2;
        return lateCallBid(c, grand ? '7' : '6', hs);
    }
    // Rule 3a. Partner's five of our major, three aces, shortness and the trump king: bid on.
    if (isMajorLetter(hs) && !pbm && c.lastCall.level == '5' && inHigh && aceCount() >= 3 &&
        (hasVoid() || hasSingleton()) && holdsKingInOurHighestSuit()) {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 3b. No suit agreed, short in partner's suits, an eight-card suit with the queen
    // third: bid it.
    if (hs == kNoStrain && !pbm && c.lastCallLen < 2 && c.savedA.strain != c.lastCall.strain &&
        c.savedA.strain != kNotrumpLetter && c.lastCall.strain != kNotrumpLetter &&
        c.longLen >= 8 && workRank(c.longIdx, 3) == kQueen && g.callLevel < '5' &&
        cardOf(c.savedA.strain, 2) < 2) {
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 4. Partner's long suit raised by us, our own long suit elsewhere, shortness and two
    // aces: six of partner's suit.
    if (suitAgreed && g.callLevel < '6' && c.longSuit != kNotrumpLetter && c.lastCallLen >= 4 &&
        hs != c.longSuit && inHigh && g.bidderHcp >= 21 &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) && aceCount() >= 2) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 5. Stayman over our notrump, partner's minor with support and aces: raise it and
    // ask for aces.
    if (hs == kNoStrain && c.lastCall.strain < kHeartLetter && c.savedA.strain == kNotrumpLetter &&
        c.staymanUsed && g.callLevel < '5' &&
        (c.lastCallLen >= 4 || (c.lastCallLen == 3 && workRank(g.curSuit, 1) >= kJack)) &&
        (aceCount() >= 3 || (aceCount() >= 2 && c.lastCall.strain != kClubLetter))) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return lateCallAceAsk(c);
    }
    // Rule 6. Partner in our suit with the values, three aces and the queen third: ask for
    // aces.
    if (inHigh &&
        !(currentBidIs3NTWithRoom(hs)) && P >= 25 && workRank(g.curSuit, 3) == kQueen && !pbm &&
        c.savedD.strain != c.savedF.strain && c.savedE.strain != hs &&
        c.savedE.strain != kNotrumpLetter &&
        (aceCount() >= 3 || (aceCount() >= 2 && hs > kClubLetter)) &&
        cardOf(c.savedE.strain, 1) != kAce && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 7. Our suit below game: the ace ask or six with the values, else the cheapest bid
    // in it.
    if (suitAgreed && !isGameContract()) {
        if (P >= 24 && !pbm) {
            if (!hasVoid() && g.callLevel < '5') return lateCallAceAsk(c);
            if (aceCount() == 2 && kingCount() == 2 && hasVoid()) return lateCallBid(c, '6', hs);
        }
        return lateCallBid(c, '1', hs);
    }
}
