// Rules B1 to B6 of the responder's first bid: 1NT over their suit, a new suit with four-card
// support for partner's minor, the ace ask and the 3NT forcing raise of limit raises, notrump
// opposite a minor, and the direct raise of partner's spades. Each rule runs only while no call
// is chosen.
#include "engine/bidding/continuations/competitive_response_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

bool othersArePassedHands() {
    return lhoIsPassedHand() && rhoIsPassedHand() && partnerIsPassedHand() &&
           sharedGlobal().auctionCharC == '0';
}

namespace {

bool isFourThreeThreeThree() {
    return notFour333() == 0;
}
bool noMajorOfFour() {
    return lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3;
}

// B1. 1NT with their suit stopped: 10 to 12 points, or (forcing 1NT) up to 11 from an unpassed
// hand without a fit for partner's major or a four-card major.
void notrumpOverTheirSuit(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool forcing = ourConvention("myForcing1NTF");
    const bool natural = !forcing && points >= 10 && points <= 12;
    const bool forcingRange = forcing && c.bidStrain >= kHeartLetter &&
                              (points <= 11 || (points == 12 && isFourThreeThreeThree())) &&
                              !isPassedHand() && c.support <= 2 && noMajorOfFour();
    if (c.theirIdx < kSpades || c.theirIdx > kDiamonds || !(natural || forcingRange) ||
        g.callLevel > '1' || !checkTheirTransferOrBrozel(false)) {
        return;
    }
    responseBid(c, '1', kNotrumpLetter);
    if (forcing) {
        setOurSideFlagB();
        raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
    }
}

// B2. Opening values with four-card support for partner's minor: our own longest suit first.
void newSuitWithMinorSupport(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.keepContractMark && g.bidderPoints >= 13 && g.bidderPoints <= 15 && c.support >= 4 &&
        isMinorLetter(c.callStrain) && c.longIdx != 0 &&
        partnerLastCallStrainIndex() != c.longIdx) {
        responseBid(c, '1', c.longSuit);
    }
}

// B3 and B4. Limit raises: with four-card support for partner's major, 4NT with slam values
// (a singleton, or 19 combined), else the forcing 3NT raise with 13 to 18 combined.
void limitRaiseAceAskOrThreeNotrump(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    if (!ourConvention("myLmtRF") || c.bidStrain < kHeartLetter || c.support < 4 ||
        ourConvention("myJacoby2NT") || g.callLevel != '1' || c.theirStrain != kUnset) {
        return;
    }
    const std::int32_t combined = g.combinedPoints;
    // B3. The ace ask.
    if (!ourConvention("mySplinterF") && combined >= 15 && (hasSingleton() || combined >= 19) &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(c.raiseMade, c.strain);
        raiseOurHighestSuitBid(c.bidStrain);
        c.decided = 1;
        return;
    }
    // B4. The 3NT forcing raise.
    if (!ourConvention("myACOLF") && combined >= 13 && combined <= 18) {
        responseBid(c, '3', kNotrumpLetter);
        setOurSideFlagB();
        raiseOurHighestSuitBid(c.bidStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    }
}

// B5. Limit raises: notrump opposite a minor with the other three suits stopped and no short
// suit: 6NT with 19 HCP and two aces, 3NT with a balanced 16 to 18 (Acol: a 4-3-3-3 13 to
// 15); else the cheapest notrump. That last case names no level: the cheapest notrump is the
// limit bid the smaller hands make, where the level an earlier call left could jump to game.
void notrumpOppositeAMinor(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    if (!ourConvention("myLmtRF") || c.bidStrain > kDiamondLetter || g.callLevel != '1' ||
        hcp < 10 || c.theirStrain != kUnset || stoppedSuitCount(false) != 3 || hasVoid() ||
        hasSingleton() || c.longLen > 4) {
        return;
    }
    const bool acol = ourConvention("myACOLF");
    char level = '1';
    if (hcp >= 19 && aceCount() >= 2 && isBalanced()) {
        level = '6';
    } else if (hcp >= 16 && hcp <= 18 && noMajorOfFour() && !acol && isBalanced()) {
        level = '3';
    } else if (hcp >= 13 && hcp <= 15 && acol && isFourThreeThreeThree()) {
        level = '3';
    }
    responseBid(c, level, kNotrumpLetter);
}

// B6. Four-card spade support headed by the jack or better, unopposed: four spades (three
// spades, a jump, with 16 combined without limit raises).
void directSpadeRaise(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callStrain != kSpadeLetter || c.support < 4 || workRank(kSpades, 1) < kJack ||
        g.combinedPoints < 13 || theirLastBid(kCallLevel) != kUnset || theirSideBidFlag() ||
        othersArePassedHands()) {
        return;
    }
    if (!ourConvention("myLmtRF") && g.combinedPoints >= 16) {
        responseBid(c, '3', kSpadeLetter);
        setOurJumpBid();
    } else {
        responseBid(c, '4', kSpadeLetter);
    }
    raiseOurHighestSuitBid(kSpadeLetter);
}

}  // namespace


void notrumpAndLimitRaiseRules(CompetitiveResponseContext& c) {
    // B1. 1NT over their suit.
    if (!c.decided) notrumpOverTheirSuit(c);
    // B2. A new suit with four-card support for partner's minor.
    if (!c.decided) newSuitWithMinorSupport(c);
    // B3 and B4. The ace ask or the 3NT forcing raise with limit raises.
    if (!c.decided) limitRaiseAceAskOrThreeNotrump(c);
    // B5. Notrump opposite a minor.
    if (!c.decided) notrumpOppositeAMinor(c);
    // B6. The direct spade raise.
    if (!c.decided) directSpadeRaise(c);
}
