// The seventh group of the first rules: the splinter answers to partner's major, the jump in
// our own long suit, and the competitive third call when partner has passed and right-hand
// opponent has bid: five-level sacrifices and doubles, the long-suit and saved-strain rebids,
// the cue bids and the raises of partner's suit. Every bid from rule 3 on ends the routine.
#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// The void suit, or a singleton below the king, is their last strain.
bool shortInTheirStrain(const FirstRulesContext& c) {
    return suitWithLength(0) == c.theirLastStrain ||
           (suitWithLength(1) == c.theirLastStrain && cardOf(c.theirLastStrain, 1) < kKing);
}

// Rule 1's shortness: with a strong hand, shortness in their suit; otherwise, unopposed, a
// void or a singleton with 13 high-card points.
bool splinterShortness(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.combinedPoints >= 19 && c.theirLastStrain != kUnset && shortInTheirStrain(c)) {
        return true;
    }
    return c.theirLastStrain == kUnset && !theirSideBidFlag() && g.bidderHcp >= 13 &&
           (hasVoid() ||
            (hasSingleton() && (g.bidderHcp >= 14 || cardOf(suitWithLength(1), 1) < kKing)));
}

// Rules 1 and 2: the splinter answers to partner's major (the choice may decline).
void splinterAnswers(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Four cards of partner's major or notrump, a good losing-trick count and shortness.
    if (c.lastCallLevel < '3' && strainIn(c.lastCallStrain, "hst") && c.losers < 15 &&
        c.lastCallLength >= 4 && splinterShortness(c) && !hasGoodFiveCardSideSuit() &&
        (g.auctionCharC == '0' || g.combinedPoints >= 22) &&
        (!partnerIsPassedHand() || g.combinedPoints >= 19)) {
        chooseSplinterBid(c.decided, c.strain);
    }
    // 2. Five cards of partner's two-level suit, shortness in left-hand opponent's suit.
    if (!c.decided && c.lastCallLevel == '2' && c.losers < 12 && c.lastCallLength >= 5 &&
        g.combinedPoints >= 16 && c.theirLastStrain != kUnset && shortInTheirStrain(c) &&
        lastOpponentBidByLho()) {
        chooseSplinterBid(c.decided, c.strain);
    }
}

// Rule 7: their five-level bid: the competitive double, a long suit with a void in theirs, or
// the double of partner's opening side. True when the routine ends.
bool theirFiveLevel(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    doubleTheirCompetitiveBid(c.decided);
    if (g.callLevel == '5' && !c.decided && g.combinedPoints >= 16 && isPartner(c.ourBidCaller) &&
        c.longestLength >= 7 && g.callStrain < c.longestStrain && c.ourHighestSuit == kNoStrain &&
        g.callBidder != kDoubledMark && !isOurSeat(g.callBidder) && rhoIsPassedHand() &&
        suitWithLength(0) == g.callStrain) {
        c.bid(c.longestStrain);
        return true;
    }
    if (!c.decided && g.bidderPoints >= 13 && isPartner(c.ourBidCaller)) {
        return doubleHere(c);
    }
    if (c.decided) {
        finishCallBookkeeping();
        c.callMade = 1;
        return true;
    }
    return false;
}

// Rule 8: our long suit, or our saved strain, once partner has passed. The items that bid the
// saved strain need one on record (a bid names a strain or is not made). True when it bid.
bool ourLongSuit(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const char saved = ourSavedCallA(kCallStrain);
    const bool savedStrain = namesStrain(saved);
    if (savedStrain && g.levelAdvanced && c.longestLength >= 7) {
        // A suit headed by the ace-king in our agreed suit: six of the saved strain.
        if (cardOf(c.longestStrain, 2) == kKing && c.longestStrain == c.ourHighestSuit &&
            g.callLevel <= '3' && g.combinedPoints >= 19) {
            c.bid('6', saved);
            return true;
        }
        // Headed by the king or better: the jump, or five of our minor.
        if (cardOf(c.longestStrain, 1) >= kKing) {
            if (g.callLevel == '2' && !eitherOpponentMadeJumpShift()) {
                c.bid(static_cast<char>(g.callLevel + 2), saved);
                setOurJumpBid();
                return true;
            }
            if (c.longestStrain == c.ourHighestSuit && g.callLevel == '3' &&
                isMinorLetter(c.longestStrain) && g.combinedPoints >= 16) {
                c.bid('5', saved);
                return true;
            }
        }
    }
    // Three cards of partner's major, our suit no long major: partner's suit.
    if (strainIn(c.ourBidStrain, "hst") &&
        (isMinorLetter(c.longestStrain) || c.longestLength < 8) && c.lastBidLength >= 3) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return true;
    }
    // Six cards of partner's minor over their overcall of our suit, not vulnerable.
    if (theirSeatMark() != kUnset && isActing(c.ourSavedCaller) && !ourSideVulnerable() &&
        ourSavedCallA(kCallLevel) > c.theirLevel && saved == c.theirStrain && g.callLevel < '4' &&
        isMinorLetter(c.ourBidStrain) && c.lastBidLength >= 6 && isPartner(c.ourBidCaller) &&
        g.combinedPoints >= 13) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return true;
    }
    if (!savedStrain) return false;
    c.bid('1', saved);
    return true;
}

