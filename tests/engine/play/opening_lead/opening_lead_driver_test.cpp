// The opening lead: the card the user typed, the lead by length, and the rules after
// partner's double of a cue bid and of 3NT.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/opening_lead_driver.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class OpeningLeadTest : public RecordTest {
protected:
    // West leads against South's contract; West's hand is the first of the text
    // (spades.hearts.diamonds.clubs).
    void westLeads(std::string_view westHand, Suit trumps, char level = '4') {
        ASSERT_TRUE(dealHandTo(kWest, westHand));
        startPlayForTest(kSouth, trumps, level);
        loadHandForEvaluation();
        countDealtSuitLengths();
        g.trickWinningCard = {};
        g.ledCardRank = 0;
        g.ledCardSuit = 0;
        g.leaderLetter = ' ';
        g.curSuit = 0;
        g.curCardIndex = 0;
    }
    // The card left at the cursor, as the table will commit it.
    std::string cardAtCursor() const {
        if (g.curSuit < 1 || g.curSuit > 4 || g.curCardIndex < 1 || g.curCardIndex > 13) {
            return "none";
        }
        const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
        if (card.rank == 0) return "none";
        return std::string{"?SHCD"[card.suit], "?23456789TJQKA"[card.rank]};
    }
};

constexpr std::string_view kWestHand = "KQ7.A9.T8643.Q52";  // spades.hearts.diamonds.clubs

TEST_F(OpeningLeadTest, TypedCardIsLedWhenTheLeaderHoldsIt) {
    struct Case {
        std::string text;
        std::string led;  // "none": nothing is led
    };
    const Case cases[] = {
        {"KS", "SK"},    {"QS", "SQ"},   {"7S", "S7"},   {"AH", "HA"},   {"10D", "DT"},
        {"3D", "D3"},    {"2C", "C2"},   {"QC", "CQ"},   {"JS", "none"}, {"AS", "none"},
        {"1D", "none"},  {"1", "none"},  {"A", "none"},  {"XS", "none"}, {"AS99", "none"},
        {"KS ", "none"}, {"ks", "none"}, {"Ks", "none"}, {"TD", "none"}, {"11D", "none"},
        {"10", "none"},  {"0D", "none"}, {"1S", "none"}, {"S", "none"},  {"KSS", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.text + "\"");
        westLeads(kWestHand, kHearts);
        g.forcedLeadCard = c.text;
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
        if (c.led == "none") {
            EXPECT_EQ(g.trickWinningCard.rank, 0);
            EXPECT_EQ(g.ledCardRank, 0);
        } else {
            EXPECT_EQ(g.trickWinningCard.seat, kWest);
            EXPECT_EQ(g.ledCardRank, g.trickWinningCard.rank);
            EXPECT_EQ(g.ledCardSuit, g.trickWinningCard.suit);
            EXPECT_EQ(g.leaderLetter, 'W');
        }
    }
}

TEST_F(OpeningLeadTest, TypedKingHeldSecondIsLedFromItsSlot) {
    westLeads("AK7.A9.T8643.Q52", kHearts);
    g.forcedLeadCard = "KS";
    playOpeningLead();
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(g.curCardIndex, 2);
}

TEST_F(OpeningLeadTest, TypedTextIsReadWithinItsLength) {
    struct Case {
        std::string text;
        Suit suit;
        bool honour;
    };
    for (const Case& c :
         {Case{"AS", kSpades, true}, Case{"10H", kHearts, false}, Case{"7C", kClubs, false},
          Case{"JD", kDiamonds, true}, Case{"A", kNoSuit, true}, Case{"", kNoSuit, false},
          Case{"1", kNoSuit, false}, Case{"Q9x", kNoSuit, true}, Case{"as", kNoSuit, false}}) {
        SCOPED_TRACE("typed \"" + c.text + "\"");
        g.forcedLeadCard = c.text;
        EXPECT_EQ(forcedLeadSuit(), c.suit);
        EXPECT_EQ(forcedLeadIsHonour(), c.honour);
    }
    for (char ch : {'C', 'D', 'H', 'S'}) EXPECT_TRUE(isCardSuitLetter(ch));
    for (char ch : {'c', 's', 'T', 'N', '\0'}) EXPECT_FALSE(isCardSuitLetter(ch));
}

