// Rules D1 to D12 of the responder's first bid: the penalty double of their bid in our equal
// two-suiter, the weak raises of partner's major, one spade over one heart, the bids of equal
// two-suiters, the Acol and Advanced-level suit bids and raises, the strong cue bid and the
// pass with a weak long suit. Each rule runs only while no call is chosen.
#include "engine/bidding/continuations/competitive_response_context.h"
#include "engine/bidding/responses/new_suit_choice.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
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
bool weakValues() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= 6 && points <= 9;
}
std::int32_t spades() {
    return lengthOf(kSpadeLetter);
}

// D1. Their suit is one of our equal long suits: double for penalty with it headed by the
// jack or better (not with negative doubles); else the caller passes. Once the contract is
// doubled or redoubled there is no penalty double to make: a double there would be a redouble
// of partner's doubled overcall.
void penaltyDoubleOfOurSuit(CompetitiveResponseContext& c, char twoSuiterTop) {
    const AGlobal& g = sharedGlobal();
    if (c.theirStrain != twoSuiterTop || g.bidderPoints < 10 || g.keepContractMark) return;
    if (!ourConvention("myNegDblF") && workRank(c.theirIdx, 1) >= kJack &&
        !isDoubledMark(g.callBidder)) {
        decideDouble(c.decided);
    } else {
        c.passNow = 1;
    }
}

// D2 to D4. Weak hands (6 to 9 points) opposite partner's major, unopposed.
void weakMajorResponses(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    if (!weakValues() || g.keepContractMark || c.theirStrain != kUnset) return;
    const bool major = isMajorLetter(c.callStrain);
    // D2. Five trumps and a short suit: game.
    if (c.support >= 5 && major && shortSomewhere()) {
        responseBid(c, '4', c.callStrain);
        raiseOurHighestSuitBid(c.callStrain);
        return;
    }
    if (g.combinedPoints > 10) return;
    // D3. Five spades opposite one heart: one spade, or the heart raise with exactly five
    // spades and three hearts outside Acol.
    if (c.callStrain == kHeartLetter && spades() >= 5 && c.support <= 3) {
        if (spades() == 5 && c.support == 3 && !acol()) {
            responseBid(c, '1', kHeartLetter);
            raiseOurHighestSuitBid(kHeartLetter);
        } else {
            responseBid(c, '1', kSpadeLetter);
            setOurSideFlagB();
        }
        return;
    }
    // D4. The weak raise: the limit jump with 10 HCP and a fit or shortness, game with five
    // trumps, else the single raise.
    if (major && (c.support >= 4 || (c.support == 3 && !acol()))) {
        char level = c.support >= 5 ? '4' : '1';
        if (ourConvention("myLmtRF") && g.bidderHcp >= 10 && g.callLevel == '1' &&
            (c.support >= 4 || hasVoid() || hasSingleton())) {
            level = '3';
            setOurJumpBid();
            raiseAlert(g.alertLimitR, kAlertLimitRaise);
        }
        responseBid(c, level, c.callStrain);
        raiseOurHighestSuitBid(c.callStrain);
    }
}

// D5 and D6. Equal two-suiters, unopposed.
void equalTwoSuiterBids(CompetitiveResponseContext& c, char twoSuiterTop) {
    AGlobal& g = sharedGlobal();
    if (g.keepContractMark || c.theirStrain != kUnset || twoSuiterTop == '0') return;
    const bool naturalValues = !ourConvention("myForcing1NTF") && g.bidderPoints >= 10;
    // D5. Six-six, our side's seat mark taken by them: the other suit, when we made our
    // side's last bid ourselves.
    const char other = firstOtherFiveCardSuit();
    if (g.actingLetter == c.bidder && (naturalValues || (g.bidderHcp >= 9 && hasVoid())) &&
        lengthOf(twoSuiterTop) >= 6 && theirSeatMark() != kUnset && other != '0') {
        responseBid(c, '1', other);
        return;
    }
    // D6. The top suit; a jump raise of partner's minor without inverted minors.
    if (!naturalValues && g.bidderHcp < 13) return;
    responseBid(c, '1', twoSuiterTop);
    if (twoSuiterTop == c.bidStrain) {
        raiseOurHighestSuitBid(twoSuiterTop);
        if (g.callLevel == '1' && g.combinedPoints >= 10 && g.callBidder == partnerLetter() &&
            isMinorLetter(twoSuiterTop) && !ourConvention("myZelInvMinorR")) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
    } else if (twoSuiterTop < c.bidStrain && c.callStrain != kNoStrain) {
        setOurTwoOverOne();
    }
}

