#include "engine/bidding/contested_second/contested_second_call_rules.h"

#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested/contested_call_finishers.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// The values every rule reads, taken once at entry.
void loadEntryValues(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    s.mainSuit = longestSuit();
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (twoSuiterTop != '0') s.mainSuit = strainIndex(twoSuiterTop);
    s.mainSuitLetter = strainChar(s.mainSuit);
    s.ourCallLevel = ourLastCall(kCallLevel);
    s.ourCallStrain = ourLastCall(kCallStrain);
    s.ourCallMark = ourLastCall(kCallLetter);
    selectOurLastCallSuit(s.ourCallSuitLength);
    s.ourBidStrainIndex = ourLastBidStrainIndex();
    s.theirSavedStrain = theirSavedCallA(kCallStrain);
    s.theirSavedLevel = theirSavedCallA(kCallLevel);
    s.theirSavedMark = theirSavedCallA(kCallLetter);
    s.theirBidStrain = theirLastBid(kCallStrain);
    s.theirBidLevel = theirLastBid(kCallLevel);
    s.theirBidder = theirLastBid(kCallLetter);
    s.theirStrainIndex = strainIndex(theirLastBidStrain());
    s.longLength = longestSuitLength();
    ourLastBid(s.ourBid);
    s.theyOpenedTwo = ourSideFlagF() != 0;
    s.decided = 0;
    g.newBidStrain = kNoStrain;
}

// Our side's call raised in its own suit (or a bid there), or the 2NT rescue minor chosen.
bool bothPassedFilter(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    // F1 Both passed hands with partner's bid standing: pass, unless our two-level call
    // competes over their change of suit.
    if (!(isPassedHand() && partnerIsPassedHand() &&
          (s.theirBidLevel > '2' || s.ourCallLevel >= '2') && g.callBidder == partnerLetter() &&
          !(s.ourCallStrain == kNotrumpLetter && s.ourCallLevel == '2'))) {
        return false;
    }
    const bool competes =
        s.ourCallLevel == '2' && s.theirSavedMark != kUnset &&
        s.theirSavedStrain != s.theirBidStrain &&
        (s.ourCallStrain >= s.theirSavedStrain ||
         (g.callLevel <= '2' && s.ourCallSuitLength >= 4 && g.combinedPoints >= 13));
    if (competes) return false;
    passWithKeepMark();
    return true;
}

bool passedHandsInTheirSuit(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    // F2 Passed hands after our cue bid of their suit at the two level.
    if (!(isPassedHand() && s.theirBidStrain != kNotrumpLetter && partnerIsPassedHand() &&
          s.theirSavedStrain != kNotrumpLetter && s.ourCallStrain == s.theirBidStrain &&
          s.ourCallLevel == '2' && isLevelChar(s.theirSavedLevel))) {
        return false;
    }
    if (g.callBidder == partnerLetter() && s.ourCallSuitLength >= 3) {
        raiseOurCallSuit(s.ourCallSuitLength > 3, false, false, s.strain);
    } else if (g.callBidder == kDoubledMark && s.ourCallSuitLength == 0) {
        if (s.longLength >= 7) {
            contestedBid(s, '1', s.mainSuitLetter, kDecidedBid);
        } else {
            contestedDouble(s, false);
        }
    } else {
        passWithKeepMark();
    }
    return true;
}

bool rescueOverTheirDoubledTwoNotrump(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    // F3 Their double of our 2NT: six clubs run to diamonds, six diamonds to clubs.
    if (!(s.theirBidLevel == '1' && s.ourCallStrain == kNotrumpLetter && s.ourCallLevel == '2' &&
          s.theirSavedStrain == kNotrumpLetter && s.theirSavedMark == kDoubledMark &&
          g.callBidder != partnerLetter() && s.theirBidStrain < kHeartLetter &&
          anOpponentHasDoubled())) {
        return false;
    }
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    if (clubs >= 6 && diamonds >= 3) {
        contestedBid(s, '1', kDiamondLetter, kDecidedBid);
        return true;
    }
    if (clubs < 6 && diamonds >= 6 && clubs >= 3) {
        contestedBid(s, '1', kClubLetter, kDecidedBid);
        return true;
    }
    return false;
}

