// The guard test on the seat's top card: East holds K-4-3 of spades, Q-5-4 of hearts, J-8-7-6
// of diamonds and A-3-2 of clubs, South J-8-5 of clubs; the cards already played raise the
// queen and jack to guards.
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class HoldingGuardsSuitTest : public RecordTest {};

TEST_F(HoldingGuardsSuitTest, TopCardGuardedByLength) {
    const struct {
        const char* name;
        Suit suit;
        Rank playedFirst;   // the highest card played in the suit so far (0: none)
        Rank playedSecond;  // the second highest
        bool guarded;
        Seat seat = kEast;
    } cases[] = {
        {"king third", kSpades, kNoCard, kNoCard, true},
        {"queen third", kHearts, kNoCard, kNoCard, false},
        {"queen third after the king", kHearts, kKing, kNoCard, true},
        {"queen third after the jack", kHearts, kJack, kNoCard, false},
        {"jack fourth", kDiamonds, kNoCard, kNoCard, false},
        {"jack fourth after the queen", kDiamonds, kQueen, kNoCard, true},
        {"jack fourth after the ace and queen", kDiamonds, kAce, kQueen, true},
        {"ace third", kClubs, kNoCard, kNoCard, false},
        {"void: no suit", kNoSuit, kNoCard, kNoCard, false},
        // South's J-8-5 of clubs: two cards above the jack gone make it a guard, one does not.
        {"jack third after the ace and queen", kClubs, kAce, kQueen, true, kSouth},
        {"jack third after the queen", kClubs, kQueen, kTen, false, kSouth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:J85.K96.AT4.KT74 K43.Q54.J876.A32 Q96.AT72.Q52.J85 AT72.J83.K93.Q96"));
        startPlayForTest(kSouth, kNoSuit, '3');
        playAsSeat(c.seat);
        g.curSuit = c.suit;
        if (c.suit != kNoSuit) {
            g.suitCardsOut[c.suit][1].rank = c.playedFirst;
            g.suitCardsOut[c.suit][2].rank = c.playedSecond;
        }
        EXPECT_EQ(holdingGuardsSuit(), c.guarded);
    }
}

}  // namespace