TEST_F(OpeningLeadTest, LeadByLength) {
    // From the chosen card: a doubleton's top card, the fourth from five or more.
    struct Case {
        Suit suit;
        std::int32_t chosen;
        std::int32_t led;
    };
    westLeads(kWestHand, kHearts);
    g.curSeat = kWest;
    for (const Case& c : {Case{kHearts, 2, 1}, Case{kDiamonds, 1, 4}, Case{kDiamonds, 5, 4},
                          Case{kSpades, 3, 3}, Case{kClubs, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "suit " << c.suit << " chosen " << c.chosen);
        Flag decided = 0;
        g.curSuit = c.suit;
        g.chosenCardIndex = c.chosen;
        leadCardByLength(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curCardIndex, c.led);
        EXPECT_EQ(g.trickWinningCard.rank, g.handCards[kWest][c.suit][c.led].rank);
    }
}

TEST_F(OpeningLeadTest, CardIndexByRank) {
    westLeads(kWestHand, kHearts);
    g.curSeat = kWest;
    g.curSuit = kSpades;
    EXPECT_EQ(cardIndexByRank(kKing), 1);
    EXPECT_EQ(cardIndexByRank(6), 3);  // the seven
    EXPECT_EQ(cardIndexByRank(kAce), 0);
    EXPECT_EQ(cardIndexByRank(0), 0);  // an empty slot is no card
    g.curSuit = 0;
    EXPECT_EQ(cardIndexByRank(kKing), 0);
}

TEST_F(OpeningLeadTest, PartnersDoubleOfTheirCueBid) {
    // East doubled the opponents' cue bid in clubs against a spade contract.
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        {"Q-J-x: the queen", "8765.K32.987.QJ4", "CQ"},
        {"Q-x-x: the lowest", "8765.K32.987.Q54", "C4"},
        {"a doubleton: the top", "87654.K32.987.Q5", "CQ"},
        {"a void: a later rule leads", "87654.K32.98765.", "later"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kSpades);
        g.opponentsCueBidSuit = kClubs;
        g.opponentsCueBidFlag = 0;
        g.auctionFlagG = 1;
        g.seatFlagJ[kEast] = 1;  // partner has doubled
        g.forcedLeadCard = " ";
        playOpeningLead();
        // "later": the rule under test leads nothing, and the later rules lead West's card.
        if (c.led == "later") {
            EXPECT_EQ(g.trickWinningCard.seat, kWest);
        } else {
            EXPECT_EQ(cardAtCursor(), c.led);
        }
    }
}

TEST_F(OpeningLeadTest, ShortSuitAgainstThreeNotrumpAfterPartnersDouble) {
    // Partner doubled 3NT without having bid: the top of the singleton, else the doubleton.
    struct Case {
        std::string_view west;
        std::string led;
    };
    for (const Case& c : {Case{"8765.K.98765.Q54", "HK"}, Case{"8765.K3.9876.Q54", "HK"}}) {
        SCOPED_TRACE(std::string(c.west));
        westLeads(c.west, kNoSuit, '3');
        g.callLevel = '3';
        g.callStrain = 't';
        g.auctionLetters[4] = ' ';
        g.auctionFlagG = 1;
        g.seatFlagJ[kEast] = 1;
        g.partnerContractStrain = 0;
        g.forcedLeadCard = "";
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
        EXPECT_EQ(g.ledCardSuit, kHearts);
        EXPECT_EQ(g.leaderLetter, 'W');
    }
}

