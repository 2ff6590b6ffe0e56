// The contested second call when the opponents' last bid is notrump: run-outs, long-suit
// jumps, raises of our suit, lead-directing doubles and the notrump continuations.
#include <cstddef>
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The defence to their notrump chooses and makes the call; a pass it asks for (by its pass
// flag, or by declining with keepContractMark) is recorded here. When it makes no call and
// asks for no pass, the rules below go on. While the defence has itself handed the call to
// these rules, no hand-back is made, so that neither calls the other again.
bool handBackToNotrumpDefence(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    if (notrumpDefenceHandOverRunning()) return false;
    const std::size_t callsBefore = g.auctionHistory.size();
    Flag pass = 0;
    defenceToTheirNotrump(pass, s.strain);
    if (g.auctionHistory.size() != callsBefore) return true;
    if (!pass && !g.keepContractMark) return false;
    passWithKeepMark();
    return true;
}

bool partnerDoubled() { return sharedGlobal().doublerLetter == partnerLetter(); }

bool someoneRedoubled() { return sharedGlobal().redoublerLetter != kUnset; }

// Weak for our side's notrump range, by the first range switch that is on.
bool weakForOurNotrumpRange() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    if (ourConvention("myT12_14")) return points < 10;
    if (ourConvention("myT15_17")) return points < 7;
    if (ourConvention("myT16_18")) return points < 6;
    return false;
}

// Their 3NT at the Advanced level: our four-level minor corrected to a major, our major
// pushed to the ace ask with slam values, else a pass.
void overTheirThreeNotrump(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (s.ourCallLevel != '4') {
        passWithKeepMark();
        return;
    }
    if (s.ourCallStrain < kHeartLetter) {
        if (s.ourCallStrain == kDiamondLetter && lengthOf(kSpadeLetter) >= 3) {
            contestedBid(s, '1', kSpadeLetter, kDecidedBid);
            return;
        }
        if (s.ourCallStrain == kClubLetter && lengthOf(kHeartLetter) >= 3 &&
            lengthOf(kHeartLetter) > lengthOf(kSpadeLetter)) {
            contestedBid(s, '1', kHeartLetter, kDecidedBid);
            return;
        }
        // With our weak twos partner's minor is artificial: it shows five cards of the major
        // above it and 16 points, and may be a doubleton. Short in that major we still bid it,
        // doubled or not: the side's long suit, where a pass left partner playing in a suit he
        // may not hold. The artificial minor marks no seat; partner's minor that marked his
        // seat is his own long suit (a pre-empt), passed short in the major.
        if (g.callLevel == '4' && g.callStrain == s.ourCallStrain &&
            s.ourCallMark == partnerLetter() && ourSeatMark() == kUnset &&
            ourConvention("myTwoWeakBidF")) {
            contestedBid(s, '1', s.ourCallStrain == kDiamondLetter ? kSpadeLetter : kHeartLetter,
                         kDecidedBid);
            return;
        }
        passWithKeepMark();
        return;
    }
    if (isMajorLetter(s.ourCallStrain) && g.combinedPoints >= 18 && aceCount() >= 2 &&
        s.ourCallSuitLength >= 2 &&
        (lengthOf(kClubLetter) <= 1 || lengthOf(kDiamondLetter) <= 1) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(s.ourCallStrain);
        contestedAceAsk(s);
        return;
    }
    passWithKeepMark();
}

// Partner's two-level call, their escape to three of a suit after their transfer or
// Brozel: double with six points.
bool penaltyDoubleOfTheirEscape(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '3' && g.bidderPoints >= 6 && s.theirBidStrain == kNotrumpLetter &&
           s.ourCallMark == partnerLetter() && s.ourCallLevel == '2' &&
           isSuitLetter(s.theirSavedStrain) && checkTheirTransferOrBrozel(false) &&
           !theirSideBidStayman() && !eitherOpponentMadeJumpShift() &&
           !(g.callStrain == kClubLetter && g.callBidder != partnerLetter() &&
             theirConvention("myT12_14") && ourConvention("myLandyF"));
}

// Our side's suit raised when the hand fits it.
bool raisesOurSuit(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (isGameContract() || g.doublerLetter != '0' || s.ourCallLevel <= '1') return false;
    const bool values =
        g.combinedPoints >= 8 && s.ourCallLevel > '2' &&
        (g.combinedPoints > 12 ||
         (s.ourCallStrain >= s.theirSavedStrain && s.theirSavedMark != kUnset) ||
         g.callBidder != s.ourCallMark || s.ourCallSuitLength > 2);
    const bool goodTopInOurBid = g.combinedPoints > 4 && s.ourCallSuitLength > 2 &&
                                 s.ourCallLevel > '2' &&
                                 workRank(s.ourBidStrainIndex, 1) > kJack;
    const bool fourCardMajor = s.ourCallSuitLength > 3 && isMajorLetter(s.ourCallStrain);
    return values || goodTopInOurBid || fourCardMajor;
}

