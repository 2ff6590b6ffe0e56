// Over their one notrump: the lead-directing double of their two clubs and the bids over their
// Stayman, the calls over their other two-level responses, and the defence to the notrump
// itself, natural or conventional.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/competitive_overcall/notrump_defence_choice.h"
#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump_defence/astro_becker_defences.h"
#include "engine/bidding/notrump_defence/brozel_transfer_defences.h"
#include "engine/bidding/notrump_defence/cappelletti_dont_defences.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool isTheirOneNotrump(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (s.theirBidStrain == kNotrumpLetter && s.theirBidLevel == '1') return true;
    const bool bidByOpponent = g.callBidder != g.actingLetter && g.callBidder != partnerLetter() &&
                               g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark;
    return g.callStrain == kNotrumpLetter && g.callLevel == '1' && bidByOpponent &&
           !(s.theirSavedStrain == kNotrumpLetter && s.theirSavedLevel == '1');
}


// A. Their notrump answered with two clubs.
void overTheirTwoClubs(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit();
    const std::int32_t tricksAndLength = tricks + s.longLength;
    // 1. Good clubs: the lead-directing double of their two clubs, when it can still be made
    // (partner may have doubled it already).
    const Rank club2 = cardOf(kClubLetter, 2);
    if (s.longSuit == kClubs && g.auctionFlagG == 0 && doubleIsLegalNow() &&
        ((s.longLength >= 6 && club2 >= kTen) ||
         (s.longLength == 5 &&
          (cardOf(kClubLetter, 3) >= kTen ||
           (club2 == kKing && lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3))))) {
        recordDouble();
        recordDoubleOrRedouble();
        recordOurSeatMark();
        raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
        g.auctionFlagG = 1;
        g.partnerContractStrain = 3;
        return;
    }
    // 2. Both minors with the values: notrump.
    if (s.equalTwoSuitTop == kDiamondLetter && s.bidStrain != kNoStrain && tricks != 0 &&
        s.trickValue >= 8 &&
        (g.bidderPoints >= 10 || (s.longLength >= 6 && g.bidderPoints >= 9))) {
        s.bidStrain = kNotrumpLetter;
        bidAndMarkDecided(true, kNotrumpLetter);
        return;
    }
    // 3. A seven-card suit over their Stayman: the suit, cheapest.
    if (g.callLevel == '2' && theirSideBidStayman() && s.bidStrain > g.callStrain &&
        namesStrain(s.bidStrain) && s.longLength >= 7 && tricksAndLength >= 9) {
        bidAndMarkDecided(true, s.bidStrain);
        return;
    }
    // 4. Cappelletti, D.O.N.T. or Brozel: the defence's call, a jump in a long suit over their
    // Stayman, or a pass.
    if (g.callLevel < '3' && s.bidStrain != kNoStrain &&
        (ourConvention("myCappellettiF") || ourConvention("myD_O_N_TF") ||
         ourConvention("myBrozelF"))) {
        notrumpDefenceChoice(s.decided, s.bidStrain);
        if (s.decided) return;
        if (theirSideBidStayman() && g.bidderHcp >= 9 && g.bidderHcp <= 14 &&
            s.longLength >= 6 && tricksAndLength >= 9 && namesStrain(s.bidStrain)) {
            if (s.longLength >= 7 && tricksAndLength >= 10 && !s.weVulnerable) {
                g.newBidLevel = '4';
            } else {
                g.newBidLevel = '3';
                if (s.bidStrain > g.callStrain) setJumpShift(s.bidStrain);
            }
            bidAndMarkDecided(false, s.bidStrain);
            return;
        }
        passWithKeepMark();
        return;
    }
    // 5. Otherwise the suit, cheapest, with tricks and the points for the level; else pass.
    if (s.bidStrain == kNoStrain || s.bidStrain == kClubLetter || !namesStrain(s.bidStrain) ||
        tricks == 0 || s.trickValue < 8) {
        passWithKeepMark();
        return;
    }
    if (g.bidderPoints < 10 &&
        ((s.longLength < 7 && (s.longLength < 6 || g.bidderPoints < 9)) ||
         (s.longLength == 6 && g.bidderPoints == 9 && s.weVulnerable))) {
        passWithKeepMark();
        return;
    }
    bidAndMarkDecided(true, s.bidStrain);
}