bool overTheirThreeLevelAfterOurThreeNotrump(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    // F4 Partner's 3NT overcalled at the three level: transfers, or Stayman with a five-card
    // major and six points.
    if (!(s.ourCallLevel == '3' && s.theirBidLevel == '3' && s.ourCallStrain == kNotrumpLetter &&
          g.callBidder == partnerLetter())) {
        return false;
    }
    const bool fiveCardMajor = lengthOf(kSpadeLetter) >= 5 || lengthOf(kHeartLetter) >= 5;
    if (ourConvention("myJTBF") && s.longLength >= 5 && s.mainSuit <= 2 &&
        s.theirStrainIndex >= 3 && fiveCardMajor && g.callLevel == '3') {
        // The transfer is chosen into the caller's buffer: unchanged when no transfer fits.
        bidAfterNotrumpRange(s.strain);
        if (s.strain != kNoStrain) {
            g.bidDecidedFlag = 1;
            makeCall(s.strain);
            recordContractAsSideBid();
        }
        setOurSideFlagC();
        return true;
    }
    if (s.longLength >= 5 && s.mainSuit <= 2 && g.bidderHcp >= 6) {
        markSideUsedStayman();
        setOurSideFlagC();
        setOurSideGameForcing(1);
        contestedBid(s, '1', kClubLetter, kPlainBid);
        return true;
    }
    return false;
}

bool longMajorAfterOurThreeNotrump(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    // F5 A six-card major headed by the jack or better after our 3NT over their three-bid.
    if (g.bidderPoints >= 8 && s.theirBidLevel == '3' &&
        (g.callBidder == partnerLetter() || g.callStrain < s.mainSuitLetter) &&
        s.ourCallLevel == '3' && s.ourCallStrain == kNotrumpLetter && s.longLength >= 6 &&
        (s.mainSuit == kSpades || s.mainSuit == kHearts) &&
        cardOf(s.mainSuitLetter, 1) >= kJack) {
        contestedBid(s, '1', s.mainSuitLetter, kDecidedBid);
        return true;
    }
    return false;
}

// F6 (their two-level opening) Passed hands stay out, and our call over their 2C is raised or
// the suit of our 2NT or double chosen.
bool overTheirTwoLevelOpening(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    // Both passed hands over their notrump with partner's high call: pass.
    if (isPassedHand() && partnerIsPassedHand() && s.theirSavedStrain == kNotrumpLetter &&
        g.callLevel >= '3' && g.callBidder == partnerLetter()) {
        passWithKeepMark();
        return true;
    }
    const bool overTheirTwoClubs = s.theirBidStrain == kClubLetter && s.theirBidLevel == '2' &&
                                   (s.ourCallLevel == '2' || (s.ourCallLevel == '3' &&
                                                              s.ourCallStrain == kClubLetter));
    // Our natural call over their 2C: raise with four cards, else pass.
    if (overTheirTwoClubs && s.ourCallStrain != kNotrumpLetter && s.ourCallMark != kDoubledMark) {
        if (s.ourCallSuitLength >= 4) {
            s.strain = s.ourCallStrain;
            competitiveRaiseByLength(s.ourCallSuitLength, s.ourCallStrain);
        } else {
            passWithKeepMark();
        }
        return true;
    }
    // Our 2NT (the minors) or double (the majors) over their 2C: choose the suit.
    if (overTheirTwoClubs &&
        (s.ourCallMark == kDoubledMark ||
         (s.ourCallStrain == kNotrumpLetter && s.ourCallLevel == '2'))) {
        char chosen = kNoStrain;
        if (s.ourCallStrain == kNotrumpLetter) {
            const std::int32_t diamonds = lengthOf(kDiamondLetter);
            const bool diamondsBetter =
                diamonds >= 4 ||
                (diamonds == 3 && seatSuitHcp(g.actingLetter, kDiamonds) >= seatSuitHcp(g.actingLetter, kClubs));
            chosen = diamondsBetter ? kDiamondLetter : kClubLetter;
        } else {
            const std::int32_t spades = lengthOf(kSpadeLetter);
            const std::int32_t hearts = lengthOf(kHeartLetter);
            const bool spadesBetter =
                hearts < spades || (hearts == spades && seatSuitHcp(g.actingLetter, kSpades) >=
                                       seatSuitHcp(g.actingLetter, kHearts));
            chosen = spadesBetter ? kSpadeLetter : kHeartLetter;
        }
        s.strain = chosen;
        competitiveRaiseByLength(s.ourCallSuitLength, chosen);
        return true;
    }
    return false;
}

