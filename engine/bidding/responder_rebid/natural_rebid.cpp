#include "engine/bidding/responder_rebid/natural_rebid.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/natural_rebid_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The weight of a strain in the totals that weigh our last bid against partner's last call.
std::int32_t strainWeight(char strain) {
    if (strain == kClubLetter) return 3;
    if (strain == kDiamondLetter) return 4;
    return 5;
}

void loadValues(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    char forcing = 0;
    r.gameForcing = ourSideGameForcing(forcing);
    r.longestSuitIndex = longestSuit();
    selectOurLastCallSuit(r.callSuitLength);
    const CallChars bid = ourLastBidCopy();
    r.bidLevel = bid[kCallLevel];
    r.bidStrain = bid[kCallStrain];
    r.lastCallLevel = ourLastCall(kCallLevel);
    r.lastCallStrain = ourLastCall(kCallStrain);
    r.lastCallMark = ourLastCall(kCallLetter);
    r.savedLevel = ourSavedCallA(kCallLevel);
    r.savedStrain = ourSavedCallA(kCallStrain);
    r.theirStrain = theirLastBidStrain();
    r.longestLength = longestSuitLength();
    r.jumpShifted = madeJumpShift();
    r.bidSuitLength = lengthInOurLastBidSuit();
    bidderHonourTricks(g.bidderExtraPoints);
    r.longestStrain = r.longestSuitIndex == 0 ? kSharedLongest : strainChar(r.longestSuitIndex);
    // The totals read the dealt lengths through curSuit: our last bid's suit, then partner's.
    const std::int32_t bidSuit = strainIndex(r.bidStrain);
    if (bidSuit >= 0) g.curSuit = bidSuit;
    if (r.bidStrain != kUnset) {
        r.bidTotal =
            (isSuitLetter(r.bidStrain) ? currentSuitLengthAtDeal() : 0) + strainWeight(r.bidStrain);
    }
    const std::int32_t callSuit = strainIndex(r.lastCallStrain);
    if (callSuit >= 0) g.curSuit = callSuit;
    r.callTotal = (isSuitLetter(r.lastCallStrain) ? currentSuitLengthAtDeal() : 0) + 4;
}

// Preference between our last bid's strain and partner's last call: strain := one of them, or
// left as it is.
void pickPreferenceStrain(const NaturalRebid& r, std::int32_t bidTotal, std::int32_t callTotal,
                          char& strain) {
    std::int32_t callSuitLength = -1;
    selectOurLastCallSuit(callSuitLength);
    const char bid = r.bidStrain;
    const char partners = r.lastCallStrain;
    const bool partnerDoubled = r.lastCallMark == kDoubledMark;
    // Notrump is no preference at the four level or above: the cheapest notrump there is 4NT,
    // which partner reads as an ace ask or leaves in.
    const bool notrumpAtFour = bid == kNotrumpLetter && sharedGlobal().callLevel >= '4';
    // 1. Spades over partner's hearts unless the hearts are two longer.
    if (r.bidSuitLength > 0 && bidTotal + 1 >= callTotal && partners == kHeartLetter &&
        bid == kSpadeLetter && !partnerDoubled &&
        lengthOf(kHeartLetter) < lengthOf(kSpadeLetter) + 2) {
        strain = kSpadeLetter;
        return;
    }
    // 2. Our bid strain when it weighs more (or both are minors).
    if (r.bidSuitLength > 1 && bidTotal + 1 >= callTotal) {
        if ((bid <= kDiamondLetter && partners <= kDiamondLetter) || callTotal < bidTotal) {
            strain = bid;
            return;
        }
    } else if (callTotal < bidTotal && !notrumpAtFour) {
        // With our notrump as the bid strain: a void in partner's suit, and not at the four
        // level.
        strain = bid;
        return;
    }
    // 3. Against weak overcalls, back to our lower suit with as many cards.
    if (r.theirStrain != kUnset && theirConvention("myweak_OvercallF") && bid < partners &&
        r.lastCallLevel >= '2' && r.bidSuitLength >= callSuitLength) {
        strain = bid;
        return;
    }
    // 4. Partner's strain when it weighs more, or a good doubleton beside a bare small card.
    if (!partnerDoubled && bidTotal < callTotal) {
        strain = partners;
        return;
    }
    if (r.bidSuitLength == 1 && callSuitLength == 2 && cardOf(partners, 2) >= kTen &&
        cardOf(bid, 1) <= kNine) {
        strain = partners;
        return;
    }
    // 5. Our major or notrump over partner's minor; not notrump at the four level.
    if (bid > 'g' && partners < kHeartLetter && !notrumpAtFour) {
        strain = bid;
        return;
    }
    // 6, 7. Without support for our bid: partner's strain with four, or three good enough.
    if (shortInOurLastBidSuit()) {
        if (callSuitLength >= 4) {
            strain = partners;
            return;
        }
        const bool goodTop = cardOf(partners, 1) >= kJack;
        if (callSuitLength == 3 && partners >= kHeartLetter &&
            (!ourConvention("myACOLF") || goodTop)) {
            strain = partners;
            return;
        }
        if (callSuitLength == 3 && isMinorLetter(partners) && goodTop && r.bidSuitLength <= 2) {
            strain = partners;
            return;
        }
    }
    // 8. Our bid strain with three cards, unless partner's major is the only fit.
    if (bid > 'g' || partners < kHeartLetter || callSuitLength <= 3) {
        if (r.bidSuitLength >= 3) strain = bid;
        return;
    }
    strain = partners;
}

