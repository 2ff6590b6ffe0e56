// The first stage of East's and West's fourth-hand play: which of the cards that win the trick
// the seat plays, the count a defender shows when it cannot win, and partner's winning card.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/second_hand/fourth_hand_first_stage.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FourthHandFirstStageTest : public RecordTest {
protected:
    // The seat to play made the acting seat as the driver prepares it: the suit led, the
    // combined lengths and the cheapest card that beats the trick marked.
    void prepareFourthHand() {
        loadSeatToPlay();
        g.curSuit = g.currentTrick[1].suit;
        computeCombinedSuitLengths();
        refreshEastWestCardChoice(false);
        g.curSuit = g.currentTrick[1].suit;
    }
};

// 3NT by West: North leads a spade, dummy (East) plays low, South's jack wins, and West holds
// king-queen-four over it with the ace out.
constexpr std::string_view kKingQueenOverJack =
    "N:A9873.8432.432.T 65.AKQ.AKQ5.5432 JT2.765.876.9876 KQ4.JT9.JT9.AKQJ";

TEST_F(FourthHandFirstStageTest, DeclarerChoosesAmongWinnersOverTheJack) {
    const struct {
        const char* name;
        const char* lead;
        const char* dummy;
        const char* expected;
    } cases[] = {
        // A low card led is from length: win with the queen, keeping the king over the ace.
        {"the three led: the queen", "S3", "S5", "SQ"},
        // A middle card led: hold up with the low card.
        {"the eight led: the low card", "S8", "S5", "S4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kKingQueenOverJack));
        startPlayForTest(kWest, kNoSuit, '3');
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.dummy));
        ASSERT_TRUE(playCard("SJ"));
        prepareFourthHand();
        ASSERT_EQ(g.curSeat, kWest);
        PlayContext ctx;
        eastWestFourthHandFirstStage(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by South. West leads a heart to South's ace; South leads the spade two, West plays the
// three and dummy's ten wins; East plays last. Hands differ only in East's spades and hearts.
TEST_F(FourthHandFirstStageTest, DefenderBeatsDummysTen) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* eastHeart;
        const char* expected;
    } cases[] = {
        // K-J doubleton without the master: the king, so the jack is not left bare.
        {"king-jack doubleton: the king",
         "N:T5.543.AKQJ.5432 KJ.QJT9.5432.876 A42.A76.876.AKQJ -", "H9", "SK"},
        // King-jack-six: the cheapest card that wins.
        {"king-jack-six: the jack", "N:T5.543.AKQJ.5432 KJ6.QJT.5432.876 A42.A76.876.AKQJ -",
         "HT", "SJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H2", "H3", c.eastHeart, "HA"}));
        ASSERT_TRUE(playCard("S2"));
        ASSERT_TRUE(playCard("S3"));
        ASSERT_TRUE(playCard("ST"));
        prepareFourthHand();
        ASSERT_EQ(g.curSeat, kEast);
        PlayContext ctx;
        eastWestFourthHandFirstStage(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        // The card played now wins the trick.
        EXPECT_EQ(g.trickWinningCard.seat, kEast);
    }
}

