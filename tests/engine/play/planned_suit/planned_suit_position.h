// A position for the tests of the planned-suit play's stages: South declares four spades with
// North as dummy and is the seat to play; each test writes the holdings it needs.
#pragma once

#include "engine/core/claims.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/planned_suit/planned_suit_stages.h"
#include "engine/play/support/trump_holding_tests.h"
#include "tests/engine/play/north_play/declarer_position.h"

class PlannedSuitStageTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 0;
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        markStarted(kSpades);
        g.lastTrickWinner = TheDeckRec{kTen, kSpades, 0, kSouth};
    }

    // The values the cascade fixes on entry, read from the position as it stands; the current
    // and chosen suits start at trumps.
    planned_suit::PlanState entry() {
        planned_suit::PlanState st;
        st.trumps = g.trumpSuit;
        st.trumpsLocated = trumpsAccountedFor();
        g.curSuit = st.trumps;
        st.moreTrumps = trumpsOutstandingMore();
        st.lastWinner = g.lastTrickWinner.suit;
        st.partner = kNorth;
        st.declarer = isCurrentSeatDeclarer();
        st.tricks = completedTrickCount();
        g.curSuit = st.trumps;
        g.chosenSuit = st.trumps;
        return st;
    }
};
