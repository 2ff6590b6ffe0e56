// The fourth call after our Stayman: the redouble of a double, notrump slams and grand slams
// after partner's answer, the invitations and games after partner's 2D denial, the major-suit
// jumps and splinters.
#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/bidding/responder_rebid/later_notrump_auction_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Five or more cards headed by the jack or better.
bool fiveHeadedByJack(Suit suit) {
    return workRank(suit, 5) != kNoCard && workRank(suit, 1) >= kJack;
}

bool goodMinor() {
    return fiveHeadedByJack(kClubs) || fiveHeadedByJack(kDiamonds);
}

// 1. Advanced: redouble their double with clubs stopped.
bool redoubleWithClubStopper(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // A double of partner's own bid records nothing, so the rule needs a bid of theirs; and
    // only their double of our bid can be redoubled (not their redouble of our double).
    if (!g.levelAdvanced || !isSeatLetter(g.doublerLetter) || g.doublerLetter == partnerLetter() ||
        c.partnersBid() || !callIsLegal(g.auctionHistory, "RD")) {
        return false;
    }
    g.curSuit = kClubs;
    if (!currentSuitStopped()) return false;
    c.redouble();
    return true;
}

// 3. A weak hand at the Advanced level: pass, 3C with long clubs, or 2NT over partner's
// two-level minor. The bid is noted as saved call D as well.
bool weakHandAtAdvanced(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool weak =
        c.bidLevel == '1' && (points < 8 || (points == 8 && ourSeatMark() == partnerLetter()) ||
                              (ourWeakNotrumpRange() && points >= 8 && points <= 10));
    if (!weak) return false;
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const std::int32_t diamonds = lengthOfSuit(kDiamonds);
    if ((spades == 4 && hearts == 4 && diamonds >= 4) ||
        (spades == 5 && hearts == 4 && diamonds == 4)) {
        c.passAndGoOn();
        return true;
    }
    char level = '3';
    char strain = kClubLetter;
    if (lengthOfSuit(kClubs) < 6) {
        if (!(c.partnersBid() && g.callLevel == '2' && c.lastLevel == '2' &&
              isMinorLetter(c.lastStrain))) {
            c.passAndGoOn();
            return true;
        }
        level = '1';
        strain = kNotrumpLetter;
    }
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
    saveCallD();
    saveCallE();
    c.strain = strain;
    c.decided = 1;
    c.finished = true;
    return true;
}

// 16. After our one-level notrump bid: slam with a void, or a splinter.
bool afterOurOneLevelNotrump(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.bidLevel != '1' || c.bidStrain != kNotrumpLetter || c.lastLevel != '2' ||
        !(isMajorLetter(c.lastStrain) || c.lastStrain == kNotrumpLetter) || c.lastCallLength < 4 ||
        !NotrumpFourthCallContext::acesWithKingIn(c.lastStrain)) {
        return false;
    }
    // a. Slam with a void and the values.
    if (!c.theyHaveBid() && ourRangeAtLeast(g.combinedPoints, 21, 18, 17) && hasVoid()) {
        c.raiseAndBid('6', c.lastStrain);
        return true;
    }
    // b. The splinter in the void, else the low singleton.
    if (ourConvention("mySplinterF") && ourRangeAtLeast(g.bidderPoints, 16, 13, 12) &&
        (hasVoid() || NotrumpFourthCallContext::singletonAceOrLow())) {
        const char shortSuit = hasVoid() ? suitWithLength(0) : suitWithLength(1);
        g.auctionLetters[3] = g.actingLetter;
        g.auctionLetters[4] = c.lastStrain;
        raiseAlert(g.alertSplintB, kAlertSplinterBid);
        raiseOurHighestSuitBid(c.lastStrain);
        setJumpShift(shortSuit);
        setOurSideGameForcing(1);
        c.bid('4', shortSuit);
        return true;
    }
    return false;
}

