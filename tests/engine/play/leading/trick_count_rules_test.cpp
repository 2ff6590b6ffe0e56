// The declaring side's trick-count and shown-suit rules: South declares four spades with
// North as dummy, both hands with trumps and no void.
#include "engine/play/leading/trick_count_rules.h"

#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class TrickCountRulesTest : public DeclarerPositionTest {
protected:
    // South: the trumps written, 9-5-4 of hearts, A-K-4-3 of clubs, 4-3-2 of diamonds;
    // dummy: the trumps written, K-3-2 of hearts, Q-J-2 of clubs, 7-6-5 of diamonds. West
    // holds the trumps written for it.
    void position(std::string_view southSpades, std::string_view northSpades,
                  std::string_view westSpades) {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, southSpades);
        setHolding(kNorth, kSpades, northSpades);
        setHolding(kWest, kSpades, westSpades);
        setHolding(kSouth, kHearts, "954");
        setHolding(kNorth, kHearts, "K32");
        setHolding(kSouth, kClubs, "AK43");
        setHolding(kNorth, kClubs, "QJ2");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
        setWorkHolding(kSpades, southSpades);
        dealHoldings();
        g.trumpFitLength = 8;
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.curSuit = kHearts;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 2;
        d.lastTrickSuit = kHearts;
        d.trumpsAccounted = !westSpades.empty() ? false : true;
        for (char& c : d.theirBid) c = ' ';
    }

    NorthDecision d;
};

TEST_F(TrickCountRulesTest, AGameWithTheTopThreeTrumpsAndTheTrumpPlanGoesToTheFallbackPair) {
    // The side planned trumps and started its plan, the top three trumps in hand and trumps
    // still out: the rest of the late groups give way to the fallback pair. At the Basic
    // level, with the draw already decided, or without the plan: the rules go on.
    struct Row {
        const char* what;
        Flag basic, drawTrumps;
        bool planned;
        SequenceStep next;
    };
    const Row rows[] = {
        {"the plan at game: the fallback pair", 0, 0, true, SequenceStep::FallbackPair},
        {"Basic level: on", 1, 0, true, SequenceStep::AfterMainRules},
        {"draw trumps already decided: on", 0, 1, true, SequenceStep::AfterMainRules},
        {"no trump plan: on", 0, 0, false, SequenceStep::AfterMainRules},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKQ5", "8762", "JT9");
        g.levelBasic = row.basic;
        g.drawTrumpsFlag = row.drawTrumps;
        if (row.planned) {
            markStarted(kSpades);
            g.solidSuitRunNs = 1;
        }
        EXPECT_EQ(runTrickCountRules(d), row.next);
        EXPECT_EQ(g.playRuleFlagB != 0, row.next == SequenceStep::FallbackPair);
        EXPECT_EQ(d.decided, 0);
    }
}

TEST_F(TrickCountRulesTest, TheSuitTheSideHasShownIsCashedFromTheTop) {
    // South has shown clubs and holds their ace-king. With trumps drawn, at the Advanced
    // level: the top club. At another level, or with no suit shown: nothing.
    struct Row {
        const char* what;
        Flag advanced;
        bool shown;
        bool topClub;
    };
    const Row rows[] = {
        {"shown clubs: the ace", 1, true, true},
        {"not Advanced: nothing", 0, true, false},
        {"nothing shown: nothing", 1, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKQ5", "8762", "");
        g.levelAdvanced = row.advanced;
        g.seatShownSuit[seatIndexNSEW(kSouth)][kClubs] = row.shown ? 1 : 0;
        runTrickCountRules(d);
        EXPECT_EQ(d.decided != 0, row.topClub);
        if (row.topClub) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_EQ(g.curSuit, kHearts);
        }
    }
}

