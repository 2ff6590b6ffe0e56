// The fourth call without Stayman: the continuations over the opponents' notrump bids and
// defences (Brozel, D.O.N.T., Cappelletti), penalty doubles of their runout, raises and slam
// tries in our agreed suit, and the minor-suit and notrump closings.
#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/notrump_response_follow_up.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/bidding/notrump/three_and_four_notrump_responses.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool bothPairCharsEmpty() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
}

// 2a and 2b. Partner doubled their runout from our doubled suit, short in it: the other
// suit of four cards headed by the jack, else the strictly longest suit.
bool runAfterPartnersDouble(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!partnerHasDoubled() || c.lastCallLength > 1 || g.callBidder != kDoubledMark ||
        c.lastBy != kDoubledMark || !rhoPassedSinceMyBid()) {
        return false;
    }
    const char otherSuit = otherStoppedSuit();
    if (isSuitLetter(otherSuit)) {
        c.bid('1', otherSuit);
        return true;
    }
    if (c.longest == 0) return false;
    c.bid('1', c.longestLetter());
    return true;
}

// 2c. Slam in our long suit with the aces and a void where it counts.
bool slamWithVoid(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    bool voidTest = false;
    if (c.theirMark == kUnset) {
        voidTest = hasVoid() || NotrumpFourthCallContext::singletonAceOrLow();
    } else if (c.theirMark == kDoubledMark) {
        voidTest = suitWithLength(0) == c.savedAStrain && cardOf(c.theirStrain, 1) == kAce;
    } else {
        voidTest = suitWithLength(0) == c.theirStrain;
    }
    if (g.bidderHcp < 16 || !ourAtLeastUnlessWeakNotrump(g.combinedPoints, 20, 17) ||
        c.lastStrain != c.highest || c.lastCallLength < 5 || !c.acesWithKingOfOurSuit() ||
        !voidTest) {
        return false;
    }
    c.bid('6', c.highest);
    return true;
}

// 3. Over the opponents' notrump after our transfer.
bool overTheirNotrump(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!g.auctionFlagC || c.theirStrain != kNotrumpLetter || !isLevelChar(c.theirLevel) ||
        c.theirLevel >= '4' || theirSeatMark() == kUnset) {
        return false;
    }
    const bool ourSuitIsSavedA = c.lastStrain == c.savedAStrain;
    const std::int32_t held = c.lastCallLength;
    // a. Short in our suit: notrump with partner's minor stopped, else a major; or pass.
    if ((!ourSuitIsSavedA || isMinorLetter(c.lastStrain) || c.lastStrain == kNotrumpLetter ||
         held <= 1) &&
        (ourSuitIsSavedA || held <= 2)) {
        if (isMinorLetter(c.lastStrain) && c.lastBy == partnerLetter()) {
            g.newBidLevel = '1';
            g.curSuit = partnerLastCallStrainIndex();
            if (currentSuitStopped()) {
                c.bid(kNotrumpLetter);
            } else {
                c.bid(c.savedAStrain == kSpadeLetter ? kHeartLetter : kSpadeLetter);
            }
            return true;
        }
        c.passAndGoOn();
        return true;
    }
    // b. Slam values: ask.
    if (g.callLevel < '5' && ourRangeAtLeast(g.combinedPoints, 16, 13, 12)) {
        raiseOurHighestSuitBid(c.lastStrain);
        c.aceAsk(AceAsk::LeavingNotrump);
        return true;
    }
    // c. Our major, a singleton: our suit when the right-hand opponent passed.
    if (ourSuitIsSavedA && isMajorLetter(c.lastStrain) && held <= 1) {
        if (rhoPassedSinceMyBid()) {
            c.bid('1', c.lastStrain);
        } else {
            c.passAndGoOn();
        }
        return true;
    }
    // d. Our suit, or notrump when the right-hand opponent passed.
    if (g.callLevel > '3' || ourSuitIsSavedA || held >= 3) {
        c.raiseAndBid('1', c.lastStrain);
    } else if (rhoPassedSinceMyBid()) {
        c.bid('1', kNotrumpLetter);
    } else {
        c.passAndGoOn();
    }
    return true;
}