// 4 to 20.
void staymanRules(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const bool tieOrMinor = c.longest == 0 || c.longestIsMinor();
    const bool partnersDenial = c.lastCallIs('2', kDiamondLetter);
    const std::int32_t code = g.notrumpResponseCode;

    // 4. Balanced slam values with every suit stopped: 6NT.
    if (tieOrMinor && c.lastCallLength <= 3 && !g.levelBasic && c.lastStrain != kDiamondLetter &&
        ourRangeAtLeast(g.bidderHcp, 20, 17, 16) && aceCount() >= 2 &&
        stoppedSuitCount(true) == 4 && c.longestLength <= 6 && !hasVoid() && !hasSingleton()) {
        return c.bid('6', kNotrumpLetter);
    }
    // 5. Partner's 2D denial with the weak notrump and 13 to 18 HCP: 3NT.
    if (partnersDenial && g.bidderHcp >= 13 && g.bidderHcp <= 18 && tieOrMinor &&
        ourWeakNotrumpRange() && c.bidLevel == '1' && !hasVoid() && !hasSingleton()) {
        setJumpShift(kNotrumpLetter);
        return c.bid('3', kNotrumpLetter);
    }
    // 6. A void in partner's suit and grand-slam values: 7NT with three kings and a queen.
    if (!g.levelBasic && c.longestLength <= 5 && c.lastCallLength == 0 &&
        ourAtLeastUnlessWeakNotrump(g.bidderPoints, 25, 22) && aceCount() >= 2 && hasVoid() &&
        !hasSingleton() && !hasTwoVoids()) {
        return c.bid(kingCount() == 3 && holdsAnyQueen() ? '7' : '6', kNotrumpLetter);
    }
    // 7. A good minor and slam points: 6NT.
    const bool slamPoints = ourAtLeastUnlessWeakNotrump(g.bidderPoints, 18, 15);
    if (slamPoints && c.bidLevel == '1' && c.lastCallLength == 3 &&
        cardOf(c.lastStrain, 1) < kAce && goodMinor() && aceCount() >= 1 && !hasVoid() &&
        unbidFiveCardSuit() == kNoStrain) {
        return c.bid('6', kNotrumpLetter);
    }
    // 8. A good minor and slam points, short in partner's suit: a three-level jump.
    if (slamPoints && c.bidLevel == '1' && c.lastCallLength <= 3 && goodMinor()) {
        return c.bid('3', fiveHeadedByJack(kDiamonds) ? kDiamondLetter : kClubLetter);
    }
    // 9. Five-four after partner's 2D: the five-card major.
    if (partnersDenial && c.bidLevel == '2' && g.callLevel < '4' && isFiveFour() &&
        (spades >= 5 || hearts >= 5)) {
        return c.bid(spades >= 5 ? kSpadeLetter : kHeartLetter);
    }
    // 10. Balanced slam values facing partner's first answer with a fit: ask.
    if (code == 1 && stoppedSuitCount(false) >= 3 && isBalanced() && c.highest == kNoStrain &&
        g.callLevel < '3' && ourRangeAtLeast(g.bidderPoints, 21, 18, 17) && c.lastCallLength >= 4 &&
        !partnersDenial) {
        raiseOurHighestSuitBid(c.lastStrain);
        return c.aceAsk(AceAsk::LeavingNotrump);
    }
    // 11. Partner's second answer with a fit and shape: six, seven with the suit's queen.
    if (code == 2 && c.highest == kNoStrain &&
        (isMajorLetter(c.lastStrain) || c.lastStrain == kNotrumpLetter) &&
        ourRangeAtLeast(g.bidderPoints, 11, 8, 7) && c.lastCallLength >= 5 &&
        (hasVoid() || hasSingleton()) && c.longest != 0 && workRank(c.longest, 2) >= kTen) {
        raiseOurHighestSuitBid(c.lastStrain);
        const bool grand =
            holdsAgreedSuitQueen() && ourRangeOnlyAtLeast(g.bidderPoints, 14, 11, 10);
        return c.bid(grand ? '7' : '6', c.lastStrain);
    }
    // 12 and 13. Both majors over partner's 2D with stoppers and no shortness.
    const bool bothMajorsBalanced = !c.theyHaveBid() && partnersDenial && spades >= 4 &&
                                    hearts >= 4 && c.bidLevel == '1' &&
                                    stoppedSuitCount(true) >= 2 && !hasVoid() && !hasSingleton();
    if (bothMajorsBalanced && g.levelAdvanced &&
        ((ourConvention("myT15_17") && g.bidderHcp >= 13) ||
         (ourConvention("myT16_18") && g.bidderHcp >= 12))) {
        return c.bid('4', kNotrumpLetter);
    }
    if (bothMajorsBalanced && ourRangeAtLeast(g.bidderHcp, 12, 9, 8)) {
        setJumpShift(kNotrumpLetter);
        return c.bid('3', kNotrumpLetter);
    }
    // 14. A five-card major after partner's 2D to our first answer.
    if (code == 1 && partnersDenial && c.highest == kNoStrain && c.longestIsMajor() &&
        c.longestLength >= 5 && ourRangeAtLeast(g.bidderPoints, 13, 10, 9) &&
        workRank(c.longest, 2) >= kTen && hearts >= 4 && spades >= 4) {
        const char major = hearts >= 5 ? kHeartLetter : kSpadeLetter;
        if (ourRangeAtLeast(g.bidderPoints, 14, 11, 10)) {
            setJumpShift(major);
            return c.bid('3', major);
        }
        return c.bid('1', major);
    }
    // 15. Our pass after their double: pass again.
    if (c.lastStrain == kNoStrain && g.callBidder != g.actingLetter && !c.partnersBid() &&
        ourSeatMark() != kUnset && anOpponentHasDoubled()) {
        return c.passAndGoOn();
    }
    // 16.
    if (afterOurOneLevelNotrump(c)) return;
    // 17. Clubs with shortness over partner's diamonds to the second answer.
    if (code == 2 && c.highest == kNoStrain && c.lastStrain == kDiamondLetter &&
        ourRangeAtLeast(g.combinedPoints, 15, 12, 11) && (hasVoid() || hasSingleton()) &&
        c.longest == kClubs && workRank(kClubs, 1) >= kQueen) {
        return c.bid(kClubLetter);
    }
    // 18. The other major with a void: a three-level jump.
    if (ourRangeAtLeast(g.combinedPoints, 17, 14, 13) && c.bidLevel == '1' &&
        c.lastCallLength <= 3 && hasVoid() &&
        ((c.lastStrain == kHeartLetter && spades >= 5 && workRank(kSpades, 1) >= kJack) ||
         (c.lastStrain == kSpadeLetter && hearts >= 5 && workRank(kHearts, 1) >= kJack))) {
        return c.bid('3', otherMajorOf(c.lastStrain));
    }
    // 19. A club game over partner's 3D in competition.
    if (c.longest == kClubs && c.longestLength >= 6 && c.theyHaveBid() && code == 2 &&
        c.lastCallIs('3', kDiamondLetter) && c.highest == kNoStrain &&
        ourRangeAtLeast(g.combinedPoints, 12, 9, 8) &&
        (workRank(kClubs, 1) == kAce || workRank(kClubs, 2) >= kTen) &&
        !checkTheirTransferOrBrozel(true)) {
        return c.bid('5', kClubLetter);
    }
    // 20. The later notrump-auction rules: they make the call (or record a pass), or ask for
    // the pass made here.
    if (!c.open()) return;
    laterNotrumpAuctionRules(c.noBidFlag);
    if (c.noBidFlag) return c.passAndGoOn();
    c.delegated();
}

