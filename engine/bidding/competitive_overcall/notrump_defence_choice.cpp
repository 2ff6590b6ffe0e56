// Over their notrump: a long suit first, the minors, the calls of the defence our side plays
// and its conventional doubles and bids, then the natural calls: a long major, penalty doubles,
// the last long-suit overcall.
#include "engine/bidding/competitive_overcall/notrump_defence_choice.h"

#include <cstdint>
#include <vector>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/notrump_defence/astro_becker_defences.h"
#include "engine/bidding/notrump_defence/brozel_transfer_defences.h"
#include "engine/bidding/notrump_defence/cappelletti_dont_defences.h"
#include "engine/bidding/notrump_defence/landy_ripstra_defences.h"
#include "engine/bidding/notrump_defence/long_suit_over_notrump.h"
#include "engine/core/auction_passes.h"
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

namespace {

struct DefenceLocals {
    Flag& decided;
    char& strain;
    std::int32_t longLength = 0;
    std::int32_t longSuit = 0;
    std::int32_t trickValue = 0;
    std::int32_t ltc = 0;
    char theirBidStrain = kUnset;
    CallChars ourBid{};
    bool theirWeakNotrump = false;
    bool weVulnerable = false;
    Flag passWanted = 0;  // set by a defence routine that declines: the seat passes

    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }
    bool longSuitIsMajor() const { return longSuit == kSpades || longSuit == kHearts; }
    bool longSuitIsMinor() const { return longSuit == kClubs || longSuit == kDiamonds; }
    // The strain a step would bid: a suit or notrump.
    bool strainToBid() const { return namesStrain(strain); }

    void passKeepingTheContract() {
        passWithKeepMark();
        decided = 1;
    }
    // The doubles are of their notrump as it stands: once it is doubled already (partner's
    // penalty double) the auction allows none, and the step makes no call.
    void plainDouble() {
        if (!doubleIsLegalNow()) return;
        recordDouble();
        recordDoubleOrRedouble();
        incOurStage();
        decided = 1;
    }
    void markedDouble() {
        if (!doubleIsLegalNow()) return;
        recordOurSeatMark();
        plainDouble();
    }
    // After a defence routine: a pass when it declined and asked for one.
    void passIfWanted() {
        if (passWanted) passKeepingTheContract();
    }
};

// The auction's last call other than a pass is a redouble. (At West's turn the contract's mark
// may show only the plain double until the contract is fixed, so the auction itself is read.)
bool lastActionIsRedouble() {
    const std::vector<CallString>& history = sharedGlobal().auctionHistory;
    for (auto call = history.rbegin(); call != history.rend(); ++call) {
        if (*call != "P") return *call == "RD";
    }
    return false;
}

// Their 1NT is the current call.
bool theirOneNotrumpIsCurrent() {
    const AGlobal& g = sharedGlobal();
    return g.callStrain == kNotrumpLetter && g.callLevel == '1';
}

// Our right-hand opponent has passed since our last call and the left-hand opponent is no
// passed hand: the auction still has life in it.
bool opponentsStillBidding() {
    return !lhoIsPassedHand() && rhoPassedSinceMyBid();
}

// Steps 3 to 5: the Astro, Becker and Brozel calls over their 1NT. True when the routine ends.
bool astroBeckerBrozelSteps(DefenceLocals& d) {
    const AGlobal& g = sharedGlobal();
    if (!theirOneNotrumpIsCurrent()) return false;
    // 3. Astro, unless 15 or more against a weak notrump (a penalty double then).
    if (ourConvention("myAstroF") && (g.bidderHcp <= 14 || !d.theirWeakNotrump)) {
        astroDirectCall(d.trickValue, d.decided, d.passWanted, d.strain);
        d.passIfWanted();
        return true;
    }
    // 4. Becker; declined with 16 and five losers, the plain double.
    if (ourConvention("myBeckerF")) {
        beckerDirectCall(d.trickValue, d.decided, d.passWanted, d.strain);
        if (!d.decided && g.bidderHcp >= 16 && d.ltc < 11) {
            d.plainDouble();
        } else {
            d.passIfWanted();
        }
        return true;
    }
    // 5. Brozel.
    if (ourConvention("myBrozelF")) {
        brozelDirectCall(d.trickValue, d.decided, d.strain);
        return true;
    }
    return false;
}