// A preference names one of our side's recorded strains, ours or partner's; where the records
// hold no strain (calls made on the bidding box leave them empty) there is none to prefer,
// and the choice goes on without one. Our last bid in a suit the opponents bid first was a cue
// bid of theirs and names no holding: it is no strain to prefer, and the preference goes to
// partner's last call, unless that was a double or a cue bid of theirs too.
void choosePreferenceStrain(const NaturalRebid& r, std::int32_t bidTotal, std::int32_t callTotal,
                            char& strain) {
    char chosen = strain;
    pickPreferenceStrain(r, bidTotal, callTotal, chosen);
    if (chosen == r.bidStrain && opponentsBidSuitFirst(r.bidStrain)) {
        const bool partnersNatural =
            r.lastCallMark != kDoubledMark && !opponentsBidSuitFirst(r.lastCallStrain);
        chosen = partnersNatural ? r.lastCallStrain : strain;
    }
    if (isStrainChar(chosen)) strain = chosen;
}

// Where the strain choice goes on.
enum class Next {
    GeneralChoice,  // the general choice runs while no strain is chosen
    Checks,         // straight to the checks and levels
};

// W1 to W4: support at the one level, partner's new major over interference, a major fit,
// minor length.
bool weakStrainRules(NaturalRebid& r) {
    const AGlobal& g = sharedGlobal();
    // W1. Four cards of partner's one-level suit.
    if (g.callLevel == '1' && partnerLastCallStrainIndex() > 0 &&
        lengthOfSuit(partnerLastCallStrainIndex()) >= 4) {
        r.strain = r.lastCallStrain;
        return true;
    }
    // W2. Partner's new major at the three level over interference, with shortness in theirs.
    const char theirs = theirLastBid(kCallStrain);
    if (r.lastCallStrain != kNotrumpLetter && r.lastCallLevel == '3' &&
        isMajorLetter(r.bidStrain) && r.bidStrain != r.lastCallStrain &&
        isMajorLetter(r.lastCallStrain) && r.callSuitLength >= 4 && r.bidSuitLength < 4 &&
        g.combinedPoints >= 10 && r.theirStrain != kUnset &&
        (suitWithLength(1) == theirs || suitWithLength(0) == theirs)) {
        r.strain = r.lastCallStrain;
        return true;
    }
    // W3. Three cards of partner's major.
    if (isSuitLetter(r.bidStrain) && r.bidSuitLength >= 3 && isMajorLetter(r.bidStrain)) {
        r.strain = r.bidStrain;
        return true;
    }
    // W4. Four diamonds, four of partner's minor under Acol, or five clubs.
    if (isSuitLetter(r.bidStrain) && r.bidSuitLength >= 4 &&
        (r.bidStrain == kDiamondLetter || ourConvention("myACOLF") ||
         (r.bidSuitLength >= 5 && r.bidStrain == kClubLetter))) {
        r.strain = r.bidStrain;
        return true;
    }
    return false;
}

// W7: a 4-3-3-3 hand with an ace raises partner's 2NT in a quiet auction.
bool notrumpRaiseOfTwoNotrump(const NaturalRebid& r) {
    const AGlobal& g = sharedGlobal();
    if (!(g.callLevel == '2' && (r.bidStrain == kUnset || r.bidStrain <= 'g') &&
          r.theirStrain == kUnset && rhoPassedSinceMyBid() && g.callStrain == kNotrumpLetter)) {
        return false;
    }
    if (notFour333() != 0 || aceCount() == 0) return false;
    return g.bidderHcp >= 10 ||
           (g.bidderHcp >= 7 && g.bidderHcp <= 9 && ourConvention("myT15_17")) ||
           (g.bidderHcp >= 6 && g.bidderHcp <= 9 && ourConvention("myT16_18"));
}

