// Rules 41 and 42 of the competitive third call: six of partner's major over their high
// pre-empt with our minor opened, and the rebid after their bid interrupts our game force.
#include "engine/bidding/competitive_support/third_call_competitive_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// Rule 41: six of partner's major with four cards, when our side has agreed no suit, after
// our minor, their two-level bid and their saved call above the three level.
bool sixOfPartnersMajor(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!c.noSuitOfOurs() || g.bidderPoints <= 16 || g.combinedPoints <= 21 ||
        c.theirLevel != '2' || c.savedLevel == kUnset || c.savedLevel <= '3' ||
        !isMinorLetter(c.bidStrain) || !isMajorLetter(c.lastStrain) || c.lastSuitLength <= 3 ||
        !(g.callLevel < '6' || (g.callLevel == '6' && g.callStrain < c.lastStrain))) {
        return false;
    }
    c.bid('6', c.lastStrain);
    raiseOurHighestSuitBid(c.lastStrain);
    return true;
}

// Rule 42: after our game force, their bid above the two level: a new suit, our last bid or
// partner's suit, at the cheapest level.
bool afterOurGameForce(CompetitiveThirdCall& c) {
    AGlobal& g = sharedGlobal();
    if (!c.gameForcing || theirSeatMark() == kUnset || c.theirLevel == kUnset ||
        c.theirLevel <= '2' || g.bidderPoints <= 14 || c.lastStrain == c.theirSuit ||
        !c.noSuitOfOurs()) {
        return false;
    }
    if (c.longLength > 5 || c.lastSuitLength < 4) {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        c.strain = isSuitLetter(unbid) && unbid > g.callStrain ? unbid : c.bidStrain;
    } else {
        c.strain = c.lastStrain;
        raiseOurHighestSuitBid(c.lastStrain);
    }
    g.newBidLevel = '1';
    c.decided = 1;
    return true;
}

}  // namespace

void competitiveGameForceRules(CompetitiveThirdCall& c) {
    // Rule 41: six of partner's major.
    if (sixOfPartnersMajor(c)) return;
    // Rule 42: the rebid after our game force.
    afterOurGameForce(c);
}
