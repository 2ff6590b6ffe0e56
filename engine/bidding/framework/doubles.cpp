#include "engine/bidding/framework/doubles.h"

#include <algorithm>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

// Marks the acting side's last bid as made by the acting seat (its double stands for the
// side's first bid).
void markOurLastBidLetter() {
    AGlobal& g = sharedGlobal();
    switch (g.bidderSeat) {
        case kNorth:
        case kSouth:
            g.nsLastBid[kCallLetter] = g.actingLetter;
            return;
        case kEast:
        case kWest:
            g.ewLastBid[kCallLetter] = g.actingLetter;
            return;
        default:
            return;
    }
}

template <class DecidedFlag>
char makeTakeoutDouble(DecidedFlag& decided) {
    AGlobal& g = sharedGlobal();
    g.auctionFlagD = 1;
    // A double in the pass-out seat behind a passed partner is noted for the later calls.
    if (partnerIsPassedHand() && rhoPassedSinceMyBid()) g.auctionCharC = g.actingLetter;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    decided = 1;
    markOurLastBidLetter();
    return g.actingLetter;
}

}  // namespace

void recordDoubleOrRedouble() {
    AGlobal& g = sharedGlobal();
    // Partner's bid is never doubled.
    if (g.callBidder == partnerLetter()) return;
    settleDoubleMarks();
    // A double of no opponent's undoubled bid, or a redouble of no opponent's double, is never
    // recorded: it is a logic error, and the call is not made.
    if (g.doubleCallMark || g.redoubleCallMark) {
        const char* call = g.redoubleCallMark ? "RD" : "Db";
        if (!callIsLegal(g.auctionHistory, call)) {
            g.logicErrorFlag = 1;
            g.doubleCallMark = 0;
            g.redoubleCallMark = 0;
            g.doubleStateMark = 0;
            return;
        }
    }

    char mark = kUnset;
    char level = g.callLevel;
    char strain = g.callStrain;
    if (g.doubleCallMark) {
        pushAuctionCall(g.auctionHistory, "Db");
        mark = kDoubledMark;
    }
    if (g.redoubleCallMark) {
        g.callBidder = kRedoubledMark;
        pushAuctionCall(g.auctionHistory, "RD");
        g.redoublerLetter = seatLetter(g.bidderSeat);
        mark = kRedoubledMark;
        level = kUnset;
        strain = kUnset;
    }
    g.doubleMark = 1;
    g.doubleFactor = std::min(4, std::max(1, g.doubleFactor) * 2);
    // The double closes both runs of passes around the doubler, whether or not it makes the
    // doubler the side's last bidder: only the three passes after it end the auction.
    clearLhoPassCount();
    clearOwnPassCount();
    g.doublerLetter = g.actingLetter;
    recordLastCall(kCallLevel, level);
    recordLastCall(kCallStrain, strain);
    recordLastCall(kCallLetter, mark);
    if (mark == kDoubledMark) g.callBidder = kDoubledMark;
    if (ourSideBidFlag() || g.redoubleCallMark || g.doubleStateMark) markLastBidder();
    // Redoubled: the double is settled.
    if (g.doubleFactor == 4) {
        g.doubleStateMark = 0;
        g.callBidder = kRedoubledMark;
    }
    // A double as the side's first call stands for its first bid.
    if (g.doubleCallMark && !g.redoubleCallMark && !g.doubleStateMark && ourStage() == 0) {
        markOurLastBidLetter();
    }
}

bool recordPenaltyDoubleOrPass() {
    // Partner's bid is never doubled: nothing is recorded, and the caller's own close passes.
    if (sharedGlobal().callBidder == partnerLetter()) return false;
    if (!doubleIsLegalNow()) {
        recordPass();
        countPassForLho();
        return false;
    }
    recordDouble();
    recordDoubleOrRedouble();
    return true;
}

char decideTakeoutDouble(bool& decided) {
    return makeTakeoutDouble(decided);
}

char decideTakeoutDouble(Flag& decided) {
    return makeTakeoutDouble(decided);
}
