// The first declarer module: the marks it writes from the last tricks, and the end-of-hand
// rules in which the trumps or the last side suits settle the lead.
#include "engine/play/declarer_modules/first_module.h"

#include "engine/core/seat_order.h"
#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FirstModuleTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        return declarerFirstModule(decided);
    }
};

TheDeckRec card(Suit suit, Rank rank, Seat seat) {
    return TheDeckRec{rank, suit, 0, seat};
}

struct LeadCase {
    const char* name;
    const char* hands;   // the hands in play, from North
    const char* spades;  // trumps already played
    int tricks;
    int nsWon;
    Suit suit;  // the suit led
    int index;  // the card's slot in South's suit
};

}  // namespace

TEST_F(FirstModuleTest, EndOfHandLeadsFollowTheTrumpsAndTheLastSideSuits) {
    const LeadCase cases[] = {
        // The last two tricks: each hand has a trump and one side winner; South cashes its ace.
        {"last two tricks cash the side ace", "N:6..A. - 5.A.. -", "AKQJT987432", 11, 9, kHearts,
         1},
        // Trumps carry the contract with one trump out: the ace draws it.
        {"top trump draws the last trump", "N:32..32. J.K..32 AKQ.2.. .Q.KQ.4", "T987654", 9, 7,
         kSpades, 1},
        // Trumps drawn and carrying the contract: the small heart goes to dummy's ruff.
        {"low heart for dummy to ruff", "N:QJ..432. - AKT.32.. -", "98765432", 8, 7, kHearts, 2},
    };
    for (const LeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(c.tricks, c.nsWon);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleTest, ARuffInTheTrickBeforeTheLastMarksTheSuitForTheLastLeader) {
    struct MarkCase {
        const char* name;
        int ruffedTrick;  // the trick in which a heart lead was ruffed
        Flag marked;
    };
    const MarkCase cases[] = {
        {"ruff in the trick before the last", 2, 1},
        {"ruff in the last trick only", 3, 0},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:QJ3.K5.A32.K32 - A54.AQ.KQJ.AQJ -");
        playedTrumps("K");
        tricks(3, 1);
        for (int t = 2; t <= 3; ++t) {
            g.trickHistory[t][1] = card(kSpades, kNine, kWest);
        }
        g.trickHistory[c.ruffedTrick][1] = card(kHearts, kTwo, kWest);
        g.trickHistory[c.ruffedTrick][2] = card(kHearts, 2, kNorth);
        g.trickHistory[c.ruffedTrick][3] = card(kSpades, kTwo, kEast);
        g.trickHistory[c.ruffedTrick][4] = card(kHearts, 3, kSouth);
        // East led the last trick, and a trump won it.
        g.lastTrick = g.trickHistory[3];
        g.lastTrick[1].seat = kEast;
        g.lastTrickWinner = card(kSpades, kKing, kEast);
        run();
        EXPECT_EQ(g.seatSuitMarksF[seatIndexNSEW(kEast)][kHearts], c.marked);
    }
}

TEST_F(FirstModuleTest, AnEncouragingCardLedByAnOpponentMarksTheSuitForItsLeader) {
    struct SignalCase {
        const char* name;
        Rank led;           // East's heart led to the last trick
        const char* trumps; // trumps played
        Flag marked;
    };
    const SignalCase cases[] = {
        {"the nine encourages", kNine, "K", 1},
        {"the two does not", kTwo, "K", 0},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:Q3.K5.A32.K32 - A.AQ.KQJ.AQJ -");
        playedTrumps(c.trumps);
        tricks(3, 1);
        g.lastTrick[1] = card(kHearts, c.led, kEast);
        g.lastTrick[2] = card(kHearts, 2, kSouth);
        g.lastTrick[3] = card(kHearts, kAce, kWest);
        g.lastTrick[4] = card(kHearts, 3, kNorth);
        g.lastTrickWinner = card(kHearts, kAce, kWest);
        run();
        EXPECT_EQ(g.seatSuitMarksF[seatIndexNSEW(kEast)][kHearts], c.marked);
    }
}

TEST_F(FirstModuleTest, OneTrumpOutWithPartnersOnlySuitPlannedHandsTheAceMissingSuitOn) {
    // Six tricks played, four to North-South; East holds the last trump, the queen. South holds
    // the ace-king of trumps and king-queen-jack-ten of hearts; dummy holds nothing but hearts.
    struct Case {
        const char* name;
        bool planned;  // the side plans to run the hearts
        Suit memo;     // the suit kept for the side's card choice
    };
    const Case cases[] = {
        {"hearts planned: kept for the card choice", true, kHearts},
        {"hearts not planned: not this rule", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:.9876543.. Q... AK.KQJT2.. -");
        playedTrumps("JT98765432");
        tricks(6, 4);
        g.curSeat = kSouth;
        if (c.planned) planSuitForSide(kHearts);
        g.ourSuitLengths[kHearts] = 12;
        g.workHand[kHearts] = g.handCards[kSouth][kHearts];  // South's hearts as dealt
        g.chosenSuitMemo = 0;
        g.lastTrickWinner = card(kDiamonds, kAce, kSouth);
        run();
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

TEST_F(FirstModuleTest, TrumpsDrawnTheSeatLeadsLowToPartnersRunningMasters) {
    // Seven tricks played, the trumps all gone, six diamonds played; South holds no master.
    // Dummy's ace-king-queen-jack of diamonds run four tricks; its ace-king of hearts two.
    struct Case {
        const char* name;
        int nsWon;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"the diamonds reach the contract: low to them", 7, kDiamonds, 2},
        {"the diamonds fall a trick short: not this rule", 5, kHearts, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:.AK.AKQJ. - .32.32.54 -");
        playedTrumps("AKQJT98765432");
        setPlayed(kDiamonds, "T98765");
        tricks(7, c.nsWon);
        g.lastTrickWinner = card(kDiamonds, kAce, kSouth);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleTest, AtASlamDeclarerLeadsLowInThePlannedSuitForPartnersLastTrump) {
    // Small slam in spades, four tricks played, all to North-South; East holds the last trump,
    // the jack. South holds king-queen-nine of trumps and six clubs headed by the king; dummy,
    // void in clubs, holds one small trump.
    struct Case {
        const char* name;
        Suit planned;  // the planner's side suit
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"the planned clubs go low", kClubs, kClubs, 6},
        {"no club plan: a trump", 0, kSpades, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:2.AKQ32.AKQ2. J... KQ9...K65432 -");
        playedTrumps("AT876543");
        tricks(4, 4);
        g.planSideSuit = c.planned;
        g.lastTrickWinner = card(kSpades, kAce, kSouth);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.index != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
    }
}

TEST_F(FirstModuleTest, BelowASlamDeclarerLeadsHisTopCardOfDummysLastSuitHeadedByTheAce) {
    // Four spades, five tricks played, four to North-South; East holds the last trump, the
    // jack. Dummy holds three trumps and the ace-eight-seven-six-five of hearts and nothing
    // else; South holds the ace-king-queen of trumps, the jack-ten-nine of hearts and the
    // master club in dummy's void. The king and queen of hearts are out: South leads the jack
    // of hearts towards dummy's ace. With the five third, dummy's hearts are too thin for it.
    struct Case {
        const char* name;
        const char* hands;
        bool heartJack;  // South leads the jack of hearts and notes the suit
    };
    const Case cases[] = {
        {"dummy's ace with the seven third: the jack of hearts",
         "N:432.A8765.. J.KQ4.KQJ.K AKQ.JT9.A.A .32.T98.QJT", true},
        {"dummy's ace with the five third: not this rule",
         "N:432.A6543.. J.KQ8.KQJ.K AKQ.JT9.A.A .72.T98.QJT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps("T98765");
        tricks(5, 4);
        g.ourSuitLengths[kHearts] = 8;
        g.playMemoI = 0;
        g.lastTrickWinner = card(kSpades, kTen, kSouth);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.heartJack);
        EXPECT_EQ(g.playMemoI == kHearts, c.heartJack);
    }
}
