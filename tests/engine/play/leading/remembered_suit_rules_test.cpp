// The declaring side's remembered-suit rules: South declares four spades with trumps drawn,
// North as dummy.
#include "engine/play/leading/remembered_suit_rules.h"

#include <string_view>

#include "engine/core/seat_order.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class RememberedSuitRulesTest : public DeclarerPositionTest {
protected:
    void position(std::string_view northClubs) {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK52");
        setHolding(kNorth, kSpades, "QJ43");
        setPlayed(kSpades, "T9876");
        setHolding(kSouth, kHearts, "954");
        setHolding(kNorth, kHearts, "876");
        setHolding(kSouth, kClubs, "K43");
        setHolding(kNorth, kClubs, northClubs);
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
        d.tricks = 4;
        d.trumpsAccounted = true;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(RememberedSuitRulesTest, TheSidesRememberedSuitsAreReturnedTo) {
    // Suit memo B in diamonds, held by both hands: South's card in diamonds (its lowest). The
    // side's remembered suit in clubs: with dummy holding clubs South leads its top club;
    // with dummy void (and holding trumps) South's low club for the ruff.
    struct Row {
        const char* what;
        Suit memoB, remembered;
        std::string_view northClubs;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"memo B in diamonds: the low diamond", kDiamonds, 0, "Q92", kDiamonds, 3},
        {"clubs remembered, dummy with clubs: the king", 0, kClubs, "Q92", kClubs, 1},
        {"clubs remembered, dummy void: the low club", 0, kClubs, "", kClubs, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.northClubs);
        g.playMemoSuitB = row.memoB;
        d.rememberedSuit = row.remembered;
        runRememberedSuitRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(RememberedSuitRulesTest, OnAShortFitWithALongSuitToSetUpTheTopTrumpWhenPartnerHasNone) {
    // Advanced, a seven-card fit with trumps out, the establishment suit set and hearts noted
    // for the plan, early in the play: with dummy out of trumps South leads its top trump;
    // with a trump in dummy the noted hearts go to the card chooser.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool topTrump;
    };
    const Row rows[] = {
        {"dummy without trumps: the ace", "", true},
        {"dummy with a trump: hearts to the card chooser", "3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("Q92");
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "AJ852");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kWest, kSpades, "KQ");
        setPlayed(kSpades, "");
        setWorkHolding(kSpades, "AJ852");
        dealHoldings();
        g.trumpFitLength = 7;
        g.planSideSuit = kHearts;
        d.trumpsAccounted = false;
        d.establishmentSuit = kDiamonds;
        d.tricks = 2;
        runLateTrickGroup(d);
        // The top trump of this rule leaves the noted suit alone and sets the plan flag.
        EXPECT_EQ(g.chosenSuitMemo == kHearts, !row.topTrump);
        if (row.topTrump) {
            EXPECT_EQ(d.decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.playRuleFlagB, 1);
        }
    }
}

TEST_F(RememberedSuitRulesTest, AfterTheFifthTrickALowCardInPartnersVoidForTheRuff) {
    // Advanced, four spades on a seven-card fit with trumps out, diamonds to establish, hearts
    // noted and dummy void in clubs: once five tricks are played South leads its low club for
    // dummy to ruff; after four tricks not yet.
    struct Row {
        const char* what;
        int tricks;
        bool ruff;
    };
    const Row rows[] = {
        {"five tricks played: the low club", 5, true},
        {"four tricks played: no ruff yet", 4, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("");
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "AJ852");
        setHolding(kNorth, kSpades, "43");
        setHolding(kWest, kSpades, "KQ");
        setPlayed(kSpades, "");
        setWorkHolding(kSpades, "AJ852");
        dealHoldings();
        g.trumpFitLength = 7;
        g.trumpSafetyFlag = 1;
        g.planSideSuit = kHearts;
        g.chosenSuitMemo = kHearts;
        d.trumpsAccounted = false;
        d.establishmentSuit = kDiamonds;
        d.tricks = row.tricks;
        runLateTrickGroup(d);
        const bool lowClub = d.decided == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 3;
        EXPECT_EQ(lowClub, row.ruff) << "suit " << g.chosenSuit << ", slot " << g.chosenCardIndex;
    }
}

