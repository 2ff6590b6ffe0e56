// The main rule block of the responses to partner's notrump, rules 1 to 38: the sign-offs in a
// long suit, the natural notrump raises, the calls after a completed transfer when the
// opponents bid, Stayman for invitational hands, the notrump invitations, the continuations
// after a transfer to a minor, and the flat hands and weak escapes. Rules 39 to 79 follow in
// one_notrump_response_late_rules.cpp.
#include "engine/bidding/notrump/one_notrump_response_rules.h"

#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/response_rule_values.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool transfersOn() {
    return ourConvention("myJTBF");
}
bool majorsOnly() {
    return ourConvention("myMajOnly");
}
bool completedTransfer() {
    return sharedGlobal().auctionFlagB != 0;
}

// Stayman: 2C with the side's Stayman mark and the Stayman meaning of the call.
void stayman(ResponseRuleValues& v) {
    sharedGlobal().userCallMeaningB = 1;
    markSideUsedStayman();
    v.bid('2', kClubLetter);
}

// The contract so far is partner's bid at `level` (in `strain` unless it is 'b').
bool partnersContractAt(char level, char contractStrain = kNoStrain) {
    const CallChars& contract = sharedGlobal().contractCall;
    return contract[kCallLetter] == partnerLetter() && contract[kCallLevel] == level &&
           (contractStrain == kNoStrain || contract[kCallStrain] == contractStrain);
}

// The invitation window: 12 or 13 points with 12-14, 9 or 10 with 15-17, 8 or 9 with 16-18.
bool invitationWindow(std::int32_t points) {
    return inRangeWindow(points, 12, 9, 8, 1);
}

// Rule 1. After a completed transfer, a six-card major with invitational values.
bool sixCardMajorAfterTransfer(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool theirBid = g.callBidder != g.actingLetter && g.callBidder != partnerLetter();
    if (!completedTransfer() ||
        !(!isGameContract() || (g.callLevel <= '4' && theirBid && reaches(points, 13, 10, 9))) ||
        !(spadesHeld() >= 6 || heartsHeld() >= 6) || !reaches(points, 11, 8, 7) ||
        !ourRangeOnlyAtMost(points, 13, 10, 9)) {
        return false;
    }
    const char major = v.longest == kSpades ? kSpadeLetter : kHeartLetter;
    v.bid('1', major);
    const char other = otherMajorOf(major);
    if (g.callLevel == '2' && v.length >= 6 && reaches(g.combinedPoints, 13, 10, 9) &&
        lengthOf(other) >= 5) {
        // Five cards in the other major as well: show it.
        v.strain = other;
    } else if (g.callLevel == '2' && v.length >= 6 && reaches(g.combinedPoints, 14, 11, 10)) {
        // The values for game: jump to four.
        sharedGlobal().newBidLevel = '4';
        setOurJumpBid();
    }
    // A six-card suit with a weak second card and no more than a minimum opposite: pass.
    if (v.length == 6 && workRank(v.longest, 2) <= kNine &&
        ourRangeOnlyAtMost(g.combinedPoints, 12, 9, 8)) {
        v.pass = 1;
    }
    return true;
}

// Rules 2 to 4. Without transfers, a weak or shapely hand with a six-card suit signs off.
bool weakSixCardSuit(ResponseRuleValues& v) {
    AGlobal& g = sharedGlobal();
    if (transfersOn() || g.callLevel > '2' || longestLength() < 6 ||
        !(ourRangeOnlyAtMost(g.bidderPoints, 11, 8, 7) || hasVoid() || hasSingleton())) {
        return false;
    }
    // 2, 3. Six hearts or six spades: game when the opponents are silent and the values are
    //    there, else two of the major.
    if (v.longest == kHearts || v.longest == kSpades) {
        const bool game = v.theirStrain == kUnset && reaches(g.combinedPoints, 13, 10, 9);
        v.bid(game ? '4' : '2', v.longStrain);
        return true;
    }
    // 4. A long minor: the long-minor actions; at the Advanced level eight cards bid the suit.
    if (longMinorOverPartnersNotrump(v.decided, v.strain)) return true;
    if (g.levelAdvanced && v.length >= 8) {
        v.bid('1', v.longStrain);
        return true;
    }
    return false;
}

