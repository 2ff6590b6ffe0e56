// A notrump deal played to the lead of a later trick: the winner of the last trick leads as the
// play-turn sequencer prepares it, and the card the rules chose can be read back.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/notrump/notrump_lead_play.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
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

    // The lead chosen, as suit and rank; kNoSuit when nothing was decided.
    std::pair<Suit, Rank> led(Flag decided) const {
        if (decided == 0) return {kNoSuit, kNoCard};
        return {g.chosenSuit, chosenRank()};
    }

    using Trick = std::array<std::string_view, 4>;

    // South declares notrump at the level and the tricks are played; South is then on lead in
    // the suit of the last trick, the hand and counts loaded as the play loads the leader's.
    void startSouthLead(std::string_view pbn, char level, std::initializer_list<Trick> tricks) {
        ASSERT_TRUE(dealFromPbn(pbn));
        startPlayForTest(kSouth, kNoSuit, level);
        countDummyHand(true);
        for (const Trick& trick : tricks) ASSERT_TRUE(playTrick(trick));
        g.curSuit = g.lastTrickWinner.suit;
        g.savedLeadSeat = kSouth;
        playAsSeat(kSouth);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        refreshDummySuitCounts();
    }

    // The pair's combined lengths as dealt.
    void countPairLengthsAsDealt() {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            int n = 0;
            for (Seat seat : {kSouth, kNorth}) {
                for (int slot = 1; slot <= 13; ++slot)
                    n += g.dealtHands[seat][slot].suit == suit ? 1 : 0;
            }
            g.ourSuitLengths[suit] = n;
        }
    }
};
