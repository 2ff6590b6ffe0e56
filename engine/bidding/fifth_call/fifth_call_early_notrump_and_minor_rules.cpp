// The second stretch of the fifth call's early rules: the second Lebensohl rule, the answer to
// partner's 4NT after our 1NT and Stayman, the Lebensohl pass after our double, the rebids after
// new-minor forcing, and the slam rules of an agreed inverted minor.
#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/key_card_late_decision.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/suit_finders.h"

namespace {

using early_terms::currentBidIsPartners;
using early_terms::isActing;

bool lastBidIsOneNotrump(const FifthCallEarlyContext& c) {
    return c.lastBidLevel == '1' && c.lastBidStrain == kNotrumpLetter;
}

// Rule 1. Lebensohl: partner's major or notrump over their defence, three cards held: raise it.
bool secondLebensohlRule(FifthCallEarlyContext& c) {
    if (!(ourConvention("myLebensohlF") && lastBidIsOneNotrump(c) &&
          c.savedDStrain == kClubLetter && c.lastCallLen >= 3 && currentBidIsPartners() &&
          c.theirBidLetter != kDoubledMark && theirSeatMark() != kUnset &&
          majorOrNotrump(c.lastCallStrain) && !isGameContract() &&
          c.savedAStrain == kNotrumpLetter)) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastCallStrain);
    earlyBidAt(c, '1', c.lastCallStrain);
    return true;
}

// Partner's 4NT after our notrump and Stayman, no suit agreed and no ace ask under way.
bool partnersFourNotrumpAfterStayman(const FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.lastBidStrain == kNotrumpLetter && isActing(c.lastBidBidder) && g.callLevel == '4' &&
           g.callStrain == kNotrumpLetter && currentBidIsPartners() && c.highSuit == kNoStrain &&
           c.slamState == kUnset && ourSideBidStayman();
}

// Rule 2. A maximum 1NT that is not 4-3-3-3: a four-card minor on the way, else notrump.
bool minorOrNotrumpOverFourNotrump(FifthCallEarlyContext& c) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    const bool maximum = hcp >= 18 || (hcp >= 15 && ourConvention("myT15_17")) ||
                         (hcp >= 16 && ourConvention("myT16_18"));
    if (!(c.lastBidLevel == '1' && notFour333() != 0 && maximum)) return false;
    char strain = kNotrumpLetter;
    if (lengthOf(kClubLetter) >= 4) {
        strain = kClubLetter;
    } else if (lengthOf(kDiamondLetter) >= 4) {
        strain = kDiamondLetter;
    }
    earlyBid(c, strain);
    return true;
}

// Rule 3. The values for 6NT; after 2NT and Stayman with no four-card major and a minor headed
// below the queen, 21 HCP.
bool sixNotrumpOverFourNotrump(FifthCallEarlyContext& c) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    const bool enough = notrumpRangeSlamValues();
    const bool weakMinorsAfterTwoNotrump =
        c.lastBidLevel == '2' && ourSideBidStayman() && lengthOf(kSpadeLetter) <= 3 &&
        lengthOf(kHeartLetter) <= 3 &&
        !(cardOf(kClubLetter, 1) >= kQueen && cardOf(kDiamondLetter, 1) >= kQueen);
    if (!enough || (weakMinorsAfterTwoNotrump && hcp < 21)) return false;
    earlyBidAt(c, '6', kNotrumpLetter);
    return true;
}

// Rule 4. Lebensohl after our 1NT, partner having doubled their defence: pass.
bool lebensohlPassAfterDouble(const FifthCallEarlyContext& c) {
    return ourConvention("myLebensohlF") && lastBidIsOneNotrump(c) && theirSeatMark() != kUnset &&
           c.theirBidLetter != kDoubledMark && c.savedALetter == kDoubledMark;
}

// Rule 5. Our side defended against their 1NT (our bid, or our double under Brozel), partner
// spoke last, and we play one of the defences that has rebids of its own.
bool defenceToTheirNotrumpContinues(const FifthCallEarlyContext& c) {
    static constexpr const char* kDefences[] = {
        "myAstroF",       "myBrozelF", "myRpstraF",   "myBeckerF",
        "myCappellettiF", "myLandyF",  "myD_O_N_TF",  "myTransf_overF"};
    bool defencePlayed = false;
    for (const char* defence : kDefences) defencePlayed = defencePlayed || ourConvention(defence);
    return c.theirBidLevel == '1' && c.theirBidStrain == kNotrumpLetter &&
           c.theirBidLetter != kDoubledMark &&
           (isActing(c.lastBidBidder) ||
            (c.lastBidBidder == kDoubledMark && ourConvention("myBrozelF"))) &&
           c.lastCallBidder == partnerLetter() && theirSeatMark() == kUnset && defencePlayed;
}

