#include "engine/play/notrump/notrump_lead_play.h"

#include "engine/core/call_recording.h"
#include "engine/core/card_ranks.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/notrump/defence_continuation_rules.h"
#include "engine/play/notrump/defence_early_rules.h"
#include "engine/play/notrump/defence_final_rules.h"
#include "engine/play/notrump/defence_last_rules.h"
#include "engine/play/notrump/defence_partner_suit_rules.h"
#include "engine/play/notrump/defence_plan_rules.h"
#include "engine/play/notrump/defence_planned_suit_rules.h"
#include "engine/play/notrump/defence_signal_rules.h"
#include "engine/play/notrump/defence_switch_rules.h"
#include "engine/play/notrump/lead_terms.h"
#include "engine/play/notrump/notrump_lead_suit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace {

// The record prepared for the seat on lead: the leader's dealt lengths, dummy's counts, and the
// declaring side's longest combined suit (declarer's counts with dummy's when dummy leads).
void prepareLead() {
    AGlobal& g = sharedGlobal();
    g.declarerPlayNoteFlag = 0;
    g.curSuit = g.lastTrickWinner.suit;
    const Seat savedWorkSeat = g.workHandSeat;
    countDealtSuitLengths();
    const char savedLetter = g.actingLetter;
    const Seat savedBidder = g.bidderSeat;
    g.savedLeadSeat = g.curSeat;
    refreshDummySuitCounts();
    const bool dummyLeads = g.actingLetter == g.dummyLetter;
    if (dummyLeads) {
        setActingSeatToPartner();
        g.bidderSeat = g.savedLeadSeat;
        g.curSeat = g.savedLeadSeat;
    }
    g.establishSuit = longestSuitWithDummy();
    g.curSeat = g.savedLeadSeat;
    g.actingLetter = savedLetter;
    g.bidderSeat = savedBidder;
    g.workHandSeat = savedWorkSeat;
    if (!dummyLeads) recountActingHand();
}

// A jack opening lead won by the ace with the king nowhere seen: the suit is marked for the
// defence when the leader, not partner of the opening leader, won the trick.
void noteJackLeadWonByAce(const NotrumpLeadTerms& t, bool defender) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const bool leaderIsDummy = g.actingLetter == g.dummyLetter;
    if (t.tricks != 1 || g.ledCardRank != kJack || leaderIsDummy) return;
    if (g.leaderLetter == seatLetter(partnerOf(g.curSeat))) return;
    if (playedRank(w, 2) == kKing || dummyCard(w, 1) == kKing) return;
    if (g.lastTrickWinner.rank != kAce) return;
    const bool declarer = seatLetter(partnerOf(g.curSeat)) == g.dummyLetter;
    if ((defender && leaderCard(w, 1) != kKing) || (!defender && declarer)) {
        g.defenceTarget = w;
    }
}

// After the defence rules: partner's suit or the marked suit goes to the final rules; otherwise
// the leader on dummy's right leads the top of the last trick's suit where dummy cannot hold it.
void closeDefenceLead(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    if (!decided && inSuitRange(w)) {
        if (partnerCard(w, 1) != kNoCard || w == g.defenceTarget) {
            notrumpDefenceFinalRules(decided);
            return;
        }
        const Suit c = g.curSuit;
        const bool dummyBlocked =
            (dummyCard(w, 1) != leaderCard(w, 1) + 1 || leaderLength(w) <= 1) &&
            (leaderLength(c) >= 2 || dummyLengthOf(c) <= 1 ||
             leaderLength(c) + playedCountOf(c) + dummyLengthOf(c) != 13);
        if (isDeclarersLho() && (!dummyHoldsMaster() || dummyBlocked) && resumeFromLeader(false)) {
            decided = 1;
        } else {
            g.curSuit = w;
        }
    }
    if (!decided) notrumpDefenceFinalRules(decided);
}

}  // namespace

void notrumpLeadPlay(Flag& decided) {
    AGlobal& g = sharedGlobal();
    prepareLead();
    decided = 0;

    const NotrumpLeadTerms t = takeNotrumpLeadTerms();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    g.curSuit = t.lastWinnerSuit;
    const bool defender = isDefenderActing();
    noteJackLeadWonByAce(t, defender);

    // Declarer or dummy: the declaring side's lead-suit choice decides alone.
    if (!defender) {
        chooseNotrumpLeadSuit(decided);
        decision_trace::note("chooseNotrumpLeadSuit");
        return;
    }

    decision_trace::Watch watch(decided);
    notrumpDefenceEarlyRules(decided, t);
    watch.after("notrumpDefenceEarlyRules");
    notrumpDefenceOwnPlanRules(decided, t);
    watch.after("notrumpDefenceOwnPlanRules");
    notrumpDefencePartnerSuitRules(decided, t);
    watch.after("notrumpDefencePartnerSuitRules");
    notrumpDefenceSwitchRules(decided, t);
    watch.after("notrumpDefenceSwitchRules");
    notrumpDefencePlannedSuitRules(decided, t);
    watch.after("notrumpDefencePlannedSuitRules");
    notrumpDefenceContinuationRules(decided, t);
    watch.after("notrumpDefenceContinuationRules");
    notrumpDefenceSignalRules(decided, t);
    watch.after("notrumpDefenceSignalRules");
    notrumpDefenceLastRules(decided, t);
    watch.after("notrumpDefenceLastRules");
    closeDefenceLead(decided, t);
    watch.after("closeDefenceLead");
}
