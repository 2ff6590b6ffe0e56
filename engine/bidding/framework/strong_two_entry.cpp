#include "engine/bidding/framework/strong_two_entry.h"

#include <cstdint>

#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/framework/strong_two_outcomes.h"
#include "engine/bidding/framework/strong_two_suit_auction.h"
#include "engine/bidding/framework/strong_two_terms.h"
#include "engine/bidding/notrump/transfer_continuation.h"
#include "engine/core/auction_position.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

using namespace strong_two;

enum class Next { Done, FromFirstSuitRule, FromJumpSlamRule };

// Stretch 1: the notrump sequence.
void notrumpSequence(const StrongTwoTerms& t) {
    const AGlobal& g = sharedGlobal();
    // 1.1. Their four-level call over our notrump sequence: double.
    if (g.callBidder != partnerLetter() && g.callLevel >= '4') return doubleCall(false);
    const char target = stepTargetStrain(false);
    // 1.2. Partner's transfer without the values for a slam try, above game, or without four
    // cards of a major to accept: the notrump sequence goes on by its own rules.
    const std::int32_t needed = t.benjamin ? 25 : 22;
    if (g.bidderPoints < needed || g.callLevel > '4' || target < kHeartLetter ||
        lengthOf(target) < 4) {
        return continueNotrumpSequence();
    }
    // 1.3. The major held without the queen second or without partner's strength shown, or our
    // last notrump not kept as saved call D: the notrump sequence goes on by its own rules.
    if (!(cardOf(target, 2) >= kQueen && t.strong) || t.dStrain != kNotrumpLetter) {
        return continueNotrumpSequence();
    }
    // 1.4. Four of the major partner's transfer shows.
    raiseAndBid('4', target);
}

// Rule 2.1: partner's 3NT, then our four-level suit.
bool afterThreeNotrumpAndOurSuit(const StrongTwoTerms& t) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t p = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const char e = t.eStrain;
    if (t.cue || !t.strong || t.dLevel != '3' || t.dStrain != kNotrumpLetter || t.eLevel != '4' ||
        e == kClubLetter) {
        return false;
    }
    // 2.1a. Slam values with the ace of partner's suit: ask.
    if (cp >= 28 && t.aces >= 3 && e != kNotrumpLetter && cardOf(t.lastStrain, 1) == kAce &&
        !slamAskUnsafe()) {
        raiseAndAsk(e);
        return true;
    }
    // 2.1b. All four aces and minor length, no ask yet: notrump, by the manual.
    if (g.levelAdvanced && (p >= 26 || hcp >= 26) && t.aStrain != kNotrumpLetter && t.fourAces &&
        lengthOfSuit(kSpades) <= 3 && lengthOfSuit(kHearts) <= 3 &&
        ((cardOf(kClubLetter, 4) >= kJack && cardOf(kDiamondLetter, 3) >= kJack) ||
         (cardOf(kClubLetter, 3) >= kJack && cardOf(kDiamondLetter, 4) >= kJack)) &&
        g.auctionLetterPair[2] == kNoStrain) {
        bid(kNotrumpLetter);
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        return true;
    }
    // 2.1c and 2.1d. Short of a direct slam: pass without a fit, else ask.
    if (t.benjamin || (p <= 25 && hcp <= 25) || t.aces < 3) {
        if (e == kNotrumpLetter || cp < 24 || t.held < 3 || e < kHeartLetter || t.aces < 2 ||
            t.hasVoid) {
            pass();
        } else {
            raiseAndAsk(e);
        }
        return true;
    }
    // 2.1e. 6NT.
    bid('6', kNotrumpLetter);
    return true;
}

// Rule 2.2: the weak-two branch.
bool weakTwoBranch(const StrongTwoTerms& t) {
    AGlobal& g = sharedGlobal();
    if (t.cue || !t.strong || t.dStrain != kNotrumpLetter || t.dLevel < '3' ||
        !ourConvention("myTwoWeakBidF")) {
        return false;
    }
    const char e = t.eStrain;
    // 2.2a. A slam reached without the values for more.
    if (g.callLevel == '7' || (g.callLevel == '6' && g.bidderPoints < 29)) {
        pass();
        return true;
    }
    // 2.2b. Our long suit again: six.
    if (e != kNotrumpLetter && e == t.longLetter && t.held >= 6) {
        raiseAndBid('6', e);
        return true;
    }
    // 2.2c. Stayman answered with clubs: our major.
    const bool majorFour = lengthOfSuit(kSpades) >= 4 || lengthOfSuit(kHearts) >= 4;
    if (t.stayman && majorFour && t.dLevel == '3' && e == kClubLetter) {
        raiseAndBid(lengthOfSuit(kHearts) >= 4 ? kHeartLetter : kSpadeLetter);
        return true;
    }
    // 2.2d. Their four-level call over our four-level notrump, a passed partner: pass.
    const char theirLevel = theirLastBid(kCallLevel);
    const char theirs = theirLastBid(kCallStrain);
    if (t.dLevel == '4' && theirLevel == '4' &&
        (theirs == kHeartLetter || theirs == kSpadeLetter || theirs == kNotrumpLetter) &&
        ourSideBidFlag() && g.callBidder == partnerLetter() && t.held >= 5 &&
        partnerIsPassedHand()) {
        pass();
        return true;
    }
    // 2.2e. Partner's game after our 3NT, a passed partner: pass.
    if (!t.stayman && t.dLevel == '3' && e < kHeartLetter && t.game &&
        g.callBidder == partnerLetter() && (t.held == 2 || t.held == 3) && partnerIsPassedHand()) {
        pass();
        return true;
    }
    // 2.2f. Notrump.
    bid('1', kNotrumpLetter);
    return true;
}

