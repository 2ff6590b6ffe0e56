#include "engine/bidding/responder_rebid/fourth_call_competitive_rules.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/responder_rebid/competitive_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// T1. A six-five two-suiter repeats its second suit (or partner's) at the cheapest level.
bool twoSuiterRebid(CompetitiveContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t bidSuit = ourLastBidStrainIndex();
    const bool threeNotrumpAgain =
        c.ourCall.level == '3' && c.ourCall.strain == kNotrumpLetter && isPartner(g.callBidder);
    if (!isBidder(c.ourBid.bidder) || equalTwoSuiterTopSuit() == '0' || bidSuit <= 0 ||
        lengthOfSuit(bidSuit) < 6 || losingTrickCount() > 9 || g.callLevel > '3' ||
        threeNotrumpAgain) {
        return false;
    }
    const char call = c.theirBid.strain != kNotrumpLetter || theirSeatMark() == kUnset
                          ? c.ourCallA.strain
                          : c.ourCall.strain;
    return c.bid('1', call);
}

// The endings of the game-forcing group: every one of them, the passes included, sets the
// ready flag (the driver reads the pass flag first). Our saved call A becomes our highest suit
// first when partner named it, nothing is named yet and it is the strain chosen.
void recordPartnersSuitFirst(CompetitiveContext& c, char chosen) {
    if (c.ourTopSuit == kNoStrain && !isBidder(c.ourCallA.bidder) && chosen == c.ourCallA.strain) {
        raiseOurHighestSuitBid(c.ourCallA.strain);
    }
}
void forcingBid(CompetitiveContext& c, char chosen) {
    recordPartnersSuitFirst(c, chosen);
    c.bid(chosen);
}
void forcingBidAndRecord(CompetitiveContext& c, char chosen) {
    recordPartnersSuitFirst(c, chosen);
    c.bidAndRecord(chosen);
}
void forcingPass(CompetitiveContext& c) {
    c.passNow();
    c.ready = 1;
}

// The strain of G3: a long suit of our own, a new suit, a side suit, notrump, or partner's.
char longSuitOverTheirCue(const CompetitiveContext& c) {
    if (c.longLetter != c.ourCall.strain) return c.longLetter;
    const char unbid = chooseUnbidSuit();
    if (unbid != kNoStrain) return unbid;
    const char side = firstSideSuitWithHonour();
    if (side != kNoStrain && side != c.ourCall.strain) return side;
    if (checkTheirTransferOrBrozel(false) && !hasVoid()) return kNotrumpLetter;
    return c.ourCall.strain;
}