// A suit good enough to bid over their two-level response.
bool goodLongSuit(const OvercallLocals& s) {
    const auto card = [&](std::int32_t k) { return workRank(s.longSuit, k); };
    return (s.longLength >= 5 && card(4) == kJack) || (s.longLength >= 6 && card(4) >= kTen) ||
           (s.longLength >= 7 && card(3) >= kTen) || (s.longLength >= 8 && card(2) >= kTen) ||
           s.longLength >= 9;
}

bool noDefenceKeyOn() {
    for (const char* key : {"myNaturalF", "myAstroF", "myBeckerF", "myLandyF", "myRpstraF",
                            "myTransf_overF", "myBrozelF", "myCappellettiF", "myD_O_N_TF"}) {
        if (ourConvention(key)) return false;
    }
    return true;
}

// B. Their notrump answered at the two level in another strain.
void overTheirOtherTwoLevelCall(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    const bool jacobyTransfers = ourConvention("myJTBF");
    // 6. A good long suit outside theirs: a jump to three, or the cheapest bid.
    if (s.longSuitLetter != s.theirSavedStrain && goodLongSuit(s) && namesStrain(s.bidStrain)) {
        if (!jacobyTransfers &&
            ((g.bidderPoints >= 16 && g.callLevel <= '2') || !s.weVulnerable)) {
            g.newBidLevel = '3';
            if (s.bidStrain > g.callStrain) setJumpShift(s.bidStrain);
            bidAndMarkDecided(false, s.bidStrain);
        } else {
            bidAndMarkDecided(true, s.bidStrain);
        }
        return;
    }
    // 7. A balanced 16 short in the cursor's suit, partner passed: double.
    if (!jacobyTransfers && g.callLevel == '2' && g.callStrain != kNotrumpLetter &&
        partnerIsPassedHand() && g.bidderHcp >= 16 && isBalanced() && currentSuitLength() <= 2) {
        doubleTheirBid();
        return;
    }
    // Over their two notrump, 16 opposite a passed partner: the Astro or Brozel call, else pass.
    const bool astro = ourConvention("myAstroF");
    if (s.theirBidStrain == kNotrumpLetter && g.callLevel == '2' && partnerIsPassedHand() &&
        g.bidderHcp >= 16 && (astro || ourConvention("myBrozelF"))) {
        if (astro) {
            astroDirectCall(s.trickValue, s.decided, s.overcallSettled, s.bidStrain);
        } else {
            brozelDirectCall(s.trickValue, s.decided, s.bidStrain);
        }
        if (!s.decided) passWithKeepMark();
        return;
    }
    // Short in their response's suit with a three-suited hand: double without an agreed
    // defence, else the defence's call (Becker, Brozel, D.O.N.T., or Cappelletti's for the
    // others), or pass.
    const bool shapeOutsideTheirs = notFour441() == 0 || isFiveFourWithVoid() != 0;
    if ((s.theirSavedStrain == kDiamondLetter || isMajorLetter(s.theirSavedStrain)) &&
        lengthOf(s.theirSavedStrain) <= 1 && shapeOutsideTheirs) {
        if (noDefenceKeyOn()) {
            doubleTheirBid();
            return;
        }
        if (ourConvention("myBeckerF")) {
            beckerDirectCall(s.trickValue, s.decided, s.overcallSettled, s.bidStrain);
        } else if (ourConvention("myBrozelF")) {
            brozelDirectCall(s.trickValue, s.decided, s.bidStrain);
        } else if (ourConvention("myD_O_N_TF")) {
            dontDirectCall(s.trickValue, s.decided, s.bidStrain);
        } else {
            cappellettiDirectCall(s.trickValue, s.decided, s.bidStrain);
        }
        if (!s.decided) passWithKeepMark();
        return;
    }
    // Twelve and the shape, at most two cards of their response's suit: double.
    if (g.bidderHcp >= 12 && s.theirSavedStrain != kNotrumpLetter &&
        lengthOf(s.theirSavedStrain) <= 2 && (isBalanced() || shapeOutsideTheirs)) {
        doubleTheirBid();
        return;
    }
    // A strong two-suiter against their weak notrump, short in their shown suit: its suit.
    if (g.bidderHcp < 15 || g.auctionFlagB || g.auctionFlagC == 0 || s.twoSuiterSuit == '0') {
        passWithKeepMark();
        return;
    }
    const char shown = strainChar(theirRecordedStrainCode());
    if (shown == s.twoSuiterSuit || lengthOf(shown) >= 2 || !theirConvention("myT12_14")) {
        passWithKeepMark();
        return;
    }
    g.newBidLevel = '1';
    s.bidStrain = s.twoSuiterSuit;
    recordOurSeatMark();
    makeCall(s.bidStrain);
}

