/*
 * Finds the one unbid suit and records the bid as artificial and strong, through the side's flag,
 * the bidder's letter and the alert. One entry point only marks and returns the suit; the other
 * also sets the decision and the level, then adjusts for spades over partner's hearts. Both mark
 * before the suit is known, so the marks stand even when no suit is found.
 */
#include "engine/bidding/responder_rebid/fourth_suit_forcing.h"

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

char showFourthSuitForcing() {
    AGlobal& g = sharedGlobal();
    setOurSideFlagB();
    g.auctionCharD = g.actingLetter;
    raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
    return unbidFourthSuit(false);
}

void bidFourthSuitForcing(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 1;
    setOurSideFlagB();
    g.auctionCharD = g.actingLetter;
    const FourthCallRecord lastBid = readOurLastBid();
    raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
    raiseOurHighestSuitBid(kNoStrain);

    // May come back as kNoStrain with decided already 1, so callers have to check the strain as
    // well as the flag.
    strain = unbidFourthSuit(false);
    const char partnersStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    // Over partner's 1H, spades without four of them jump to 2S, forcing to game.
    if (strain == kSpadeLetter && partnersStrain == kHeartLetter &&
        ourLastCall(static_cast<std::int32_t>(kCallLevel)) == '1' &&
        lengthOf(kSpadeLetter) < 4) {
        // With three spades over 1H, the bid becomes 2S; with four, this branch is skipped and the
        // level stays at '1'.
        g.newBidLevel = '2';
        setJumpShift(kSpadeLetter);
        setOurSideGameForcing(1);
        return;
    }
    // After our clubs and partner's hearts, four spades are a natural suit, not the fourth.
    if (lastBid.strain == kClubLetter && strain == kSpadeLetter &&
        partnersStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4) {
        // The bidder's letter and the alert were set before the suit was known, so a natural spade
        // bid has to withdraw them here.
        g.newBidLevel = '1';
        g.auctionCharD = kNoStrain;
        g.callAlertFlags[kAlertFourthSuitForcing] = 0;
        return;
    }
    g.newBidLevel = '1';
}