// 5. Four of a good six-card suit with invitational values; true when the rule bid.
bool fourOfGoodSixCardSuit(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' || c.partnersBid()) return false;
    if (ourRangeAtLeast(g.combinedPoints, 13, 10, 9) && g.auctionFlagB &&
        c.lastStrain != kNotrumpLetter && c.longestLength >= 6 &&
        workRank(c.longest, 1) >= kQueen && workRank(c.longest, 2) >= kTen) {
        c.bid('4', c.longestLetter());
        return true;
    }
    return false;
}

// 6. Our suit agreed after partner's repeat: ask, or bid it.
void agreedSuit(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    raiseOurHighestSuitBid(kNoStrain);
    raiseOurHighestSuitBid(c.lastStrain);
    c.strain = c.lastStrain;
    const char twoSuiter =
        equalTwoSuiterTopSuit() != '0' ? equalTwoSuiterTopSuit() : twoSuiterBidSuit();
    const std::int32_t aces = aceCount();
    const bool queensSecond =
        aces == 0 && cardOf(twoSuiter, 2) == kQueen && cardOf(chooseUnbidSuit(), 2) == kQueen;
    if (ourRangeAtLeast(g.combinedPoints, 20, 17, 16) ||
        ((hasVoid() || hasSingleton()) && ourRangeAtLeast(g.combinedPoints, 16, 13, 12) &&
         (aces >= 1 || queensSecond))) {
        c.aceAsk(AceAsk::LeavingNotrump);
        return;
    }
    c.bid('1', c.lastStrain);
}

// Rules 4 to 6: below the five level the good six-card suit and the agreed suit come first.
// True when they made the call.
bool belowTheFiveLevel(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '4') return false;
    const bool agreed = g.auctionFlagB && isSuitLetter(c.lastStrain) &&
                        NotrumpFourthCallContext::savedEStrain() == c.lastStrain &&
                        c.lastCallLength >= 5;
    if (!agreed) return fourOfGoodSixCardSuit(c);
    // 6. A minimum agreed suit in competition with the weak notrump goes to rule 5.
    if (g.combinedPoints < 13 && c.lastCallLength <= 5 && g.callLevel > '2' && c.theyHaveBid() &&
        ourWeakNotrumpRange()) {
        return fourOfGoodSixCardSuit(c);
    }
    agreedSuit(c);
    return true;
}

// 7a and 7b. Partner's notrump after our redouble of Brozel or D.O.N.T.
bool afterOurRedoubleOfTheirDefence(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // a. Partner's 2NT: notrump with a big hand and their suit stopped.
    if ((theirConvention("myBrozelF") || theirConvention("myD_O_N_TF")) &&
        c.lastCallIs('2', kNotrumpLetter) && c.lastBy == partnerLetter() &&
        c.savedABy == kRedoubledMark) {
        if (g.callLevel <= '3' && ourAtLeastUnlessWeakNotrump(g.bidderHcp, 20, 17) &&
            !c.partnersBid() && checkTheirTransferOrBrozel(false)) {
            c.bid('1', kNotrumpLetter);
        } else {
            c.passAndGoOn();
        }
        return true;
    }
    // b. D.O.N.T.: our suit with three cards, notrump with their suit stopped.
    if (theirConvention("myD_O_N_TF") && c.bidBy == g.actingLetter &&
        c.savedABy == kRedoubledMark && c.lastLevel == '3' &&
        (isMajorLetter(c.lastStrain) || c.lastStrain == kNotrumpLetter) && g.callLevel < '4') {
        g.newBidLevel = '1';
        if (c.lastCallLength >= 3) {
            c.raiseAndBid('1', c.lastStrain);
        } else if (checkTheirTransferOrBrozel(false)) {
            c.bid('1', kNotrumpLetter);
        } else {
            c.passAndReturn();
        }
        return true;
    }
    return false;
}

// 7e. Our major shown after a transfer, partner back in our suit.
void secondSuitAfterTransfer(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (lengthOf(c.highest) >= 6 || c.lastCallLength < 5) return c.bid(c.highest);
    raiseOurHighestSuitBid(kNoStrain);
    raiseOurHighestSuitBid(c.lastStrain);
    const std::int32_t aces = aceCount();
    if (g.combinedPoints >= 17 && (aces >= 3 || (aces >= 2 && c.lastStrain != kClubLetter)) &&
        !slamAskUnsafe()) {
        c.strain = c.lastStrain;
        return c.aceAsk(AceAsk::Plain);
    }
    c.bid(c.lastStrain);
}

