// The card within the named suit: South declares in spades, North is dummy, hearts named; the
// slam duck with the trumps drawn, and early the long side suit led for dummy's ruff.
#include "engine/play/declarer_card/named_suit_card.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class NamedSuitCardTest : public DeclarerPositionTest {
protected:
    // Hearts and clubs both started by the side. Hearts: South's K-8 over dummy's J-9-7 after
    // four rounds. Clubs: South's A-3-2 with dummy's K-Q-4, the longer planned suit.
    void position(char level, std::string_view played) {
        SetUp();
        contract(kSouth, kSpades, level);
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "AKQ");
        setHolding(kNorth, kSpades, "JT9");
        setPlayed(kSpades, "8765432");
        setHolding(kSouth, kHearts, "K8");
        setHolding(kNorth, kHearts, "J97");
        setPlayed(kHearts, played);
        setHolding(kSouth, kClubs, "A32");
        setHolding(kNorth, kClubs, "KQ4");
        setHolding(kSouth, kDiamonds, "5432");
        setHolding(kNorth, kDiamonds, "876");
        markStarted(kHearts);
        markStarted(kClubs);
        dealHoldings();
        g.trumpFitLength = 8;
        g.ewTrumpsPlayed = 7;
        g.tricksPlayed = 6;
        g.nsTricksWon = 6;
        g.savedLeadSeat = kSouth;
    }

    // Runs the card rules for South, declaring opposite North, with the named suit current and
    // the suit the choice started in.
    void choose(Suit named, Suit trumps, int tricks, bool trumpsAccounted, bool trumpMajority) {
        g.chosenSuitMemo = named;
        g.curSuit = named;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = true;
        c.partner = kNorth;
        c.entrySuit = named;
        c.trumps = trumps;
        c.tricks = tricks;
        c.trumpsAccounted = trumpsAccounted;
        c.trumpMajority = trumpMajority;
        namedSuitCardRules(c);
    }

    // Runs the card rules with hearts named and current.
    void run() { choose(kHearts, kSpades, 6, true, true); }

    Flag decided_ = 0;
};

}  // namespace

TEST_F(NamedSuitCardTest, AtASlamThePlannedSuitWaitsWhileTheEndPlaySuitIsDucked) {
    // Rule 5: at a slam, with the queen and ten of hearts still out after four rounds, the end
    // play's suit is the clubs the side was dealt A-K-Q of: South ducks in clubs (the two),
    // keeping K-8 of hearts over dummy's jack. Once the ten has fallen, or below a slam, the
    // duck is not made.
    struct Row {
        const char* what;
        char level;
        std::string_view heartsPlayed;
        bool duck;
    };
    const Row rows[] = {
        {"small slam: the club two", '6', "A654", true},
        {"grand slam: the club two", '7', "A654", true},
        {"the heart ten fallen: no duck", '6', "AT65", false},
        {"five-level contract: no duck", '5', "A654", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.level, row.heartsPlayed);
        run();
        const bool clubDuck = decided_ == 1 && g.chosenSuit == kClubs && g.chosenCardIndex == 3;
        EXPECT_EQ(clubDuck, row.duck);
    }
}