// F6 (no two-level opening of theirs) Their high-level bids over our notrump or our suit.
bool overTheirHighBids(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const char theirHighest = theirHighestSuitBid();
    const bool applies =
        (g.auctionLetters[3] != kUnset && s.theirSavedLevel == '4') ||
        (s.theirSavedLevel >= '3' && s.ourCallStrain == kNotrumpLetter &&
         s.ourCallLevel >= '3' && theirHighest >= kHeartLetter);
    if (!applies) return false;
    // 1. Our 4NT over their major: pass at the five level, else the other major.
    if (s.theirSavedLevel >= '3' && s.ourCallStrain == kNotrumpLetter && s.ourCallLevel == '4') {
        if (theirHighest >= kHeartLetter && g.callLevel >= '5') {
            passWithKeepMark();
            return true;
        }
        const char otherMajor = otherMajorOverTheirMajor();
        if (theirHighest >= kHeartLetter && g.callLevel <= '4' &&
            g.callBidder == partnerLetter() && otherMajor != kNoStrain) {
            contestedBid(s, '1', otherMajor, kDecidedBid);
            return true;
        }
    }
    // 2. Our notrump: the longer minor, diamonds on equal length.
    if (s.ourCallStrain == kNotrumpLetter) {
        const bool clubsLonger = lengthOf(kDiamondLetter) < lengthOf(kClubLetter);
        contestedBid(s, '1', clubsLonger ? kClubLetter : kDiamondLetter, kDecidedBid);
        return true;
    }
    // 3. They bid our suit: a major of our own.
    const char major = majorOverTheirSuit();
    if ((s.theirBidStrain == s.ourCallStrain || theirLastBidStrain() == s.ourCallStrain) &&
        s.ourCallLevel > '2' && major != '0') {
        contestedBid(s, '1', major, kDecidedBid);
        return true;
    }
    // 4. Our major above theirs raised with values and three cards.
    if (g.combinedPoints >= 16 && s.ourCallStrain > theirLastBidStrain() &&
        s.ourCallStrain >= kHeartLetter && s.ourCallSuitLength >= 3) {
        contestedBid(s, '1', s.ourCallStrain, kRaiseBid);
        return true;
    }
    // 5. Otherwise pass.
    passWithKeepMark();
    return true;
}

bool afterOurThreeNotrumpAdvanced(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    // F7 Our 3NT over their low bid at the Advanced level: the 3NT answers choose.
    if (!(s.ourCallLevel == '3' && g.levelAdvanced && !s.theyOpenedTwo &&
          s.ourCallStrain == kNotrumpLetter && s.theirBidLevel < '3' &&
          !(g.auctionCharC == partnerLetter() && s.theirBidLevel == '1' && isPassedHand() &&
            lhoIsPassedHand()))) {
        return false;
    }
    threeLevelNotrumpAnswer(s.strain, s.decided);
    if (!s.decided) return true;
    // A decision without a strain is a pass, unless it doubled or redoubled: then the double
    // is closed below like a bid.
    if (!isStrainChar(s.strain) && !g.keepContractMark && !g.doubleMark) {
        passWithKeepMark();
        return true;
    }
    g.bidDecidedFlag = 1;
    makeCall(s.strain);
    recordContractAsSideBid();
    return true;
}

bool openingFilters(ContestedSecondLocals& s) {
    if (bothPassedFilter(s)) return true;
    if (passedHandsInTheirSuit(s)) return true;
    if (rescueOverTheirDoubledTwoNotrump(s)) return true;
    if (overTheirThreeLevelAfterOurThreeNotrump(s)) return true;
    if (longMajorAfterOurThreeNotrump(s)) return true;
    if (s.theyOpenedTwo) {
        if (overTheirTwoLevelOpening(s)) return true;
    } else if (overTheirHighBids(s)) {
        return true;
    }
    return afterOurThreeNotrumpAdvanced(s);
}

}  // namespace

