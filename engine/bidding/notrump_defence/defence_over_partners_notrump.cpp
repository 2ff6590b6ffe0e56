#include "engine/bidding/notrump_defence/defence_over_partners_notrump.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/notrump_defence/direct_defence_terms.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The values the rules read, taken at entry.
struct ResponderView {
    std::int32_t longest = 0;  // the strictly longest suit; 0 on a tie
    std::int32_t length = 0;   // its length; 0 on a tie
    std::int32_t tricks = 0;   // its playing tricks
    std::int32_t hcp = 0;
    std::int32_t combined = 0;
    char theirStrain = kUnset;  // the strain of their last bid
    char shown = kUnset;        // the suit their defence shows
    bool transfers = false;     // they play transfers over 1NT
    bool shownStopper = false;  // a stopper in the suit their transfer shows
    bool redoubled = false;     // the contract stands redoubled

    bool longestIsMinor() const { return longest == kClubs || longest == kDiamonds; }
    bool longestIsMajor() const { return longest == kSpades || longest == kHearts; }
    char longestLetter() const { return longestSuitLetter(longest); }
    Rank longCard(std::int32_t k) const { return workRank(longest, k); }
};

}  // namespace

char defenceShownSuit(char theirStrain) {
    const bool minor = isMinorLetter(theirStrain);
    if (theirConvention("myAstroF") && minor) {
        return theirStrain == kClubLetter ? kHeartLetter : kSpadeLetter;
    }
    if (theirConvention("myLandyF") && theirStrain == kClubLetter) return kHeartLetter;
    if (theirConvention("myRpstraF") && minor) return kHeartLetter;
    if (theirConvention("myBeckerF") && minor) {
        return theirStrain == kClubLetter ? kClubLetter : kHeartLetter;
    }
    if (theirConvention("myBrozelF")) {
        if (theirStrain == kSpadeLetter) return kSpadeLetter;
        return theirStrain == kNotrumpLetter ? kClubLetter : kHeartLetter;
    }
    if (theirConvention("myCappellettiF") && theirStrain == kDiamondLetter) return kHeartLetter;
    if (theirConvention("myTransf_overF")) return strainChar(oppStrainCode());
    return theirStrain;
}

namespace {

// The threshold of partner's range in force, only when a range switch is on: at least a with
// the 12-14 notrump, b with 15-17, c with 16-18.
template <class Ask>
bool rangedAtLeast(Ask side, std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return (side("myT12_14") && value >= a) || (side("myT15_17") && value >= b) ||
           (side("myT16_18") && value >= c);
}
bool ourRanged(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return rangedAtLeast(ourConvention, value, a, b, c);
}
bool theirRanged(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return rangedAtLeast(theirConvention, value, a, b, c);
}

// Cards held in their strain; no suit (a blank or notrump strain) fails a shortness test.
bool atMostTwoInTheirSuit(const ResponderView& v) {
    return isSuitLetter(v.theirStrain) && lengthOf(v.theirStrain) <= 2;
}

// Their suit is covered: by the stopper test of their call, or under transfers by a stopper in
// the suit their transfer shows.
bool theirSuitCovered(const ResponderView& v) {
    return v.transfers ? v.shownStopper : checkTheirTransferOrBrozel(false);
}

// A good long suit: headed by the queen or better with the ten or better second.
bool goodLongSuit(const ResponderView& v) {
    return queenAndTenHeaded(v.longest);
}

struct Choice {
    Flag& decided;
    Flag& passChosen;
    char& strain;

