// The declaring side's suit decider: South declares in hearts and is on play, North is dummy.
#include "engine/play/suit_decider/declarer_suit_play.h"

#include <string_view>

#include "engine/core/seat_order.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "tests/engine/play/suit_decider/decider_position.h"
#include "tests/support/whole_deal.h"

namespace {

class DeclarerSuitPlayTest : public DeciderPositionTest {
protected:
    void SetUp() override {
        DeciderPositionTest::SetUp();
        g.planTrickTarget = 8;
    }

    // South's and North's spades, clubs and diamonds, the side suits.
    void sideSuits(std::string_view southSpades, std::string_view northSpades,
                   std::string_view southClubs, std::string_view northClubs,
                   std::string_view southDiamonds, std::string_view northDiamonds) {
        setHolding(kSouth, kSpades, southSpades);
        setHolding(kNorth, kSpades, northSpades);
        setHolding(kSouth, kClubs, southClubs);
        setHolding(kNorth, kClubs, northClubs);
        setHolding(kSouth, kDiamonds, southDiamonds);
        setHolding(kNorth, kDiamonds, northDiamonds);
    }

    void markVoidInTrumps(Seat seat) { g.trickShownOut[seatIndexNSEW(seat)][kHearts] = 1; }

    Flag run() {
        dealHoldings();
        Flag decided = 0;
        chooseDeclarerSuitPlay(decided);
        return decided;
    }

