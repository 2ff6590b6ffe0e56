#include "engine/bidding/fifth_call/second_round_support_rules.h"

#include <cstdint>

#include "engine/bidding/contested/two_suited_continuation.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_decisions_after_answers.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The working values, read once at entry before any rule, and the out-flags.
struct SupportContext {
    std::int32_t stopperCount = 0;
    std::int32_t stopperKind = 3;
    Flag& decided;
    Flag& returnAtOnce;
    Flag& passWanted;
    char& strain;

    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallCaller = kUnset;
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidder = kUnset;
    char theirLevel = kUnset, theirStrain = kUnset;
    char topSuit = kNoStrain;
    Flag forcing = 0;
    std::int32_t longestLength = 0;  // 0 when the longest length is shared
    char theirRecordedStrain = kUnset;

    // A bid in a strain, at the level held unless the rule writes one.
    void bid(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        bid(bidStrain);
    }
    // A bid that also becomes our top suit when it ranks higher.
    void bidAsTopSuit(char bidStrain) {
        raiseOurHighestSuitBid(bidStrain);
        bid(bidStrain);
    }
};

void loadSupportValues(SupportContext& c) {
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.lastCallCaller = ourLastCall(kCallLetter);
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidLevel = lastBid[kCallLevel];
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastBidder = lastBid[kCallLetter];
    c.theirLevel = theirLastBid(kCallLevel);
    c.theirStrain = theirLastBid(kCallStrain);
    c.topSuit = ourHighestSuitBid();
    char forcingByte = kUnset;
    c.forcing = ourSideGameForcing(forcingByte);
    c.longestLength = longestSuitLength();
    c.theirRecordedStrain = theirSavedCallA(kCallStrain);
}

bool isPartnersLetter(char letter) {
    return letter == partnerLetter();
}

bool isActingLetter(char letter) {
    return letter == sharedGlobal().actingLetter;
}

// The k-th card of the current suit (our last call's suit, as the caller selected it).
Rank currentCard(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}

// Our side opened at the two level.
bool ourTwoLevelOpening() {
    return theirSideFlagFBit();
}

// The opponents opened at the two level.
bool theirTwoLevelOpening() {
    return ourSideFlagF() != 0;
}

// Four or more cards of a major with the jack or better on top.
bool goodFourIn(char major) {
    return lengthOf(major) >= 4 && cardOf(major, 1) >= kJack;
}