// Rules 2.3 to 2.7: our side has named no suit.
Next noSuitNamed(const StrongTwoTerms& t) {
    AGlobal& g = sharedGlobal();
    const std::int32_t p = g.bidderPoints;
    const std::int32_t cp = g.combinedPoints;
    const char e = t.eStrain;
    if (afterThreeNotrumpAndOurSuit(t) || weakTwoBranch(t)) return Next::Done;
    // 2.3. After our 3-level minor and partner's 4NT: 6NT with the values for the system.
    const bool values =
        (ourConvention("myTwoStrongBidF") && p >= 23) ||
        (ourConvention("myTwoWeakBidF") &&
         ((ourConvention("myT12_14") && p >= 24) || (ourConvention("myT15_17") && p >= 21) ||
          (ourConvention("myT16_18") && p >= 22)));
    if (!t.benjamin && t.aStrain <= kDiamondLetter && !t.cue && t.aLevel == '3' &&
        t.dStrain == kNotrumpLetter && e == kNotrumpLetter && g.callLevel == '4' && values) {
        bid('6', kNotrumpLetter);
        return Next::Done;
    }
    // 2.4. A two-suiter with support for partner's new suit: raise, to six with the controls.
    // Partner's saved call E must name the suit (a double or a pass there names none).
    if (!t.cue && g.callLevel <= '4' && t.twoSuiter && !t.strong && t.held >= 4 && t.aStrain != e &&
        isSuitLetter(e)) {
        raiseOurHighestSuitBid(e);
        const bool slam = t.aces >= 3 &&
                          (cp >= 25 || ((t.hasVoid || t.hasSingleton) && cp >= 21)) &&
                          (holdsAgreedSuitQueen() || holdsKingInOurHighestSuit());
        bid(slam ? '6' : '1', e);
        return Next::Done;
    }
    // 2.5 and 2.6. Hands that go on to the suit-auction rules.
    const bool strongAndShort = (t.benjamin || t.strong) && (!t.strong || g.bidderHcp < 28);
    if (t.aces < 2 || t.cue || !t.twoSuiter || strongAndShort || e == kNotrumpLetter) {
        if (g.callLevel <= '3' && cp >= 25 && t.aces >= 3 && !t.cue && t.twoSuiter) {
            if (t.benjamin && !t.strong) return Next::FromJumpSlamRule;
            if (t.strong && g.bidderHcp < 28) return Next::FromFirstSuitRule;
            const char pattern = chooseSuitByPattern();
            if (e == kNotrumpLetter && t.hasVoid && pattern != kNoStrain &&
                pattern != theirLastBidStrain() && cardOf(pattern, 2) >= kQueen) {
                ask();
                raiseOurHighestSuitBid(pattern);
                return Next::Done;
            }
        }
        return Next::FromFirstSuitRule;
    }
    // 2.7. A two-suiter with aces: the other suit, or the long one (at six with a void).
    g.newBidLevel = '1';
    const char other = otherFourCardSuitOfTwoSuiter();
    const char longLetter = t.longLetter;
    const bool longIsMinor = isMinorLetter(longLetter);
    const bool majorOrShared = isMajorLetter(longLetter) || t.longest == kNoSuit;
    char strain = longLetter;
    if (isMinorLetter(t.dStrain) || majorOrShared || t.dStrain != other) {
        if (t.length < 7 || t.strong || t.length + t.playingTricks < 11 ||
            (longIsMinor && t.aStrain == kNotrumpLetter) ||
            (t.length <= 7 && t.aStrain != kNotrumpLetter && majorOrShared)) {
            strain = other;
        } else if (cp >= 25 && t.hasVoid) {
            g.newBidLevel = '6';
        }
    } else if (cp >= 25 && t.aces == 3 && cardOf(t.lastStrain, 1) != kAce &&
               (t.hasVoid || (t.hasSingleton && !t.bare))) {
        g.newBidLevel = '6';
    }
    if (strain == e) {
        raiseAndBid(strain);
    } else {
        bid(strain);
    }
    return Next::Done;
}

}  // namespace

void strongTwoContinuationRules() {
    const StrongTwoTerms terms = readStrongTwoTerms();
    // Stretch 1. The notrump sequence.
    if (sharedGlobal().auctionFlagC) return notrumpSequence(terms);
    // Stretch 2. No suit named yet; otherwise the suit-auction rules.
    Next next = Next::FromFirstSuitRule;
    if (terms.noSuit) next = noSuitNamed(terms);
    if (next == Next::Done) return;
    strongTwoSuitAuctionRules(terms, next == Next::FromJumpSlamRule);
}