// The lead-directing double of their notrump: a good or long holding in the suit they
// showed.
bool leadDirectingHolding(const ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionFlagG || (g.callBidder == kDoubledMark && s.ourCallMark == kDoubledMark) ||
        s.theirStrainIndex <= 0) {
        return false;
    }
    const std::int32_t suit = s.theirStrainIndex;
    const std::int32_t length = lengthOfSuit(suit);
    return (workRank(suit, 1) >= kJack && length >= 2 &&
            s.ourCallStrain == s.theirSavedStrain) ||
           (length >= 5 && workRank(suit, 3) >= kTen) ||
           (length >= 6 && workRank(suit, 2) >= kTen);
}

}  // namespace

bool contestedOverTheirNotrump(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    // N1 Their 3NT at the Advanced level.
    if (g.levelAdvanced && s.theirBidLevel == '3') {
        overTheirThreeNotrump(s);
        return true;
    }
    // N2 Any other notrump above the one level: pass.
    if (s.theirBidLevel > '1') {
        passWithKeepMark();
        return true;
    }
    // N3 A long major of our own with nine points: the jump to three, or game with seven
    // cards or a good six.
    if (!isMajorLetter(s.ourCallStrain) && g.bidderPoints >= 9 &&
        (s.mainSuit == kSpades || s.mainSuit == kHearts) && s.longLength >= 6) {
        const bool game =
            s.longLength >= 7 || (s.longLength == 6 && cardOf(s.mainSuitLetter, 4) >= kTen);
        contestedBid(s, game ? '4' : '3', s.mainSuitLetter, kDecidedBid);
        return true;
    }
    // N4 Partner's double redoubled: a weak hand runs to its longest suit.
    if (g.bidderPoints <= 5 && partnerDoubled() && someoneRedoubled()) {
        const char suit = s.mainSuit == 0 ? firstFourCardSuit() : s.mainSuitLetter;
        if (suit != kNoStrain) {
            contestedBid(s, '1', suit, kDecidedBid);
            return true;
        }
    }
    // N5 The weak take-out of partner's double with an unbalanced hand.
    if (s.mainSuit != 0 &&
        (partnerDoubled() || (s.ourCallMark == kDoubledMark && someoneRedoubled())) &&
        weakForOurNotrumpRange() && notFive332() != 0 && notFour333() != 0 &&
        notFour432() != 0) {
        contestedBid(s, '1', s.mainSuitLetter, kDecidedBid);
        return true;
    }
    // N6 Their double of partner's conventional two-level minor: support with three cards.
    const bool doubledConventionalTwo =
        s.theirBidLevel == '1' && s.theirBidStrain == kNotrumpLetter && s.ourCallLevel == '2' &&
        s.ourCallStrain != s.theirSavedStrain && s.theirSavedLevel == '2' &&
        s.theirSavedStrain < kHeartLetter &&
        (ourConvention("myAstroF") || ourConvention("myRpstraF"));
    if (doubledConventionalTwo && s.ourCallSuitLength >= 3) {
        contestedBid(s, '1', s.ourCallStrain, kRaiseBid);
        return true;
    }
    // N7 The same auction without the support: the Astro or Ripstra defence decides.
    if (doubledConventionalTwo && handBackToNotrumpDefence(s)) return true;
    // N8 Strong hands while nobody has doubled: with Becker, partner's minor and a four-card
    // major, the defence decides; otherwise raise our suit, to game in a major.
    const bool beckerMinor = s.ourCallStrain <= kDiamondLetter && ourConvention("myBeckerF");
    if (g.combinedPoints >= 15 && g.doublerLetter == '0' && beckerMinor &&
        (lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4) &&
        handBackToNotrumpDefence(s)) {
        return true;
    }
    if (g.combinedPoints >= 15 && g.doublerLetter == '0' && s.ourCallSuitLength >= 3 &&
        !beckerMinor) {
        contestedBid(s, isMajorLetter(s.ourCallStrain) ? '4' : '1', s.ourCallStrain, kRaiseBid);
        return true;
    }
    // N9 Game values at a low level: 2NT with a doubleton in partner's suit, or game with the
    // king-queen doubleton vulnerable at the two level.
    bool tryPenaltyDouble = true;
    if (g.combinedPoints >= 13 && g.callLevel <= '2') {
        if (g.doublerLetter != '0') {
            tryPenaltyDouble = false;
        } else if (s.ourCallLevel == '2' && s.ourCallSuitLength == 2) {
            if (g.callLevel == '2' && workRank(g.curSuit, 2) > kJack && ourSideVulnerable()) {
                setOurJumpBid();
                contestedBid(s, '4', s.ourCallStrain, kRaiseBid);
            } else {
                contestedBid(s, '1', kNotrumpLetter, kPlainBid);
            }
            return true;
        }
    }
    // N10 Their escape after a transfer or Brozel doubled for penalties.
    if (tryPenaltyDouble && penaltyDoubleOfTheirEscape(s)) {
        contestedDouble(s, true);
        return true;
    }
    // N11 Partner's three-level call over their 1NT: back to Brozel or D.O.N.T. after their
    // transfer into our suit, or to the transfer overcalls after partner's own bid.
    if (s.theirBidLevel == '1' && s.theirBidStrain == kNotrumpLetter && s.ourCallLevel == '3') {
        const bool theirTransferIntoOurSuit =
            s.ourCallStrain == s.theirSavedStrain && s.theirSavedLevel == '2' &&
            (s.theirSavedStrain == kDiamondLetter || s.theirSavedStrain == kHeartLetter ||
             s.theirSavedStrain == kSpadeLetter) &&
            (ourConvention("myBrozelF") || ourConvention("myD_O_N_TF"));
        const bool partnersTransferOvercall = s.ourCallMark == partnerLetter() &&
                                              s.theirSavedMark == kUnset &&
                                              ourConvention("myTransf_overF");
        if ((theirTransferIntoOurSuit || partnersTransferOvercall) && handBackToNotrumpDefence(s)) {
            return true;
        }
    }
    // N12 Raise of our side's suit.
    if (raisesOurSuit(s)) {
        const bool game = isMajorLetter(s.ourCallStrain) && s.ourCallSuitLength >= 5 &&
                          g.combinedPoints >= 12;
        contestedBid(s, game ? '4' : '1', s.ourCallStrain, kRaiseBid | kDecidedBid);
        return true;
    }
    // N13 A two-suiter with shortness after our double, at the Advanced level.
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (g.levelAdvanced && g.bidderPoints >= 9 && g.auctionLetters[3] == kUnset &&
        g.callLevel <= '5' && s.ourCallMark == kDoubledMark && twoSuiterTop != '0' &&
        (hasVoid() || hasSingleton())) {
        contestedBid(s, '1', twoSuiterTop, kDecidedBid);
        return true;
    }
    // N14 The lead-directing double (only of the opponents' own bid). It is recorded whole,
    // as a penalty double whose call is closed and whose side moves on a stage, not as the bare
    // double mark: with the bare mark the doubler's run of passes went on and the doubled
    // contract could end before the three passes that close it.
    if (leadDirectingHolding(s) && contestedDoubleIsLegal()) {
        if (g.callBidder != kDoubledMark) {
            if (g.alertLeadDirBid) g.callAlertFlags[kAlertLeadDirectingDouble] = 1;
            g.auctionFlagG = 1;
        }
        contestedDouble(s, true);
        s.strain = kNotrumpLetter;
        return true;
    }
    // N15 Our own five-card suit again over their low bid.
    if (s.ourCallSuitLength >= 5 && g.callLevel <= '2' && g.callBidder != partnerLetter() &&
        g.callBidder != g.actingLetter) {
        contestedBid(s, '1', s.ourCallStrain, kRaiseBid);
        return true;
    }
    // N16 Their transfer into our suit: notrump.
    if (theirTransferTargetSuit() == s.ourCallStrain && s.ourCallLevel == '3' &&
        g.callLevel <= '3' && checkTheirTransferOrBrozel(false)) {
        contestedBid(s, '1', kNotrumpLetter, kPlainBid);
        return true;
    }
    // N17 Our 2NT over their notrump: choose a minor.
    if (s.ourCallLevel == '2' && !s.theyOpenedTwo && s.ourCallStrain == kNotrumpLetter) {
        contestedMinorChoice(s);
        return true;
    }
    // N18 Partner's low bid raised with support and nine points.
    if (g.combinedPoints >= 9 && s.ourCallSuitLength >= 2 && g.callLevel <= '2' &&
        g.callBidder == partnerLetter() &&
        !(g.combinedPoints <= 9 && s.ourCallSuitLength <= 2 && g.auctionFlagB)) {
        contestedBid(s, '1', s.ourCallStrain, kRaiseBid);
        return true;
    }
    // N19 A long major of our own worth ten tricks with its length.
    const bool majorMain = s.mainSuit == kSpades || s.mainSuit == kHearts;
    if (s.longLength >= 6 && g.callLevel <= '2' && s.mainSuitLetter != s.ourCallStrain &&
        majorMain && playingTricksLongSuit() + s.longLength >= 10) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        saveContract();
        return true;
    }
    // N20 A higher long suit with ten points over their bid.
    if (s.ourCallStrain < s.mainSuitLetter && g.callLevel <= '2' && g.bidderPoints >= 10 &&
        s.longLength >= 7 && playingTricksLongSuit() + s.longLength >= 10 &&
        ourHighestSuitBid() == kNoStrain && g.callBidder != partnerLetter() &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        saveContract();
        return true;
    }
    // N21 Otherwise pass.
    passWithKeepMark();
    return true;
}
