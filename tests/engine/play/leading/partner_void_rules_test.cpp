// The declaring side's partner-void, draw-trumps timing and cash rules: South declares four
// spades with North as dummy, trumps still out.
#include "engine/play/leading/partner_void_rules.h"

#include <string_view>

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class PartnerVoidRulesTest : public DeclarerPositionTest {
protected:
    void position(std::string_view southSpades, std::string_view northSpades) {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, southSpades);
        setHolding(kNorth, kSpades, northSpades);
        setHolding(kWest, kSpades, "T98");
        setHolding(kSouth, kHearts, "954");
        setHolding(kNorth, kHearts, "876");
        setHolding(kSouth, kClubs, "K43");
        setHolding(kNorth, kClubs, "Q92");
        setHolding(kSouth, kDiamonds, "QJ8");
        setHolding(kNorth, kDiamonds, "K76");
        setWorkHolding(kSpades, southSpades);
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
        d.trumpsAccounted = false;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(PartnerVoidRulesTest, TheDrawDecidedWithoutACardGoesToTheFallbackPair) {
    // Dummy out of trumps, so no partner-void rule; with the draw of trumps decided and no
    // rule of the timing group for the hand, the decision goes to the fallback pair; without
    // the draw decided the cash rules follow.
    struct Row {
        const char* what;
        Flag drawTrumps;
        SequenceStep next;
    };
    const Row rows[] = {
        {"draw decided: the fallback pair", 1, SequenceStep::FallbackPair},
        {"no draw decided: on", 0, SequenceStep::AfterMainRules},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AK6532", "");
        g.drawTrumpsFlag = row.drawTrumps;
        EXPECT_EQ(runPartnerVoidRules(d), row.next);
        EXPECT_EQ(d.decided, 0);
    }
}

TEST_F(PartnerVoidRulesTest, AtGameWithoutTheTrumpMajorityTheTopTrumpWhenDummyHasNone) {
    // Advanced, game, dummy out of trumps and the side without the trump majority: South's
    // jack or better on top of trumps is led. Below the jack, or with the majority: nothing.
    struct Row {
        const char* what;
        std::string_view southSpades;
        bool majority;
        bool topTrump;
    };
    const Row rows[] = {
        {"the jack on top: the jack", "J532", false, true},
        {"the ten on top: nothing", "T532", false, false},
        {"the trump majority: nothing", "J532", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southSpades, "");
        setHolding(kWest, kSpades, "AKQ");
        dealHoldings();
        g.levelAdvanced = 1;
        d.trumpMajority = row.majority;
        runPartnerVoidRules(d);
        EXPECT_EQ(d.decided != 0, row.topTrump);
        if (row.topTrump) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(PartnerVoidRulesTest, EarlyOurAceBesideDummysSingletonGoesToTheClosingSingletonBlock) {
    // Dummy void in hearts with trumps, a singleton club beside South's club ace: early at the
    // Advanced level the decision goes straight to the closing rules' partner-singleton block,
    // nothing decided. Below the Advanced level, or from the sixth trick on: not.
    struct Row {
        const char* what;
        bool advanced;
        int tricks;
        bool closing;
    };
    const Row rows[] = {
        {"Advanced, the fourth trick: the singleton block", true, 3, true},
        {"Advanced, the fifth trick: the singleton block", true, 4, true},
        {"not Advanced: on", false, 3, false},
        {"the sixth trick: on", true, 5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AK652", "Q43");
        setHolding(kNorth, kHearts, "");
        setHolding(kSouth, kClubs, "A43");
        setHolding(kNorth, kClubs, "2");
        dealHoldings();
        g.levelAdvanced = row.advanced;
        d.tricks = row.tricks;
        const SequenceStep next = runPartnerVoidRules(d);
        EXPECT_EQ(next == SequenceStep::ClosingFromPartnerSingleton, row.closing);
        if (row.closing) {
            EXPECT_EQ(d.decided, 0);
        }
    }
}

TEST_F(PartnerVoidRulesTest, AtASlamTheSingleLowTrumpUnderDummysAceQueenIsLedEarly) {
    // Six spades, the second or third trick, dummy's A-Q-4-3 of trumps and no trump honour
    // played: South's single trump, the jack or lower, is led towards the ace-queen. With two
    // trumps, the king single, a trump honour above the jack gone, or later: not.
    struct Row {
        const char* what;
        std::string_view southSpades, played;
        int tricks;
        bool trumpLed;
    };
    const Row rows[] = {
        {"the jack single: the jack", "J", "", 2, true},
        {"the five single: the five", "5", "", 1, true},
        {"J-5: nothing", "J5", "", 2, false},
        {"the king single: nothing", "K", "", 2, false},
        {"the king played: nothing", "J", "K", 2, false},
        {"the fourth trick: nothing", "J", "", 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southSpades, "AQ43");
        contract(kSouth, kSpades, '6');
        setPlayed(kSpades, row.played);
        dealHoldings();
        d.tricks = row.tricks;
        d.trumpMajority = true;
        runLateCashRules(d);
        EXPECT_EQ(d.decided != 0, row.trumpLed);
        if (row.trumpLed) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(PartnerVoidRulesTest, EarlyTheSeatsSingleMasterInTheSuitLedThatDummyIsVoidIn) {
    // Trumps drawn, dummy void in diamonds with a trump left, diamonds led to this trick and
    // South holding only the diamond ace: South cashes it. With the king alone and the ace
    // out, with two diamonds, or from the sixth trick on: nothing.
    struct Row {
        const char* what;
        std::string_view southDiamonds, westDiamonds;
        int tricks;
        bool cashed;
    };
    const Row rows[] = {
        {"the ace alone: the ace", "A", "KQ", 3, true},
        {"the king alone, the ace out: nothing", "K", "AQ", 3, false},
        {"A-5: nothing", "A5", "KQ", 3, false},
        {"the sixth trick: nothing", "A", "KQ", 5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AK65", "Q");
        setHolding(kWest, kSpades, "");
        setPlayed(kSpades, "JT987432");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, "");
        setHolding(kWest, kDiamonds, row.westDiamonds);
        dealHoldings();
        g.ledCardSuit = kDiamonds;
        d.trumpsAccounted = true;
        d.tricks = row.tricks;
        runPartnerVoidRules(d);
        EXPECT_EQ(d.decided != 0, row.cashed);
        if (row.cashed) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

}  // namespace

TEST_F(PartnerVoidRulesTest, TheBlankAceOrLeadSuitIsLedOnlyWhenTheSeatHoldsACardOfIt) {
    // Advanced, trumps planned for the side, the third trick: South's single diamond ace is
    // cashed. When South has already cashed the diamond ace and holds no diamond (dummy with
    // the rest under it), the suit still reads as the blank-ace suit but there is no card to
    // lead: the rule does not apply and nothing is decided.
    struct Row {
        const char* what;
        std::string_view southDiamonds, northDiamonds, played;
        bool cashed;
    };
    const Row rows[] = {
        {"the ace alone: the ace", "A", "KQJT9876", "5432", true},
        {"the ace already cashed, no diamond left: nothing", "", "KQJT9876", "A5432", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AK65", "Q43");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, row.northDiamonds);
        setHolding(kWest, kDiamonds, "");
        setPlayed(kDiamonds, row.played);
        dealHoldings();
        g.levelAdvanced = 1;
        markStarted(kSpades);
        d.trumpMajority = true;
        runLateCashRules(d);
        EXPECT_EQ(d.decided != 0, row.cashed);
        if (d.decided) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}
