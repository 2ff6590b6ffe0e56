// Stage 4 of the planned-suit play: the seat's singleton in the noted side suit, the low trump
// towards partner's ace-king, and the branch's default trump lead.
#include "tests/engine/play/planned_suit/planned_suit_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/partnership_position.h"
#include "tests/support/whole_deal.h"

namespace {

// R88 leads low in the suit of the last trick; with dummy on lead the acting hand's count is
// declarer's, longer than dummy's holding here, so the card must come from dummy's own count.
// Six spades by North: dummy wins the first club with the jack and holds three clubs to
// declarer's four.
using StageFourDealsTest = WholeDealTest;

TEST_F(StageFourDealsTest, DummysLowCardIsOneDummyHolds) {
    expectEveryAnswerPlayable({
        {"six spades by North",
         "N:AJ64.K.T96.AKQ63 982.QT98653.KJ.7 KQ75.J.AQ72.J984 T3.A742.8543.T52", kSpades, '6',
         kNorth},
    });
}

class StageFourTest : public PlannedSuitStageTest {
protected:
    // Q-x of trumps under partner's A-J with one trump out; the seat's singleton king of
    // diamonds, partner void there.
    void oneTrumpOut() {
        setHolding(kSouth, kSpades, "Q5");
        setHolding(kNorth, kSpades, "AJ");
        setPlayed(kSpades, "KT987643");
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        setHolding(kSouth, kDiamonds, "K");
        setHolding(kNorth, kClubs, "5432");
        combinedLengths(4, 6, 4, 1);
        countHands();
    }

    // Six spades by South with dummy (North) to play: the acting hand's counts are
    // declarer's, as they are while dummy is on play. Hands in deal order.
    void dummyOnPlay(const char* declarer, const char* dummy) {
        contract(kSouth, kSpades, '6');
        holdHand(kSouth, declarer);
        holdHand(kNorth, dummy);
        askFor(kSouth);
        g.curSeat = kNorth;
        g.savedLeadSeat = kNorth;
        g.trumpSafetyFlag = 1;
    }
};

}  // namespace