// 21. Partner's Stayman answer after their interference by another seat than our saved D.
void afterInterference(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // a. Their bid over saved call A's two-level call, short in our suit: notrump.
    if (g.callBidder == c.savedABy && g.callLevel == '2' && c.lastCallLength <= 2 &&
        (theirConvention("myNaturalF") || (isLevelChar(c.theirLevel) && c.theirLevel >= '3') ||
         (isSeatLetter(theirSavedCallA(kCallLetter)) && checkTheirTransferOrBrozel(false)))) {
        return c.bid('1', kNotrumpLetter);
    }
    // b. A fit and slam values: our suit.
    if (c.lastCallLength >= 3 && ourAtLeastUnlessWeakNotrump(g.combinedPoints, 20, 17) &&
        (g.callLevel == '2' ||
         (g.callLevel == '3' && currentCallByOpponent() && g.callStrain < c.lastStrain))) {
        return c.raiseAndBid('1', c.lastStrain);
    }
    // c. Partner's three-level minor over Brozel or D.O.N.T. after our redouble: a major or
    // notrump.
    if (c.theirMark == kDoubledMark && c.bidBy == g.actingLetter && c.partnersBid() &&
        g.callLevel == '3' && isMinorLetter(g.callStrain) &&
        (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF"))) {
        if (lengthOfSuit(kHearts) >= 4) return c.bid(kHeartLetter);
        if (lengthOfSuit(kSpades) >= 4) return c.bid(kSpadeLetter);
        return c.bid(kNotrumpLetter);
    }
    // d.
    c.passAndGoOn();
}

}  // namespace

void staymanContinuations(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1.
    if (redoubleWithClubStopper(c)) return;
    // 2. Our saved call D by the seat of our last bid, or the opponents silent: rules 3 to 20.
    if (ourSavedCallD(kCallLetter) == c.bidBy || !c.theyHaveBid()) {
        // 3.
        if (g.levelAdvanced && weakHandAtAdvanced(c)) return;
        staymanRules(c);
        return;
    }
    // 21.
    afterInterference(c);
}
