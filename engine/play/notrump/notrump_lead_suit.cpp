#include "engine/play/notrump/notrump_lead_suit.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/notrump/first_lead_rules.h"
#include "engine/play/support/play_cursor.h"

namespace {

// The acting hand's counts for the rules: declarer's when dummy leads, else the leader's own.
// curSeat, bidderSeat, actingLetter and workHandSeat are as they were.
void loadLeaderCounts() {
    AGlobal& g = sharedGlobal();
    const char savedLetter = g.actingLetter;
    const Seat savedWorkSeat = g.workHandSeat;
    const Seat savedBidder = g.bidderSeat;
    g.savedLeadSeat = g.curSeat;
    countDealtSuitLengths();
    const bool dummyLeads = g.actingLetter == g.dummyLetter;
    if (dummyLeads) {
        setActingSeatToPartner();
        g.bidderSeat = g.savedLeadSeat;
        g.curSeat = g.savedLeadSeat;
    }
    g.curSeat = g.savedLeadSeat;
    g.workHandSeat = savedWorkSeat;
    g.actingLetter = savedLetter;
    g.bidderSeat = savedBidder;
    if (!dummyLeads) recountActingHand();
}

}  // namespace

void chooseNotrumpLeadSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = g.curSuit;
    loadLeaderCounts();
    g.curSuit = w;

    // A plan noted at an earlier lead: the declaring side's card for the noted suit.
    if (g.playFlagE != 0 && g.chosenSuitMemo > 0 && g.chosenSuitMemo == g.planSuit) {
        chooseDeclarerSideCard(decided);
    }
    // The first lead rules, from the suit of the last trick.
    if (!decided) {
        chooseNotrumpLeadSuitFirst(decided);
        g.curSuit = g.lastTrickWinner.suit;
    }
    g.curSuit = w;
}
