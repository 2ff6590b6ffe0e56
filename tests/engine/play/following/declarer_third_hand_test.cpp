// Declarer (East) playing third to a trick that dummy (West) led: ruffing or not when void,
// and the top card that a plan asks for.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/declaring_side_void_rules.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/following/following_state.h"
#include "engine/play/support/dummy_hand_count.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// A position on a whole deal, declarer third to play: the contract, the tricks before, dummy's
// lead and the second hand's card.
struct Position {
    std::string_view deal;
    Seat declarer;
    Suit trumps;
    char level;
    std::vector<std::array<std::string_view, 4>> tricks;  // the tricks before, from their leaders
    std::string_view lead;                                // dummy's lead
    std::string_view second;                              // the second hand's card
};

// Whether the card ("HJ") is one the pattern allows: a card, cards apart by '|', or a suit
// letter alone for any card of the suit; a '!' before the pattern allows every other card.
bool allows(std::string_view pattern, const std::string& card) {
    if (!pattern.empty() && pattern.front() == '!') return !allows(pattern.substr(1), card);
    while (!pattern.empty()) {
        const std::size_t bar = pattern.find('|');
        const std::string_view one = pattern.substr(0, bar);
        if (one.size() == 1 ? card.front() == one.front() : card == one) return true;
        if (bar == std::string_view::npos) break;
        pattern.remove_prefix(bar + 1);
    }
    return false;
}

class DeclarerThirdHandTest : public RecordTest {
protected:
    // Deals the cards, starts the play and plays every card of the position: declarer is the
    // acting seat, its hand loaded.
    void reach(const Position& p) {
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(p.deal));
        startPlayForTest(p.declarer, p.trumps, p.level);
        for (const auto& t : p.tricks) ASSERT_TRUE(playTrick({t[0], t[1], t[2], t[3]}));
        ASSERT_TRUE(playCard(p.lead));
        ASSERT_TRUE(playCard(p.second));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, p.declarer);
    }
    // The values the following-play driver fixes at entry, for declarer (dummy its partner);
    // the suit led as the two hands were dealt it.
    FollowingState entryState(const Position& p, int ourLength, bool trumpsAccounted = false) {
        FollowingState s;
        s.trumps = p.trumps;
        s.led = g.currentTrick[1].suit;
        s.partner = partnerOf(p.declarer);
        s.tricks = static_cast<std::int32_t>(p.tricks.size());
        s.trumpsAccounted = trumpsAccounted;
        s.ourLength = ourLength;
        s.cardsOnTrick = 2;
        return s;
    }
};

// 4S by East, dummy West. East is void in diamonds with five low trumps; dummy holds the
// diamond ace-king-queen; North holds a single diamond, the nine, and the spade king-ten.
constexpr std::string_view kVoidDeal =
    "N:KT.T987.9.JT9876 98765.KQJ..AKQ32 AQJ.432.JT87652. 432.A65.AKQ43.54";
// The same hands with North's spade ten and East's five swapped: North ruffs dummy's diamond
// with the five and East, void, holds the ten-nine-eight-seven-six of trumps.
constexpr std::string_view kLowRuffDeal =
    "N:K5.T987.9.JT9876 T9876.KQJ..AKQ32 AQJ.432.JT87652. 432.A65.AKQ43.54";
// 3NT by East, dummy West. Dummy wins the spade lead and leads a low heart; North plays low
// and East holds the ace-queen-four.
constexpr std::string_view kTenaceDeal =
    "N:QJT.KJ95.JT9.JT9 543.AQ4.AKQ.AKQ2 9876.T82.876.876 AK2.763.5432.543";
// 3NT by East, dummy West with seven diamonds and the bare spade king. East is void in
// diamonds and holds the bare spade ace beside A-K-Q sixth in hearts and in clubs; dummy wins
// the first diamond and leads the queen.
constexpr std::string_view kDummysLongSuitDeal =
    "N:QJT98.JT9.A65.JT A.AKQ654..AKQ432 765432.87.432.98 K.32.KQJT987.765";

// The trump ace rows: 4S by East at the Advanced level, the side's plan to draw trumps, North
// holding the king. South led hearts twice and dummy, void, ruffed both; East followed low and
// keeps A-K-10-9 of hearts, six hearts gone and both opponents still following. Dummy leads
// the ten of trumps at the sixth trick.
void trumpsToDrawAtTheAdvancedLevel(AGlobal& g) {
    g.levelAdvanced = 1;
    g.solidSuitRunEwBySuit[kSpades].flag = 1;
}