// Rules 1 and 2: partner's jump and shortness in our hand: the cheapest raise.
bool raiseOfPartnersJump(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = currentSuitLength();
    const bool short_ = hasSingleton() || hasVoid();
    // 1. A passed hand, no suit of ours named, partner's jump: four cards of it, or three
    //    headed by the jack.
    if (g.levelAdvanced && c.topSuit == kNoStrain && isPassedHand() && !g.auctionFlagD &&
        !ourFirstSeatRedoubled() && !theirFirstSeatRedoubled() && !isActingLetter(c.lastBidder) &&
        ourSideMadeJumpBid() && (length >= 4 || (length >= 3 && currentCard(1) >= kJack)) &&
        short_ && namesStrain(c.lastBidStrain)) {
        c.bid('1', c.lastBidStrain);
        raiseOurHighestSuitBid(c.lastBidStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    // 2. Their first seat's redouble and partner's jump: five cards of it, or four headed by
    //    the jack.
    if (g.levelAdvanced && !ourFirstSeatRedoubled() && theirFirstSeatRedoubled() &&
        !isActingLetter(c.lastBidder) && ourSideMadeJumpBid() &&
        (length >= 5 || (length >= 4 && currentCard(1) >= kJack)) && short_ &&
        namesStrain(c.lastCallStrain)) {
        c.bid('1', c.lastCallStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    return false;
}

// Rule 3: our two-level opening, partner's penalty double of their three-level bid: pass,
// except over our diamonds under Benjamin twos.
bool passPartnersDouble(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (ourTwoLevelOpening() && partnerIsPassedHand() && isActingLetter(c.lastBidder) &&
        c.lastBidStrain != kClubLetter && c.lastCallCaller == kDoubledMark && g.callLevel >= '3' &&
        partnerHasDoubled() && !(ourConvention("myBenjF") && c.lastBidStrain == kDiamondLetter)) {
        c.passWanted = 1;
        return true;
    }
    return false;
}

// Rules 4 to 6: the Michaels continuation over their 4NT, and the answers to partner's
// Blackwood and Gerber asks.
bool handOvers(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    // 4. Their 4NT over our suit, 15 points and a good three-card minor: the Michaels
    //    continuation makes the call.
    const bool goodThreeCardMinor =
        (lengthOf(kClubLetter) >= 3 && cardOf(kClubLetter, 1) >= kQueen) ||
        (lengthOf(kDiamondLetter) >= 3 && cardOf(kDiamondLetter, 1) >= kQueen);
    if (c.topSuit != kNoStrain && c.theirLevel == '4' && c.theirStrain == kNotrumpLetter &&
        g.bidderPoints >= 15 && goodThreeCardMinor) {
        michaelsTwoHigherContinuation();
        c.returnAtOnce = 1;
        return true;
    }
    // 5. Partner's 4NT in a game-forcing auction: the Blackwood reply, only to a 4NT on record
    //    as his ace ask. A 4NT he bid as natural goes on to the later rules: answered by steps
    //    it would show aces nobody asked for and carry the side past the contract he chose.
    if (!ourTwoLevelOpening() && c.forcing && ourConvention("myBlackWoodF") &&
        c.lastCallLevel == '4' && c.lastCallStrain == kNotrumpLetter &&
        blackwoodAsker() == partnerLetter()) {
        blackwoodReply(c.strain);
        c.decided = 1;
        return true;
    }
    // 6. Partner's 4C over our notrump, no suit named: the Gerber reply, made here; his 4C
    //    only when on record as his ace ask (his Gerber ask, or the user's 4C noted as the
    //    Blackwood asker's while Blackwood is played): a natural 4C (a raise or rebid of clubs,
    //    a cue bid) answered by steps would show aces nobody asked for.
    if (c.forcing && c.lastBidStrain == kNotrumpLetter && c.topSuit == kNoStrain &&
        ourConvention("myGerberF") && c.lastCallLevel == '4' && c.lastCallStrain == kClubLetter &&
        partnerIsAceAsker()) {
        gerberReply(c.strain);
        makeCall(c.strain);
        saveCallD();
        c.returnAtOnce = 1;
        return true;
    }
    return false;
}

// Rule 7: inverted minors, our minor jumped to, 19 points and three suits stopped: the minor
// with a long suit and the values for it, else 3NT.
bool invertedMinorRebid(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myZelInvMinorR") || g.callLevel > '3' || !ourSideMadeJumpBid() ||
        c.longestLength >= 7 || c.lastBidStrain != c.lastCallStrain ||
        !isMinorLetter(c.lastCallStrain) || g.bidderPoints < 19 || g.levelBasic ||
        c.topSuit == kNoStrain || c.stopperKind != 3 || c.stopperCount <= 2 ||
        c.theirStrain != kUnset) {
        return false;
    }
    if ((g.combinedPoints >= 21 && c.longestLength == 6) ||
        (g.combinedPoints >= 22 && c.longestLength == 5 && longestSuit() == kDiamonds)) {
        c.bid(c.lastCallStrain);
    } else {
        c.bid('3', kNotrumpLetter);
    }
    return true;
}

// Rule 8: our one-level bid, their suit over it and partner's pass: notrump with their suits
// stopped and a balanced hand, 3NT with 19 points.
bool notrumpOverTheirRecordedBid(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel <= '2' && !isPartnersLetter(g.callBidder) && g.callStrain != kNotrumpLetter &&
        c.topSuit == kNoStrain && (isBalanced() || notFive422() == 0) &&
        isActingLetter(c.lastBidder) && c.theirRecordedStrain != kUnset &&
        ourSavedCallA(kCallLevel) == '1' && c.lastCallStrain == kNoStrain && theirSideBidFlag() &&
        bothOtherSuitsStopped() && checkTheirTransferOrBrozel(false) &&
        checkTheirTransferOrBrozel(true)) {
        c.bid(g.bidderPoints >= 19 ? '3' : '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rule 9: partner bid their two-level opening's suit: our long suit, a four-card suit, or a
// three-card one.
void answerPartnersCueBid(SupportContext& c) {
    if (c.longestLength > 0) {
        const char longest = strainChar(longestSuit());
        if (longest != c.lastCallStrain) {
            c.bid(longest);
            return;
        }
    }
    c.strain = chooseFourCardSuit(true, c.decided);
    if (!c.decided) c.strain = threeCardSuitChoice(c.decided);
}

// Rules 9 to 14: after our 2NT in a minor auction, at the Advanced level, with our seat's mark.
// True when the gate holds: these rules then settle the routine.
bool afterOurTwoNotrump(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || c.lastBidLevel != '2' || c.lastBidStrain != kNotrumpLetter ||
        !isActingLetter(c.lastBidder) || c.topSuit != kNoStrain || g.bidderHcp > 27 ||
        !isMinorLetter(c.lastCallStrain) || g.callLevel < '3' || !isActingLetter(ourSeatMark())) {
        return false;
    }
    const std::int32_t length = currentSuitLength();
    if (isPartnersLetter(g.callBidder)) {
        // 9. Partner's minor is their two-level opening's suit: a cue bid; show a suit.
        if (c.lastCallStrain == c.theirStrain && theirTwoLevelOpening() && !isTheirStrongTwoBid()) {
            answerPartnersCueBid(c);
            return true;
        }
        // 10. Partner's four of a minor, six cards of it and 22 combined: raise.
        if (length >= 6 && g.combinedPoints >= 22 && g.callLevel == '4' && c.lastCallLevel == '4') {
            c.bid('1', c.lastCallStrain);
            raiseOurHighestSuitBid(c.lastCallStrain);
            return true;
        }
        // 11. Partner's three of a minor with 17 HCP and 22 combined: raise, to five with 25
        //     and five cards.
        if (g.callLevel == '3' && g.combinedPoints >= 22 && g.bidderHcp >= 17) {
            if (g.combinedPoints >= 25 && length >= 5) {
                g.newBidLevel = '5';
                setOurJumpBid();
            }
            c.bidAsTopSuit(c.lastCallStrain);
            return true;
        }
        // 12. Partner's five of a minor, a void in their suit, two aces, a low singleton and
        //     a good suit: raise.
        const char voidSuit = suitWithLength(0);
        if (c.lastCallLevel == '5' && g.callLevel == '5' && g.combinedPoints >= 25 && hasVoid() &&
            voidSuit == c.theirStrain && aceCount() >= 2 && hasSingleton() &&
            !singletonHonourNotAce() && currentCard(1) >= kQueen) {
            c.bidAsTopSuit(c.lastCallStrain);
            return true;
        }
        // 13. Otherwise: pass.
        c.passWanted = 1;
        return true;
    }
    // 14. Their bid over partner's minor, six cards of it with the ten third or 17 combined:
    //     raise, unless they have doubled.
    if (g.callLevel <= '4' && length >= 6 && (currentCard(3) >= kTen || g.combinedPoints >= 17) &&
        !anOpponentHasDoubled()) {
        c.bid('1', c.lastCallStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
    }
    return true;
}

// Rules 15 and 16: our minor overcalled at the two level after partner's call: 3NT with a
// strong hand, else a good four-card major.
bool twoLevelMajorRebid(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool majorToShow = (goodFourIn(kSpadeLetter) && c.theirStrain != kSpadeLetter &&
                              c.theirRecordedStrain != kSpadeLetter) ||
                             (goodFourIn(kHeartLetter) && c.theirStrain != kHeartLetter &&
                              c.theirRecordedStrain != kHeartLetter);
    if (g.callLevel != '2' || c.lastCallCaller == c.lastBidder || ourSideBidFlag() ||
        partnerIsPassedHand() || g.auctionFlagA || g.auctionCharB == partner ||
        ourSavedCallA(kCallLetter) == kDoubledMark || ourSavedCallA(kCallStrain) != c.theirStrain ||
        c.lastBidStrain >= kHeartLetter || !majorToShow ||
        (ourTwoLevelOpening() && isOurStrongTwoBid()) || !isActingLetter(c.lastBidder)) {
        return false;
    }
    // 15. Our minor, 16 HCP, a stopper, limit raises and forcing notrump, balanced: 3NT.
    if (isMinorLetter(c.topSuit) && g.levelAdvanced && g.bidderHcp >= 16 && c.stopperKind == 2 &&
        c.stopperCount > 0 && ourConvention("myLmtRF") && ourConvention("myForcing1NTF") &&
        checkTheirTransferOrBrozel(true) && !hasVoid() && !hasSingleton()) {
        c.bid('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // 16. Otherwise the major: hearts when they are good and not their suit, else spades.
    c.bid(goodFourIn(kHeartLetter) && c.theirStrain != kHeartLetter ? kHeartLetter : kSpadeLetter);
    return true;
}

// Rule 17: balanced over their suit, stopped: notrump, 3NT from the two level with 10 points.
bool notrumpRebid(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' || g.auctionFlagA || g.auctionCharB == partnerLetter() ||
        ourSavedCallA(kCallLetter) == kDoubledMark || ourSavedCallA(kCallStrain) != c.theirStrain ||
        c.lastBidStrain >= kHeartLetter || !checkTheirTransferOrBrozel(true) || !isBalanced() ||
        (ourTwoLevelOpening() && isOurStrongTwoBid()) || (theirSideBidFlag() && ourSideBidFlag())) {
        return false;
    }
    if (g.callLevel == '2' && g.bidderPoints >= 10) {
        c.bid('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
    } else {
        c.bid('1', kNotrumpLetter);
    }
    return true;
}

// Rule 18: their six- or seven-level suit slam, our major named and a void: a lead-directing
// double. The double is recorded here; partner's lead is noted as the void suit.
bool leadDirectingDoubleOfTheirSlam(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.auctionLetters[3] != kUnset || g.callLevel < '6' ||
        g.callStrain == kNotrumpLetter || !hasVoid() || !isRhoOfInferredDeclarer() ||
        !isMajorLetter(c.topSuit) || lengthOf(g.callStrain) < 2 || !currentCallByOpponent()) {
        return false;
    }
    decideLeadDirectingDouble(c.decided);
    c.strain = kNoStrain;
    g.partnerContractStrain = strainIndex(suitWithLength(0));
    return true;
}

// Rule 19: their intermediate jump overcall at the three level, partner's three-level bid,
// our major and 15 combined: our major.
bool overTheirIntermediateJump(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirLevel == '3' && anOpponentMadeJumpShift() && theirConvention("myint_OvercallF") &&
        theirSeatMark() != kUnset && isMajorLetter(c.topSuit) && g.callLevel == '3' &&
        isPartnersLetter(g.callBidder) && !g.auctionFlagA && c.theirStrain != c.lastCallStrain &&
        g.combinedPoints >= 15) {
        c.bid(c.topSuit);
        return true;
    }
    return false;
}

// Rule 20: partner passed over their call to show one ace in answer to our 4NT, their seat
// mark set, a suit agreed and the auction below six: the slam choice after that answer.
bool slamChoiceAfterAnswerOverTheirCall(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (theirSeatMark() == kUnset || c.topSuit == kNoStrain ||
        g.alertAskerLetters[1] != partnerLetter() || c.lastCallStrain != kNoStrain ||
        g.callBidder == kDoubledMark || g.callBidder == g.actingLetter || g.callLevel > '5' ||
        g.auctionLetterPair[2] != g.actingLetter) {
        return false;
    }
    decideAfterAnswerOverInterference(c.decided, c.passWanted, c.strain);
    return true;
}

}  // namespace

void secondRoundSupportRules(std::int32_t stopperCount, std::int32_t stopperKind, Flag& decided,
                             Flag& returnAtOnce, Flag& passWanted, char& strain) {
    SupportContext c{stopperCount, stopperKind, decided, returnAtOnce, passWanted, strain};
    loadSupportValues(c);
    // Rules 1 and 2: partner's jump bid.
    if (raiseOfPartnersJump(c)) return;
    // Rule 3: partner's double.
    if (passPartnersDouble(c)) return;
    // Rules 4 to 6: the hand-overs.
    if (handOvers(c)) return;
    // Rule 7: inverted minors.
    if (invertedMinorRebid(c)) return;
    // Rule 8: notrump over their recorded bid.
    if (notrumpOverTheirRecordedBid(c)) return;
    // Rules 9 to 14: after our 2NT.
    if (afterOurTwoNotrump(c)) return;
    // Rules 15 and 16: two-level rebids.
    if (twoLevelMajorRebid(c)) return;
    // Rule 17: the notrump rebid.
    if (notrumpRebid(c)) return;
    // Rule 18: the lead-directing double of their slam.
    if (leadDirectingDoubleOfTheirSlam(c)) return;
    // Rule 19: over their intermediate jump overcall.
    if (overTheirIntermediateJump(c)) return;
    // Rule 20: the slam choice after partner's answer to our ace ask over their call.
    slamChoiceAfterAnswerOverTheirCall(c);
}
