#include "engine/bidding/competitive_overcall/overcall_calls.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

void doubleTheirBid() {
    AGlobal& g = sharedGlobal();
    // A contract the auction has doubled and redoubled already (or partner's bid) leaves no
    // double to make: the seat passes rather than leave its turn without a call.
    if (!doubleIsLegalNow()) {
        recordPass();
        countPassForLho();
        return;
    }
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    // A low double by a seat whose partner and right-hand opponent have both passed.
    if (g.callLevel <= '2' && ourLastCall(kCallLetter) == kDoubledMark && partnerIsPassedHand() &&
        rhoIsPassedHand()) {
        g.auctionCharC = g.actingLetter;
    }
    incOurStage();
}

void passAndMark(Flag& flag) {
    if (!lhoPassCountPositive()) markPassedHand();
    recordPass();
    countPassForLho();
    flag = 1;
}

void bidAndMarkDecided(bool cheapest, char strain) {
    AGlobal& g = sharedGlobal();
    if (cheapest) g.newBidLevel = '1';
    recordOurSeatMark();
    g.bidDecidedFlag = 1;
    makeCall(strain);
    recordOurLastBid();
}

void bidWithMark(char strain) {
    recordOurSeatMark();
    makeCall(strain);
    recordOurLastBid();
}

void bidMarkAfter(char strain) {
    makeCall(strain);
    recordOurSeatMark();
}

void bidCheapestNotrump() {
    AGlobal& g = sharedGlobal();
    const char ourBidderBefore = ourLastBidCopy()[kCallLetter];
    g.newBidLevel = '1';
    setOurSideFlagC();
    recordOurSeatMark();
    makeCall(kNotrumpLetter);
    if (g.actingLetter == ourBidderBefore) {
        recordContractAsSideBid();
    } else {
        recordOurLastBid();
    }
}

void unusualNotrumpBid() {
    AGlobal& g = sharedGlobal();
    const bool cheapest = g.callLevel == '3' ||
                          (partnerIsPassedHand() && g.callLevel == '1' && isPassedHand());
    g.newBidLevel = cheapest ? '1' : '2';
    recordOurSeatMark();
    makeCall(kNotrumpLetter);
    recordOurLastBid();
    raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
}