    // The values the decider reads on entry, for running one stage of it; chosenSuit is the
    // trump suit, as the earlier stages leave it.
    suit_decider::DeciderEntry entry() {
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.chosenSuit = kHearts;
        return e;
    }
};

TEST_F(DeclarerSuitPlayTest, ADecisionAlreadyMadeIsLeftAloneOnceTheLastWinnersSuitIsRead) {
    trumps("AK5", "Q43", "", "JT9", "8762");
    g.lastTrickWinner = {kAce, kClubs, 0, kSouth};
    g.chosenSuit = kDiamonds;
    g.chosenCardIndex = 2;
    g.curSuit = kSpades;
    dealHoldings();
    Flag decided = 1;
    chooseDeclarerSuitPlay(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(DeclarerSuitPlayTest, WithoutTheSidesTrumpPlanNoRuleIsTried) {
    // Split trump honours with ten trumps would have the ace cashed; without the plan neither
    // the decider's rules nor the planned-suit play's trump rules run, and nothing decides.
    trumps("A65", "Q43", "JT987", "", "K2");
    g.planTrickTarget = 10;
    g.solidSuitRunNsBySuit[kHearts].flag = 0;
    g.chosenCardIndex = 0;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.chosenCardIndex, 0);
    // With the plan on, the ace is cashed.
    markStarted(kHearts);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DeclarerSuitPlayTest, WhenNoRuleDecidesThePlayOfThePlannedSuitChoosesTheCard) {
    // A-Q of trumps opposite K-x with two small trumps still out: none of the decider's
    // rules fits, and the planned-suit play draws trumps with the ace, since every honour of
    // ours wins.
    trumps("AQ", "K4", "JT98765", "", "32");
    setHolding(kSouth, kSpades, "5432");
    setHolding(kNorth, kSpades, "876");
    setHolding(kEast, kSpades, "AKQ");
    g.trumpFitLength = 8;
    g.lastTrickWinner = {kKing, kSpades, 0, kSouth};
    g.chosenCardIndex = 0;
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DeclarerSuitPlayTest, OneTrumpOutThePartnerVoidSuitsMasterAndBothSingletons) {
    // Partner is void in spades where the seat holds the ace; both hands hold a singleton club.
    struct Row {
        const char* what;
        std::string_view south, north, played;
        Suit suit;
        int card;
        Flag flagB;
    };
    const Row rows[] = {
        // Our trumps longer than the one out and the top trumps ours: lead a low trump to
        // draw it, a plan flag set.
        {"ours longer", "AK5", "Q43", "JT9876", kHearts, 3, 1},
        // The seat's lone trump against the last one: cash the spade ace instead.
        {"ours not longer", "K", "", "AQJT9876543", kSpades, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        trumps(row.south, row.north, row.played, "", "2");
        setHolding(kSouth, kSpades, "A4");
        setHolding(kSouth, kClubs, "5");
        setHolding(kNorth, kClubs, "7");
        setHolding(kSouth, kDiamonds, "962");
        setHolding(kNorth, kDiamonds, "J84");
        setHolding(kEast, kSpades, "KQJ");
        setHolding(kEast, kClubs, "AKQ");
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
        EXPECT_EQ(g.playRuleFlagB, row.flagB);
    }
}

TEST_F(DeclarerSuitPlayTest, SplitTrumpHonoursWithTenTrumps) {
    // The ace in the seat's hand is cashed; opposite partner's ace the seat leads its lowest
    // trump; once the king has fallen as the top trump played the split-honour rule passes,
    // and the planned-suit play's top-trump default cashes the ace, now the master.
    struct Row {
        const char* what;
        std::string_view south, north, played, west;
        Flag decided;
        int card;
    };
    const Row rows[] = {
        {"seat's ace", "A65", "Q43", "JT987", "K2", 1, 1},
        {"partner's ace", "Q65", "A43", "JT987", "K2", 1, 3},
        {"the king fallen", "A65", "Q43", "KJT98", "72", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 10;
        trumps(row.south, row.north, row.played, "", row.west);
        setHolding(kSouth, kSpades, "K42");
        setHolding(kNorth, kSpades, "Q53");
        setHolding(kSouth, kClubs, "962");
        setHolding(kNorth, kClubs, "J84");
        g.chosenCardIndex = 0;
        ASSERT_EQ(run(), row.decided);
        // Undecided, the answer fields are not read (the tests on the way may move the slot).
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, row.card);
        }
    }
}

TEST_F(DeclarerSuitPlayTest, KingJackNineFinesseWritesNorthsPlanRecord) {
    // The left-hand opponent is out of trumps: with the king second opposite J-9 the seat
    // cashes its top spade; opposite partner's A-K it leads low, the record marking the lead.
    struct Row {
        const char* what;
        std::string_view south, north;
        int card;
        char mark;
        int count;
    };
    const Row rows[] = {
        {"king second in the seat's hand", "AK", "J94", 1, 0, 0},
        {"partner's ace-king over J-9", "J93", "AK", 3, 'L', 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        trumps("A65", "Q43", "T987", "KJ2", "");
        markVoidInTrumps(kWest);
        setHolding(kSouth, kSpades, row.south);
        setHolding(kNorth, kSpades, row.north);
        markStarted(kSpades);
        setHolding(kSouth, kClubs, "962");
        setHolding(kNorth, kClubs, "J84");
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
        EXPECT_EQ(g.northPlanRecord.suit, kSpades);
        EXPECT_EQ(g.northPlanRecord.seat, kSouth);
        EXPECT_EQ(g.northPlanRecord.firstMark, row.mark);
        EXPECT_EQ(g.northPlanRecord.count, row.count);
    }
}

TEST_F(DeclarerSuitPlayTest, ElevenTrumpsCountedWithTheLeftHandOpponentOutAlwaysDecides) {
    // Two trumps out with the right-hand opponent, who holds the ace and king: the seat has no
    // master anywhere to play, so it leads its top trump.
    g.levelAdvanced = 1;
    g.planTrickTarget = 9;
    trumps("QJ65", "T43", "9872", "AK", "");
    markVoidInTrumps(kWest);
    sideSuits("K42", "Q53", "962", "J84", "7", "8");
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    // Once North's plan record names a suit, the rule stands aside.
    SetUp();
    g.levelAdvanced = 1;
    g.planTrickTarget = 9;
    trumps("QJ65", "T43", "9872", "AK", "");
    markVoidInTrumps(kWest);
    setHolding(kSouth, kSpades, "K42");
    setHolding(kNorth, kSpades, "Q53");
    g.northPlanRecord.suit = kClubs;
    EXPECT_EQ(run(), 0);
}

TEST_F(DeclarerSuitPlayTest, OneTrumpOutThePartnerVoidSuitWithoutBothSingletons) {
    // Partner is void in spades and holds a single trump; the last trump is with the left-hand
    // opponent. Holding the spade ace the seat cashes it; in a small slam without the ace, and
    // the right-hand opponent out of spades as well as trumps, it leads a low spade for partner
    // to ruff.
    struct Row {
        const char* what;
        char level;
        std::string_view spades;
        int card;
    };
    const Row rows[] = {
        {"the seat's master", '4', "A4", 1},
        {"no master, a small slam, the right-hand opponent out", '6', "K4", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, row.level);
        markStarted(kHearts);
        trumps("AK5", "Q", "JT987643", "", "2");
        markVoidInTrumps(kEast);
        setHolding(kSouth, kSpades, row.spades);
        setHolding(kWest, kSpades, row.spades[0] == 'A' ? "KQJ" : "AQJ");
        setPlayed(kSpades, "T");
        if (row.level == '6') g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        setHolding(kSouth, kClubs, "53");
        setHolding(kNorth, kClubs, "74");
        setHolding(kSouth, kDiamonds, "962");
        setHolding(kNorth, kDiamonds, "J84");
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(DeclarerSuitPlayTest, AfterOneTrickPartnersShortnessInTheLongSuitIsUsedAtOnce) {
    // Advanced level, nine trumps, the first trick played and dummy void in diamonds: with
    // partner down to one club the seat leads low in its long clubs; with partner holding two
    // the rule stands aside.
    struct Row {
        const char* what;
        std::string_view northClubs;
        bool leadsClub;
    };
    const Row rows[] = {
        {"partner's singleton", "5", true},
        {"partner's doubleton", "54", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.planTrickTarget = 9;
        g.tricksPlayed = 1;
        g.countedLongestSuit = kClubs;
        trumps("AK32", "Q654", "", "JT9", "87");
        setHolding(kSouth, kClubs, "AKJ76");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kSouth, kSpades, "K32");
        setHolding(kNorth, kSpades, "A9876");
        setHolding(kSouth, kDiamonds, "4");
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 5,
                  row.leadsClub);
    }
}

TEST_F(DeclarerSuitPlayTest, SmallSlamTrumpRulesEarlyInThePlay) {
    // Six hearts with seven trumps, the side's trump plan on, the first trick to come. With the
    // trump queen fourth opposite dummy's ace third declarer leads the queen from its own hand
    // (running it through the left-hand opponent); with ace and king doubleton in dummy it
    // does not, nor in a game, where one more trick would not yet set the contract.
    struct Row {
        const char* what;
        char level;
        std::string_view south, north, east, west;
        bool leadsQueen;
    };
    const Row rows[] = {
        {"queen fourth opposite the ace third", '6', "Q765", "A32", "KJT", "984", true},
        {"opposite ace-king doubleton", '6', "Q765", "AK", "JT3", "9842", false},
        {"in a game", '4', "Q765", "A32", "KJT", "984", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, row.level);
        markStarted(kHearts);
        g.levelAdvanced = 1;
        g.planTrickTarget = 7;
        g.savedLeadSeat = kSouth;
        trumps(row.south, row.north, "", row.east, row.west);
        sideSuits("AK4", "Q53", "AK2", "J843", "43", "AK65");
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                      g.curSeat == kSouth,
                  row.leadsQueen);
    }
}

TEST_F(DeclarerSuitPlayTest, SlamWithTheTrumpAceGoneTheSeatsTopTrumpUnderPartnersKing) {
    // Six hearts, the trump ace gone at the first trick and partner's king now the master.
    // With the ten of trumps ours the seat leads its top trump (the jack); with the ten still
    // out it keeps the jack.
    struct Row {
        const char* what;
        std::string_view south, east;
        bool leadsJack;
    };
    const Row rows[] = {
        {"the ten ours", "JT5", "Q9876", true},
        {"the ten out", "J65", "QT987", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        g.levelAdvanced = 1;
        g.planTrickTarget = 7;
        g.tricksPlayed = 1;
        trumps(row.south, "K43", "A2", row.east, "");
        sideSuits("AK4", "Q53", "AK2", "QJ43", "AK43", "Q65");
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1,
                  row.leadsJack);
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishWithTheAceGoneDrawWithTheKingOverPartnersJack) {
    // Four hearts, trumps the suit to establish and nine trumps safe: the ace gone, South's
    // K-Q fifth faces North's J-x-x with three trumps out and North holding the diamond ace.
    // South draws trumps with the king and plans trumps for itself; with the jack out instead
    // of in North's hand it does not.
    struct Row {
        const char* what;
        std::string_view north, east;
        bool drawsWithKing;
    };
    const Row rows[] = {
        {"partner's jack", "J74", "T98", true},
        {"the jack out", "974", "JT8", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 9;
        g.trumpSafetyFlag = 1;
        g.establishSuit = kHearts;
        trumps("KQ652", row.north, "A3", row.east, "");
        sideSuits("A4", "K853", "K54", "Q62", "43", "AK7");
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                      g.planSuit == kHearts && g.planSeat == kSouth && g.planFlag == 1,
                  row.drawsWithKing);
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishTheQueenFourthUnderPartnersAceKing) {
    // Four hearts, trumps the suit to establish: South's Q-x-x-x faces North's A-K-x with six
    // trumps out. South leads its queen first, keeping small trumps to reach partner's top
    // honours; with North's ten third instead of a small card South does not.
    struct Row {
        const char* what;
        std::string_view north, east;
        bool leadsQueen;
    };
    const Row rows[] = {
        {"ace-king and a small one", "AK3", "JT9", true},
        {"ace-king-ten", "AKT", "J93", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 7;
        g.establishSuit = kHearts;
        g.savedLeadSeat = kSouth;
        trumps("Q765", row.north, "", row.east, "842");
        sideSuits("AK4", "Q53", "AK2", "QJ43", "43", "AK5");
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                      g.curSeat == kSouth,
                  row.leadsQueen);
    }
}

TEST_F(DeclarerSuitPlayTest, SlamWithTheAceGoneTheKingOppositePartnersQueen) {
    // Six hearts, the spade ace won the last trick: South's king faces North's queen and the
    // seat plays a spade of its own; with North's jack instead no slam honour rule applies.
    struct Row {
        const char* what;
        std::string_view northSpades, eastSpades;
        bool playsSpade;
    };
    const Row rows[] = {
        {"partner's queen", "Q76", "J98", true},
        {"partner's jack", "J76", "Q98", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        g.levelAdvanced = 1;
        g.tricksPlayed = 3;
        trumps("AKQ65", "J43", "", "T98", "72");
        setPlayed(kSpades, "A");
        g.lastTrickWinner = {kAce, kSpades, 0, kEast};
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kEast, kSpades, row.eastSpades);
        setHolding(kSouth, kClubs, "AK2");
        setHolding(kNorth, kClubs, "QJ43");
        setHolding(kSouth, kDiamonds, "A3");
        setHolding(kNorth, kDiamonds, "KQ5");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runSlamHonourRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades, row.playsSpade);
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishThePartnersTrumpAceWithEightTrumps) {
    // Four hearts, trumps the suit to establish, eight of them: North's A-T-x-x-x faces
    // South's Q-x-x with the spade king out and its queen in South's hand. South leads the
    // trump queen towards partner's ace. With the spade king in North's hand, or a trump
    // played without a plan for trumps, the rule does not apply; a plan for trumps with
    // partner brings it back.
    struct Row {
        const char* what;
        std::string_view northSpades, eastSpades, playedTrumps;
        Seat planSeat;
        bool leadsQueen;
    };
    const Row rows[] = {
        {"spade king out", "763", "KJ9", "", kNoSeat, true},
        {"spade king with partner", "K73", "J96", "", kNoSeat, false},
        {"a trump played, no plan", "763", "KJ9", "87", kNoSeat, false},
        {"a trump played, trumps planned for partner", "763", "KJ9", "87", kNorth, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 2;
        g.establishSuit = kHearts;
        trumps("Q65", "AT432", row.playedTrumps, "KJ9", row.playedTrumps.empty() ? "87" : "");
        g.planMemoB.suit = row.planSeat == kNoSeat ? kNoSuit : kHearts;
        g.planMemoB.seat = row.planSeat;
        g.lastTrickWinner = {kAce, kSpades, 0, kWest};
        setHolding(kSouth, kSpades, "Q54");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kEast, kSpades, row.eastSpades);
        setHolding(kSouth, kClubs, "AK32");
        setHolding(kNorth, kClubs, "Q54");
        setHolding(kSouth, kDiamonds, "K32");
        setHolding(kNorth, kDiamonds, "65");
        g.playRuleFlagF = 0;
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runSlamHonourRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                      g.playRuleFlagF == 1,
                  row.leadsQueen);
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishAfterTheFirstTrickTheRuffIsPlanned) {
    // Four hearts, trumps to establish, one trick played: South's K-Q-J-T-x of spades faces
    // North's ace, and South's singleton club ace faces North's K-Q-J-T-x. Trumps are planned
    // (remembered with their flag) for the club ruff; with North's clubs K-Q-9-8-x, too weak
    // to run after the ace, nothing is planned.
    struct Row {
        const char* what;
        std::string_view northClubs;
        bool plansTrumps;
    };
    const Row rows[] = {
        {"partner's clubs run", "KQJT5", true},
        {"partner's clubs do not run", "KQ985", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 1;
        g.planTrickTarget = 9;
        g.establishSuit = kHearts;
        trumps("AK65", "874", "", "QJT", "932");
        g.lastTrickWinner = {kAce, kSpades, 0, kNorth};
        setHolding(kSouth, kSpades, "KQJT2");
        setHolding(kNorth, kSpades, "A4");
        setHolding(kSouth, kClubs, "A");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kSouth, kDiamonds, "982");
        setHolding(kNorth, kDiamonds, "AK6");
        g.chosenSuitMemo = kNoSuit;
        g.playRuleFlagC = 0;
        g.plannedSuitB = kNoSuit;
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runSlamHonourRules(e, decided);
        EXPECT_EQ(g.chosenSuitMemo == kHearts && g.playRuleFlagC == 1 &&
                      g.plannedSuitB == kHearts,
                  row.plansTrumps);
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishLeadingTowardsPartnersTrumpHonours) {
    // Four hearts, trumps to establish, nine of them counted, none played; the spade ace won
    // the last trick and both hands hold spades over the opponents'. Each row names the
    // holding the seat leads from.
    struct Row {
        const char* what;
        std::string_view southTrumps, northTrumps, southSpades, northSpades;
        Suit suit;  // kNoSuit: nothing decided
        int card;
    };
    const Row rows[] = {
        // Partner's K-Q doubleton of spades opposite the seat's ace third: a low trump, to
        // keep the spade ace as the entry while partner's honours fall.
        {"partner's touching spade doubleton", "A654", "KT32", "A52", "KQ", kHearts, 4},
        {"partner's spades not touching", "A654", "KT32", "A52", "KJ", kNoSuit, 0},
        // The trump ace opposite partner's K-J-x-x: a low trump towards partner.
        {"partner's king-jack of trumps", "A654", "KJ32", "A52", "K43", kHearts, 4},
        // Partner's spade ace over the seat's king, the seat's trumps over dummy's: the top
        // spade from the hand on lead.
        {"partner's spade ace", "Q654", "J32", "K52", "A43", kSpades, 1},
        {"the seat's spade ace", "Q654", "J32", "A52", "K43", kNoSuit, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 2;
        g.planTrickTarget = 9;
        g.establishSuit = kHearts;
        g.savedLeadSeat = kSouth;
        setHolding(kSouth, kHearts, row.southTrumps);
        setHolding(kNorth, kHearts, row.northTrumps);
        g.lastTrickWinner = {kAce, kSpades, 0, kSouth};
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kSouth, kClubs, "K43");
        setHolding(kNorth, kClubs, "Q65");
        setHolding(kSouth, kDiamonds, "K43");
        setHolding(kNorth, kDiamonds, "Q65");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runTrumpControlRules(e, decided);
        if (row.suit == kNoSuit) {
            EXPECT_EQ(decided, 0);
            continue;
        }
        ASSERT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(DeclarerSuitPlayTest, DeclarersBareHonourInTheLongSuitIsCashedFirst) {
    // Four hearts, three trumps out: South's singleton club king faces North's A-Q-x-x-x-x,
    // the long suit the side has started, and North's spade ace is its one winner outside.
    // South cashes the king, trumps remembered for the plan; with a second club the king is
    // not bare and stays.
    struct Row {
        const char* what;
        std::string_view southClubs, southDiamonds;
        bool cashesKing;
    };
    const Row rows[] = {
        {"bare king", "K", "8765", true},
        {"king second", "K7", "876", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 2;
        g.countedLongestSuit = kClubs;
        markStarted(kClubs);
        trumps("KQJ98", "654", "", "A3", "T72");
        g.lastTrickWinner = {kKing, kSpades, 0, kSouth};
        setHolding(kSouth, kSpades, "K43");
        setHolding(kNorth, kSpades, "A52");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, "AQ5432");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, "2");
        g.chosenSuitMemo = kNoSuit;
        g.playRuleFlagC = 0;
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runCashingRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1 &&
                      g.chosenSuitMemo == kHearts && g.playRuleFlagC == 1,
                  row.cashesKing);
    }
}

TEST_F(DeclarerSuitPlayTest, TheLastTrumpOutIsTheAceTheSeatCashesOrLeadsTowardsPartner) {
    // Four hearts at the Advanced level, four trumps played and the opponents' last trump the
    // ace: South's K-x-x of spades faces North's A-x-x-x. With spades planned for partner
    // South unblocks the king; without that plan it leads low towards the ace.
    struct Row {
        const char* what;
        Seat planSeat;
        int card;
    };
    const Row rows[] = {
        {"spades planned for partner", kNorth, 1},
        {"no plan for spades", kNoSeat, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.tricksPlayed = 4;
        trumps("KQJ98", "765", "T432", "A", "");
        g.lastTrickWinner = {kKing, kHearts, 0, kSouth};
        setHolding(kSouth, kSpades, "K75");
        setHolding(kNorth, kSpades, "A432");
        setHolding(kSouth, kClubs, "Q4");
        setHolding(kNorth, kClubs, "J32");
        setHolding(kNorth, kDiamonds, "K");
        if (row.planSeat != kNoSeat) {
            g.planMemoB.suit = kSpades;
            g.planMemoB.seat = row.planSeat;
            g.planMemoB.flag = 1;
        }
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runCashingRules(e, decided);
        ASSERT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(DeclarerSuitPlayTest, SmallSlamTheSingletonQueenToPartnersAce) {
    // Six hearts at the Advanced level, the third trick: South's singleton spade queen faces
    // North's A-x-x, the suit to plan. South plays the queen at once, unblocking partner's
    // ace; with the queen second it is not a singleton and nothing is decided here.
    struct Row {
        const char* what;
        std::string_view southSpades, southClubs;
        bool playsQueen;
    };
    const Row rows[] = {
        {"singleton queen", "Q", "AK43", true},
        {"queen second", "Q7", "AK4", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        g.levelAdvanced = 1;
        g.tricksPlayed = 2;
        trumps("AKQ54", "J32", "", "T98", "76");
        g.lastTrickWinner = {kAce, kHearts, 0, kSouth};
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, "A43");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, "765");
        setHolding(kSouth, kDiamonds, "AK3");
        setHolding(kNorth, kDiamonds, "7654");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runCashingRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex == 1,
                  row.playsQueen);
    }
}

TEST_F(DeclarerSuitPlayTest, SlamWithTheSeatsAceCashedTheTopTrumpWhilePartnersSuitIsPlanned) {
    // Six hearts: South was dealt A-K-x of spades and has cashed the ace; North holds the
    // queen. With trumps planned and partner's clubs the suit planned for North, South leads
    // its top trump; with the clubs planned for South itself it plays on spades instead.
    struct Row {
        const char* what;
        Seat planSeat;
        Suit suit;
    };
    const Row rows[] = {
        {"clubs planned for partner", kNorth, kHearts},
        {"clubs planned for the seat", kSouth, kSpades},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        g.levelAdvanced = 1;
        g.tricksPlayed = 1;
        trumps("AKJ65", "Q43", "", "T98", "72");
        setPlayed(kSpades, "A");
        g.lastTrickWinner = {kAce, kSpades, 0, kSouth};
        sideSuits("K5", "Q76", "A2", "KQJ43", "A43", "K5");
        g.plannedSuitB = kHearts;
        g.planSuit = kClubs;
        g.planSeat = row.planSeat;
        const suit_decider::DeciderEntry e = entry();
        // South's spades as dealt, in the hand under evaluation.
        g.workHand[kSpades][1] = {kAce, kSpades, 0, kSouth};
        g.workHand[kSpades][2] = {kKing, kSpades, 0, kSouth};
        g.workHand[kSpades][3] = {4, kSpades, 0, kSouth};
        Flag decided = 0;
        suit_decider::runSlamHonourRules(e, decided);
        ASSERT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        if (row.suit == kHearts) {
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(DeclarerSuitPlayTest, LeftHandOpponentOutOfTrumpsTheSeatWithTheMasterSetsUpTheSuitToCash) {
    // The left-hand opponent is out of trumps and the seat holds the master trump: the suit
    // to set up (spades, every outstanding card ours) is played from its low card. In a slam,
    // the seat's singleton trump ace is cashed first while a side master waits. Without the
    // master trump nothing is decided here. With trumps planned the trump plan chooses the
    // card instead. In a slam with partner out of trumps, the seat's top trump from equals is
    // played with two out, trumps planned; while partner keeps a trump, or the trump queen
    // is still out between the seat's ace and jack, the low spade stands.
    struct Row {
        const char* what;
        char level;
        std::string_view southHearts, northHearts, played, eastHearts;
        Suit plannedIn;
        Flag decided;
        Suit suit;
        int card;
        Suit plannedB;
    };
    const Row rows[] = {
        {"the low spade", '4', "AK65", "T43", "9872", "QJ", 0, 1, kSpades, 4, 0},
        {"trumps planned", '4', "AK65", "T43", "9872", "QJ", kHearts, 1, kHearts, 2, kHearts},
        {"no master trump", '4', "QJ65", "T43", "9872", "AK", 0, 0, kNoSuit, 0, 0},
        {"slam, the bare trump ace", '6', "A", "T543", "9872", "KQJ6", 0, 1, kHearts, 1, 0},
        {"slam, top trumps equal", '6', "AK65", "", "T987432", "QJ", 0, 1, kHearts, 1, kHearts},
        {"slam, partner with a trump", '6', "AK65", "T", "987432", "QJ", 0, 1, kSpades, 4, 0},
        {"slam, the trump queen between", '6', "AJ65", "", "KT98743", "Q2", 0, 1, kSpades, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, row.level);
        markStarted(kHearts);
        g.levelAdvanced = 1;
        g.tricksPlayed = 4;
        g.trumpSafetyFlag = 1;
        g.plannedSuitB = row.plannedIn;
        g.countedLongestSuit = kNoSuit;
        trumps(row.southHearts, row.northHearts, row.played, row.eastHearts, "");
        markVoidInTrumps(kWest);
        g.lastTrickWinner = {kNine, kHearts, 0, kSouth};
        sideSuits("AKQ5", "JT9", "K62", "Q84", "A7", "K83");
        setPlayed(kSpades, "876432");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runCashingRules(e, decided);
        ASSERT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, row.suit);
            EXPECT_EQ(g.chosenCardIndex, row.card);
            EXPECT_EQ(g.plannedSuitB, row.plannedB);
        }
    }
}

TEST_F(DeclarerSuitPlayTest, NineTrumpsWithTheHonoursSplitTheLongSuitHeadedByTheKingIsCashed) {
    // Nine trumps, the seat's A-K of hearts opposite partner's doubleton: South's four spades
    // headed by A-K over North's small three are cashed, clubs small in both hands for the
    // way across. With the king of trumps elsewhere the rule does not apply.
    struct Row {
        const char* what;
        std::string_view southHearts, eastHearts;
        Flag decided;
    };
    const Row rows[] = {
        {"ace-king of trumps", "AK765", "QJT9", 1},
        {"ace without the king", "A8765", "KQJT", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 9;
        g.tricksPlayed = 1;
        trumps(row.southHearts, "43", "", row.eastHearts, "92");
        g.lastTrickWinner = {kAce, kHearts, 0, kSouth};
        sideSuits("AK43", "652", "54", "732", "A", "KQ");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runSideSuitRules(e, decided);
        ASSERT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(DeclarerSuitPlayTest, EarlyInASlamTheLastSideSuitToCashBesidePartnersThirdCard) {
    // Six hearts, trumps untouched: South holds only spades beside its trumps, the longest
    // suit, with partner's third card there; the seat plays the top card from the hand on
    // lead. Once a trump has gone (the second played) the rule needs four gone.
    struct Row {
        const char* what;
        std::string_view played;
        Flag decided;
    };
    const Row rows[] = {
        {"trumps untouched", "", 1},
        {"two trumps gone", "T9", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        g.tricksPlayed = 1;
        g.establishSuit = kHearts;
        g.countedLongestSuit = kSpades;
        g.plannedSuitB = 0;
        g.trumpSafetyFlag = 1;
        trumps("AKQJ5", "T32", row.played, "876", "");
        g.lastTrickWinner = {kAce, kSpades, 0, kSouth};
        setHolding(kSouth, kSpades, "KJ2");
        setHolding(kNorth, kSpades, "AQ43");
        setHolding(kNorth, kClubs, "542");
        g.savedLeadSeat = kSouth;
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runSlamHonourRules(e, decided);
        ASSERT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishAfterTheFirstTrickLowInTheSuitWonWherePartnerIsShorter) {
    // Hearts the suit to establish, South's A-K-Q-J-x over North's three small, the current
    // suit trumps: after the first trick, won in spades, South leads low from K-x-x-x-x
    // towards North's doubleton and plans the trumps for North. With North's A-Q there the
    // side holds the spade master and South does not.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool leadsLow;
    };
    const Row rows[] = {
        {"partner's low doubleton", "32", true},
        {"partner's ace-queen", "AQ", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 1;
        g.establishSuit = kHearts;
        g.planMemoC = {};
        trumps("AKQJ6", "432", "", "T98", "75");
        g.lastTrickWinner = {kKing, kSpades, 0, kSouth};
        setHolding(kSouth, kSpades, "K8765");
        setHolding(kNorth, kSpades, row.northSpades);
        const suit_decider::DeciderEntry e = entry();
        g.curSuit = kHearts;
        Flag decided = 0;
        suit_decider::runTrumpEstablishRules(e, decided);
        EXPECT_EQ(g.planMemoC[1] == kNorth && g.planMemoC[2] == kHearts, row.leadsLow);
        if (row.leadsLow) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 5);
        }
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishTheNineFourthUnderPartnersKingPlaysTheSecondTrump) {
    // Four hearts, trumps to establish: South's Q-J-10-9-x under North's K-x-x with the ace
    // out, and the ace of spades (the suit just won) still out too: South plays its second
    // trump. With the eight fourth instead of the nine the rule does not apply.
    struct Row {
        const char* what;
        std::string_view southTrumps;
        bool secondTrump;
    };
    const Row rows[] = {
        {"nine fourth", "QJT95", true},
        {"eight fourth", "QJT85", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 2;
        g.establishSuit = kHearts;
        g.savedLeadSeat = kSouth;
        trumps(row.southTrumps, "K32", "", "A76", "4");
        g.lastTrickWinner = {kKing, kSpades, 0, kSouth};
        sideSuits("K52", "643", "K43", "Q65", "K4", "Q65");
        setHolding(kEast, kSpades, "AQJ");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runTrumpControlRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 2,
                  row.secondTrump);
    }
}

TEST_F(DeclarerSuitPlayTest, TrumpsToEstablishThreeTopHonoursPartnerVoidInTheSuitJustWonRuffs) {
    // Four hearts, trumps to establish and diamonds under way: South's A-J-x-x and North's
    // K-Q-x, the four top trumps ours, and North void in spades, the suit just won, where
    // South holds K-x-x under East's ace: South plays a spade for North to ruff. With North
    // holding a spade the rule does not apply. With trumps remembered and both plan flags set,
    // North two-suited in trumps and diamonds, the trump plan plays a trump first.
    struct Row {
        const char* what;
        std::string_view northSpades, northClubs, northDiamonds;
        Flag planFlags;
        bool spade;
    };
    const Row rows[] = {
        {"partner void in spades", "", "Q765", "Q6532", 0, true},
        {"partner holds a spade", "4", "Q765", "Q6532", 0, false},
        {"planned, partner two-suited", "", "", "QJT98765", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 2;
        g.establishSuit = kHearts;
        g.savedLeadSeat = kSouth;
        g.countedLongestSuit = kNoSuit;
        g.trumpSafetyFlag = 1;
        trumps("AJ65", "KQ3", "42", "T98", "7");
        g.lastTrickWinner = {kKing, kSpades, 0, kSouth};
        sideSuits("K52", row.northSpades, "K43", row.northClubs, "K4", row.northDiamonds);
        setHolding(kEast, kSpades, "AQJ");
        markStarted(kDiamonds);
        if (row.planFlags) {
            g.chosenSuitMemo = kHearts;
            g.suitChoiceFlags[1] = 1;
            g.playRuleFlagB = 1;
            g.playRuleFlagC = 1;
        }
        const suit_decider::DeciderEntry e = entry();
        g.curSuit = kHearts;
        Flag decided = 0;
        suit_decider::runTrumpControlRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades, row.spade);
        // Trumps remembered with both plan flags: the trump plan plays first.
        if (row.planFlags) {
            EXPECT_TRUE(decided == 1 && g.chosenSuit == kHearts);
        }
    }
}

TEST_F(DeclarerSuitPlayTest, PartScoreAtTheAdvancedLevelOneTrumpOutPlaysTheSuitPartnerIsVoidIn) {
    // Two hearts at the Advanced level, trumps to establish and safe, one trump out below
    // both hands' top trumps, South without a singleton: North is void in clubs, where South
    // holds K-x-x under the ace, and South plays its low club for the ruff (diamonds under
    // way, so no earlier rule gives the ruff). With North holding a club there is no such suit.
    struct Row {
        const char* what;
        std::string_view northClubs, northDiamonds;
        bool club;
    };
    const Row rows[] = {
        {"partner void in clubs", "", "J8765", true},
        {"partner holds a club", "8", "J876", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '2');
        g.levelAdvanced = 1;
        g.tricksPlayed = 4;
        g.establishSuit = kHearts;
        g.playMemoSuitC = 1;
        g.trumpSafetyFlag = 1;
        g.planSuitCount = kNoSuit;
        g.savedLeadSeat = kSouth;
        trumps("KQJ5", "T94", "A7632", "8", "");
        g.lastTrickWinner = {kAce, kSpades, 0, kSouth};
        sideSuits("A52", "K64", "K43", row.northClubs, "Q32", row.northDiamonds);
        markStarted(kDiamonds);
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runTrumpControlRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 3, row.club);
    }
}

TEST_F(DeclarerSuitPlayTest, AtTheAdvancedLevelTheSingletonPartnerIsVoidInIsPlayedLateInAGame) {
    // Four hearts after seven tricks, trumps to establish: South's singleton spade, North void
    // in spades and holding trumps. At the Advanced level South plays the singleton for the
    // ruff; at the Basic level the rule is not tried.
    struct Row {
        const char* what;
        Flag advanced;
        bool singleton;
    };
    const Row rows[] = {
        {"advanced", 1, true},
        {"basic", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = row.advanced;
        g.tricksPlayed = 7;
        g.establishSuit = kHearts;
        g.playMemoSuitC = 1;
        g.planSuitCount = kNoSuit;
        g.savedLeadSeat = kSouth;
        trumps("KQJ", "T98", "", "A76", "");
        g.lastTrickWinner = {kKing, kClubs, 0, kSouth};
        sideSuits("5", "", "K43", "Q65", "", "");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runTrumpControlRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex == 1,
                  row.singleton);
    }
}

TEST_F(DeclarerSuitPlayTest, LeftHandOpponentOutOfTrumpsTwoSuitedSeatCashesTheTopOfTheSuitToSetUp) {
    // As above, South now holds only trumps and A-K-x of spades opposite North's Q-J-10, and
    // North holds the club ace: South cashes its top spade rather than lead low. Without
    // North's master elsewhere the low spade stands.
    struct Row {
        const char* what;
        std::string_view northClubs;
        int card;
    };
    const Row rows[] = {
        {"partner's club ace", "A2", 1},
        {"partner's low clubs", "32", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.tricksPlayed = 4;
        g.trumpSafetyFlag = 1;
        g.plannedSuitB = 0;
        g.countedLongestSuit = kNoSuit;
        g.drawTrumpsFlag = 0;
        trumps("AK65", "T43", "9872", "QJ", "");
        markVoidInTrumps(kWest);
        g.lastTrickWinner = {kNine, kHearts, 0, kSouth};
        sideSuits("AK2", "QJT", "", row.northClubs, "", "K83");
        setPlayed(kSpades, "9876543");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runCashingRules(e, decided);
        ASSERT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.card);
    }
}

TEST_F(DeclarerSuitPlayTest, AtTheAdvancedLevelInAGameTheSingletonPartnerCanRuffIsPlayedEarly) {
    // Four hearts after three tricks, trumps to establish, nothing remembered: South's low
    // singleton spade, North void in spades and holding trumps, is played for the ruff. With
    // North holding a spade it is not.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool singleton;
    };
    const Row rows[] = {
        {"partner void", "", true},
        {"partner holds a spade", "8", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.tricksPlayed = 3;
        g.establishSuit = kHearts;
        g.playMemoSuitC = 0;
        g.planSuitCount = kNoSuit;
        g.savedLeadSeat = kSouth;
        trumps("KQJ", "T98", "", "A76", "");
        g.lastTrickWinner = {kKing, kClubs, 0, kSouth};
        sideSuits("5", row.northSpades, "K43", "Q65", "", "");
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runTrumpControlRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex == 1,
                  row.singleton);
    }
}

TEST_F(DeclarerSuitPlayTest, TheSeatsOwnPlanSuitIsCashedOnlyWhileTheSeatHoldsIt) {
    // Four hearts by South at the eighth trick, South down to K-Q-J-T-7-5 of trumps with the
    // ace out, North's diamonds the long suit and clubs South's own plan. While South holds
    // a club it plays its top club and gives the plan up; once South has run out of clubs the
    // rule does not apply (no "top club" to play) and the plan stays on record.
    struct Row {
        const char* what;
        std::string_view southClubs, eastClubs;
        bool cashesClub;
    };
    const Row rows[] = {
        {"a club left", "4", "8765", true},
        {"clubs run out", "", "87654", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 10;
        g.tricksPlayed = 7;
        trumps("KQJT75", "9632", "4", "", "A8");
        setHolding(kNorth, kDiamonds, "T9");
        setHolding(kWest, kDiamonds, "3");
        setPlayed(kDiamonds, "AKQJ87652");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kEast, kClubs, row.eastClubs);
        setHolding(kWest, kClubs, "JT932");
        setPlayed(kClubs, "AKQ");
        setHolding(kEast, kSpades, "AKT542");
        setHolding(kWest, kSpades, "Q76");
        setPlayed(kSpades, "J98");
        g.countedLongestSuit = kDiamonds;
        g.planSuit = kClubs;
        g.planSeat = kSouth;
        g.lastTrickWinner = {kJack, kDiamonds, 0, kNorth};
        const suit_decider::DeciderEntry e = entry();
        Flag decided = 0;
        suit_decider::runSideSuitRules(e, decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 1,
                  row.cashesClub);
        EXPECT_EQ(g.planSuit == kClubs, !row.cashesClub);
    }
}

// Deals in which a slam honour rule names a card of the chosen suit beyond the seat's holding
// (after the test for a last side suit to cash has named another suit there, or with the
// seat's last trump): the rule does not apply, and every card played is one the rules chose.
using SlamHonourRuleDealsTest = WholeDealTest;

TEST_F(SlamHonourRuleDealsTest, NoCardOfTheChosenSuitBeyondTheSeatsHolding) {
    expectEveryAnswerPlayable({
        // Rule 5c in six spades by West at the third trick: West's second trump is level with
        // partner's ten, but diamonds were named, where West holds one card; not "the second
        // diamond".
        {"the second card, one card held", "N:8543.KJ9872.A.J4 AJ62.3.KQ9643.52 K.T5.JT85.AKT976 QT97.AQ64.72.Q83",
         kSpades, '6', kWest},
        // Rule 4 in six clubs by North at the fifth trick: the diamond ace gone and partner's
        // king, but spades were named, where North is void; not "the top spade".
        {"the top card, a void", "N:.Q84.AJ842.AJ954 J953.AT3.QT65.Q6 AQ862.K6.K73.KT3 KT74.J9752.9.872",
         kClubs, '6', kNorth},
        // Rule 5a in three diamonds by North at the fifth trick: South, dummy, leads its jack
        // of trumps, its last, level with partner's second; not "the second diamond".
        {"the second trump, none held", "N:J.A3.A87543.JT96 T73.T64.K92.8432 AQ9642.KJ72.QJ.5 K85.Q985.T6.AKQ7",
         kDiamonds, '3', kNorth},
    });
}

}  // namespace