// Steps 11 to 16: the Cappelletti, transfer, D.O.N.T., Landy and Ripstra calls. True when the
// routine ends.
bool laterDefenceSteps(DefenceLocals& d) {
    AGlobal& g = sharedGlobal();
    const bool theirNotrump = theirOneNotrumpIsCurrent();
    // 11. Cappelletti at the one or two level, unless 15 or more against a weak notrump, and
    // vulnerable with a weak hand only while the opponents are still bidding.
    if (ourConvention("myCappellettiF") && g.callLevel <= '2' &&
        (g.bidderHcp <= 14 || !d.theirWeakNotrump) &&
        (d.ltc < 16 || !d.weVulnerable || opponentsStillBidding())) {
        cappellettiDirectCall(d.trickValue, d.decided, d.strain);
        return true;
    }
    // 12. Transfers over their 1NT, vulnerable only with values or a long suit; declined with
    // 16 and six losers, the plain double.
    const bool sixCardValues = g.combinedPoints >= 16 && d.longLength >= 6;
    const bool longSuitTricks = d.longLength >= 7 && playingTricksLongSuit() + d.longLength >= 10;
    if (ourConvention("myTransf_overF") && theirNotrump &&
        (!d.weVulnerable || opponentsStillBidding() ||
         (g.bidderHcp >= 15 && d.theirWeakNotrump) || sixCardValues || longSuitTricks)) {
        transfersOverDirectCall(d.trickValue, d.decided, d.passWanted, d.strain);
        if (!d.decided && g.bidderHcp >= 16 && d.ltc <= 12) {
            d.plainDouble();
        } else {
            d.passIfWanted();
        }
        return true;
    }
    // 13. D.O.N.T. over their 1NT.
    if (ourConvention("myD_O_N_TF") && theirNotrump) {
        dontDirectCall(d.trickValue, d.decided, d.strain);
        return true;
    }
    // 14. D.O.N.T. over their two-level call: the double for a one-suiter, unless they have
    // used Stayman (or the auction allows no double: the current call is not theirs to double).
    if (ourConvention("myD_O_N_TF") && d.trickValue >= 8 && g.callLevel == '2' &&
        d.strain != kNoStrain && !theirSideBidStayman() && doubleIsLegalNow()) {
        d.decided = 1;
        recordDoubleOrRedouble();
        g.callAlertFlags[kAlertDont] = 1;
        incOurStage();
        return true;
    }
    // 15. Landy; declined with 16 and six losers, the plain double.
    if (ourConvention("myLandyF") && theirNotrump) {
        landyDirectCall(d.trickValue, d.decided, d.passWanted, d.strain);
        if (!d.decided && g.bidderHcp >= 16 && d.ltc <= 12) {
            d.plainDouble();
        } else {
            d.passIfWanted();
        }
        return true;
    }
    // 16. Ripstra: its call when not vulnerable, while the opponents are still bidding, or
    // with a long suit; then the doubles of a strong hand, or the pass it asks for.
    if (ourConvention("myRpstraF") && theirNotrump) {
        if (!d.weVulnerable || opponentsStillBidding() || sixCardValues || longSuitTricks) {
            ripstraDirectCall(d.trickValue, d.decided, d.passWanted, d.strain);
            if (d.decided) return true;
        }
        if (g.bidderHcp >= 16 && d.ltc < 13) {
            d.plainDouble();
        } else if (d.theirWeakNotrump &&
                   (g.bidderHcp >= 15 ||
                    (d.longLength >= 7 && d.longCard(4) >= kTen && d.ltc < 13))) {
            d.markedDouble();
        } else {
            d.passIfWanted();
        }
        return true;
    }
    // 17.1 Transfers, second chance: a five-card major with 13 against their weak notrump
    // when they carry a seat mark.
    if (ourConvention("myTransf_overF") && g.bidderHcp >= 13 && d.longLength >= 5 &&
        d.longSuitIsMajor() && playingTricksLongSuit() + d.longLength >= 8 &&
        d.theirWeakNotrump && theirSeatMark() != kUnset) {
        transfersOverDirectCall(d.trickValue, d.decided, d.passWanted, d.strain);
        return true;
    }
    return false;
}

// Both minors: five-five, or a long minor with five of the other.
bool minorsHand(const DefenceLocals& d) {
    return equalTwoSuiterTopSuit() == kDiamondLetter ||
           (d.longLength >= 5 && d.longSuit == kDiamonds && lengthOf(kClubLetter) >= 5) ||
           (d.longSuit == kClubs && lengthOf(kDiamondLetter) >= 5);
}