// 7f. Our suit is our highest suit and partner did not repeat it as saved call E.
bool ourSuitNotRepeated(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isSuitLetter(c.lastStrain) || !g.auctionFlagB || !bothPairCharsEmpty() ||
        c.lastStrain != c.highest || NotrumpFourthCallContext::savedEStrain() == c.lastStrain) {
        return false;
    }
    const bool minor = isMinorLetter(c.lastStrain);
    const std::int32_t held = c.lastCallLength;
    if (held >= 4 && minor && ourRangeAtLeast(g.combinedPoints, 16, 13, 12) &&
        NotrumpFourthCallContext::singletonAceOrLow() && aceCount() >= 2 && !slamAskUnsafe()) {
        c.aceAsk(AceAsk::Plain);
        return true;
    }
    if (held >= 5 && g.callLevel < '4' && minor && ourRangeAtLeast(g.bidderHcp, 13, 10, 9) &&
        (!c.theyHaveBid() || checkTheirTransferOrBrozel(true)) && !hasVoid() && !hasSingleton()) {
        c.bid(kNotrumpLetter);
        return true;
    }
    const bool shortness =
        hasVoid() || (hasSingleton() && (!singletonHonourNotAce() || g.bidderHcp >= 16));
    if (held >= 4 &&
        ((ourConvention("myT15_17") && g.bidderHcp >= 14) ||
         (ourConvention("myT16_18") && g.bidderHcp >= 13)) &&
        !c.theyHaveBid() && !isGameContract() && shortness) {
        c.bid('6', c.lastStrain);
        return true;
    }
    if (held >= 4 && minor && ourRangeAtLeast(g.combinedPoints, 16, 13, 12) && !isGameContract()) {
        c.bid(c.lastStrain);
        return true;
    }
    return false;
}

// 7g. Saved call A by the seat of our last bid.
void savedAByOurBidder(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallLength >= 4) return c.raiseAndBid(c.lastStrain);
    if (g.callLevel > '3') return c.passAndReturn();
    if (lengthInOurLastBidSuit() >= 3 &&
        (isMajorLetter(c.bidStrain) || c.bidStrain == kNotrumpLetter) &&
        !ourConvention("myACOLF")) {
        return c.bid(g.combinedPoints >= 9 ? '4' : '1', c.bidStrain);
    }
    if (g.callLevel < '4' && c.longestLength >= 6) return c.bid(c.bidStrain);
    const bool strongBalanced = g.callLevel <= '3' && c.partnersBid() && g.bidderHcp >= 16 &&
                                isMinorLetter(c.lastStrain) && isBalanced();
    if (strongBalanced) return c.passAndReturn();
    if (!c.theyHaveBid() || checkTheirTransferOrBrozel(false)) return c.bid(kNotrumpLetter);
    c.passAndReturn();
}

// 7h. Blackwood with our minor agreed.
void blackwoodRaise(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const Suit ours = strainIndex(c.lastStrain);
    if (ourRangeAtLeast(g.bidderHcp, 21, 18, 17) &&
        (aces >= 3 || (aces == 2 && (c.lastStrain == kDiamondLetter || kingFirstOrSecond(ours))))) {
        return c.aceAsk(AceAsk::Plain);
    }
    if (ourRangeAtLeast(g.combinedPoints, 20, 17, 16)) {
        const bool acesOk =
            aces >= 2 || (aces == 1 && kingFirstOrSecond(ours) && c.lastStrain == kDiamondLetter);
        if (acesOk && workRank(ours, 2) >= kQueen) return c.aceAsk(AceAsk::Plain);
    }
    c.bid(c.highest);
}