void contestedBid(ContestedSecondLocals& s, char level, char strain, int marks) {
    AGlobal& g = sharedGlobal();
    if ((marks & kDecidedBid) != 0) g.bidDecidedFlag = 1;
    if ((marks & kRaiseBid) != 0) raiseOurHighestSuitBid(strain);
    g.newBidLevel = level;
    s.strain = strain;
    makeCall(strain);
    recordContractAsSideBid();
}

bool contestedDoubleIsLegal() {
    const AGlobal& g = sharedGlobal();
    const bool ourSideBid = g.callBidder == partnerLetter() || g.callBidder == g.actingLetter;
    return !ourSideBid &&
           (callIsLegal(g.auctionHistory, "Db") || callIsLegal(g.auctionHistory, "RD"));
}

void contestedDouble(ContestedSecondLocals& s, bool alsoRecordDouble) {
    // Our own side's bid is never doubled, nor our own double redoubled: the seat passes.
    if (!contestedDoubleIsLegal()) {
        passWithKeepMark();
        return;
    }
    if (alsoRecordDouble) recordDouble();
    recordDoubleOrRedouble();
    s.decided = 1;
    finishCallBookkeeping();
    recordContractAsSideBid();
}

void contestedCueBid(ContestedSecondLocals& s) {
    const char theirs = theirLastBidStrain();
    if (!isSuitLetter(theirs)) {
        passWithKeepMark();
        return;
    }
    s.strain = theirs;
    cueBidTheirSuit();
}

void contestedJumpShift(ContestedSecondLocals& s, char strain) {
    if (sharedGlobal().callStrain < strain) {
        raiseOneLevel();
    } else {
        raiseTwoLevels();
    }
    setJumpShift(strain);
    setOurSideFlagB();
    setOurSideGameForcing(1);
    s.strain = strain;
    makeCall(strain);
    recordContractAsSideBid();
}

void contestedResponsiveDouble(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    if (!contestedDoubleIsLegal()) {
        passWithKeepMark();
        return;
    }
    recordDoubleOrRedouble();
    s.decided = 1;
    g.callAlertFlags[kAlertResponsiveDouble] = 1;
    finishCallBookkeeping();
    recordContractAsSideBid();
}

void contestedAceAsk(ContestedSecondLocals& s) {
    askForAcesFourNotrump(s.decided, s.strain);
    if (!isStrainChar(s.strain)) {
        passWithKeepMark();
        return;
    }
    makeCall(s.strain);
    recordContractAsSideBid();
}

void contestedStrongHandGroups(ContestedSecondLocals& s) {
    if (contestedStrongHands(s)) return;
    switch (contestedStrongHandMoves(s)) {
        case 0:
            contestedLastStrongRules(s);
            return;
        case 2:
            contestedFourCardNotrump(s);
            return;
        case 3:
            contestedSixteenPoints(s);
            return;
        default:
            return;
    }
}

void contestedSecondCallRules(char& strain) {
    ContestedSecondLocals s(strain);
    loadEntryValues(s);
    // 1. The opening filters.
    if (openingFilters(s)) return;

    // 2. Their last bid in notrump: its own rules end the routine.
    if (theirLastBidStrainIndex() == 0) {
        contestedOverTheirNotrump(s);
        return;
    }
    // 3. Their last bid in a suit.
    // 3.1 Their two-level openings and the notrump continuations.
    if (contestedTwoLevelOpenings(s)) return;
    // 3.2 The minor after our notrump over their major.
    if (contestedMinorChoiceEntry(s)) {
        contestedMinorChoice(s);
        return;
    }
    // 3.3 The raises of our side's suit.
    if (contestedRaises(s)) return;
    // 3.4 The raises of partner's jump overcall, else the support rules.
    if (contestedJumpOvercallRaises(s)) return;
    if (contestedSupportRaises(s)) return;
    // 3.5 Hands with more than moderate values; 3.6 the strong hands are reached from there.
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints <= 7 && g.bidderHcp <= 7) return;
    if (partnerMadeJumpShift()) {
        contestedJumpBidAdvances(s);
    } else {
        contestedValuesWithoutJumpShift(s);
    }
}
