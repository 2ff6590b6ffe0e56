// The opening-lead choices read from the leader's hand: the top of a sequence or a trump, a
// short suit beside partner's, an ace, and the top of three honour-headed cards in a suit
// nobody named.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/opening_lead/opening_lead_choices.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// Checks rules that choose a lead from West's cards, some of them also from the suits named in the
// auction. westHolds deals, evaluates and counts the hand and resets the cursor; a test then adds
// its auction details, calls one rule and reads the outcome from g. Suit 0 at the cursor means
// nothing was chosen, so the reset has to come before the call. The short-suit rule is read
// through chosenCardIndex rather than the card cursor.
class OpeningLeadChoicesTest : public RecordTest {
protected:
    // West on lead against South's contract, the acting seat with its hand under evaluation
    // and its cards counted; West's hand is the first of the deal text.
    void westHolds(std::string_view hand, Suit trumps = kNoSuit) {
        ASSERT_TRUE(dealHandTo(kWest, hand));
        startPlayForTest(kSouth, trumps);
        evaluateHandOf(kWest);
        recountActingHand();
        g.curSeat = kWest;
        g.curSuit = 0;
        g.curCardIndex = 0;
        // Serves as a marker: leadTopOfThreeInUnbidSuit sets it to 1 when it leads, so a 3 left
        // afterwards shows that it led nothing.
        g.trickPosition = 3;
    }
};

TEST_F(OpeningLeadChoicesTest, TopOfThreeWithTwoHonoursInAnUnbidSuit) {
    struct Case {
        const char* name;
        std::string_view hand;  // spades.hearts.diamonds.clubs
        std::array<Suit, 5> auctionSuits;
        Suit ledSuit;  // 0: nothing led
    };
    // Length and honours both count: K-J-4 leads, while K-T-4 and K-J-4-3 do not. When A-J-2 of
    // diamonds and K-Q-3 of clubs both qualify, clubs is taken. Listed suits start at element 1 of
    // the array.
    const Case cases[] = {
        {"K-J-x leads the king", "KJ4.8765.9876.32", {0, 0, 0, 0, 0}, kSpades},
        {"K-T-x is not led", "KT4.8765.9876.32", {0, 0, 0, 0, 0}, kNoSuit},
        {"K-J-x-x is not led", "KJ43.876.9876.32", {0, 0, 0, 0, 0}, kNoSuit},
        {"a bid suit is passed over", "KJ4.QJ5.98765.32", {0, kSpades, 0, 0, 0}, kHearts},
        {"every suit bid", "KJ4.QJ5.A987.Q32", {0, kSpades, kHearts, kDiamonds, kClubs}, kNoSuit},
        {"clubs before diamonds", "8765.965.AJ2.KQ3", {0, 0, 0, 0, 0}, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand);
        g.auctionSuits = {c.auctionSuits[0], c.auctionSuits[1], c.auctionSuits[2],
                          c.auctionSuits[3], c.auctionSuits[4]};
        // Emptied for each row so that rank 0 afterwards means no lead was recorded, not that a
        // card stayed from the row before.
        g.trickWinningCard = {};
        leadTopOfThreeInUnbidSuit();
        if (c.ledSuit == kNoSuit) {
            EXPECT_EQ(g.curSuit, 0);
            EXPECT_EQ(g.trickPosition, 3);
            EXPECT_EQ(g.trickWinningCard.rank, 0);
        } else {
            EXPECT_EQ(g.curSuit, c.ledSuit);
            EXPECT_EQ(g.curCardIndex, 1);
            EXPECT_EQ(g.trickPosition, 1);
            EXPECT_EQ(g.trickWinningCard.suit, c.ledSuit);
            EXPECT_EQ(g.trickWinningCard.rank, g.handCards[kWest][c.ledSuit][1].rank);
            EXPECT_EQ(g.trickWinningCard.seat, kWest);
        }
    }
}

TEST_F(OpeningLeadChoicesTest, TopOfASequenceOrATrump) {
    struct Case {
        const char* name;
        std::string_view hand;  // spades.hearts.diamonds.clubs
        Suit trumps;
        char theirSavedE;  // the strain of North-South's saved call E
        Suit ledSuit;      // 0: nothing led
        int index;
    };
    // K-Q-3-2 is enough for a sequence lead, K-Q-3 is not. In trumps the opponents named, J-T-2
    // leads slot 1, the jack, but Q-3-2 leads slot 3, the two. The same Q-3-2 is left alone when
    // their saved strain is not the trump suit.
    const Case cases[] = {
        {"K-Q-x-x before A-K-x-x: the king of spades", "KQ32.AK32.432.32", kNoSuit, ' ', kSpades,
         1},
        {"a three-card sequence does not qualify", "KQ3.8765.9876.32", kNoSuit, ' ', kNoSuit, 0},
        {"J-T-x of the trumps they named: the jack", "8765.JT2.9876.32", kHearts, 'h', kHearts, 1},
        {"Q-x-x of the trumps they named: the lowest", "8765.Q32.9876.32", kHearts, 'h', kHearts,
         3},
        {"trumps they did not name: nothing", "8765.Q32.9876.32", kHearts, 'c', kNoSuit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand, c.trumps);
        g.nsSavedCallE[kCallStrain] = c.theirSavedE;
        g.trickWinningCard = {};
        Flag decided = 0;
        chooseSequenceOrTrumpLead(decided);
        EXPECT_EQ(decided, c.ledSuit != kNoSuit ? 1 : 0);
        EXPECT_EQ(g.curSuit, c.ledSuit);
        if (c.ledSuit != kNoSuit) {
            EXPECT_EQ(g.curCardIndex, c.index);
            EXPECT_EQ(g.trickWinningCard.rank, g.handCards[kWest][c.ledSuit][c.index].rank);
        }
    }
}

TEST_F(OpeningLeadChoicesTest, ShortSuitBesidePartnersSuit) {
    // Partner East bid spades: the shortest of the others that is not void, its lowest card.
    struct Case {
        const char* name;
        std::string_view hand;
        const char* partnersBid;
        bool chosen;
        Suit suit;
        int index;
    };
    // A void in hearts ends in no choice; the rule does not go on to the three clubs, the next
    // shortest. In the first hand hearts is 3-2, so the lowest card is slot 2.
    const Case cases[] = {
        {"hearts, shortest", "8765.32.9876.432", "1sE", true, kHearts, 2},
        {"a void heart leaves no choice", "87654..98765.432", "1sE", false, kNoSuit, 0},
        {"partner named no suit", "8765.32.9876.432", "1tE", false, kNoSuit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand);
        setCall(g.ewLastBid, c.partnersBid);
        // Cleared so that the 0 expected without a choice cannot be hidden by an index from an
        // earlier row.
        g.chosenCardIndex = 0;
        EXPECT_EQ(chooseShortSuitLead(), c.chosen);
        EXPECT_EQ(g.curSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(OpeningLeadChoicesTest, AceOfTheFirstAceHeadedSuit) {
    struct Case {
        std::string_view hand;
        Suit suit;
    };
    // With an ace in both minors clubs is chosen though diamonds is longer, so length does not
    // decide. The second hand has no ace, and nothing may be led.
    const Case cases[] = {{"K32.Q32.A432.A32", kClubs}, {"K32.Q32.K432.Q32", kNoSuit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        westHolds(c.hand);
        Flag decided = 0;
        leadFromAceHeadedSuit(decided);
        EXPECT_EQ(decided, c.suit != kNoSuit ? 1 : 0);
        EXPECT_EQ(g.curSuit, c.suit);
    }
}

}  // namespace