TEST_F(NamedSuitCardTest, EarlyTheLongSideSuitGoesLowForPartnersRuff) {
    // Rule 1: South, declaring four spades, was dealt six spades, six hearts to the A-K and a
    // club, and is down to the spades and hearts after the first trick; dummy holds A-K-3 of
    // spades and no heart. South leads a low heart for dummy to ruff: the ruff is planned for
    // North in spades (noted in the seventeenth alert byte, not the play-rule flag G), and with
    // clubs South's void while dummy holds them, North's club lead is
    // the suit named next. Not with the heart queen second, not once dummy's king is not its
    // second trump, and not from the fifth trick on.
    struct Row {
        const char* what;
        std::string_view dealtHearts;
        std::string_view northSpades;
        int tricks;
        bool ruffPlan;
    };
    const Row rows[] = {
        {"A-K-x-x-x-x of hearts: the heart five", "AK8765", "AK3", 1, true},
        {"A-Q-x-x-x-x of hearts: no ruff plan", "AQ8765", "AK3", 1, false},
        {"dummy's A-3-2 of spades: no ruff plan", "AK8765", "A32", 1, false},
        {"the fifth trick: no ruff plan", "AK8765", "AK3", 5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "QJ9876");
        setHolding(kSouth, kHearts, row.dealtHearts);
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kDiamonds, "QJ9842");
        setHolding(kNorth, kClubs, "KQ3");
        setWorkHolding(kSpades, "QJ9876");
        setWorkHolding(kHearts, row.dealtHearts);
        setWorkHolding(kClubs, "2");
        dealtAndPlayed(kSouth, kClubs, "2");
        dealHoldings();
        choose(kHearts, kSpades, row.tricks, false, true);
        const bool lowHeart = decided_ == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 6;
        const bool planned = g.planMemoC[1] == kNorth && g.planMemoC[2] == kSpades &&
                             g.callAlertFlags[kAlertUntitled17] == 1 && g.playRuleFlagG() == 0 &&
                             g.chosenSuitMemo == kClubs &&
                             g.planSuit == kClubs && g.planSeat == kNorth;
        EXPECT_EQ(lowHeart && planned, row.ruffPlan);
        EXPECT_EQ(g.planMemoC[1] == kNorth, row.ruffPlan);
    }
}

TEST_F(NamedSuitCardTest, WhileDrawingTrumpsARunDownExitSuitLeavesTheTrumpHoldingToDecide) {
    // Rule 2, then rule 4: South declares four spades with K-4 of spades under dummy's A-T-5,
    // trumps still out and being drawn; the heart queen is South's master and dummy is void in
    // hearts. With hearts not yet run down, South exits with the heart queen. Once eight hearts
    // have gone, the exit rule does not apply, and South's king doubleton of trumps opposite
    // dummy's length is cashed (the king) rather than the stage being left with no card.
    struct Row {
        const char* what;
        std::string_view heartsPlayed;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"six hearts gone: the heart queen", "AKJT98", kHearts, 1},
        {"eight hearts gone: the spade king", "AKJT9876", kSpades, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.drawTrumpsFlag = 1;
        setHolding(kSouth, kSpades, "K4");
        setHolding(kNorth, kSpades, "AT5");
        setPlayed(kSpades, "32");
        setHolding(kSouth, kHearts, "Q2");
        setPlayed(kHearts, row.heartsPlayed);
        setHolding(kSouth, kDiamonds, "543");
        setHolding(kNorth, kDiamonds, "876");
        setHolding(kNorth, kClubs, "AK4");
        dealHoldings();
        choose(kSpades, kSpades, 6, false, false);
        EXPECT_EQ(decided_, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(NamedSuitCardTest, KingOverPartnersJackCashedFromTheLeadOnlyBelowTheNine) {
    // Rule 7: South declares three notrump with K-8-7-6 of hearts over dummy's J-5-4-3, the
    // heart ace gone and the queen out, and dummy holds the master diamond beside South's
    // diamonds. Early in the play, with the second-highest heart played the eight or lower,
    // South goes on with the heart king from the lead; with the nine played second-highest the
    // play turns to the diamonds, dummy's master suit.
    struct Row {
        const char* what;
        std::string_view heartsPlayed;
        bool heartKing;
    };
    const Row rows[] = {
        {"the ace and the two gone: the heart king", "A2", true},
        {"the ace and the nine gone: no heart king", "A9", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kNoSuit, '3');
        setHolding(kSouth, kHearts, "K876");
        setHolding(kNorth, kHearts, "J543");
        setPlayed(kHearts, row.heartsPlayed);
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "AK5");
        setHolding(kSouth, kSpades, "AQ2");
        setHolding(kNorth, kSpades, "543");
        dealHoldings();
        combinedLengths(6, 8, 0, 6);
        g.playMemoSuitC = kHearts;
        g.savedLeadSeat = kSouth;
        choose(kHearts, kNoSuit, 3, false, false);
        const bool heartKing = decided_ == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(heartKing, row.heartKing);
    }
}
