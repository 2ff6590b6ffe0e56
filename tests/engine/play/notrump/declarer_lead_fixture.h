// A notrump deal for the declaring side's lead rule groups: South declares, West leads to the
// first trick, and the winner of it (or of the tricks given) is set up to lead as
// chooseNotrumpLeadSuit sets it up, its terms taken.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"

class DeclarerLeadFixture : public NotrumpLeadFixture {
protected:
    // Deals the hands, starts South's notrump contract at the level and plays the tricks; the
    // last winner then leads, its acting counts and the side's combined lengths loaded as the play
    // loads them.
    void start(std::string_view pbn, char level, std::initializer_list<Trick> tricks) {
        ASSERT_TRUE(dealFromPbn(pbn));
        startPlayForTest(kSouth, kNoSuit, level);
        g.curSeat = kNorth;
        countDummyHand(true);
        for (const Trick& trick : tricks) ASSERT_TRUE(playTrick(trick));
        const Seat leader = g.lastTrickWinner.seat;
        playAsSeat(leader);
        loadHandForEvaluation();
        countDealtSuitLengths();
        computeCombinedSuitLengths();
        recountActingHand();
        refreshDummySuitCounts();
        g.curSuit = g.lastTrickWinner.suit;
        terms = takeDeclarerLeadTerms();
        g.savedLeadSeat = leader;
        terms.longestLength = longestSuitLength();
        terms.longestSuit = longestSuit();
        if (g.actingLetter == g.dummyLetter) {
            const char letter = g.actingLetter;
            const Seat workSeat = g.workHandSeat;
            const Seat bidder = g.bidderSeat;
            setActingSeatToPartner();
            g.curSeat = leader;
            g.actingLetter = letter;
            g.workHandSeat = workSeat;
            g.bidderSeat = bidder;
        }
    }

    DeclarerLeadTerms terms;
};
