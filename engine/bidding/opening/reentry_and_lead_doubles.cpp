// The first call's re-entry calls (the side back at its first call after a double), the
// gambling 3NT opening, and the penalty and lead-directing doubles of high contracts.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/notrump_defence/their_stayman_reply.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/weak_two_bids.h"

namespace {

// A double of the current call: only an opponent's undoubled call can be doubled.
bool doubleTheirCall(FirstCallState& s) {
    if (!currentCallByOpponent()) return false;
    s.decided = 1;
    recordDouble();
    recordDoubleOrRedouble();
    return true;
}

// Group 10: back in after our double with both opponents passed: double again.
void reentryDouble(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '1' && isLevelChar(g.callLevel) && g.auctionFlagD && g.stageRetryMark &&
        lhoIsPassedHand() && rhoIsPassedHand() && theirSideBidFlag() &&
        isStrainChar(ourSavedCallA(kCallStrain))) {
        doubleTheirCall(s);
    }
}

// Group 11: back in with a weak flat hand below our minor: one notrump.
void reentryOneNotrump(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const char ourStrain = s.ourBid[kCallStrain];
    if (g.auctionFlagD && g.auctionFlagA && g.auctionCharC == g.actingLetter &&
        g.bidderPoints < 10 && notFour333() == 0 && ourStrain < 'e' && g.callLevel == '1') {
        s.bid('1', kNotrumpLetter);
    }
}

// 12.2 The answer moved to notrump or back to partner's minor.
void adjustAnswerToPartnersMinor(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const char savedStrain = g.auctionCharsA[kCallStrain];
    const bool partnersMinor =
        isMinorLetter(savedStrain) && g.auctionCharsA[kCallLetter] == partnerLetter();
    // Their second bid over partner's minor after our redouble: notrump with every suit held.
    if (partnersMinor && s.theirSavedLevel > '1' && g.callLevel < '4' &&
        s.theirSavedBidder != kUnset && g.redoublerLetter == g.actingLetter) {
        if (g.auctionFlagD && g.stageRetryMark && g.bidderHcp > 12 && !hasVoid() &&
            !hasSingleton() && checkTheirTransferOrBrozel(false) && stoppedSuitCount(false) > 2) {
            s.bidStrain = kNotrumpLetter;
        }
        return;
    }
    // Ten to twelve points and four cards in partner's minor: back to the minor.
    if (g.auctionFlagD && g.redoublerLetter == g.actingLetter && g.auctionCharC == g.actingLetter &&
        g.callLevel == '2' && g.callStrain < savedStrain && g.stageRetryMark &&
        g.combinedPoints >= 10 && g.combinedPoints <= 12 && s.ourCallStrain == kNoStrain &&
        partnersMinor && lengthOf(savedStrain) >= 4 &&
        (isMajorLetter(s.bidStrain) || s.bidStrain == kNotrumpLetter)) {
        if (savedStrain == kClubLetter && !ourConvention("myACOLF")) return;
        s.bidStrain = savedStrain;
        raiseOurHighestSuitBid(s.bidStrain);
    }
}

// Group 12: the answer to partner's double on re-entry: the suit the answer chooses, the cue
// bid or the jump with opening values.
void answerPartnersDouble(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const bool reentry = g.auctionFlagD && g.stageRetryMark && !isGameContract();
    const bool afterTwoSuiter = g.redoubleCallMark && !ourSideBidFlag();
    if (!reentry && !afterTwoSuiter) return;
    char strain = kNoStrain;
    if (takeoutDoubleResponse('0', strain) == 0) return;
    s.bidStrain = strain;
    g.newBidLevel = '1';
    const bool openingValues = g.stageRetryMark && g.bidderHcp >= 13;
    if (g.callLevel <= '2' && g.auctionFlagD && openingValues) {
        // 12.1 Partner doubled our saved bid's answer: the cue bid of their suit, forcing to game.
        if (g.actingLetter == g.auctionCharC && g.auctionCharsA[kCallLetter] == partnerLetter() &&
            isSuitLetter(s.theirStrain)) {
            // Only a suit of theirs is cued: while they have not bid there is nothing to cue,
            // and over their notrump the jump in the answer's suit is bid instead.
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            s.bidStrain = s.theirStrain;
            setOurSideFlagB();
            setOurSideGameForcing(1);
        } else {
            // The jump in the chosen suit.
            const bool oneUp = g.callBidder == partnerLetter() || g.callBidder == 'D' ||
                               s.bidStrain >= g.callStrain;
            g.newBidLevel = static_cast<char>(g.callLevel + (oneUp ? 1 : 2));
            setJumpShift(s.bidStrain);
        }
    } else {
        adjustAnswerToPartnersMinor(s);
    }
    s.decided = 1;
}