// Declarer's card third after dummy's lead through the whole card choice, one position a row:
// the card, or the cards, the pattern allows (see allows()).
TEST_F(DeclarerThirdHandTest, ThirdHandCardOnWholeDeals) {
    const struct {
        const char* name;
        Position position;
        void (*setup)(AGlobal&);  // after the position is reached; none when null
        std::string_view card;
    } cases[] = {
        // North wins dummy's diamond three with the nine: East, void, ruffs.
        {"void, an opponent wins with a side card: ruff",
         {kVoidDeal, kEast, kSpades, '4', {{"H2", "HA", "H7", "HJ"}}, "D3", "D9"},
         nullptr,
         "S"},
        // North ruffs with the king, above all of East's trumps: East keeps its trumps.
        {"void, cannot over-ruff: no trump wasted",
         {kVoidDeal, kEast, kSpades, '4', {{"DJ", "DA", "D9", "C2"}}, "D3", "SK"},
         nullptr,
         "!S"},
        // A flagged plan cashes the top card: the ace.
        {"a flagged plan cashes the top card",
         {kTenaceDeal, kEast, kNoSuit, '3', {{"S9", "SA", "ST", "S3"}}, "H3", "H5"},
         [](AGlobal& g) { g.playRuleFlagG() = 1; },
         "HA"},
        // The seat noted hearts for a low card: East ducks with the four though the ace wins.
        {"a planned low card ducks",
         {kTenaceDeal, kEast, kNoSuit, '3', {{"S9", "SA", "ST", "S3"}}, "H3", "H5"},
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.ewPlayPair[1] = kHearts;
             g.ewPlayPair[2] = kEast;
         },
         "H4"},
        // South has shown out of trumps; dummy leads a diamond, North ruffs with the nine, and
        // East, void in diamonds with the ace-ten of trumps, over-ruffs with the ten.
        {"the over-ruff with the cheapest trump that wins",
         {"N:KQJ983.T985..JT9 AT4.AKQJ2..AKQ32 .43.JT987652.876 7652.76.AKQ43.54",
          kEast,
          kSpades,
          '4',
          {{"H3", "H6", "H5", "HA"}, {"S4", "C6", "S7", "S3"}},
          "D3",
          "S9"},
         nullptr,
         "ST"},
        // 6S by South, dummy North void in hearts. Dummy ruffs the second heart and leads a
        // club; East plays the eight and South, holding A-K-3-2, takes the trick instead of
        // playing the two under it.
        {"the card within the suit led beats the second hand",
         {"N:T987..A5432.7654 432.876.T9876.98 AKQJ.A5432..AK32 65.KQJT9.KQJ.QJT",
          kSouth,
          kSpades,
          '6',
          {{"HK", "C4", "H6", "HA"}, {"H2", "H9", "S7", "H7"}},
          "C5",
          "C8"},
         nullptr,
         "CK|CA"},
        // Four hearts by East with nine trumps opposite dummy's K-4. South cashes the club ace,
        // East throwing a diamond; dummy wins a trump with the king and leads its last club.
        // East, void, keeps its trumps and throws the two of spades from K-2 under dummy's A-Q.
        {"long trumps discard from the king doubleton under dummy's ace",
         {"N:JT9..AKQT.987643 K2.AQJT98765.32. 876.32.954.AKQJT AQ543.K4.J876.52",
          kEast,
          kHearts,
          '4',
          {{"CA", "C2", "C3", "D3"}, {"H2", "HK", "DT", "H5"}},
          "C5",
          "C4"},
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.levelBasic = 0;
             g.trumpSafetyFlag = 1;
         },
         "S2"},
        // Dummy leads the queen of the suit the side planned: East throws the spade ace,
        // unblocking so that dummy's king is a winner too, and keeps both long suits whole.
        {"void in dummy's planned long suit: the singleton master thrown",
         {kDummysLongSuitDeal, kEast, kNoSuit, '3', {{"D2", "DK", "D5", "C2"}}, "DQ", "D6"},
         [](AGlobal& g) {
             g.countedLongestSuit = kDiamonds;  // as the start of play counts it
             g.chosenSuitMemo = kDiamonds;
         },
         "SA"},
        // Without the plan on dummy's long suit the rule does not apply and East keeps the ace.
        {"void in dummy's long suit, no plan: the master kept",
         {kDummysLongSuitDeal, kEast, kNoSuit, '3', {{"D2", "DK", "D5", "C2"}}, "DQ", "D6"},
         [](AGlobal& g) {
             g.countedLongestSuit = kDiamonds;
             g.chosenSuitMemo = 0;
         },
         "!SA"},
        // With the clubs and the diamonds no longer a danger (East void in both), East goes up
        // with the ace over dummy's ten of trumps, drawing trumps before the hearts are run.
        {"trump ace with a king-second suit to come: clubs and diamonds safe",
         {"N:K43.854.JT3.KJT9 A987.AKT932.AK5. 2.QJ76.Q94.85432 QJT65..8762.AQ76",
          kEast,
          kSpades,
          '4',
          {{"HQ", "S5", "H4", "H2"},
           {"D2", "D3", "DA", "D4"},
           {"DK", "D9", "D6", "DT"},
           {"D5", "DQ", "D7", "DJ"},
           {"HJ", "S6", "H5", "H3"}},
          "ST",
          "S3"},
         trumpsToDrawAtTheAdvancedLevel,
         "SA"},
        // With a low diamond still to lose to South's nine and seven only the clubs are safe:
        // the hearts do not call for the ace, and East plays low under dummy's ten, which holds
        // the trick as North has followed low.
        {"trump ace with a king-second suit to come: a losing diamond left",
         {"N:K43.854.JT3.KJT9 A98.AKT932.AK54. 72.QJ76.Q9762.85 QJT65..8.AQ76432",
          kEast,
          kSpades,
          '4',
          {{"HQ", "S5", "H4", "H2"},
           {"D8", "D3", "DA", "D2"},
           {"DK", "D6", "C2", "DT"},
           {"D4", "DQ", "C3", "DJ"},
           {"HJ", "S6", "H5", "H3"}},
          "ST",
          "S3"},
         trumpsToDrawAtTheAdvancedLevel,
         "S8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(reach(c.position));
        if (c.setup != nullptr) c.setup(g);
        playEastWestCard();
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_TRUE(allows(c.card, cursorCardName())) << cursorCardName() << " for " << c.card;
    }
}

