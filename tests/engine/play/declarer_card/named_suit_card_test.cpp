// The card within the named suit: South declares in spades with the trumps drawn, North is
// dummy, hearts named.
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

    // Runs the card rules with hearts named and current.
    void run() {
        g.chosenSuitMemo = kHearts;
        g.curSuit = kHearts;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = true;
        c.partner = kNorth;
        c.entrySuit = kHearts;
        c.trumps = kSpades;
        c.tricks = 6;
        c.trumpsAccounted = true;
        c.trumpMajority = true;
        namedSuitCardRules(c);
    }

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
