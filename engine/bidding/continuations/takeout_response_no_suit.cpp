// The take-out and competitive responses when partner's last call names no suit: partner
// passed, doubled or bid notrump, or our side's last call was the acting seat's own. Our long
// suit, a long minor of ours after partner's pass, the penalty double or notrump over their
// three-level bid, the cue bid, and a new suit after our own 1NT.

#include "engine/bidding/continuations/takeout_response_context.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// N5 with a long minor of our own (five clubs or four diamonds): a new suit with a fit for
// the level reached, else the minor again (a jump to the four level with 16 combined points),
// else a pass.
void longMinorAfterPartnersPass(TakeoutResponseContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && g.combinedPoints >= 16) {
        g.newBidLevel = '1';
        const char savedA = ourSavedCallA(kCallStrain);
        const bool savedSuit = isSuitLetter(savedA);
        if (savedSuit && cardOf(savedA, 5) != kNoCard && c.theirStrain != savedA) {
            c.bid(savedA);
        } else {
            c.strain = chooseFourCardSuit(true, c.decided);
        }
        if (!c.decided || (c.strain == savedA && cardOf(savedA, 5) == kNoCard)) {
            c.strain = threeCardSuitChoice(c.decided);
        }
    }
    if (!c.decided && c.highSuit == kNoStrain) {
        c.bidNoted(c.bidStrain);
        if (g.combinedPoints < 16) {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = static_cast<char>(g.callLevel + 2);
            setOurJumpBid();
        }
    }
    if (!c.decided) c.pass();
}

// N5: after partner's pass at the two level.
void afterPartnersPassAtTwo(TakeoutResponseContext& c) {
    AGlobal& g = sharedGlobal();
    if ((c.bidStrain == kDiamondLetter && c.bidSuitLength >= 4) ||
        (c.bidStrain == kClubLetter && c.bidSuitLength >= 5)) {
        longMinorAfterPartnersPass(c);
        return;
    }
    // A five-card or longer major that is the longest suit, jumping to the three level with
    // 11 points when our side has not jumped yet.
    if (c.longSuit <= 2 && c.longLength >= 5) {
        c.bid(c.longStrain);
        g.newBidLevel = '1';
        if (g.bidderPoints >= 11 && !ourSideMadeJumpBid() &&
            (takeoutIsPartner(g.callBidder) || g.callLevel <= '1')) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return;
    }
    c.pass();
}

// N3 to N5: partner passed. True when the turn is settled; false to go on with N6.
bool afterPartnersPass(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    // N3. Their double of our bid left standing, with no more than 15 points.
    if (g.bidderPoints <= 15 && c.theirBidLevel == kUnset && c.theirAMark == kDoubledMark) {
        c.pass();
        return true;
    }
    if (partnerRhoPassedSinceBid() || g.callLevel != '2') return false;
    // N4. The two-level case: 12 points (14 once our right-hand opponent has passed since our
    // bid) unless our seat mark is ours, partner's, or the opponents have shown nothing.
    if (!takeoutSelfMark() && c.theirAStrain != kUnset) {
        const std::int32_t needed = rhoPassedSinceMyBid() ? 14 : 12;
        const bool goOn =
            takeoutIsPartner(ourSeatMark()) || (c.theirBidStrain == kUnset && !theirSideBidFlag());
        if (g.bidderPoints < needed && !goOn) {
            c.pass();
            return true;
        }
    }
    afterPartnersPassAtTwo(c);
    return true;
}

}  // namespace

void takeoutNoSuitBranch(TakeoutResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool partnerPassed = c.callStrain == kNoStrain;
    // N1. Our long minor again, partner's bid passed out to us, their seat mark set.
    if (!takeoutIsActing(c.bidder) && c.bidStrain >= kDiamondLetter && c.bidSuitLength >= 4 &&
        rhoPassedSinceMyBid() && c.highSuit == kNoStrain && partnerPassed && g.callLevel <= '2' &&
        g.bidderPoints >= 10 && c.longLength >= 6 && theirSeatMark() != kUnset) {
        c.bidNoted(c.bidStrain);
        return;
    }
    // N2. Our six-card suit at a level reached; a single jump after partner's pass with 13
    // points when our saved call A was at the one level.
    if (g.levelAdvanced && c.highSuit == kNoStrain && g.callLevel <= '2' && g.bidderPoints >= 10 &&
        c.longLength >= 6 && theirSeatMark() != kUnset) {
        c.bid(c.longStrain);
        if (partnerPassed && g.bidderPoints >= 13 && ourSavedCallA(kCallLevel) == '1') {
            g.newBidLevel = static_cast<char>(g.callLevel + 1 + (g.callStrain >= c.strain ? 1 : 0));
            setOurJumpBid();
        }
        return;
    }
    // N3 to N5. Partner passed.
    if (partnerPassed && afterPartnersPass(c)) return;
    // N6. Partner's bid and their three-level bid over it: 3NT with a balanced 13 points and
    // their suit stopped against non-vulnerable opponents, else the penalty double.
    if (takeoutIsPartner(c.bidder) && partnerPassed && !partnerRhoPassedSinceBid() &&
        g.callLevel >= '3' && g.bidderPoints >= 13) {
        if (g.callLevel <= '3' && isBalanced() && checkTheirTransferOrBrozel(true) &&
            firstUnbidSuitWithStopper() != '0' && !theirSideVulnerable()) {
            g.newBidLevel = '1';
            c.bid(kNotrumpLetter);
            return;
        }
        c.penaltyDouble();
        return;
    }
    // N7. The cue bid of their suit, forcing to game.
    if (takeoutIsPartner(c.bidder) && partnerPassed && g.bidderPoints >= 13 &&
        c.theirStrain != kUnset && rhoPassedSinceMyBid() && g.callLevel <= '3') {
        g.newBidLevel = '1';
        c.bid(c.theirStrain);
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // N8. After our own 1NT, a good unbid suit over their one-level bid.
    if (takeoutIsActing(c.bidder) && c.callStrain == kNotrumpLetter && g.bidderHcp >= 13 &&
        c.theirStrain != kUnset && g.callLevel == '1' && rhoPassedSinceMyBid()) {
        const char unbid = unbidSuitWithHonour();
        if (unbid != kNoStrain) {
            c.bid(unbid);
            return;
        }
    }
    // N9. After our own 1NT, the opponents silent: a long suit with eight playing tricks.
    if (takeoutIsActing(c.bidder) && c.callStrain == kNotrumpLetter && c.theirStrain == kUnset &&
        g.callLevel == '1' && c.longLength >= 6 && playingTricksLongSuit() + c.longLength >= 8) {
        c.bid(c.longStrain);
        return;
    }
    // Otherwise pass.
    c.pass();
}