// G1 to G12: our side is forced to game. The group always ends the block.
void gameForcingGroup(CompetitiveContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const bool partnersCall = isPartner(g.callBidder);
    // G1. A minimum passes their three-level bid when no jump was made and our suit is a
    // major or none.
    if (g.bidderHcp <= 12 && g.combinedPoints <= 14 && g.callLevel >= '3' &&
        c.theirStrain != kUnset && c.theirStrain != c.ourCall.strain && !partnerMadeJumpShift() &&
        !ourSideMadeJumpBid() && !madeJumpShift() &&
        (isMajorLetter(c.ourTopSuit) || c.ourTopSuit == kNoStrain)) {
        forcingPass(c);
        return;
    }
    // G2. Partner's major with four cards: raised with the values for it, else a pass.
    if (ourSideBidFlag() && c.ourCallLength >= 4 && c.ourCall.strain > 'g') {
        const bool values =
            g.combinedPoints >= 25 || (g.combinedPoints == 24 && isBidder(c.ourBid.bidder) &&
                                       partnersCall && c.ourCallLength >= 6);
        if (values) {
            forcingBidAndRecord(c, c.ourCall.strain);
        } else {
            forcingPass(c);
        }
        return;
    }
    // G3. Partner cue-bid their suit: show a long suit, a new suit, a side suit or notrump.
    if (theirSideBidFlag() && partnersCall && c.ourCall.strain == c.theirStrain &&
        c.longLength >= 6) {
        forcingBid(c, longSuitOverTheirCue(c));
        return;
    }
    // G4. Partner's penalty double of their three-level bid stands.
    if (g.callLevel >= '3' && g.callBidder == kDoubledMark && c.ourCall.bidder == kDoubledMark &&
        partnerHasDoubled()) {
        forcingPass(c);
        return;
    }
    // G5. Partner redoubled after splintering: our major again.
    if (isMajorLetter(c.ourTopSuit) && c.ourCall.bidder == kRedoubledMark &&
        isPartner(g.auctionLetters[3]) && isBidder(c.ourBid.bidder) && anOpponentHasDoubled()) {
        forcingBid(c, c.ourTopSuit);
        return;
    }
    // G6. Cue bids after partner's splinter: a control below our suit, else our suit.
    if (isPartner(g.auctionLetters[3]) && isBidder(c.ourBid.bidder) && sideCueBidMade()) {
        g.newBidLevel = '1';
        const char cue = chooseBidSuit(0, true);
        forcingBid(c, cue != '0' && cue < c.ourTopSuit ? cue : c.ourTopSuit);
        return;
    }
    // G7. Three-card support for partner's major of our saved call A.
    if ((c.callASuit == kSpades || c.callASuit == kHearts) && lengthOfSuit(c.callASuit) >= 3 &&
        c.ourCallA.strain != c.theirBid.strain) {
        forcingBid(c, c.ourCallA.strain);
        return;
    }
    // G8. A solid seven-card minor with their suit stopped: game in the minor.
    if (checkTheirTransferOrBrozel(false) && g.callLevel <= '4' &&
        (c.longSuit == kClubs || c.longSuit == kDiamonds) && c.longLength >= 7 &&
        c.longCard(3) >= kTen) {
        g.newBidLevel = '5';
        forcingBid(c, c.longLetter);
        return;
    }
    // G9. Notrump with their suit stopped, or balanced over partner's clubs.
    if (g.callLevel <= '3' && (checkTheirTransferOrBrozel(false) ||
                               (isMinorLetter(c.ourTopSuit) && isBalanced() &&
                                c.callASuit == kClubs && checkTheirJacobyTransfer(true)))) {
        forcingBid(c, kNotrumpLetter);
        return;
    }
    // G10. Partner's minor of our saved call A: a new five-card suit with six of the minor
    // over their cue bid, else the minor with four.
    if (c.callASuit == kClubs || c.callASuit == kDiamonds) {
        const char unbid = chooseUnbidSuit();
        if (lengthOfSuit(c.callASuit) >= 6 && c.ourCall.strain == c.theirStrain &&
            c.ourCallA.strain == c.ourBid.strain && c.ourBid.bidder == c.ourCallA.bidder &&
            unbid != kNoStrain) {
            forcingBid(c, unbid);
            return;
        }
        if (lengthOfSuit(c.callASuit) >= 4) {
            forcingBid(c, c.ourCallA.strain);
            return;
        }
    }
    // G11. Partner's positive answer to our strong two: raise, to six with the shape for it.
    if (c.ourCallLength >= 4 && isOurStrongTwoBid() && partnerBidMeaning()) {
        if (c.ourCallLength >= 5 && g.combinedPoints >= 25 && aceCount() == 3 && hasVoid()) {
            g.newBidLevel = '6';
        }
        forcingBidAndRecord(c, c.ourCall.strain);
        return;
    }
    // G12. Otherwise the longest suit, or another four-card suit on a tie.
    forcingBid(c, c.longSuit == 0 ? firstOtherFourCardSuit() : c.longLetter);
}

}  // namespace

void fourthCallCompetitiveRules(Flag& ready, Flag& passWanted, Flag& callMade, char& strain) {
    AGlobal& g = sharedGlobal();
    clearOurSideFlagB();
    CompetitiveContext c(ready, passWanted, callMade, strain);
    loadCompetitiveValues(c);

    // T1. The two-suiter rebid.
    if (twoSuiterRebid(c)) return;
    // The game-forcing group, below game.
    if (!isGameContract() && c.gameForcing) {
        gameForcingGroup(c);
        return;
    }
    // N1. Partner's double standing, partner's double our only call: the continuations with
    // doubles make the call.
    if (isPartner(g.auctionCharB) && c.ourCallA.strain == kUnset &&
        c.ourCall.bidder == kDoubledMark && g.doubleCallMark) {
        c.madeByDoublesContinuation();
        return;
    }
    // N2. After our jump at the Advanced level, with 22 points: our saved call A's strain.
    if (g.levelAdvanced && c.ourTopSuit != kNoStrain && ourSideMadeJumpBid() &&
        !isPartner(g.callBidder) && g.combinedPoints >= 22 && g.callLevel <= '5') {
        c.bid('1', c.ourCallA.strain);
        return;
    }
    // After our side's double, partner's call and no redouble.
    if (c.ourCallA.bidder == kDoubledMark && isPartner(c.ourCall.bidder) && !g.doubleCallMark) {
        competitiveRulesAfterOurDouble(c);
        return;
    }
    competitiveMainCascade(c);
}