// The weak-hand choice, 9 points or fewer.
Next weakHandChoice(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    if (weakStrainRules(r)) return Next::GeneralChoice;
    // No strain yet: a preference at the one level, the fourth suit in spades, or nothing.
    if (g.callLevel == '1' && g.combinedPoints >= 10) {
        choosePreferenceStrain(r, r.bidTotal, r.callTotal, r.strain);
    } else if (g.levelAdvanced && ourHighestSuitBid() == kNoStrain && lengthOf(kSpadeLetter) >= 4 &&
               g.callLevel == '1' && g.callStrain == kHeartLetter &&
               unbidFourthSuit(r.jumpShifted) == kSpadeLetter) {
        prepareFourthSuitForcing(r.strain);
    } else {
        g.newBidLevel = '1';
        clearJumpShift();
    }
    if (r.strain != kNoStrain) return Next::GeneralChoice;

    // W5. A good six-card major at the one level in a quiet auction.
    if (g.callLevel == '1' && r.callSuitLength <= 3 && g.combinedPoints >= 6 &&
        r.longestLength >= 6 && r.longestIsMajor() && cardOf(r.longestStrain, 6) >= 5 &&
        r.theirStrain == kUnset) {
        r.strain = r.longestStrain;
        return Next::GeneralChoice;
    }
    // W6. Pass with five or fewer at the one level in a quiet auction.
    if (g.callLevel == '1' && g.bidderHcp <= 5 && r.theirStrain == kUnset) {
        r.passDecided();
        return Next::GeneralChoice;
    }
    // W7. 3NT over partner's 2NT.
    if (notrumpRaiseOfTwoNotrump(r)) {
        g.bidDecidedFlag = 1;
        r.strain = kNotrumpLetter;
        return Next::Checks;
    }
    // W8. A long suit with few honours over interference at the one level.
    if (g.callLevel == '1' && r.theirStrain != kUnset && r.theirStrain != r.longestStrain &&
        theirSeatMark() != kUnset && r.callSuitLength <= 3 && rhoPassedSinceMyBid() &&
        g.callStrain != kNotrumpLetter && g.bidderExtraPoints <= 1 && r.longestLength >= 6 &&
        playingTricksLongSuit() + r.longestLength >= 8) {
        r.strain = r.longestStrain;
        return Next::GeneralChoice;
    }
    // W9. Notrump at the one level over interference, or after their pass over a suit.
    if (g.callLevel == '1' &&
        (r.theirStrain != kUnset || (rhoPassedSinceMyBid() && g.callStrain != kNotrumpLetter))) {
        r.strain = kNotrumpLetter;
        return Next::Checks;
    }
    const bool partnersBid = NaturalRebid::partnerMadeCurrentBid();
    if (partnersBid && g.combinedPoints <= 11 && r.theirStrain != kUnset && r.callSuitLength == 4 &&
        g.callLevel >= '3') {
        // W10. Pass over partner's high bid in a contested auction.
        r.passDecided();
    } else if (partnersBid &&
               (g.callLevel >= '3' || (g.callLevel == '2' && r.longestStrain < g.callStrain))) {
        // W11. Preference.
        choosePreferenceStrain(r, r.bidTotal, r.callTotal, r.strain);
    } else if ((r.lastCallLevel == '1' ||
                (r.lastCallLevel == '2' && r.longestStrain > r.lastCallStrain)) &&
               g.callLevel <= '3' && r.longestLength >= 6 && cardOf(r.longestStrain, 1) >= kJack &&
               r.theirStrain != r.longestStrain &&
               unbidFourthSuit(r.jumpShifted) != r.longestStrain) {
        // W12. Our own good six-card suit.
        r.strain = r.longestStrain;
    } else if (g.callLevel <= '3' && r.theirStrain == kUnset && g.bidderPoints >= 6 &&
               partnerMadeJumpShift() && isBalanced()) {
        // W13. Notrump after partner's jump shift.
        r.strain = kNotrumpLetter;
        return Next::Checks;
    } else if (g.callLevel >= '3' && r.theirStrain == kUnset && g.combinedPoints >= 6 &&
               partnerMadeJumpShift() && r.callSuitLength >= 4) {
        // W14. Support for partner's jump shift: five of his minor with values.
        if (isMinorLetter(r.lastCallStrain) && g.callLevel <= '3' && g.combinedPoints >= 9) {
            g.newBidLevel = '5';
            setOurJumpBid();
        }
        r.strain = r.lastCallStrain;
    }
    return Next::GeneralChoice;
}

