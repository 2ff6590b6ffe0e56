// The seventh call in auctions that did not begin with our strong two-bid, with no slam
// conversation running: the answer to partner's slam-level bid after our 5NT, ace asks in game
// auctions, cue bids toward a slam, raises and rebids of long suits, notrump bids and passes,
// and the continuations of new-minor and inverted-minor auctions. What none of them decides
// goes to the sixth call's rules when our side has not cue-bid, else to the cue-bid rules.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/notrump/later_call_services.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

constexpr char kSuitLetters[] = {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter};

// The first void is in the suit `strain` names.
bool firstVoidIn(char strain) {
    const char firstVoid = suitWithLength(0);
    return isSuitLetter(firstVoid) && firstVoid == strain;
}

// Every suit but `strain` has been named in the auction.
bool everyOtherSuitNamed(char strain) {
    const AGlobal& g = sharedGlobal();
    for (char suit : kSuitLetters) {
        if (suit == strain) continue;
        if (g.suitBidInAuction[static_cast<std::size_t>(suitIndexSHDC(strainIndex(suit)))] == 0) {
            return false;
        }
    }
    return true;
}

// The opponents have no bid on record.
bool theyHaveNotBid() {
    return theirLastBid(static_cast<std::int32_t>(kCallLetter)) == kUnset;
}

// Two aces, or one with the king of our suit.
bool acesOrAceAndTrumpKing(std::int32_t aces) {
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// The cue bid of a first-round control toward a slam in partner's suit; without one, his suit:
// at five in a minor, the jump noted when he bid it first as `jumpSuit`, our own later bid at
// the three level below it.
void cueBidOrHisSuit(LateCallContext& c, char jumpSuit) {
    const AGlobal& g = sharedGlobal();
    const char cue = chooseCueBid();
    if (isSuitLetter(cue)) {
        setSideCueBidMade();
        return lateCallBidAtHeldLevel(c, cue);
    }
    const char his = c.lastCall.strain;
    if (jumpSuit == his && c.savedF.level == '3' && g.callStrain < his) setOurJumpBid();
    if (isMinorLetter(c.highSuit)) return lateCallBid(c, '5', his);
    lateCallBidAtHeldLevel(c, his);
}

// Partner's jump shift in a suit other than his first: our long suit, or the minor-suit rebid
// rules. The turn goes to the closing steps whether or not they bid.
void handOnToLongSuitRebid(LateCallContext& c) {
    longSuitRebidRules(c.decided);
    c.decided = 1;
}

// Over partner's 5NT with a seven-card suit and the tricks: six of it with two aces and a good
// short suit outside partner's two suits.
bool slamShortnessOutsideHisSuits(const LateCallContext& c, std::int32_t P) {
    for (char suit : kSuitLetters) {
        if (suit == c.savedA.strain || suit == c.savedE.strain) continue;
        if (lengthOf(suit) == 0) return true;
        if (lengthOf(suit) != 1) continue;
        const Rank card = cardOf(suit, 1);
        const bool bareHonour = card == kKing || card == kQueen || card == kJack;
        if (!bareHonour || P >= 21 || (card == kQueen && P == 20)) return true;
    }
    return false;
}

}  // namespace

void seventhCallBeforeHandOverRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t aces = aceCount();
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);
    const bool cue = c.cueBidMade != 0;
    const bool game = isGameContract();
    const bool meaningA = g.userCallMeaningA != 0;
    const bool forcing = c.gameForcing != 0;
    const bool twoOverOne = c.twoOverOne != 0;
    const bool hisMark = g.auctionCharD == partnerLetter();
    const char me = bidderLetter();
    const char his = c.lastCall.strain;
    const std::int32_t longTricks = playingTricksLongSuit() + c.longLen;

    // Rule 1. Our 5NT, partner's slam-level bid: the answer to it.
    if (g.levelAdvanced != 0 && noAceAsker() && fiveNtAsker() == me && g.auctionFlagB == 0 &&
        g.callBidder != fiveNtAsker() && suitAgreed) {
        answerPartnersSlamLevelBid();
        c.decided = 1;
        return;
    }
    // Rule 2. Acol, partner's 2NT and our suit at game with the aces: ask for aces.
    if (!cue && g.callStrain == hs && c.savedE.is('2', kNotrumpLetter) && game &&
        c.savedD.strain < hs && c.savedD.strain < c.lastBid.strain && hs != c.lastBid.strain &&
        hs != c.savedD.strain && P >= 18 && acesOrAceAndTrumpKing(aces) &&
        ourConvention("myACOLF") && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 3. Game reached in our higher suit, no cue bid: pass.
    if (!cue && game && hs > c.savedD.strain && c.lastBid.strain > c.savedD.strain &&
        hs != c.lastBid.strain && hs != c.savedD.strain) {
        return lateCallPass(c);
    }
    // Rules 4 to 8: partner's call carried the meaning recorded for later calls.
    // Rule 4. His 3NT, a minimum without a void: pass.
    if (meaningA && points < 22 && c.lastCall.is('3', kNotrumpLetter) && !hasVoid() &&
        c.savedE.strain == kNotrumpLetter) {
        return lateCallPass(c);
    }
    // Rule 5. The values for a slam after his two-level reply: six of our suit.
    if (meaningA && points >= 21 &&
        (c.savedA.level == '2' || (c.savedA.level == '1' && points >= 25))) {
        return lateCallBid(c, '6', c.lastBid.strain);
    }
    // Rule 6. His first suit again, the jack or better second in it: raise it.
    if (meaningA && his == c.savedA.strain && workRank(g.curSuit, 2) >= kJack) {
        raiseOurHighestSuitBid(his);
        return lateCallBid(c, '1', his);
    }
    // Rule 7. His first suit again after his second, support and no seven-card suit: pass.
    if (meaningA && (his == hs || !cue) && c.savedE.strain != his &&
        c.savedE.strain != kNotrumpLetter && his == c.savedA.strain && c.lastCallLen >= 1 &&
        c.longLen < 7) {
        return lateCallPass(c);
    }
    // Rule 8. His first suit again, our six-card suit: our suit once more.
    if (meaningA && his == c.savedA.strain && c.longLen >= 6 &&
        (c.savedE.strain == kNotrumpLetter || c.longLen >= 7) && c.savedE.strain != his) {
        return lateCallBid(c, '1', c.lastBid.strain);
    }
    // Rule 9. Gerber over our notrump below the four level: the reply; his 4C only when on
    // record as his ace ask (his Gerber ask, or the user's 4C noted as the Blackwood asker's
    // while Blackwood is played): a natural 4C (a raise or rebid of clubs, a cue bid) answered
    // by steps would show aces nobody asked for.
    if (ourConvention("myGerberF") && c.savedF.strain == kNotrumpLetter && c.savedF.level < '4' &&
        c.lastCall.is('4', kClubLetter) && partnerIsAceAsker()) {
        gerberReply(c.strain);
        return lateCallAceReply(c);
    }
    // Rule 10. Game forced, his 3NT and then his second suit again: his first suit when we
    // hold as many of it, else his second; raised.
    if (forcing && meaningA && hs == kNoStrain && c.savedF.is('3', kNotrumpLetter) && !game &&
        c.savedA.strain != c.savedE.strain && c.savedE.strain == his) {
        const char x = lengthOf(c.savedA.strain) >= c.lastCallLen ? c.savedA.strain : his;
        raiseOurHighestSuitBid(x);
        return lateCallBidAtHeldLevel(c, x);
    }
    // Rule 11. Game forced with no suit agreed: our long suit; after cue bids, partner back in
    // our suit over his notrump with the values: our suit once more.
    if (forcing && meaningA && hs == kNoStrain && !game) return lateCallBid(c, '1', c.longSuit);
    if (cue && his == hs && suitAgreed && meaningA && c.savedA.strain == kNotrumpLetter && !game &&
        P >= 22) {
        return lateCallBid(c, '1', his);
    }
    // Rule 12. Two over one, our minor agreed after partner's mark: the cheapest bid in it.
    if (isMinorLetter(hs) && meaningA && twoOverOne && P >= 17 && c.savedA.strain != hs &&
        c.savedE.strain != hs && hisMark) {
        return lateCallBid(c, '1', hs);
    }
    // Rule 13. Two over one, his 3NT and his jump shift, shortness and the aces: six.
    if (g.callLevel < '6' && meaningA && twoOverOne && suitAgreed && P >= 20 &&
        c.savedA.strain != hs && HCP >= 15 && c.savedE.is('3', kNotrumpLetter) &&
        (hasVoid() || hasSingleton()) &&
        (aces >= 2 || (aces >= 1 && holdsKingInOurHighestSuit())) && partnerMadeJumpShift()) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 14. Partner in our suit at the four level or lower with the values: five clubs
    // short of aces, the cue bid of our void when asking is unsafe, else ask for aces.
    if (suitAgreed && his == hs && g.callLevel <= '4' && meaningA && P >= 22) {
        const bool unsafe = slamAskUnsafe();
        if (!unsafe || hasVoid()) {
            if (his == kClubLetter && aces < 3 && !hasVoid() &&
                currentBidIs('4', kClubLetter)) {
                return lateCallBidAtHeldLevel(c, kClubLetter);
            }
            if (unsafe) {
                setSideCueBidMade();
                return lateCallBidAtHeldLevel(c, suitWithLength(0));
            }
            return lateCallAceAsk(c);
        }
    }
    // Rule 15. Our long minor at the five level after our jump, a void in partner's first
    // suit and three aces: bid on.
    if (isMinorLetter(hs) && meaningA && g.callLevel == '5' && his == hs && forcing &&
        hasVoid() && aces == 3 && c.longLen >= 7 && c.longSuit == his &&
        firstVoidIn(c.savedA.strain) && ourSideMadeJumpBid()) {
        return lateCallBidAtHeldLevel(c, his);
    }
    // Rule 16. Not forced, every other suit named, a strong hand without a void: notrump.
    if (meaningA && !forcing && g.callLevel < '4' && !game && his != kNotrumpLetter && !cue &&
        blackwoodAsker() == kNoStrain && hs == kNoStrain && HCP >= 19 && !hasVoid() &&
        everyOtherSuitNamed(his)) {
        return lateCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // Rule 17. Five of our long suit after our jump, two short suits and short in his first
    // suit without its ace: bid on.
    if (meaningA && forcing && currentBidIs('5', hs) && game && !cue && his == hs && aces >= 2 &&
        c.longLen >= 6 && c.longSuit == his && ourSideMadeJumpBid() &&
        ((hasVoid() && hasSingleton()) || hasTwoOrMoreSingletons()) &&
        lengthOf(c.savedA.strain) <= 1 && cardOf(c.savedA.strain, 1) != kAce) {
        return lateCallBidAtHeldLevel(c, his);
    }
    // Rule 18. Not forced, his first suit bid twice, short in it and support for his last:
    // raise his last suit.
    if (meaningA && !forcing && c.savedA.strain == c.savedE.strain && !game && hs == kNoStrain &&
        P >= 22 && lengthOf(c.savedA.strain) < 2 && c.lastCallLen >= 3) {
        raiseOurHighestSuitBid(his);
        return lateCallBidAtHeldLevel(c, his);
    }
    // Rule 19. Otherwise after his meaning, game reached or not forced: pass.
    if (meaningA && (his == hs || !cue) && (game || !forcing)) return lateCallPass(c);

    // Rule 20. Our minor below game, partner's first suit elsewhere, no singleton: a cue bid,
    // else our minor.
    if (!game && c.savedA.strain != hs && isMinorLetter(hs) && !hasSingleton() && !cue &&
        points >= 19) {
        g.newBidLevel = '1';
        const char x = (c.savedD.strain == c.savedF.strain &&
                        c.lastBid.strain != c.savedD.strain && twoOverOne)
                           ? chooseCueBid()
                           : chooseBidSuit(0, true);
        if (x == '0') return lateCallBidAtHeldLevel(c, hs);
        setSideCueBidMade();
        return lateCallBidAtHeldLevel(c, x);
    }
    // Rule 21. A slam bid after our own mark, no cue bid: pass.
    if (!cue && g.callLevel >= '6' && g.auctionCharD == me) return lateCallPass(c);
    // Rule 22. Partner's mark, game reached in notrump after our jump shift: pass.
    if (hisMark && hs == kNoStrain && game && c.jumpShiftMade && his == kNotrumpLetter &&
        c.savedF.strain == kNotrumpLetter) {
        return lateCallPass(c);
    }
    // Rule 23. Our strong opening, a six-card suit and the values: six of our suit.
    if (suitAgreed && g.callLevel < '6' && ourStrongOpeningMark() &&
        c.savedA.strain != kNotrumpLetter && c.longLen >= 6 && P >= 24) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 24. Partner's 3NT after his mark, our six-card suit, two short suits and the aces:
    // 4C, the slam switches suspended.
    if (hisMark && c.longLen >= 6 && hs == kNoStrain && c.lastCall.is('3', kNotrumpLetter) &&
        g.callLevel == '3' && currentBidByPartner() && c.savedE.strain != kNotrumpLetter &&
        c.savedA.strain != kNotrumpLetter && P >= 17 && !cue && twoShortSuitsOfAnyKind() &&
        (aces >= 2 || (aces == 1 && kingFirstOrSecond(c.longIdx)))) {
        suspendConventionSwitches();
        return lateCallBidAtHeldLevel(c, kClubLetter);
    }
    // Rule 25. Partner's 3NT, two over one, our good six-card major: bid it.
    if (hs == kNoStrain && c.lastCall.is('3', kNotrumpLetter) && g.callLevel == '3' &&
        currentBidByPartner() && HCP >= 15 && !hasVoid() && c.savedE.strain != kNotrumpLetter &&
        c.savedA.strain != kNotrumpLetter && !cue && c.longLen >= 6 &&
        (c.longIdx == kSpades || c.longIdx == kHearts) && workRank(c.longIdx, 2) >= kJack &&
        twoOverOne) {
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 26. Partner's 3NT, a minimum without a void: pass.
    if (hs == kNoStrain && c.lastCall.is('3', kNotrumpLetter) && HCP < 16 && !hasVoid() &&
        c.savedE.strain != kNotrumpLetter && c.savedA.strain != kNotrumpLetter && !cue &&
        currentBidByPartner()) {
        return lateCallPass(c);
    }
    // Rule 27. Partner's jump shift into a new suit below the six level: our long suit or
    // the minor-suit rebid rules.
    if (hs == kNoStrain && his != c.savedA.strain && c.savedA.strain != kNotrumpLetter &&
        c.savedE.strain != his && partnerMadeJumpShift() && !cue && currentBidByPartner() &&
        g.callLevel < '6') {
        return handOnToLongSuitRebid(c);
    }
    // Rule 28. A two-suiter short in partner's first suit, his major or notrump again: the
    // cheapest bid in our last suit.
    if (hs == kNoStrain && !cue && twoSuiterBidSuit() != '0' && his == c.savedA.strain &&
        c.longIdx <= kHearts && lengthOf(c.savedA.strain) <= 1 && c.longLen >= 6 &&
        workRank(c.longIdx, 2) >= kQueen && majorOrNotrump(his) && c.savedD.strain < 'e' &&
        points >= 19 && g.callLevel < '5') {
        return lateCallBid(c, '1', c.lastBid.strain);
    }
    // Rule 29. Two over one, the level advanced, our six-card suit agreed with shortness and
    // the aces: six.
    if (!cue && g.levelAdvanced != 0 && c.savedA.strain != hs && c.savedE.strain != c.savedA.strain &&
        c.savedE.strain != hs && g.callLevel < '6' && P >= 19 && twoOverOne && suitAgreed &&
        c.longLen >= 6 && (hasVoid() || hasSingleton()) &&
        (P >= 22 || aces == 4 || (aces == 3 && cardOf(c.savedA.strain, 1) != kAce))) {
        return lateCallBid(c, '6', c.lastBid.strain);
    }
    // Rule 30. Partner's second suit again after his 3NT, support, shortness in his first
    // suit and the aces: six of his second suit.
    if (!cue && hs == kNoStrain && c.savedE.strain != c.savedA.strain && c.savedE.strain == his &&
        his != kNotrumpLetter && c.lastCallLen >= 3 && c.savedF.is('3', kNotrumpLetter) &&
        g.callLevel < '6' && P >= 19 &&
        (aces == 4 || (aces == 3 && cardOf(c.savedA.strain, 1) != kAce)) &&
        c.lastBid.strain < 'e' &&
        (suitWithLength(0) == c.savedA.strain || suitWithLength(1) == c.savedA.strain)) {
        raiseOurHighestSuitBid(his);
        return lateCallBid(c, '6', his);
    }
    // Rule 31. Partner's mark, game in our major after our jump shift: ask for aces when it
    // is safe, else pass.
    if (hisMark && isMajorLetter(hs) && his == hs && hs == c.lastBid.strain &&
        c.savedF.strain == kNotrumpLetter && game && P >= 16 && c.jumpShiftMade) {
        if (!slamAskUnsafe()) return lateCallAceAsk(c);
        return lateCallPass(c);
    }
    // Rule 32. Partner's mark and his notrump, no suit agreed: notrump below game with a
    // little extra, else pass.
    if (hisMark && hs == kNoStrain && c.savedF.strain == kNotrumpLetter && his == kNotrumpLetter) {
        if (!game && (points >= 16 || notFour333() != 0) && (c.longLen >= 7 || points >= 15)) {
            return lateCallBid(c, '1', kNotrumpLetter);
        }
        return lateCallPass(c);
    }
    // Rule 33. Partner's second suit again after his jump shift, below game: our long suit or
    // the minor-suit rebid rules.
    if (c.savedE.strain == his && his != c.savedA.strain && hs == kNoStrain &&
        c.savedA.strain != kNotrumpLetter && partnerMadeJumpShift() && !cue &&
        currentBidByPartner() && !game) {
        return handOnToLongSuitRebid(c);
    }
    // Rule 34. Partner's forcing 1NT, our spades over his hearts, shortness and the aces: ask
    // for aces; when unsafe, cue-bid our void, or without one pass his suit or bid ours.
    if (g.callLevel <= '4' && c.savedA.is('1', kNotrumpLetter) && P >= 19 && isMajorLetter(hs) &&
        c.lastBid.strain == kSpadeLetter && c.savedD.strain == kHeartLetter &&
        majorOrNotrump(c.savedE.strain) && ourConvention("myForcing1NTF") &&
        (hasVoid() || (hasSingleton() && (!singletonHonourNotAce() || P >= 22))) &&
        acesOrAceAndTrumpKing(aces)) {
        if (!slamAskUnsafe()) return lateCallAceAsk(c);
        if (hasVoid()) {
            setSideCueBidMade();
            return lateCallBidAtHeldLevel(c, suitWithLength(0));
        }
        if (g.callStrain == hs && currentBidByPartner() && P < 22) return lateCallPass(c);
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 35. Partner's 1NT, five of our minor with a void and the values: bid on.
    if (!cue && theyHaveNotBid() && c.savedA.is('1', kNotrumpLetter) && isMinorLetter(hs) &&
        P >= 22 && hasVoid() && currentBidIs('5', hs)) {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 36. Partner's 1NT, game reached in our suit without the slam values: pass.
    if (c.savedA.is('1', kNotrumpLetter) && !cue && suitAgreed && P < 26 && game) {
        return lateCallPass(c);
    }
    // Rule 37. Partner's suit bid three times after our jump, shortness and the aces: raise
    // it and ask for aces.
    if (hs == kNoStrain && !cue && his == c.savedA.strain && c.savedA.strain == c.savedE.strain &&
        his != kNotrumpLetter && ourSideMadeJumpBid() && currentBidByPartner() &&
        g.callLevel < '5' && workRank(g.curSuit, 1) != kNoCard && P >= 18 &&
        (hasVoid() || hasSingleton()) &&
        (aces >= 2 || (aces == 1 && kingFirstOrSecond(strainIndex(c.savedA.strain)))) &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(his);
        return lateCallAceAsk(c);
    }
    // Rule 38. Partner's mark, his four of our suit, a minimum with our other five-card suit
    // placed below it: pass.
    if (hisMark && !cue && g.callLevel == '4' && c.savedE.strain != c.savedA.strain &&
        c.savedA.strain != hs && c.savedE.strain != hs && his == hs && c.savedF.strain == hs &&
        !c.jumpShiftMade && P < 20) {
        const char other = firstOtherFiveCardSuit();
        const bool a = hs != c.savedD.strain && hs == c.lastBid.strain && isSuitLetter(other) &&
                       other < c.lastBid.strain;
        const bool b = g.callStrain == hs && hs != c.lastBid.strain && hs == c.savedD.strain &&
                       other == his && isMajorLetter(his);
        if (a || b) return lateCallPass(c);
    }
    // Rule 39. Two over one, our suit agreed below Gerber, a singleton and the aces: ask for
    // aces (a passed partner needs the full values).
    if (HCP >= 14 &&
        (g.callLevel < '4' || (g.callLevel == '4' && !ourConvention("myGerberF"))) && !cue &&
        g.slamSequenceDone == 0 && twoOverOne && suitAgreed &&
        (P >= 22 || (P >= 19 && !c.savedE.is('2', kNotrumpLetter))) && hasSingleton() &&
        (aces >= 2 || (aces == 1 && hs != kClubLetter && holdsKingInOurHighestSuit()))) {
        const bool passedTest =
            g.auctionCharC == me ||
            (c.savedA.is('3', kClubLetter) && c.savedA.caller == partnerLetter() &&
             majorOrNotrump(c.lastBid.strain) && ourConvention("myDruryF"));
        if (P >= 23 || !passedTest || !partnerIsPassedHand()) return lateCallAceAsk(c);
    }
    // Rule 40. Partner's mark, his raise of our five-card suit, shortness and three aces:
    // ask for aces.
    if (suitAgreed && hisMark && his == hs && hs == c.lastBid.strain && P >= 17 &&
        c.lastCallLen >= 5 && (hasSingleton() || hasVoid()) && aces >= 3 && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 41. Partner's mark, his three of our opening major, a minimum: pass.
    if (hisMark && !cue && g.callLevel == '3' && isMajorLetter(hs) && P >= 18 &&
        c.savedF.strain == c.savedD.strain && c.lastBid.strain != c.savedD.strain && his == hs &&
        c.lastBid.strain == hs && workRank(g.curSuit, 6) == kNoCard && his != c.savedA.strain &&
        HCP < 14 && c.savedA.level == '1') {
        return lateCallPass(c);
    }
    // Rule 42. Partner's mark, his raise of our suit below the five level, two short suits
    // and an ace: a cue bid, else his suit.
    if (hisMark && !cue && g.callLevel < '5' && suitAgreed && P >= 18 &&
        c.savedF.strain == c.savedD.strain && c.lastBid.strain != c.savedD.strain && his == hs &&
        aces >= 1 && twoShortSuitsOfAnyKind()) {
        return cueBidOrHisSuit(c, c.savedD.strain);
    }
    // Rule 43. Partner's mark, his raise below game, our void in his second suit: his suit.
    if (suitAgreed && !game && !cue && his == hs && hisMark && firstVoidIn(c.savedE.strain)) {
        return lateCallBidAtHeldLevel(c, his);
    }
    // Rule 44. Partner's mark, his raise below the five level, shortness and the aces: ask for
    // aces, else a cue bid or his suit.
    if (suitAgreed && g.callLevel < '5' && !cue && his == hs && hisMark && P >= 17 &&
        acesOrAceAndTrumpKing(aces) && (hasVoid() || usefulSingleton())) {
        if (!slamAskUnsafe() && (!twoOverOne || forcing || P >= 18)) return lateCallAceAsk(c);
        return cueBidOrHisSuit(c, c.savedF.strain);
    }
    // Rule 45. Partner's major agreed after our jump in our lower suit, the values and the
    // aces: ask for aces, else cue-bid.
    if (suitAgreed && !cue && c.savedA.strain == hs && c.lastBid.strain < c.savedA.strain &&
        c.lastBid.strain == c.savedD.strain && c.savedE.strain != c.savedA.strain &&
        c.savedA.level == '1' && c.savedE.strain == his && ourSideMadeJumpBid() &&
        (P >= 19 || (P >= 16 && (hasVoid() || usefulSingleton()))) && acesOrAceAndTrumpKing(aces)) {
        if (!slamAskUnsafe()) return lateCallAceAsk(c);
        return lateCallBidAtHeldLevel(c, chooseBidSuit(0, true));
    }
    // Rule 46. Two over one, partner's notrump below game, our long major with a void in his
    // first suit: four of it.
    if (hs == kNoStrain && !cue && his == kNotrumpLetter && c.lastCall.level < '4' &&
        isMajorLetter(c.lastBid.strain) && c.lastBid.strain != c.savedD.strain && twoOverOne &&
        ((c.longLen >= 7 && workRank(c.longIdx, 2) >= kTen && workRank(c.longIdx, 1) >= kQueen) ||
         (c.longLen >= 8 && workRank(c.longIdx, 2) >= kJack)) &&
        firstVoidIn(c.savedA.strain)) {
        return lateCallBid(c, '4', c.lastBid.strain);
    }
    // Rule 47. Game forced, partner's raise of our minor below game, support for his major:
    // raise his major.
    if (suitAgreed && his == hs && forcing && !cue && isMajorLetter(c.savedE.strain) &&
        c.savedF.strain != his && his == c.lastBid.strain && c.lastCall.level < '4' &&
        c.lastBid.strain == c.savedD.strain && twoOverOne && isMinorLetter(c.lastBid.strain) &&
        c.savedE.strain != his && lengthOf(c.savedE.strain) >= 3) {
        raiseOurHighestSuitBid(c.savedE.strain);
        return lateCallBidAtHeldLevel(c, c.savedE.strain);
    }
    // Rule 48. Partner's 1NT, his new suit at the five level below our six-card suit with the
    // jack fourth: our suit.
    if (c.savedA.is('1', kNotrumpLetter) && his != c.savedA.strain && hs == kNoStrain &&
        noAceAsker() && g.callLevel == '5' && c.longLen >= 6 && his < c.longSuit &&
        workRank(c.longIdx, 4) == kJack && !cue) {
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 49. Partner's mark and his first suit again, short in it with three suits stopped:
    // notrump.
    if (c.lastCallLen <= 1 && HCP >= 15 && !cue && hisMark && g.callLevel <= '3' &&
        hs == kNoStrain && his == c.savedA.strain && c.longLen <= 6 && stoppedSuitCount(true) == 3) {
        return lateCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // Rule 50. Two over one, partner's four of his first suit with the ten or better in ours
    // below it: raise his suit.
    if (currentBidByPartner() && !cue && twoOverOne && hs == kNoStrain && noAceAsker() &&
        his == c.savedA.strain && (g.curSuit == kClubs || g.curSuit == kDiamonds) &&
        c.lastCall.level == '4' && workRank(g.curSuit, 1) >= kTen && c.lastCallLen < 2) {
        raiseOurHighestSuitBid(his);
        return lateCallBidAtHeldLevel(c, his);
    }
    // Rule 51. Partner's mark below the four level, his two suits, a doubleton and no void:
    // notrump.
    if (hisMark && !cue && g.callLevel < '4' && hs == kNoStrain &&
        c.savedF.strain == c.savedD.strain && c.lastBid.strain != c.savedD.strain &&
        c.savedE.strain != c.savedA.strain && c.savedE.strain != kNotrumpLetter &&
        c.savedF.strain != kNotrumpLetter && workRank(g.curSuit, 2) != kNoCard &&
        c.lastCallLen < 3 && !hasVoid()) {
        return lateCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // Rule 52. The opponents' four-level bid over our passes, our seven-card suit worth ten
    // tricks with a void in their suit: bid it.
    if (blackwoodAsker() == kNoStrain && c.savedD.strain == kNotrumpLetter &&
        gerberAsker() == kNoStrain && !cue && c.lastBid.level == '1' && g.callLevel == '4' &&
        !isDoubledMark(g.callBidder) && g.callBidder != me && his == kNoStrain &&
        c.longLen >= 7 && longTricks >= 10 && c.lastBid.caller != me &&
        theirSeatMark() != kUnset &&
        firstVoidIn(theirLastBid(static_cast<std::int32_t>(kCallStrain))) &&
        !ourConvention("mySupportDbF")) {
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 53. Two over one, the opponents at the five level, our seven-card suit worth eleven
    // tricks after our jump: bid it, six with two aces and shortness outside partner's suits.
    if (twoOverOne && hs == kNoStrain && g.callLevel == '5' && !cue && noAceAsker() &&
        c.savedE.strain != c.savedA.strain && c.savedA.strain != kNotrumpLetter &&
        his < c.longSuit && c.longLen >= 7 && longTricks >= 11 && g.callBidder != me && P >= 19 &&
        ourSideMadeJumpBid()) {
        if (aces >= 2 && slamShortnessOutsideHisSuits(c, P)) {
            return lateCallBid(c, '6', c.longSuit);
        }
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 54. Game forced, partner's second suit again, more of his first: raise his first
    // suit, six with the values.
    if (forcing && !cue && theirLastBidStrain() == kUnset && hs == kNoStrain && noAceAsker() &&
        c.lastCallLen < 3 &&
        (g.callLevel < '4' || (g.callLevel == '4' && isMinorLetter(c.savedA.strain))) &&
        c.savedA.strain < his && c.longLen < 8 && c.lastBid.strain != c.savedD.strain &&
        his != c.savedA.strain && his != kNotrumpLetter && c.savedE.strain == his &&
        lengthOf(c.savedA.strain) >= 2 && lengthOf(c.savedA.strain) > c.lastCallLen) {
        raiseOurHighestSuitBid(c.savedA.strain);
        if (P >= 22 && aces >= 3 && holdsKingInOurHighestSuit() && (hasVoid() || usefulSingleton())) {
            return lateCallBid(c, '6', c.savedA.strain);
        }
        return lateCallBidAtHeldLevel(c, c.savedA.strain);
    }
    // Rule 55. Our 1C, his 1D and his 4D, three aces and the values: ask for aces.
    if (!cue && c.lastBid.is('1', kClubLetter) && c.savedA.is('1', kDiamondLetter) &&
        c.lastCall.is('4', kDiamondLetter) && hs == kDiamondLetter && aces >= 3 && HCP >= 18 &&
        workRank(g.curSuit, 2) >= kJack && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 56. Our 1NT, his quantitative 4NT: 6NT balanced with a maximum, else pass.
    if (c.savedF.is('1', kNotrumpLetter) && !cue && c.lastCall.is('4', kNotrumpLetter)) {
        if (HCP >= 13 && isBalanced()) return lateCallBid(c, '6', kNotrumpLetter);
        return lateCallPass(c);
    }
    // Rule 57. Two over one, his three of our six-card suit, a weak hand: pass.
    if (!cue && twoOverOne && c.savedE.strain != c.savedA.strain && HCP < 11 && c.longLen == 6 &&
        c.longSuit == his && c.lastCall.level == '3' && c.savedA.strain != hs &&
        c.savedE.strain != hs && c.savedE.strain != kNotrumpLetter &&
        (c.savedF.strain == c.savedA.strain || c.savedF.strain == c.savedE.strain)) {
        return lateCallPass(c);
    }
    // Rule 58. Two over one, his five of his major, the ace with the king or queen second in
    // it: six.
    if (!cue && twoOverOne && his == hs && isMajorLetter(hs) && c.lastCall.level == '5' &&
        (P >= 19 || (P >= 16 && (hasSingleton() || hasVoid()))) && c.savedE.strain == his &&
        c.savedE.strain != c.savedA.strain && c.savedA.strain != hs &&
        c.savedF.strain == c.savedE.strain && workRank(g.curSuit, 1) == kAce &&
        workRank(g.curSuit, 2) >= kQueen && theyHaveNotBid()) {
        return lateCallBid(c, '6', his);
    }
    // Rule 59. New-minor forcing answered by his 2NT after our major, a minimum: pass.
    if (isMajorLetter(c.savedA.strain) && c.lastCall.is('2', kNotrumpLetter) &&
        c.lastBid.strain < 'e' && c.savedD.strain == kNotrumpLetter && c.savedA.level == '1' &&
        isMajorLetter(c.savedF.strain) && c.savedF.strain != c.savedA.strain && points < 14 &&
        ourConvention("myNwMinorF")) {
        return lateCallPass(c);
    }
    // Rule 60. Inverted minors, his four of our suit, a minimum with the first unbid suit
    // open: pass.
    if (!cue && isMinorLetter(c.lastBid.strain) && c.lastBid.strain == c.savedA.strain &&
        c.savedA.level == '2' && his == hs && c.lastCall.level == '4' && P < 18 &&
        !firstUnbidSuitStopped() && ourConvention("myZelInvMinorR")) {
        return lateCallPass(c);
    }
    // Rule 61. His 5NT after our jump and his 2NT, 18 or 19 points: our long suit, his first
    // or second suit with three cards, else notrump.
    if (hs == kNoStrain && !cue && blackwoodAsker() == kNoStrain &&
        c.lastCall.is('5', kNotrumpLetter) && twoOverOne && forcing && ourSideMadeJumpBid() &&
        c.savedD.is('2', kNotrumpLetter) && (HCP == 18 || HCP == 19)) {
        if (c.longLen >= 6 && longTricks >= 10) return lateCallBidAtHeldLevel(c, c.longSuit);
        if (lengthOf(c.savedA.strain) >= 3) return lateCallBidAtHeldLevel(c, c.savedA.strain);
        if (lengthOf(c.savedE.strain) >= 3) return lateCallBidAtHeldLevel(c, c.savedE.strain);
        return lateCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // Rule 62. Our weak two in diamonds, his 3NT: our king doubleton.
    if (hs == kDiamondLetter && !game && !cue && theirSideFlagFBit() &&
        ourConvention("myTwoWeakBidF") && !isOurStrongTwoBid() &&
        c.lastBid.strain == kDiamondLetter && c.savedE.strain != c.savedA.strain && P >= 10 &&
        c.savedF.is('3', kNotrumpLetter) && theyHaveNotBid()) {
        const char kingDoubleton = kingDoubletonSuit();
        if (isSuitLetter(kingDoubleton)) return lateCallBidAtHeldLevel(c, kingDoubleton);
    }
    // Rule 63. Game forced, his 3NT, our six-card major with three aces: 5NT, our jump and
    // the side's mark noted.
    if (!cue && g.levelAdvanced != 0 && currentBidIs('3', kNotrumpLetter) &&
        currentBidByPartner() && twoOverOne && forcing && c.longIdx <= kHearts && c.longLen >= 6 &&
        c.savedA.strain != kNotrumpLetter && c.savedA.level == '2' &&
        c.savedD.strain != c.lastBid.strain && !meaningA && !c.jumpShiftMade && HCP >= 18 &&
        aces >= 3 && !hasVoid() && theyHaveNotBid()) {
        setOurJumpBid();
        setOurSideFlagB();
        return lateCallBid(c, '5', kNotrumpLetter);
    }
    // Rule 64. New-minor forcing, his four of a new suit after our major agreed: six of it
    // with an ace and a weak holding in his suit, else our major.
    if (isMajorLetter(hs) && !cue && isMajorLetter(c.savedA.strain) && c.savedA.level == '1' &&
        g.auctionLetters[3] == partnerLetter() && his != hs && his != kNotrumpLetter &&
        c.lastCall.level == '4' && c.lastBid.strain < kHeartLetter &&
        c.savedD.is('1', kNotrumpLetter) && ourConvention("myNwMinorF")) {
        const Rank hisTop = workRank(g.curSuit, 1);
        const bool six = aces >= 1 && P >= 14 && lengthOf(hs) >= 3 && cardOf(hs, 1) < kJack &&
                         hisTop != kKing && hisTop != kQueen && hisTop != kJack &&
                         workRank(g.curSuit, 2) < kJack;
        if (six) return lateCallBid(c, '6', hs);
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 65. New-minor forcing, his two of his first suit again, a minimum: pass.
    if (!cue && g.callLevel == '2' && currentBidByPartner() && his == c.savedA.strain &&
        hs == kNoStrain && c.lastBid.strain < kHeartLetter && c.savedD.is('1', kNotrumpLetter) &&
        c.savedA.level == '1' && c.lastCallLen >= 2 && P < 17 && ourConvention("myNwMinorF")) {
        return lateCallPass(c);
    }
    // Rule 66. Game forced, his 5NT after our jump shift and his 3NT: our side suit with the
    // ten fourth, else our long suit.
    if (c.savedF.is('3', kNotrumpLetter) && forcing && !cue && c.longLen >= 5 &&
        g.levelAdvanced != 0 && currentBidIs('5', kNotrumpLetter) && currentBidByPartner() &&
        hs == kNoStrain && c.savedE.strain == c.savedA.strain && c.jumpShiftMade &&
        c.savedA.level == '1' && P >= 22 && c.lastBid.strain != c.savedD.strain &&
        lengthOf(c.savedA.strain) <= 1) {
        const char side = firstSideSuitWithHonour();
        if (isSuitLetter(side)) {
            const bool sideSuit = cardOf(side, 4) >= kTen && workRank(c.longIdx, 3) < kQueen;
            return lateCallBidAtHeldLevel(c, sideSuit ? side : c.longSuit);
        }
    }
    // Rule 67. No call here: without a cue bid of ours the entry hands the call to the sixth
    // call's rules, with one it goes on to the cue-bid rules.
}
