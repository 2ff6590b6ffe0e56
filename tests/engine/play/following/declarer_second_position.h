// A second-hand position of the declaring side for the rule-group tests: the deal, the
// contract, the tricks before and the defender's lead, with the seat to play set up as the
// driver and the rule set's entry leave it (its dealt hand under evaluation, the side's
// combined lengths, partner's counts as the acting hand's).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/following/declarer_second_terms.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

using TrickCards = std::array<std::string_view, 4>;

class DeclarerSecondTest : public RecordTest {
protected:
    // Deals, plays the tricks before and the lead, and makes the seat to play (declarer or
    // dummy, second to the trick) the seat under the cursor with curSuit the suit led.
    void lead(std::string_view deal, Seat declarer, Suit trumps, char level,
              std::initializer_list<TrickCards> before, std::string_view card) {
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(declarer, trumps, level);
        for (const TrickCards& trick : before) ASSERT_TRUE(playTrick(trick));
        ASSERT_TRUE(playCard(card));
        const Seat seat = seatToPlay();
        playAsSeat(seat);
        g.workHandSeat = seat;
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        // The side's combined lengths as dealt: the seat's and partner's cards of each suit.
        g.ourSuitLengths = {};
        for (Seat hand : {seat, partnerOf(seat)}) {
            for (int slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& dealt = g.dealtHands[hand][slot];
                if (dealt.rank != kNoCard && inSuitRange(dealt.suit))
                    ++g.ourSuitLengths[dealt.suit];
            }
        }
        g.curSeat = seat;
        g.curSuit = g.currentTrick[1].suit;
        g.savedLeadSeat = seat;
    }

    // The terms as the rule set's entry reads them, then partner's counts as the acting hand's.
    SecondHand entryTerms() {
        SecondHand h;
        h.tricks = completedTrickCount();
        h.partner = partnerSeat();
        h.trumpsPlaced = trumpsAccountedFor();
        h.trumps = g.trumpSuit;
        h.suit = g.curSuit;
        setActingSeatToPartner();
        g.bidderSeat = g.savedLeadSeat;
        return h;
    }
};