    // A bid, with the Lebensohl alert.
    void bid(char level, char strainLetter) {
        AGlobal& g = sharedGlobal();
        g.newBidLevel = level;
        strain = strainLetter;
        decided = 1;
        g.callAlertFlags[kAlertLebensohl] = 1;
    }
    // The 2NT relay (notrump, cheapest) with our strong-bid mark.
    void relay() {
        bid('1', kNotrumpLetter);
        setOurSideFlagB();
    }
    // A double recorded here, with the Lebensohl alert.
    void doubleHere() {
        recordDoubleOrRedouble();
        decided = 1;
        sharedGlobal().callAlertFlags[kAlertLebensohl] = 1;
    }
};

// Rules 1 to 8: the game-going hands. True when one chooses.
bool gameHands(const ResponderView& v, Choice& c) {
    AGlobal& g = sharedGlobal();
    const bool gameValues = ourRangeAtLeast(v.hcp, 13, 10, 9);
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    // 1. Balanced with game values and short in their three-level suit: the penalty double.
    // The three-level call must be one we may double: partner's own 3h completing our transfer
    // over their 2s is no contract of theirs.
    if (gameValues && g.callLevel == '3' && isBalanced() && atMostTwoInTheirSuit(v) &&
        doubleIsLegalNow()) {
        c.doubleHere();
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        return true;
    }
    // 2. No four-card major, a singleton and their suit covered: 3NT.
    if (gameValues && g.callLevel < '4' && spades < 4 && hearts < 4 && v.length <= 6 &&
        hasSingleton() && !hasVoid() && theirSuitCovered(v)) {
        c.bid('3', kNotrumpLetter);
        return true;
    }
    // 3. Over Cappelletti's two diamonds, balanced with both majors stopped: 3NT.
    if (gameValues && theirConvention("myCappellettiF") && g.callLevel <= '3' &&
        v.theirStrain == kDiamondLetter && isBalanced() && !v.longestIsMinor() &&
        suitStopper(kSpades) && suitStopper(kHearts)) {
        c.bid('3', kNotrumpLetter);
        return true;
    }
    // 4. Balanced with a five-card major other than theirs: the jump to three of it.
    if (gameValues && g.callLevel < '4' && isBalanced()) {
        char major = kHeartLetter;
        if (v.shown == kSpadeLetter) {
            major = kHeartLetter;
        } else if (v.shown == kHeartLetter || spades == 5) {
            major = kSpadeLetter;
        }
        if (lengthOf(major) == 5) {
            if (major > v.shown && g.callLevel < '3') setJumpShift(major);
            setOurSideFlagB();
            c.bid('3', major);
            return true;
        }
    }
    // 5. Below the three level against transfers, balanced with three suits stopped and the
    // majors held: the jump to 3NT.
    if (g.callLevel <= '2' && gameValues && isBalanced() && v.transfers &&
        stoppedSuitCount(true) >= 3 &&
        ((suitStopperWithJack(kSpades) && suitStopper(kHearts)) ||
         (suitStopper(kSpades) && suitStopperWithJack(kHearts)))) {
        setOurJumpBid();
        c.bid('3', kNotrumpLetter);
        return true;
    }
    // 6. Balanced with a four-card major their call leaves open: notrump, cheapest.
    if (gameValues && g.callLevel < '4' && isBalanced()) {
        bool fits = false;
        if (!v.transfers && !checkTheirTransferOrBrozel(false)) {
            fits = v.shown == kSpadeLetter   ? hearts >= 4
                   : v.shown == kHeartLetter ? spades >= 4
                                             : (spades >= 4 || hearts >= 4);
        } else if (v.transfers && !v.shownStopper) {
            fits = v.shown == kHeartLetter   ? hearts >= 4
                   : v.shown == kSpadeLetter ? spades >= 4
                                             : (spades >= 4 || hearts >= 4);
        }
        if (fits) {
            setOurSideFlagB();
            c.bid('1', kNotrumpLetter);
            return true;
        }
    }
    const bool inviting = ourRangeAtLeast(v.hcp, 12, 9, 8);
    // 7. A good six-card minor: the jump to three of it.
    if (inviting && g.callLevel < '3' && v.length >= 6 && v.longestIsMinor() && goodLongSuit(v)) {
        setJumpShift(v.longestLetter());
        setOurSideFlagB();
        c.bid('3', v.longestLetter());
        return true;
    }
    // 8. A good five-card major: the 2NT relay.
    if (inviting && g.callLevel < '3' && v.length == 5 && v.longestIsMajor() && goodLongSuit(v)) {
        c.relay();
        return true;
    }
    return false;
}

// Rule 9: a weak hand with a five-card major bids it (or notrump with the values), a jump with
// six good cards; no room for it below, a pass. True when it applies.
bool weakFiveCardMajor(const ResponderView& v, Choice& c) {
    AGlobal& g = sharedGlobal();
    const bool weak = (ourConvention("myT12_14") && v.hcp <= 12) ||
                      (ourConvention("myT15_17") && v.hcp < 10) ||
                      (theirConvention("myT16_18") && v.hcp < 9);
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    if (!weak || g.callLevel >= '3' || v.shown == kSpadeLetter ||
        !(spades >= 5 || (v.shown < kHeartLetter && hearts >= 5))) {
        return false;
    }
    const char major = spades >= 5 ? kSpadeLetter : kHeartLetter;
    char chosen = major;
    const bool supportValues = v.combined >= 12 ||
                               (theirConvention("myT15_17") && v.combined >= 9) ||
                               (ourConvention("myT16_18") && v.combined >= 8);
    if (!supportValues && v.length < 6 && ourRangeAtLeast(v.combined, 13, 10, 9)) {
        chosen = kNotrumpLetter;
    }
    c.decided = 1;
    c.strain = chosen;
    if (g.callLevel < '3' && chosen != kNotrumpLetter && v.length >= 6 && v.longCard(3) >= kTen) {
        g.newBidLevel = '3';
        setJumpShift(chosen);
    } else if (chosen > g.callStrain) {
        g.newBidLevel = '1';
    } else {
        c.passChosen = 1;
    }
    return true;
}

// Rules 10 to 15: the relays and the minor-suit bids of the middle hands. True when one
// chooses.
bool relaysAndMinors(const ResponderView& v, Choice& c) {
    const AGlobal& g = sharedGlobal();
    const bool belowThree = g.callLevel < '3';
    // 10. A good six-card minor with values: the 2NT relay.
    if (ourRangeAtLeast(v.hcp, 11, 8, 7) && belowThree && v.length >= 6 && v.longestIsMinor() &&
        goodLongSuit(v)) {
        c.relay();
        return true;
    }
    // 11. Balanced with game values and their suit covered: the 2NT relay.
    if (ourRangeAtLeast(v.hcp, 13, 10, 9) && belowThree && isBalanced() && theirSuitCovered(v)) {
        c.relay();
        return true;
    }
    // 12. A weak six-card minor: the 2NT relay.
    if (ourRanged(v.hcp, 8, 5, 4) && v.longestIsMinor() && v.length >= 6 && belowThree) {
        c.relay();
        return true;
    }
    // 13 and 14. Over Astro's or Brozel's two clubs, five diamonds with the jack second: two
    // diamonds in a band below invitation, notrump with invitational values.
    const bool fiveDiamonds =
        v.longest == kDiamonds && v.length >= 5 && workRank(kDiamonds, 2) >= kJack && belowThree;
    const bool overTheirClubs = (theirConvention("myAstroF") || theirConvention("myBrozelF")) &&
                                v.theirStrain == kClubLetter;
    const bool band = (ourConvention("myT12_14") && v.hcp >= 7 && v.hcp <= 10) ||
                      (ourConvention("myT15_17") && v.hcp >= 4 && v.hcp <= 7) ||
                      (ourConvention("myT16_18") && v.hcp >= 3 && v.hcp <= 6);
    if (overTheirClubs && band && fiveDiamonds) {
        c.bid('1', kDiamondLetter);
        return true;
    }
    if (overTheirClubs && ourRanged(v.hcp, 11, 8, 7) && fiveDiamonds) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // 15. Over D.O.N.T. or a natural call showing clubs, invitational with five diamonds: the
    // jump to three diamonds.
    if ((theirConvention("myD_O_N_TF") || theirConvention("myNaturalF")) &&
        v.shown == kClubLetter && ourRanged(v.hcp, 11, 8, 7) && fiveDiamonds) {
        setJumpShift(kDiamondLetter);
        c.bid('3', kDiamondLetter);
        return true;
    }
    return false;
}

// Rules 16 to 19: notrump games against a major-suit defence, the balanced double and the
// four-level bid of a very long suit. True when one chooses.
bool gamesAndDoubles(const ResponderView& v, Choice& c) {
    const AGlobal& g = sharedGlobal();
    const bool beckerMajor = theirConvention("myBeckerF") && v.shown > 'g';
    const bool landyAboveClubs = theirConvention("myLandyF") && v.shown > kClubLetter;
    const bool balancedNoLongSuit = v.length <= 4 && isBalanced();
    // 16. Against Becker's or Landy's majors, balanced with the values by their range and
    // their suit not stopped: 3NT.
    if ((beckerMajor || landyAboveClubs) && theirRangeAtLeast(v.hcp, 14, 10, 9) && !v.redoubled &&
        g.callLevel <= '2' && balancedNoLongSuit && !checkTheirTransferOrBrozel(true)) {
        c.bid('3', kNotrumpLetter);
        return true;
    }
    // 17. 3NT with stoppers: against Becker's majors, Landy's majors unstopped, Ripstra with a
    // spade stopper, any hand with a heart stopper, or the suit their transfer shows stopped
    // with invitational values, balanced.
    const bool transferGame = v.transfers && v.shownStopper && ourRanged(v.hcp, 11, 8, 7) &&
                              !v.redoubled && g.callLevel < '3' && balancedNoLongSuit;
    if (beckerMajor || (landyAboveClubs && !checkTheirTransferOrBrozel(true)) ||
        (theirConvention("myRpstraF") && suitStopper(kSpades)) || suitStopper(kHearts) ||
        transferGame) {
        c.bid('3', kNotrumpLetter);
        return true;
    }
    // 18. Balanced with values by their range: the double. As with the penalty double of
    // rule 1, only of a call we may double: partner's own bid standing is no contract of theirs.
    if (theirRanged(v.hcp, 11, 8, 7) && !v.redoubled && g.callLevel < '3' && balancedNoLongSuit &&
        doubleIsLegalNow()) {
        c.doubleHere();
        return true;
    }
    // 19. An eight-card suit with tricks: four of it.
    if (v.length >= 8 && v.length + v.tricks >= 10) {
        c.bid('4', v.longestLetter());
        return true;
    }
    return false;
}

}  // namespace

std::int32_t oppStrainCode() {
    switch (theirLastBid(kCallStrain)) {
        case kClubLetter:
            return kDiamonds;
        case kHeartLetter:
            return kSpades;
        case kSpadeLetter:
            return kClubs;
        default:
            return kHearts;
    }
}

void defenceOverPartnersNotrumpRules(Flag& decided, Flag& passChosen, char& strain) {
    const AGlobal& g = sharedGlobal();
    ResponderView v;
    v.longest = longestSuit();
    v.length = longestSuitLength();
    v.tricks = playingTricksLongSuit();
    v.hcp = g.bidderHcp;
    v.combined = g.combinedPoints;
    v.theirStrain = theirLastBidStrain();
    v.shown = defenceShownSuit(v.theirStrain);
    v.transfers = theirConvention("myTransf_overF");
    v.shownStopper = suitStopper(oppStrainCode());
    v.redoubled = g.callBidder == kRedoubledMark;
    Choice c{decided, passChosen, strain};

    if (gameHands(v, c)) return;
    if (weakFiveCardMajor(v, c)) return;
    if (relaysAndMinors(v, c)) return;
    gamesAndDoubles(v, c);
    // 20. Nothing fits: undecided, no alert.
}