// D7 to D10. Unopposed suit bids and raises with 6 points or more.
void unopposedSuitBids(CompetitiveResponseContext& c, char twoSuiterTop) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 6 || g.keepContractMark || c.theirStrain != kUnset) return;
    // D7. Acol: a four-card suit above partner's.
    if (acol() && c.longLen >= 4 && c.longSuit > c.bidStrain) {
        responseBid(c, '1', c.longSuit);
        return;
    }
    if (g.callLevel != '1') return;
    // D8. Advanced: the four-card major of a 5-4 hand with a long minor, above partner's suit.
    const char major = fourCardMajorToShow();
    if (g.levelAdvanced && c.longLen == 5 && (c.longIdx == kClubs || c.longIdx == kDiamonds) &&
        isMajorLetter(major) && major > c.callStrain) {
        responseBid(c, '1', major);
        return;
    }
    // D9. Advanced: the simple raise of partner's major, unless one heart meets four spades
    // with two honours.
    const bool goodSpadesOverHeart = c.callStrain == kHeartLetter && spades() >= 4 &&
                                     workRank(kSpades, 2) >= kJack;
    if (g.levelAdvanced && (c.support >= 4 || (c.support == 3 && !acol())) &&
        isMajorLetter(c.callStrain) && !goodSpadesOverHeart) {
        responseBid(c, '1', c.callStrain);
        raiseOurHighestSuitBid(c.callStrain);
        return;
    }
    // D10. The higher suit of an equal two-suiter above partner's, with short support.
    if (c.support <= 2 && twoSuiterTop > c.callStrain) {
        responseBid(c, '1', twoSuiterTop);
        if (twoSuiterTop < c.bidStrain) setOurTwoOverOne();
    }
}

// D11. A strong hand with support for partner's major over their bid: the cue bid, forcing
// to game.
void strongCueBid(CompetitiveResponseContext& c, char twoSuiterTop) {
    AGlobal& g = sharedGlobal();
    if (g.bidderHcp >= 14 && isMajorLetter(c.bidStrain) && !c.passNow && !g.keepContractMark &&
        c.theirStrain != kUnset && twoSuiterTop == '0' && c.theirIdx >= kSpades &&
        lengthOf(c.theirStrain) < 4 && c.longLen <= 4 && c.support >= 3) {
        responseBid(c, '1', c.theirStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        c.forcingMade = 1;
    }
}

// D12. A weak hand with a poor long suit and no fit for partner's major: pass (a five-count
// with spades may still speak at the one level, unopposed).
void passWithAWeakLongSuit(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp > 5 || !isMajorLetter(c.bidStrain) || g.keepContractMark || c.support > 2 ||
        c.longLen < 5 || c.longLen > 7 || workRank(c.longIdx, 1) > kTen) {
        return;
    }
    const bool fiveCountWithSpades = g.bidderHcp == 5 && g.combinedPoints >= 9 &&
                                     c.longIdx == kSpades && c.theirStrain == kUnset &&
                                     g.callLevel == '1';
    if (!fiveCountWithSpades) c.passNow = 1;
}

}  // namespace

void weakAndTwoSuiterRules(CompetitiveResponseContext& c) {
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    // D1. The penalty double of their bid in our equal two-suiter.
    if (!c.decided) penaltyDoubleOfOurSuit(c, twoSuiterTop);
    // D2 to D4. Weak raises and one spade over one heart.
    if (!c.decided) weakMajorResponses(c);
    // D5 and D6. Equal two-suiters.
    if (!c.decided) equalTwoSuiterBids(c, twoSuiterTop);
    // D7 to D10. Unopposed suit bids and raises.
    if (!c.decided) unopposedSuitBids(c, twoSuiterTop);
    // D11. The strong cue bid.
    if (!c.decided) strongCueBid(c, twoSuiterTop);
    // D12. The pass with a weak long suit.
    if (!c.decided) passWithAWeakLongSuit(c);
}
