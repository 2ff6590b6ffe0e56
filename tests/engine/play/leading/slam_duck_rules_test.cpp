// The declaring side's slam ducking rules in North's tree: South declares six spades at
// Advanced level with North as dummy, trumps drawn (South A-K-Q-J, North 10-9-8, the rest
// played), the side holding the trump majority. Each row sets the side suits so that its rule
// decides and the rules before it do not.
#include "engine/play/leading/slam_duck_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/types.h"
#include "engine/play/support/holding_reads.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

// The side suits of one position: South's cards held, South's cards as dealt, North's cards.
struct SideSuits {
    const char* southHearts;
    const char* southClubs;
    const char* southDiamonds;
    const char* dealtHearts;
    const char* dealtClubs;
    const char* dealtDiamonds;
    const char* northHearts;
    const char* northClubs;
    const char* northDiamonds;
};

class SlamDuckRulesTest : public DeclarerPositionTest {
protected:
    void position(const SideSuits& s) {
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "AKQJ");
        setHolding(kNorth, kSpades, "T98");
        setPlayed(kSpades, "765432");
        setWorkHolding(kSpades, "AKQJ5");
        setHolding(kSouth, kHearts, s.southHearts);
        setHolding(kSouth, kClubs, s.southClubs);
        setHolding(kSouth, kDiamonds, s.southDiamonds);
        setWorkHolding(kHearts, s.dealtHearts);
        setWorkHolding(kClubs, s.dealtClubs);
        setWorkHolding(kDiamonds, s.dealtDiamonds);
        setHolding(kNorth, kHearts, s.northHearts);
        setHolding(kNorth, kClubs, s.northClubs);
        setHolding(kNorth, kDiamonds, s.northDiamonds);
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        g.curSuit = kSpades;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 6;
        d.trumpsAccounted = true;
        d.trumpMajority = true;
        d.lastTrickSuit = kSpades;
    }

    NorthDecision d;
};

