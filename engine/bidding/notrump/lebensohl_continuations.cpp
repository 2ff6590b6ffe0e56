// Lebensohl at the fourth call: after partner's 1NT, their overcall, our 2NT relay and
// partner's 3C, the responder signs off, cue-bids for Stayman, bids notrump with or without a
// stopper, a major or a minor game. And our direct 3NT over their interference turned into a
// long suit with a void.
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/bidding/notrump_defence/defence_over_partners_notrump.h"
#include "engine/core/auction_records.h"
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
#include "engine/core/work_hand_cards.h"

namespace {

// The Lebensohl frame shared by the relay and the direct 3NT: our switch on, the opponents in
// with a seat mark, and partner's current bid after our 2NT.
bool lebensohlAuction(const NotrumpFourthCallContext& c) {
    return ourConvention("myLebensohlF") && c.theyHaveBid() && c.partnersBid() &&
           c.savedAIs('2', kNotrumpLetter) && theirSeatMark() != kUnset;
}

// Game values: 13 HCP, or 10 while the side does not play the weak notrump.
bool gameValues() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= 13 || (hcp >= 10 && !ourConvention("myT12_14"));
}

// SP: their suit is stopped. Over transfers the suit to stop is the one their transfer shows.
bool theirSuitStopped() {
    if (theirConvention("myTransf_overF")) return suitStopper(oppStrainCode());
    return checkTheirTransferOrBrozel(true);
}

// The Stayman cue of rule 4: an unstopped suit of theirs and a four-card major they have not
// bid. Over transfers the unstopped suit is the one their transfer shows, and four spades
// count unless their hearts showed spades, four hearts unless they bid spades.
bool staymanCueFits(char theirStrain) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t spades = g.workSuitLengths[kSpades];
    const std::int32_t hearts = g.workSuitLengths[kHearts];
    if (theirConvention("myTransf_overF")) {
        return !suitStopper(oppStrainCode()) && ((spades >= 4 && theirStrain != kHeartLetter) ||
                                                 (hearts >= 4 && theirStrain != kSpadeLetter));
    }
    return !checkTheirTransferOrBrozel(true) && ((spades >= 4 && theirStrain != kSpadeLetter) ||
                                                 (hearts >= 4 && theirStrain != kHeartLetter));
}

// Rule 11's unstopped suit: theirs when natural (not clubs); over their clubs or a suit the
// stopper test counts as held, the suit their transfer shows without even a jack guard.
bool noStopperForNotrump(char theirStrain) {
    const bool held = checkTheirTransferOrBrozel(true);
    if (!held && theirStrain != kClubLetter) return true;
    return theirConvention("myTransf_overF") && !suitStopperWithJack(oppStrainCode());
}

// Their two-suited defences that leave a major to cue: Brozel, Astro, Ripstra over a minor,
// Becker over diamonds, Landy over clubs, Cappelletti over a major or notrump.
bool theirDefenceShowsMajors(char theirStrain) {
    return theirConvention("myBrozelF") || theirConvention("myAstroF") ||
           (isMinorLetter(theirStrain) && theirConvention("myRpstraF")) ||
           (theirStrain == kDiamondLetter && theirConvention("myBeckerF")) ||
           (theirStrain == kClubLetter && theirConvention("myLandyF")) ||
           ((isMajorLetter(theirStrain) || theirStrain == kNotrumpLetter) &&
            theirConvention("myCappellettiF"));
}

