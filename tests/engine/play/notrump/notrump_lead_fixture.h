// A notrump deal played to the lead of a later trick: the winner of the last trick leads as the
// play-turn sequencer prepares it, and the card the rules chose can be read back.
#pragma once

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/notrump/notrump_lead_play.h"
#include "engine/play/support/dummy_hand_count.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

class NotrumpLeadFixture : public RecordTest {
protected:
    // The winner of the last trick chooses its lead as the play-turn sequencer prepares it.
    Flag lead() {
        playAsSeat(g.lastTrickWinner.seat);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        refreshDummySuitCounts();
        Flag decided = 0;
        notrumpLeadPlay(decided);
        return decided;
    }

    // The card the rules chose for the seat on lead.
    Rank chosenRank() const {
        return g.handCards[g.savedLeadSeat][g.chosenSuit][g.chosenCardIndex].rank;
    }
};