// 7l. Our highest suit named below the four level after a transfer.
bool agreedBelowFourLevel(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionFlagB || g.callLevel >= '4' || c.highest == kNoStrain) return false;
    if (g.callStrain == c.highest && !c.theyHaveBid() && g.combinedPoints < 15 &&
        ourWeakNotrumpRange() && c.longestLength <= 5 &&
        ourSavedCallD(kCallStrain) == c.lastStrain) {
        c.passAndReturn();
        return true;
    }
    if (g.callStrain == c.highest && isMajorLetter(c.highest) && c.longestIsMajor() &&
        !c.theyHaveBid() && ourRangeAtLeast(g.combinedPoints, 13, 10, 9) && !hasVoid()) {
        if (ourRangeAtLeast(g.combinedPoints, 20, 17, 16)) {
            c.aceAsk(AceAsk::Plain);
        } else {
            c.bid(c.highest);
        }
        return true;
    }
    const char savedE = NotrumpFourthCallContext::savedEStrain();
    if (isMajorLetter(c.highest) && c.highest == equalTwoSuiterTopSuit() && savedE != c.highest &&
        savedE != kNotrumpLetter && ourRangeAtLeast(g.combinedPoints, 13, 10, 9)) {
        c.bid(c.highest);
        return true;
    }
    return false;
}

// 7t. Below the four level with the opponents silent: notrump with a stopper, or a minor game.
bool silentBelowFourLevel(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '4' || c.highest != kNoStrain || c.theyHaveBid() || c.longestLength < 5 ||
        !ourRangeAtLeast(g.bidderPoints, 13, 10, 9)) {
        return false;
    }
    const char next = nextHigherSuitLetter();
    if (!hasVoid() && g.auctionFlagB && isMinorLetter(c.lastStrain) && c.lastStrain != next &&
        firstUnbidSuitStopped()) {
        c.bid(kNotrumpLetter);
        return true;
    }
    if (currentCallIs('2', kNotrumpLetter) && !g.auctionFlagB && !ourConvention("myMajOnly") &&
        isMinorLetter(next)) {
        if (c.longestLength <= 6 && !hasVoid() && firstUnbidSuitStopped()) {
            c.bid(kNotrumpLetter);
        } else {
            c.bid('5', next);
        }
        return true;
    }
    return false;
}