// The defence-convention doubles and bids that come before the natural calls. True when the
// routine ends.
bool conventionSteps(DefenceLocals& d) {
    AGlobal& g = sharedGlobal();
    const bool brozel = ourConvention("myBrozelF");
    const bool cappelletti = ourConvention("myCappellettiF");
    const bool dont = ourConvention("myD_O_N_TF");
    const bool transfers = ourConvention("myTransf_overF");
    // 6. Brozel: a one-suiter doubles when they have not used Stayman (and the auction allows a
    // double: not over partner's double of their call).
    if (brozel && d.trickValue >= 8 && g.callLevel < '3' && d.strain != kNoStrain &&
        !theirSideBidStayman() && doubleIsLegalNow()) {
        d.decided = 1;
        recordDoubleOrRedouble();
        g.callAlertFlags[kAlertBrozel] = 1;
        incOurStage();
        return true;
    }
    // 7. Over their Stayman: the strain at the cheapest level with 15 or more.
    if ((brozel || cappelletti || dont || transfers) && d.trickValue >= 8 && g.callLevel < '3' &&
        d.strainToBid() && g.bidderHcp >= 15 && theirSideBidStayman()) {
        g.newBidLevel = '1';
        makeCall(d.strain);
        d.decided = 1;
        return true;
    }
    // 8. Cappelletti: a moderate five-card suit passes.
    const bool strongSuitAtOne = g.callLevel == '1' && d.longCard(5) >= kNine &&
                                 d.trickValue >= 9 && g.bidderHcp >= 13;
    const bool majorsAgainstWeak =
        lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4 && d.theirWeakNotrump;
    if (cappelletti && d.longLength == 5 && d.longCard(4) == kJack && d.ltc < 15 &&
        !strongSuitAtOne && !majorsAgainstWeak) {
        d.passKeepingTheContract();
        return true;
    }
    // 9. Cappelletti: a strong six-card suit with two aces jumps to three.
    if (cappelletti && g.callLevel <= '2' && g.bidderHcp >= 15 && d.longLength >= 6 &&
        d.longCard(4) == kJack && d.ltc < 12 && aceCount() >= 2 && d.strainToBid()) {
        g.newBidLevel = '3';
        makeCall(d.strain);
        d.decided = 1;
        return true;
    }
    // 10. The strong hand's double, unless both majors against their weak notrump.
    const bool cappellettiDouble = cappelletti && d.longLength >= 5 && g.bidderHcp >= 15 &&
                                   d.ltc < 11;
    const bool weakMinors =
        !(lengthOf(kClubLetter) >= 4 && cardOf(kClubLetter, 1) >= kJack) &&
        !(lengthOf(kDiamondLetter) >= 4 && cardOf(kDiamondLetter, 1) >= kJack);
    const bool longSuitDouble =
        d.longLength >= 6 && d.longCard(5) >= kNine && aceCount() >= 1 &&
        ((d.ltc < 12 && d.longCard(1) != kAce) || (d.ltc < 13 && d.longCard(1) == kAce)) &&
        (g.bidderHcp >= 15 || d.longSuitIsMinor() || weakMinors);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool majorsTwoSuiter = (spades == 4 && hearts >= 5) || (spades >= 5 && hearts >= 4);
    if ((cappellettiDouble || longSuitDouble) && !(majorsTwoSuiter && d.theirWeakNotrump)) {
        d.markedDouble();
        // The alert goes with the double only: none is raised when the auction allowed none.
        if (cappelletti && d.decided) g.callAlertFlags[kAlertCappelletti] = 1;
        return true;
    }
    return false;
}