// C. Their one notrump itself.
void overTheirNotrump(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    // 8. Above the one level: pass.
    if (g.callLevel > '1') {
        passWithKeepMark();
        return;
    }
    // 9. Over their notrump after our own bid: a second suit with an honour, or a pass.
    const char ourStrain = s.ourBid[kCallStrain];
    const char side = firstSideSuitWithHonour();
    if (g.callStrain == kNotrumpLetter && g.callBidder != partnerLetter() &&
        s.ourBid[kCallLetter] == g.actingLetter && g.auctionCharC != '0' && isSuitLetter(side)) {
        if (side < ourStrain || g.bidderPoints >= 16) {
            g.newBidLevel = '1';
            s.bidStrain = side;
            recordOurSeatMark();
            makeCall(side);
            return;
        }
        if (side > ourStrain) {
            passWithKeepMark();
            return;
        }
    }
    // 10. A six-card suit in the pass-out seat: natural, or the transfer to it.
    const bool transfers = ourConvention("myTransf_overF");
    const bool majorDefence = ourConvention("myAstroF") || ourConvention("myBeckerF") ||
                              ourConvention("myLandyF") || transfers ||
                              ourConvention("myRpstraF");
    if (s.bidStrain != kNoStrain && s.theirBidStrain == kNotrumpLetter &&
        s.theirSavedBidder == kUnset && g.combinedPoints >= 10 && s.longLength >= 6 &&
        (workRank(s.longSuit, 2) >= kJack || workRank(s.longSuit, 3) >= kNine) &&
        partnerIsPassedHand() && lastOpponentBidByLho() &&
        (ourConvention("myNaturalF") ||
         ((isMajorLetter(s.bidStrain) || s.bidStrain == kNotrumpLetter) && majorDefence))) {
        if (transfers) {
            s.bidStrain = s.bidStrain == kHeartLetter ? kDiamondLetter : kHeartLetter;
        } else {
            s.bidStrain = s.longSuitLetter;
        }
        recordOurSeatMark();
        g.auctionCharC = g.actingLetter;
        makeCall(s.bidStrain);
        return;
    }
    // 11. Over their suit: a passed hand's long suit of theirs, when good enough; else pass.
    if (s.theirBidStrain != kNotrumpLetter) {
        const Rank top = workRank(s.longSuit, 1);
        const Rank second = workRank(s.longSuit, 2);
        const bool own = s.theirSavedStrain != kNotrumpLetter &&
                         s.theirBidStrain == s.longSuitLetter && isPassedHand() &&
                         s.longLength >= 6;
        const bool goodEnough = (isMinorLetter(s.longSuitLetter) && second == kKing) ||
                                (s.longLength >= 7 && top >= kQueen && second >= kTen) ||
                                (s.longLength >= 8 && top >= kQueen);
        if (own && goodEnough) {
            s.bidStrain = s.longSuitLetter;
            recordOurSeatMark();
            makeCall(s.bidStrain);
            return;
        }
        passWithKeepMark();
        return;
    }
    // 12. Their one notrump: the defence our side plays, else pass.
    notrumpDefenceChoice(s.decided, s.bidStrain);
    if (!s.decided) passWithKeepMark();
}

}  // namespace

bool overTheirOneNotrump(OvercallLocals& s) {
    if (!isTheirOneNotrump(s)) return false;
    if (s.theirSavedStrain == kClubLetter && s.theirSavedLevel == '2' &&
        s.theirSavedDLevel == kUnset) {
        overTheirTwoClubs(s);
    } else if (s.theirSavedStrain != kUnset && s.theirSavedLevel == '2' &&
               s.theirSavedDLevel == kUnset) {
        overTheirOtherTwoLevelCall(s);
    } else {
        overTheirNotrump(s);
    }
    return true;
}
