// The opponents have pushed to the three level in the suit just below our major (hearts under
// our spades, diamonds under our hearts): game in the major, a double, a repeat of partner's
// suit, or a pass.
#include "engine/bidding/responder_rebid/convention_groups.h"
#include "engine/bidding/responder_rebid/convention_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

using namespace convention_rules;

namespace {

// Their suit lies just below our major: named by them, or their last bid after a passed
// right-hand opponent's single call while we have bid twice.
bool theySitJustBelow(const ConventionContext& c, char ourMajor, char theirSuit) {
    return c.highSuit == ourMajor && (theirHighestSuitBid() == theirSuit ||
                                      (c.theirBidStrain == theirSuit && rhoIsPassedHand() &&
                                       theirStage() == 1 && ourStage() >= 2));
}

bool groupApplies(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.callLevel != '3' || g.combinedPoints > 18) return false;
    if (!theySitJustBelow(c, kSpadeLetter, kHeartLetter) &&
        !theySitJustBelow(c, kHeartLetter, kDiamondLetter)) {
        return false;
    }
    // Not after our Jacoby 2NT, nor in a strong auction of ours.
    const bool afterJacoby = ourConvention("myJacoby2NT") && isMajorLetter(c.lastBidStrain) &&
                             c.savedAStrain == kNotrumpLetter && c.savedALevel == '2' &&
                             rhoIsPassedHand() && madeJumpShift();
    const bool strongAuction = ourSideBidFlag() && ourSideFlagF() && !isTheirStrongTwoBid();
    return !afterJacoby && !strongAuction && !isOurStrongTwoBid();
}

// Game at the four level, marked as a jump.
ConventionRoute jumpToGame(ConventionContext& c, char strain) {
    setOurJumpBid();
    return bidAndEnd(c, '4', strain);
}

// The pairs of partner's last suit and our highest suit in which we correct to ours.
bool correctablePair(char partnersSuit, char ourSuit) {
    return (partnersSuit == kDiamondLetter && ourSuit == kHeartLetter) ||
           (partnersSuit == kHeartLetter && ourSuit == kSpadeLetter) ||
           (partnersSuit == kClubLetter && ourSuit == kDiamondLetter);
}

}  // namespace

