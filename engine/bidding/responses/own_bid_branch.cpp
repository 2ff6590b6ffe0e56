// The branch of the shape block for the bidder's own earlier bid (partner has passed since),
// or a bid of our side at the four level: it passes, makes the jump raise of a minor, or
// adjusts the strain held so far without deciding.

#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

void ownBidBranch(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char held = c.bidStrain;
    const bool opponentsBid = c.theirStrain != kUnset;
    const bool noInterference = !opponentsBid;
    const char side = unbidSuitFiveOrGoodFourExcept();

    // 1. Clubs held over our own clubs in competition: a new suit, or keep quiet.
    if (opponentsBid && held == kClubLetter && c.ourBidStrain == kClubLetter && g.callLevel <= '2') {
        if (g.bidderHcp < 10 || side == kNoStrain) {
            if (ourConvention("myACOLF")) {
                raiseOurHighestSuitBid(held);
            } else {
                c.pass();
            }
        } else {
            c.bidStrain = side;
        }
        return;
    }
    // 2. A different strain, or a high level: only a passed Acol hand's major over 2-minor.
    if (held != c.ourBidStrain || g.callLevel > '2') {
        if (opponentsBid && held <= kDiamondLetter && c.ourBidStrain == kSpadeLetter &&
            g.callLevel == '2' && held < g.callStrain && isMajorLetter(side) &&
            ourConvention("myACOLF") && isPassedHand()) {
            c.bidStrain = side;
        }
        return;
    }
    // 3. Our own suit again at the two level or lower.
    raiseOurHighestSuitBid(held);
    // 1. Partner redoubled with a fit: game in the major.
    if (g.actingLetter == g.redoublerLetter && !ourConvention("myLmtRF") && c.partnerMajor &&
        c.ourCallStrain == c.ourBidStrain && c.supportLen >= 4 && g.combinedPoints >= 12) {
        g.newBidLevel = '4';
        return;
    }
    // Partner's minor here is clubs or diamonds only, not the wider "any strain up to diamonds"
    // of the response rules: with partner's last call a pass (our last call 'b') there is no
    // minor to raise, and the inverted-raise answers would bid the other minor as a two-over-one
    // or a forcing-style notrump opposite a pass. Rule 3 asks our bid and partner's call to be
    // the same strain, which a pass never is.
    const bool minor = isMinorLetter(c.ourCallStrain);
    const bool noMajor = lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4;
    // 2. Inverted minor raises.
    if (ourConvention("myZelInvMinorR") && minor && noInterference) {
        const bool strongFit = c.supportLen >= 5 || (c.ourCallStrain == kDiamondLetter && c.supportLen >= 4);
        const bool weakFit = c.supportLen >= 6 || (held == kDiamondLetter && c.supportLen >= 4);
        // 1. Ten or more: the inverted raise.
        if (g.combinedPoints >= 10 && strongFit && noMajor) {
            raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
            setOurSideFlagB();
            return;
        }
        // 2. A weak hand with length: the jump raise.
        if (g.combinedPoints < 10 && weakFit && noMajor) {
            minorJumpRaise(c.decided, c.minorJumpRaiseMark, c.bidStrain);
            return;
        }
        // 3. Limit raises: the other minor.
        if (ourConvention("myLmtRF") && g.combinedPoints < 13 &&
            (g.bidderHcp >= 13 || (!ourConvention("myForcing1NTF") && g.bidderPoints >= 10))) {
            if (c.ourCallStrain == kClubLetter) {
                c.bidStrain = kDiamondLetter;
            } else {
                c.bidStrain = kClubLetter;
                setOurTwoOverOne();
            }
            return;
        }
        // 4. Otherwise notrump.
        const bool fourMajor = !noMajor;
        if (g.combinedPoints < 10 || held != kDiamondLetter || c.supportLen < 4 || fourMajor) {
            if (g.callAlertFlags[kAlertInvertedMinorRaise] && g.bidderHcp <= 9 && g.newBidLevel == '3' &&
                ourConvention("myForcing1NTF")) {
                return;
            }
            raiseOurHighestSuitBid(kNoStrain);
            c.bidStrain = kNotrumpLetter;
            if (!ourConvention("myForcing1NTF") && !isPassedHand() && g.callBidder == partnerLetter() &&
                !fourMajor && c.supportLen <= 4 && (g.bidderPoints == 11 || g.bidderPoints == 12) &&
                c.theirBidLevel == kUnset) {
                setJumpShift(kNotrumpLetter);
                g.newBidLevel = '2';
            }
            if (isMajorLetter(c.ourBidStrain) && ourConvention("myForcing1NTF") &&
                (g.bidderPoints <= 11 || (g.bidderPoints == 12 && notFour333() == 0)) &&
                g.callLevel <= '1' && !isPassedHand()) {
                setOurSideFlagB();
                raiseAlert(g.alert1NTForcing, kAlertForcing1NT);
            }
            if (isMinorLetter(c.ourBidStrain) && ourConvention("myForcing1NTF") && g.bidderPoints >= 9 &&
                g.bidderHcp <= 15 && (notFour333() == 0 || notFive332() == 0) && g.callLevel <= '1' &&
                !isPassedHand()) {
                g.newBidLevel = g.bidderHcp >= 13 ? '3' : '2';
            }
        }
        return;
    }
    // 3. The jump raise of our minor without inverted raises.
    if (minor && !ourConvention("myZelInvMinorR") && c.ourBidStrain == c.ourCallStrain &&
        g.combinedPoints >= 10 && noInterference &&
        (c.ourCallStrain == kDiamondLetter || ourConvention("myACOLF") || c.supportLen >= 6)) {
        setOurJumpBid();
        g.newBidLevel = '3';
        setOurSideFlagB();
    }
}
