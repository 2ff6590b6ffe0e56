// The declaring side's marked-suit and end-play rules: South declares six spades with North
// as dummy.
#include "engine/play/leading/marked_suit_rules.h"

#include <string_view>

#include "engine/core/seat_order.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class SlamMarkedSuitRulesTest : public DeclarerPositionTest {
protected:
    void position(bool drawn) {
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "AK52");
        setHolding(kNorth, kSpades, "QJ43");
        if (drawn) {
            setPlayed(kSpades, "T9876");
        } else {
            setHolding(kWest, kSpades, "T98");
        }
        setHolding(kSouth, kHearts, "954");
        setHolding(kNorth, kHearts, "876");
        setHolding(kSouth, kClubs, "A43");
        setHolding(kNorth, kClubs, "Q92");
        setHolding(kSouth, kDiamonds, "QJ8");
        setHolding(kNorth, kDiamonds, "K76");
        dealHoldings();
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        g.curSuit = kHearts;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 3;
        d.trumpsAccounted = drawn;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(SlamMarkedSuitRulesTest, AtASlamTheMarkedSuitIsCashedOnceTrumpsAreDrawn) {
    // South has marked clubs. Early in a slam with trumps drawn: the club ace. With trumps
    // still out: nothing, curSuit back on the last trick's suit.
    struct Row {
        const char* what;
        bool drawn;
        bool aceOfClubs;
    };
    const Row rows[] = {
        {"trumps drawn: the club ace", true, true},
        {"trumps out: nothing", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.drawn);
        g.seatSuitMarksE[seatIndexNSEW(kSouth)][kClubs] = 1;
        runMarkedSuitRules(d);
        EXPECT_EQ(d.decided != 0, row.aceOfClubs);
        if (row.aceOfClubs) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_EQ(g.curSuit, kHearts);
        }
    }
}

TEST_F(SlamMarkedSuitRulesTest, TheDealtKingJackNineOverPartnersHonour) {
    // Hearts dealt K-J-9-4 to South over dummy's A-6-5: the suit is found. Dummy's A-J-5 (the
    // second card above the eight), a heart played, or South's K-J-8-4: none.
    struct Row {
        const char* what;
        std::string_view southHearts, northHearts, played;
        bool found;
    };
    const Row rows[] = {
        {"K-J-9-4 over A-6-5: hearts", "KJ94", "A65", "", true},
        {"dummy's A-J-5: none", "KJ94", "AJ5", "", false},
        {"a heart played: none", "KJ94", "A65", "2", false},
        {"K-J-8-4: none", "KJ84", "A65", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(true);
        setHolding(kNorth, kHearts, row.northHearts);
        setWorkHolding(kHearts, row.southHearts);
        setPlayed(kHearts, row.played);
        g.chosenSuit = 0;
        EXPECT_EQ(pickSuitDealtHonoursJackNine(), row.found);
        EXPECT_EQ(g.chosenSuit, row.found ? kHearts : 0);
    }
}

TEST_F(SlamMarkedSuitRulesTest, AceQueenTenIsLedFromPartnersHandThroughTheKing) {
    // Trumps drawn, South's A-Q-10-4 of diamonds to establish over dummy's J-8-7-6, the king
    // out: South crosses to dummy so that dummy leads through the king. With dummy's heart
    // ace, South's low heart to it; with no side entry, South's low trump under dummy's. The
    // suit is planned for dummy either way.
    struct Row {
        const char* what;
        std::string_view northHearts;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"dummy's heart ace: a low heart", "A76", kHearts, 3},
        {"no side entry: the low trump", "876", kSpades, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(true);
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kSouth, kDiamonds, "AQT4");
        setHolding(kNorth, kDiamonds, "J876");
        setHolding(kWest, kDiamonds, "K93");
        setWorkHolding(kDiamonds, "AQT4");
        dealHoldings();
        g.trumpSafetyFlag = 1;
        d.establishmentSuit = kDiamonds;
        runEndPlayRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(g.planSuit, kDiamonds);
        EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planFlag, 0);
    }
}

TEST_F(SlamMarkedSuitRulesTest, TheEstablishmentSuitUnderPartnersAceAfterAHighOpposingBid) {
    // Trumps drawn, the diamonds to establish untouched, South's K-J-5 under dummy's A-7-6 with
    // the queen out, the opponents' last bid at the three level: South's lowest diamond, read
    // from South's own holding whatever the acting counts say, the suit planned for dummy.
    // South void in diamonds: nothing, curSuit back on the last trick's suit.
    struct Row {
        const char* what;
        std::string_view southDiamonds;
        bool lowDiamond;
    };
    const Row rows[] = {
        {"K-J-5 under the ace: the five", "KJ5", true},
        {"void: nothing", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(true);
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, "A76");
        setHolding(kWest, kDiamonds, "Q98");
        setWorkHolding(kDiamonds, row.southDiamonds);
        dealHoldings();
        g.actingHeldCounts[kDiamonds] = 5;  // declarer's count while dummy acts
        d.establishmentSuit = kDiamonds;
        d.theirBid[kCallLevel] = '3';
        runEndPlayRules(d);
        EXPECT_EQ(d.decided != 0, row.lowDiamond);
        if (row.lowDiamond) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, 3);
            EXPECT_EQ(g.planSuit, kDiamonds);
            EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
            EXPECT_EQ(g.planSeat, kNorth);
        } else {
            EXPECT_EQ(g.curSuit, kHearts);
        }
    }
}

}  // namespace
