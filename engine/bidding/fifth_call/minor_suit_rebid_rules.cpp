#include "engine/bidding/fifth_call/fifth_call_context.h"

#include <cstdint>

#include "engine/bidding/fifth_call/minor_suit_rebid_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The values the rules read at entry.
struct RebidValues {
    CallChars lastBid;  // L: our last bid
    std::int32_t recorded = 0;  // R: cards in our saved call A's strain
    char savedA = kNoStrain;    // A: our saved call A's strain
    char savedALetter = kUnset;  // AL: its caller ('D' or 'Z' when it stood doubled)
    char level = kUnset;   // V: level of our last call (or saved call E)
    char strain = kNoStrain;  // S: its strain
    std::int32_t held = 0;  // C: cards in S
};

bool partnersCurrentBid() {
    return sharedGlobal().callBidder == partnerLetter();
}

bool savedAUndoubled(const RebidValues& v) {
    return !isDoubledMark(v.savedALetter);
}

// Notrump over a current bid above the three level is no support for a notrump record.
bool notrumpStillLow(const RebidValues& v) {
    return !(v.savedA == kNotrumpLetter && sharedGlobal().callLevel > '3');
}

bool savedCallDIsOneNotrump() {
    return ourSavedCallD(kCallLevel) == '1' && ourSavedCallD(kCallStrain) == kNotrumpLetter;
}

bool theirLastBidHasBidder() {
    return theirLastBid(kCallLetter) != kUnset;
}

// Step 1.4: the first strain that fits, 'b' for none.
char firstFittingStrain(const RebidValues& v) {
    const std::int32_t c = v.held;
    const std::int32_t r = v.recorded;
    // (a) Three-card-or-better support for a major or notrump record.
    if (c <= r + 1 && majorOrNotrump(v.savedA) && savedAUndoubled(v) && notrumpStillLow(v)) {
        return v.savedA;
    }
    // (b) At least as long in the recorded strain. Not a notrump record above the three level:
    // the cheapest notrump there is 4NT, which partner reads as the ace ask or leaves in.
    if (c <= r && savedAUndoubled(v) && notrumpStillLow(v)) return v.savedA;
    // (c) Near-equal lengths with a major record, our minor, or the longer record.
    if (savedAUndoubled(v) && c <= r + 1 &&
        (majorOrNotrump(v.savedA) || isMinorLetter(v.strain) || c <= r) && notrumpStillLow(v)) {
        return v.savedA;
    }
    // (d) Longer in our last strain.
    if (r < c) return v.strain;
    return kNoStrain;
}

// Step 2: with a minor named at the two or three level and opening values, notrump when the
// unbid suit is stopped, jumping to 3NT from the two level with extra values.
bool notrumpGameTry(const RebidValues& v, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' || g.bidderHcp < 13) return false;
    if ((v.level != '2' && v.level != '3') || !isMinorLetter(v.strain)) return false;
    const bool spadeRaiseAfterOneNotrump =
        ourLastBidStrainIndex() >= 2 && g.callLevel == '2' && v.savedA == kSpadeLetter &&
        strain == kSpadeLetter && lengthOf(kSpadeLetter) >= 3 && ourStage() == 4 &&
        savedCallDIsOneNotrump();
    if (!firstUnbidSuitStopped() || hasVoid() || longestSuitLength() > 6 ||
        spadeRaiseAfterOneNotrump) {
        return false;
    }
    strain = kNotrumpLetter;
    if (g.callLevel == '2' &&
        (g.bidderHcp >= 15 ||
         (g.bidderPoints >= 15 && longestSuitLength() == 5 && longestSuit() != g.curSuit))) {
        g.newBidLevel = '3';
        setJumpShift(kNotrumpLetter);
    }
    decided = 1;
    return true;
}

