// A defender on lead in a suit contract after the first trick, reached from a small deal: the
// contract is set, the tricks given are played, and the winner of the last one becomes the
// acting seat on lead with the defence's working values as the lead rules compute them.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/north_defence/defence_terms.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

class DefenceLeadTest : public RecordTest {
protected:
    using Trick = std::array<std::string_view, 4>;

    // `declarer` plays four spades; its left-hand opponent makes the opening lead (the first
    // card of the first trick) and the tricks are played; the last winner is then on lead.
    // With no tricks the opening leader is on lead.
    bool playFromDeal(std::string_view deal, Seat declarer, std::initializer_list<Trick> tricks,
                      bool reversedSignals = false, Suit trumps = kSpades) {
        resetSharedGlobalForTests();
        if (!dealFromPbn(deal)) return false;
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        g.nsRevSign = reversedSignals ? 1 : 0;
        g.ewReverseSignals = reversedSignals ? 1 : 0;
        startPlayForTest(declarer, trumps, '4');
        bool first = true;
        for (const Trick& trick : tricks) {
            if (first) {
                const TestCard c = testCard(trick[0]);
                g.ledCardRank = c.rank;
                g.ledCardSuit = c.suit;
                g.leaderLetter = seatLetter(declarer % 4 + 1);
            }
            first = false;
            if (!playTrick(trick)) return false;
        }
        const Seat leader = tricks.size() == 0 ? declarer % 4 + 1 : g.lastTrickWinner.seat;
        playAsSeat(leader);
        g.savedLeadSeat = leader;
        g.workHandSeat = leader;
        // The seat's dealt hand and counts, as the lead rules load them on entry.
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        terms = DefenceTerms{};
        terms.completed = static_cast<std::int32_t>(tricks.size());
        terms.lastWon = g.lastTrickWinner.suit;
        terms.partner = partnerOf(leader);
        terms.dummy = dummySeat();
        terms.reversed = reversedSignals;
        g.curSuit = terms.lastWon;
        decided = 0;
        return true;
    }

    DefenceTerms terms;
    Flag decided = 0;
};
