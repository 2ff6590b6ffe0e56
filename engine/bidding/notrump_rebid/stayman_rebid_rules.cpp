// The third call after a notrump start when our side has asked with Stayman and the opponents
// have come in: penalty doubles and redoubles, notrump with their suit stopped, and our answer
// over their interference.
#include <cstdint>

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

using Route = NtRebidRoute;

// 3c.2. Our answer over their interference, with its corrections.
Route answerOverTheirInterference(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    bidAfterInterferenceOverOurNotrump(c.callDecided, c.strainToBid);
    if (!c.callDecided && c.theirLevel > '2') {
        // Their three-level Jacoby clubs over our doubled 2NT: notrump with clubs held.
        if (g.callLevel == '3' && c.doubled() && c.ourBidLevel == '2' && g.auctionFlagG &&
            c.theirStrain == kClubLetter && checkTheirJacobyTransfer(true)) {
            c.decide(kNotrumpLetter);
            return Route::MakeCall;
        }
    } else if (c.callDecided && c.theirStrain == c.strainToBid && c.ourBidLevel <= '2') {
        // Never their own strain: diamonds, or the other major with four cards.
        if (c.theirStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4) {
            c.strainToBid = kSpadeLetter;
        } else if (c.theirStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 4) {
            c.strainToBid = kHeartLetter;
        } else {
            c.strainToBid = kDiamondLetter;
        }
        return Route::End;
    } else if (c.theirCallMark == c.theirBidder && c.callDecided &&
               c.theirStrain != c.theirCallStrain && g.callLevel == '2' &&
               g.callStrain > kDiamondLetter && c.strainToBid == kDiamondLetter &&
               !c.partnersBid() && !c.doubled()) {
        // Diamonds cannot be bid at the two level over their major.
        c.passNow();
        return Route::Ended;
    }
    // The last step.
    if (c.callDecided) return Route::MakeCall;
    if (c.doubled() && g.callLevel == '2' && g.auctionFlagG && lengthOf(kSpadeLetter) <= 3 &&
        lengthOf(kHeartLetter) <= 3 && lengthOf(kClubLetter) >= 5 && cardOf(kClubLetter, 2) >= kJack) {
        c.redouble();
        return Route::Ended;
    }
    return Route::End;
}

// 3c. The contested position.
Route contestedPosition(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char me = g.actingLetter;
    const char doubler = g.doublerLetter;
    const bool opponentDoubled = doubler != '0' && doubler != partner && doubler != me;
    // Our pass of their double: redouble. Only their double of our bid can be redoubled: after
    // their redouble of our own double (which West's turn may read as a plain double) there is
    // none to make.
    if (c.lastCallStrain == kNoStrain && !c.redoubled() && opponentDoubled &&
        callIsLegal(g.auctionHistory, "RD")) {
        c.redouble();
        return Route::Ended;
    }
    const bool theirCallNamed = isStrainChar(c.theirCallStrain);
    const bool mayGoOn =
        (!theirCallNamed || c.theirCallStrain != kDiamondLetter || !lhoIsPassedHand() ||
         lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4 || g.bidderPoints < 10 ||
         doubler == partner || doubler == me) &&
        (!theirCallNamed || doubler == '0' || doubler == partner || doubler == me ||
         g.auctionFlagG);
    if (!mayGoOn) {
        c.passNow();
        return Route::Ended;
    }
    // 1. Partner passed their double: notrump with their suit stopped, a jump with values.
    if (c.lastCallStrain == kNoStrain && g.callLevel <= '2' && !theirCallNamed &&
        namesStrain(c.theirStrain) && checkTheirTransferOrBrozel(true) &&
        stoppedSuitCount(true) > 2 && isBalanced() && c.reaches(g.bidderHcp, 10, 7, 6)) {
        c.decide(c.reaches(g.bidderHcp, 13, 10, 9) ? '3' : '1', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 2. Our answer over their interference.
    if (c.theirLevel < '3' || c.ourBidLevel != '1' || g.auctionFlagG ||
        (c.theirLevel == '3' && isMinorLetter(c.theirStrain))) {
        return answerOverTheirInterference(c);
    }
    // 3. Otherwise pass now.
    c.passNow();
    return Route::Ended;
}

}  // namespace

NtRebidRoute staymanRebidRules(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char doubler = g.doublerLetter;

    const bool ownRulesRun = c.theirStrain != c.lastCallStrain || c.lastCallStrain == kClubLetter ||
                             g.auctionFlagG || ourSideFlagF();
    if (ownRulesRun) {
        // 1. Their run to our notrump's strain above the three level: double.
        if (c.theirStrain == c.savedStrain && !g.auctionFlagG && c.savedMark == me &&
            !c.partnersBid() && !c.myBid() && g.callLevel > '3') {
            c.doubleTheirBid();
            return Route::Ended;
        }
        // 2. After a double, partner's right-hand opponent passing: pass without a club
        //    stopper, else our answer over their interference.
        if (doubler != '0' && partnerRhoPassedSinceBid()) {
            if (!suitStopperWithJack(kClubs)) {
                c.passNow();
                return Route::Ended;
            }
            bidAfterInterferenceOverOurNotrump(c.callDecided, c.strainToBid);
            return Route::End;
        }
        // 3. a. Their high bid, their suit stopped: double.
        if (g.callLevel > '3' && !c.partnersBid() && !c.doubled() && !c.myBid() &&
            checkTheirTransferOrBrozel(true)) {
            c.doubleTheirBid();
            return Route::Ended;
        }
        //    b. The contested position.
        const char theirs = c.theirStrain;
        const bool contested =
            doubler != '0' || rhoPassedSinceMyBid() || c.theirCallStrain == kNotrumpLetter ||
            !isStrainChar(c.theirCallStrain) ||
            (g.callLevel < '4' && (theirs == kUnset || theirs == kNotrumpLetter ||
                                   lengthOf(theirs) < 4 || cardOf(theirs, 1) < kKing));
        //    c. When contested.
        if (contested) return contestedPosition(c);
        //    d. Otherwise a penalty double, a pass over their high bid, or our answer.
        Flag doubledThem = 0;
        doubleTheirCompetitiveBid(doubledThem);
        if (doubledThem) {
            saveCallD();
            markLastBidder();
            incOurStage();
            return Route::Ended;
        }
        if (c.lastCallStrain == kNoStrain && g.callLevel > '3') {
            c.passNow();
            return Route::Ended;
        }
        bidAfterInterferenceOverOurNotrump(c.callDecided, c.strainToBid);
        return Route::End;
    }
    // 4. Their bid of partner's Stayman strain: our majors or notrump, else a double.
    if (c.theirStrain == c.lastCallStrain && !g.auctionFlagG && !ourSideFlagF()) {
        showMajorsAfterNotrump(c.callDecided, c.strainToBid);
        if (c.callDecided) return Route::MakeCall;
        if (c.lastCallMark == kDoubledMark) return Route::End;
        c.doubleTheirBid();
        return Route::Ended;
    }
    return Route::End;
}
