// The sixth group of the first rules: the opponents' Michaels cue bid and our side's own, the
// rebids of the seat that opened our bidding with a long suit, the Advanced follow-ups after
// partner opened and rebid (raises, the favourable sacrifice, the grand slam force), the
// double of their minor, the strong-two rebids and the answer to partner's splinter.
#include <cstddef>

#include "engine/bidding/framework/later_call_continuations.h"
#include "engine/bidding/framework/michaels_bidder.h"
#include "engine/bidding/framework/rebids_over_their_michaels.h"
#include "engine/bidding/late_auction/later_call_michaels_rules.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_b.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// Hands the call to the rebid rules of another stage: true when they passed, which ends the
// routine. A pass asked for earlier by a rule that let the rules go on is not taken for theirs.
bool handOver(FirstRulesContext& c, void (*rules)(Flag&, Flag&, char&)) {
    Flag passed = 0;
    rules(c.decided, passed, c.strain);
    if (passed) c.pass();
    return passed != 0;
}

// The opponents' Michaels rebid rules, over their major or notrump and over their minor.
bool theirMichaelsMajor(FirstRulesContext& c) {
    return handOver(c, rebidOverTheirMichaelsRulesB);
}
bool theirMichaelsMinor(FirstRulesContext& c) {
    return handOver(c, rebidOverTheirMichaelsRulesA);
}

// Rule 2 (2a to 2i): the opponents used Michaels against us. True when the routine ends.
bool againstTheirMichaels(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const char savedStrain = ourSavedCallA(kCallStrain);
    // 2a. Partner's suit was their cue-bid suit; four cards of partner's new suit (three
    // headed by the jack): raise it.
    if (c.ourHighestSuit == kNoStrain && savedStrain == c.theirStrain &&
        isPartner(c.ourSavedCaller) && strainIn(c.theirStrain, "hst") && lhoIsPassedHand() &&
        g.callLevel < '4' &&
        (c.lastCallLength >= 4 ||
         (c.lastCallLength == 3 && cardOf(c.lastCallStrain, 1) >= kJack))) {
        bidAndRaise(c, '1', c.lastCallStrain);
        return false;
    }
    // 2b. Partner's 3NT and a six-card major of our own: the major.
    if (isGameContract() && c.longestLength >= 6 && isMajorLetter(c.longestStrain) &&
        isPartner(g.callBidder) && g.callLevel < '4' && c.lastCallStrain == kNotrumpLetter) {
        c.bid('1', c.longestStrain);
        return false;
    }
    // 2c. Partner's major after our double, three cards and 13 points: game in it.
    if (c.lastBidLength >= 3 && g.callBidder != kRedoubledMark && g.combinedPoints >= 13 &&
        c.ourSavedCaller == kDoubledMark && isPartner(c.ourBidCaller) &&
        strainIn(c.ourBidStrain, "hst")) {
        bidAndRaise(c, '4', c.ourBidStrain);
        return false;
    }
    // 2d. Six cards of partner's suit after partner's pass: compete in our suit.
    if (c.lastBidLength >= 6 && g.callLevel < '5' && c.lastCallStrain == kNoStrain &&
        isPartner(c.ourBidCaller) && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && !isPartner(g.callBidder) && g.combinedPoints >= 12 &&
        g.callStrain < c.ourHighestSuit) {
        c.bid('1', c.ourHighestSuit);
        return false;
    }
    // 2e. Partner passed, or partner's game stands: pass.
    if (c.lastCallStrain == kNoStrain ||
        (isGameContract() && isPartner(g.callBidder) && !isPartner(splinterBidder()))) {
        c.pass();
        return true;
    }
    // 2f. Their Michaels in a major or notrump: the rebid rules over it.
    if (strainIn(c.theirStrain, "hst")) return theirMichaelsMajor(c);
    // 2g. Our new suit at the three level, four cards of it and short in the first: bid it.
    if (c.ourBidStrain != c.lastCallStrain && c.ourBidCaller == c.lastCallCaller &&
        c.lastCallLevel == '3' && c.lastCallLength >= 4 && c.lastBidLength < 3 &&
        g.callLevel < '4' && g.callBidder != kDoubledMark && !isOurSeat(g.callBidder) &&
        g.combinedPoints >= 12) {
        bidAndRaise(c, '-', c.lastCallStrain);
        return false;
    }
    // 2h. Short in our last bid's suit: the rebid rules over their minor Michaels.
    if (c.lastBidLength < 4) return theirMichaelsMinor(c);
    // 2i. Partner's suit over their double, nine combined points: raise it; otherwise the
    // rebid rules over their minor Michaels.
    const bool ourSuit = c.ourBidStrain >= kDiamondLetter ||
                         (c.ourBidStrain == kClubLetter && ourConvention("myACOLF"));
    if (ourSuit && c.ourSavedCaller == kUnset && g.callBidder != kRedoubledMark &&
        c.lastCallCaller == kDoubledMark && g.combinedPoints >= 9 && !isActing(c.ourBidCaller) &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < c.ourBidStrain))) {
        bidAndRaise(c, '-', c.ourBidStrain);
        return false;
    }
    return theirMichaelsMinor(c);
}

