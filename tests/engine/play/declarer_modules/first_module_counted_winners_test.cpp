// The first declarer module with trumps drawn and the winners counted with partner's enough
// for the contract: the seat's short honours unblock the suit partner is long in, and the
// suit headed by partner's three top honours goes from the seat's top card when the side's
// middle cards run it, else low towards partner.
#include "engine/play/declarer_modules/first_module_rules.h"

#include <string>
#include <string_view>

#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/declarer_modules/module_position.h"
#include "tests/support/auction_state.h"

namespace {

class FirstModuleCountedWinnersTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        declarer_modules::countedWinnersRules(declarer_modules::readModuleEntry(), decided);
        return decided;
    }
};

struct CountedCase {
    const char* name;
    const char* hands;   // the hands in play, from North
    const char* spades;  // trumps already played
    Seat heartWinner;    // the seat whose heart ace won the last trick; 0: South's top trump
    Suit memo;           // a suit kept from an earlier choice (0: none)
    Flag decided;
    Suit suit;
    int index;
};

}  // namespace

TEST_F(FirstModuleCountedWinnersTest, TheShortHonoursUnblockAndPartnersTopHonoursRun) {
    // Five tricks played, all to North-South; the side's winners make the contract with tricks
    // to spare. North holds the ace-king-queen of diamonds.
    const CountedCase cases[] = {
        // The jack with partner's ace-king-queen and length: the jack first.
        {"jack unblocks under the top honours", "N:32.5.AKQ32. - AKQ.A2.J4.2 -", "JT987654", 0,
         0, 1, kDiamonds, 1},
        // No middle cards to run the suit: low towards partner.
        {"small doubleton goes low", "N:32.5.AKQ32. - AKQ.A2.84.2 -", "JT987654", 0, 0, 1,
         kDiamonds, 2},
        // A suit kept from an earlier choice: the lead is left to the later rules.
        {"earlier choice kept", "N:32.5.AKQ32. - AKQ.A2.84.2 -", "JT987654", 0, kClubs, 0, 0, 0},
        // A trump still out: none of these rules applies.
        {"a trump out", "N:32.5.AKQ32. - AKQ.A2.J4.2 -", "JT98765", 0, 0, 0, 0, 0},
        // Partner won the heart ace and is down to hearts and diamonds: the master king,
        // equal to partner's queen, unblocks before the diamonds.
        {"blank king unblocks", "N:.QJ32.AKQ2. - AKQ.K.J4.32 -", "JT98765432", kNorth, 0, 1,
         kHearts, 1},
        // The queen is theirs: the king stays and the diamond jack unblocks instead.
        {"queen out: no unblock", "N:.J432.AKQ2. - AKQ.K.J4.32 -", "JT98765432", kNorth, 0, 1,
         kDiamonds, 1},
    };
    for (const CountedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.heartWinner != 0) dealtAndPlayed(c.heartWinner, kHearts, "A");
        hands(c.hands);
        playedTrumps(c.spades);
        if (c.heartWinner != 0) setPlayed(kHearts, "A");
        g.chosenSuitMemo = c.memo;
        tricks(5, 5);
        g.lastTrickWinner = c.heartWinner != 0 ? TheDeckRec{kAce, kHearts, 0, c.heartWinner}
                                               : TheDeckRec{kAce, kSpades, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleCountedWinnersTest, TheSeatsMasterSuitGoesLowTowardsPartnersHonours) {
    // Five tricks played, all to North-South; dummy holds the ace-king of trumps and the last
    // trumps are drawn. South's first master suit is hearts.
    struct Case {
        const char* name;
        const char* hands;
        char level;
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Partner's blank queen with a trump and the contract safe on partner's ruffs: cash.
        {"blank queen, contract safe: cash", "N:AK.Q.AKQJ2. - 32.AK4..AKQ -", '3', 1, kHearts,
         1},
        // The same a trick short: the low heart under the queen.
        {"blank queen: low under it", "N:AK.Q.AKQJ2. - 32.AK4..AKQ -", '4', 1, kHearts, 3},
        // Partner's king-queen-small, the seat longer: low towards them.
        {"king-queen third: low", "N:AK.KQ5.AKQ. - 32.AJ432..2 -", '4', 1, kHearts, 5},
        // Partner's king-jack doubleton over the seat's ace-ten: low towards them.
        {"king-jack doubleton: low", "N:AK.KJ.AKQJ. - 32.AT4..432 -", '2', 1, kHearts, 3},
        // The seat's ace-queen fourth opposite the king doubleton: low to the king first.
        {"ace-queen fourth: low", "N:AK.K4.AKQJ. - 32.AQ32..32 -", '1', 1, kHearts, 4},
        // Ace-nine fourth: none of these holdings; with the side's top hearts the low heart
        // still goes towards the king.
        {"ace-nine fourth: low to the king", "N:AK.K4.AKQJ. - 32.A932..32 -", '1', 1, kHearts, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands(c.hands);
        playedTrumps("QJT987654");
        tricks(5, 5);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleCountedWinnersTest, LateTheTrumpsReachPartnersMastersOrTheSuitToCash) {
    // Nine tricks played, all to North-South, the trumps drawn; four of spades.
    struct Case {
        const char* name;
        const char* hands;
        const char* spades;  // trumps played
        Suit lastSuit;       // the suit of the card that won the last trick
        Flag decided;
        Suit suit;
        int index;
        Suit planned = kNoSuit;  // the suit the side plans to run (0: none)
    };
    const Case cases[] = {
        // South's last side suit a small singleton, dummy's ace of hearts the entry: a low trump.
        {"low trump to dummy's master", "N:AK.A.2. - 432..5. -", "QJT98765", kSpades, 1,
         kSpades, 3},
        // The same after a heart trick: dummy's heart ace is still the entry.
        {"low trump after a heart trick", "N:AK.A.2. ..K.K 432..5. -", "QJT98765", kHearts, 1,
         kSpades, 3},
        // South's master trump: the suit to cash goes low from South.
        {"master trump: low in the suit to cash", "N:K.AQ2.. - A2.K43.. -", "QJT9876543",
         kSpades, 1, kHearts, 3},
        // The planned hearts to cash, South's king doubleton under dummy's A-Q-2: the king
        // first, so that the suit does not block dummy's length, whatever suit won the last
        // trick (hearts, or spades where dummy is the shorter hand).
        {"king doubleton, the last trick in hearts: the king", "N:K.AQ2.. - A2.K4.. -",
         "QJT9876543", kHearts, 1, kHearts, 1, kHearts},
        {"king doubleton, the last trick in spades: still the king", "N:K.AQ2.. - A2.K4.. -",
         "QJT9876543", kSpades, 1, kHearts, 1, kHearts},
        // Dummy's bare heart ace: the low heart goes to it (the king would fall on the ace),
        // even when dummy is the longer hand in the suit of the last trick (diamonds).
        {"king doubleton, dummy's bare ace: low", "N:K.A.32. - A2.K4.4. -", "QJT9876543",
         kDiamonds, 1, kHearts, 2, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(9, 9);
        if (c.planned != kNoSuit) planSuitForSide(c.planned);
        g.lastTrickWinner = TheDeckRec{kAce, c.lastSuit, 0, kNorth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleCountedWinnersTest, TheSingletonHonourGoesFirstInPartnersPlannedLongSuit) {
    // Three tricks played, all to North-South, the trumps drawn; hearts is the side's planned
    // suit. South's singleton heart king opposite dummy's six hearts.
    struct Case {
        const char* name;
        const char* hands;
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Dummy's six hearts, no master elsewhere: the king first, dummy noted to run them.
        {"singleton king first", "N:543.QJT987.4.54 .A.QJT9.KQJT AKQJ2.K.AK32.A32 -", 1,
         kHearts, 1},
        // Dummy's five hearts only: not this rule.
        {"five hearts: not this rule", "N:543.QJT98.42.54 .A.QJT.KQJT AKQJ2.K.AK32.A32 -", 0,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps("T9876");
        tricks(3, 3);
        g.curSeat = kSouth;
        planSuitForSide(kHearts);
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        const Flag decided = run();
        if (c.decided) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.chosenCardIndex, c.index);
            EXPECT_EQ(g.planMemoD[1], kHearts);
            EXPECT_EQ(g.planMemoD[2], kNorth);
        } else {
            EXPECT_FALSE(decided != 0 && g.planMemoD[1] == kHearts);
        }
    }
}

TEST_F(FirstModuleCountedWinnersTest, TheKeptSuitGoesOnBeforeTheSolidSuit) {
    // South, out of trumps, leads the clubs of its plan (ace, ten, nine, eight gone); dummy
    // holds a trump and one low club; the side was dealt the ace-king-queen of diamonds.
    struct Case {
        const char* name;
        bool planActive;
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"the clubs again, low", true, 1, kClubs, 4},
        {"plan not active: not this rule", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '1');
        hands("N:32.J43.Q532.3 .AQ7.J6.K7 .K65.AK4.QJ54 .T98.T987.62");
        playedTrumps("AKQJT987654");
        setPlayed(kClubs, "AT98");
        tricks(3, 3);
        g.curSeat = kSouth;
        planSuitForSide(kDiamonds);
        g.chosenSuitMemo = kClubs;
        g.suitChoiceFlags[1] = 1;
        g.planSeat = kSouth;
        g.planSuit = kClubs;
        g.planFlag = c.planActive ? 1 : 0;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kWest};
        const Flag decided = run();
        if (c.decided) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.chosenCardIndex, c.index);
        } else {
            EXPECT_FALSE(decided != 0 && g.chosenSuit == kClubs);
        }
    }
}

TEST_F(FirstModuleCountedWinnersTest, TheHonourSuitGoesFromTheTopOrLowAsTheHandsSay) {
    // Three diamonds, five tricks played, all to North-South; the trumps are drawn. South's
    // first master suit is spades.
    struct Case {
        const char* name;
        const char* hands;
        const char* diamonds;  // trumps played
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Ace-king-small opposite the queen doubleton: low towards the queen.
        {"the side's tops: low to partner", "N:Q2.Q2.Q.AK - AK3.AK3.K.Q -", "AJT98765432",
         kSpades, 3},
        // South down to trumps and two small hearts, dummy void there: a low heart to ruff.
        {"short suit to partner's void", "N:AK2..32.AK2 - .32.AKQ. -", "JT987654", kHearts, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kDiamonds, '3');
        hands(c.hands);
        playedTrumps(c.diamonds);
        tricks(5, 5);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleCountedWinnersTest, TheAceDoubletonWaitsWhileALowTrumpReachesPartnersMaster) {
    // Three diamonds, five tricks played, all to North-South; the trumps are drawn. South holds
    // six trumps and the ace-small of hearts, the king out; dummy holds the queen doubleton.
    struct Case {
        const char* name;
        const char* hands;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Dummy's spade masters are the entry: a low trump to reach them.
        {"low trump to dummy's spades", "N:AK.Q2.32.32 - .A3.J98765. -", kDiamonds, 6},
        // No master in dummy: the heart ace is cashed.
        {"no entry in dummy: the ace", "N:32.Q2.32.32 - .A3.J98765. -", kHearts, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kDiamonds, '3');
        hands(c.hands);
        playedTrumps("AKQT4");
        tricks(5, 5);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleCountedWinnersTest, TheAceKingDoubletonGoesLowToPartnersSingletonQueen) {
    // Three diamonds, five tricks played, all to North-South; the trumps are drawn. South holds
    // the ace-king of spades opposite dummy's singleton queen and the ace of clubs.
    struct Case {
        const char* name;
        Suit lastSuit;  // the suit of the card that won the last trick
        int index;
    };
    const Case cases[] = {
        // After a club trick, South still holding that suit's master: low to the queen.
        {"club master held: low to the queen", kClubs, 2},
        // After a heart trick, the suit dummy holds the masters of: the spades from the top.
        {"after a heart trick: the ace", kHearts, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kDiamonds, '3');
        hands("N:Q.AK2.32.K3 - AK.3.KQ.A32 -");
        playedTrumps("AJT987654");
        tricks(5, 5);
        g.lastTrickWinner = TheDeckRec{kAce, c.lastSuit, 0, kSouth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleCountedWinnersTest, EarlyOnALongFitTheAceKingThirdIsCashedOverPartnersQueenTen) {
    // Four spades, three tricks played, all to North-South; the ten trumps between the hands
    // have drawn the opponents' three. Both hands are void in diamonds; the side plays the
    // hand for the hearts, South dealt the ace-king-small, the jack out.
    struct Case {
        const char* name;
        const char* hands;
        Flag decided;
        Suit memo;
    };
    const Case cases[] = {
        // Dummy's queen-ten: the ace first, hearts kept as the suit of the choice.
        {"queen-ten opposite: the ace", "N:AK54.QT3..54 - QJ7632.AK2..32 -", 1, kHearts},
        // Dummy's queen-nine: nothing here.
        {"queen-nine opposite: not this rule", "N:AK54.Q93..54 - QJ7632.AK2..32 -", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps("T98");
        tricks(3, 3);
        g.trumpFitLength = 10;
        g.curSeat = kSouth;
        planSuitForSide(kHearts);
        g.workHand[kHearts] = g.handCards[kSouth][kHearts];  // South's hearts as dealt
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kNorth};
        EXPECT_EQ(run(), c.decided);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FirstModuleCountedWinnersTest, PartnersEntryChoosesTheSuitTheSeatLeadsTowardsIt) {
    // One spade, five tricks played, all to North-South; dummy holds the master trump and
    // four diamonds, South none; South holds two side suits, hearts and clubs.
    struct Case {
        const char* name;
        const char* hands;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // The heart ace heads the honours, but dummy's entry is the queen of clubs under
        // South's ace-king: low in clubs towards it.
        {"the clubs under partner's queen", "N:A.32.5432.Q2 - 32.A54..AK4 -", kClubs, 3},
        // Dummy's king-queen doubleton of hearts, its top the next winner, is the entry
        // itself: low in hearts towards it.
        {"the hearts to partner's king", "N:A.KQ.5432.Q2 - 32.A5..AK4 -", kHearts, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '1');
        hands(c.hands);
        playedTrumps("KQJT987654");
        tricks(5, 5);
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

namespace {

// Six spades by South, trumps drawn, East (who made their last bid at the three level) out of
// hearts, dummy's longest suit, in which South was dealt A-K-Q and North holds three. With
// seven hearts gone the trick's leader goes on with its top heart; with ten gone South, left
// with the ace and a small club under North's K-Q, ducks a club and notes the plan.
struct SlamHoldUpRow {
    const char* what;
    const char* hands;
    const char* heartsPlayed;
    bool eastOut;
    Suit suit;
    int index;
    bool planNoted;
};

const SlamHoldUpRow kSlamHoldUpRows[] = {
    {"SevenGoneTheLeadersTopHeart", "N:AQ.JT9..KQ - KJ.Q..A5 -", "AK87654", true, kHearts, 1,
     false},
    {"TenGoneLowClubAndThePlan", "N:AQ.432..KQ - KJ...A5 -", "AKQJT98765", true, kClubs, 2, true},
    {"TenGoneEastStillHoldsHearts", "N:AQ.432..KQ - KJ...A5 -", "AKQJT98765", false, kClubs, 2,
     false},
};

class SlamHoldUpTest : public FirstModuleCountedWinnersTest,
                       public ::testing::WithParamInterface<SlamHoldUpRow> {};

TEST_P(SlamHoldUpTest, DealtQueenThirdOppositePartnersLength) {
    const SlamHoldUpRow& row = GetParam();
    contract(kSouth, kSpades, '6');
    const std::string_view played = row.heartsPlayed;
    if (played.size() == 10) dealtAndPlayed(kSouth, kHearts, "AKQ");
    if (played.size() == 7) dealtAndPlayed(kSouth, kHearts, "AK");
    hands(row.hands);
    setWorkHolding(kHearts, "AKQ");
    setPlayed(kHearts, row.heartsPlayed);
    playedTrumps("T98765432");
    tricks(8, 7);
    g.countedLongestSuit = kHearts;
    g.savedLeadSeat = kSouth;
    if (row.eastOut) g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
    setCall(g.ewLastBid, "3dE");
    g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, row.suit);
    EXPECT_EQ(g.chosenCardIndex, row.index);
    EXPECT_EQ(g.northPlanRecord.seat == kSouth && g.northPlanRecord.suit != 0, row.planNoted);
}

INSTANTIATE_TEST_SUITE_P(Rows, SlamHoldUpTest, ::testing::ValuesIn(kSlamHoldUpRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
