#include "engine/play/notrump/notrump_lead_suit.h"

#include <iterator>

#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/first_lead_rules.h"
#include "engine/play/notrump/notrump_suit_play.h"
#include "engine/play/support/play_cursor.h"

namespace {

// The acting hand's counts for the rules: declarer's when dummy leads, else the leader's own.
// curSeat, bidderSeat, actingLetter and workHandSeat are as they were. The leader's dealt
// longest suit and its length go to the terms.
void loadLeaderCounts(DeclarerLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const char savedLetter = g.actingLetter;
    const Seat savedWorkSeat = g.workHandSeat;
    const Seat savedBidder = g.bidderSeat;
    g.savedLeadSeat = g.curSeat;
    countDealtSuitLengths();
    t.longestLength = longestSuitLength();
    t.longestSuit = longestSuit();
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

using GroupRules = LeadFlow (*)(const DeclarerLeadTerms&, Flag&);

// The rule groups after the first lead rules, in order.
constexpr GroupRules kGroups[] = {
    declarerLeadGroup1, declarerLeadGroups2To4, declarerLeadGroup5,
    declarerLeadGroup6, declarerLeadGroup7,     declarerLeadGroup8,
    declarerLeadGroup9, declarerLeadGroup10,    declarerLeadGroup11,
    declarerLeadGroup12, declarerLeadGroup12End, declarerLeadGroup12Last,
};
// The groups' names, which the decision trace shows.
constexpr const char* kGroupNames[] = {
    "declarerLeadGroup1",  "declarerLeadGroups2To4", "declarerLeadGroup5",
    "declarerLeadGroup6",  "declarerLeadGroup7",     "declarerLeadGroup8",
    "declarerLeadGroup9",  "declarerLeadGroup10",    "declarerLeadGroup11",
    "declarerLeadGroup12", "declarerLeadGroup12End", "declarerLeadGroup12Last",
};
static_assert(std::size(kGroupNames) == std::size(kGroups));
// Where the memo-suit and plan-suit rules stand in the list.
constexpr std::size_t kGroup9Index = 6;
static_assert(kGroups[kGroup9Index] == declarerLeadGroup9);
// Where the last rules stand.
constexpr std::size_t kGroup12Index = 9;
static_assert(kGroups[kGroup12Index] == declarerLeadGroup12);

void chooseNotrumpLeadSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    DeclarerLeadTerms t = takeDeclarerLeadTerms();
    const Suit w = t.lastWinnerSuit;
    loadLeaderCounts(t);
    g.curSuit = w;

    decision_trace::Watch watch(decided);
    // A plan noted at an earlier lead: the declaring side's card for the noted suit.
    if (g.playFlagE != 0 && g.chosenSuitMemo > 0 && g.chosenSuitMemo == g.planSuit) {
        chooseDeclarerSideCard(decided);
        watch.after("chooseDeclarerSideCard on the noted plan");
    }
    // The first lead rules, from the suit of the last trick.
    if (!decided) {
        chooseNotrumpLeadSuitFirst(decided);
        watch.after("chooseNotrumpLeadSuitFirst");
        g.curSuit = g.lastTrickWinner.suit;
    }
    // The declaring side's suit play on its plan notes; it may send the search straight to the
    // memo-suit and plan-suit rules.
    std::size_t first = 0;
    if (!decided) {
        chooseNotrumpSuitPlay(decided, t.planMade, t.stopLead);
        watch.after("chooseNotrumpSuitPlay");
        if (t.stopLead != 0) first = kGroup9Index;
    }
    // The rule groups, each passing on to the next unless it sends the search elsewhere.
    for (std::size_t i = first; i < std::size(kGroups) && !decided; ++i) {
        const LeadFlow flow = kGroups[i](t, decided);
        watch.after(kGroupNames[i]);
        if (flow == LeadFlow::Return) return;
        if (flow == LeadFlow::ToGroup9) i = kGroup9Index - 1;
        if (flow == LeadFlow::ToGroup12) i = kGroup12Index - 1;
        if (flow == LeadFlow::ToEstablish) {
            const LeadFlow established = declarerLeadEstablishRules(t, decided);
            watch.after("declarerLeadEstablishRules");
            if (established == LeadFlow::Return) return;
            if (!decided) {
                const LeadFlow last = declarerLeadGroup12Last(t, decided);
                watch.after("declarerLeadGroup12Last");
                if (last == LeadFlow::Return) return;
            }
            break;
        }
    }
    g.curSuit = w;
}