// Rule 3: our side's Michaels cue bid. True when the routine ends.
bool ourMichaels(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    if (isActing(g.michaelsBidderLetter())) {
        // Their splinter doubled by partner, five cards of partner's suit: the splinter suit,
        // only when a suit is noted beside the splinter bidder (a bid names a strain).
        if (c.lastCallCaller == kDoubledMark && c.lastCallLength >= 5 &&
            isSeatLetter(splinterBidder()) && !isOurSeat(splinterBidder()) &&
            !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
            c.ourBidCaller != kDoubledMark && g.callLevel < '6' &&
            isSuitLetter(g.auctionLetters[4])) {
            c.bid('1', g.auctionLetters[4]);
            return false;
        }
        // The penalty double of their high contract is recorded by the continuation itself:
        // it is the seat's call and ends the routine, with no pass of a later rule after it.
        const std::size_t callsBefore = g.auctionHistory.size();
        if (handOver(c, michaelsContinuationRules)) return true;
        if (g.auctionHistory.size() != callsBefore) {
            c.decided = 0;
            c.callMade = 1;
            return true;
        }
        return false;
    }
    if (isPartner(g.michaelsBidderLetter())) {
        return handOver(c, laterCallRulesA);
    }
    return false;
}

// Rule 5 (5a to 5f): the seat that opened our bidding rebids its long suit: a bid (the later
// groups then stand aside), or a pass that ends the routine.
bool openersLongSuit(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool otherBidder = !isActing(g.callBidder) && g.callBidder != kDoubledMark;
    const std::int32_t tricks = longSuitTricks(c);
    // 5a. Seven spades over their hearts with shortness, not vulnerable: spades.
    if (g.levelAdvanced && g.callLevel <= '4' && otherBidder && g.callStrain == kHeartLetter &&
        c.longestLength >= 7 && c.longestStrain == kSpadeLetter &&
        (hasVoid() || hasTwoVoids() || (hasSingleton() && !singletonHonourNotAce())) &&
        !ourSideVulnerable()) {
        c.bid(kSpadeLetter);
        return false;
    }
    // 5b. A strong hand with a six-card major and a void in their suit: our first suit.
    if (g.combinedPoints >= 22 && g.levelAdvanced && g.callLevel <= '4' && otherBidder &&
        c.longestLength >= 6 && isMajorLetter(c.longestStrain) && c.longestStrain > g.callStrain &&
        suitWithLength(0) == c.theirLastStrain && ourSavedCallA(kCallStrain) != c.ourBidStrain) {
        c.bid(c.ourBidStrain);
        return false;
    }
    bool toFiveE = false;
    // 5c. Seven cards and eleven tricks with the long suit: bid it (a minimum after partner's
    // pass at the three level looks further).
    if (g.callLevel < '4' && c.longestLength >= 7 && tricks >= 11) {
        if (c.lastCallStrain == kNoStrain && g.callLevel == '3' && g.bidderHcp <= 18) {
            toFiveE = true;
        } else {
            c.bid(c.longestStrain);
            return false;
        }
    }
    // 5d. Six cards and ten tricks below the three level: bid it; otherwise pass below or above
    // the three level.
    if (!toFiveE) {
        if (g.callLevel < '3' && otherBidder && c.longestLength >= 6 && tricks >= 10) {
            c.bid(c.longestStrain);
            return false;
        }
        if (g.callLevel != '3') {
            c.pass();
            return true;
        }
    }
    // 5e. Eight cards after partner's pass: bid it, at the five level in a minor with eleven
    // tricks.
    if (otherBidder && c.lastCallStrain == kNoStrain && c.ourSavedCaller == c.ourBidCaller &&
        c.longestLength >= 8 && tricks >= 10) {
        if (isMinorLetter(c.longestStrain) && tricks >= 11) {
            c.bid('5', c.longestStrain);
            setOurJumpBid();
        } else {
            c.bid(c.longestStrain);
        }
        return false;
    }
    // 5f. A strong six-card suit over their bid after passed partner's pass: bid it; any other
    // hand passes.
    if (ourSavedCallA(kCallStrain) == c.ourBidStrain || !otherBidder ||
        c.lastCallStrain != kNoStrain || c.ourSavedCaller != c.ourBidCaller ||
        c.longestLength < 6 || tricks < 9 || g.bidderHcp < 16 || c.ourBidStrain <= g.callStrain ||
        !partnerIsPassedHand() || theirSeatMark() == kUnset || c.theirStrain == c.ourBidStrain ||
        cardOf(c.theirLastStrain, 2) != kNoCard) {
        c.pass();
        return true;
    }
    c.bid(c.longestStrain);
    return false;
}

