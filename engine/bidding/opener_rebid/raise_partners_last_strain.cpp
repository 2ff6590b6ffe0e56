#include "engine/bidding/opener_rebid/raise_partners_last_strain.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

void raisePartnersLastStrain(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char ourBidStrain = ourLastBidCopy()[kCallStrain];
    // The jump when partner's bid stands or the level is low: one level up when our side's
    // strain ranks above the current call, two otherwise.
    if (g.callBidder == partnerLetter() || g.callLevel <= '2') {
        if (g.callStrain < ourBidStrain) {
            raiseOneLevel();
        } else {
            raiseTwoLevels();
        }
        setOurJumpBid();
    } else {
        g.newBidLevel = '1';
    }
    // Partner's strain, unless partner's negative double left the choice to the caller.
    if (g.auctionCharB != partnerLetter()) strain = partnerLastCallStrain();
    raiseOurHighestSuitBid(strain);
    // Above the two level a major or notrump is raised at the cheapest level.
    const bool majorOrNotrump =
        strain == kHeartLetter || strain == kSpadeLetter || strain == kNotrumpLetter;
    if (majorOrNotrump && g.callLevel > '2') g.newBidLevel = '1';
    decided = 1;
}
