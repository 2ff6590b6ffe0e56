// The declaring side's trump-suit rules under the strong-fit trump group: South declares a
// part score in spades, the last trick won in hearts, North holding the top hearts with South.
#include "engine/play/leading/trump_suit_rules.h"

#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class TrumpSuitRulesTest : public DeclarerPositionTest {
protected:
    void position(std::string_view northSpades, bool advanced) {
        SetUp();
        contract(kSouth, kSpades, '3');
        g.levelAdvanced = advanced ? 1 : 0;
        g.dealerSeat = kNorth;
        setHolding(kSouth, kSpades, "7654");
        setHolding(kNorth, kSpades, northSpades);
        setHolding(kSouth, kHearts, "KQ4");
        setHolding(kNorth, kHearts, "AJ5");
        setHolding(kSouth, kClubs, "Q43");
        setHolding(kNorth, kClubs, "J65");
        dealHoldings();
        combinedLengths(8, 6, 6, 0);
        g.trumpFitLength = 8;
        g.strongTrumpFitFlag = 1;
        g.trumpSafetyFlag = 0;
        g.curSuit = kHearts;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 2;
        d.lastTrickSuit = kHearts;
        d.trumpGroupGate = true;
    }

    NorthDecision d;
};

TEST_F(TrumpSuitRulesTest, OurTopHeartsGoOnWithTheSeatsLowHeart) {
    // Hearts are ours from the ace down and South holds no ace. At the Advanced level, with
    // dummy's jack of trumps or better, South leads its low heart for our master sequence; at
    // any level declarer does so with the king of trumps in both the hands' top places. Dummy
    // to play at the Basic level, dummy's queen or ten on top, or a closed trump group: nothing.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool advanced, declarer, gate, decided;
    };
    const Row rows[] = {
        {"Advanced, dummy's queen-jack: low heart", "QJ98", true, true, true, true},
        {"Basic, declarer, dummy's king: low heart", "KJ98", false, true, true, true},
        {"Basic, declarer, dummy's queen: nothing", "QJ98", false, true, true, false},
        {"Basic, dummy to play: nothing", "KJ98", false, false, true, false},
        {"Advanced, dummy's ten on top: nothing", "T982", true, true, true, false},
        {"the trump group closed: nothing", "KJ98", true, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.northSpades, row.advanced);
        d.declarer = row.declarer;
        d.trumpGroupGate = row.gate;
        EXPECT_EQ(runTrumpSuitRules(d), SequenceStep::AfterMainRules);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.curSuit, kHearts);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(TrumpSuitRulesTest, PartnersLongSuitLookedAtUnderTheKingStaysInThePatternPair) {
    // A nine-card fit, South dealt two trumps opposite dummy's king: the rule for dummy's
    // long suit under South's king second looks at dummy's pattern. South's clubs are Q-4-3,
    // so it plays nothing, but with dummy holding only spades and clubs the decision's
    // pattern pair keeps clubs for the later rules; with hearts too the pair stays empty.
    struct Row {
        const char* what;
        std::string_view northHearts;
        Suit patternSuit;
    };
    const Row rows[] = {
        {"dummy holds spades and clubs: clubs", "", kClubs},
        {"dummy holds three suits: none", "AJ5", kNoSuit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("KQJ9876", false);
        setHolding(kSouth, kSpades, "76");
        setHolding(kNorth, kHearts, row.northHearts);
        dealHoldings();
        g.trumpFitLength = 9;
        runTrumpSuitRules(d);
        EXPECT_EQ(d.patternSuitB, row.patternSuit);
    }
}

TEST_F(TrumpSuitRulesTest, ATrumpPlanWithAnEightCardFitGoesToTheFallbackRules) {
    // South holds the trump ace and the club ace with the club king out; the side planned
    // the trumps. On an eight-card fit the trump plan's conditions fail and the decision goes
    // to the fallback rules; without the side's trump plan the rules go on.
    struct Row {
        const char* what;
        bool planned;
        SequenceStep next;
    };
    const Row rows[] = {
        {"trumps planned: the fallback rules", true, SequenceStep::FallbackPair},
        {"no trump plan: on", false, SequenceStep::AfterMainRules},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("QJ98", true);
        setHolding(kSouth, kSpades, "A765");
        setHolding(kSouth, kClubs, "A43");
        setHolding(kNorth, kClubs, "Q65");
        setHolding(kSouth, kHearts, "K4");
        setHolding(kNorth, kHearts, "J5");
        setHolding(kWest, kClubs, "KJ");
        dealHoldings();
        g.curSuit = kClubs;
        if (row.planned) markStarted(kSpades);
        EXPECT_EQ(runTrumpSuitRules(d), row.next);
        EXPECT_FALSE(d.decided);
    }
}

TEST_F(TrumpSuitRulesTest, WithTrumpsUntouchedTheSuitPartnerIsVoidInIsLedLowForTheRuff) {
    // Nine trumps, none played, the side planned nothing in trumps. South won the last trick
    // in hearts, which dummy is void in and South's king does not command: South leads its
    // low heart for dummy to ruff. Dummy with a heart, or the last trick won in clubs: nothing.
    struct Row {
        const char* what;
        std::string_view northHearts;
        Suit lastTrick;
        bool decided;
    };
    const Row rows[] = {
        {"dummy void in hearts: the low heart", "", kHearts, true},
        {"dummy with a heart: nothing", "J", kHearts, false},
        {"the last trick won in clubs: nothing", "", kClubs, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("QJ98", false);
        setHolding(kSouth, kSpades, "76543");
        setHolding(kWest, kSpades, "AKT2");
        setHolding(kSouth, kClubs, "A43");
        setHolding(kNorth, kClubs, "KQ5");
        setHolding(kSouth, kHearts, "K4");
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kWest, kHearts, "AQ");
        setHolding(kNorth, kDiamonds, "5");
        dealHoldings();
        g.trumpFitLength = 9;
        g.curSuit = kClubs;
        d.lastTrickSuit = row.lastTrick;
        EXPECT_EQ(runTrumpSuitRules(d), SequenceStep::AfterMainRules);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 2);
        }
    }
}

