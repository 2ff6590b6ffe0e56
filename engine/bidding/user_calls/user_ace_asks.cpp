#include "engine/bidding/user_calls/user_ace_asks.h"

#include "engine/bidding/user_calls/user_call_recording.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

bool userFourClubsIsGerber() {
    const AGlobal& g = sharedGlobal();
    return ourConvention("myGerberF") && g.contractCall[kCallStrain] == kNotrumpLetter &&
           g.contractCall[kCallLetter] == partnerLetter();
}

void recordUserAceAsk() {
    AGlobal& g = sharedGlobal();
    // 1. An ask ends any notrump sequence; the call is South's own.
    clearOurSideFlagC();
    g.userCallMark = g.actingLetter;
    // 2. 4NT forces to game and, under Blackwood, makes South the Blackwood asker.
    if (userBidIs('4', kNotrumpLetter)) {
        setOurSideGameForcing(1);
        clearOurSideFlagC();
        if (g.auctionFlagB) raiseAlert(g.alertBlackW, kAlertBlackwood);
        if (ourConvention("myBlackWoodF")) g.auctionLetterPair[2] = g.actingLetter;
    }
    // 3. 4C under Gerber makes South the Gerber asker.
    if (userBidIs('4', kClubLetter) && ourConvention("myGerberF")) {
        g.auctionLetterPair[1] = g.actingLetter;
    }
    // 4. Asking over partner's last bid may agree the suit.
    if (ourLastBidCopy()[kCallLetter] != g.actingLetter) recordAgreedSuitAfterUserCall();
    // 5. The ask is the contract now, South the last caller.
    saveContract();
    g.lastCallerLetter = g.actingLetter;
}

void recordUserAceAskSuspendingSwitches() {
    suspendConventionSwitches();
    setOurSideGameForcing(1);
    recordUserAceAsk();
}
