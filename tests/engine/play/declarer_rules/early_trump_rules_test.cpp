// The declaring side's early trump and exit rules: drawing trumps with the queen out, cashing
// a side master when partner has no trumps, and the singleton led towards partner's A-Q.
// South declares four spades at the Advanced level with North as dummy.
#include "engine/play/declarer_rules/early_trump_rules.h"

#include "engine/play/support/declarer_trump_tests.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"

namespace {

class EarlyTrumpRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.tricksPlayed = 1;
        g.lastTrickWinner = TheDeckRec{kKing, kHearts, 0, kSouth};
        g.curSuit = kHearts;
    }

    // The side cards: no voids opposite, and no master in the seat's hand outside trumps.
    void sideCards() {
        setHolding(kSouth, kHearts, "K54");
        setHolding(kNorth, kHearts, "QJ3");
        setHolding(kSouth, kClubs, "Q62");
        setHolding(kNorth, kClubs, "KJ4");
        setHolding(kSouth, kDiamonds, "J73");
        setHolding(kNorth, kDiamonds, "K84");
    }

    // Clubs and diamonds written "clubs.diamonds".
    void setMinors(Seat seat, std::string_view minors) {
        const std::size_t dot = minors.find('.');
        setHolding(seat, kClubs, minors.substr(0, dot));
        setHolding(seat, kDiamonds, minors.substr(dot + 1));
    }

    void finish(int trumpFit) {
        dealHoldings();
        g.trumpFitLength = trumpFit;
        markStarted(kSpades);
    }

    MainState state(Suit longSuit) const {
        MainState st;
        st.moreTrumps = true;
        st.partner = kNorth;
        st.savedSuit = kHearts;
        st.trumps = kSpades;
        st.tricks = 1;
        st.declarer = true;
        st.longSuit = longSuit;
        return st;
    }
};

}  // namespace

TEST_F(EarlyTrumpRulesTest, EightTrumpsWithTheQueenOutAreDrawn) {
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        const char* northHearts;
        const char* southMinors;  // clubs, diamonds
        const char* northMinors;
        Suit longSuit;
        Flag decided;
        int cardIndex;  // 0: the chooser's card, not checked
        Suit memo;
    };
    const Case cases[] = {
        // The ace and king split, the seat's jack second without partner's nine: from the top.
        {"the top trump", "AJ54", "K32", "QJ3", "Q62.J73", "KJ4.K84", kNoSuit, 1, 1, kNoSuit},
        // Partner longer in hearts and our ace over partner's king: the top trump, hearts
        // noted for later.
        {"the top trump, partner's long suit noted", "A654", "K32", "QJ9873", "Q62.J73", "K4.K",
         kHearts, 1, 1, kHearts},
        // Seven trumps in hand opposite a singleton: the chooser's trump.
        {"a singleton trump opposite", "AKJ6543", "2", "QJ3", "Q6.J", "KJ4.K84", kNoSuit, 1, 0,
         kNoSuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sideCards();
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        setHolding(kNorth, kHearts, c.northHearts);
        setMinors(kSouth, c.southMinors);
        setMinors(kNorth, c.northMinors);
        finish(8);
        Flag decided = 0;
        earlyTrumpAndExitRules(state(c.longSuit), decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.chosenSuit, kSpades);
        if (c.cardIndex != 0) {
            EXPECT_EQ(g.chosenCardIndex, c.cardIndex);
        }
        if (c.memo != kNoSuit) {
            EXPECT_EQ(g.chosenSuitMemo, c.memo);
        }
    }
}

