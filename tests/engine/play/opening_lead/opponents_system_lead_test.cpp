// The lead against notrump read from the opponents' system: the hands with two suits of
// equal length and the switches that follow the card in the suit of the pair.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/opponents_system_lead.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class OpponentsSystemLeadTest : public RecordTest {
protected:
    // West leads against South's 3NT: South opened 1NT and North raised to game.
    void westLeadsAgainstThreeNotrump(std::string_view west) {
        ASSERT_TRUE(dealHandTo(kWest, west));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.curSeat = kWest;
        g.bidderSeat = kWest;
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        g.auctionSuits = {};
        g.trickWinningCard = {};
        g.curSuit = 0;
        g.curCardIndex = 0;
        g.nsSavedCallA = {0, '1', kNotrumpLetter, 'S'};
        g.nsLastBid = {0, '3', kNotrumpLetter, 'N'};
    }
    std::string cardAtCursor() const {
        if (g.curSuit < 1 || g.curSuit > 4 || g.curCardIndex < 1 || g.curCardIndex > 13) {
            return "none";
        }
        const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
        if (card.rank == 0) return "none";
        return std::string{"?SHCD"[card.suit], "?23456789TJQKA"[card.rank]};
    }
};

TEST_F(OpponentsSystemLeadTest, EqualSuitsAgainstNotrump) {
    struct Case {
        const char* name;
        std::string_view west;  // spades.hearts.diamonds.clubs
        bool stayman;           // North asked with 2C and South denied a major
        char partnersSuit;      // East's overcall, ' ' for none
        std::string led;
    };
    const Case cases[] = {
        // Four spades and four diamonds after their Stayman: the diamonds are the suit of the
        // pair, and the fourth from K-7-4-2 gives way to the fourth of the spades headed by
        // the queen.
        {"after Stayman the pair's major", "Q963.863.K742.95", true, ' ', "S3"},
        // The fourth spade from K-8-5-3 becomes the jack of partner's diamonds, and that
        // short lead gives way to the middle of the unbid 9-6-3 of clubs.
        {"partner's doubleton, then three small", "K853.Q742.J6.963", false, 'd', "C6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeadsAgainstThreeNotrump(c.west);
        if (c.stayman) {
            g.nsAskedStayman = 1;
            g.nsSavedCallD = {0, '2', kDiamondLetter, 'S'};
        }
        if (c.partnersSuit != ' ') g.ewLastBid = {0, '2', c.partnersSuit, 'E'};
        Flag decided = 0;
        chooseLeadByOpponentsSystem(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cardAtCursor(), c.led);
        EXPECT_EQ(g.chosenSuit, g.curSuit);
    }
}

TEST_F(OpponentsSystemLeadTest, ShortMajorInsteadOfAMinorAfterTheirThreeNotrump) {
    // Their first call was 3NT and their last bid at the one level: the king from K-Q-J of
    // diamonds gives way to a short major. With three cards in each major the spades are
    // led, their top only from touching honours: the ten of T-5-2 is not, so the two.
    struct Case {
        std::string_view west;
        std::string led;
    };
    for (const Case& c : {Case{"T52.J63.KQJ74.92", "S2"}, Case{"QJ2.J63.KQJ74.92", "SQ"},
                          Case{"T5.QJ3.KQJ743.92", "HQ"}}) {
        SCOPED_TRACE(std::string(c.west));
        westLeadsAgainstThreeNotrump(c.west);
        g.nsSavedCallA = {0, '3', kNotrumpLetter, 'S'};
        g.nsLastBid = {0, '1', kClubLetter, 'N'};
        g.nsSavedCallD = {0, ' ', ' ', ' '};
        Flag decided = 0;
        chooseLeadByOpponentsSystem(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cardAtCursor(), c.led);
    }
}

// The test of their suit before a notrump rebid never holds, so its lead rule never applies,
// even after their 1H and a 2NT rebid.
TEST_F(OpponentsSystemLeadTest, TheirSuitBeforeANotrumpRebidNeverHolds) {
    westLeadsAgainstThreeNotrump("T52.J63.KQJ74.92");
    g.nsSavedCallA = {0, '1', kHeartLetter, 'S'};
    g.nsSavedCallF = {0, '2', kNotrumpLetter, 'S'};
    EXPECT_FALSE(theirSuitBeforeNotrumpRebid());
}

}  // namespace