// Rule 7: partner opened and rebid, our last call in partner's strain over their two-level
// bid.
void partnersRebidOverTheirBid(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool minor = isMinorLetter(c.lastCallStrain);
    // A short minor and a good four-card suit unbid: that suit.
    if (minor && !rhoPassedSinceMyBid() && g.combinedPoints >= 10 && g.callLevel == '2' &&
        c.lastCallLength <= (c.lastCallStrain == kClubLetter ? 2 : 1)) {
        const char unbid = unbidSuitWithHonour();
        if (unbid != kNoStrain) {
            c.bid('1', unbid);
            return;
        }
    }
    // Support: raise partner's strain.
    const bool values = (strainIn(c.lastCallStrain, "hst") && g.combinedPoints >= 6 &&
                         !rhoPassedSinceMyBid() && c.theirSavedStrain != kNotrumpLetter) ||
                        (minor && g.combinedPoints >= 9 && !rhoPassedSinceMyBid());
    if (values && (g.callStrain <= c.lastCallStrain || g.callLevel == '2') &&
        c.lastCallLength >= 2 && !isGameContract() && c.lastCallCaller != c.ourBidCaller) {
        bidAndRaise(c, '1', c.lastCallStrain);
        g.bidDecidedFlag = 1;
    }
}

// Rule 12c: a strong-two 4-4-4-1 or 4-4-3-2 hand shows the suit above a four-card suit, the
// next one up from partner's answer; none when no such suit is left.
char strongTwoNextSuit(const FirstRulesContext& c) {
    if (lengthOf(kClubLetter) == 4 && c.lastCallStrain != kDiamondLetter) return kDiamondLetter;
    if (lengthOf(kDiamondLetter) == 4 && c.lastCallStrain != kHeartLetter) return kHeartLetter;
    if (lengthOf(kHeartLetter) == 4 && c.lastCallStrain != kSpadeLetter) return kSpadeLetter;
    return kNoStrain;
}

// Rule 12d's hand-over to the later Michaels rules. A double they made is the seat's call and
// ends the routine (read from the auction: one of their doubles leaves no double mark); their
// pass is the driver's pass. A decision without a strain (partner's bid stands) is a pass, not
// a bid in no strain. True when the routine ends.
bool laterMichaelsAfterSplinter(FirstRulesContext& c) {
    const std::size_t callsBefore = sharedGlobal().auctionHistory.size();
    if (handOver(c, laterCallMichaelsRules)) return true;
    if (sharedGlobal().auctionHistory.size() != callsBefore) {
        c.decided = 0;
        c.callMade = 1;
        return true;
    }
    if (c.decided && !isSuitLetter(c.strain) && c.strain != kNotrumpLetter) {
        c.decided = 0;
        c.pass();
        return true;
    }
    return false;
}

