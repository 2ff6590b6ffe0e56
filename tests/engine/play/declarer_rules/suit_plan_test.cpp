// The declaring side's plan for a long suit in which the opponents hold an honour: South
// declares three notrump with North as dummy; hearts is the suit the plan is asked about.
#include "engine/play/declarer_rules/suit_plan.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/whole_deal.h"

namespace {

class SuitPlanTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kNoSuit, '3');
        g.levelAdvanced = 0;
    }
    void hearts(const char* south, const char* north, int combined) {
        setHolding(kSouth, kHearts, south);
        setHolding(kNorth, kHearts, north);
        combinedLengths(0, combined, 0, 0);
        countHands();
        g.chosenSuit = kHearts;
    }
};

}  // namespace

TEST_F(SuitPlanTest, DeclarerUnblocksTheHonourDoubletonOppositePartnersAce) {
    // K-x opposite A-x-x-x-x in declarer's longest suit: the king first, so that the long
    // hand keeps the lead.
    hearts("K5", "A8642", 7);
    g.countedLongestSuit = kHearts;
    Flag decided = 0;
    planDeclarerSuitPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(SuitPlanTest, DealtSmallDoubletonHonourIsLedAndNoted) {
    // The dealt hand's K-x, untouched: its top card, and the suit noted for the side.
    hearts("K5", "A8642", 7);
    setWorkHolding(kHearts, "K5");
    Flag decided = 0;
    planDeclarerSuitPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.playRuleFlagA, 1);
    EXPECT_EQ(g.playMemoI, kHearts);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

TEST_F(SuitPlanTest, LowTowardsPartnersAceKingWithTheQueenOut) {
    // J-x-x opposite A-K-x-x-x with the queen out and the spade ace as an entry: a low heart
    // towards the ace-king.
    hearts("J43", "AK765", 8);
    setHolding(kSouth, kSpades, "A2");
    countHands();
    Flag decided = 0;
    planDeclarerSuitPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(SuitPlanTest, SeatAbovePartnerCashesTheSuitAlreadyPlannedForIt) {
    // A-J-x opposite Q-x, the suit planned for South on an earlier trick: the ace at once.
    hearts("AJ5", "Q3", 5);
    g.planSuit = kHearts;
    g.planSeat = kSouth;
    g.planFlag = 0;
    Flag decided = 0;
    planDeclarerSuitPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(SuitPlanTest, AceKingJackOppositeFourSmallLeadsTheKing) {
    // A-K-J opposite four small, nothing above the ten played: the honour-suit rules take the
    // suit of two or more cards in the seat's hand and, with no better card found, lead its
    // second card, the king.
    hearts("AKJ", "8642", 7);
    Flag decided = 0;
    planDeclarerSuitPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(SuitPlanTest, StartedSuitsMissingKingAndQueenPlanTheQueenSuitOrLeadTowardsTheAce) {
    // Spades and hearts both started by our side, one missing its king, the other its queen.
    // With five cards of the queen suit in one hand the card choice takes over in it, the suit
    // noted. With the ace and king of hearts gone and its queen out, the low spade goes
    // towards partner's ace.
    struct Case {
        const char* name;
        const char* southSpades;
        const char* northSpades;
        const char* southHearts;
        const char* northHearts;
        const char* heartsPlayed;
        Suit memo;     // the suit noted, or none when not checked
        Flag decided;  // checked only when a low spade is expected
    };
    const Case cases[] = {
        {"five spades without the queen: noted, the card choice in spades", "AK432", "J65", "AJ5",
         "Q43", "", kSpades, 0},
        {"hearts' ace and king gone: a low spade towards partner's ace", "J32", "A54", "J54", "T32",
         "AK", kNoSuit, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, c.southSpades);
        setHolding(kNorth, kSpades, c.northSpades);
        setPlayed(kHearts, c.heartsPlayed);
        g.solidSuitRunNsBySuit[kSpades].flag = 1;
        g.solidSuitRunNsBySuit[kHearts].flag = 1;
        hearts(c.southHearts, c.northHearts, 6);
        combinedLengths(static_cast<int>(std::string_view(c.southSpades).size() +
                                         std::string_view(c.northSpades).size()),
                        6, 0, 0);
        Flag decided = 0;
        planDeclarerSuitPlay(decided);
        if (c.memo != kNoSuit) {
            EXPECT_EQ(g.chosenSuitMemo, c.memo);
        }
        if (c.decided) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(SuitPlanTest, HonourSuitHeldTwiceLowFromAceQueenElseTheSecondCard) {
    // The seat's A-Q-5 over partner's small cards: low, the ace-queen kept over the king. A-J-5
    // has no such holding and the rules on the honour suit fall back to its second card.
    struct Row {
        const char* what;
        const char* south;
        int card;
    };
    const Row rows[] = {
        {"ace-queen", "AQ5", 3},
        {"ace-jack", "AJ5", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        hearts(row.south, "643", 6);
        Flag decided = 0;
        planDeclarerSuitPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(SuitPlanTest, LowTowardsPartnersAceQueenOrTheCardEqualToTheQueen) {
    // Partner's A-Q-9 in the started suit with the king out: low from the seat, or its jack,
    // as good as partner's queen, with the ten and nine between the hands behind it (the
    // second card, J-10-x from J-10-x-x dealt), or from the J-10-x dealt the top card.
    struct Row {
        const char* what;
        const char* south;
        const char* dealt;
        int card;
    };
    const Row rows[] = {
        {"ten third", "T43", "T43", 3},
        {"jack third", "J43", "J43", 1},
        {"jack-ten, J-10-x-x dealt", "JT3", "JT43", 2},
        {"jack-ten, J-10-x dealt", "JT3", "JT3", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        hearts(row.south, "AQ985", 8);
        setWorkHolding(kHearts, row.dealt);
        markStarted(kHearts);
        Flag decided = 0;
        planDeclarerSuitPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(SuitPlanTest, DummyLeadsLowTowardsPartnersAceKingOnlyFromASmallCard) {
    // Declarer's untouched A-K-6-4 with the queen out, dummy on lead with the spade ace to
    // come back to: low from 10-9-3 towards the ace-king, while from J-10 dummy has no small
    // card to lead and plays its top card. Dummy plays with declarer's counts: its lowest
    // card is the one at its own count, not the empty slot at declarer's four.
    struct Row {
        const char* what;
        const char* dummy;
        int card;
    };
    const Row rows[] = {
        {"ten-nine-three: the three", "T93", 3},
        {"jack-ten: the jack", "JT", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kNoSuit, '3');
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, "2");
        g.bidderSeat = kNorth;
        hearts(row.dummy, "AK64", 6);
        Flag decided = 0;
        planDeclarerSuitPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(SuitPlanTest, DummyAboveAllDeclarersCardsContinuesSafelyAtTheAdvancedLevel) {
    // Dummy's K-J-10 over declarer's 9-8-7-6 in the started suit, the ace and queen out, a
    // spade to declarer's ace to come: at the Advanced level the safe continuation leads the
    // jack, the second card, and notes the suit. Dummy plays with declarer's counts: its
    // lowest card, the ten, is above declarer's nine, though declarer's count of four points
    // past dummy's cards.
    g.levelAdvanced = 1;
    contract(kNorth, kNoSuit, '3');
    markStarted(kHearts);
    setHolding(kSouth, kSpades, "2");
    setHolding(kNorth, kSpades, "A");
    g.bidderSeat = kNorth;
    hearts("KJT", "9876", 7);
    Flag decided = 0;
    planDeclarerSuitPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

TEST_F(SuitPlanTest, KingQueenAfterTheAceFellCashesTheLastTricksSuitOnlyWhenHeld) {
    // The spade ace has fallen and South keeps K-Q opposite partner's J-3-2 in the started
    // suit, hearts A-K-5 over J-10-4 with the queen out: the plan notes spades for South and
    // cashes the suit that won the last trick, clubs, when South holds a club; with none the
    // rule gives way, and the card the plan chooses is one South holds. Spades stay noted for
    // South either way: the void in clubs stops only the cash.
    struct Row {
        const char* what;
        const char* clubs;
        bool cashed;
    };
    const Row rows[] = {
        {"South holds a club", "A", true},
        {"South void in clubs", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "KQ");
        setHolding(kNorth, kSpades, "J32");
        setPlayed(kSpades, "A");
        markStarted(kSpades);
        setHolding(kSouth, kClubs, row.clubs);
        hearts("AK5", "JT4", 6);
        g.lastTrickWinner.suit = kClubs;
        g.curSuit = kSpades;
        Flag decided = 0;
        planDeclarerSuitPlay(decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kClubs, row.cashed);
        EXPECT_EQ(g.planSuit, kSpades);
        EXPECT_EQ(g.planSeat, kSouth);
        if (decided != 0) {
            EXPECT_NE(g.handCards[kSouth][g.chosenSuit][g.chosenCardIndex].rank, kNoCard);
        }
    }
}

TEST_F(SuitPlanTest, DummysAceQueenOverSmallCardsLowUnlessItCanCashElsewhere) {
    // Dummy's A-Q-5 over declarer's small hearts: low in a suit to cash where dummy holds a
    // card, else low in hearts. Declarer's clubs are all that is left of the suit, but dummy
    // has no club to lead.
    struct Row {
        const char* what;
        const char* dummyClubs;
        Suit suit;
        int card;
    };
    const Row rows[] = {
        {"dummy holds a club", "2", kClubs, 1},
        {"dummy void in clubs", "", kHearts, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kNoSuit, '3');
        setHolding(kNorth, kClubs, "543");
        setHolding(kSouth, kClubs, row.dummyClubs);
        setPlayed(kClubs, row.dummyClubs[0] ? "AKQJT9876" : "AKQJT98762");
        hearts("AQ5", "643", 6);
        g.curSuit = kHearts;
        Flag decided = 0;
        planDeclarerSuitPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

namespace {

// Stage 2 rule 13 hands the seat's own noted suit to the cash-or-lead rule only while the seat
// holds a card of it: a seat that has just won the trick with its last card of the noted suit
// would be sent to cash or lead a suit it no longer holds. In each deal the declaring side's
// leader won the last trick with its last card of its noted suit (East's king of hearts from
// K-9 in the first, for one).
using SuitPlanDealsTest = WholeDealTest;

TEST_F(SuitPlanDealsTest, NoCashOrLeadInANotedSuitTheSeatHasRunOutOf) {
    struct Deal {
        std::string_view pbn;
        Seat declarer;
    };
    for (const Deal& d : {
             Deal{"N:52.QJ87653.85.64 K84.K9.KJ2.J9873 QJT73..QT963.KT2 A96.AT42.A74.AQ5", kWest},
             Deal{"N:82.AQJ32.AQJ3.Q5 AKJT.K987.84.J72 96543.64.92.AK63 Q7.T5.KT765.T984", kSouth},
         }) {
        SCOPED_TRACE(d.pbn);
        expectEveryAnswerPlayable(d.pbn, kNoSuit, '3', d.declarer);
    }
}

}  // namespace