TEST_F(SlamDuckRulesTest, EachRuleDecidesWhereTheRulesBeforeItDoNot) {
    // The card each rule chooses, the suit it names (with the named-suit flag and the rule
    // flag when noted) and the plan it records; 0 where the rule writes none.
    struct Row {
        const char* rule;
        SideSuits suits;
        void (*extra)(AGlobal&);
        Suit suit;
        int index;
        Suit memo;
        bool noted;
        Suit planSuit;
        Seat planSeat;
    };
    const Row rows[] = {
        // N1: the duck in clubs (A-5 under the queen), a cross-ruff suit in diamonds beside the
        // heart singleton: cash the singleton ace, partner short in hearts with three trumps.
        {"N1: the singleton heart ace",
         {"A", "A5", "K32", "A", "A5", "K32", "4", "Q76", "AQ54"},
         [](AGlobal& g) { g.planTrickTarget = 9; },
         kHearts,
         1,
         0,
         false,
         0,
         kNoSeat},
        // N2: the same with the seat's singleton the heart five: the diamonds named for the
        // side card chooser, which cashes the king from K-3-2 under partner's A-Q.
        {"N2: the side card chooser on the diamonds",
         {"5", "A5", "K32", "5", "A5", "K32", "4", "Q76", "AQ54"},
         [](AGlobal& g) { g.planTrickTarget = 9; },
         kDiamonds,
         1,
         kDiamonds,
         false,
         0,
         kNoSeat},
        // N3: a nine-card fit, the diamond ace cashing over partner's singleton, partner's ace
        // over the seat's queen doubleton of hearts: duck a club in the seven-card A-K suit
        // missing the jack, the nine third opposite the seat's dealt K-x-x-x; clubs noted.
        {"N3: the low club from K-5-4-3",
         {"Q5", "K543", "A32", "Q5", "K543", "A32", "A76", "AT9", "5"},
         [](AGlobal& g) {
             g.trumpFitLength = 9;
             g.trumpSafetyFlag = 1;
             g.ledCardSuit = kDiamonds;
         },
         kClubs,
         4,
         kClubs,
         true,
         0,
         kNoSeat},
        // N4: the seat's singleton heart under partner's K-x-x, the Q-x of clubs under partner's
        // ace to plan: the singleton.
        {"N4: the singleton heart toward the king",
         {"5", "Q3", "8765", "5", "Q3", "8765", "K76", "A54", "432"},
         nullptr,
         kHearts,
         1,
         0,
         false,
         0,
         kNoSeat},
        // N5: hearts led, partner void in them with trumps, the seat's K-5 without the master:
        // follow with the king.
        {"N5: the heart king on the heart lead",
         {"K5", "8765", "432", "K5", "8765", "432", "", "QJ2", "K65"},
         [](AGlobal& g) { g.ledCardSuit = kHearts; },
         kHearts,
         1,
         0,
         false,
         0,
         kNoSeat},
        // N5: the same with the opponents one trick from the set: partner ruffs, the five.
        {"N5: the low heart with the set one trick away",
         {"K5", "8765", "432", "K5", "8765", "432", "", "QJ2", "K65"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             g.tricksPlayed = 6;
             g.nsTricksWon = 5;
         },
         kHearts,
         2,
         0,
         false,
         0,
         kNoSeat},
        // N5: diamonds led, the seat's A-2 over partner's singleton five: the ace.
        {"N5: the diamond ace on the diamond lead",
         {"A5", "K32", "A2", "A5", "K32", "A2", "Q76", "A54", "5"},
         [](AGlobal& g) { g.ledCardSuit = kDiamonds; },
         kDiamonds, 1, 0, false, 0, kNoSeat},
        // N5: the same over partner's singleton king, the two top cards touching: the rule
        // leaves the card to the Q rules, and Q6 plays to partner's clubs.
        {"N5: touching top cards left to Q6",
         {"A5", "K32", "A2", "A5", "K32", "A2", "Q76", "A54", "K"},
         [](AGlobal& g) { g.ledCardSuit = kDiamonds; },
         kClubs, 1, 0, false, 0, kNoSeat},
        // Q1: partner's jack doubleton over the seat's A-Q-5 of hearts, the king out, the clubs
        // (A-J-2 opposite K-5-4) still to develop: the seat's card by its holding, the five.
        {"Q1: low from A-Q-5 toward the jack doubleton",
         {"AQ5", "AJ2", "8765", "AQ5", "AJ2", "8765", "J7", "K54", "432"},
         nullptr,
         kHearts,
         3,
         0,
         false,
         0,
         kNoSeat},
        // Q2: partner out of trumps, partner's K-J-4 of hearts an entry after the seat's ace,
        // the seat's A-Q of clubs over partner's J-5-4: the club ace, the clubs planned for the
        // seat.
        {"Q2: the club ace from A-Q over the jack third",
         {"32", "AQ", "5432", "A32", "AQ", "5432", "KJ4", "J54", "876"},
         [](AGlobal&) {
             setHolding(kNorth, kSpades, "");
             setPlayed(kSpades, "T98765432");
             setPlayed(kHearts, "A");
         },
         kClubs,
         1,
         0,
         false,
         kClubs,
         kSouth},
        // Q3: both hands void in hearts, partner's spade queen over the seat's king an entry,
        // the seat's dealt A-Q-5 of clubs over partner's 8-7-6 and the diamond ace: the club
        // ace.
        {"Q3: the club ace from A-Q-5 with both hands void in hearts",
         {"", "AQ5", "A32", "", "AQ5", "A32", "", "876", "54"},
         [](AGlobal&) {
             setHolding(kSouth, kSpades, "AK");
             setHolding(kNorth, kSpades, "QJ");
             setPlayed(kSpades, "T98765432");
         },
         kClubs,
         1,
         0,
         false,
         0,
         kNoSeat},
        // Q4: the duck in diamonds (A-Q-5 over partner's 10-7-6, six cards), partner's K-Q of
        // hearts the only master after the ace fell: the low heart to partner, hearts planned
        // for partner.
        {"Q4: the low heart to partner's K-Q",
         {"J32", "432", "AQ5", "J32", "432", "AQ5", "KQ4", "765", "T76"},
         [](AGlobal&) { setPlayed(kHearts, "A"); },
         kHearts,
         3,
         0,
         false,
         kHearts,
         kNorth},
        // Q5: the seat void in hearts and clubs, partner down to diamonds and trumps, the seat's
        // dealt Q-3-2 under partner's 10-5-4: the two.
        {"Q5: the low diamond from Q-3-2 toward the ten",
         {"", "", "Q32", "", "", "Q32", "", "", "T54"},
         [](AGlobal&) {
             setHolding(kSouth, kSpades, "AK");
             setHolding(kNorth, kSpades, "32");
             setPlayed(kSpades, "QJT987654");
         },
         kDiamonds,
         3,
         0,
         false,
         0,
         kNoSeat},
        // Q6: the duck in hearts (A-5 under the queen), partner's club ace an entry: to
        // partner's clubs, the king first from K-3-2 to unblock.
        {"Q6: the club king to partner's ace",
         {"A5", "K32", "8765", "A5", "K32", "8765", "Q76", "A54", "432"},
         nullptr,
         kClubs,
         1,
         0,
         false,
         0,
         kNoSeat},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        position(row.suits);
        if (row.extra != nullptr) row.extra(g);
        // Our lengths: South's as dealt and North's; the played trumps counted.
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.ourSuitLengths[suit] = workHandLength(suit) + holdingLength(kNorth, suit);
        }
        g.ewTrumpsPlayed = 0;
        while (g.ewTrumpsPlayed < 13 && playedRank(kSpades, g.ewTrumpsPlayed + 1) != kNoCard) {
            ++g.ewTrumpsPlayed;
        }
        dealHoldings();
        runSlamDuckRules(d);
        ASSERT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        if (row.memo != 0) {
            EXPECT_EQ(g.chosenSuitMemo, row.memo);
        }
        if (row.noted) {
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
            EXPECT_EQ(g.playRuleFlagA, 1);
        }
        if (row.planSuit != 0) {
            EXPECT_EQ(g.planSuit, row.planSuit);
            EXPECT_EQ(g.planSeat, row.planSeat);
        }
    }
}

}  // namespace