// The same play, dummy's king winning the spade: East cannot beat it and shows its count, high
// from an even number, low from an odd one, and the kind is kept in its count record.
TEST_F(FourthHandFirstStageTest, DefenderShowsCountWhenItCannotWin) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* eastHeart;
        const char* expected;
        int kind;  // 2 even, 1 odd
    } cases[] = {
        {"two cards: the top", "N:KQ.543.AKQJ.5432 76.QJT9.5432.876 AJ4.A76.876.AKQJ -", "H9",
         "S7", 2},
        {"three cards: the lowest", "N:KQ.543.AKQJ.5432 765.QJT.5432.876 AJ4.A76.876.AKQJ -",
         "HT", "S5", 1},
        {"four cards: the second", "N:KQ.543.AKQJ.5432 8765.QJ.5432.876 AJ4.A76.876.AKQJ -",
         "HJ", "S7", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H2", "H3", c.eastHeart, "HA"}));
        ASSERT_TRUE(playCard("S4"));
        ASSERT_TRUE(playCard("S3"));
        ASSERT_TRUE(playCard("SK"));
        prepareFourthHand();
        PlayContext ctx;
        eastWestFourthHandFirstStage(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        const NtDefenceInference& record = g.ntDefenceInference[1];
        EXPECT_EQ(record.seat, kEast);
        EXPECT_EQ(record.a[kSpades], kSpades);
        EXPECT_EQ(record.b[kSpades], c.kind);
        // Dummy's king still wins the trick.
        EXPECT_EQ(g.trickWinningCard.seat, kNorth);
    }
}

// With partner's queen winning, the first stage does not overtake: it leaves the card to the
// rest of the fourth-hand play.
TEST_F(FourthHandFirstStageTest, PartnersWinnerIsNotOvertaken) {
    ASSERT_TRUE(dealFromPbn("N:T5.543.AKQJ.5432 KJ6.QJT.5432.876 A42.A76.876.AKQJ -"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playTrick({"H2", "H3", "HT", "HA"}));
    ASSERT_TRUE(playCard("S2"));
    ASSERT_TRUE(playCard("SQ"));
    ASSERT_TRUE(playCard("S5"));
    prepareFourthHand();
    PlayContext ctx;
    eastWestFourthHandFirstStage(ctx);
    EXPECT_EQ(ctx.decided, 0);
    EXPECT_EQ(g.trickWinningCard.seat, kWest);
    EXPECT_EQ(g.curSuit, kSpades);
}

// A position for the closing rules: the deal, the contract, the tricks played and the three
// cards of the trick in progress, the record values the auction or the plan would have left,
// and what the fourth seat then plays ("none" when the stage leaves the card to the rest of
// the fourth-hand play, "any" when a card is committed and the check says which).
struct ClosingCase {
    const char* name;
    std::string_view deal;
    Seat declarer;
    Suit trumps;
    char level;
    std::vector<std::array<std::string_view, 4>> tricks;
    std::array<std::string_view, 3> current;
    std::function<void(AGlobal&)> setUp;
    const char* expected;
    std::function<void(const AGlobal&)> check;
};

class FourthHandClosingRulesTest : public FourthHandFirstStageTest {
protected:
    void run(const ClosingCase& c) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(c.declarer, c.trumps, c.level);
        for (const auto& trick : c.tricks) ASSERT_TRUE(playTrick(trick));
        for (const std::string_view card : c.current) ASSERT_TRUE(playCard(card));
        if (c.setUp) c.setUp(g);
        prepareFourthHand();
        PlayContext ctx;
        eastWestFourthHandFirstStage(ctx);
        const std::string_view expected = c.expected;
        if (expected == "none") {
            EXPECT_EQ(ctx.decided, 0) << cursorCardName();
            return;
        }
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        if (expected != "any") {
            EXPECT_EQ(cursorCardName(), expected);
        }
        if (c.check) c.check(g);
    }
};

// 3NT by West at the first trick: North leads the king, dummy plays the five and South low;
// West holds A-J-4 with the suit noted for the side. Partner's five discourages without
// reversed signals: the jack, the trick left to the king. With reversed signals the five
// does not discourage: the ace, unless a doubleton opposite dummy's ace asks for the
// follow-suit choice, with that doubleton noted.
TEST_F(FourthHandClosingRulesTest, AceOrKingThirdAtTheFirstTrick) {
    const auto noted = [](bool reversed) {
        return [reversed](AGlobal& g) {
            g.levelAdvanced = 1;
            g.auctionCharD = 'b';
            g.playMemoSuitC = kClubs;
            g.ewReverseSignals = reversed ? 1 : 0;
        };
    };
    const ClosingCase cases[] = {
        {"44.4: partner's five discourages: the jack",
         "N:KQT92.432.432.32 8765.AK5.AK5.K54 3.QJT9.QJT9.QJT9 AJ4.876.876.A876", kWest,
         kNoSuit, '3', {}, {"SK", "S5", "S3"}, noted(false), "SJ",
         [](const AGlobal& g) { EXPECT_EQ(g.trickWinningCard.seat, kNorth); }},
        {"44.7.6: reversed signals: win or play low",
         "N:KQT92.432.432.32 8765.AK5.AK5.K54 3.QJT9.QJT9.QJT9 AJ4.876.876.A876", kWest,
         kNoSuit, '3', {}, {"SK", "S5", "S3"}, noted(true), "S4", nullptr},
        {"44.7.5: a doubleton opposite dummy's ace: the follow-suit choice",
         "N:KQT92.K32.432.32 8765.A654.AK5.K5 3.QJT9.QJT.QJT94 AJ4.87.9876.A876", kWest,
         kNoSuit, '3', {}, {"SK", "S5", "S3"}, noted(true), "SA",
         [](const AGlobal& g) { EXPECT_EQ(g.playMemoL, kHearts); }},
    };
    for (const ClosingCase& c : cases) run(c);
}

// The follow-suit choice decides where the closing rules hand the trick over to it.
TEST_F(FourthHandClosingRulesTest, FollowSuitChoiceDecides) {
    const ClosingCase cases[] = {
        // 40(b). One trick makes West's one spade, trumps still out: the king wins it.
        {"40(b): the trick that makes the contract",
         "N:AKQ.QJT2.AKQJ.54 87.543.8765.9876 JT9.9876.T943.32 65432.AK.2.AKQJT", kWest,
         kSpades, '1',
         {{"H2", "H3", "H6", "HA"},
          {"CA", "C4", "C6", "C2"},
          {"CK", "C5", "C7", "C3"},
          {"CQ", "DJ", "C8", "D3"},
          {"CJ", "DQ", "C9", "D4"},
          {"CT", "HT", "D5", "D9"},
          {"D2", "DA", "D6", "DT"}},
         {"HQ", "H4", "H7"}, nullptr, "HK", nullptr},
        // 41(d). Dummy's queen of its six-card suit wins; East's king-four beats it.
        {"41(d): two under dummy's honours in its long suit",
         "N:432.432.AQ8765.2 KQJ.KQJ5.K4.8765 A65.A76.J32.AKQ3 T987.T98.T9.JT94", kSouth,
         kNoSuit, '3', {{"S7", "S2", "SJ", "SA"}}, {"D2", "D9", "DQ"},
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.countedLongestSuit = kDiamonds;
         },
         "DK", nullptr},
        // 43(b). West's king doubleton over South's queen, dummy short and low.
        {"43(b): the king doubleton at the first trick",
         "N:AJT653.432.32.32 872.AK5.AK54.K54 Q9.QJT9.QJT9.QJT K4.876.876.A9876", kWest,
         kNoSuit, '3', {}, {"S5", "S2", "SQ"}, nullptr, "SK", nullptr},
        // 43(c). West's queen third over South's jack.
        {"43(c): the queen third at the first trick",
         "N:AKT653.432.32.32 987.AK5.AK54.K54 J.QJT9.QJT9.QJT9 Q42.876.876.A876", kWest,
         kNoSuit, '3', {}, {"S5", "S7", "SJ"}, nullptr, "SQ", nullptr},
        // 45. East's master diamond at the third trick, after partner's low heart lead and
        // East's heart back that South won.
        {"45: the master after the second trick",
         "N:32.976.K32.QJT98 QJ6.AJT4.A54.543 AK54.KQ3.QJT.AK2 T987.852.9876.76", kSouth,
         kNoSuit, '3', {{"H5", "H6", "HT", "H3"}, {"HJ", "HQ", "H2", "H7"}}, {"DJ", "D6", "DK"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             g.ledCardRank = 4;  // the five
             g.leaderLetter = 'W';
             g.countedLongestSuit = kClubs;
         },
         "DA", nullptr},
    };
    for (const ClosingCase& c : cases) run(c);
}