TEST_F(StageFourTest, SingletonInTheNotedSuitBeforeTheLastTrump) {
    // The noted side suit is the seat's singleton, partner void there with trumps to ruff:
    // cash it. Noted elsewhere, partner's trumps over the seat's take the turn: a trump.
    struct Row {
        const char* what;
        Suit noted;
        Suit suit;
        int card;
    };
    const Row rows[] = {
        {"diamonds noted", kDiamonds, kDiamonds, 1},
        {"hearts noted", kHearts, kSpades, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        oneTrumpOut();
        g.planSideSuit = row.noted;
        Flag decided = 0;
        planned_suit::stageFour(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(StageFourTest, LowTrumpTowardsPartnersAceKing) {
    // T-5-3 opposite A-K-4-2 as dealt: the chooser's low trump towards partner's tops. Without
    // partner's king the rule does not apply and the branch ends in its default, the ten.
    struct Row {
        const char* what;
        const char* north;
        int card;
    };
    const Row rows[] = {
        {"ace-king opposite", "AK42", 3},
        {"ace alone opposite", "A942", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.trumpFitLength = 7;
        setHolding(kSouth, kSpades, "T53");
        setHolding(kNorth, kSpades, row.north);
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(7, 6, 0, 0);
        dealHoldings();
        Flag decided = 0;
        planned_suit::stageFour(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(StageFourTest, GrandSlamLowFromTheLongSuitTowardsPartnersVoid) {
    // A grand slam with the five top trumps between the hands, none drawn: the seat's K-8-7-6-5
    // of clubs after the ace fell, partner void there. With the queen out, low from the suit
    // with the crossruff planned and the declarer rules' plan mark set; with the queen played
    // the rule does not apply and the branch leads the top trump.
    struct Row {
        const char* what;
        const char* clubsPlayed;
        Suit suit;
        int card;
    };
    const Row rows[] = {
        {"queen out", "A432", kClubs, 5},
        {"queen played", "AQ32", kSpades, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '7');
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = 0;
        setHolding(kSouth, kSpades, "AKQ98");
        setHolding(kNorth, kSpades, "JT52");
        setHolding(kNorth, kHearts, "AKQJ5");
        setHolding(kSouth, kClubs, "K8765");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "AK4");
        setPlayed(kClubs, row.clubsPlayed);
        combinedLengths(9, 5, 5, 5);
        countHands();
        Flag decided = 0;
        planned_suit::stageFourTopCards(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
        const bool planned = row.suit == kClubs;
        EXPECT_EQ(g.callAlertFlags[kAlertUntitled17], planned ? 1 : 0);
        EXPECT_EQ(g.callAlertFlags[kAlertWeakJumpOvercall], 0);
        if (planned) {
            EXPECT_EQ(g.planMemoC[1], kNorth);
            EXPECT_EQ(g.planMemoC[2], kSpades);
            EXPECT_EQ(g.planSuit, kClubs);
            EXPECT_EQ(g.planSeat, kSouth);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}

TEST_F(StageFourTest, FromTheFourthTrickCashTheMasterOfTheLastWinnersSuit) {
    // The last trick won in hearts, where the seat's ace is the only master of the two hands:
    // from the fourth trick on, cash it. Before then nothing in the stage applies while the
    // ace of trumps is out.
    struct Row {
        const char* what;
        int tricks;
        Flag decided;
    };
    const Row rows[] = {
        {"fourth trick", 4, 1},
        {"third trick", 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.trumpSafetyFlag = 0;
        g.tricksPlayed = row.tricks;
        g.lastTrickWinner = TheDeckRec{kQueen, kHearts, 0, kSouth};
        setHolding(kSouth, kSpades, "Q5");
        setHolding(kNorth, kSpades, "J4");
        setHolding(kSouth, kHearts, "A32");
        setHolding(kNorth, kHearts, "54");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "765");
        setPlayed(kHearts, "KQ");
        combinedLengths(4, 5, 6, 0);
        countHands();
        Flag decided = 0;
        planned_suit::stageFour(entry(), decided);
        EXPECT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(StageFourTest, LongTrumpsWithTheQueenOutLowOrTheKingThroughTheBidder) {
    // K-3-2 of trumps opposite A-J-7-6-5-4 with the queen out: low towards partner's ace-jack,
    // or the king led through when the left-hand opponent's bid marks the queen there.
    struct Row {
        const char* what;
        const char* theirBid;
        int card;
        Suit memo;
    };
    const Row rows[] = {
        {"left-hand opponent bid", "2dW", 1, kSpades},
        {"right-hand opponent bid", "2dE", 3, kNoSuit},
        {"no opposing bid", "   ", 3, kNoSuit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setCall(g.ewLastBid, row.theirBid);
        g.sideSeatLetterMark[1] = g.sideSeatLetterMark[2] = kUnset;  // as dealt
        setHolding(kSouth, kSpades, "K32");
        setHolding(kNorth, kSpades, "AJ7654");
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(9, 6, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::stageFour(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
        EXPECT_EQ(g.playMemoI, row.memo);
    }
}

TEST_F(StageFourTest, FiveTopTrumpsBetweenTheHandsTheAceOverLowOnesLeadsTheLowestTrump) {
    // A-3-2 opposite K-Q-J-10, the five top trumps between the hands: while at most one trump
    // has gone, the lowest trump by count; with two gone the branch leads the ace.
    struct Row {
        const char* what;
        const char* played;
        int card;
    };
    const Row rows[] = {
        {"none played", "", 3},
        {"two played", "98", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kSpades, "A32");
        setHolding(kNorth, kSpades, "KQJT");
        setPlayed(kSpades, row.played);
        setHolding(kSouth, kHearts, "432");
        setHolding(kNorth, kHearts, "876");
        combinedLengths(7, 6, 0, 0);
        countHands();
        Flag decided = 0;
        planned_suit::stageFourTopCards(entry(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(StageFourTest, DummyInASmallSlamLeadsItsOwnLowestCard) {
    // Dummy on play in six spades, a rule choosing the lowest card of a suit: the card is at
    // the slot of dummy's own count of the suit, not of declarer's.
    // R67: dummy won the first diamond with the queen, declarer void there; dummy's K-8-4-3.
    // R68: dummy's A-9-5-4-3 of the long suit opposite declarer's ten, singleton or doubleton.
    // R88: dummy won the first club with the jack; its 9-8-4 beside declarer's A-K-Q-6, and
    //      its 9-8-4-2 beside declarer's A-K.
    // R87: dummy's A-3-2 of trumps opposite declarer's K-Q-J-10-9.
    // R91: trick two, dummy's K-8-6-5-4-3 of the long suit opposite declarer's singleton queen.
    struct Row {
        const char* what;
        const char* declarer;
        const char* dummy;
        const char* dummyTrumpsDealt;
        int fit;
        Suit longest;
        TheDeckRec lastWinner;
        Suit playedSuit;
        const char* playedCards;
        Suit suit;
        int card;
    };
    const TheDeckRec diamondQueen{kQueen, kDiamonds, 0, kNorth};
    const TheDeckRec clubJack{kJack, kClubs, 0, kNorth};
    const Row rows[] = {
        {"R67 declarer void", "AKJT76.AKQ2.-.AK", "Q82.J95.K843.52", "Q82", 9, kNoSuit,
         diamondQueen, kDiamonds, "QJ4", kDiamonds, 4},
        {"R68 singleton ten", "AKJT76.T.A2.AK3", "Q82.A9543.K4.52", "Q82", 9, kHearts, diamondQueen,
         kDiamonds, "QJ43", kHearts, 5},
        {"R68 ten doubleton", "AKJT76.T2.A2.AK", "Q82.A9543.K4.52", "Q82", 9, kHearts, diamondQueen,
         kDiamonds, "QJ43", kHearts, 5},
        {"R88 declarer longer", "AKJ65.AK.A.AKQ6", "Q84.753.962.984", "Q84", 8, kNoSuit, clubJack,
         kClubs, "J532", kClubs, 3},
        {"R88 declarer shorter", "AKJ65.AK3.AK.AK", "Q84.75.962.9842", "Q84", 8, kNoSuit, clubJack,
         kClubs, "J532", kClubs, 4},
        {"R87 ace over low trumps", "KQJT9.AK.AK.AK3", "A32.753.962.984", "A32", 8, kNoSuit,
         clubJack, kClubs, "J532", kSpades, 3},
        {"R91 singleton queen", "AKQJT43.Q.T5.54", "92.K86543.AK72.-", "92", 9, kHearts,
         diamondQueen, kDiamonds, "QJ43", kHearts, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        dummyOnPlay(row.declarer, row.dummy);
        setWorkHolding(kSpades, row.dummyTrumpsDealt);
        g.trumpFitLength = row.fit;
        g.countedLongestSuit = row.longest;
        g.lastTrickWinner = row.lastWinner;
        setPlayed(row.playedSuit, row.playedCards);
        markStarted(row.playedSuit);
        g.tricksPlayed = 1;
        g.nsTricksWon = 1;  // dummy won the first trick
        planned_suit::PlanState st = entry();
        st.partner = kSouth;
        Flag decided = 0;
        planned_suit::stageFourTopCards(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(StageFourTest, DummyInASmallSlamLeadsLowInDeclarersVoidWithThreeTrumpsOut) {
    // R80 with dummy on play in six spades: after a round of trumps that East showed out of,
    // West holds the J-10-9 over declarer's A-K-6-5-4 and dummy's Q-8. Declarer is void in
    // diamonds, so at declarer's count there is no diamond: dummy leads its own lowest one.
    struct Row {
        const char* what;
        const char* dummy;
        int card;  // the slot of dummy's lowest diamond
    };
    const Row rows[] = {
        {"dummy's K-8-6-4-3 of diamonds: the three", "Q8.53.K8643.542", 5},
        {"dummy's K-8 of diamonds: the eight", "Q8.53.K8.J96542", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        dummyOnPlay("AK654.AKQ2.-.AK3", row.dummy);
        setWorkHolding(kSpades, "Q82");
        setPlayed(kSpades, "732");
        g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        g.trumpFitLength = 9;
        g.countedLongestSuit = kNoSuit;
        g.lastTrickWinner = TheDeckRec{kSeven, kSpades, 0, kSouth};
        g.tricksPlayed = 1;
        g.nsTricksWon = 1;  // declarer won the round of trumps
        planned_suit::PlanState st = entry();
        st.partner = kSouth;
        Flag decided = 0;
        planned_suit::stageFourTopCards(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}