// Group 13: a solid minor and nothing outside: the gambling 3NT.
void gamblingThreeNotrump(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const bool system =
        (ourConvention("myTwoWeakBidF") && g.levelAdvanced) || ourConvention("myACOLF");
    const bool stoppersFit = !setBalancingFlag() || stoppedSuitCount(true) > 2;
    if (s.losers > 6 && system && s.theirBidStrain == kUnset && g.callLevel < '4' &&
        s.longLength <= 8 && stoppersFit && checkGambling3NT()) {
        s.bid('3', kNotrumpLetter);
        g.bidDecidedFlag = 1;
        setOurSideFlagC();
    }
}

// The lead-directing double that notes their suit as the cue-bid suit. Only their undoubled
// call is doubled; over partner's call or a doubled one the later rules decide.
void leadDoubleNotingTheirSuit(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (!currentCallByOpponent()) return;
    decideLeadDirectingDouble(s.decided);
    g.opponentsCueBidSuit = s.theirStrainIndex;
    g.opponentsCueBidFlag = 0;
}

// The opponents have started a slam conversation. Their ask state is '0' when nothing was
// asked and blank when unset: "not blank" is read as "an ask was made", since '0' would
// otherwise count as a slam try in every auction.
bool theirSlamAsked() {
    const char state = theirSlamAskState();
    return state != kUnset && state != '0';
}

// 15.5 The high-contract doubles' level test: whether their level and auction allow the double.
bool slamAuctionAllowsDouble() {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel == '5' && theirSlamAsked()) return true;
    if (g.callLevel == '7') return false;
    if (g.callLevel == '6' && theirHighestSuitBid() <= g.callStrain) return false;
    return theirCueBidMade() != 0;
}

}  // namespace

void firstCallReentryRules(FirstCallState& s) {
    // Group 10: the re-entry double.
    if (!s.decided) reentryDouble(s);
    // Group 11: the re-entry 1NT.
    if (!s.decided) reentryOneNotrump(s);
    // Group 12: the answer to partner's double on re-entry.
    if (!s.decided) answerPartnersDouble(s);
    // Group 13: the gambling 3NT.
    if (!s.decided) gamblingThreeNotrump(s);
}

