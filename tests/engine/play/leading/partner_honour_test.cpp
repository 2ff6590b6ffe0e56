// Cards that work with partner's honours: under partner's ace or honour when the seat is void
// in partner's ace suit, and within a suit against a probe rank.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/leading/suit_card.h"
#include "engine/play/leading/under_partner_honour.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class PartnerHonourTest : public RecordTest {
protected:
    // South declares four spades; South is the seat to play.
    void southToPlay(std::string_view deal) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, kSpades, '4');
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        g.savedLeadSeat = kSouth;
    }
};

TEST_F(PartnerHonourTest, CardUnderPartnersHonourInHearts) {
    // The hearts of South and North; the ace of hearts with West unless it has been played.
    struct Case {
        const char* name;
        std::string_view deal;
        bool aceFell;
        int index;  // 0: no card
    };
    const Case cases[] = {
        {"king-jack over partner's queen: the king", "N:J654.Q32.AK2.543 - AKQ2.KJ.QJT9.AK2 -",
         false, 1},
        {"the same after the ace fell: the jack", "N:J654.Q32.AK2.543 - AKQ2.KJ.QJT9.AK2 -", true,
         2},
        {"queen-jack under partner's king: the jack", "N:J654.K3.AK2.5432 - AKQ2.QJ2.QJT9.AK -",
         false, 2},
        {"low cards under partner's king: nothing", "N:J654.K3.AK2.5432 - AKQ2.762.QJT9.AK -",
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        southToPlay(c.deal);
        if (c.aceFell) g.suitCardsOut[kHearts][1] = {kAce, kHearts, 0, kWest};
        g.chosenSuit = kHearts;
        g.curSuit = kHearts;
        g.chosenCardIndex = 0;
        EXPECT_EQ(chooseCardUnderPartnerHonour(), c.index != 0);
        if (c.index != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.index);
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
}

TEST_F(PartnerHonourTest, NoAnswerWhileTheSeatHoldsEveryAceSuitOfPartner) {
    // North's aces are in diamonds, where South holds cards: no suit to play under them.
    southToPlay("N:J654.Q32.AK2.543 - AKQ2.KJ.QJT9.AK2 -");
    EXPECT_FALSE(partnerAceSuitPlayWhenVoid());
}

TEST_F(PartnerHonourTest, PartnershipListPlaysTowardsPartnersHonour) {
    struct Case {
        const char* name;
        std::string_view deal;
        int rank;
        int index;  // the slot of South's card chosen in hearts
    };
    const Case cases[] = {
        // South Q-x-x under North's ace, probe the king: low towards the ace.
        {"queen low towards partner's ace", "N:J654.A32.AK2.543 - AKQ2.Q54.QJT9.AK -", kKing, 3},
        // South A-x-x opposite North's bare king: low, not the ace.
        {"ace low under partner's bare king", "N:J654.K.AK2.65432 - AKQ2.A54.QJT9.AK -", kQueen, 3},
        // South K-T under North's A-Q-x: the king unblocks, the suit then runs from the ace.
        {"king-ten unblocks under ace-queen", "N:J654.AQ3.AK2.543 - AKQ2.KT.QJT98.AK -", kKing, 1},
        // South K-T under North's A-x-x: the king goes first, partner's ace over it.
        {"king-ten unblocks under the ace", "N:J654.A32.AK2.543 - AKQ2.KT.QJT98.AK -", kKing, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        southToPlay(c.deal);
        Flag decided = 0;
        playCardInSuit(true, kHearts, c.rank, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(PartnerHonourTest, CashingListWaitsOverDummysKingInNotrump) {
    // Notrump, declarer South's A-x-x in hearts with dummy North holding the king: the ace
    // waits, and the caller's flag is left as it was.
    ASSERT_TRUE(dealFromPbn("N:J654.K32.AK2.543 - AKQ2.A54.QJT9.AK -"));
    startPlayForTest(kSouth, kNoSuit, '3');
    playAsSeat(kSouth);
    recountActingHand();
    refreshDummySuitCounts();
    Flag decided = 0;
    playCardInSuit(false, kHearts, kAce, decided);
    EXPECT_EQ(decided, 0);
}

}  // namespace