// Rule 12 (12a to 12d). True when the routine ends.
bool doublesStrongTwosAndSplinters(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    const bool strongTwoShape = notFour441() == 0 || notFour432() == 0;
    // 12a. Partner's major doubled by their two-level side, three cards of it: raise it.
    if (g.doubleStateMark && !isOurSeat(g.doublerLetter) && isPartner(c.ourBidCaller) &&
        isPartner(c.ourSavedCaller) && c.theirSavedLevel == '2' && g.callLevel < '4' &&
        strainIn(c.ourBidStrain, "hst") && c.lastBidLength >= 3 && c.lastCallLength <= 2 &&
        isMinorLetter(c.lastCallStrain)) {
        bidAndRaise(c, '1', c.ourBidStrain);
        g.bidDecidedFlag = 1;
        return false;
    }
    // 12b. A strong two with four cards of partner's suit headed by its queen third: six.
    if (ourConvention("myTwoStrongBidF") && g.bidderPoints >= 32 && c.lastCallLength == 4 &&
        cardOf(c.lastCallStrain, 3) == kQueen && strongTwoShape) {
        bidAndRaise(c, '6', c.lastCallStrain);
        return false;
    }
    // 12c. A strong two without support: the suit above a four-card suit.
    if (c.ourHighestSuit == kNoStrain && ourConvention("myTwoStrongBidF") && g.bidderPoints >= 32 &&
        c.lastCallLength < 4 && strongTwoShape) {
        const char next = strongTwoNextSuit(c);
        if (next != kNoStrain) {
            c.bid('1', next);
            return false;
        }
    }
    // 12d. Partner's splinter: after a one-level start without slam values our agreed suit;
    // with them, double their five-level sacrifice without a void and with fewer than 15
    // high-card points. Otherwise the later Michaels rules decide.
    if (isPartner(splinterBidder())) {
        if (c.ourBidLevel == '1') {
            const bool slamValues =
                !partnerIsPassedHand() ||
                (g.combinedPoints >= 16 && (g.combinedPoints >= 19 || hasVoid() || hasSingleton()));
            // Our agreed suit, when one is noted: a bid names a strain or is not made.
            if (!slamValues) {
                if (isSuitLetter(c.ourHighestSuit)) c.bid(c.ourHighestSuit);
                return false;
            }
            if (g.bidderHcp < 15 && g.callLevel == '5' && g.callBidder != kDoubledMark &&
                !isOurSeat(g.callBidder) && !hasVoid() && doubleHere(c)) {
                return true;
            }
        }
        return laterMichaelsAfterSplinter(c);
    }
    return false;
}

}  // namespace