ConventionRoute majorCompetitionAtThreeLevel(ConventionContext& c) {
    if (!groupApplies(c)) return ConventionRoute::next();
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool partnerRaisedOurSuit =
        c.lastBidStrain != c.highSuit && c.lastCallStrain == c.highSuit;

    // R8. Game after our double.
    if (c.lastCallSeat == kDoubledMark && points >= 9) return jumpToGame(c, c.highSuit);

    // R9. Game in partner's long saved suit.
    if (c.lastCallSuitLength >= 6 && c.lastBidStrain != c.highSuit &&
        c.savedAStrain == c.highSuit) {
        if (c.lastCallLevel != '3' || c.lastCallStrain != c.savedAStrain) setOurJumpBid();
        return bidAndEnd(c, '4', c.savedAStrain);
    }

    if (points >= 13) {
        // R10. Game with shortness when support doubles are played.
        if (g.bidderPoints <= 15 && partnerRaisedOurSuit && ourConvention("mySupportDbF") &&
            c.lastCallSuitLength >= 5 && lowOrAceShortness()) {
            return bidAndEnd(c, '4', c.lastCallStrain);
        }
        // R11. Game without support doubles.
        if (points >= 15 && partnerRaisedOurSuit && !isPartner(g.callBidder) &&
            g.callBidder != kDoubledMark && c.lastCallSuitLength >= 5 &&
            !ourConvention("mySupportDbF")) {
            return bidAndEnd(c, '4', c.lastCallStrain);
        }
    }

    // R12. Raise of partner's suit after a one-level start.
    if (points >= 10 && c.savedALevel == '1' && g.bidderPoints <= 15 && partnerRaisedOurSuit &&
        c.lastCallSuitLength >= 5) {
        if (g.callLevel == '2' && points >= 13) return jumpToGame(c, c.lastCallStrain);
        return bidAndEnd(c, c.lastCallStrain);
    }

    // R13. Correction to our suit over their double.
    if (points <= 9 && c.savedALevel == '2' && c.lastBidStrain == c.highSuit &&
        c.lastCallSeat == kDoubledMark && correctablePair(c.lastCallStrain, c.highSuit) &&
        g.callBidder == kDoubledMark && g.callLevel <= '3' && !partnerHasDoubled()) {
        return bidAndEnd(c, c.highSuit);
    }

    // R14. A passed hand repeats partner's major.
    if (points >= 10 && isMajorLetter(c.highSuit) && partnerRaisedOurSuit &&
        isPartner(g.callBidder) && !partnerIsPassedHand() && isPassedHand() &&
        ourSideMadeJumpBid()) {
        return bidAndEnd(c, c.lastCallStrain);
    }

    // R15. Game opposite partner's three-level major.
    if (points >= 16 && isMajorLetter(c.highSuit) && c.lastCallSuitLength >= 4 &&
        partnerRaisedOurSuit && isPartner(g.callBidder) && c.lastCallLevel == '3' &&
        (c.theirBidLevel == '3' || (c.theirBidLevel == '2' && ourSideMadeJumpBid())) &&
        !partnerIsPassedHand()) {
        return bidAndEnd(c, '4', c.lastCallStrain);
    }

    // R16. Our major after partner passed, with a long suit of partner's.
    if ((g.callLevel == '2' || (g.callLevel == '3' && g.callStrain < c.savedAStrain)) &&
        !isPartner(g.callBidder) && !isDoubledMark(g.callBidder) && !isActing(g.callBidder) &&
        g.callStrain != c.savedAStrain && isPartner(c.savedASeat) &&
        c.longSuitLetter == c.savedAStrain && playingTricksLongSuit() + c.longLength >= 9 &&
        points >= 16 && c.lastCallStrain == kNoStrain) {
        return bidAndEnd(c, c.highSuit);
    }

    // R17. Game after partner's raise over our double.
    if ((c.lastCallSuitLength >= 5 || (c.lastCallSuitLength >= 4 && points >= 5)) &&
        c.lastCallStrain == c.highSuit && c.lastCallLevel == '3' && isPartner(g.callBidder) &&
        c.savedASeat == kDoubledMark && theirSavedCallD(kCallLetter) == g.doubledContract[3] &&
        isPassedHand() && ourSideBidFlag() && !partnerHasDoubled()) {
        return bidAndEnd(c, '4', c.lastCallStrain);
    }

    // R18. Partner competed in their suit.
    if (c.highSuit != kNoStrain && isPartner(g.callBidder) &&
        (c.lastCallStrain == c.theirBidStrain || c.lastCallStrain == c.theirSavedStrain)) {
        if (points >= 6) return bidAndEnd(c, '4', c.highSuit);
        return bidAndEnd(c, c.highSuit);
    }

    // R19. Repeat of partner's jump in a major.
    if (points >= 13 && g.callLevel <= '3' && isMajorLetter(c.lastCallStrain) &&
        c.lastCallStrain == c.highSuit && c.lastBidStrain != c.lastCallStrain &&
        isPartner(c.lastBidSeat) && ourSideMadeJumpBid() && theirSeatMark() != kUnset &&
        !partnerIsPassedHand() && isPartner(g.callBidder)) {
        return bidAndEnd(c, c.lastCallStrain);
    }

    // R20. A maximal overcall double: a strong hand doubles their three-level bid. Only a
    // double the auction allows is made, and only that double carries the alert; over
    // partner's own current bid there is nothing of theirs to double, and the hand passes
    // with R21 rather than leave the decision to later groups.
    const bool bothInOurSuit = c.lastBidStrain == c.highSuit && c.lastCallStrain == c.highSuit;
    const bool passedPartnersBid = isPartner(g.callBidder) && partnerIsPassedHand();
    const bool afterRedoubleAndPass = g.auctionCharB == kUnset && c.highSuit != kNoStrain &&
                                      g.redoublerLetter != kUnset &&
                                      c.lastCallStrain == kNoStrain && ourSideBidFlag();
    if (g.bidderPoints >= 16 && !bothInOurSuit && !passedPartnersBid && !afterRedoubleAndPass &&
        doubleIsLegalNow()) {
        raiseAlert(g.alertMaxOverCallDb, kAlertMaximalOvercallDouble);
        return doubleAndEnd(c, false, false);
    }

    // R21. Otherwise the side stops.
    return passAndReturn(c);
}