// Step 3.8: the level of the chosen strain, first match; otherwise the level is left alone.
void chooseLevel(const RebidValues& v, char strain) {
    AGlobal& g = sharedGlobal();
    const char lastStrain = v.lastBid[kCallStrain];
    const bool ourOwnLastBid = v.lastBid[kCallLetter] == g.actingLetter;
    // a. A major above partner's three-level bid with game values: jump to four.
    if (g.callLevel == '3' && isMajorLetter(strain) && strain > g.callStrain &&
        partnersCurrentBid() && g.combinedPoints >= 15) {
        g.newBidLevel = '4';
        setOurJumpBid();
        return;
    }
    // b. Above the two-level bid with 16 or more: jump to three.
    if (g.callLevel == '2' && strain > g.callStrain && g.combinedPoints >= 16) {
        g.newBidLevel = '3';
        setOurJumpBid();
        return;
    }
    // c. New-minor forcing after 1NT: three-card support for our major at the three level.
    if (v.recorded == 3 && ourOwnLastBid && !theirLastBidHasBidder() && isMinorLetter(v.strain) &&
        v.level == '2' && savedCallDIsOneNotrump() && strain == v.savedA &&
        isMajorLetter(strain) && isMinorLetter(lastStrain) && g.bidderPoints >= 13 &&
        g.bidderHcp <= 15 && ourConvention("myNwMinorF")) {
        g.newBidLevel = '3';
        setOurJumpBid();
        return;
    }
    // d. Three-card support at the three level after 1NT, short of slam values: game.
    if (strain == v.savedA && g.combinedPoints < 16 && v.recorded == 3 && ourOwnLastBid &&
        g.callLevel == '3' && !theirLastBidHasBidder() && strain > g.callStrain &&
        majorOrNotrump(strain) && partnersCurrentBid() && longestSuitLength() < 6 &&
        savedCallDIsOneNotrump()) {
        g.newBidLevel = '4';
        setJumpShift(strain);
    }
    // e. Otherwise the standing level.
}