TEST_F(RememberedSuitRulesTest, AtASlamLateTheNotedSuitGoesToTheCardChooserOnceAnOpponentShowsOut) {
    // Six spades from the seventh trick with trumps out, hearts noted for the plan and held by
    // South: once an opponent has shown out of hearts (the current suit), the noted hearts go
    // to the card chooser. With no show-out, or at game: not from this rule (the plan's memo
    // on trumps keeps the last rule from noting hearts).
    struct Row {
        const char* what;
        char level;
        bool shownOut;
        bool noted;
    };
    const Row rows[] = {
        {"slam, West out of hearts: hearts noted", '6', true, true},
        {"slam, nobody out: not noted", '6', false, false},
        {"game, West out of hearts: not noted", '4', true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("Q92");
        contract(kSouth, kSpades, row.level);
        g.levelAdvanced = 1;
        setHolding(kWest, kSpades, "T9");
        setPlayed(kSpades, "876");
        dealHoldings();
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = row.shownOut ? 1 : 0;
        g.planSideSuit = kHearts;
        g.playMemoL = kSpades;
        d.trumpsAccounted = false;
        d.trumpMajority = true;
        d.tricks = 7;
        runLateTrickGroup(d);
        EXPECT_EQ(g.chosenSuitMemo == kHearts, row.noted);
    }
}

TEST_F(RememberedSuitRulesTest, AtASlamOurAceOverDummysSingletonStartsTheDrawFromTheSeat) {
    // Six spades, the second trick, South's J-6-5-4-3-2 of trumps under dummy's A-K-7 with the
    // queen out, South's heart ace over dummy's singleton: time to draw, South plays its
    // lowest trump, read from South's own holding whatever the acting counts say, and notes
    // the draw. Dummy's A-Q-7, or the fourth trick: the heart ace instead.
    struct Row {
        const char* what;
        std::string_view northSpades, westSpades;
        int tricks;
        bool lowTrump;
    };
    const Row rows[] = {
        {"A-K-7, the second trick: the low trump", "AK7", "QT98", 1, true},
        {"A-Q-7: the heart ace", "AQ7", "KT98", 1, false},
        {"the fourth trick: the heart ace", "AK7", "QT98", 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("KQJ52");
        contract(kSouth, kSpades, '6');
        setHolding(kSouth, kSpades, "J65432");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kWest, kSpades, row.westSpades);
        setPlayed(kSpades, "");
        setHolding(kSouth, kHearts, "A85");
        setHolding(kNorth, kHearts, "4");
        setHolding(kSouth, kClubs, "64");
        setHolding(kSouth, kDiamonds, "97");
        setHolding(kNorth, kDiamonds, "AK43");
        setWorkHolding(kSpades, "J65432");
        dealHoldings();
        g.actingHeldCounts[kSpades] = 4;  // a count other than South's own
        g.trumpFitLength = 9;
        g.planTrickTarget = 9;
        g.trumpPlanFlags[1] = 1;
        g.ourSuitLengths[kSpades] = 9;
        g.dummyOriginalLengths[kSpades] = 3;
        g.ledCardSuit = kHearts;
        d.trumpsAccounted = false;
        d.tricks = row.tricks;
        runRememberedSuitRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.drawTrumpsFlag != 0, row.lowTrump);
        if (row.lowTrump) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 6);
        } else {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(RememberedSuitRulesTest, LateTheCurrentSuitIsTheOneTheEntryCheckLeftCurrent) {
    // Advanced, four spades from the eighth trick: South's A-K-Q-J-10 of trumps opposite
    // dummy's 9-8, East out of trumps and West with two left. Dummy's singleton club is no
    // entry, and the search for one leaves the current suit on the diamonds, the last suit it
    // tries: South holds every diamond left and dummy none, so South cashes the diamond ace.
    SetUp();
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AKQJT");
    setHolding(kNorth, kSpades, "98");
    setHolding(kWest, kSpades, "76");
    setPlayed(kSpades, "5432");
    setHolding(kSouth, kHearts, "AQ3");
    setHolding(kNorth, kHearts, "765");
    setHolding(kSouth, kDiamonds, "AKQ");
    setPlayed(kDiamonds, "JT98765432");
    setHolding(kNorth, kClubs, "5");
    setWorkHolding(kSpades, "AKQJT");
    dealHoldings();
    g.levelAdvanced = 1;
    g.trumpFitLength = 7;
    g.planSideSuit = kHearts;
    g.savedLeadSeat = kSouth;
    g.curSuit = kHearts;
    g.lastTrickWinner.suit = kDiamonds;
    g.lastTrickWinner.seat = kSouth;
    g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
    d = NorthDecision{};
    d.seat = kSouth;
    d.partner = kNorth;
    d.trumps = kSpades;
    d.declarer = true;
    d.tricks = 8;
    d.trumpsAccounted = false;
    d.trumpMajority = true;
    d.lastTrickSuit = kDiamonds;
    runLateTrickGroup(d);
    EXPECT_EQ(d.decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

}  // namespace