// Group 15: the doubles of high contracts.
void firstCallHighContractDoubles(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided) return;
    const std::int32_t theirLength = lengthOf(s.theirStrain);
    const bool theirSuit = isSuitLetter(s.theirStrain);
    const bool slamSeat = g.auctionLetters[3] == kUnset && g.levelAdvanced && g.callLevel > '5' &&
                          isLevelChar(g.callLevel) && g.callStrain != kNotrumpLetter && hasVoid() &&
                          isRhoOfInferredDeclarer();
    // The lead-directing doubles below double only their undoubled call (currentCallByOpponent):
    // over partner's call or a doubled one there is nothing of theirs to double, and the later
    // rules decide.
    // 15.1 Their slam in a suit, a void and an ace or their cue bid: lead-directing double.
    if (slamSeat && currentCallByOpponent() && theirSuit && theirLength >= 1 && theirLength <= 4 &&
        (detectOpponentsSuitCueBid() || aceCount() > 0 ||
         (g.callLevel == '7' && theirStage() < 6))) {
        decideLeadDirectingDouble(s.decided);
        return;
    }
    // 15.2 Their slam after a suit of theirs in which we are void: lead-directing double.
    const char strainD = theirSavedCallD(kCallStrain);
    if (slamSeat && currentCallByOpponent() && theirLength >= 1 && strainD != g.callStrain &&
        isSuitLetter(strainD) && strainD == suitWithLength(0)) {
        decideLeadDirectingDouble(s.decided);
        return;
    }
    const Rank theirTop = theirSuit ? cardOf(s.theirStrain, 1) : 0;
    const bool longTheirSuit = theirLength >= 5 && theirSuit && cardOf(s.theirStrain, 3) >= kTen;
    // 15.3 Their slam try or cue bid, and five of their suit to the ace: lead-directing double.
    // A slam try is an ask actually made (theirSlamAsked), as in 15.5.
    if (g.levelAdvanced && (theirSlamAsked() || theirCueBidMade()) &&
        g.callStrain != kNotrumpLetter && longTheirSuit && theirTop == kAce &&
        currentCallByOpponent()) {
        decideLeadDirectingDouble(s.decided);
        g.opponentsCueBidSuit = s.theirStrainIndex;
        g.opponentsCueBidFlag = 1;
        return;
    }
    // 15.4 Their artificial two-level opening, and five of its suit to an honour: double it.
    const bool artificialTwo =
        ourSideFlagF() && ((theirConvention("myTwoWeakBidF") && s.theirBidStrain == kClubLetter) ||
                           (theirConvention("myBenjF") && s.theirBidStrain == kDiamondLetter));
    if (artificialTwo && g.callStrain != kNotrumpLetter && longTheirSuit && theirTop >= kKing &&
        theirStage() == 2 && currentCallByOpponent()) {
        decideLeadDirectingDouble(s.decided);
        g.opponentsCueBidSuit = s.theirStrainIndex;
        g.partnerContractStrain = s.theirStrainIndex;
        g.opponentsCueBidFlag = 0;
        return;
    }
    // 15.5 Over their cue-bidding auction, three of their suit to the queen: lead-directing
    // double.
    if (g.levelAdvanced && isRhoOfInferredDeclarer() && isLevelChar(g.callLevel) &&
        slamAuctionAllowsDouble() && g.callStrain != kNotrumpLetter && theirSuit &&
        theirLength >= 3 && cardOf(s.theirStrain, 2) >= kQueen && !opponentsOwnSuitUncontested()) {
        leadDoubleNotingTheirSuit(s);
        if (s.decided) return;
    }
    // 15.6 Their 3NT after their suit bids, five of a suit their dummy named to the nine, and the
    // aces to get in outside it: lead-directing double of that suit. A lone ace is tested
    // against the suit to be led before the double is made: tested against the suit noted
    // last, which this double has not noted yet, a lone ace inside the suit would record half
    // a double and withdraw it with nothing decided. Once the suit is noted the entry is
    // checked again against it.
    const std::int32_t aces = aceCount();
    if (g.levelAdvanced && currentCallIs('3', kNotrumpLetter) && currentCallByOpponent() &&
        s.theirBidStrain != kNotrumpLetter && isRhoOfInferredDeclarer()) {
        const std::int32_t leadSuit = suitForLeadDirectingDouble();
        if (leadSuit != 0 && (aces > 1 || (aces == 1 && hasAceOutsideSuit(leadSuit))) &&
            leadDirectingDoubleOfTheirSuit() && (aces > 1 || keepLeadDirectingDouble())) {
            recordDoubleOrRedouble();
            s.decided = 1;
            return;
        }
    }
    // 15.7 At the Basic or Intermediate level, no six-card suit over their notrump: pass.
    if (!g.levelAdvanced && s.theirBidStrain == kNotrumpLetter && s.longLength < 6) {
        s.passNow = true;
        return;
    }
    // 15.8 Their four of a major after their Stayman, void in it; or their five-level contract
    // or higher after their suit, the queen third in it: double.
    const char theirHighest = theirHighestSuitBid();
    const bool voidInTheirMajor =
        g.callLevel == '4' && isMajorLetter(g.callStrain) && voidInTheirStaymanReply();
    const bool queenThirdInTheirSuit = g.callLevel > '4' && isLevelChar(g.callLevel) &&
                                       isSuitLetter(theirHighest) &&
                                       cardOf(theirHighest, 3) == kQueen;
    if (voidInTheirMajor || queenThirdInTheirSuit) {
        if (doubleTheirCall(s)) return;
    }
    // 15.9 Their 3NT after their weak two in our good five-card suit, with two aces (or one outside
    // the suit they bid last): double for the suit's lead, noted for partner.
    const bool theirLastSuitAce = isSuitLetter(s.theirStrain) && cardOf(s.theirStrain, 1) == kAce;
    if (!g.levelBasic && g.bidderHcp > 8 && isRhoOfInferredDeclarer() &&
        currentCallIs('3', kNotrumpLetter) && currentCallByOpponent() && s.longLength > 4 &&
        (longSuitCard(s, 2) >= kQueen || longSuitCard(s, 4) >= kNine) &&
        longSuitCard(s, 3) >= kTen && s.theirBidStrain != kNotrumpLetter &&
        bidWasWeakTwoInSuit(s.longSuit) && theirStage() > 2 &&
        (aces > 1 || (aces == 1 && !theirLastSuitAce))) {
        g.partnerContractStrain = s.longSuit;
        recordDouble();
        raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
        g.auctionFlagG = 1;
        g.leadMemo = g.partnerContractStrain;
        recordDoubleOrRedouble();
        s.decided = 1;
        return;
    }
    // 15.10 Their 3NT after their second call, a five-card suit with the jack fourth: double for
    // its lead.
    if (!g.levelBasic && isRhoOfInferredDeclarer() && currentCallIs('3', kNotrumpLetter) &&
        currentCallByOpponent() && s.longLength >= 5 && longSuitCard(s, 4) == kJack &&
        theirStage() == 2) {
        recordDouble();
        raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
        g.auctionFlagG = 1;
        recordDoubleOrRedouble();
        s.decided = 1;
    }
}