// Step 3: refusals, then the final choice.
void refuseOrChoose(const RebidValues& v, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char lastStrain = v.lastBid[kCallStrain];
    const bool threeLevelOfPartner = g.callLevel == '3' && partnersCurrentBid();
    // 3.1 Partner's three-level bid after our minor and his notrump, with a minor record and no
    // major to show: let it stand.
    if ((isMinorLetter(strain) || strain == kNoStrain) && threeLevelOfPartner &&
        isMinorLetter(lastStrain) && v.strain == kNotrumpLetter && isMinorLetter(v.savedA) &&
        !hasVoid()) {
        g.keepContractMark = 1;
        return;
    }
    // 3.2 Minimum hands opposite partner's jump shift into notrump, or a weak responder whose
    // notrump was overcalled at the three level: let it stand.
    if (threeLevelOfPartner) {
        const bool minimumOverJumpShift = v.strain == kNotrumpLetter && g.bidderHcp <= 12 &&
                                          ourSavedCallA(kCallLevel) == '1' &&
                                          partnerMadeJumpShift() && !hasSingleton() &&
                                          !hasVoid();
        const bool weakAfterTheirOvercall =
            v.strain == lastStrain && v.lastBid[kCallLetter] != g.actingLetter &&
            g.bidderHcp <= 8 && ourSavedCallA(kCallLevel) == '1' &&
            v.savedA == kNotrumpLetter && v.held <= 2 && theirSeatMark() != kUnset &&
            theirSavedCallA(kCallLevel) >= '3';
        if (minimumOverJumpShift || weakAfterTheirOvercall) {
            g.keepContractMark = 1;
            return;
        }
    }
    // 3.3 No strain found.
    if (strain == kNoStrain) return;
    // 3.4 Back in our recorded minor at the three level with a stopper: 3NT instead.
    if (threeLevelOfPartner && v.strain != v.savedA &&
        ourSavedCallD(kCallStrain) == lastStrain && strain == v.savedA &&
        isMinorLetter(v.savedA) && g.bidderHcp >= 11 && firstUnbidSuitStopped() &&
        !hasSingleton() && !hasVoid() && theirSeatMark() == kUnset) {
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    // 3.5 A strong balanced hand opposite a passed partner, with ACOL: 3NT.
    if (threeLevelOfPartner && v.strain != v.savedA &&
        ourSavedCallD(kCallStrain) == kNotrumpLetter && strain != lastStrain &&
        g.bidderHcp >= 15 && firstUnbidSuitStopped() && !hasSingleton() && !hasVoid() &&
        ourSeatMark() == kUnset && partnerIsPassedHand() && ourConvention("myACOLF")) {
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    // 3.6 Partner's minor at the five level in competition without the values for more.
    if (isMinorLetter(v.strain) && v.held >= 3 && g.callLevel >= '5' && v.savedA != v.strain &&
        partnersCurrentBid() && theirLastBidHasBidder() && g.combinedPoints < 16) {
        g.keepContractMark = 1;
        return;
    }
    // 3.7 Opposite partner's jump-shift 3NT, a minimum with a void in one of our own suits.
    if (threeLevelOfPartner && g.callStrain == kNotrumpLetter && g.bidderHcp < 12 &&
        ourSavedCallA(kCallLevel) == '1' && !theirLastBidHasBidder() && partnerMadeJumpShift() &&
        aceCount() >= 2 && hasVoid()) {
        const char voidSuit = suitWithLength(0);
        if (voidSuit == ourSavedCallE(kCallStrain) || voidSuit == v.savedA) {
            g.keepContractMark = 1;
            return;
        }
    }
    // 3.8 The strain stands; choose its level.
    decided = 1;
    raiseOurHighestSuitBid(strain);
    chooseLevel(v, strain);
}

// Steps 1 to 3 on the values read at entry.
void chooseRebid(const RebidValues& v, Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    const char lastStrain = v.lastBid[kCallStrain];
    // Step 1.1 Shorter in our last strain than in the recorded minor: back to the minor.
    if (v.held < v.recorded && majorOrNotrump(v.strain) && v.savedA < 'e') {
        strain = v.savedA;
    } else {
        // Step 1.2 New-minor forcing answered by a minimum opener: notrump with the unbid suit
        // stopped.
        if (g.callLevel == '2' && v.recorded < 3 && g.bidderPoints < 14 && partnersCurrentBid() &&
            v.strain != lastStrain && v.lastBid[kCallLetter] == g.actingLetter &&
            g.bidderHcp < 13 && lastStrain < v.savedA && ourSavedCallA(kCallLevel) == '1' &&
            theirSeatMark() == kUnset && isMajorLetter(v.savedA) && isMinorLetter(v.strain) &&
            ourConvention("myNwMinorF") && ourSideFlagB() && !hasVoid() &&
            firstUnbidSuitStopped()) {
            strain = kNotrumpLetter;
            decided = 1;
            return;
        }
        // Step 1.3 Balanced with doubletons at most: notrump. Not above the three level: the
        // cheapest notrump there is 4NT, which partner reads as the ace ask or leaves in; the
        // first strain that fits is chosen instead.
        if (v.held <= v.recorded + 1 && v.held <= 2 && v.recorded <= 2 &&
            majorOrNotrump(v.savedA) && savedAUndoubled(v) && notrumpStillLow(v) && !hasVoid() &&
            !hasSingleton() && g.callLevel <= '3') {
            strain = kNotrumpLetter;
        } else {
            // Step 1.4 The first strain that fits.
            strain = firstFittingStrain(v);
        }
    }
    if (notrumpGameTry(v, decided, strain)) return;
    refuseOrChoose(v, decided, strain);
}

}  // namespace

void minorSuitRebidRules(bool fromSavedCallE, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    RebidValues v;
    ourLastBid(v.lastBid);
    const std::int32_t entrySuit = g.curSuit;
    v.recorded = lengthInOurRecordedStrain();
    v.savedA = ourSavedCallA(kCallStrain);
    v.savedALetter = ourSavedCallA(kCallLetter);
    v.level = fromSavedCallE ? ourSavedCallE(kCallLevel) : ourLastCall(kCallLevel);
    v.strain = fromSavedCallE ? ourSavedCallE(kCallStrain) : ourLastCall(kCallStrain);
    g.curSuit = strainIndex(v.strain);
    v.held = currentSuitLength();
    chooseRebid(v, decided, strain);
    g.curSuit = entrySuit;
}

MinorSuitRebid chooseMinorSuitRebid(Flag& decided, char& strain) {
    const Flag decidedBefore = decided;
    minorSuitRebidRules(false, decided, strain);
    const bool namesBid = namesStrain(strain);
    if (decided && namesBid) return MinorSuitRebid::Chosen;
    decided = decidedBefore;
    strain = kNoStrain;
    return sharedGlobal().keepContractMark ? MinorSuitRebid::Refused : MinorSuitRebid::Nothing;
}