// The rules of the relay situation, in order; true when one chose the strain (and level).
bool relayRules(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = g.workSuitLengths[kSpades];
    const std::int32_t hearts = g.workSuitLengths[kHearts];
    const char theirs = c.theirStrain;
    auto choose = [&c](char strain) {
        c.strain = strain;
        c.decided = 1;
        return true;
    };

    // 1. Game values, no four-card major, their suit stopped: notrump.
    if (gameValues() && spades < 4 && hearts < 4 && theirSuitStopped()) {
        return choose(kNotrumpLetter);
    }
    // 2. Game values over their major or notrump with a stopper: 3NT, 4NT with 19/16/15.
    if (gameValues() && (isMajorLetter(theirs) || theirs == kNotrumpLetter) && theirSuitStopped()) {
        if (ourRangeAtLeast(g.bidderHcp, 19, 16, 15)) g.newBidLevel = '4';
        return choose(kNotrumpLetter);
    }
    // 3. Both majors over a two-suited defence: cue the unstopped major.
    if (spades >= 4 && hearts >= 4 && theirDefenceShowsMajors(theirs)) {
        const char major = unstoppedMajorToCue();
        if (isMajorLetter(major)) return choose(major);
    }
    // 4. Game values and the Stayman cue: their suit.
    if (gameValues() && staymanCueFits(theirs) &&
        !(c.lastCallIs('3', kClubLetter) && theirs == kClubLetter)) {
        markSideUsedStayman();
        return choose(theirs);
    }
    // 5. A five-card major with invitational values or better.
    if (c.longestLength == 5 && c.longestIsMajor() &&
        (g.bidderPoints >= 12 || (g.bidderPoints >= 9 && !ourConvention("myT12_14")))) {
        return choose(c.longestLetter());
    }
    // 6. A weak hand with five diamonds signs off in 3D.
    if (c.longest == kDiamonds && c.longestLength >= 5 &&
        ourRangeOnlyBelow(g.bidderHcp, 13, 11, 10)) {
        return choose(kDiamondLetter);
    }
    // 7. A stopper, values and no shortness: notrump.
    const bool values7 = (g.bidderHcp >= 14 && !ourConvention("myT12_14")) ||
                         (g.bidderHcp >= 11 && !ourConvention("myT15_17")) ||
                         (g.bidderHcp >= 10 && !ourConvention("myT16_18"));
    if (theirSuitStopped() && values7 && c.longestLength <= 6 && !hasVoid() && !hasSingleton()) {
        return choose(kNotrumpLetter);
    }
    // 8. A six-card minor headed by the queen or better: the minor game.
    if (c.longestLength >= 6 && cardOf(c.longestLetter(), 1) >= kQueen && c.longestIsMinor() &&
        ourRangeAtLeast(g.combinedPoints, 16, 13, 12)) {
        g.newBidLevel = '5';
        if (g.callLevel == '3') setOurJumpBid();
        return choose(c.longestLetter());
    }
    // 9. Game values over their clubs without a stopper: notrump.
    if (g.callLevel < '4' && gameValues() && !checkTheirTransferOrBrozel(true) &&
        theirs == kClubLetter) {
        return choose(kNotrumpLetter);
    }
    // 10. A seven-card minor worth eleven tricks with its length: the minor game.
    if (c.longestLength >= 7 && playingTricksLongSuit() + c.longestLength >= 11 &&
        c.longestIsMinor() && ourRangeAtLeast(g.combinedPoints, 15, 12, 11) &&
        !checkTheirTransferOrBrozel(true)) {
        g.newBidLevel = '5';
        if (g.callLevel == '3' && c.lastStrain == c.longestLetter()) {
            setOurJumpBid();
            raiseOurHighestSuitBid(c.longestLetter());
        }
        return choose(c.longestLetter());
    }
    // 11. Values without a stopper in their suit (not clubs), or without a guard in the suit
    // their transfer shows: notrump.
    if (g.callLevel < '4' && ourRangeAtLeast(g.bidderHcp, 13, 10, 9) &&
        noStopperForNotrump(theirs)) {
        return choose(kNotrumpLetter);
    }
    return false;
}

}  // namespace

bool lebensohlRelaySituation(const NotrumpFourthCallContext& c) {
    return lebensohlAuction(c) && c.lastCallIs('3', kClubLetter);
}

void lebensohlAfterRelay(NotrumpFourthCallContext& c) {
    sharedGlobal().newBidLevel = '1';
    if (!relayRules(c)) {
        c.passAndGoOn();
        return;
    }
    sharedGlobal().bidDecidedFlag = 1;
    c.bidAtLevelSet(c.strain);
}

void directLebensohlThreeNotrump(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!lebensohlAuction(c) || !c.lastCallIs('3', kNotrumpLetter) || !hasVoid() ||
        c.longestLength < 6) {
        return;
    }
    g.newBidLevel = '1';
    g.bidDecidedFlag = 1;
    if (c.longestIsMinor() && ourRangeAtLeast(g.combinedPoints, 16, 13, 12)) g.newBidLevel = '5';
    c.bidAtLevelSet(c.longestLetter());
}

char unstoppedMajorToCue() {
    const char theirs = theirLastBid(kCallStrain);
    // 1. Their defence shows both majors or hearts: cue hearts without a heart stopper.
    const bool heartsShown = theirConvention("myBrozelF") || theirConvention("myAstroF") ||
                             theirConvention("myLandyF") || theirConvention("myRpstraF") ||
                             theirConvention("myBeckerF") ||
                             (theirs != kSpadeLetter && theirConvention("myCappellettiF"));
    if (heartsShown && !suitStopper(kHearts)) return kHeartLetter;
    // 2. Cappelletti spades: cue spades without a spade stopper.
    if (theirs == kSpadeLetter && theirConvention("myCappellettiF") && !suitStopper(kSpades)) {
        return kSpadeLetter;
    }
    return kNoStrain;
}