TEST_F(TrumpSuitRulesTest, TheTenOfTrumpsOppositePartnersQueenIsLedAtTheAdvancedLevel) {
    // Clubs, the current suit, are not ours from the top. South's ten of trumps heads its
    // trumps opposite dummy's queen, both second trumps low: at the Advanced level South leads
    // the ten; at the Basic level nothing is decided and the suit of the last trick is back
    // in the cursor.
    struct Row {
        const char* what;
        bool advanced, decided;
    };
    const Row rows[] = {
        {"Advanced: the ten of trumps", true, true},
        {"Basic: nothing, hearts in the cursor", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("Q982", row.advanced);
        setHolding(kSouth, kSpades, "T765");
        dealHoldings();
        g.curSuit = kClubs;
        EXPECT_EQ(runTrumpSuitRules(d), SequenceStep::AfterMainRules);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_EQ(g.curSuit, kHearts);
        }
    }
}

TEST_F(TrumpSuitRulesTest, TheFourthTrumpForTheLongSuitIsPlayedOnlyFromFourTrumps) {
    // Four hearts, South's long clubs headed by the ace-king after one club was played,
    // dummy's Q-J-10 of clubs, both hands void in diamonds, and the spade king-queen doubleton
    // opposite dummy's ace noted to cash: South plays its fourth trump, the two of A-K-3-2.
    // Holding A-K-2 South has no fourth trump, and the rule answers no card.
    struct Row {
        const char* what;
        std::string_view southHearts, southClubs;
        bool fourthTrump;
    };
    const Row rows[] = {
        {"A-K-3-2 of trumps: the two", "AK32", "AK98765", true},
        {"A-K-2 of trumps: no fourth trump", "AK2", "AK987654", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("", false);
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kNorth, kHearts, "QJ9876");
        setHolding(kSouth, kSpades, "KQ");
        setHolding(kNorth, kSpades, "A543");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, "QJT");
        setHolding(kSouth, kDiamonds, "");
        setHolding(kNorth, kDiamonds, "");
        setPlayed(kClubs, "3");
        dealHoldings();
        setWorkHolding(kHearts, row.southHearts);
        setWorkHolding(kSpades, "KQ");
        setWorkHolding(kClubs, row.southClubs);
        combinedLengths(6, 9, 11, 0);
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = 1;
        markStarted(kSpades);
        g.curSuit = kClubs;
        d.trumps = kHearts;
        d.tricks = 3;
        d.lastTrickSuit = kClubs;
        runTrumpSuitRules(d);
        const bool fourthTrump = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 4;
        EXPECT_EQ(fourthTrump, row.fourthTrump);
        if (d.decided) {
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}

}  // namespace

namespace {

TEST_F(TrumpSuitRulesTest, TheThirdCardAfterTheTrumpAceFellComesOnlyFromAHandHoldingIt) {
    // Four hearts; South was dealt A-K-Q-10 of trumps and the ace has gone under low trumps,
    // East out of trumps, dummy with two trumps. In the current suit, spades, ours from the
    // top, South plays its third card: the two of A-K-2 of spades. Holding A-K of spades
    // South has no third card, and the rule answers none.
    struct Row {
        const char* what;
        std::string_view southSpades;
        bool thirdCard;
    };
    const Row rows[] = {
        {"A-K-2 of spades: the two", "AK2", true},
        {"A-K of spades: no third card", "AK", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("", false);
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kHearts, "KQT");
        dealtAndPlayed(kSouth, kHearts, "A");
        setHolding(kNorth, kHearts, "98");
        setPlayed(kHearts, "A32");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, "QJ3");
        setHolding(kSouth, kClubs, "Q43");
        setHolding(kNorth, kClubs, "J65");
        setHolding(kSouth, kDiamonds, "");
        setHolding(kNorth, kDiamonds, "");
        dealHoldings();
        setWorkHolding(kHearts, "AKQT");
        setWorkHolding(kSpades, row.southSpades);
        combinedLengths(6, 5, 6, 0);
        g.trumpFitLength = 7;
        g.trumpSafetyFlag = 0;
        g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
        markStarted(kHearts);
        g.curSuit = kSpades;
        d.trumps = kHearts;
        d.tricks = 2;
        d.lastTrickSuit = kSpades;
        runTrumpSuitRules(d);
        const bool thirdCard = d.decided && g.chosenSuit == kSpades && g.chosenCardIndex == 3;
        EXPECT_EQ(thirdCard, row.thirdCard) << "decided " << int(d.decided) << " suit "
                                            << g.chosenSuit << " slot " << g.chosenCardIndex;
        if (d.decided) {
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}

}  // namespace