// Rule 12: both sides in the minors; a five-card major of ours. True when the rule acts.
bool majorOverTheirMinor(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const char twoSuiter = equalTwoSuiterTopSuit();
    const bool noTwoSuiter = twoSuiter == '0';
    const bool partnersSeat = isPartner(ourSeatMark());
    const bool major =
        (isMajorLetter(c.longestStrain) && c.longestLength >= 5) || isMajorLetter(twoSuiter);
    if (!major) return false;
    const bool highestSet = c.ourHighestSuit != kNoStrain;
    if ((g.callLevel == '4' && highestSet && c.longestStrain < g.callStrain &&
         c.longestStrain != c.ourHighestSuit && partnersSeat && noTwoSuiter) ||
        (g.callLevel == '4' && !highestSet && partnersSeat && noTwoSuiter && g.bidderHcp < 12) ||
        (!highestSet && c.longestStrain == c.theirSavedStrain && partnersSeat && noTwoSuiter) ||
        (highestSet && partnersSeat && c.ourHighestSuit < g.callStrain)) {
        return false;
    }
    const char major5 = lengthOf(kHeartLetter) >= 5 ? kHeartLetter : kSpadeLetter;
    if (major5 == c.theirLastStrain) {
        c.pass();
    } else {
        c.bid('1', major5);
    }
    return true;
}

// Rule 15: their 1NT after our double. True when the rule acts.
bool afterOurDoubleOfTheirNotrump(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // Four cards of the suit in hand and trumps enough: double.
    if (inSuitRange(g.curSuit) && workRank(g.curSuit, 4) != kNoCard &&
        enoughTricksInContractSuit() && doubleHere(c)) {
        return true;
    }
    if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.ourBidStrain)) {
        if (c.lastBidLength >= 4 || (c.lastBidLength == 3 && strainIn(c.ourBidStrain, "hst"))) {
            bidAndRaise(c, '1', c.ourBidStrain);
        } else if (g.callLevel <= '2') {
            c.bid('1', kNotrumpLetter);
        } else {
            c.pass();
        }
        return true;
    }
    c.pass();
    return true;
}

