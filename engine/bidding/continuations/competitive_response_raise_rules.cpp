// Rules H and C3 to C14 of the responder's first bid: the raise group for hands that fit
// partner's suit with invitational values (11 or 12 combined). A first choice (a game or simple
// raise of partner's major, else the suit a take-out answer would bid), then the steps that
// shape it: a long-suit jump, the two-over-one note, a raise showing shortness in their suit,
// the minor raises, the alerts and the limit raise, and a plain raise when nothing survives.
#include "engine/bidding/continuations/competitive_response_context.h"
#include "engine/bidding/continuations/competitive_response_minor_raise.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

bool acol() {
    return ourConvention("myACOLF");
}
bool limitRaises() {
    return ourConvention("myLmtRF");
}

// Support worth a raise with invitational values: five cards, four (not opposite one club),
// or three in a major outside Acol.
bool invitationalFit(const CompetitiveResponseContext& c) {
    if (c.support >= 5) return true;
    if (c.support == 4) return !(c.callStrain == kClubLetter && c.callLevel == '1');
    return c.support == 3 && isMajorLetter(c.callStrain) && !acol();
}

// Step H: game or a simple raise in partner's major, else the suit a take-out answer bids.
void firstChoice(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool major = isMajorLetter(c.callStrain);
    // H1. Over their three-level call: game with five trumps; with 9 points or less and no
    // limit raises, the simple raise.
    if (major && (c.theirCallLevel == '3' || g.bidderPoints <= 9)) {
        if (c.support >= 5 && !g.levelBasic && c.theirCallLevel == '3') {
            responseBid(c, '4', c.callStrain);
        } else if (!limitRaises() && g.bidderPoints <= 9) {
            responseBid(c, '1', c.callStrain);
        }
    }
    // H2. Five trumps and 9 points or less: game in partner's major.
    if (major && !c.decided && c.support >= 5 && g.bidderPoints <= 9) {
        responseBid(c, '4', c.callStrain);
        g.bidDecidedFlag = 1;
    }
    // H3. The suit a take-out answer would bid.
    if (!c.decided && takeoutDoubleResponse('0', c.strain) == 1) c.decided = 1;
}

// C3. A seven-card suit headed by the jack or better above partner's minor: a jump to three.
void longSuitJump(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool support = (c.support <= 4 && c.callStrain == kDiamondLetter) ||
                         (c.support <= 4 && (acol() || c.bidStrain == kClubLetter)) ||
                         (c.support == 5 && c.bidStrain == kClubLetter && !acol());
    if (c.bidStrain <= 'g' && c.longLen >= 7 && c.longSuit > c.bidStrain &&
        workRank(c.longIdx, 1) >= kJack && g.callLevel == '1' && support) {
        c.strain = c.longSuit;
        sharedGlobal().newBidLevel = '3';
    }
}

// C4. A lower suit beside five of partner's suit is a two-over-one (with forcing 1NT, on 13
// HCP). True when the note is set, and the shortness raise is then not tried.
bool twoOverOneNote(const CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.strain == kNoStrain || (ourConvention("myForcing1NTF") && g.bidderHcp < 13)) {
        return false;
    }
    if (c.strain < c.callStrain && lengthOf(c.callStrain) >= 5 &&
        (g.callBidder == partnerLetter() || c.strain >= g.callStrain)) {
        setOurTwoOverOne();
        return true;
    }
    return false;
}

// C5. After their jump overcall, a raise that shows a void or singleton in their suit; else a
// lower suit without five of partner's is dropped.
void shortnessRaiseOrDrop(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool fewerThanFive = lengthOf(c.callStrain) < 5;
    const bool shortInTheirs = (hasVoid() && suitWithLength(0) == c.theirStrain) ||
                               (hasSingleton() && suitWithLength(1) == c.theirStrain);
    if (g.weakJumpOvercallLetter() != kUnset && ourSeatMark() == kUnset && g.callLevel <= '3' &&
        (g.callLevel == '2' || c.callStrain > c.theirStrain) && c.callStrain > c.strain &&
        fewerThanFive && shortInTheirs) {
        responseBid(c, '1', c.callStrain);
        g.bidDecidedFlag = 1;
        return;
    }
    if (c.strain < c.callStrain && fewerThanFive) c.decided = 0;
}

// Partner's minor chosen with no opponents' bid.
bool unopposedMinorRaise(const CompetitiveResponseContext& c) {
    return c.theirStrain == kUnset && c.strain == c.bidStrain && c.strain <= 'g';
}

// C7. Inverted minors: the strong single raise is alerted.
void invertedMinorAlert(const CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool fit = (c.callStrain == kDiamondLetter && c.support >= 4) ||
                     (c.callStrain == kClubLetter && c.support >= 5);
    if (g.alertInvertMinorR && c.strain == c.bidStrain && ourConvention("myZelInvMinorR") &&
        c.theirStrain == kUnset && fit && g.callLevel == '1' && g.bidderPoints >= 10 &&
        lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3) {
        sharedGlobal().callAlertFlags[kAlertInvertedMinorRaise] = 1;
    }
}