// Rule 5b. The defence's own rebid; partner's 4NT under Brozel asks for aces, and the answer
// is bid at once.
void defenceRebidOverTheirNotrump(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallLevel == '4' && c.lastCallStrain == kNotrumpLetter &&
        g.auctionLetterPair[2] == partnerLetter() && ourConvention("myBrozelF")) {
        answerAceAsk();
        c.decided = 1;
        return;
    }
    defenceFifthCallChoice(c.passWanted, c.strain);
    if (c.passWanted) return;
    if (!isSuitLetter(c.strain) && c.strain != kNotrumpLetter) {
        // The defence's rules chose nothing: no bid in no strain, the seat passes.
        earlyPass(c);
        return;
    }
    c.decided = 1;
    makeCall(c.strain);
}

// The new-minor-forcing auction: partner's new minor at the two level after our 1NT rebid.
bool newMinorForcingApplies(const FifthCallEarlyContext& c) {
    return ourConvention("myNwMinorF") && c.lastCallStrain != c.theirStrain &&
           c.lastCallStrain != c.theirBidStrain && c.theirBidStrain != kUnset &&
           c.lastCallLevel == '2' && isMinorLetter(c.lastCallStrain) &&
           c.lastCallStrain != c.lastBidStrain && c.savedDLevel == '1' &&
           c.savedDStrain == kNotrumpLetter &&
           (isMinorLetter(c.lastBidStrain) ||
            (c.lastBidStrain == kHeartLetter && c.savedAStrain == kSpadeLetter)) &&
           c.flagB;
}

// Rule 13. The cheapest bid in the strain, with the consult alert when it is on.
void alertedCheapestBid(FifthCallEarlyContext& c, char strain) {
    AGlobal& g = sharedGlobal();
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
    earlyBidAt(c, '1', strain);
}

// Rule 12. The strain still to show: spades, else diamonds or hearts after partner's clubs;
// the other major after partner's diamonds.
char newMinorFallbackStrain(const FifthCallEarlyContext& c) {
    if (c.lastCallStrain == kClubLetter) {
        if (c.savedAStrain != kSpadeLetter) return kSpadeLetter;
        return lengthOf(kDiamondLetter) >= 5 ? kDiamondLetter : kHeartLetter;
    }
    return c.savedAStrain == kSpadeLetter ? kHeartLetter : kSpadeLetter;
}

// Rules 6 to 13. Our rebid over partner's new minor.
void newMinorForcingRebid(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    const bool flat = notFour333() == 0;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool fourteenOrFifteen = points == 14 || points == 15;
    const char major = unbidSuitFiveOrGoodFourExcept();
    // Rule 6. Three-card support and a five-card or good four-card major of our own: the major.
    if (!flat && hcp >= 12 && points <= 15 && c.recordedLen == 3 && isMajorLetter(major)) {
        earlyBid(c, major);
        return;
    }
    // Rule 7. Three-card support for partner's first suit: raise it, jumping with a maximum.
    if ((hcp >= 12 || (hcp == 11 && !flat)) && points <= 15 && c.recordedLen == 3) {
        raiseOurHighestSuitBid(c.savedAStrain);
        if (points >= 14 || (hcp >= 13 && flat)) {
            setOurJumpBid();
            earlyBidAt(c, '3', c.savedAStrain);
        } else {
            earlyBidAt(c, '1', c.savedAStrain);
        }
        return;
    }
    // Rule 8. A doubleton in partner's first suit with a maximum, or 13 HCP and a five-card
    // suit: partner's minor with five of it, else notrump.
    if (c.recordedLen == 2 && (fourteenOrFifteen || (hcp == 13 && c.longLen >= 5))) {
        if (c.lastCallLen >= 5) {
            raiseOurHighestSuitBid(c.lastCallStrain);
            earlyBidAt(c, '1', c.lastCallStrain);
        } else {
            earlyBidAt(c, '1', kNotrumpLetter);
        }
        return;
    }
    // Rule 9. A balanced 16 points or more with a doubleton in partner's suit: 3NT.
    if (!fourteenOrFifteen && points >= 15 && c.recordedLen == 2 && isBalanced()) {
        setJumpShift(kNotrumpLetter);
        earlyBidAt(c, '3', kNotrumpLetter);
        return;
    }
    // Rule 10. Five cards in partner's minor: raise it.
    if (c.lastCallLen >= 5) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        alertedCheapestBid(c, c.lastCallStrain);
        return;
    }
    // Rule 11. Partner's clubs after our diamonds, five or six diamonds: diamonds again.
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    if (c.lastCallStrain == kClubLetter && c.lastBidStrain == kDiamondLetter && diamonds >= 5 &&
        diamonds <= 6) {
        alertedCheapestBid(c, kDiamondLetter);
        return;
    }
    // Rule 12. The strain still to show; over an opponent's higher bid with less than 13
    // points together, a pass.
    const char strain = newMinorFallbackStrain(c);
    if (!currentBidIsPartners() && strain <= g.callStrain && g.callLevel > '1' &&
        g.combinedPoints < 13) {
        earlyPassAndEnd(c);
        return;
    }
    alertedCheapestBid(c, strain);
}