// 7. The rules of the later auction, in order.
void laterAuctionRules(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const char savedE = NotrumpFourthCallContext::savedEStrain();
    const std::int32_t cp = g.combinedPoints;
    // a, b.
    if (afterOurRedoubleOfTheirDefence(c)) return;
    // c. Our major over Cappelletti: pass a weak hand, otherwise our suit.
    if (isMajorLetter(c.highest) && theirConvention("myCappellettiF") &&
        c.theirStrain != kClubLetter && c.theyHaveBid() && !isGameContract() &&
        ourAtLeastUnlessWeakNotrump(cp, 13, 10)) {
        const bool sh = singletonHonourNotAce();
        const std::int32_t hcp = g.bidderHcp;
        if ((!ourWeakNotrumpRange() && hcp < 10 && (sh || hcp <= 7)) ||
            (ourWeakNotrumpRange() && hcp <= 12 && (sh || hcp <= 10))) {
            return c.passAndReturn();
        }
        return c.bid(c.highest);
    }
    // d. Penalty double of their runout, or our suit.
    const bool currentDoubled = isDoubledMark(g.callBidder);
    if (g.callLevel > '2' && !c.partnersBid() && !currentDoubled && c.highest != kNoStrain &&
        ourRangeAtLeast(g.bidderHcp, 9, 6, 5)) {
        const bool competeInOurSuit =
            g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < c.highest);
        if (cp < 10 || isMinorLetter(c.highest) || !competeInOurSuit) return c.penaltyDouble();
        return c.bid(c.highest);
    }
    // e. Our second suit after a transfer.
    if (g.auctionFlagB && bothPairCharsEmpty() && c.lastStrain != c.highest &&
        isMajorLetter(c.highest) && savedE == c.lastStrain && !isGameContract() &&
        ourAtLeastUnlessWeakNotrump(cp, 13, 10)) {
        return secondSuitAfterTransfer(c);
    }
    // f.
    if (ourSuitNotRepeated(c)) return;
    // g.
    if (c.savedABy == c.bidBy) return savedAByOurBidder(c);
    // h.
    if (ourConvention("myBlackWoodF") && g.auctionFlagB && c.lastCallLength >= 4 &&
        bothPairCharsEmpty() && c.lastStrain == c.highest && isMinorLetter(c.highest) &&
        savedE == c.lastStrain && !hasVoid() && g.callLevel < '5') {
        return blackwoodRaise(c);
    }
    // i. Our major raised to three with the opponents silent: our suit.
    if (isMajorLetter(c.highest) && c.lastLevel == '3' && isMajorLetter(c.lastStrain) &&
        !c.theyHaveBid() && c.savedALevel == '2' && c.savedAStrain >= kDiamondLetter &&
        ourRangeAtLeast(g.bidderHcp, 10, 7, 6) && !ourConvention("myJTBF")) {
        return c.bid(c.highest);
    }
    // j. Six-five in the majors: ask with slam values, else our suit.
    if (g.auctionFlagB && g.callLevel < '5' && isMajorLetter(c.highest) && c.longestIsMajor() &&
        c.longestLength >= 6 && lengthOfSuit(kSpades) >= 5 && lengthOfSuit(kHearts) >= 5 &&
        !c.theyHaveBid() && ourRangeAtLeast(cp, 13, 10, 9) && !hasVoid()) {
        if (ourRangeAtLeast(cp, 16, 13, 12)) return c.aceAsk(AceAsk::Plain);
        return c.bid(c.highest);
    }
    // k. Partner's redouble answered in our suit: the longest suit or notrump.
    if (c.highest == kNoStrain && c.theirMark == kDoubledMark &&
        g.redoublerLetter == partnerLetter() && g.callLevel < '4' &&
        theirLastBidStrain() == c.lastStrain) {
        return c.bid(!checkTheirTransferOrBrozel(false) && c.longest != 0 ? c.longestLetter()
                                                                          : kNotrumpLetter);
    }
    // l.
    if (agreedBelowFourLevel(c)) return;
    // m. Our minor after partner's jump shift: our suit.
    if (!c.theyHaveBid() && g.callLevel == '4' && c.savedALevel == '3' && c.bidLevel == '1' &&
        c.lastStrain == c.highest && isMinorLetter(c.highest) && cp >= 14 &&
        c.lastCallLength >= 5 && cardOf(c.lastStrain, 2) >= kQueen && madeJumpShift() &&
        !ourConvention("myACOLF")) {
        return c.bid(c.lastStrain);
    }
    // n. Slam try after our jump shift in saved call A's suit.
    if (g.callLevel < '5' && c.highest != kNoStrain && savedE != kNotrumpLetter &&
        ourRangeAtLeast(cp, 17, 13, 12) && madeJumpShift() && c.highest == c.savedAStrain &&
        (aces >= 3 || (aces >= 2 && c.highest > kClubLetter))) {
        if (!slamAskUnsafe()) return c.aceAsk(AceAsk::Plain);
        if (isMajorLetter(c.highest)) return c.passAndReturn();
        return c.bid(c.highest);
    }
    // o. Our redoubled call left by partner after their double: a four-card suit.
    const char lowestFour = lowestOtherFourCardSuit();
    if (c.lastBy == kRedoubledMark && ourSeatMark() == partnerLetter() && c.highest == kNoStrain &&
        c.bidBy != kDoubledMark && c.bidLevel == '1' && !isDoubledMark(c.savedABy) &&
        anOpponentHasDoubled() && isSuitLetter(lowestFour)) {
        return c.bid(lowestFour);
    }
    // p. Our minor at four, balanced slam values: 6NT.
    if (g.callLevel == '4' && isMinorLetter(c.highest) && ourSeatMark() == kUnset &&
        savedE != kNotrumpLetter && ourRangeAtLeast(cp, 19, 16, 15) && !hasVoid() &&
        !hasSingleton()) {
        return c.bid('6', kNotrumpLetter);
    }
    // q. Our minor at four: six with a long suit and slam values, else our suit.
    if (g.callLevel == '4' && isMinorLetter(c.highest) && savedE != kNotrumpLetter &&
        ourRangeAtLeast(cp, 17, 13, 12)) {
        if (c.longestLength >= 6 && c.longestLetter() == c.highest &&
            ourRangeAtLeast(cp, 20, 17, 16)) {
            return c.bid('6', c.highest);
        }
        return c.bid(c.highest);
    }
    // r. Our major over Brozel's double after partner's bid.
    const bool doubledWithTransfer = c.theirMark == kDoubledMark && g.auctionFlagC;
    if (doubledWithTransfer && !g.auctionFlagB && g.callLevel <= '3' && c.bidLevel == '1' &&
        c.partnersBid() && isMajorLetter(c.highest) && savedE != kNotrumpLetter &&
        ourRangeAtLeast(cp, 13, 10, 9) && theirConvention("myBrozelF")) {
        return c.bid(c.highest);
    }
    // s. Their three-level bid over our transfer completed by partner: our suit.
    const bool skipToT = c.theirMark == kDoubledMark && !g.auctionFlagC;
    if (!skipToT && g.auctionFlagC && c.bidLevel == '1' && c.theirLevel == '3' &&
        c.theirStrain < c.lastStrain && c.theirMark != kUnset && c.theirMark != kDoubledMark &&
        g.callLevel < '4' && c.partnersBid() && !g.auctionFlagB && c.highest == kNoStrain &&
        c.lastStrain == nextHigherSuitLetter() && ourRangeAtLeast(cp, 13, 10, 9)) {
        c.raiseAndBid(c.lastStrain);
        g.auctionFlagC = 0;
        g.auctionFlagB = 1;
        return;
    }
    // t.
    if (silentBelowFourLevel(c)) return;
    // u. Partner's three of a major with support: our suit.
    if (!g.auctionFlagB && g.callLevel == '3' && isMajorLetter(g.callStrain) &&
        c.highest == kNoStrain && !c.theyHaveBid() && ourRangeAtLeast(g.bidderPoints, 13, 10, 9) &&
        c.longestIsMinor() && (isMinorLetter(c.savedAStrain) || c.savedAStrain == kNoStrain) &&
        (c.lastCallLength >= 3 || (c.lastCallLength == 2 && cardOf(c.lastStrain, 1) >= kQueen))) {
        return c.raiseAndBid(c.lastStrain);
    }
    // v. Six cards in our major below the four level: our suit.
    if (g.auctionFlagB && g.callLevel < '4' && g.callStrain == c.highest &&
        isMajorLetter(c.highest) && c.lastCallLength >= 6 && c.longestIsMajor() &&
        !c.theyHaveBid() && c.savedAStrain < kHeartLetter && savedE != c.highest && cp >= 13 &&
        ourRangeAtLeast(g.bidderPoints, 13, 10, 9)) {
        return c.bid(c.highest);
    }
    // w. A long major worth ten tricks over their three-level bid: ask.
    if (g.auctionFlagC && isLevelChar(c.theirLevel) && c.theirLevel >= '3' &&
        theirSeatMark() != kUnset && c.lastCallLength >= 6 && c.longestIsMajor() &&
        ourRangeAtLeast(cp, 21, 18, 17) && g.callLevel < '5' &&
        playingTricksLongSuit() + c.longestLength >= 10 && !voidInUnbidSuit() &&
        !hasUnsafeDoubletonInUnbidSuit()) {
        return c.aceAsk(AceAsk::Plain);
    }
    // x. Otherwise the continuation by the line our notrump response took.
    if (!c.open()) return;
    followUpNotrumpResponse();
    c.delegated();
}

}  // namespace

char lowestOtherFourCardSuit() {
    const char ourBid = ourLastBidCopy()[kCallStrain];
    const char theirBid = theirLastBid(kCallStrain);
    for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        const char letter = strainChar(suit);
        if (workRank(suit, 4) != kNoCard && letter != ourBid && letter != theirBid) return letter;
    }
    return kNoStrain;
}

void competitiveContinuations(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1. Partner's 4NT response code: the answer to partner's 4NT.
    if (g.notrumpResponseCode == 4) {
        bidAfterPartnersFourNotrump();
        return c.delegated();
    }
    // 2. After a transfer.
    if (g.auctionFlagB && (runAfterPartnersDouble(c) || slamWithVoid(c))) return;
    // 3.
    if (overTheirNotrump(c)) return;
    // 4 to 6, then 7.
    if (belowTheFiveLevel(c)) return;
    laterAuctionRules(c);
}
