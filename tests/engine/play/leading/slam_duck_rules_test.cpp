// The declaring side's slam ducking rules in North's tree: South declares six spades at
// Advanced level with North as dummy, trumps drawn (South A-K-Q-J, North 10-9-8, the rest
// played), the side holding the trump majority. Each row sets the side suits so that its rule
// decides and the rules before it do not.
#include "engine/play/leading/slam_duck_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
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

    // Our lengths (South's as dealt and North's), the played trumps and the dealt hands.
    void countPosition() {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.ourSuitLengths[suit] = workHandLength(suit) + holdingLength(kNorth, suit);
        }
        g.ewTrumpsPlayed = 0;
        while (g.ewTrumpsPlayed < 13 && playedRank(kSpades, g.ewTrumpsPlayed + 1) != kNoCard) {
            ++g.ewTrumpsPlayed;
        }
        dealHoldings();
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
        countPosition();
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

TEST_F(SlamDuckRulesTest, RuleN5ChoosesInTheOrderOfItsBranches) {
    // Rule N5 at six spades, the suit led last the seat's master or ready for partner's ruff:
    // its branches in order, each row failing the branches before it. Whether a card is
    // chosen, the card, the rule flag (-1 where the branch sets none), and the suit named and
    // planned (0 where none).
    struct Row {
        const char* rule;
        SideSuits suits;
        void (*extra)(AGlobal&);
        bool decides;
        Suit suit;
        int index;
        int ruleFlagA;
        Suit memo;
        Suit planSuit;
        Seat planSeat;
    };
    const Row rows[] = {
        // N5a: the hearts (A-3-2 opposite 6-5-4) a short suit of low second cards; the clubs
        // planned with the queen out, the seat dealt K-2 opposite partner's A-J-10-9-8: low
        // toward the long suit, the king kept.
        {"N5a: the club two from K-2 toward A-J-10-9-8",
         {"A32", "K2", "A54", "A32", "K2", "A54", "654", "AJT98", ""},
         [](AGlobal& g) {
             g.ledCardSuit = kDiamonds;
             g.solidSuitRunNsBySuit[kClubs].flag = 1;
         },
         true, kClubs, 2, 1, 0, 0, kNoSeat},
        // N5b, first choice: partner, void in the heart led, holds only diamonds beside its top
        // trumps; the seat, out of trumps, has no winner: low to partner's A-K-Q.
        {"N5b 1: low to partner's last side suit",
         {"75", "43", "32", "75", "43", "32", "", "", "AKQ4"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             setHolding(kSouth, kSpades, "");
             setHolding(kNorth, kSpades, "AKQ");
             setPlayed(kSpades, "JT98765432");
         },
         true, kDiamonds, 2, -1, 0, 0, kNoSeat},
        // N5b, second choice: partner void in the heart led, the opponents one trick from the
        // set, the clubs (Q-3-2 under partner's A-5-4) the plan suit and few suits stopped: the
        // cash-or-lead rules in the clubs.
        {"N5b 2: cash or lead with the set one trick away",
         {"K5", "Q32", "432", "K5", "Q32", "432", "", "A54", "765"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             g.playMemoSuitC = 1;
             g.tricksPlayed = 6;
             g.nsTricksWon = 5;
         },
         true, kClubs, 1, -1, 0, 0, kNoSeat},
        // N5b, third choice: partner void in hearts with trumps and the club A-K the seat cannot
        // reach; the diamonds (K-J-3-2 opposite A-10-5-4) planned with only the queen of the
        // top five out: named and planned for the seat, then the side card chooser, which here
        // leaves the lead to the rules after N5 (no card yet).
        {"N5b 3: the diamonds planned for the seat",
         {"K5", "", "KJ32", "K5", "", "KJ32", "", "AK5", "AT54"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             g.playMemoSuitC = 2;
             g.solidSuitRunNsBySuit[kDiamonds].flag = 1;
         },
         false, 0, 0, -1, 0, kDiamonds, kSouth},
        // N5b, fourth choice: the heart ace cashed over partner's singleton, the seat's 10-3-2
        // of clubs under partner's K-Q-5-4, the ace out: low toward the honours.
        {"N5b 4: low from 10-3-2 toward K-Q",
         {"A5", "T32", "432", "A5", "T32", "432", "4", "KQ54", "765"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             g.playMemoSuitC = 1;
         },
         true, kClubs, 3, -1, 0, 0, kNoSeat},
        // N5b, fifth choice: the seat is dummy at six spades on a ten-card fit; West's hearts,
        // the side's counted longest suit, led, the seat's A-5 over partner's void; partner's
        // Q-4 of clubs opposite the seat's K-3-2: low toward the queen.
        {"N5b 5: dummy low from K-3-2 toward partner's Q-4",
         {"A5", "K32", "432", "AKQ5", "K32", "432", "", "Q4", "765"},
         [](AGlobal& g) {
             setPlayContract(kNorth, kSpades);
             g.ledCardSuit = kHearts;
             g.playMemoSuitC = 1;
             g.trumpFitLength = 10;
             g.countedLongestSuit = kHearts;
             g.ewLastBid[kCallLevel] = '5';
             g.ewLastBid[kCallStrain] = 'h';
             g.ewLastBid[kCallLetter] = 'W';
             g.sideSeatLetterMark[1] = 'N';
         },
         true, kClubs, 3, -1, 0, 0, kNoSeat},
        // None of N5b's conditions: partner void in the heart led, the seat's singleton heart
        // and no other winner, the clubs (Q-3-2 under A-5-4) the plan suit: cash or lead.
        {"N5: cash or lead in the plan suit",
         {"5", "Q32", "432", "5", "Q32", "432", "", "A54", "765"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             g.playMemoSuitC = 1;
             setHolding(kSouth, kSpades, "");
             setHolding(kNorth, kSpades, "AKQ");
             setPlayed(kSpades, "JT98765432");
         },
         true, kClubs, 1, -1, 0, 0, kNoSeat},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        position(row.suits);
        if (row.extra != nullptr) row.extra(g);
        countPosition();
        // The seat's side of the contract and the opponents' last bid, as the tree reads them.
        d.declarer = isCurrentSeatDeclarer();
        for (std::size_t part = kCallLevel; part <= kCallLetter; ++part) {
            d.theirBid[part] = theirLastBid(part);
        }
        runSlamDuckRules(d);
        ASSERT_EQ(d.decided, row.decides ? 1 : 0);
        if (row.decides) {
            EXPECT_EQ(g.chosenSuit, row.suit);
            EXPECT_EQ(g.chosenCardIndex, row.index);
        }
        if (row.ruleFlagA >= 0) {
            EXPECT_EQ(g.playRuleFlagA, row.ruleFlagA);
        }
        if (row.memo != 0) {
            EXPECT_EQ(g.chosenSuitMemo, row.memo);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
        }
        if (row.planSuit != 0) {
            EXPECT_EQ(g.planSuit, row.planSuit);
            EXPECT_EQ(g.planSeat, row.planSeat);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
        }
    }
}

}  // namespace