// Steps 17.3 to 17.9: the natural calls. True when the routine ends; `toLast` asks for the
// last step (17.10) after a long-suit overcall was tried.
bool naturalSteps(DefenceLocals& d, bool& toLast) {
    AGlobal& g = sharedGlobal();
    // 17.3 Both minors with 16 or more: the unusual notrump.
    if (g.bidderHcp >= 16 && g.callLevel == '1' && michaelsOrNtDefence(1) && minorsHand(d)) {
        unusualNotrumpBid();
        d.decided = 1;
        return true;
    }
    // 17.4 Our own suit again opposite a passed partner, with 18 and six cards.
    const char ourStrain = d.ourBid[kCallStrain];
    if (d.theirBidStrain == kNotrumpLetter && isStrainChar(ourStrain) && partnerIsPassedHand() &&
        g.bidderPoints >= 18 && d.longLength >= 6 && !isStrainChar(ourLastCall(kCallStrain))) {
        g.newBidLevel = '1';
        d.strain = ourStrain;
        makeCall(d.strain);
        d.decided = 1;
        return true;
    }
    // 17.5 A long major at the Advanced level: the long-suit overcall.
    if (g.levelAdvanced && g.bidderPoints >= 16 && d.longSuitIsMajor() &&
        (d.longLength >= 8 ||
         (d.longLength >= 5 && d.longCard(2) >= kKing && otherMajorLength() < 2))) {
        longSuitOvercallOverNotrump(d.trickValue, d.decided, d.strain);
        toLast = true;
        return true;
    }
    // 17.6 Good clubs over their clubs, the opponents unmarked: clubs.
    if (g.levelBasic == 0 && g.bidderPoints >= 16 && d.longSuit == kClubs &&
        d.theirBidStrain == kClubLetter && d.longLength >= 6 && d.longCard(1) >= kQueen &&
        d.longCard(2) >= kTen && isPassedHand() && theirSeatMark() == kUnset &&
        (lastOpponentBidByLho() || lastOpponentBidByRho())) {
        g.newBidLevel = '1';
        recordOurSeatMark();
        d.strain = d.theirBidStrain;
        makeCall(d.strain);
        recordOurLastBid();
        d.decided = 1;
        return true;
    }
    // 17.7 A six-card major with tricks: the long-suit overcall.
    if (g.bidderHcp >= 13 && d.longSuitIsMajor() && d.longLength >= 6 &&
        playingTricksLongSuit() + d.longLength >= 9) {
        longSuitOvercallOverNotrump(d.trickValue, d.decided, d.strain);
        toLast = true;
        return true;
    }
    const bool penaltySeat = d.theirBidStrain == kNotrumpLetter && g.auctionCharC != g.callBidder &&
                             !compareAuctionRecords();
    // 17.8 The penalty double of their notrump: 15 against a weak notrump, 16 against a strong.
    if (g.bidderHcp >= 15 && penaltySeat) {
        if (d.theirWeakNotrump) {
            doubleTheirBid();
            d.decided = 1;
        } else if (g.bidderHcp >= 16) {
            d.markedDouble();
        }
        return true;
    }
    // 17.9 Against their weak notrump: 15 points, or a good seven-card suit, doubles ...
    if (d.theirWeakNotrump &&
        (g.bidderHcp >= 15 || (d.longLength >= 7 && d.ltc < 13 && d.longCard(4) >= kTen))) {
        d.markedDouble();
        return true;
    }
    // ... and so does 14 with both four-card majors, a long minor and a void.
    if (d.theirWeakNotrump && g.bidderHcp >= 14 && penaltySeat && isFiveFourWithVoid() &&
        lengthOf(kSpadeLetter) == 4 && lengthOf(kHeartLetter) == 4 && d.longSuitIsMinor()) {
        doubleTheirBid();
        d.decided = 1;
        return true;
    }
    return false;
}

}  // namespace

void notrumpDefenceChoice(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    DefenceLocals d{decided, strain};
    d.longLength = longestSuitLength();
    d.longSuit = longestSuit();
    d.trickValue = playingTricksLongSuit() + d.longLength;
    d.ltc = losingTrickCount();
    d.theirBidStrain = theirLastBid(kCallStrain);
    d.ourBid.fill(kUnset);
    ourLastBid(d.ourBid);
    d.theirWeakNotrump = theirConvention("myT12_14");
    d.weVulnerable = ourSideVulnerable();

    // Their notrump redoubled over our double: the defence's calls are made, no double is
    // legal, and the seat leaves the redoubled contract in.
    if (lastActionIsRedouble()) {
        d.passKeepingTheContract();
        return;
    }

    // 1. A long suit with tricks: the long-suit overcall.
    if (d.longLength >= 7 && playingTricksLongSuit() + d.longLength >= 10) {
        longSuitOvercallOverNotrump(d.trickValue, decided, strain);
        if (decided) return;
    }
    // 2. Both minors with 16 under Astro or Cappelletti: the unusual notrump.
    if ((ourConvention("myAstroF") || ourConvention("myCappellettiF")) && g.bidderHcp >= 16 &&
        g.callLevel == '1' && michaelsOrNtDefence(1) && minorsHand(d)) {
        unusualNotrumpBid();
        decided = 1;
        return;
    }
    // 3 to 5. Astro, Becker and Brozel over their 1NT.
    if (astroBeckerBrozelSteps(d)) return;
    // 6 to 10. The conventional doubles and bids.
    if (conventionSteps(d)) return;
    // 11 to 17.1. The other defences' calls.
    if (laterDefenceSteps(d)) return;
    // 17.2 A defence convention is on: the hand has no call in it, pass.
    const bool astroOrCappelletti = ourConvention("myAstroF") || ourConvention("myCappellettiF");
    if (ourConvention("myBrozelF") || ourConvention("myBeckerF") || ourConvention("myD_O_N_TF") ||
        ourConvention("myRpstraF") || ourConvention("myLandyF") ||
        ourConvention("myTransf_overF") ||
        (astroOrCappelletti && (g.bidderHcp <= 14 || !d.theirWeakNotrump))) {
        d.passKeepingTheContract();
        return;
    }
    bool toLast = false;
    if (naturalSteps(d, toLast) && !toLast) return;
    // 17.10 The last long-suit overcall, with 9 to 15 points and a suit that takes tricks.
    if (decided) return;
    if (playingTricksLongSuit() == 0 || g.bidderPoints < 9 || g.bidderPoints > 15) return;
    longSuitOvercallOverNotrump(d.trickValue, decided, strain);
}
