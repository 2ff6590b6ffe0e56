#include "engine/bidding/continuations/takeout_response_rules.h"

#include "engine/bidding/continuations/takeout_response_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"

bool holdsThreeInOurLastCallMajor() {
    const char strain = ourLastCall(kCallStrain);
    if (strain != kSpadeLetter && strain != kHeartLetter) return false;
    return lengthOf(strain) >= 3;
}

void takeoutResponseRules(Flag& decided, Flag& passWanted, Flag& doubleMade, char& strain) {
    AGlobal& g = sharedGlobal();
    TakeoutResponseContext c{decided, passWanted, doubleMade, strain};
    readTakeoutResponseEntry(c);
    // The early rules, then the common check: a pass, a bid or our double ends the routine.
    if (takeoutEarlyRules(c)) return;
    if (passWanted || decided) return;
    // Partner's last-call suit decides the branch; the bid is made at the cheapest level
    // unless a rule jumps.
    g.curSuit = partnerLastCallStrainIndex();
    g.newBidLevel = '1';
    if (g.curSuit >= 1 && g.curSuit <= 4) {
        takeoutSuitBranch(c);
        return;
    }
    takeoutNoSuitBranch(c);
}