// 42. Against 3NT West takes dummy's long suit with the ace and makes dummy's short heart
// suit, where West holds K-9-8-7, the defence's plan.
TEST_F(FourthHandClosingRulesTest, DummysShortMajorBecomesTheDefencePlan) {
    run({"42: the plan in dummy's short major",
         "N:A43.T2.Q54.QJT98 T987.QJ6.KT9.543 652.A543.A872.K2 KQJ.K987.J63.A76", kSouth,
         kNoSuit, '3', {{"SK", "SA", "S7", "S2"}}, {"C8", "C3", "CK"},
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.countedLongestSuit = kClubs;
             g.ledCardSuit = kSpades;
             g.nsSavedCallA[kCallLevel] = '3';
             g.nsSavedCallA[kCallStrain] = 't';
             g.nsSavedCallA[kCallLetter] = 'S';
         },
         "CA",
         [](const AGlobal& g) {
             EXPECT_EQ(g.defencePlanSuit, kHearts);
             EXPECT_EQ(g.defencePlanSeat, kWest);
             EXPECT_EQ(g.defencePlanFlag, 0);
         }});
}

// 48. West's four spades with ten trumps between the hands over North's three-level bid,
// void in the hearts North leads: the low diamond from J-3 opposite dummy's four.
TEST_F(FourthHandClosingRulesTest, VoidEarlyInALongTrumpFitThrowsTheShortSuit) {
    run({"48: the low card of the short suit",
         "N:654.AKQJ.AKQ.JT9 T987.543.8765.32 .T98762.T942.876 AKQJ32..J3.AKQ54", kWest,
         kSpades, '4', {}, {"HA", "H3", "H2"},
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.nsLastBid[kCallLevel] = '3';
             g.nsLastBid[kCallStrain] = 'h';
             g.nsLastBid[kCallLetter] = 'N';
             g.solidSuitRunEwBySuit[kSpades].flag = 1;
         },
         "D3", nullptr});
}