TEST_F(OpeningLeadTest, TrumpAfterOurOwnPenaltyDoubleOfALowContract) {
    // South's 2H, doubled; West (on lead) made our side's last bid, 1S, and the bidding marked
    // the double for penalties. Holding at most one trump, West leads it, unless it is the
    // ace; this rule leaves the defence plan alone. Failing it, West's own low double still
    // draws trumps by the later rule, which makes trumps the plan (leadMemo, defencePlanSuit).
    struct Case {
        const char* name;
        std::string_view west;
        char theirLevel;  // the level of South's last bid
        bool guardHolds;  // the double was not of their last bidder's call, or nobody passed
        std::string led;
        Suit plan;  // leadMemo after the lead
    };
    const Case cases[] = {
        {"a singleton small trump", "KQJ87.5.A9876.43", '2', true, "H5", kNoSuit},
        {"the singleton ace goes to the later rule", "KQJ87.A.98765.43", '2', true, "HA", kHearts},
        {"two trumps go to the later rule", "KQJ8.75.A9876.43", '2', true, "H5", kHearts},
        {"both passed hands behind their last bidder", "KQJ87.5.A9876.43", '2', false, "H5",
         kHearts},
        {"their three-level bid: neither rule", "KQJ87.5.A9876.43", '3', true, "later", kNoSuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kHearts, c.theirLevel);
        g.callBidder = kDoubledMark;
        g.nsLastBid = {0, c.theirLevel, kHeartLetter, 'S'};
        g.ewLastBid = {0, '1', kSpadeLetter, 'W'};
        g.ewBidRuleMark = 1;
        g.doubledContract = {0, c.theirLevel, kHeartLetter, c.guardHolds ? 'N' : 'S'};
        if (!c.guardHolds) {
            g.auctionCharC = 'W';
            g.seatFlagA[seatIndexNSWE(kNorth)] = 1;  // left-hand opponent passed
            g.seatFlagA[seatIndexNSWE(kEast)] = 1;   // partner passed
        }
        g.leadMemo = 0;
        g.forcedLeadCard = " ";
        playOpeningLead();
        // "later": the rule under test leads nothing, and the later rules lead West's card.
        if (c.led == "later") {
            EXPECT_EQ(g.trickWinningCard.seat, kWest);
        } else {
            EXPECT_EQ(cardAtCursor(), c.led);
        }
        EXPECT_EQ(g.leadMemo, c.plan);
    }
}

TEST_F(OpeningLeadTest, SecondThoughtsOnAWeakLongSuitWhenTheOpponentsHaveNotBid) {
    // East bid diamonds and doubled; West leads partner's suit (the fourth from five). When
    // the opponents have not bid and the suit led is five or more cards headed by the ten or
    // lower, West leads instead the top of K-J-x in a suit nobody named.
    struct Case {
        const char* name;
        std::string_view west;
        bool theyBid;
        std::string led;
    };
    const Case cases[] = {
        {"five to the ten", "KJ4.32.T8643.Q52", false, "SK"},
        {"five to the nine", "KJ4.32.98643.Q52", false, "SK"},
        {"five to the jack", "KJ4.32.J8643.Q52", false, "D4"},
        {"four to the ten", "KJ4.32.T864.Q652", false, "D4"},
        {"the opponents bid", "KJ4.32.T8643.Q52", true, "D4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kHearts);
        g.ewLastBid = {0, '1', kDiamondLetter, 'E'};
        if (c.theyBid) g.nsLastBid = {0, '1', kHeartLetter, 'N'};
        g.auctionFlagG = 1;
        g.seatFlagJ[kEast] = 1;  // partner has doubled
        g.forcedLeadCard = "";
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
        EXPECT_EQ(g.ledCardRank, g.trickWinningCard.rank);
    }
}

TEST_F(OpeningLeadTest, LongAceKingSuitOutsideTheOpponentsSuit) {
    // West holds A-K-x-x-x of spades and of diamonds; North-South named hearts, then spades.
    westLeads("AK876.9.AK864.32", kHearts);
    g.curSeat = kWest;
    struct Case {
        char theirSuit;
        Suit expected;
    };
    for (const Case& c :
         {Case{'h', kSpades}, Case{'s', kDiamonds}, Case{'b', kNoSuit}, Case{'t', kNoSuit}}) {
        g.sideHighestSuitNamed[1] = c.theirSuit;  // North-South's highest suit
        EXPECT_EQ(akLongSuitOutsideTheirs(), c.expected) << c.theirSuit;
    }
}

}  // namespace