// Rules 10 to 30: the cue bids, raises and doubles once partner has passed. Every one ends
// the routine.
bool raisesAndDoubles(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const char saved = ourSavedCallA(kCallStrain);
    const char savedLevel = ourSavedCallA(kCallLevel);
    const bool highestSet = c.ourHighestSuit != kNoStrain;
    const bool sameTheirStrain = c.theirSavedStrain == c.theirStrain;
    const bool otherBidder = !isActing(g.callBidder) && g.callBidder != kDoubledMark;
    // 10. Twelve combined points: our agreed suit again.
    if (g.combinedPoints >= 12 && !isActing(g.callBidder) && g.callLevel < '4' &&
        g.callStrain < c.ourHighestSuit &&
        !(g.callLevel > '2' && g.combinedPoints < 16 && isPartner(ourSeatMark()))) {
        c.bid('1', c.ourHighestSuit);
        return true;
    }
    // 11. Our double of their suit, and they bid it again: double.
    if (c.ourSavedCaller == kDoubledMark && g.callBidder != kRedoubledMark &&
        saved == c.theirLastStrain && hasDoubled() && doubleHere(c)) {
        return true;
    }
    // 12. Both sides in the minors: a five-card major.
    if (isMinorLetter(c.ourBidStrain) && isMinorLetter(c.theirStrain) && g.callLevel < '5' &&
        !isActing(g.callBidder) && g.combinedPoints >= 12 && majorOverTheirMinor(c)) {
        return true;
    }
    // 13. A six-card suit headed by the queen over their minor.
    if (ourSideBidFlag() && !isActing(g.callBidder) && isMinorLetter(c.theirStrain) &&
        (g.callLevel == '1' || (g.callLevel == '2' && c.longestStrain > g.callStrain)) &&
        g.combinedPoints >= 6 && c.longestLength >= 6 && cardOf(c.longestStrain, 1) >= kQueen) {
        c.bid('1', c.longestStrain);
        return true;
    }
    // 14. Our splinter doubled, or twelve points against their game: double.
    if (((isActing(splinterBidder()) && c.theirBidder == kDoubledMark) ||
         (g.bidderHcp >= 12 && !isActing(g.callBidder) && g.callLevel >= '4' &&
          theirSeatMark() != kUnset &&
          !(g.bidderHcp == 12 && g.callLevel == '4' && isMinorLetter(c.theirSavedStrain)))) &&
        doubleHere(c)) {
        return true;
    }
    // 15. Their 1NT after our double.
    if (theirSeatMark() != kUnset && otherBidder && g.callBidder != kRedoubledMark &&
        theirOneNotrump(c) && hasDoubled() && afterOurDoubleOfTheirNotrump(c)) {
        return true;
    }
    // 16. Thirteen combined points and a good five-card suit of partner's: raise it.
    bool toEighteen = false;
    if (g.combinedPoints >= 13 && g.callLevel <= '4') {
        if (theirSeatMark() != kUnset && sameTheirStrain && c.ourBidStrain != kClubLetter &&
            c.lastBidLength >= 5 && cardOf(c.ourBidStrain, 2) >= kJack) {
            bidAndRaise(c, '1', c.ourBidStrain);
            if (g.combinedPoints >= 14 && g.callLevel == '4' && c.lastBidLength >= 6 &&
                !isActing(c.ourBidCaller)) {
                g.bidDecidedFlag = 1;
            }
            return true;
        }
    } else if (g.combinedPoints >= 13) {
        toEighteen = true;
    }
    // 17. Our saved strain again after our own bid, their saved call below it. The saved call
    // must name a suit: "not in notrump" does not hold for a saved call never made.
    if (!toEighteen && g.callLevel < '3' && g.combinedPoints >= 7 && isSuitLetter(saved) &&
        (c.theirSavedLevel < '2' || (c.theirSavedLevel == '2' && c.theirSavedStrain < saved)) &&
        g.auctionCharB == kUnset && isActing(c.ourBidCaller) && ourSideBidFlag()) {
        c.bid('1', saved);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 18. Their support double: our agreed suit.
    if (!isOurSeat(g.callBidder) && highestSet && g.callLevel == '2' && ourSeatMark() != kUnset &&
        !ourSideFlagF() && theirConvention("mySupportDbF") && theirHighestSuitBid() != kNoStrain &&
        !ourSideBidFlag() && !theirSideBidFlag() && theirSavedCallD(kCallLetter) == kDoubledMark) {
        c.bid('1', c.ourHighestSuit);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 19. Our five-card major with three spades over their major, our minor of some length.
    if (g.levelAdvanced && !isOurSeat(g.callBidder) && !highestSet && g.combinedPoints >= 9 &&
        g.callLevel == '2' && ourSeatMark() == kUnset && !ourSideFlagF() &&
        theirHighestSuitBid() > kDiamondLetter && !theirSideBidFlag() &&
        isActing(c.ourSavedCaller) && isMajorLetter(saved) && cardOf(saved, 5) != kNoCard &&
        lengthOf(kSpadeLetter) == 3 && strainIn(g.callStrain, "hst") &&
        isMinorLetter(c.ourBidStrain) &&
        (c.lastBidLength > 3 || (c.lastBidLength == 3 && cardOf(c.ourBidStrain, 2) >= kTen))) {
        c.bid('1', c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 20. A six-card suit headed by the jack second, with our bid-rule mark.
    if (ourSideBidFlag() && !isActing(g.callBidder) && g.callLevel <= '3' &&
        g.combinedPoints >= 10 && c.longestLength >= 6 && cardOf(c.longestStrain, 2) >= kJack) {
        c.bid('1', c.longestStrain);
        return true;
    }
    // 21. Sixteen combined points and partner's good suit: raise it.
    if (g.combinedPoints >= 16 && g.callLevel <= '4' && theirSeatMark() != kUnset &&
        sameTheirStrain && c.lastBidLength >= (c.ourBidStrain == kClubLetter ? 6 : 5) &&
        cardOf(c.ourBidStrain, 1) >= kQueen) {
        bidAndRaise(c, '1', c.ourBidStrain);
        return true;
    }
    // 22. Seven cards and ten tricks with them: the long suit.
    if (c.longestLength >= 7 && longSuitTricks(c) >= 10 &&
        (g.callLevel <= '2' || (g.callLevel == '3' && c.longestStrain > g.callStrain))) {
        c.bid('1', c.longestStrain);
        return true;
    }
    bool toTwentySeven = false;
    // 23. Partner's minor: a new suit of five or a good four with 13 points.
    if (isMinorLetter(c.ourBidStrain)) {
        if (g.callLevel < '3' && sameTheirStrain && g.bidderHcp >= 13 &&
            !ourConvention("mySupportDbF")) {
            const char unbid = unbidSuitFiveOrGoodFour();
            if (unbid != kNoStrain) {
                c.bid('1', unbid);
                return true;
            }
        }
        toTwentySeven = true;
    }
    if (!toTwentySeven) {
        // 24. Three cards of partner's major and ten combined points: raise it.
        if (strainIn(c.ourBidStrain, "hst") && g.callLevel < '3' && !sameTheirStrain &&
            g.combinedPoints >= 10 && c.lastBidLength >= 3 &&
            !(g.callStrain == kNotrumpLetter && otherBidder && g.callBidder != kRedoubledMark &&
              !isPartner(g.callBidder) && isPartner(c.ourBidCaller) &&
              c.ourSavedCaller != c.ourBidCaller && highestSet)) {
            bidAndRaise(c, '-', c.ourBidStrain);
            return true;
        }
        // 25. Their three-level bid below partner's suit, fourteen combined points: raise it.
        if (g.callLevel == '3' && g.callStrain < c.ourBidStrain && sameTheirStrain &&
            g.combinedPoints >= 14 &&
            (c.lastBidLength >= 3 ||
             (c.lastBidLength == 2 && cardOf(c.ourBidStrain, 1) >= kQueen))) {
            bidAndRaise(c, '-', c.ourBidStrain);
            return true;
        }
        // 26. Four cards of our agreed major over their three-level bid.
        if (strainIn(c.ourBidStrain, "hst") && c.ourBidStrain == c.ourHighestSuit && otherBidder &&
            g.callLevel == '3' && g.callStrain < c.ourHighestSuit && !sameTheirStrain &&
            g.combinedPoints >= 11 && c.lastBidLength >= 4 && isPartner(ourSeatMark())) {
            c.bid(c.ourHighestSuit);
            return true;
        }
    }
    // 27. Their two clubs held, ten points: notrump; or our agreed suit again.
    if (g.callLevel == '2' && !sameTheirStrain && otherBidder && !highestSet &&
        c.theirStrain == kClubLetter && g.bidderHcp >= 10 && rhoIsPassedHand() &&
        isPartner(ourSeatMark()) && checkTheirTransferOrBrozel(false) &&
        !ourConvention("myACOLF")) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    if (g.callLevel == '2' && otherBidder && highestSet && sameTheirStrain &&
        g.combinedPoints >= 10 && ourSeatMark() == kUnset) {
        c.bid('1', c.ourHighestSuit);
        return true;
    }
    // 28. Their four-level bid over our overcall, their suit held: double.
    if (g.callLevel > '3' && isPartner(c.ourBidCaller) && g.callBidder != kDoubledMark &&
        !isOurSeat(g.callBidder) && !highestSet && sameTheirStrain && theirSeatMark() != kUnset &&
        savedLevel > '1' && savedLevel > c.theirLevel && isActing(c.ourSavedCaller) &&
        checkTheirTransferOrBrozel(false) && doubleHere(c)) {
        return true;
    }
    // 29. Five cards of partner's suit and thirteen combined points: raise it.
    if (g.callLevel == '3' && isPartner(c.ourBidCaller) && g.combinedPoints >= 13 && !highestSet &&
        !isActing(g.callBidder) && savedLevel < c.theirSavedLevel && saved == c.theirSavedStrain &&
        c.lastBidLength >= 5 && theirSeatMark() != kUnset) {
        bidAndRaise(c, '1', c.ourBidStrain);
        return true;
    }
    // 30. The grand slam in our agreed suit over their seven, neither side vulnerable; any
    // other hand passes.
    if (g.callLevel == '7' && isPartner(c.ourBidCaller) && highestSet &&
        c.ourHighestSuit > g.callStrain && !isActing(g.callBidder) && c.lastBidLength >= 4 &&
        isPartner(ourSeatMark()) && !ourSideVulnerable() && !theirSideVulnerable()) {
        c.bid(c.ourHighestSuit);
        return true;
    }
    c.pass();
    return true;
}

}  // namespace

bool splinterAndCompetingRules(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1 and 2. The splinter answers to partner's major.
    if (ourConvention("mySplinterF") && !ourConvention("myGerberF") &&
        c.ourHighestSuit == kNoStrain && !c.decided && !theirSideFlagFBit() && g.callLevel < '3' &&
        !ourSideBidFlag()) {
        splinterAnswers(c);
    }
    if (c.decided) return false;

    // 3. Our own long suit of seven cards after our last call: bid it.
    if (isActing(c.lastCallCaller) && c.longestLength >= 7 && !isPartner(g.callBidder) &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.longestStrain))) {
        c.bid('1', c.longestStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 4. Partner has not simply passed over right-hand opponent's bid: our agreed major after
    // their bid over partner's pass, or on to the next group.
    if (theirSideBidFlag() || g.callBidder == kDoubledMark || isActing(c.ourBidCaller) ||
        c.theirSavedStrain == kUnset || c.lastCallStrain != kNoStrain || rhoPassedSinceMyBid()) {
        if (theirSideBidFlag() && rhoIsPassedHand() && g.combinedPoints >= 8 &&
            c.lastBidLength >= 4 &&
            (g.callLevel <= '2' || (g.callLevel == '3' && c.ourHighestSuit > c.theirSavedStrain)) &&
            strainIn(c.ourHighestSuit, "hst") && c.lastCallStrain == kNoStrain &&
            !isActing(c.ourBidCaller) && c.theirSavedStrain != kUnset) {
            c.bid('1', c.ourHighestSuit);
            g.bidDecidedFlag = 1;
            return true;
        }
        return false;
    }

    // Partner has passed and right-hand opponent has bid.
    // 5. Their five-level bid at favourable vulnerability: five of partner's suit, or pass.
    if (g.callLevel >= '5' && !isActing(g.callBidder) && theirSeatMark() != kUnset &&
        theirSideFlagFBit() && c.ourBidStrain != kClubLetter && !ourSideVulnerable() &&
        theirSideVulnerable()) {
        if (c.lastBidLength >= 4 && g.callLevel == '5' && g.callStrain < c.ourBidStrain) {
            bidAndRaise(c, '-', c.ourBidStrain);
            g.bidDecidedFlag = 1;
        } else {
            c.pass();
        }
        return true;
    }
    // 6. Eight cards with a void in their suit over their five level: the long suit.
    if (g.callLevel == '5' && g.callBidder != kDoubledMark && !isOurSeat(g.callBidder) &&
        !ourSideBidFlag() && g.combinedPoints >= 17 && g.callStrain < c.longestStrain &&
        c.longestLength >= 8 && longSuitTricks(c) >= 11 && isPartner(c.ourBidCaller) &&
        theirSlamAskState() == kUnset && suitWithLength(0) == c.theirLastStrain) {
        c.bid(c.longestStrain);
        return true;
    }
    // 7. Their bid above the four level.
    if (g.callLevel > '4' && !ourSideBidFlag() && theirSlamAskState() == kUnset &&
        theirFiveLevel(c)) {
        return true;
    }
    // 8. Our long suit, or our saved strain.
    if (c.longestLength >= 6 && g.bidderPoints >= 10 && !isActing(g.callBidder) &&
        (g.callLevel == '2' || (c.longestStrain == c.ourHighestSuit && g.callLevel < '4')) &&
        ourLongSuit(c)) {
        return true;
    }
    // 9. Our notrump opening and a good four-card suit above their two-level bid.
    if (!g.levelBasic && !theirConvention("myNegDblF") &&
        ourSavedCallA(kCallStrain) == kNotrumpLetter && g.callLevel == '2' &&
        !isActing(g.callBidder)) {
        const char side = firstSideSuitWithHonour();
        if (side != kNoStrain && side > g.callStrain && side != c.theirStrain &&
            side != c.theirSavedStrain) {
            c.bid('1', side);
            return true;
        }
    }
    // 10 to 30. The cue bids, raises and doubles.
    return raisesAndDoubles(c);
}