// West's four spades with seven trumps between the hands, void in the hearts led: the card
// of the void play, from a suit whose ace West holds. Rule 53 takes it when the side suits
// other than the planned clubs are planned and held with the top three; rule 56 at the second
// trick when the heart is both the opening lead and the planned suit.
TEST_F(FourthHandClosingRulesTest, VoidInAGameWithAShortTrumpFit) {
    const std::string_view deal =
        "N:QT9.AKQJ.T98.987 543.765.KQJ.KQJT 876.T9842.76.652 AKJ2.3.A5432.A43";
    const auto plannedHearts = [](AGlobal& g) {
        g.ledCardSuit = kHearts;
        g.planSuitCount = kHearts;
        g.michaelsBidderLetter() = kUnset;
    };
    const auto plannedClubsBesideSolidSuits = [](AGlobal& g) {
        g.levelAdvanced = 1;
        g.ledCardSuit = kHearts;
        g.planSuitCount = kClubs;
        g.solidSuitRunEwBySuit[kHearts].flag = 1;
        g.solidSuitRunEwBySuit[kDiamonds].flag = 1;
    };
    const auto aceOurs = [](const AGlobal& g) {
        ASSERT_TRUE(g.curSuit >= kSpades && g.curSuit <= kDiamonds);
        const bool ours = g.handCards[kWest][g.curSuit][1].rank == kAce ||
                          g.handCards[kEast][g.curSuit][1].rank == kAce ||
                          g.suitCardsOut[g.curSuit][1].rank == kAce;
        EXPECT_TRUE(ours);
    };
    const ClosingCase cases[] = {
        {"53: the other side suits planned and solid",
         "N:QT9.9872.JT9.KQJ 543.AKQ4.KQ873.2 876.JT653.2.T943 AKJ2..A654.A8765", kWest,
         kSpades, '4', {}, {"H2", "H4", "HJ"}, plannedClubsBesideSolidSuits, "any", aceOurs},
        {"56: the planned suit led", deal, kWest, kSpades, '4', {{"HA", "H5", "H2", "H3"}},
         {"HK", "H6", "H4"}, plannedHearts, "any", aceOurs},
    };
    for (const ClosingCase& c : cases) run(c);
}