bool aceAskAndMichaelsRules(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Partner's ace ask is answered, whatever was decided before: his Blackwood 4NT (not
    //    when we made a Michaels cue bid that is being answered, and only outside our strong
    //    two's auction or over their bid other than 4NT), or his Gerber 4C. Each only when
    //    partner is on record as that asker: his natural or competitive 4NT asks for nothing.
    const bool ourMichaelsAnswered =
        isActing(g.michaelsBidderLetter()) &&
        (c.theirSavedCaller != kUnset || isPartner(g.callBidder));
    const bool quietAuction = (!theirSideFlagFBit() || !isOurStrongTwoBid()) &&
                              !ourStrongOpeningMark() && theirSeatMark() == kUnset;
    const bool blackwoodAsk = ourConvention("myBlackWoodF") && c.lastCallLevel == '4' &&
                              c.lastCallStrain == kNotrumpLetter &&
                              c.ourBidStrain != kNotrumpLetter && !ourMichaelsAnswered &&
                              isPartner(blackwoodAsker()) &&
                              (quietAuction || !(c.theirLevel == '4' &&
                                                 c.theirStrain == kNotrumpLetter));
    const bool gerberAsk = ourConvention("myGerberF") && c.lastCallLevel == '4' &&
                           c.lastCallStrain == kClubLetter && isPartner(gerberAsker());
    if (blackwoodAsk || gerberAsk) {
        g.bidDecidedFlag = 1;
        answerAceAsk();
        c.callMade = 1;
        saveCallD();
        return true;
    }
    // 2. The opponents' Michaels cue bid against us (Advanced).
    if (!c.decided && g.levelAdvanced && theirConvention("myMichaelsCueBF") &&
        bidderLetterIsOpponent() && !isPartner(splinterBidder()) && againstTheirMichaels(c)) {
        return true;
    }
    // A decision stands: the rest of this group is passed over.
    if (c.decided) return false;
    // 3. Our side's own Michaels cue bid (Advanced).
    if (g.levelAdvanced && ourConvention("myMichaelsCueBF") && ourMichaels(c)) return true;
    if (c.decided) return false;

    // 4 and 5. The seat that opened our bidding holds a long suit.
    const bool openerRebids =
        c.ourBidStrain != kUnset && isActing(c.ourBidCaller) && isActing(c.ourSavedCaller);
    // 4. Nine cards: bid them.
    if (openerRebids && c.longestLength >= 9 && !isActing(g.callBidder) &&
        (g.callLevel < '4' ||
         (g.callLevel == '4' && (!ourSideVulnerable() || g.callStrain < c.ourBidStrain)))) {
        c.bid('1', c.longestStrain);
        return false;
    }
    // 5. The long-suit rebids.
    if (openerRebids) return openersLongSuit(c);

    // 6. Our double of their notrump, partner's major or notrump at the three level.
    if (g.levelAdvanced && hasDoubled() && theirSeatMark() == kUnset &&
        c.theirStrain == kNotrumpLetter && strainIn(c.lastCallStrain, "hst") &&
        c.lastCallLevel >= '3') {
        if (g.callLevel == '3' && g.combinedPoints >= 16 && c.lastCallLevel == '3' &&
            c.lastCallLength >= 2) {
            bidAndRaise(c, '1', c.lastCallStrain);
            return false;
        }
        c.pass();
        return true;
    }

    // 7 to 10. Partner opened and rebid (Advanced).
    const bool partnerOpened = isPartner(c.ourBidCaller) && isPartner(c.ourSavedCaller);
    // 7. Partner's strain over their two-level bid.
    if (partnerOpened && g.levelAdvanced && g.callBidder != kDoubledMark &&
        c.theirSavedLevel > '1' && c.lastCallStrain == c.ourBidStrain && !theirSideMadeJumpBid()) {
        partnersRebidOverTheirBid(c);
    }
    // 8. Five cards of partner's suit at favourable vulnerability over their game: sacrifice.
    if (!c.decided && partnerOpened && g.levelAdvanced && theirSideVulnerable() &&
        !ourSideVulnerable() && c.lastCallLength >= 5 && g.combinedPoints >= 6 &&
        g.bidderHcp >= 4 && isGameContract() && c.lastCallStrain < g.callStrain &&
        g.callLevel < '5') {
        bidAndRaise(c, '1', c.lastCallStrain);
        g.bidDecidedFlag = 1;
    }
    // 9. Five cards of partner's second suit, two aces and a void in partner's first suit:
    // the grand slam force.
    if (!c.decided && partnerOpened && g.levelAdvanced && g.callLevel < '5' &&
        c.lastCallStrain != c.theirStrain && c.lastCallLength >= 5 && g.combinedPoints >= 20 &&
        c.ourBidStrain != c.lastCallStrain && aceCount() >= 2 && hasVoid() &&
        suitWithLength(0) == c.ourBidStrain && c.ourHighestSuit == kNoStrain &&
        !ourConvention("myNegDblF")) {
        c.bid('5', kNotrumpLetter);
        raiseOurHighestSuitBid(c.lastCallStrain);
        g.grandSlamForceLetter() = g.actingLetter;
        alertIf(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
    }
    // 10. Four cards of partner's strain and sixteen combined points: game in it.
    if (!c.decided && partnerOpened && g.levelAdvanced && c.lastCallLength >= 4 &&
        g.combinedPoints >= 16 && g.callLevel < '5' && c.lastCallStrain != c.theirStrain) {
        char level = '-';
        if (isMinorLetter(c.lastCallStrain)) {
            level = '5';
        } else if (g.callLevel < '4' || (g.callLevel == '4' && !isPartner(g.callBidder) &&
                                         g.callStrain < c.lastCallStrain)) {
            level = '4';
        }
        bidAndRaise(c, level, c.lastCallStrain);
    }
    if (c.decided) return false;

    // 11. Three cards of their minor at the four level or higher, partner's suit short: double.
    if (g.levelAdvanced && !ourSideBidFlag() && isMinorLetter(c.theirLastStrain) &&
        cardOf(c.theirLastStrain, 3) != kNoCard && c.lastCallLength <= 2 && partnerOpened &&
        g.callLevel >= '4' && !isOurSeat(g.callBidder) && c.lastCallStrain == c.ourBidStrain &&
        g.bidderPoints >= 5 &&
        !(g.callBidder == kDoubledMark && isPartner(c.lastCallCaller) && anOpponentHasDoubled()) &&
        doubleHere(c)) {
        return true;
    }
    // 12. Their doubled two-level bid, the strong twos and partner's splinter.
    return doublesStrongTwosAndSplinters(c);
}