// C8. Partner's suit raised over their three-level bid: competitive, the call is settled.
void raiseOverTheirThreeLevelBid(const CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.combinedPoints >= 11 && c.theirStrain != kUnset && c.strain == c.bidStrain &&
        c.strain > g.callStrain && theirLastBid(kCallLevel) == '3' &&
        theirLastBid(kCallLetter) == g.callBidder) {
        raiseOurHighestSuitBid(c.strain);
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
    }
}

// C10 to C12: the first that applies acts.
void majorOrFourLevelRaise(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    // C10. A weak hand's lower suit under partner's major becomes the raise.
    if (c.theirStrain == kUnset && isMajorLetter(c.callStrain) && c.strain < c.callStrain &&
        hcp <= 9) {
        c.strain = c.callStrain;
        raiseOurHighestSuitBid(c.callStrain);
        clearOurTwoOverOne();
        return;
    }
    // C11. The raise of partner's major; with limit raises, unopposed, the jump to three.
    if (c.strain == c.bidStrain && isMajorLetter(c.bidStrain)) {
        raiseOurHighestSuitBid(c.strain);
        const std::int32_t points = g.bidderPoints;
        const bool values = (hcp >= 10 && hcp <= 12) ||
                            (hcp <= 9 && points == 10 && c.longLen >= 5) ||
                            (hcp <= 9 && points == 9 && c.longLen >= 5 && hasSingleton());
        if (limitRaises() && c.theirStrain == kUnset && lengthOf(c.bidStrain) >= 4 && values) {
            g.newBidLevel = '3';
            setOurJumpBid();
            raiseAlert(g.alertLimitR, kAlertLimitRaise);
        }
        return;
    }
    // C12. Six of partner's minor and shortness over their bid: four of the minor.
    const bool longMinor = (c.strain == kDiamondLetter && c.support >= 6) ||
                           (c.strain == kClubLetter && c.support >= 6 && acol());
    if (c.theirStrain != kUnset && g.callLevel == '1' && g.callBidder != 'D' &&
        c.strain == c.bidStrain && longMinor && g.combinedPoints >= 9 &&
        g.combinedPoints <= 12 && (hasVoid() || hasSingleton())) {
        raiseOurHighestSuitBid(c.strain);
        g.newBidLevel = '4';
    }
}

// C13. Nothing survived: the plain raise, or one diamond over one club without five clubs.
void plainRaise(CompetitiveResponseContext& c) {
    sharedGlobal().newBidLevel = '1';
    if (c.bidStrain == kClubLetter && c.support <= 4 && c.theirStrain == kUnset) {
        c.strain = kDiamondLetter;
        c.decided = 1;
        return;
    }
    c.strain = c.callStrain;
    raiseOurHighestSuitBid(c.callStrain);
    c.decided = 1;
    if (unopposedMinorRaise(c)) minorRaiseRules(c.decided, c.raiseMade, c.strain);
}

}  // namespace

void invitationalRaiseRules(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t callSuit = strainIndex(c.callStrain);
    if (callSuit < kSpades || callSuit > kDiamonds) return;
    g.curSuit = callSuit;
    if (c.decided || g.combinedPoints < 11 || g.combinedPoints > 12 || !invitationalFit(c)) return;

    // H. The first choice.
    firstChoice(c);
    // C3. A long-suit jump.
    if (c.decided) longSuitJump(c);
    // C4 and C5. The two-over-one note, else the shortness raise or the dropped lower suit.
    if (c.decided && !twoOverOneNote(c)) shortnessRaiseOrDrop(c);
    // C6. Partner's minor, unopposed: the minor raise rules.
    if (c.decided && unopposedMinorRaise(c)) minorRaiseRules(c.decided, c.raiseMade, c.strain);
    // C7. The inverted-minor alert.
    if (c.decided) invertedMinorAlert(c);
    // C8. The raise over their three-level bid.
    if (c.decided) raiseOverTheirThreeLevelBid(c);
    // C9. Partner's minor, unopposed, is our highest suit named.
    if (c.decided && unopposedMinorRaise(c)) raiseOurHighestSuitBid(c.strain);
    // C10 to C12. The major raises and the four-level minor raise.
    if (c.decided) majorOrFourLevelRaise(c);
    // C13. The plain raise.
    if (!c.decided) plainRaise(c);
    // C14. Five clubs opposite partner's one club: clubs are our highest suit named.
    if (c.decided && c.support >= 5 && c.callStrain == kClubLetter && c.callLevel == '1' &&
        c.strain == c.callStrain && ourLastCall(kCallLetter) == partnerLetter()) {
        raiseOurHighestSuitBid(c.strain);
    }
}
