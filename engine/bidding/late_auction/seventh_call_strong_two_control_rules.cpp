// The seventh call after our strong two-bid: the first rules, on controls, aces and grand
// slams. They read partner's meaning (`partnerBidMeaning`) live, and the control tests, one of
// which clears the flags of the suits the hand controls even when its rule does not fire.
#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/strong_two_later_rules.h"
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
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"

namespace {

Rank currentSuitCard(std::int32_t n) {
    return workRank(sharedGlobal().curSuit, n);
}

// Two short suits: two singletons or more, a void with a singleton that is no bare honour, or
// two voids.
bool twoShortSuits() {
    return hasTwoOrMoreSingletons() || (hasVoid() && hasSingleton() && !singletonHonourNotAce()) ||
           hasTwoVoids();
}

// A void with a singleton that is no bare honour, or a second void.
bool voidAndGoodShortness() {
    return hasVoid() && ((hasSingleton() && !singletonHonourNotAce()) || hasTwoVoids());
}

}  // namespace

void seventhCallStrongTwoControlRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);
    const bool inHigh = suitAgreed && c.lastCall.strain == hs;
    const bool game = isGameContract();

    // Rule 1. Every control, king and the queens, no cue bid yet: 5NT.
    if (suitAgreed && g.callLevel < '6' && game && !c.cueBidMade && c.ltc <= 4 &&
        allSuitsControlled() && kingOrVoidInEverySuit() && queenOrVoidInThreeSuits()) {
        return lateCallBid(c, '5', kNotrumpLetter);
    }
    // Rule 2. The same after cue bids, at the five level: six.
    if ((inHigh || (hs == kNoStrain && c.lastCall.strain == kNoStrain)) && g.callLevel == '5' &&
        game && c.cueBidMade && c.ltc <= 4 && allSuitsControlled() && kingOrVoidInEverySuit() &&
        queenOrVoidInThreeSuits()) {
        return lateCallBid(c, '6', c.lastCall.strain);
    }
    if (inHigh) {
        const bool threeAcesSecondSuit =
            currentSuitCard(3) == kQueen && partnerBidMeaning() &&
            c.savedD.strain != c.savedF.strain && c.savedE.strain != c.lastCall.strain &&
            c.savedE.strain != kNotrumpLetter && aceCount() == 3;
        // Rule 3. Three aces, partner's second suit our void: pass. Partner's bid below game
        // in the auction our strong opening forces to game is no contract to stand: the game.
        if (P < 30 && currentSuitCard(3) == kQueen && (c.longLen == 5 || c.longLen == 6) &&
            partnerBidMeaning() && c.savedD.strain != c.savedF.strain &&
            c.savedE.strain == suitWithLength(0) && c.savedE.strain != kNotrumpLetter &&
            aceCount() == 3 && c.savedE.strain != c.lastCall.strain) {
            if (const auto forced = gameTheStrongOpeningForces()) {
                return lateCallBid(c, forced->level, forced->strain);
            }
            return lateCallPass(c);
        }
        // Rule 4. Three aces and the values: ask for aces.
        const bool loserLimit =
            c.ltc <= 6 && !(currentBidIs('3', kNotrumpLetter) && g.auctionFlagB != 0 &&
                            lengthOf(hs) >= 3);
        if (loserLimit && P >= 25 && threeAcesSecondSuit && cardOf(c.savedE.strain, 1) != kAce &&
            !slamAskUnsafe()) {
            return lateCallAceAsk(c);
        }
    }
    if (suitAgreed) {
        // Rule 5a. All four aces after partner's 3NT: six.
        if (game && g.callLevel < '6' && c.savedD.is('3', kNotrumpLetter) &&
            g.auctionFlagB != 0 && lengthOf(hs) >= 3 && c.ltc < 9 && P >= 27 &&
            aceCount() == 4 && c.savedE.strain != hs && partnerBidMeaning() &&
            c.savedF.strain == hs) {
            return lateCallBid(c, '6', hs);
        }
        // Rule 5b. Our jump shift, aces and two short suits: six, the jump noted.
        if (inHigh && game && partnerBidMeaning() && P >= 24 && g.auctionFlagB == 0 &&
            aceCount() >= 2 && madeJumpShift() && twoShortSuits()) {
            setOurJumpBid();
            return lateCallBid(c, '6', hs);
        }
        // Rule 5c. Five of our major, all four aces and a good suit (ACOL): bid on.
        if (currentBidIs('5', hs) && isMajorLetter(hs) && P >= 27 && currentSuitCard(4) >= kTen &&
            aceCount() == 4 && partnerBidMeaning() && c.savedD.strain != c.savedF.strain &&
            c.savedE.strain != hs && ourConvention("myACOLF")) {
            return lateCallBidAtHeldLevel(c, hs);
        }
    }
    // Rule 6. Partner's four of our major after his notrump, the values: ask for aces.
    if (partnerBidMeaning() && HCP >= 25 && g.callLevel == '4' && g.callStrain == hs &&
        isMajorLetter(hs) && c.savedA.strain != c.savedE.strain &&
        c.savedD.strain == kNotrumpLetter && c.lastCall.strain != c.savedA.strain &&
        g.auctionFlagB != 0 && aceCount() >= 2 && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 7. Partner's five of our minor after his notrump, three aces and a two-suiter:
    // bid on.
    if (isMinorLetter(hs) && partnerBidMeaning() && P >= 25 && currentBidIs('5', hs) &&
        currentBidByPartner() && c.savedE.strain == kNotrumpLetter &&
        c.savedD.strain == kNotrumpLetter && c.savedE.level == '3' &&
        c.savedA.strain != c.savedE.strain && aceCount() >= 3 && twoSuiterBidSuit() != '0') {
        return lateCallBidAtHeldLevel(c, hs);
    }
    if (suitAgreed) {
        // Rule 8. Game in our suit, a control missing, no more: pass.
        if (g.callStrain == hs && game && c.ltc >= 2 && P <= 27 && !allControlFlagsClear() &&
            partnerBidMeaning() && c.savedD.strain != c.savedF.strain && c.savedE.strain != hs) {
            return lateCallPass(c);
        }
        // Rule 9. Few losers, a control still unshown: ask for aces.
        if ((!c.savedE.is('2', kNotrumpLetter) || aceCount() >= 4) && game && c.ltc <= 4 &&
            (!partnerBidMeaning() || P >= 28) && !allControlFlagsClear() && !slamAskUnsafe()) {
            return lateCallAceAsk(c);
        }
        // Rule 10. Every control shown, a void, three kings, a long suit and a queen: seven.
        if (game && c.ltc <= 4 && allControlFlagsClear() && hasVoid() && kingCount() >= 3 &&
            c.longLen >= 7 && holdsAnyQueen()) {
            return lateCallBid(c, '7', hs);
        }
    }
    // Rule 11. Our suit is partner's second strain.
    if (hs == c.savedD.strain && c.savedD.strain != c.savedF.strain) {
        // a. Partner's four of it after his 2NT, all four aces and the values: ask for aces.
        if (game && partnerBidMeaning() && HCP >= 25 && g.callLevel == '4' &&
            g.callStrain == c.savedD.strain && isMajorLetter(c.savedD.strain) &&
            currentBidByPartner() && c.lastCall.strain != c.savedA.strain &&
            c.savedE.is('2', kNotrumpLetter) && P >= 30 && aceCount() == 4 && !slamAskUnsafe()) {
            return lateCallAceAsk(c);
        }
        // b. Partner's game in it after his 2NT, no extras: pass.
        if (game && c.ltc <= 4 && partnerBidMeaning() && c.lastCall.strain == hs &&
            currentBidByPartner() && c.savedE.is('2', kNotrumpLetter) && HCP < 26 &&
            c.longLen < 8) {
            return lateCallPass(c);
        }
    }
    // Rule 12. Few losers and the controls: six or seven in our suit, or in partner's second
    // suit headed by our king.
    if (suitAgreed && game && c.ltc <= 4 &&
        (allControlFlagsClear() ||
         (controlCheckC() && hasVoid() &&
          (!partnerBidMeaning() || (c.ltc < 3 && c.lastCall.strain != kNotrumpLetter))))) {
        char x = hs;
        if (partnerBidMeaning() &&
            (c.savedE.level == '2' || (c.savedE.is('3', kDiamondLetter) && !ourConvention("myBenjF"))) &&
            c.savedE.strain != kNotrumpLetter && c.savedE.strain != hs && c.longLen < 7 &&
            cardOf(c.savedE.strain, 2) == kKing) {
            raiseOurHighestSuitBid(kNoStrain);
            x = c.savedE.strain;
            raiseOurHighestSuitBid(x);
        }
        const bool grand =
            c.ltc == 0 ||
            (!partnerBidMeaning() && allControlFlagsClear() && P >= 32 &&
             holdsKingInOurHighestSuit() && holdsAgreedSuitQueen()) ||
            (c.longLen >= 8 && !partnerBidMeaning() && P >= 24 && voidAndGoodShortness() &&
             aceCount() >= 2 && cardOf(hs, 3) == kQueen);
        return lateCallBid(c, grand ? '7' : '6', x);
    }
    const bool minorFirstSuitAgain = isMinorLetter(hs) && c.savedA.strain != kNotrumpLetter &&
                                     inHigh && c.savedA.strain == c.savedE.strain &&
                                     c.savedA.strain != hs;
    // Rule 13. Five of our minor, partner's first suit our void, no extras: pass.
    if (!partnerBidMeaning() && HCP < 28 && minorFirstSuitAgain && g.callLevel == '5' && game &&
        c.ltc >= 6 && c.longLen < 8 && aceCount() == 3 && suitWithLength(0) == c.savedA.strain &&
        (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen())) {
        return lateCallPass(c);
    }
    // Rule 14. Our minor after partner's suit twice, the aces: six, seven with the honours.
    if (minorFirstSuitAgain && g.callLevel < '6' && game && c.ltc < 7 && c.longLen >= 6 &&
        (aceCount() == 4 || (aceCount() == 3 && cardOf(c.savedA.strain, 1) != kAce)) &&
        (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen())) {
        const bool grand = !partnerBidMeaning() && P >= 27 && holdsKingInOurHighestSuit() &&
                           holdsAgreedSuitQueen() && (hasVoid() || hasTwoOrMoreSingletons());
        return lateCallBid(c, grand ? '7' : '6', hs);
    }
    // Rule 15. Partner's 3NT after Stayman and spades: pass.
    if (c.lastCall.is('3', kNotrumpLetter) && c.staymanUsed && c.savedF.strain == kSpadeLetter) {
        return lateCallPass(c);
    }
    // Rule 16. Partner's 3NT, support for our suit: four of it.
    if (g.auctionFlagB != 0 && c.lastCall.is('3', kNotrumpLetter) && suitAgreed &&
        g.callLevel < '4' &&
        (lengthOf(hs) >= 4 ||
         (lengthOf(hs) == 3 && (cardOf(hs, 2) == kKing || isMajorLetter(hs))))) {
        return lateCallBid(c, '4', hs);
    }
    // Rule 17. A long suit of our own headed down to the queen: the cheapest bid in it. The
    // queen is read as the third card of the suit in the bidder's own hand.
    if (suitAgreed && g.callLevel < '6' && c.longLen >= 6 && c.longSuit != hs &&
        workRank(c.longIdx, 3) == kQueen && !partnerBidMeaning() &&
        (c.savedA.strain == kNotrumpLetter || c.savedE.strain == kNotrumpLetter)) {
        return lateCallBid(c, '1', c.longSuit);
    }
    // Rule 18. No suit agreed.
    if (hs == kNoStrain) {
        // a. Partner's 3NT, a long suit with the tricks, a void and three aces: ask for aces,
        // the slam switches suspended.
        if (P >= 28 && !c.staymanUsed && c.savedE.strain != kNotrumpLetter &&
            partnerBidMeaning() && c.longLen >= 7 && c.lastCall.is('3', kNotrumpLetter) &&
            playingTricksLongSuit() + c.longLen >= 10 && hasVoid() && aceCount() == 3) {
            suspendConventionSwitches();
            return lateCallAceAsk(c);
        }
        // b. A long suit, room below partner's second strain: the cheapest bid in our strong
        // side suit. Without such a suit (its record reads notrump) the cheapest notrump is a
        // natural call only below the four level: four notrump or higher would read as an ace
        // ask that nobody made, and the rule has no call there.
        const bool notrumpWouldAsk =
            g.callLevel >= '4' || (g.callLevel == '3' && g.callStrain == kNotrumpLetter);
        if (partnerBidMeaning() && c.longLen >= 7 &&
            (isSuitLetter(c.honourSuit) || !notrumpWouldAsk)) {
            const char limit = c.longIdx <= 2 ? '4' : '5';
            const bool room = g.callLevel < limit ||
                              (g.callLevel == limit && c.honourSuit < c.savedD.strain &&
                               c.honourSuit > g.callStrain);
            if (room) return lateCallBid(c, '1', c.honourSuit);
        }
    }
    if (inHigh && c.cueBidMade) {
        // Rule 19. Three aces and a singleton, a weak three-card suit without the ace: pass.
        const std::int32_t noAce = firstSuitWithoutAce();
        if (g.callLevel < '6' && hasSingleton() && aceCount() >= 3 && partnerBidMeaning() &&
            lengthOfSuit(noAce) >= 3 && workRank(noAce, 2) < kQueen) {
            return lateCallPass(c);
        }
        // Rule 20. Partner back in our suit after cue bids.
        if (g.callLevel <= '5') {
            // a. Shortness and three aces: six, seven with the kings and the trump queen.
            if ((hasVoid() || hasSingleton()) && aceCount() >= 3 && partnerBidMeaning()) {
                if (P < 24) return lateCallPass(c);
                const bool grand = P >= 29 && kingCount() >= 3 && holdsAgreedSuitQueen();
                return lateCallBid(c, grand ? '7' : '6', hs);
            }
            // b. Every suit controlled by the hand. The control test counts a singleton as
            // a control; partner's return to our suit has shown no ace there, and a grand
            // slam wants the ace (or a void) of every suit whose control is still unshown:
            // with a singleton there the hand bids six.
            if (controlCheckA()) {
                const bool grandControls = aceOrVoidInEveryOpenSuit();
                if (c.savedA.caller == kDoubledMark) {
                    if (P < 28) return lateCallPass(c);
                    if (partnerBidMeaning()) return lateCallBid(c, '6', hs);
                    return lateCallBid(c, P >= 29 && grandControls ? '7' : '6', hs);
                }
                return lateCallBid(c, P >= 24 && !partnerBidMeaning() && grandControls ? '7' : '6',
                                   hs);
            }
        }
    }
    // Rule 21. Partner elsewhere after cue bids, a singleton and every suit controlled: six.
    if (suitAgreed && c.lastCall.strain != hs && g.callLevel < '6' && partnerBidMeaning() &&
        P >= 25 && P <= 29 && c.cueBidMade && hasSingleton() && allSuitsControlled()) {
        return lateCallBid(c, '6', hs);
    }
    if (suitAgreed) {
        // Rule 22. A long suit of our own, partner's suit uncontrolled, no short honours: six
        // or the ace ask, by the kings and the trump queen.
        if (!partnerBidMeaning() && c.lastCall.strain != hs && g.callLevel < '5' &&
            c.cueBidMade && HCP >= 23 && c.longLen >= 6 && ourHighestSuitBidIndex() == c.longIdx &&
            c.lastCall.strain != c.savedA.strain && c.lastCall.strain != kNotrumpLetter &&
            aceCount() >= 2 && suitControlFlagByLetter(c.savedA.strain) == 1 &&
            shortHonourCount() == 0) {
            const bool kingsAndQueen = kingCount() == 4 && holdsAgreedSuitQueen();
            if (!ourConvention("myRKCF")) {
                if (kingCount() < 4 && holdsAgreedSuitQueen()) return lateCallAceAsk(c);
                return lateCallBid(c, '6', hs);
            }
            if (kingsAndQueen) return lateCallBid(c, '6', hs);
            return lateCallAceAsk(c);
        }
        // Rule 23. A void and a king-headed doubleton: six, seven with the values.
        const char doubleton = doubletonSuitChar();
        if (!partnerBidMeaning() && c.lastCall.strain != hs && g.callLevel < '6' &&
            c.cueBidMade && doubleton != '0' && countClearedControlFlags() >= 2 && hasVoid() &&
            cardOf(doubleton, 1) == kKing && twoSuiterBidSuit() != '0') {
            const bool grand = P >= 26 && doubleton == c.savedA.strain && holdsAgreedSuitQueen() &&
                               aceCount() >= 2 && kingCount() >= 2;
            return lateCallBid(c, grand ? '7' : '6', hs);
        }
    }
    // Rules 24 to 27 (also when no suit is agreed).
    const bool elsewhere = suitAgreed && c.lastCall.strain != hs && g.callLevel < '6';
    // Rule 24. Three aces, two kings, a void and the ace of partner's suit: seven.
    if (P >= 25 && elsewhere && !partnerBidMeaning() && hasVoid() && aceCount() == 3 &&
        kingCount() >= 2 && currentSuitCard(1) == kAce) {
        if (holdsAgreedSuitQueen() && c.cueBidMade) return lateCallBid(c, '7', hs);
        if (!holdsAgreedSuitQueen() && c.savedA.strain != hs && isMinorLetter(hs) &&
            hs == c.savedD.strain && c.cueBidMade) {
            return lateCallBid(c, '7', hs);
        }
    }
    // Rule 25. A void, three kings and the queens: seven with three aces, else six.
    if (P >= 25 && elsewhere && !partnerBidMeaning() && c.cueBidMade && aceCount() >= 2 &&
        hasVoid() && kingCount() == 3 && holdsAgreedSuitQueen() && queenCount() >= 2) {
        return lateCallBid(c, aceCount() == 3 ? '7' : '6', hs);
    }
    // Rule 26. Partner elsewhere after cue bids: a cue bid of ours, or our suit.
    if (elsewhere && c.cueBidMade) {
        const char cue = chooseBidSuit(0, true);
        const bool strain = namesStrain(cue);
        return lateCallBid(c, '1', strain ? cue : hs);
    }
    // Rule 27. A void and one control missing, three kings: the cheapest bid in our suit.
    if (inHigh && !partnerBidMeaning() && P >= 22 && g.callLevel < '6' && c.cueBidMade &&
        hasVoid() && singleSuitNeedingControl() > 0 && countTopHonoursOfRank(kKing) >= 3) {
        return lateCallBid(c, '1', hs);
    }
    // Rule 28. Partner's 3NT after our Stayman: four of his major with four cards.
    if (c.lastCall.is('3', kNotrumpLetter) && c.staymanUsed && c.savedE.strain == kClubLetter &&
        c.savedD.strain == kNotrumpLetter) {
        if (c.savedF.strain == kHeartLetter && lengthOf(kSpadeLetter) >= 4) {
            return lateCallBid(c, '4', kSpadeLetter);
        }
        if (c.savedF.strain == kSpadeLetter && lengthOf(kHeartLetter) >= 4) {
            return lateCallBid(c, '4', kHeartLetter);
        }
    }
    // Rule 29. Partner's new suit after his notrump: ours with more cards in it, else his.
    if (c.savedD.strain == kNotrumpLetter && g.auctionFlagB != 0 && suitAgreed &&
        hs != c.lastCall.strain && partnerBidMeaning()) {
        return lateCallBid(c, '1', c.lastCallLen <= lengthInOurHighestSuit() ? hs : c.lastCall.strain);
    }
    // Rule 30. Partner in our suit, three aces, two kings and a useful singleton: ask for aces.
    if (inHigh && P >= 25 && !c.cueBidMade &&
        !(c.savedE.strain == kNotrumpLetter && partnerBidMeaning() && P < 28) && hasSingleton() &&
        cardOf(suitWithLength(1), 1) != kKing && aceCount() >= 3 && kingCount() >= 2 &&
        !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 31. Few losers, partner's first suit short with us: the cheapest bid in our suit.
    if (suitAgreed && c.ltc < 3 && c.savedA.strain == c.savedE.strain && g.callLevel == '5' &&
        inHigh) {
        if (c.cueBidMade && P >= 28) return;  // the later strong-two rules decide
        const bool shortInHisSuit =
            suitWithLength(1) == c.savedA.strain || suitWithLength(0) == c.savedA.strain;
        if (!c.cueBidMade && (P >= 28 || (P >= 22 && !partnerBidMeaning())) && shortInHisSuit &&
            kingCount() >= 2 && cardOf(hs, 3) == kQueen) {
            return lateCallBid(c, '1', hs);
        }
    }
    // Rule 32. Partner elsewhere after cue bids: a cue bid, or our suit over a six-level call.
    // Also with no suit agreed; a choice that is no strain passes.
    if (c.lastCall.strain != hs && c.cueBidMade) {
        const char cue = chooseBidSuit(0, true);
        const char bid = cue > hs && g.callLevel >= '6' ? hs : cue;
        return lateCallBid(c, '1', bid);
    }
    // Rule 33. Partner in our suit below game, a void and aces: six, seven with the values;
    // pass below 24 points.
    if (!c.cueBidMade && inHigh && !game && c.savedD.strain != c.savedF.strain && hasVoid() &&
        (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        c.savedA.strain != hs && !partnerBidMeaning() && cardOf(hs, 3) >= kJack) {
        if (P < 24) return lateCallPass(c);
        const bool grand = P >= 29 && kingCount() >= 3 && holdsAgreedSuitQueen();
        return lateCallBid(c, grand ? '7' : '6', hs);
    }
}