TEST_F(EarlyTrumpRulesTest, TheQueenOfTrumpsFallenLeavesTheDrawToLaterRules) {
    // The queen and a small trump gone: no trump is drawn here and the suit of the last trick
    // is current again.
    sideCards();
    setHolding(kSouth, kSpades, "AJ54");
    setHolding(kNorth, kSpades, "K32");
    setPlayed(kSpades, "Q6");
    finish(8);
    Flag decided = 0;
    earlyTrumpAndExitRules(state(kNoSuit), decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(EarlyTrumpRulesTest, PartnerOutOfTrumpsTheSeatCashesTheMasterOfPartnersVoid) {
    // Dummy has no trumps, a singleton heart and no clubs: the seat cashes its ace of clubs,
    // which partner cannot ruff.
    sideCards();
    setHolding(kSouth, kSpades, "AKJ5432");
    setHolding(kNorth, kSpades, "");
    setHolding(kNorth, kHearts, "Q");
    setHolding(kSouth, kClubs, "A2");
    setHolding(kNorth, kClubs, "");
    setHolding(kSouth, kDiamonds, "J");
    setHolding(kNorth, kDiamonds, "AKQT98765432");
    finish(7);
    Flag decided = 0;
    earlyTrumpAndExitRules(state(kNoSuit), decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(EarlyTrumpRulesTest, TheSingletonGoesTowardsPartnersAceQueenWithTheKingOut) {
    struct Case {
        const char* name;
        const char* played;  // diamonds already played
        Flag decided;
    };
    const Case cases[] = {
        {"the king unseen: the singleton towards the finesse", "", 1},
        {"the king already played: no finesse to take", "K", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sideCards();
        // Seven trumps with partner's ace: the seat holds no master anywhere.
        setHolding(kSouth, kSpades, "KJ54");
        setHolding(kNorth, kSpades, "A32");
        setHolding(kSouth, kDiamonds, "5");
        setHolding(kNorth, kDiamonds, "AQ432");
        setHolding(kSouth, kHearts, "K5432");
        setHolding(kNorth, kHearts, "QJ");
        setPlayed(kDiamonds, c.played);
        finish(7);
        Flag decided = 0;
        earlyTrumpAndExitRules(state(kNoSuit), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.playMemoI, kDiamonds);
            EXPECT_EQ(g.playRuleFlagF, 1);
        }
    }
}

TEST_F(EarlyTrumpRulesTest, PartnersThreeTopHonoursArePlannedToCashWithFourTrumpsPlayed) {
    struct Case {
        const char* name;
        const char* northHearts;
        bool planned;
    };
    const Case cases[] = {
        {"partner's A-K-Q opposite the seat's J-10-9", "AKQ", true},
        {"partner's four cards: no plan", "AKQ2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sideCards();
        // Five of the top trumps between the hands, four small trumps gone.
        setHolding(kSouth, kSpades, "AQT");
        setHolding(kNorth, kSpades, "KJ876");
        setPlayed(kSpades, "9542");
        setHolding(kSouth, kHearts, "JT9");
        setHolding(kNorth, kHearts, c.northHearts);
        setMinors(kSouth, "Q632.J73");
        setMinors(kNorth, "K4.K84");
        finish(8);
        g.playMemoF = kHearts;
        g.playRuleFlagB = 1;
        EXPECT_EQ(planPartnerQueenThirdAfterTrumps(), c.planned);
        EXPECT_EQ(g.planSuit, c.planned ? kHearts : kNoSuit);
        EXPECT_EQ(g.planSeat, c.planned ? kNorth : kNoSeat);
        EXPECT_EQ(g.cashPlan[1], c.planned ? kNorth : kNoSeat);
        EXPECT_EQ(g.playRuleFlagB, c.planned ? 0 : 1);
    }
}

TEST_F(EarlyTrumpRulesTest, DummyCashesTheTopTrumpOnlyWhenNoCardIsChosenYet) {
    // North declares four spades after West's one-level overcall; South, dummy, holds the
    // master heart and Q-10 of trumps opposite partner's A-J-x-x with the king out. With no card
    // chosen yet the top trump is cashed; a card an earlier rule chose stays.
    struct Case {
        const char* name;
        Flag decidedBefore;
        Suit suit;
        int cardIndex;
    };
    const Case cases[] = {
        {"nothing chosen: the top trump", 0, kSpades, 1},
        {"a card already chosen stays", 1, kClubs, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '4');
        setHolding(kSouth, kSpades, "QT");
        setHolding(kNorth, kSpades, "AJ32");
        setHolding(kSouth, kHearts, "A");
        setHolding(kNorth, kHearts, "QJ3");
        setMinors(kSouth, "Q6432.J7532");
        setMinors(kNorth, "KJ4.K84");
        dealHoldings();
        g.trumpFitLength = 6;
        setCall(g.ewLastBid, "1hW");
        g.sideSeatLetterMark[2] = 'W';
        MainState st = state(kNoSuit);
        st.declarer = false;
        st.theirLevel = '1';
        Flag decided = c.decidedBefore;
        if (decided) {
            g.chosenSuit = kClubs;
            g.chosenCardIndex = 2;
        }
        earlyTrumpAndExitRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.cardIndex);
    }
}