// The earlier groups' rules for declarer's side: the void play at the third trick (rule 2),
// and the first trick of a notrump contract (rules 7, 11, 25 and 26).
TEST_F(FourthHandClosingRulesTest, DeclarersFirstTricksAndTheThirdTrickVoid) {
    const ClosingCase cases[] = {
        // 2. North's third heart, West void with all five top trumps between the hands and
        // two solid side suits, the diamonds longer in dummy: the lowest club.
        {"2: the low card of the solid suit",
         "N:765.AKQJT.JT9.JT JT98.987.7653.76 432.65432.842.98 AKQ..AKQ.AKQ5432", kWest, kSpades,
         '4', {{"HA", "H7", "H2", "C2"}, {"HK", "H8", "H3", "C3"}}, {"HQ", "H9", "H4"},
         [](AGlobal& g) {
             g.ledCardSuit = kHearts;
             g.trumpSafetyFlag = 1;
             g.planTrickTarget = 7;
         },
         "C4", nullptr},
        // 7. North's queen holds the first trick; West's ace takes it and partner's hearts
        // headed by Q-J-10-9 beside West's ace become the plan.
        {"7: the queen led takes the first trick",
         "N:QJT98.K76.JT9.JT K6.QJT98.32.6543 72.543.8765.9872 A543.A2.AKQ4.AKQ", kWest, kNoSuit,
         '3', {}, {"SQ", "S6", "S2"}, nullptr, "any",
         [](const AGlobal& g) {
             EXPECT_EQ(g.chosenSuitMemo, kHearts);
             EXPECT_EQ(g.suitChoiceFlags[1], 1);
             EXPECT_EQ(g.planSuit, kHearts);
             EXPECT_EQ(g.planSeat, kWest);
         }},
        // 11. Ace doubleton with the three aces between the hands, partner's A-K-Q fifth and
        // West's own A-K-Q: take the first trick.
        {"11: the ace with partner's solid suit",
         "N:KQJ98.JT.JT9.AJT 765.AKQ54.65.K32 432.9876.8732.98 AT.32.AKQ4.Q7654", kWest, kNoSuit,
         '3', {}, {"SK", "S5", "S2"}, nullptr, "SA", nullptr},
        // 25. A-K-2 behind partner's winning ten, dummy's A-K of hearts over West's three
        // small and the planned diamonds solid: the king.
        {"25: the ace-king third beside a solid planned suit",
         "N:QJ984.QJ.JT9.JT9 T.AK76.KQ8765.A2 7653.T984.32.876 AK2.532.A4.KQ543", kWest,
         kNoSuit, '3', {}, {"S4", "ST", "S3"},
         [](AGlobal& g) { g.solidSuitRunEwBySuit[kDiamonds].flag = 1; }, "SK", nullptr},
        // 26. A-K-2 behind partner's winning ten, the side's hearts full of middle cards:
        // win or play low.
        {"26: the ace-king third with partner winning",
         "N:QJ984.65.KJT.JT9 T.T987.54.AKQ654 7653.432.9876.87 AK2.AKQJ.AQ32.32", kWest, kNoSuit,
         '3', {}, {"S4", "ST", "S3"},
         [](AGlobal& g) { g.solidSuitRunEwBySuit[kHearts].flag = 1; }, "S2", nullptr},
    };
    for (const ClosingCase& c : cases) run(c);
}

}  // namespace