// Rules 5 to 11. The natural notrump raises.
bool notrumpRaises(ResponseRuleValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool natural = !transfersOn() || majorsOnly();
    // 5. Partner's 1NT unopposed: 2NT with a balanced 11 or 12.
    if (v.theirBidder == kUnset && g.callLevel == '1' && natural &&
        (hcp == 11 || hcp == 12 || (points == 14 && v.length >= 5)) && isBalanced()) {
        v.bid('2', kNotrumpLetter);
        return true;
    }
    // 6 to 8. A 5-3-3-2 hand with invitational points, the five-card suit examined.
    if (natural && g.callLevel <= '2' && reaches(points, 11, 8, 7) && notFive332() == 0) {
        g.curSuit = v.longest;
        // 6. After a completed transfer, with the weak notrump, a good suit and a minimum: pass.
        if (completedTransfer() && currentSuitHeadedByTwoHonours() && hcp <= 10 &&
            ourConvention("myT12_14")) {
            v.passHere();
            return true;
        }
        // 7. The suit headed by two honours: 2NT.
        if (currentSuitHeadedByTwoHonours()) {
            v.bid('2', kNotrumpLetter);
            return true;
        }
        // 8. Advanced, facing partner's notrump overcall, vulnerable, the right-hand opponent
        //    passed: 2NT.
        if (g.levelAdvanced && ourSeatMarkIsPartner() && ourSideVulnerable() &&
            rhoPassedSinceMyBid()) {
            v.bid('2', kNotrumpLetter);
            return true;
        }
    }
    // 9. Partner's opening notrump, a 5-3-3-2 hand with the king-jack at the head: 2NT.
    if (natural && ourSeatMark() == kUnset && g.callLevel <= '2' && !rhoPassedSinceMyBid() &&
        reaches(points, 10, 7, 6) && notFive332() == 0 && workRank(v.longest, 1) >= kKing &&
        workRank(v.longest, 2) >= kJack) {
        v.bid('2', kNotrumpLetter);
        return true;
    }
    // 10. Advanced: a balanced nine-count with a strong long suit, vulnerable: 3NT.
    if (g.levelAdvanced && isBalanced() && points == 9 && goodLongSuitWithKing() &&
        ourSideVulnerable()) {
        v.bid('3', kNotrumpLetter);
        return true;
    }
    // 11. Above the Basic level: a long minor, no four-card major, game values: 3NT.
    const bool values = completedTransfer() ? reaches(hcp, 14, 11, 10) : reaches(points, 13, 10, 9);
    if (!g.levelBasic && values && isMinorLetter(v.longStrain) && v.length >= 5 &&
        spadesHeld() < 4 && heartsHeld() < 4 && ourRangeOnlyAtMost(points, 19, 16, 15)) {
        v.bid('3', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 12 to 14. After a completed transfer, when the opponents bid.
bool afterTransferTheyBid(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (!completedTransfer()) return false;
    const std::int32_t points = g.bidderPoints;
    // 12. Their double of the completion at two, their suit not held: pass.
    if (g.callLevel <= '3' && v.theirBidder == kDoubledMark && !checkTheirTransferOrBrozel(true) &&
        g.contractCall[kCallLevel] == '2') {
        v.passHere();
        return true;
    }
    const bool overTheirCall = g.callLevel <= '2' && !partnersCurrentCall() &&
                               invitationWindow(points) && rhoPassedSinceMyBid();
    // 13. A long minor, their major or notrump stopped, no shortness: 3NT.
    if (overTheirCall && isMinorLetter(v.longStrain) &&
        (isMajorLetter(v.theirStrain) || v.theirStrain == kNotrumpLetter) && !majorsOnly() &&
        checkTheirTransferOrBrozel(true) && !hasVoid() && !hasSingleton()) {
        v.bid('3', kNotrumpLetter);
        return true;
    }
    // 14. Majors only: the cue bid of their major.
    if (overTheirCall && isMajorLetter(v.theirStrain) && majorsOnly()) {
        v.bid('1', v.theirStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        return true;
    }
    return false;
}

// Rules 15 and 16. Stayman with an invitational balanced hand, transfers played.
bool invitationalStayman(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || !transfersOn() || completedTransfer() || !isBalanced()) return false;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    // 15. A major, or a four-card minor with majors-only off.
    if ((v.theirBidder == kUnset || v.theirBidStrain < kHeartLetter) &&
        (isMajorLetter(v.longStrain) ||
         (v.length == 4 && !majorsOnly() && isMinorLetter(v.longStrain))) &&
        inRangeWindow(points, 11, 8, 7, 1)) {
        stayman(v);
        return true;
    }
    // 16. A four-card minor and no major, at the bottom of the invitation.
    const bool notFlat = notFour333() == 1;
    const bool bottom = (ourConvention("myT12_14") && ((hcp == 11 && notFlat) || points == 12)) ||
                        (ourConvention("myT15_17") && ((hcp == 8 && notFlat) || points == 9)) ||
                        (ourConvention("myT16_18") && ((hcp == 7 && notFlat) || points == 8));
    if (v.theirBidder == kUnset && (lengthOf(kClubLetter) >= 4 || lengthOf(kDiamondLetter) >= 4) &&
        spadesHeld() < 4 && heartsHeld() < 4 && !majorsOnly() && bottom) {
        stayman(v);
        return true;
    }
    return false;
}

// The stoppers for 3NT facing partner's notrump overcall: all four, or three with their suit
// not held.
bool stoppersForGame() {
    const std::int32_t stopped = stoppedSuitCount(false);
    return stopped == 4 || (stopped == 3 && !checkTheirTransferOrBrozel(true));
}

// Rules 17 to 25. The notrump invitations.
bool notrumpInvitations(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '3') return false;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool answered = completedTransfer();
    const bool theyBid = v.theirStrain != kUnset;
    const bool invitational =
        (ourConvention("myT12_14") &&
         (hcp == 13 || (hcp == 12 && !answered) ||
          (hcp == 11 && theyBid && checkTheirJacobyTransfer(false)))) ||
        (ourConvention("myT15_17") && (hcp == 10 || (hcp == 9 && !answered) ||
                                       (hcp == 8 && theyBid && checkTheirJacobyTransfer(false)))) ||
        (ourConvention("myT16_18") && (hcp == 9 || (hcp == 8 && !answered)));
    // Over partner's one-level notrump only majors-only without a four-card major invites.
    const bool openNotrumpAllows = !(partnersCurrentCall() && g.callLevel == '1') ||
                                   (majorsOnly() && spadesHeld() != 4 && heartsHeld() != 4);
    if (invitational && openNotrumpAllows) {
        // 17. They are vulnerable, a 5-3-3-2 hand at the top of the invitation: 3NT.
        if (theirSideVulnerable() && notFive332() == 0 && inRangeWindow(points, 13, 10, 9, 0)) {
            v.bid('3', kNotrumpLetter);
            return true;
        }
        // 18. Facing a notrump overcall, balanced with the stoppers: 3NT.
        if (ourSeatMarkIsPartner() && hcp >= 9 && isBalanced() && stoppersForGame()) {
            v.bid('3', kNotrumpLetter);
            return true;
        }
        // 19. ACOL, the opponents silent, 13 points and no four-card major: 3NT.
        if (v.theirBidder == kUnset && hcp >= 13 && spadesHeld() < 4 && heartsHeld() < 4 &&
            isBalanced() && ourConvention("myACOLF")) {
            v.bid('3', kNotrumpLetter);
            return true;
        }
        // 20. ACOL, over their major or notrump facing an overcall, no four-card major: 3NT.
        if (v.theirBidStrain >= kHeartLetter && ourSeatMarkIsPartner() && hcp >= 10 &&
            spadesHeld() <= 3 && heartsHeld() <= 3 && isBalanced() && ourConvention("myACOLF")) {
            v.bid('3', kNotrumpLetter);
            return true;
        }
        // 21. Otherwise the invitation in notrump.
        v.bid('1', kNotrumpLetter);
        return true;
    }
    // 22 to 25. With the weak notrump and more than an invitation.
    const bool weakNotrumpValues =
        ourConvention("myT12_14") &&
        (hcp >= 12 || (hcp == 11 && !answered) ||
         ((hcp == 10 || hcp == 11) && theyBid && checkTheirJacobyTransfer(false)));
    if (!weakNotrumpValues) return false;
    // 22. They are vulnerable and a 5-3-3-2 hand: 3NT.
    if (theirSideVulnerable() && notFive332() == 0 && points >= 11) {
        v.bid('3', kNotrumpLetter);
        return true;
    }
    // 23. Facing a notrump overcall, balanced with the stoppers: 3NT.
    if (ourSeatMarkIsPartner() && hcp >= 11 && isBalanced() && stoppersForGame()) {
        v.bid('3', kNotrumpLetter);
        return true;
    }
    // 24. Twelve high-card points, balanced, no transfer answered: 3NT.
    if (hcp >= 12 && !answered && isBalanced()) {
        v.bid('3', kNotrumpLetter);
        return true;
    }
    // 25. Otherwise notrump at the cheapest level.
    v.bid('1', kNotrumpLetter);
    return true;
}

// Rules 26 to 33. After a transfer to a minor.
bool afterMinorTransfer(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (!completedTransfer()) return false;
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    // 26. Partner's 3C (the completion of the diamond transfer) and a diamond suit with values:
    //     notrump.
    if (partnersContractAt('3', kClubLetter) && ((diamonds == 5 && reaches(points, 12, 9, 8)) ||
                                                 (diamonds >= 6 && reaches(points, 11, 8, 7)))) {
        v.bid('1', kNotrumpLetter);
        return true;
    }
    // 27 to 30. Partner's three-level minor, the opponents silent, no long minor of our own.
    const char contractStrain = g.contractCall[kCallStrain];
    if (v.theirBidder == kUnset && !majorsOnly() && g.callLevel <= '3' && partnersContractAt('3') &&
        isMinorLetter(contractStrain) && clubs <= 5 && diamonds <= 5 &&
        ourRangeOnlyAtMost(combined, 16, 13, 12)) {
        // 27. Game values with the unbid suits stopped: notrump.
        if (reaches(g.bidderHcp, 13, 10, 9) && countStoppedUnbidSuits() >= 3 && !hasVoid()) {
            v.keepLevel(kNotrumpLetter);
            return true;
        }
        // 28. The values to raise partner's minor.
        if (reaches(combined, 16, 13, 12)) {
            raiseOurHighestSuitBid(contractStrain);
            v.keepLevel(contractStrain);
            return true;
        }
        // 29. A four-card major over partner's minor.
        if (reaches(combined, 13, 10, 9) && g.callStrain < kHeartLetter &&
            (spadesHeld() >= 4 || heartsHeld() >= 4)) {
            v.keepLevel(heartsHeld() >= 4 ? kHeartLetter : kSpadeLetter);
            return true;
        }
        // 30. Otherwise pass.
        v.passHere();
        return true;
    }
    const bool goodDiamonds = diamonds >= 5 && cardOf(kDiamondLetter, 1) >= kJack;
    // 31. Partner's 3D doubled under Brozel, good diamonds, no shortness: notrump.
    if (g.callLevel <= '3' && partnersContractAt('3', kDiamondLetter) && goodDiamonds &&
        reaches(points, 13, 10, 9) && v.theirBidder == kDoubledMark &&
        theirConvention("myBrozelF") && !hasVoid() && !hasSingleton()) {
        v.bid('1', kNotrumpLetter);
        return true;
    }
    // 32. Partner's 3D unopposed and the values for game in diamonds: 5D.
    if (v.theirBidder == kUnset && g.callLevel <= '4' && partnersContractAt('3', kDiamondLetter) &&
        goodDiamonds && reaches(combined, 16, 13, 12)) {
        v.bid('5', kDiamondLetter);
        return true;
    }
    // 33. Partner's 2NT (the club completion) and the values for game in clubs: 5C.
    if (g.callLevel <= '4' && partnersContractAt('2', kNotrumpLetter) && clubs >= 5 &&
        reaches(combined, 16, 13, 12) && cardOf(kClubLetter, 1) >= kJack) {
        v.bid('5', kClubLetter);
        return true;
    }
    return false;
}

// Rules 34 and 35. The sign-offs after a completed transfer.
bool signOffsAfterTransfer(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    if (v.ourHighest == kNoStrain || !completedTransfer()) return false;
    const std::int32_t points = g.bidderPoints;
    const char savedStrain = ourSavedCallA(kCallStrain);
    // 34. Partner's three-level call over our notrump relay, a minimum: pass.
    if (partnersCurrentCall() && g.callLevel == '3' && savedStrain == kNotrumpLetter &&
        ((isMinorLetter(v.ourHighest) && ourRangeOnlyAtMost(points, 15, 12, 11)) ||
         (isMajorLetter(v.ourHighest) && ourRangeOnlyAtMost(points, 11, 8, 7)))) {
        v.passHere();
        return true;
    }
    // 35. Partner's 2NT over our spade relay, or a three-level call over our notrump: back to
    //     our suit with a weak hand.
    if (g.contractCall[kCallLetter] == partnerLetter() &&
        ((partnersContractAt('2', kNotrumpLetter) && savedStrain == kSpadeLetter) ||
         (partnersContractAt('3') && savedStrain == kNotrumpLetter)) &&
        ourRangeOnlyAtMost(points, 11, 8, 7)) {
        v.bid('1', v.ourHighest);
        return true;
    }
    return false;
}

// Rules 36 to 38. Flat hands and weak escapes.
bool flatHandsAndWeakEscapes(ResponseRuleValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    // 36. A 4-3-3-3 hand with invitational values or more: 2NT or 3NT.
    if (reaches(points, 12, 9, 8) && g.callLevel <= '2' && !g.auctionFlagD && notFour333() == 0) {
        v.bid(reaches(points, 15, 12, 11) ? '3' : '2', kNotrumpLetter);
        return true;
    }
    if (transfersOn()) return false;
    // 37. Weak with both majors, three four-card suits with the majors, or long clubs with
    //     shortness: Stayman, ready to pass partner's answer.
    const std::int32_t spades = spadesHeld();
    const std::int32_t hearts = heartsHeld();
    const bool longClubs = lengthOf(kClubLetter) >= 6 && cardOf(kClubLetter, 3) >= kNine &&
                           (hasVoid() || hasSingleton());
    if (ourRangeOnlyAtMost(points, 11, 8, 7) &&
        ((spades == 4 && hearts == 5) || (spades == 5 && hearts == 4) ||
         (spades >= 4 && hearts >= 4 && lengthOf(kDiamondLetter) >= 4) || longClubs)) {
        stayman(v);
        return true;
    }
    // 38. Weak with five spades, hearts or diamonds, the opponents silent: two of the suit.
    if (ourRangeOnlyAtMost(points, 10, 7, 6) && v.length >= 5 &&
        (v.longest == kSpades || v.longest == kHearts || v.longest == kDiamonds) &&
        v.theirStrain == kUnset) {
        v.bid('1', v.longStrain);
        return true;
    }
    return false;
}

// The cascade, rule by rule; the first rule that fires decides.
void runRules(ResponseRuleValues& v) {
    if (sixCardMajorAfterTransfer(v)) return;  // 1
    if (weakSixCardSuit(v)) return;            // 2 to 4
    if (notrumpRaises(v)) return;              // 5 to 11
    if (afterTransferTheyBid(v)) return;       // 12 to 14
    if (invitationalStayman(v)) return;        // 15, 16
    if (notrumpInvitations(v)) return;         // 17 to 25
    if (afterMinorTransfer(v)) return;         // 26 to 33
    if (signOffsAfterTransfer(v)) return;      // 34, 35
    if (flatHandsAndWeakEscapes(v)) return;    // 36 to 38
    responseRulesSecondHalf(v);                // 39 to 79
}

}  // namespace

void oneNotrumpResponseRules(Flag& decided, Flag& pass, char& strain) {
    ResponseRuleValues v{decided, pass, strain};
    v.longest = longestSuit();
    v.length = longestSuitLength();
    v.longStrain = longestSuitLetter(v.longest);
    v.theirStrain = theirLastBidStrain();
    v.ourHighest = ourHighestSuitBid();
    v.theirLevel = theirLastBid(kCallLevel);
    v.theirBidStrain = theirLastBid(kCallStrain);
    v.theirBidder = theirLastBid(kCallLetter);
    v.twoSuiterTop = equalTwoSuiterTopSuit();
    runRules(v);
    // A rule that found no strain to name passes rather than leave a bid without a strain.
    if (v.decided && !v.pass && !isSuitLetter(v.strain) && v.strain != kNotrumpLetter) {
        v.pass = 1;
    }
}
