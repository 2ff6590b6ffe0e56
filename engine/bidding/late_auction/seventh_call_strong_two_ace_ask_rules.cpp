// The seventh call after our strong two-bid, when the rules on controls made no call: ace asks
// and slams on the ace and king counts, our suit below game, our long suits when short in
// partner's suit, and the auctions where partner's bids carry a meaning of their own. What fits
// none of them passes.
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"

namespace {

// The current bid is 3NT after partner's notrump marker, with three or more cards in our suit.
bool currentBidIs3NTWithRoom(char ourSuit) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '3' && g.callStrain == kNotrumpLetter && g.auctionFlagB != 0 &&
           lengthOf(ourSuit) >= 3;
}

// Partner's second suit is worth supporting: four cards, or three headed by the queen or better
// (in a major only, when `majorOnly` holds).
bool supportForHisSecondSuit(char suit, bool majorOnly) {
    if (!isSuitLetter(suit)) return false;
    if (lengthOf(suit) >= 4) return true;
    return (!majorOnly || isMajorLetter(suit)) && lengthOf(suit) >= 3 && cardOf(suit, 1) >= kQueen;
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

    // Rules 8 to 12: long suits of ours, short in partner's suit.
    const std::int32_t HCP = g.bidderHcp;
    const bool shortInHisSuit =
        suitWithLength(0) == c.savedA.strain || suitWithLength(1) == c.savedA.strain;
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    const bool longSuitGate = hs == kNoStrain && isSuitLetter(c.savedA.strain) &&
                              lengthOf(c.savedA.strain) <= 1 && c.lastCallLen <= 1 &&
                              !(c.savedA.strain == kDiamondLetter && c.savedA.level < '3') &&
                              g.callLevel <= '4';
    // Rule 8. No six-card suit and no long two-suiter: on to rule 13.
    const bool noLongSuit =
        c.longLen < 6 && (twoSuiterTop == '0' || lengthOf(twoSuiterTop) < 6);
    if (longSuitGate && !noLongSuit) {
        const bool goodLongSuit = c.longLen >= 6 && workRank(c.longIdx, 3) >= kJack;
        // Rule 9. A six-card suit, a minimum, partner's 3NT: pass.
        if (c.longLen == 6 && c.savedD.strain != c.savedF.strain && HCP < 19 &&
            c.lastCall.is('3', kNotrumpLetter) && g.callLevel == '3' && !hasVoid()) {
            return lateCallPass(c);
        }
        // Rule 10. A good minor, the values and shortness in partner's suit: ask for aces,
        // the slam switches suspended.
        if (goodLongSuit && c.lastCall.is('3', kNotrumpLetter) && g.callLevel == '3' &&
            (c.longIdx == kClubs || c.longIdx == kDiamonds) && HCP >= 19 && !pbm &&
            aceCount() >= 2 && shortInHisSuit) {
            suspendConventionSwitches();
            return lateCallAceAsk(c);
        }
        // Rule 11. A good long suit: bid it, or six of it with the values.
        if (goodLongSuit) {
            const bool sixByFourthJack =
                workRank(c.longIdx, 4) == kJack && !pbm && shortInHisSuit && aceCount() >= 2;
            bool six = false;
            if (P >= 28 && workRank(c.longIdx, 5) >= 8) {  // the nine fifth or better
                six = aceCount() >= 2;
            } else if (P >= 25) {
                six = sixByFourthJack;
            }
            if (six) {
                setJumpShift(c.longSuit);
                return lateCallBid(c, '6', c.longSuit);
            }
            return lateCallBidAtHeldLevel(c, c.longSuit);
        }
        // Rule 12. Otherwise: six in partner's suit with a void, or the better suit of our
        // two-suiter against his second suit; else pass. Partner's bid below game in the auction
        // our strong opening forces to game is no contract to stand, however: a game instead.
        if (twoSuiterTop == '0') {
            if (P >= 24 && c.savedA.strain == c.savedE.strain &&
                c.savedE.strain == c.lastCall.strain && hasVoid() && aceCount() >= 2 &&
                isSuitLetter(chooseNewSuitToBid())) {
                raiseOurHighestSuitBid(c.savedA.strain);
                return lateCallBid(c, '6', c.savedA.strain);
            }
            if (const auto forced = gameTheStrongOpeningForces()) {
                return lateCallBid(c, forced->level, forced->strain);
            }
            return lateCallPass(c);
        }
        g.curSuit = strainIndex(twoSuiterTop);
        const std::int32_t topPoints = suitHcp();
        g.curSuit = strainIndex(c.savedF.strain);
        const std::int32_t hisPoints = suitHcp();
        return lateCallBidAtHeldLevel(c, topPoints >= hisPoints ? twoSuiterTop : c.savedF.strain);
    }
    // Rule 13. Our two-suiter with support for partner's minor: raise it.
    if (!pbm && isMinorLetter(c.savedA.strain) && (g.callLevel == '4' || g.callLevel == '5') &&
        hs == kNoStrain && c.savedD.strain != c.savedF.strain &&
        c.savedA.strain == c.savedE.strain && c.savedA.strain != c.lastCall.strain &&
        twoSuiterTop != '0' && lengthOf(c.savedA.strain) >= 1 && lengthOf(c.savedD.strain) < 6) {
        raiseOurHighestSuitBid(c.savedA.strain);
        return lateCallBidAtHeldLevel(c, c.savedA.strain);
    }
    // Rule 14. Stayman over our notrump, partner's minor, a long suit of ours: bid it, six
    // with the values.
    if (hs == kNoStrain && c.lastCall.strain < kHeartLetter && c.savedA.strain == kNotrumpLetter &&
        c.staymanUsed && c.lastCallLen < 4 && g.callLevel < '5' && !isGameContract() &&
        c.longLen >= 6) {
        const bool six = HCP >= 20 && P >= 25 && aceCount() >= 2 &&
                         (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) &&
                         (workRank(g.curSuit, 1) != kAce || aceCount() == 3);
        if (six) return lateCallBid(c, '6', c.longSuit);
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rules 15 to 18 only without cue bids.
    if (!c.cueBidMade) {
        // Rule 15. Partner's five of our suit, two short suits, the king second: bid on.
        if (noAceAsker() && !pbm && suitAgreed && currentBidIs('5', hs) && hasVoid() &&
            (hasSingleton() || hasTwoVoids()) && P >= 24 && workRank(g.curSuit, 2) == kKing &&
            aceCount() >= 2) {
            return lateCallBidAtHeldLevel(c, hs);
        }
        // Rule 16. Partner's five of our long suit, three aces and a singleton ace: bid on.
        if (!pbm && suitAgreed && currentBidIs('5', hs) && noAceAsker() && P >= 25 &&
            aceCount() >= 3 && hs == c.longSuit && c.longLen >= 6 &&
            workRank(c.longIdx, 3) == kQueen && hasSingleton() &&
            cardOf(suitWithLength(1), 1) == kAce) {
            return lateCallBidAtHeldLevel(c, hs);
        }
        // Rule 17. Partner's 3NT after his major, five of it to the queen and a void: his major.
        if (hs == kNoStrain && c.savedD.strain < kHeartLetter && isMajorLetter(c.savedF.strain) &&
            lengthOf(c.savedF.strain) >= 5 && cardOf(c.savedF.strain, 3) == kQueen && pbm &&
            g.callLevel == '3' && noAceAsker() && c.longLen >= 6 &&
            c.lastCall.is('3', kNotrumpLetter) && hasVoid()) {
            return lateCallBidAtHeldLevel(c, c.savedF.strain);
        }
        // Rule 18. Partner's four of our second suit, three different suits shown, a void and
        // the trump king: six, the jump noted.
        if (c.savedD.strain != c.savedF.strain && hs == c.savedD.strain && suitAgreed && !pbm &&
            g.callLevel == '4' && noAceAsker() && c.lastCall.is('4', hs) && P >= 25 &&
            c.savedA.strain != c.savedE.strain && c.savedE.strain != c.savedD.strain &&
            c.savedA.strain != c.savedD.strain && hasVoid() && aceCount() >= 2 &&
            holdsKingInOurHighestSuit()) {
            setOurJumpBid();
            return lateCallBid(c, '6', c.savedD.strain);
        }
    }
    // Rule 19. Our 5NT, partner's slam outside our suit: the answer to it.
    if (blackwoodAsker() == kNoStrain && fiveNtAsker() == bidderLetter() &&
        g.auctionFlagB == 0 && g.callBidder != fiveNtAsker() && suitAgreed &&
        hs != g.callStrain) {
        answerPartnersSlamLevelBid();
        c.decided = 1;
        return;
    }
    // Rule 20. Cue bids, partner in our suit, three aces and a void: six, seven with the kings
    // and the trump queen.
    if (c.cueBidMade && P >= 20 && inHigh && g.callLevel < '6' && aceCount() == 3 && hasVoid() &&
        !pbm) {
        const bool grand = P >= 25 && kingCount() == 3 && holdsAgreedSuitQueen();
        return lateCallBid(c, grand ? '7' : '6', hs);
    }
    // Rule 21. Three aces and the values: ask for aces.
    if (suitAgreed && !pbm && aceCount() >= 3 &&
        (P >= 25 || (P >= 21 && hasSingleton() && !singletonHonourNotAce())) &&
        !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 22. Partner's major after his notrump: his first major when we hold as many of it,
    // else the one he bid last.
    if (hs == kNoStrain && pbm && !isGameContract() && P >= 23 &&
        isMajorLetter(c.lastCall.strain) && g.auctionFlagB != 0 &&
        isMajorLetter(c.savedF.strain)) {
        const char x =
            lengthOf(c.savedF.strain) >= c.lastCallLen ? c.savedF.strain : c.lastCall.strain;
        raiseOurHighestSuitBid(x);
        return lateCallBidAtHeldLevel(c, x);
    }
    // Rule 23. Support for partner's suit below game: raise it, six with the king and all four
    // aces.
    if (hs == kNoStrain && pbm && !isGameContract() && P >= 25 && g.auctionFlagB == 0 &&
        c.lastCallLen >= 2) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        if (P >= 27 && workRank(g.curSuit, 2) == kKing && aceCount() == 4) {
            return lateCallBid(c, '6', c.lastCall.strain);
        }
        return lateCallBidAtHeldLevel(c, c.lastCall.strain);
    }
    // Rule 24. Our Jacoby 2NT, partner's five of our major, three aces and the trump king: bid
    // on.
    if (isMajorLetter(hs) && !c.cueBidMade && noAceAsker() && c.savedA.is('2', kNotrumpLetter) &&
        !pbm && c.lastCall.is('5', hs) && P >= 25 && g.auctionFlagB == 0 &&
        c.savedD.strain != c.savedF.strain && aceCount() >= 3 && holdsKingInOurHighestSuit()) {
        return lateCallBidAtHeldLevel(c, c.lastCall.strain);
    }
    // Rule 25. Partner's notrump after his major, no suit of ours agreed.
    if (!c.cueBidMade && hs == kNoStrain && noAceAsker() && pbm && g.auctionFlagB != 0 &&
        c.savedD.strain != c.savedF.strain) {
        const std::int32_t hisMajor = lengthOf(c.savedF.strain);
        // a. His 3NT with four of his major: raise it.
        if (c.lastCall.is('3', kNotrumpLetter) && P >= 22 && hisMajor >= 4) {
            raiseOurHighestSuitBid(c.savedF.strain);
            return lateCallBidAtHeldLevel(c, c.savedF.strain);
        }
        // b. His 5NT, a 4-3-3-3 minimum with every suit stopped: notrump.
        if (c.lastCall.is('5', kNotrumpLetter) && P < 24 && hisMajor < 4 &&
            stoppedSuitCount(true) == 4 && notFour333() == 0) {
            return lateCallBidAtHeldLevel(c, kNotrumpLetter);
        }
        // c. His 5NT with support or a long suit of ours: raise his major, else our suit.
        if (c.lastCall.is('5', kNotrumpLetter) && P >= 23 && (hisMajor >= 3 || c.longIdx >= 1)) {
            if (hisMajor >= 3) {
                raiseOurHighestSuitBid(c.savedF.strain);
                return lateCallBidAtHeldLevel(c, c.savedF.strain);
            }
            return lateCallBidAtHeldLevel(c, c.longSuit);
        }
    }

    const std::int32_t aces = aceCount();
    const std::int32_t longTricks = playingTricksLongSuit() + c.longLen;
    // Rule 26. Partner's five-level bid, our long suit agreed with the jack fourth, two aces
    // and two short suits: bid on in it.
    if (!pbm && P >= 24 && g.callLevel == '5' && currentBidByPartner() && suitAgreed &&
        c.longSuit == hs && c.savedD.strain != c.savedF.strain &&
        c.savedA.strain != c.savedE.strain && c.savedA.strain != c.lastCall.strain &&
        workRank(c.longIdx, 4) == kJack && aces >= 2 && twoShortSuitsOfAnyKind()) {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 27. Partner's 5NT after his notrump marker, support for his suit and two aces:
    // six of it.
    if (pbm && g.auctionFlagB != 0 && c.longLen < 5 && currentBidIs('5', kNotrumpLetter) &&
        hs == kNoStrain && c.savedD.strain == kNotrumpLetter &&
        supportForHisSecondSuit(c.savedF.strain, false) && aces >= 2) {
        raiseOurHighestSuitBid(c.savedF.strain);
        return lateCallBid(c, '6', c.savedF.strain);
    }
    // Rule 28. Partner's 3NT after his notrump marker, support for his suit: bid it.
    if (pbm && g.auctionFlagB != 0 && currentBidIs('3', kNotrumpLetter) && currentBidByPartner() &&
        hs == kNoStrain && c.savedD.strain == kNotrumpLetter &&
        supportForHisSecondSuit(c.savedF.strain, true)) {
        raiseOurHighestSuitBid(c.savedF.strain);
        return lateCallBidAtHeldLevel(c, c.savedF.strain);
    }
    // Rules 29 and 30. Partner in our long suit with the tricks, or with two aces and
    // shortness: six of it, the jump noted over a four-level bid.
    const bool hisBidInOurSuit = pbm && suitAgreed && c.savedE.strain != kNotrumpLetter &&
                                 g.callStrain == hs && aces >= 2;
    const bool slamOnTricks = g.auctionFlagB != 0 && P >= 25 && c.longLen >= 8 &&
                              longTricks >= 12 && !hasVoid();
    const bool slamOnShortness =
        c.savedA.strain == kNotrumpLetter && g.auctionFlagB == 0 && P >= 20 &&
        cardOf(c.savedE.strain, 1) != kAce &&
        ((hasVoid() && hasSingleton()) || hasTwoVoids() ||
         (hasTwoOrMoreSingletons() && aces >= 3));
    if (hisBidInOurSuit && (slamOnTricks || slamOnShortness)) {
        if (g.callLevel == '4') setOurJumpBid();
        raiseOurHighestSuitBid(hs);
        return lateCallBid(c, '6', hs);
    }
    // Rule 31. Partner's four-level bid after his notrump marker, three aces and support.
    if (pbm && g.bidderHcp < 25 && P >= 25 && g.callLevel == '4' && currentBidByPartner() &&
        hs == kNoStrain && c.savedD.strain == kNotrumpLetter &&
        c.savedE.strain != kNotrumpLetter && c.lastCallLen >= 3 && g.auctionFlagB != 0 &&
        aces >= 3) {
        // All four aces, one card fewer in his first suit than in his last: 5NT, and the
        // turn ends.
        if (aces == 4 && lengthOf(c.savedF.strain) + 1 == c.lastCallLen) {
            setJumpShift(kNotrumpLetter);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            setOurSideFlagB();
            lateCallBid(c, '5', kNotrumpLetter);
            c.ended = 1;
            return;
        }
        if (isMajorLetter(c.lastCall.strain) || c.lastCall.strain == kNotrumpLetter) {
            return lateCallPass(c);
        }
        raiseOurHighestSuitBid(c.lastCall.strain);
        return lateCallBidAtHeldLevel(c, c.lastCall.strain);
    }
    // Rules 32 to 34: partner back in his suit, no suit of ours agreed.
    const bool hisSuitAgain = c.lastCall.strain == c.savedE.strain && hs == kNoStrain &&
                              c.savedA.strain != kNotrumpLetter;
    // Rule 32. Partner's first suit again, a seven-card suit of ours with the tricks: six of
    // it.
    if (hisSuitAgain && !pbm && c.savedA.strain == c.lastCall.strain && c.longLen >= 7 &&
        longTricks >= 11) {
        return lateCallBid(c, '6', c.longSuit);
    }
    // Rule 33. Partner's second suit again, a void in it and our seven-card suit: bid it, six
    // with the jack fourth and the values.
    if (hisSuitAgain && !pbm && c.savedA.strain != c.lastCall.strain && c.lastCallLen == 0 &&
        c.longLen >= 7 && longTricks >= 10) {
        if (workRank(c.longIdx, 4) == kJack && P >= 24) return lateCallBid(c, '6', c.longSuit);
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 34. Partner's second suit again, short in it, the unbid suits stopped: notrump.
    if (hisSuitAgain && pbm && c.savedA.strain != c.lastCall.strain && c.lastCallLen < 3 &&
        c.longLen < 8 && workRank(g.curSuit, 2) == kNoCard && g.callLevel < '4' &&
        countStoppedUnbidSuits() >= 2) {
        return lateCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // Rule 35. Partner in our suit, every honour: six in our long suit.
    if (pbm && suitAgreed && c.lastCallLen >= 5 && P >= 33 && g.callLevel <= '5' && inHigh &&
        countStoppedUnbidSuits() >= 2 && aces >= 3 && kingCount() == 4 && queenCount() >= 3) {
        return lateCallBid(c, '6', c.longSuit);
    }
    // Rules 36 and 37: partner in our suit, raised from his first suit.
    const bool raisedHisSuit = !pbm && suitAgreed && c.savedA.strain != kNotrumpLetter &&
                               inHigh && c.savedE.strain == c.savedA.strain;
    // Rule 36. Our own seven-card suit with the tricks, the aces and the trump king: six.
    if (raisedHisSuit && c.lastCallLen >= 3 && c.longLen >= 7 && longTricks >= 10 && P >= 25 &&
        (aces >= 2 || (aces == 1 && workRank(g.curSuit, 1) != kAce && holdsAgreedSuitQueen())) &&
        holdsKingInOurHighestSuit()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 37. Five of his suit, a side suit of ours, the aces and two short suits at the
    // five level: six.
    if (raisedHisSuit && c.longSuit != hs && c.lastCallLen >= 5 && c.longLen < 7 && P >= 22 &&
        (aces >= 3 || (aces >= 2 && hs > kClubLetter)) && g.callLevel == '5' &&
        twoShortSuitsOfAnyKind()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 38. Partner's minor agreed, five of it and the aces at the five level: bid on.
    if (c.savedA.strain == hs && isMinorLetter(hs) && pbm && inHigh &&
        c.savedA.strain != c.savedE.strain && c.lastCallLen >= 5 && P >= 26 &&
        (aces >= 3 || (aces >= 2 && hasVoid())) && g.callLevel == '5') {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 39. Partner's 3NT after his clubs, our major and the aces: bid it.
    if (pbm && hs == kNoStrain && c.longIdx >= 1 && c.lastCall.is('3', kNotrumpLetter) &&
        isMajorLetter(c.longSuit) && c.savedE.strain == kClubLetter && P <= 27 &&
        (aces >= 3 || (aces >= 2 && hasVoid()))) {
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 40. Partner's clubs agreed at the six level, the aces, three kings and the trump
    // queen: seven.
    if (c.savedA.strain == kClubLetter && !pbm && inHigh && c.savedE.strain == kClubLetter &&
        c.lastCallLen >= 5 && P >= 25 &&
        (aces >= 3 || (aces == 2 && hasVoid() && workRank(g.curSuit, 1) != kAce)) &&
        g.callLevel == '6' && holdsAgreedSuitQueen() && kingCount() == 3) {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 41. Partner's four of his first suit again, our six-card two-suiter and the aces:
    // his first suit, or our last bid's suit when his ranks at or below the suit he bid last.
    if (c.lastCall.strain != kNotrumpLetter && hs == kNoStrain && pbm &&
        c.lastCall.level == '4' && P < 28 && c.lastCall.strain == c.savedE.strain &&
        (aces >= 3 || (aces == 2 && hasVoid()))) {
        const char top = equalTwoSuiterTopSuit();
        if (top != '0' && lengthOf(top) >= 6) {
            return lateCallBidAtHeldLevel(
                c, c.savedA.strain <= c.lastCall.strain ? c.lastBid.strain : c.savedA.strain);
        }
    }
    // Rule 42. Otherwise: pass. Partner's bid below game in the auction our strong opening
    // forces to game is no contract to stand, however: a game instead.
    if (const auto forced = gameTheStrongOpeningForces()) {
        return lateCallBid(c, forced->level, forced->strain);
    }
    lateCallPass(c);
}