// The ruff group entered directly at the third hand after dummy's lead in a suit East is void
// in: whether it decides, and the card (see allows()), a trump above the second hand's ruff
// where the row says so.
TEST_F(DeclarerThirdHandTest, RuffGroupRulesOnWholeDeals) {
    const std::vector<std::array<std::string_view, 4>> firstTrick{{"DJ", "DA", "D9", "C2"}};
    const Position lowRuff{kLowRuffDeal, kEast, kSpades, '4', firstTrick, "D3", "S5"};
    const struct {
        const char* name;
        Position position;
        int ourLength;  // the suit led between East and dummy as dealt
        bool trumpsAccounted;
        void (*setup)(AGlobal&);
        bool decides;
        std::string_view card;
        bool overruffs;  // above the trump that won the trick so far
    } cases[] = {
        // Three tricks to the defence in 4S: the ruff would set the contract, so East
        // over-ruffs.
        {"the setting trick: over-ruff", lowRuff, 5, false, [](AGlobal& g) { g.nsTricksWon = 3; },
         true, "S", true},
        // With tricks to spare the ruff group leaves the card to the later rules.
        {"tricks to spare: no card here", lowRuff, 5, false, [](AGlobal& g) { g.nsTricksWon = 0; },
         false, "", false},
        // Tricks to spare, but South, East's left-hand opponent, is marked out of diamonds:
        // East over-ruffs before South can.
        {"the left-hand opponent marked: over-ruff", lowRuff, 5, false,
         [](AGlobal& g) {
             g.nsTricksWon = 0;
             g.trickShownOut[seatIndexNSEW(kSouth)][kDiamonds] = 1;
         },
         true, "S", true},
        // Dummy wins the diamond lead and leads another; North follows with the king and
        // East, void, holds six trumps with North's two the one trump out. The side's eight
        // diamonds fall short of five between the hands: East ruffs rather than throw its
        // singleton heart, which dummy's singleton matches.
        {"a short suit with one trump out: ruff",
         {"N:2.AKQJT.KQ2.8765 AKQJT9.3..AKQJT9 .987654.JT9876.4 876543.2.A543.32",
          kEast,
          kSpades,
          '4',
          {{"DJ", "DA", "D2", "C9"}},
          "D3",
          "DK"},
         4,
         false,
         nullptr,
         true,
         "S",
         false},
        // Every trump in the two hands. East holds only trumps and clubs, six trumps in dummy
        // to ruff its clubs; dummy wins the heart lead and leads its one diamond, won by
        // North's king. East throws a club, keeping its trumps, instead of ruffing.
        {"dummy can ruff the last side suit: a club thrown",
         {"N:.KQJT9.AKQJT9.AK AKQJT98...765432 .8762.876543.QJT 765432.A543.2.98",
          kEast,
          kSpades,
          '4',
          {{"H8", "HA", "H9", "C2"}},
          "D2",
          "DK"},
         1,
         true,
         nullptr,
         true,
         "C3",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(reach(c.position));
        if (c.setup != nullptr) c.setup(g);
        const Rank ruff = g.trickWinningCard.rank;
        const FollowingState s = entryState(c.position, c.ourLength, c.trumpsAccounted);
        PlayContext ctx;
        EXPECT_TRUE(declarerThirdRuffRules(ctx, s));
        EXPECT_EQ(ctx.decided, c.decides ? 1 : 0);
        if (c.decides) {
            ASSERT_TRUE(cursorCardIsLegal());
            EXPECT_TRUE(allows(c.card, cursorCardName())) << cursorCardName() << " for " << c.card;
            if (c.overruffs) {
                EXPECT_GT(heldRank(kEast, kSpades, g.curCardIndex), ruff) << cursorCardName();
            }
        }
    }
}

// The group of rules on the cards as dealt, entered directly at the third hand after dummy's
// low heart: the card, the suit East then means to go on with, and the suit planned for East
// where the row names one.
TEST_F(DeclarerThirdHandTest, DealtGroupRulesOnWholeDeals) {
    const struct {
        const char* name;
        Position position;
        int ourLength;
        bool trumpsAccounted;
        void (*setup)(AGlobal&);
        std::string_view card;
        Suit goesOnWith;  // the chosen suit noted
        Suit planned;     // the plan for East; kNoSuit: not looked at
    } cases[] = {
        // 3NT. Dummy leads a low heart from 10-8-6-4; East holds the ace-king-three and, in
        // spades, the weak short suit, the king doubleton. East takes the trick and plans
        // hearts for itself.
        {"king second beside the weak suit: the suit led planned",
         {"N:QJT9.QJ2.KQJ.654 K5.AK3.876.AKQJT 8762.975.T932.32 A43.T864.A54.987",
          kEast,
          kNoSuit,
          '3',
          {{"DT", "DA", "DJ", "D6"}},
          "H4",
          "H2"},
         7,
         false,
         [](AGlobal& g) {
             g.weakShortSuit = kSpades;
             g.planSuit = kNoSuit;
             g.planSeat = kNoSeat;
         },
         "H",
         kHearts,
         kHearts},
        // 4S with every trump in the two hands and three tricks lost. Dummy leads a low heart
        // from K-8-6-4-3; East holds the ace-jack doubleton and plays the jack, noting hearts
        // as the suit to go on with.
        {"the contract in danger: the second card of the ace doubleton",
         {"N:.752.KQJT.AKQJT9 AKQJT98.AJ.43.32 .QT9.98765.87654 765432.K8643.A2.",
          kEast,
          kSpades,
          '4',
          {{"D9", "DA", "DT", "D3"}},
          "H3",
          "H2"},
         7,
         true,
         [](AGlobal& g) {
             g.nsTricksWon = 3;
             g.chosenSuitMemo = kNoSuit;
         },
         "HJ",
         kHearts,
         kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(reach(c.position));
        c.setup(g);
        const FollowingState s = entryState(c.position, c.ourLength, c.trumpsAccounted);
        PlayContext ctx;
        EXPECT_TRUE(declarerThirdDealtRules(ctx, s));
        EXPECT_EQ(ctx.decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_TRUE(allows(c.card, cursorCardName())) << cursorCardName() << " for " << c.card;
        EXPECT_EQ(g.chosenSuitMemo, c.goesOnWith);
        if (c.planned != kNoSuit) {
            EXPECT_EQ(g.planSuit, c.planned);
            EXPECT_EQ(g.planSeat, kEast);
        }
    }
}

// 4S by East at the Advanced level, dummy West void in clubs with the spade ace-king-queen and
// six hearts, the suit the side planned. South leads a club, dummy ruffs and leads a low heart;
// North plays the ten and East holds the ace-jack doubleton, the king out. With eight trumps
// between the hands East plans the trumps and wins with the jack; with nine it does not.
TEST_F(DeclarerThirdHandTest, TrumpPlanBesideDummysLongSuitWithEightTrumps) {
    const struct {
        const char* name;
        std::string_view deal;
        bool planned;
    } cases[] = {
        {"eight trumps: plan the trumps",
         "N:T9.KT.AKQJ2.T987 J543.AJ.6.AKQJ32 876.Q32.T987.654 AKQ2.987654.543.", true},
        {"nine trumps: no trump plan",
         "N:T9.KT.AKQJ2.T987 J6543.AJ.6.AKQJ3 87.Q32.T987.6542 AKQ2.987654.543.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kSpades, '4');
        // Dummy's lengths and strictly longest suit, counted when dummy goes down.
        playAsSeat(kWest);
        countDummyHand(true);
        g.levelAdvanced = 1;
        g.solidSuitRunEwBySuit[kHearts].flag = 1;
        ASSERT_TRUE(playTrick({"C6", "S2", "C7", c.planned ? "C2" : "C3"}));
        ASSERT_TRUE(playCard("H5"));
        ASSERT_TRUE(playCard("HT"));
        loadSeatToPlay();
        playEastWestCard();
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.planSuit, c.planned ? kSpades : kNoSuit);
        if (c.planned) {
            EXPECT_EQ(g.planSeat, kEast);
            EXPECT_EQ(g.planFlag, 1);
            EXPECT_EQ(cursorCardName(), "HJ");
        }
    }
}

// 4S by East, dummy West, ten trumps between the hands. South leads a heart honour and
// holds the trick, dummy wins the diamond switch and leads a low trump; North plays the jack
// and East holds A-Q-6-5-4 of trumps, the king out. After South's king lead, with the hearts
// East's weak short suit and dummy's jack second there, East takes the ace and plans the
// hearts; after the queen lead it finesses the queen.
TEST_F(DeclarerThirdHandTest, TenaceRulePlansTheWeakSuitOfTheKingLead) {
    constexpr std::string_view kDeal =
        "N:KJ.987.KQJ7.KQJ6 AQ654.T5.432.432 T.KQ643.T98.T987 98732.AJ2.A65.A5";
    const struct {
        const char* name;
        std::string_view lead;
        bool planned;
    } cases[] = {
        {"the king led: the ace, hearts planned", "HK", true},
        {"the queen led: the queen finesse", "HQ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Position p{
            kDeal, kEast, kSpades, '4', {{c.lead, "H2", "H7", "H5"}, {"DT", "DA", "D7", "D2"}},
            "S2",  "SJ"};
        ASSERT_NO_FATAL_FAILURE(reach(p));
        g.planTrickMargin = 1;
        g.trumpSafetyFlag = 0;
        g.weakShortSuit = kHearts;
        g.ewCardChosenFlag = 0;
        g.curSuit = kSpades;
        const FollowingState s = entryState(p, 10);
        PlayContext ctx;
        EXPECT_TRUE(declarerThirdAceQueenRules(ctx, s));
        EXPECT_EQ(ctx.decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.planned ? "SA" : "SQ");
        EXPECT_EQ(g.planSuit, c.planned ? kHearts : kNoSuit);
        EXPECT_EQ(g.planFlag, c.planned ? 1 : 0);
    }
}

// The ace-queen group entered directly at the third hand after dummy's lead: each row a deal
// played up to East's card where its rule decides and the rules before it do not. The card,
// and the plan it notes for the seat (0 where none).
TEST_F(DeclarerThirdHandTest, AceQueenGroupRulesOnWholeDeals) {
    struct Row {
        const char* name;
        Position position;
        int ourLength;  // the suit led between East and dummy as dealt
        void (*setup)(AGlobal&);
        std::string_view card;
        Suit planSuit;
    };
    const Row rows[] = {
        // Rule 4: four spades, dummy's A-K of trumps over East's Q-J, no trump played; dummy
        // leads the clubs, East's weak short suit, North plays the ten over East's A-4: the
        // ace, and East's diamonds, where dummy is void and East holds A-K-Q-J, planned for
        // East to take dummy's discards.
        {"rule 4: the ace doubleton, the master suit planned",
         {"N:T98.QJT.T987.KJT QJ32.32.AKQJ4.A4 76.987.6532.9832 AK54.AK654..Q765",
          kEast,
          kSpades,
          '4',
          {{"H7", "HA", "HT", "H2"}},
          "C5",
          "CT"},
         6,
         [](AGlobal& g) {
             g.weakShortSuit = kClubs;
             g.ewCardChosenFlag = 1;
         },
         "CA",
         kDiamonds},
        // Rule 9, step 12, second branch: two spades, a part score, so the tenace rule goes
        // straight to step 12; South's club ace has gone, dummy leads a club planned from its
        // side, North plays the nine and East holds K-J dealt third: ten trumps without the
        // ace, dummy's K-Q-J of hearts untouched: the jack.
        {"rule 9 step 12: the jack of the planned suit",
         {"N:A5.AT98.KQJ.QT98 KQJ32.54.654.KJ4 4.7632.T987.A732 T9876.KQJ.A32.65",
          kEast,
          kSpades,
          '2',
          {{"CA", "C5", "C8", "C4"}, {"D7", "DA", "DJ", "D4"}},
          "C6",
          "C9"},
         5,
         [](AGlobal& g) {
             g.ewCardChosenFlag = 1;
             g.chosenSuitMemo = kClubs;
             g.suitChoiceFlags[1] = 1;
             g.planSuit = kClubs;
             g.planSeat = kWest;
         },
         "CJ",
         0},
        // Rule 9, step 9: four spades on eight trumps, the A-K-Q in East's hand with dummy's
        // J-10 drawing the opponents' five; dummy void in hearts after ruffing the third round,
        // East down to a losing heart, dummy without a side winner: dummy leads a club and East
        // takes the ace from A-Q-3, trumps to be drawn next, instead of the finesse.
        {"rule 9 step 9: the ace, trumps next",
         {"N:765.876.983.T654 AKQ.5432.A76.AQ3 98.QJT9.KQJT.KJ8 JT432.AK.542.972",
          kEast,
          kSpades,
          '4',
          {{"HQ", "HA", "H6", "H2"},
           {"HK", "H7", "H3", "HJ"},
           {"D2", "D3", "DA", "DT"},
           {"H4", "HT", "S2", "H8"}},
          "C2",
          "C5"},
         6,
         [](AGlobal& g) {
             g.ewCardChosenFlag = 0;
             g.trumpSafetyFlag = 1;
         },
         "CA",
         0},
        // The same with the clubs planned from East's side: step 12 ends in the general choice
        // of the suit led, which takes the king.
        {"rule 9 step 12: the plan East's, the general choice",
         {"N:A5.AT98.KQJ.QT98 KQJ32.54.654.KJ4 4.7632.T987.A732 T9876.KQJ.A32.65",
          kEast,
          kSpades,
          '2',
          {{"CA", "C5", "C8", "C4"}, {"D7", "DA", "DJ", "D4"}},
          "C6",
          "C9"},
         5,
         [](AGlobal& g) {
             g.ewCardChosenFlag = 1;
             g.chosenSuitMemo = kClubs;
             g.suitChoiceFlags[1] = 1;
             g.planSuit = kClubs;
             g.planSeat = kEast;
         },
         "CK",
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(reach(row.position));
        g.levelAdvanced = 1;
        g.planTrickMargin = 1;
        g.trumpSafetyFlag = 0;
        row.setup(g);
        const FollowingState s = entryState(row.position, row.ourLength);
        g.curSuit = s.led;
        PlayContext ctx;
        EXPECT_TRUE(declarerThirdAceQueenRules(ctx, s));
        EXPECT_EQ(ctx.decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), row.card);
        if (row.planSuit != 0) {
            EXPECT_EQ(g.planSuit, row.planSuit);
            EXPECT_EQ(g.planSeat, kEast);
            EXPECT_EQ(g.chosenSuitMemo, row.planSuit);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
        }
    }
}

// The slam and late-trick group entered directly at the third hand after dummy's lead, on
// deals played up to East's card.
TEST_F(DeclarerThirdHandTest, LateGroupRulesOnWholeDeals) {
    struct Row {
        const char* name;
        Position position;
        int ourLength;
        void (*setup)(AGlobal&);
        std::string_view card;
        bool trumpPlanNoted;  // rule 11's marks: the trumps planned and the ruff noted
    };
    const Row rows[] = {
        // Rule 11: four spades, South led the two of hearts, the suit the side flagged; dummy
        // wins and leads its singleton diamond king, North low and East void: East throws its
        // singleton club to ruff clubs later, and the trumps become the plan.
        {"rule 11: the singleton club thrown for a ruff",
         {"N:4.3.98765432.432 AKQJ32.987654..5 65.JT2.AQJT.9876 T987.AKQ.K.AKQJT",
          kEast,
          kSpades,
          '4',
          {{"H2", "HA", "H3", "H4"}},
          "DK",
          "D2"},
         1,
         [](AGlobal& g) {
             g.ewCardChosenFlag = 0;
             g.seatSuitMarksF[seatIndexNSEW(kEast)][kHearts] = 1;
             g.chosenSuitMemo = kDiamonds;
             g.suitChoiceFlags[1] = 1;
             g.establishSuit = kSpades;
         },
         "C5",
         true},
        // Rule 12: three notrump, the hearts and diamonds marked; the hearts, seven between the
        // hands with five cards from the nine up, preferred to the diamonds of the same length.
        // After the ace took South's king, dummy leads the jack, keeping the ten, and East,
        // with the spade ace outside, plays its second card, the nine, under dummy's jack.
        {"rule 12: the second card under dummy's jack",
         {"N:9876.542.JT9.653 AK32.AQ98.8765.2 QJT.K76.AKQ.T987 54.JT3.432.AKQJ4",
          kEast,
          kNoSuit,
          '3',
          {{"HK", "H3", "H2", "HA"}, {"C2", "C7", "CA", "C3"}, {"CK", "C5", "S2", "C8"}},
          "HJ",
          "H4"},
         7,
         [](AGlobal& g) {
             g.bestSuitMarks[suitIndexSHDC(kHearts)] = 1;
             g.bestSuitMarks[suitIndexSHDC(kDiamonds)] = 1;
         },
         "H9",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(reach(row.position));
        g.levelAdvanced = 1;
        g.planTrickMargin = 1;
        g.trumpSafetyFlag = 0;
        g.ewCardChosenFlag = 1;
        row.setup(g);
        const FollowingState s = entryState(row.position, row.ourLength);
        g.curSuit = s.led;
        PlayContext ctx;
        EXPECT_TRUE(declarerThirdLateRules(ctx, s));
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), row.card);
        if (row.trumpPlanNoted) {
            EXPECT_EQ(g.playRuleFlagB, 1);
            EXPECT_EQ(g.playRuleFlagC, 1);
            EXPECT_EQ(g.chosenSuitMemo, row.position.trumps);
            EXPECT_EQ(g.plannedSuitB, row.position.trumps);
            EXPECT_EQ(g.playMemoG, kEast);
        }
    }
}

// The split-gap rule of the unblock group: 3NT by West, dummy East. North led the spade ace
// and East's king, South's queen and one of West's spades fell; dummy won North's heart and
// leads the spade three, South the five. West, on 1 trick to 1, holds the master jack over the
// eight with one card between played and the other out. Only a ten or higher counts as played:
// the gap is split when the ten has gone with the nine out, and the rule plays the eight; with
// the nine gone and the ten out the rule leaves the card to the later choice.
TEST_F(DeclarerThirdHandTest, SplitGapRuleCountsOnlyTheTenAndHigherAsPlayed) {
    const struct {
        const char* name;
        std::string_view deal;
        std::string_view westsFirstSpade;
        bool decided;
    } rows[] = {
        {"the ten gone, the nine out: the eight",
         "N:A964.KQ2.QJ9.T98 K73.AJ5.AK8.AKQ2 Q5.T9873.T765.J7 JT82.64.432.6543", "ST", true},
        {"the nine gone, the ten out: no card from the rule",
         "N:AT64.KQ2.QJ9.T98 K73.AJ5.AK8.AKQ2 Q5.T9873.T765.J7 J982.64.432.6543", "S9", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Position p{row.deal,
                         kWest,
                         kNoSuit,
                         '3',
                         {{"SA", "SK", "SQ", row.westsFirstSpade}, {"H2", "HA", "H3", "H4"}},
                         "S3",
                         "S5"};
        ASSERT_NO_FATAL_FAILURE(reach(p));
        g.levelAdvanced = 1;
        g.ewCardChosenFlag = 1;
        const FollowingState s = entryState(p, 7);
        g.curSuit = s.led;
        PlayContext ctx;
        EXPECT_EQ(declarerThirdUnblockRules(ctx, s), row.decided);
        EXPECT_EQ(ctx.decided, row.decided ? 1 : 0);
        if (row.decided) {
            EXPECT_EQ(cursorCardName(), "S8");
        }
    }
}

// A group answers a card the seat holds, or leaves the choice: never a slot the seat has
// emptied. Each row calls one group with fewer cards of the suit led in the seat's hand than
// its rule's card asks for: a single card, so no second card to play, or (the last row) two
// left of a holding dealt longer, so no third.
TEST_F(DeclarerThirdHandTest, GroupsNeverAnswerASecondCardTheSeatLacks) {
    const struct {
        const char* name;
        Position position;
        int ourLength;
        bool trumpsAccounted;
        void (*setup)(AGlobal&);
        bool (*group)(PlayContext&, const FollowingState&);
    } rows[] = {
        // 2NT by West, dummy East, spades and clubs marked (seven cards each between the hands,
        // the clubs preferred for their honours): after the ace, king and queen have gone,
        // dummy leads the seven from its last two clubs and West holds the bare jack.
        {"notrump, dummy's marked suit: the bare jack",
         {"N:AJT.AQ52.K86.632 K87.K84.Q53.A974 942.J97.JT97.T85 Q653.T63.A42.KQJ",
          kWest,
          kNoSuit,
          '2',
          {{"HA", "H4", "HJ", "H3"},
           {"H2", "HK", "H7", "H6"},
           {"CA", "C5", "CK", "C2"},
           {"C4", "C8", "CQ", "C3"},
           {"HT", "HQ", "H8", "H9"},
           {"H5", "S7", "S2", "D2"},
           {"ST", "SK", "S9", "S3"}},
          "C7",
          "CT"},
         7,
         false,
         [](AGlobal& g) {
             g.bestSuitMarks[suitIndexSHDC(kSpades)] = 1;
             g.bestSuitMarks[suitIndexSHDC(kClubs)] = 1;
         },
         declarerThirdLateRules},
        // 4S by East, the side holding all thirteen trumps; dummy ruffed South's club lead and
        // leads a low heart of its nine, the suit noted for the plan, and East holds the bare
        // ace.
        {"trumps drawn, the noted ten-card suit: the bare ace",
         {"N:.K3.QJT98.KQJT98 AKQJT9876.A.AK.A .2.765432.765432 5432.QJT987654..",
          kEast,
          kSpades,
          '4',
          {{"C2", "S2", "CK", "CA"}},
          "H4",
          "H3"},
         10,
         true,
         [](AGlobal& g) { g.playMemoI = kHearts; },
         declarerThirdHonourRules},
        // 6S by East, the side holding all thirteen trumps; East ruffed the diamond lead and
        // crossed to dummy's bare spade ace. Dummy leads a low heart, the suit East noted for
        // itself, and East, left with trumps and the bare heart ace, holds no second heart.
        {"small slam, the last side suit noted: the bare ace",
         {"N:.KQJT.JT987.JT98 KQJT98765432.A.. .9876.6532.76543 A.5432.AKQ4.AKQ2",
          kEast,
          kSpades,
          '6',
          {{"D2", "DA", "D7", "S2"}, {"S3", "C3", "SA", "C8"}},
          "H5",
          "HT"},
         5,
         true,
         [](AGlobal& g) {
             g.planMemoB.suit = kHearts;
             g.planMemoB.seat = kEast;
             g.planMemoB.flag = 0;
         },
         declarerThirdNotrumpEarlyRules},
        // 5H by East after South's heart overcall, nine trumps between the hands: East, left
        // with the bare heart ace, and dummy leads the jack, North discarding. The jack finesse
        // against the overcaller on the left plays the second trump, which East does not hold.
        {"trumps led into the overcall on the left: the bare ace",
         {"N:K873.3.T76.T9765 .A75.AKJ985432.A QT9542.Q92.Q.Q82 AJ6.KJT864..KJ43",
          kEast,
          kHearts,
          '5',
          {{"H2", "H4", "H3", "H5"},
           {"DA", "DQ", "C3", "D6"},
           {"DK", "C2", "C4", "D7"},
           {"H7", "H9", "HK", "DT"}},
          "HJ",
          "C5"},
         9,
         false,
         [](AGlobal& g) {
             g.nsLastBid[kCallLevel] = '4';
             g.nsLastBid[kCallStrain] = 'h';
             g.nsLastBid[kCallLetter] = 'S';
             g.overcallMark = 'S';
         },
         declarerThirdMiddleRules},
        // 3NT by West, dummy East, trick 11: West dealt the club A-Q-J-10 and the plan noted on
        // his clubs, the queen won at trick 2 and the ten thrown at trick 8. Dummy leads the
        // three of its 9-7-3 and South plays the eight under his king; West holds the ace-jack
        // alone. The rule for the third card from a long ace holding reads the fourth card as
        // dealt; it has no third card to play here.
        {"the dealt ace holding, the ten thrown: the ace-jack left",
         {"N:AQJ94.Q87.T42.54 K2.K965.AJ8.9732 765.T42.Q953.K86 T83.AJ3.K76.AQJT",
          kWest,
          kNoSuit,
          '3',
          {{"SQ", "SK", "S6", "S3"},
           {"C2", "C6", "CQ", "C5"},
           {"H3", "H7", "HK", "H2"},
           {"H5", "H4", "HJ", "HQ"},
           {"SA", "S2", "S5", "S8"},
           {"SJ", "D8", "S7", "ST"},
           {"S9", "DJ", "D3", "D6"},
           {"S4", "H6", "HT", "CT"},
           {"H8", "H9", "D5", "HA"},
           {"D7", "D2", "DA", "D9"}},
          "C3",
          "C8"},
         8,
         false,
         [](AGlobal& g) {
             g.planMemoB.suit = kClubs;
             g.planMemoB.seat = kWest;
             g.planMemoB.flag = 0;
         },
         declarerThirdUnblockRules},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(reach(row.position));
        g.levelAdvanced = 1;
        g.planTrickMargin = 1;
        g.ewCardChosenFlag = 1;
        row.setup(g);
        const FollowingState s = entryState(row.position, row.ourLength, row.trumpsAccounted);
        g.curSuit = s.led;
        PlayContext ctx;
        row.group(ctx, s);
        if (ctx.decided) {
            EXPECT_TRUE(cursorCardIsLegal());
        }
    }
}

// 6NT by East, every trick won so far. Dummy, with the king-ten of hearts and a diamond, leads
// a low heart at the tenth trick and North puts in the jack; East holds Q-9-3-2, the ace out.
// The late slam rule that ducks with the second card is for a dummy left with only the suit the
// side is setting up: here dummy holds a diamond too and no suit is being set up, so East
// covers with the queen rather than let the jack win.
TEST_F(DeclarerThirdHandTest, SlamQueenCoversWhenDummyStillHoldsTwoSuits) {
    const Position p{"N:T98.J876.T98.QJT AKQJ.Q932.KQ3.AK 76.A4.J76.987654 5432.KT5.A542.32",
                     kEast,
                     kNoSuit,
                     '6',
                     {{"S7", "S2", "S8", "SA"},
                      {"SK", "S6", "S3", "S9"},
                      {"SQ", "C4", "S4", "ST"},
                      {"SJ", "C5", "S5", "D8"},
                      {"DK", "D6", "D4", "D9"},
                      {"DQ", "D7", "D5", "DT"},
                      {"CA", "C6", "C2", "CJ"},
                      {"CK", "C7", "C3", "CQ"},
                      {"D3", "DJ", "DA", "CT"}},
                     "H5",
                     "HJ"};
    ASSERT_NO_FATAL_FAILURE(reach(p));
    g.levelAdvanced = 1;
    g.ewCardChosenFlag = 1;
    const FollowingState s = entryState(p, 7);
    g.curSuit = s.led;
    PlayContext ctx;
    EXPECT_TRUE(declarerThirdLastRules(ctx, s));
    EXPECT_EQ(ctx.decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "HQ");
}

// 3C by East, dummy West, the clubs all gone. Dummy leads the eight of diamonds, the suit
// planned for dummy and noted, and North wins with the nine; East holds A-J-10-6-5. The
// plan-suit rule that follows under dummy's winner with the third card does not apply while an
// opponent holds the trick: the group leaves the card to the later rules and does not note
// diamonds as the chosen suit.
TEST_F(DeclarerThirdHandTest, PlanSuitThirdCardRuleWaitsForDummysWinner) {
    const Position p{"N:T8632.J93.97.965 KQJ5.AT.AJT65.83 A97.K765.KQ2.KT2 4.Q842.843.AQJ74",
                     kEast,
                     kClubs,
                     '3',
                     {{"H7", "HQ", "H3", "HT"},
                      {"CA", "C5", "C3", "CK"},
                      {"CQ", "C6", "C8", "CT"},
                      {"CJ", "C9", "S5", "C2"},
                      {"C7", "S2", "SJ", "HK"},
                      {"C4", "D7", "SQ", "S9"}},
                     "D8",
                     "D9"};
    ASSERT_NO_FATAL_FAILURE(reach(p));
    g.levelAdvanced = 1;
    g.ewCardChosenFlag = 1;
    g.planSuit = kDiamonds;
    g.planSeat = kWest;
    g.playMemoI = kDiamonds;
    const FollowingState s = entryState(p, 8, true);
    g.curSuit = s.led;
    PlayContext ctx;
    declarerThirdHonourRules(ctx, s);
    EXPECT_EQ(ctx.decided, 0);
    EXPECT_EQ(g.chosenSuitMemo, kNoSuit);
}

// 3NT by East, dummy West. Dummy wins the diamond lead and leads the club two; North's queen
// wins for now and East holds A-J-10-9 of clubs, clubs being the suit the side runs. Dummy's
// ace-queen of hearts over East's three small ones is the suit to unblock; inside the choice of
// East's club the cashing search finds spades (dummy's ace over East's king), and the unblock
// rule plans the suit that choice leaves chosen: spades, with East's king not below the jack.
TEST_F(DeclarerThirdHandTest, UnblockRulePlansTheSuitTheClubChoiceLeavesChosen) {
    const Position p{"N:QJT9.KJT.QJT.KQ8 K32.876.432.AJT9 876.932.9876.765 A54.AQ54.AK5.432",
                     kEast,
                     kNoSuit,
                     '3',
                     {{"D6", "DA", "DT", "D2"}},
                     "C2",
                     "CQ"};
    ASSERT_NO_FATAL_FAILURE(reach(p));
    g.levelAdvanced = 1;
    g.notrumpLeadSuit = kClubs;
    // The side's lengths as dealt: six spades, seven hearts, six diamonds, seven clubs.
    g.ourSuitLengths[kSpades] = 6;
    g.ourSuitLengths[kHearts] = 7;
    g.ourSuitLengths[kClubs] = 7;
    g.ourSuitLengths[kDiamonds] = 6;
    const FollowingState s = entryState(p, 7);
    g.curSuit = s.led;
    PlayContext ctx;
    EXPECT_TRUE(declarerThirdTrumpRules(ctx, s));
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(g.planSuit, kSpades);
    EXPECT_EQ(g.planSeat, kEast);
    EXPECT_EQ(g.planFlag, 0);
}

// 4S by East, dummy West, the opponents down to North's bare spade two. South leads a diamond,
// dummy ruffs with the ten and East under-ruffs; dummy leads the heart four and North ruffs with
// his last trump, so every trump is placed. Hearts: East 9-8-7, dummy A-K-Q-J-10-6-5, South 3-2:
// eleven with the played four, and the second hand has shown out. The rule for the second hand
// showing out is the one for dummy winning; with North's ruff holding the trick it does not
// apply, and East's second heart is not played under the ruff.
TEST_F(DeclarerThirdHandTest, SecondHandShowsOutRuleWaitsForDummysWinner) {
    const Position p{"N:2..AKQJT.JT98765 9876543.987..AKQ .32.98765432.432 AKQJT.AKQJT654..",
                     kEast,
                     kSpades,
                     '4',
                     {{"D2", "ST", "DT", "S3"}},
                     "H4",
                     "S2"};
    ASSERT_NO_FATAL_FAILURE(reach(p));
    ASSERT_EQ(g.trickWinningCard.seat, kNorth);
    const FollowingState s = entryState(p, 11, true);
    g.curSuit = s.led;
    PlayContext ctx;
    declarerThirdHonourRules(ctx, s);
    EXPECT_EQ(ctx.decided, 0) << cursorCardName();
}

// 4S by East, dummy West, the side's plan in hearts. Dummy wins the club lead and leads the
// heart six; North, void, ruffs with the four. East's bare ace of hearts is the master of the
// suit but does not beat a trump: the planned-suit rule does not fire, and the trick goes on
// to the rules for the trick position (East's only heart is then forced).
TEST_F(DeclarerThirdHandTest, PlannedSuitMasterDoesNotBeatARuff) {
    const Position p{"N:54..QJT98.QJT987 AKQJT.A.5432.432 32.9875432.76.65 9876.KQJT6.AK.AK",
                     kEast,
                     kSpades,
                     '4',
                     {{"C6", "CA", "C7", "C2"}},
                     "H6",
                     "S4"};
    ASSERT_NO_FATAL_FAILURE(reach(p));
    ASSERT_EQ(g.trickWinningCard.seat, kNorth);
    g.playFlagE = 1;
    g.chosenSuitMemo = kHearts;
    g.planSuit = kHearts;
    const FollowingState s = entryState(p, 6);
    g.curSuit = s.led;
    PlayContext ctx;
    EXPECT_FALSE(declaringSideVoidRules(ctx, s));
    EXPECT_EQ(ctx.decided, 0) << cursorCardName();
}

// 3H by East, dummy West, at the Advanced level. West ruffs the club king lead with the six
// and leads the heart seven; North follows low. East holds A-Q-J-10-8-5-3 of hearts, South the
// bare king. A rule that hands the card to the choice within the suit led, which only marks
// the low card, ends the declarer's rules: the closing steps play low under dummy's seven; the
// later groups, which would play the queen, are not tried.
TEST_F(DeclarerThirdHandTest, UndecidedHandOverLeavesTheCardToTheClosingSteps) {
    const Position p{"N:9642.42.T986.T63 8.AQJT853.2.A974 A75.K.753.KQJ852 KQJT3.976.AKQJ4.",
                     kEast,
                     kHearts,
                     '3',
                     {{"CK", "H6", "C3", "C4"}},
                     "H7",
                     "H2"};
    ASSERT_NO_FATAL_FAILURE(reach(p));
    g.levelAdvanced = 1;
    playEastWestCard();
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "H3");
}

}  // namespace