// The agreed inverted minor with key-card asks: no interference, our 2-level raise of the
// minor partner opened.
bool invertedMinorAgreed(const FifthCallEarlyContext& c) {
    return c.theirBidLetter == kUnset && c.savedALevel == '2' && isMinorLetter(c.lastBidStrain) &&
           c.lastBidStrain == c.savedAStrain && isMinorLetter(c.highSuit);
}

// Rules 14 to 16. The slam rules of the agreed minor under key-card asks.
bool keyCardMinorRules(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(ourConvention("myRKCF") && ourConvention("myZelInvMinorR") && invertedMinorAgreed(c))) {
        return false;
    }
    // Rule 14. Our jump to four of the minor answered: the key-card decision places the
    // contract, asks on, or passes.
    if (c.savedDStrain == c.highSuit && c.savedDLevel == '4' && ourSideMadeJumpBid()) {
        decideLateKeyCardSlam(c.decided, c.passWanted, c.strain);
        if (!c.passWanted) makeCall(c.strain);
        return true;
    }
    // Rule 15. Partner's minor at the three level, a balanced 14 with the unbid suit stopped:
    // notrump.
    if (c.savedDStrain == c.highSuit && c.lastCallLevel == '3' && c.lastCallStrain == c.highSuit &&
        g.bidderHcp >= 14 && firstUnbidSuitStopped() && isBalanced()) {
        earlyBidAt(c, '1', kNotrumpLetter);
        return true;
    }
    // Rule 16. Partner's new suit at the three level, slam values and two aces: ask for aces.
    if (c.savedDStrain != c.highSuit && c.savedDStrain != kNotrumpLetter &&
        c.lastCallLevel == '3' && c.lastCallStrain != c.highSuit &&
        c.lastCallStrain != kNotrumpLetter &&
        ((g.bidderHcp >= 18 && hasSingleton()) || g.combinedPoints >= 20) && aceCount() >= 2 &&
        !hasVoid()) {
        askForAcesFourNotrump(c.decided, c.strain);
        makeCall(c.strain);
        return true;
    }
    return false;
}

// Rule 17. Inverted minors without key-card asks: partner's 3NT after his jump shift, slam
// values with shortness and two aces: plain Blackwood.
bool plainAceAskOverInvertedMinor(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(!ourConvention("myRKCF") && ourConvention("myZelInvMinorR") && invertedMinorAgreed(c) &&
          c.lastCallStrain == kNotrumpLetter && c.lastCallLevel == '3' &&
          c.savedDStrain != c.highSuit && c.savedDStrain != kNotrumpLetter &&
          partnerMadeJumpShift() && g.combinedPoints >= 19 && shortSomewhere() &&
          aceCount() >= 2)) {
        return false;
    }
    suspendConventionSwitches();
    askForAcesFourNotrump(c.decided, c.strain);
    makeCall(c.strain);
    return true;
}

}  // namespace

void earlyNotrumpDefenceAndMinorRules(FifthCallEarlyContext& c) {
    if (!earlyOpen(c)) return;
    // Rule 1. Second Lebensohl rule.
    if (secondLebensohlRule(c)) return;
    if (partnersFourNotrumpAfterStayman(c)) {
        // Rule 2. A four-card minor or notrump over partner's 4NT.
        if (minorOrNotrumpOverFourNotrump(c)) return;
        // Rule 3. 6NT.
        if (sixNotrumpOverFourNotrump(c)) return;
    }
    // Rule 4. Lebensohl pass after our double.
    if (lebensohlPassAfterDouble(c)) {
        earlyPass(c);
        return;
    }
    // Rule 5. Partner's call after our defence to their 1NT.
    if (defenceToTheirNotrumpContinues(c)) {
        if (c.slamState != kUnset) {
            // 5a. A slam conversation runs: its step takes the turn, and the routine ends.
            dispatchSlamAskState(c.decided);
            c.ended = true;
            return;
        }
        // 5b.
        defenceRebidOverTheirNotrump(c);
        return;
    }
    // Rules 6 to 13. New-minor forcing.
    if (newMinorForcingApplies(c)) {
        newMinorForcingRebid(c);
        return;
    }
    // Rules 14 to 16. Key-card slam rules of an inverted minor.
    if (keyCardMinorRules(c)) return;
    // Rule 17. Plain Blackwood over an inverted minor.
    plainAceAskOverInvertedMinor(c);
}