// G6: partner repeated our last bid's strain, or we have no bid recorded.
void sameStrainOrNoBid(NaturalRebid& r) {
    const AGlobal& g = sharedGlobal();
    if (theirSideBidFlag() && theirSavedCallA(kCallLevel) >= '3') {
        r.passDecided();
    } else if (r.bidStrain == r.lastCallStrain && !ourSideMadeJumpBid() &&
               ourSideMadeTwoOverOne() && r.callSuitLength <= 2 && g.bidderPoints <= 11) {
        r.passDecided();
    } else if (r.bidStrain == r.lastCallStrain) {
        if (r.callSuitLength >= 3 ||
            (r.callSuitLength == 2 && cardOf(r.lastCallStrain, 1) >= kJack)) {
            r.strain = r.lastCallStrain;
        }
    } else if (r.callSuitLength >= 4) {
        r.strain = r.lastCallStrain;
    } else if (r.callSuitLength == 3) {
        const bool goodTop = cardOf(r.lastCallStrain, 1) >= kJack;
        if (r.lastCallStrain >= kHeartLetter ? (!ourConvention("myACOLF") || goodTop) : goodTop) {
            r.strain = r.lastCallStrain;
        }
    }
}

// The general choice, while no strain is chosen.
void generalChoice(NaturalRebid& r) {
    AGlobal& g = sharedGlobal();
    // G1. A six-card major with a good top over partner's minor.
    if ((r.lastCallStrain == kClubLetter || r.lastCallStrain == kDiamondLetter) &&
        r.longestLength >= 6 && r.longestIsMajor() && cardOf(r.longestStrain, 1) >= kJack &&
        ((g.bidderPoints >= 9 && g.bidderPoints <= 11 && g.callLevel <= '2') ||
         (g.bidderPoints >= 12 && g.callLevel <= '3'))) {
        g.bidDecidedFlag = 1;
        r.strain = r.longestStrain;
        return;
    }
    // G2. Fourth suit forcing in spades over partner's one-level hearts (Advanced).
    if (g.levelAdvanced && ourHighestSuitBid() == kNoStrain && lengthOf(kSpadeLetter) >= 4 &&
        g.callLevel == '1' && g.callStrain == kHeartLetter &&
        unbidFourthSuit(r.jumpShifted) == kSpadeLetter) {
        prepareFourthSuitForcing(r.strain);
        return;
    }
    // G3. Notrump instead of the fourth suit (Advanced): two with 11-12, three with more.
    if (g.levelAdvanced && g.callLevel == '1' && g.bidderHcp >= 11 &&
        g.callStrain != kNotrumpLetter && unbidFourthSuit(r.jumpShifted) == kSpadeLetter) {
        setJumpShift(r.strain);
        g.newBidLevel = g.bidderPoints < 13 ? '2' : '3';
        r.strain = kNotrumpLetter;
        g.callAlertFlags[kAlertJumpShift] = 0;
        setOurSideGameForcing(0);
        return;
    }
    // G4. A passed hand's jump in partner's suit with four-card support.
    if (r.callSuitLength <= 2 && r.lastCallStrain != kNotrumpLetter &&
        r.lastCallStrain != r.bidStrain && g.callLevel == '1' && dealtLengthInOurSavedSuit() <= 5 &&
        r.bidSuitLength >= 4 && g.combinedPoints >= 10 && isPassedHand()) {
        r.strain = r.bidStrain;
        g.newBidLevel = '3';
        setOurJumpBid();
        raiseOurHighestSuitBid(r.strain);
    } else if (r.savedStrain <= kDiamondLetter && r.bidStrain <= kDiamondLetter &&
               g.bidderPoints >= 9 && dealtLengthInOurSavedSuit() >= 5 && r.bidTotal <= 7 &&
               r.callTotal <= 6 && (r.callSuitLength >= 3 || r.bidSuitLength <= 3)) {
        // G5. Back to our own long minor.
        r.strain = r.savedStrain;
    } else if (r.bidTotal == 0 || r.bidStrain == r.lastCallStrain) {
        // G6. Partner repeated his suit, or we have no bid.
        sameStrainOrNoBid(r);
    } else {
        // G7. Preference.
        choosePreferenceStrain(r, r.bidTotal, r.callTotal, r.strain);
    }
}

}  // namespace

void chooseNaturalRebid(Flag& callChosen, char& strain) {
    AGlobal& g = sharedGlobal();
    NaturalRebid r(callChosen, strain);
    loadValues(r);
    strain = kNoStrain;
    g.newBidLevel = '1';
    Next next = Next::GeneralChoice;
    if (g.bidderPoints <= 9) next = weakHandChoice(r);
    if (next == Next::GeneralChoice && strain == kNoStrain) generalChoice(r);
    naturalRebidChecksAndLevels(r);
}