TEST_F(TrickCountRulesTest, OverTheOpponentsHighBidSolidTrumpsAreDrawn) {
    // Trumps out, the side's ace-king-queen of trumps and the opponents' last bid at the three
    // level: the trumps go to the card chooser. Their bid at the two
    // level, or trumps already the side's noted suit: not this rule.
    struct Row {
        const char* what;
        char theirLevel;
        Suit memoL;
        bool drawn;
    };
    const Row rows[] = {
        {"their three-level bid: draw trumps", '3', 0, true},
        {"their two-level bid: not", '2', 0, false},
        {"trumps noted already: not", '3', kSpades, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKQ5", "8762", "JT9");
        g.trumpSafetyFlag = 1;
        d.theirBid[kCallLevel] = row.theirLevel;
        g.playMemoL = row.memoL;
        runTrickCountRules(d);
        EXPECT_EQ(g.chosenSuitMemo == kSpades, row.drawn);
    }
}

TEST_F(TrickCountRulesTest, TheSidesPlannedSuitWithItsAceOut) {
    // Hearts planned by the side, the ace with West. South's ten-high hearts: the lowest
    // heart. South's king-queen third with four hearts played: the king.
    struct Row {
        const char* what;
        std::string_view southHearts, played;
        int index;
    };
    const Row rows[] = {
        {"ten-high: the lowest heart", "T54", "", 3},
        {"K-Q-x, four played: the king", "KQ4", "9876", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKQ5", "8762", "JT9");
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kNorth, kHearts, "J32");
        setHolding(kWest, kHearts, "A");
        setPlayed(kHearts, row.played);
        dealHoldings();
        markStarted(kHearts);
        runTrickCountRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(TrickCountRulesTest, TheSuitMissingItsAceAndQueenWithTheRestOurs) {
    // Hearts, seven between the hands, the ace and queen with West and the king, jack, ten and
    // nine ours. South's jack-nine-eight under dummy's king with the eight third: South's
    // second heart, noted in flag A. Dummy's third heart the seven: the suit still, without
    // the note.
    struct Row {
        const char* what;
        std::string_view northHearts;
        bool second;
    };
    const Row rows[] = {
        {"dummy's eight third: South's second heart", "KT87", true},
        {"dummy's seven third: no note", "KT76", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKQ5", "8762", "JT9");
        setHolding(kSouth, kHearts, "J98");
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kWest, kHearts, "AQ");
        dealHoldings();
        combinedLengths(8, 7, 7, 6);
        runTrickCountRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.playRuleFlagA != 0, row.second);
        if (row.second) {
            EXPECT_EQ(g.chosenCardIndex, 2);
        }
    }
}

TEST_F(TrickCountRulesTest, WithTrumpsDrawnTheTrumpPlayGoesToTheLateTrickRules) {
    // Trumps drawn, South's lowest trump below dummy's lowest. South void in diamonds where
    // dummy holds three: after our two-level bid the trump play leads trumps and the late
    // trick rules play South's lowest trump. After our four-level bid the trump play names
    // trumps as the entry to dummy (its eight over South's two): not a trump lead, so the late
    // trick rules keep the two for the entry and play the card above it, the queen. South
    // with a diamond: no trump play and nothing decided here.
    struct Row {
        const char* what;
        std::string_view southDiamonds, southClubs;
        char level;
        bool trump;
        int slot;
    };
    const Row rows[] = {
        {"two-level bid, South void in diamonds: the lowest trump", "", "AK432", '2', true, 4},
        {"four-level bid, South void in diamonds: the queen", "", "AK432", '4', true, 3},
        {"South with a diamond: nothing", "2", "AK43", '4', false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKQ2", "8765", "");
        setPlayed(kSpades, "JT943");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kSouth, kClubs, row.southClubs);
        dealHoldings();
        combinedLengths(8, 6, 8, 7);
        g.nsTrumpsPlayed = 2;
        g.ewTrumpsPlayed = 3;
        g.nsLastBid[kCallLevel] = row.level;
        g.nsLastBid[kCallStrain] = 's';
        g.nsLastBid[kCallLetter] = 'S';
        runTrickCountRules(d);
        EXPECT_EQ(d.decided != 0, row.trump);
        if (row.trump) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, row.slot);
        }
    }
}

TEST_F(TrickCountRulesTest, EarlyTheLongSuitPartnerIsVoidInIsLedLowForTheRuff) {
    // The third trick, South dealt six clubs to the ten with three clubs played, dummy void in
    // clubs with low trumps, the trump play open: South's lowest club, the suit planned for
    // South. As dummy, playing with declarer's counts (no club), South still leads its own
    // lowest club.
    struct Row {
        const char* what;
        bool southIsDummy;
    };
    const Row rows[] = {
        {"declarer: the lowest club", false},
        {"dummy with declarer's counts: its own lowest club", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AKQ2", "8765", "");
        setPlayed(kSpades, "JT943");
        setHolding(kSouth, kDiamonds, "");
        setHolding(kSouth, kClubs, "T98765");
        setHolding(kNorth, kClubs, "");
        setHolding(kNorth, kDiamonds, "765432");
        setPlayed(kClubs, "AKQ");
        setWorkHolding(kClubs, "T98765");
        g.workSuitLengths[kSpades] = 4;
        g.workSuitLengths[kHearts] = 3;
        g.workSuitLengths[kClubs] = 6;
        g.workSuitLengths[kDiamonds] = 0;
        contract(row.southIsDummy ? kNorth : kSouth, kSpades, '4');
        dealHoldings();
        if (row.southIsDummy) {
            g.bidderSeat = kNorth;
            recountActingHand();
            g.bidderSeat = kSouth;
        }
        d.declarer = !row.southIsDummy;
        d.longestDealtSuit = kClubs;
        combinedLengths(8, 6, 6, 7);
        g.nsTrumpsPlayed = 2;
        g.ewTrumpsPlayed = 3;

        runTrickCountRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 6);
        EXPECT_EQ(g.planSuit, kClubs);
        EXPECT_EQ(g.planSeat, kSouth);
    }
}

}  // namespace
