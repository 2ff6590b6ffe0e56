// A defender third to play after partner's lead, declarer second and dummy still to play:
// ruffing in front of dummy, letting partner's card stand, and over-ruffing declarer.
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/defender_third_hand.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/support/play_memory.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenderThirdHandTest : public RecordTest {
protected:
    // The seat to play third, prepared as the root prepares it, in the suit led.
    void prepareThirdHand() {
        loadSeatToPlay();
        g.curSuit = g.currentTrick[1].suit;
        refreshEastWestCardChoice(false);
        g.curSuit = g.currentTrick[1].suit;
    }
    // The terms the third-hand rules fix at entry, read from the position.
    DefenderThirdState entryTerms() {
        DefenderThirdState d;
        d.led = g.currentTrick[1].suit;
        d.trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
        d.tricks = completedTrickCount();
        d.trumpsCounted = g.trumpContract && trumpsAccountedFor();
        ourLastBid(d.ourBid);
        d.theirLevel = theirLastBid(1);
        d.theirStrain = theirLastBid(2);
        return d;
    }
    // The defender's third-hand card: the decided flag, the card in the cursor.
    Flag thirdHandCard() {
        prepareThirdHand();
        Flag decided = 0;
        eastWestDefenderPlay(decided);
        return decided;
    }
};

// 4H by South. West is void in diamonds with the heart jack-five-two; dummy (North) holds the
// diamond ace-jack-nine-eight and the heart ace. East wins the club lead and leads a diamond.
constexpr std::string_view kRuffDeal =
    "N:KQ3.A43.AJ98.873 876.76.Q7542.A65 AJ2.KQT98.KT63.4 T954.J52..KQJT92";

TEST_F(DefenderThirdHandTest, RuffsLowInFrontOfDummy) {
    const struct {
        const char* name;
        const char* eastLead;
        const char* southCard;
    } cases[] = {
        // Declarer's king beats partner's two: ruff before dummy plays.
        {"declarer winning", "D2", "DK"},
        // Partner's queen would lose to dummy's ace: ruff it now.
        {"partner's queen under dummy's ace", "DQ", "D3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kRuffDeal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"C2", "C3", "CA", "C4"}));
        ASSERT_TRUE(playCard(c.eastLead));
        ASSERT_TRUE(playCard(c.southCard));
        const Flag decided = thirdHandCard();
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), "H2");
    }
}

// The same hands with the diamond ace moved from dummy to East: partner's ace stands over
// dummy's jack, so West keeps its trumps and discards.
constexpr std::string_view kPartnerHoldsDeal =
    "N:KQ3.A43.J982.873 876.76.AQ754.A65 AJ2.KQT98.KT63.4 T954.J52..KQJT92";

TEST_F(DefenderThirdHandTest, LetsPartnersWinningCardStand) {
    ASSERT_TRUE(dealFromPbn(kPartnerHoldsDeal));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playTrick({"C2", "C3", "CA", "C4"}));
    ASSERT_TRUE(playCard("DA"));
    ASSERT_TRUE(playCard("D3"));
    const Flag decided = thirdHandCard();
    if (decided) {
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_NE(g.curSuit, kHearts) << cursorCardName();
    }
    // Through the whole tree the card is legal and no trump either.
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(kPartnerHoldsDeal));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playTrick({"C2", "C3", "CA", "C4"}));
    ASSERT_TRUE(playCard("DA"));
    ASSERT_TRUE(playCard("D3"));
    loadSeatToPlay();
    playEastWestCard();
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_NE(g.curSuit, kHearts) << cursorCardName();
}

// 4H by South. West (A-K-6-5 of hearts) and South are void in clubs; dummy holds long clubs and
// the heart jack. West leads a diamond to East's ace; East cashes the club ace and South ruffs.
constexpr std::string_view kOverruffDeal =
    "N:KQ3.J84..8765432 876.7.A52.AKQJT9 AJ2.QT932.KQJ96. T954.AK65.T8743.";

TEST_F(DefenderThirdHandTest, OverruffsDeclarer) {
    const struct {
        const char* name;
        const char* ruff;
        const char* expected;
    } cases[] = {
        // The five beats the two and dummy must follow to clubs: the cheapest over-ruff.
        {"ruffed with the two: over-ruff with the five", "H2", "H5"},
        // The nine is above West's low trumps: over-ruff with the king.
        {"ruffed with the nine: over-ruff with the king", "H9", "HK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kOverruffDeal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"D3", "C2", "DA", "D6"}));
        ASSERT_TRUE(playCard("CA"));
        ASSERT_TRUE(playCard(c.ruff));
        const Flag decided = thirdHandCard();
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 3NT by South. West (A-Q-3 of spades) leads a diamond to East's ace; East switches to a
// spade. Dummy holds the spade jack-four.
constexpr std::string_view kSpadeSwitchDeal =
    "N:J4.AKQ2.J53.KQJ9 K862.987.A87.876 T975.T65.KQ4.AT2 AQ3.J43.T962.543";

TEST_F(DefenderThirdHandTest, FollowingToPartnersSwitch) {
    const struct {
        const char* name;
        const char* eastLead;
        const char* southCard;
        const char* expected;
    } cases[] = {
        // The ace-queen over partner's king: overtake to unblock the suit.
        {"partner's king: overtake with the ace", "SK", "S5", "SA"},
        // Declarer's nine wins and dummy's jack is still to come: the queen beats both.
        {"declarer's nine: the queen over dummy's jack", "S2", "S9", "SQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kSpadeSwitchDeal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"D2", "D3", "DA", "D4"}));
        ASSERT_TRUE(playCard(c.eastLead));
        ASSERT_TRUE(playCard(c.southCard));
        const Flag decided = thirdHandCard();
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4H by South. West leads the diamond jack; dummy plays low and East holds the ace-queen
// doubleton.
constexpr std::string_view kJackLeadDeal =
    "N:KQ3.A43.987.J873 876.76.AQ.AKQ652 AJ2.KQT98.K654.4 T954.J52.JT32.T9";

TEST_F(DefenderThirdHandTest, AfterDummyAceFromAceQueenDoubleton) {
    ASSERT_TRUE(dealFromPbn(kJackLeadDeal));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playCard("DJ"));
    ASSERT_TRUE(playCard("D7"));
    const Flag decided = thirdHandCard();
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    // The ace unblocks, and East means to come back with the queen.
    EXPECT_EQ(cursorCardName(), "DA");
    EXPECT_EQ(g.defencePlanSuit, kDiamonds);
    EXPECT_EQ(g.defencePlanSeat, kEast);
}

TEST_F(DefenderThirdHandTest, AfterDummyHonoursOverDummy) {
    // 4H by South. West leads the diamond two and dummy plays the seven.
    const struct {
        const char* name;
        std::string_view deal;
        const char* expected;
    } cases[] = {
        // Ace-king doubleton: the ace, unblocking.
        {"ace-king doubleton",
         "N:KQ3.A43.987.J873 876.76.AK.AKQ652 AJ2.KQT98.Q654.4 T954.J52.JT32.T9", "DA"},
        // Ace-queen over dummy's king, which has already played low: the queen wins.
        {"ace-queen over dummy's king",
         "N:KQ3.A43.K87.J873 876.76.AQ.AKQ652 AJ2.KQT98.9654.4 T954.J52.JT32.T9", "DQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard("D7"));
        const Flag decided = thirdHandCard();
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(DefenderThirdHandTest, AfterDummyAceThirdUnderPartnersKing) {
    // West leads the club king and dummy follows; East's ace touches partner's king, so with
    // normal signals the second card encourages and the king holds.
    ASSERT_TRUE(dealFromPbn(kRuffDeal));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playCard("CK"));
    ASSERT_TRUE(playCard("C3"));
    const Flag decided = thirdHandCard();
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "C6");
}

// 7S by South. West (spade queen-two, no diamonds) leads the club king to East's ace; East
// leads a diamond and declarer's ten wins. Dummy holds the spade five-four-three and no
// diamonds, so West's trump beats dummy's and one trick sets the grand slam.
constexpr std::string_view kSettingRuffDeal =
    "N:543.AKQJ..765432 .5432.A9876542.A AKJT9876..KQJT3. Q2.T9876..KQJT98";

TEST_F(DefenderThirdHandTest, SettingRuffTakesAHeldTrump) {
    const struct {
        const char* name;
        std::int32_t cursor;  // the index the root left at the cursor
        const char* expected;
    } cases[] = {
        {"the cursor on the top card: the queen", 1, "SQ"},
        // Only two trumps: a cursor past them falls back on the lowest trump.
        {"the cursor past the trumps held: the two", 4, "S2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kSettingRuffDeal));
        startPlayForTest(kSouth, kSpades, '7');
        ASSERT_TRUE(playTrick({"CK", "C2", "CA", "D3"}));
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard("DT"));
        prepareThirdHand();
        g.curCardIndex = c.cursor;
        DefenderThirdState d;
        d.led = kDiamonds;
        d.trumps = kSpades;
        d.tricks = 1;
        Flag decided = 0;
        EXPECT_TRUE(defenderVoidAndRuffRules(d, decided, false));
        EXPECT_EQ(g.curSuit, kSpades);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4S by South. West leads the heart king and dummy plays low. East holds the heart ace-jack
// fourth and the diamond ace-king-ten over dummy's queen-jack-nine, with dummy's club ace
// beside them: East notes the diamonds for later but follows to the heart now.
constexpr std::string_view kStrongAceSuitDeal =
    "N:7654.987.QJ9.A87 32.AJ65.AKT4.432 AKQJT..32.QJT965 98.KQT432.8765.K";

TEST_F(DefenderThirdHandTest, AfterDummyNotingAnotherSuitStillFollows) {
    ASSERT_TRUE(dealFromPbn(kStrongAceSuitDeal));
    startPlayForTest(kSouth, kSpades, '4');
    ASSERT_TRUE(playCard("HK"));
    ASSERT_TRUE(playCard("H7"));
    const Flag decided = thirdHandCard();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_TRUE(cursorCardIsLegal()) << cursorCardName();
}

// 3NT by South. West leads the heart four from K-J-10-4-3 and East wins the ace; East returns
// the queen, declarer follows and dummy has one heart left. West holds the spade ace as an
// entry and the king is its one heart above partner's queen and dummy's six: the search for
// that card leaves the cursor on it, so West overtakes and runs the suit from its own hand,
// whatever card the root left at the cursor.
constexpr std::string_view kLongSuitReturnDeal =
    "N:KQJ.65.AKQJ.AKQJ 9876.AQ2.432.432 T54.987.T98.T987 A32.KJT43.765.65";

TEST_F(DefenderThirdHandTest, LongSuitReturnTakesAHeldCard) {
    const struct {
        const char* name;
        std::int32_t cursor;  // the index the root left at the cursor
        const char* expected;
    } cases[] = {
        {"the cursor on a held card: the king", 2, "HK"},
        {"the cursor past the hearts held: the king", 6, "HK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kLongSuitReturnDeal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H4", "H5", "HA", "H7"}));
        // The opening lead as the sequencer notes it.
        g.leaderLetter = 'W';
        g.ledCardSuit = kHearts;
        g.ledCardRank = 3;  // the four
        ASSERT_TRUE(playCard("HQ"));
        ASSERT_TRUE(playCard("H8"));
        prepareThirdHand();
        g.curCardIndex = c.cursor;
        DefenderThirdState d;
        d.led = kHearts;
        d.tricks = 1;
        Flag decided = 0;
        EXPECT_TRUE(defenderLastRules(d, decided));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.defencePlanSuit, kHearts);
    }
}

// 2S by South. East cashes three diamonds and leads the thirteenth; declarer throws a heart
// and West, out of diamonds with the spade ace-nine-eight-seven, sits over dummy's five-four
// of spades. Dummy holds four hearts and four clubs, so it has no single longest suit.
constexpr std::string_view kLastDiamondDeal =
    "N:54.7654.876.5432 6.JT98.AKQ2.JT98 KQJT32.32.JT9.76 A987.AKQ.543.AKQ";

TEST_F(DefenderThirdHandTest, RuffsPartnersLastCardOverDummysTrumps) {
    const struct {
        const char* name;
        Suit dummyLongSuit;
    } cases[] = {
        {"dummy's hearts counted longest", kHearts},
        // Dummy's long suit is only barred from being trumps; a tie does not stop the ruff.
        {"dummy's suits tied", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kLastDiamondDeal));
        startPlayForTest(kSouth, kSpades, '2');
        ASSERT_TRUE(playTrick({"D3", "D6", "DA", "D9"}));
        ASSERT_TRUE(playTrick({"DK", "DT", "D4", "D7"}));
        ASSERT_TRUE(playTrick({"DQ", "DJ", "D5", "D8"}));
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard("H2"));
        prepareThirdHand();
        g.countedLongestSuit = c.dummyLongSuit;
        DefenderThirdState d;
        d.led = kDiamonds;
        d.trumps = kSpades;
        d.tricks = 3;
        Flag decided = 0;
        EXPECT_TRUE(defenderVoidAndRuffRules(d, decided, false));
        EXPECT_EQ(decided, 1);
        // The third trump is enough over dummy's five.
        EXPECT_EQ(cursorCardName(), "S8");
    }
}

// 3NT by South. West leads a club to East's ace and East switches to a heart; declarer
// plays second and dummy is still to play. In each position the defender's holding is the
// kind whose card the suit-led chooser picks, so the following rules end with its card.
TEST_F(DefenderThirdHandTest, FollowingRulesHandShortHoldingsToTheSuitLedChooser) {
    const struct {
        const char* name;
        const char* deal;
        const char* eastLead;
        const char* southCard;
        bool partnerBidClubs = false;  // East bid clubs last for the side, West led the two
    } cases[] = {
        // Partner's king of the suit partner bid and West led holds; West's short queen, the
        // master, is the chooser's to play.
        {"partner's bid suit, our queen the master",
         "N:AKQ.KJ8.AKQ2.J83 JT6.T54.JT93.AK7 5432.AQ63.4.T964 987.972.8765.Q52", "CK", "C6",
         true},
        // The same with the queen in dummy: West's jack doubleton under partner's king.
        {"partner's bid suit, our jack doubleton",
         "N:AKQ.KJ8.AKQ2.Q83 JT6.T54.JT93.AK7 5432.AQ63.4.T964 987.972.8765.J52", "CK", "C6",
         true},
        // Dummy's bare jack can beat partner's nine but not West's ace-queen.
        {"ace-queen over dummy's bare jack",
         "N:AKQJ.J.AKQJ.QJT3 T98.984.T98.A987 765.KT7652.76.54 432.AQ3.5432.K62", "H9", "H2"},
        // Declarer's queen wins and West's jack-ten touch below it in a short holding.
        {"touching jack-ten under declarer's queen",
         "N:AKQ.K86.AKQ.QJ53 JT.9754.JT.AT987 5432.AQ3.9432.64 9876.JT2.8765.K2", "H4", "HQ"},
        // Partner's queen holds over dummy's ten and West's jack is just under it.
        {"the jack doubleton under partner's queen",
         "N:AKQ.T98.AKQ.QJ53 JT.KQ54.JT.AT987 5432.A763.432.64 9876.J2.98765.K2", "HQ", "H3"},
        // Dummy's king can beat partner's ten; West was dealt three small hearts.
        {"three small hearts dealt",
         "N:AKQ.KJ8.AKQ.QJ53 JT.T54.JT9.AT987 5432.AQ63.432.64 9876.972.8765.K2", "HT", "H3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The card the suit-led chooser picks in the position.
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"C2", "C3", "CA", "C4"}));
        // West's opening lead of the club two, as the play notes it.
        g.leaderLetter = 'W';
        g.ledCardSuit = kClubs;
        g.ledCardRank = 1;
        ASSERT_TRUE(playCard(c.eastLead));
        ASSERT_TRUE(playCard(c.southCard));
        prepareThirdHand();
        Flag chooserDecided = 0;
        chooseCardInSuitLed(chooserDecided);
        ASSERT_EQ(chooserDecided, 1);
        const std::string chooserCard = cursorCardName();

        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"C2", "C3", "CA", "C4"}));
        // West's opening lead of the club two, as the play notes it.
        g.leaderLetter = 'W';
        g.ledCardSuit = kClubs;
        g.ledCardRank = 1;
        ASSERT_TRUE(playCard(c.eastLead));
        ASSERT_TRUE(playCard(c.southCard));
        prepareThirdHand();
        DefenderThirdState d = entryTerms();
        if (c.partnerBidClubs) d.ourBid[3] = 'E';
        Flag decided = 0;
        EXPECT_TRUE(defenderFollowingRules(d, decided));
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), chooserCard);
    }
}

// 3NT by South, the same first trick, a heart switch: the last rules leave the card within
// the suit to the suit-led chooser when dummy's honours sit over West's.
TEST_F(DefenderThirdHandTest, LastRulesHandHoldingsUnderDummysHonoursToTheSuitLedChooser) {
    const struct {
        const char* name;
        const char* deal;
        const char* eastLead;
        const char* southCard;
    } cases[] = {
        // West's king doubleton beats declarer's jack, but dummy's queen is still to play.
        {"king doubleton over declarer's jack, dummy's queen to come",
         "N:AKQ.Q87.AKQ.QJ53 JT.T542.JT9.AT98 5432.AJ96.432.64 9876.K3.8765.K72", "H2", "HJ"},
        // West's queen doubleton under dummy's ace-king.
        {"queen doubleton under dummy's ace-king",
         "N:AKQ.AK9.AKQ.QJ53 JT.JT85.JT9.AT98 5432.7643.432.64 9876.Q2.8765.K72", "H5", "H3"},
        // Queen-jack third under dummy's ace-king: no rule picks the card.
        {"queen-jack third under dummy's ace-king",
         "N:AKQ.AK9.AKQ.QJ53 JT.T85.JT95.AT98 5432.7643.432.64 9876.QJ2.876.K72", "H5", "H3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reach = [&] {
            resetSharedGlobalForTests();
            ASSERT_TRUE(dealFromPbn(c.deal));
            startPlayForTest(kSouth, kNoSuit, '3');
            ASSERT_TRUE(playTrick({"C2", "C3", "CA", "C4"}));
            ASSERT_TRUE(playCard(c.eastLead));
            ASSERT_TRUE(playCard(c.southCard));
            prepareThirdHand();
        };
        // The card the suit-led chooser picks in the position.
        ASSERT_NO_FATAL_FAILURE(reach());
        Flag chooserDecided = 0;
        chooseCardInSuitLed(chooserDecided);
        ASSERT_EQ(chooserDecided, 1);
        const std::string chooserCard = cursorCardName();

        ASSERT_NO_FATAL_FAILURE(reach());
        const DefenderThirdState d = entryTerms();
        Flag decided = 0;
        EXPECT_TRUE(defenderLastRules(d, decided));
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), chooserCard);
    }
}

// West third after East's lead, declarer second and dummy still to play, in positions where
// partner's card is left to stand or taken over by a card the rules hand on: to the suit-led
// chooser, or (with an ace to cash elsewhere) to the suit-preference try and the follow.
TEST_F(DefenderThirdHandTest, FollowingRulesLeaveTheCardToTheChooserOrTheSuitPreferenceTry) {
    enum class Card { Chooser, ShowAndFollow };
    const struct {
        const char* name;
        const char* deal;
        Suit trumps;
        char level;
        bool advanced;
        Suit leadSuit;  // West's opening lead
        Rank leadRank;
        std::vector<std::string_view> cards;  // every card played before West's
        Card card;
    } cases[] = {
        // 3NT. West led the two from A-10-9-5-2 to East's queen; East returns the king and
        // dummy's jack-eight-seven sit over West's ten-nine: West, with the heart ace as an
        // entry, leaves the card to the chooser.
        {"our ace over partner's king, dummy's honour between our cards",
         "N:J876.KQJ.AKQ.AKJ KQ.7652.762.7652 43.T98.JT98.QT98 AT952.A43.543.43", kNoSuit, '3',
         true, kSpades, 1, {"S2", "S6", "SQ", "S3", "SK", "S4"}, Card::Chooser},
        // 3NT. West led the four from J-8-7-6-4, East's queen lost to the ace; East wins the
        // heart switch and returns the ten: West's jack is just above it with the eight second
        // and the diamond ace outside.
        {"our jack just above partner's ten, the eight second, the high cards gone",
         "N:2.KQJ.KQJT.AKQJT QT9.A76.7654.765 AK53.T982.98.982 J8764.543.A32.43", kNoSuit, '3',
         false, kSpades, 3, {"S4", "S2", "SQ", "SA", "H2", "H3", "HJ", "HA", "ST", "S3"},
         Card::Chooser},
        // 3NT. West led the five from 10-9-7-5 and East's king held, declarer keeping the
        // ace-queen; East's jack holds now over dummy's six and West's ten is below it.
        {"our own low lead, partner's jack holding over our ten",
         "N:AKQ.643.AKQJ.AKQ 8762.KJ.762.9762 JT9.AQ82.T98.JT8 543.T975.543.543", kNoSuit, '3',
         false, kHearts, 4, {"H5", "H3", "HK", "H2", "HJ", "H8"}, Card::Chooser},
        // 3NT. East leads the club ace, declarer and dummy are void and West holds the other
        // four clubs with the heart ace to cash.
        {"notrump, we hold the rest of the suit and an ace elsewhere",
         "N:KQJ4.KQ5.AKQ.T98 A32.432.432.AKQJ 8765.9876.J765.7 T9.AJT.T98.65432", kNoSuit, '3',
         false, kSpades, 9,
         {"ST", "S4", "SA", "S5", "CK", "C7", "C2", "C8", "CQ", "S6", "C3", "C9", "CJ", "S7", "C4",
          "CT", "CA", "D5"},
         Card::ShowAndFollow},
        // 4S. West led the heart four to East's ace; East's king holds over dummy's six and
        // West holds the diamond ace.
        {"partner's king after the ace won, an ace elsewhere",
         "N:KQJT.65.KQJ.AKQJ 54.AK72.9876.432 A9832.QJT.T32.T9 76.9843.A54.8765", kSpades, '4',
         false, kHearts, 3, {"H4", "H5", "HA", "HT", "HK", "HJ"}, Card::ShowAndFollow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reach = [&] {
            resetSharedGlobalForTests();
            ASSERT_TRUE(dealFromPbn(c.deal));
            startPlayForTest(kSouth, c.trumps, c.level);
            // Whole tricks, then the two cards of this one.
            for (std::size_t k = 0; k + 2 < c.cards.size(); k += 4) {
                ASSERT_TRUE(playTrick({c.cards[k], c.cards[k + 1], c.cards[k + 2], c.cards[k + 3]}));
            }
            ASSERT_TRUE(playCard(c.cards[c.cards.size() - 2]));
            ASSERT_TRUE(playCard(c.cards[c.cards.size() - 1]));
            // West's opening lead, as the play notes it.
            g.leaderLetter = 'W';
            g.ledCardSuit = c.leadSuit;
            g.ledCardRank = c.leadRank;
            g.levelBasic = 0;
            g.levelAdvanced = c.advanced ? 1 : 0;
            prepareThirdHand();
        };
        // The card the rule's action leaves in the position.
        ASSERT_NO_FATAL_FAILURE(reach());
        Flag expectedDecided = 0;
        if (c.card == Card::Chooser) {
            chooseCardInSuitLed(expectedDecided);
        } else {
            playTryCard(expectedDecided);
            followSuitLowOrOver(expectedDecided);
        }
        ASSERT_EQ(expectedDecided, 1);
        const std::string expected = cursorCardName();
        // The try shows the suit West wants back.
        const Suit shown = g.signalSuit;
        if (c.card == Card::ShowAndFollow) {
            EXPECT_TRUE(inSuitRange(shown));
        }

        ASSERT_NO_FATAL_FAILURE(reach());
        const DefenderThirdState d = entryTerms();
        Flag decided = 0;
        EXPECT_TRUE(defenderFollowingRules(d, decided));
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), expected);
        EXPECT_EQ(g.signalSuit, shown);
    }
}

// 4H by South at the Advanced level. East wins West's diamond lead and switches to the club
// six; West, with four trumps, holds the eight-five of clubs under dummy's ace-king-queen: no
// rule before the last ones acts, and the card is the suit-led chooser's (the top of the
// doubleton, as the count shows it).
TEST_F(DefenderThirdHandTest, FourTrumpsAndAShortHoldingUnderDummysTopLeaveTheCardToTheChooser) {
    auto reach = [&] {
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:QJT.QJ5.KQJT.AKQ AK43..A987.JT976 982.AKT973.6.432 765.8642.5432.85"));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"D2", "DT", "DA", "D6"}));
        ASSERT_TRUE(playCard("C6"));
        ASSERT_TRUE(playCard("C2"));
        // West's opening lead of the diamond two, as the play notes it.
        g.leaderLetter = 'W';
        g.ledCardSuit = kDiamonds;
        g.ledCardRank = 1;
        g.levelBasic = 0;
        g.levelAdvanced = 1;
        prepareThirdHand();
    };
    ASSERT_NO_FATAL_FAILURE(reach());
    Flag chooserDecided = 0;
    chooseCardInSuitLed(chooserDecided);
    ASSERT_EQ(chooserDecided, 1);
    const std::string chooserCard = cursorCardName();

    ASSERT_NO_FATAL_FAILURE(reach());
    const DefenderThirdState d = entryTerms();
    Flag decided = 0;
    EXPECT_FALSE(defenderFollowingRules(d, decided));
    g.curSuit = d.led;
    EXPECT_TRUE(defenderLastRules(d, decided));
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), chooserCard);
}

// 3NT by South after North-South bid clubs at the three level. East won West's heart lead with
// the ace and returns the nine; dummy's king-ten, its shortest suit, sit over West's
// J-8-7-6: West leaves the card to the suit-led chooser rather than spend the jack.
TEST_F(DefenderThirdHandTest, OurJackUnderDummysKingTenAfterTheAceLeavesTheCardToTheChooser) {
    auto reach = [&] {
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:AKQ4.KT3.AKQ.AKQ JT9.A9.JT98.JT98 876.Q52.7654.765 532.J8764.32.432"));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"H4", "H3", "HA", "H2"}));
        ASSERT_TRUE(playCard("H9"));
        ASSERT_TRUE(playCard("H5"));
        // West's opening lead of the heart four, as the play notes it.
        g.leaderLetter = 'W';
        g.ledCardSuit = kHearts;
        g.ledCardRank = 3;
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        prepareThirdHand();
        // North-South's last bid, three clubs by North, seen from West's side.
        g.bidderSeat = kWest;
        g.sideSeatLetterMark[kNorthSouth] = 'N';
        g.nsLastBid[kCallLevel] = '3';
        g.nsLastBid[kCallStrain] = 'c';
        g.nsLastBid[kCallLetter] = 'N';
    };
    ASSERT_NO_FATAL_FAILURE(reach());
    Flag chooserDecided = 0;
    chooseCardInSuitLed(chooserDecided);
    ASSERT_EQ(chooserDecided, 1);
    const std::string chooserCard = cursorCardName();

    ASSERT_NO_FATAL_FAILURE(reach());
    const DefenderThirdState d = entryTerms();
    Flag decided = 0;
    EXPECT_FALSE(defenderFollowingRules(d, decided));
    g.curSuit = d.led;
    EXPECT_TRUE(defenderLastRules(d, decided));
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), chooserCard);
}

}  // namespace

// 2NT by North. East leads the heart ace; dummy (South) follows from king-four-three. West,
// with the club ace-king-queen-jack, plays its lowest heart and records clubs as the suit it
// wants: the suit partner is to switch to, not hearts, the suit of the card played.
constexpr std::string_view kSwitchUnderAceDeal =
    "N:AQ4.Q2.AKJ32.432 J32.AJT95.54.765 K65.K43.QT96.T98 T987.876.87.AKQJ";

TEST_F(DefenderThirdHandTest, SuitPreferenceUnderPartnersAceRecordsTheSwitchSuit) {
    ASSERT_TRUE(dealFromPbn(kSwitchUnderAceDeal));
    startPlayForTest(kNorth, kNoSuit, '2');
    ASSERT_TRUE(playCard("HA"));
    ASSERT_TRUE(playCard("H3"));
    const Flag decided = thirdHandCard();
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "H6");
    EXPECT_EQ(g.signalSuit, kClubs);
    EXPECT_EQ(seatRecordedSuit(), kClubs);
}

// 2NT by South. West leads a club to East's ace; East switches to a diamond and declarer wins
// with the ace. West holds the diamond nine-seven-two, dummy the spade king-queen fifth.
TEST_F(DefenderThirdHandTest, UnderDeclarersAceWithThreeLowCards) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* expected;
        Suit target;  // defenceTarget after the card
    } cases[] = {
        // The spade ace to cash, in a suit above diamonds: follow low and keep diamonds as the
        // defence's target.
        {"an ace to cash in a higher suit",
         "N:KQ432.87.Q54.763 JT5.6543.JT83.A5 76.AKQ2.AK6.KQJ2 A98.JT9.972.T984", "D2", kDiamonds},
        // No ace to cash, the ten-nine-seven dealt: the suit-led chooser's card.
        {"three low cards", "N:KQ432.87.Q54.763 AJ5.6543.J832.A5 76.AKQ2.AK6.KQJ2 T98.JT9.T97.T984",
         "D9", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '2');
        ASSERT_TRUE(playTrick({"CT", "C3", "CA", "C2"}));
        ASSERT_TRUE(playCard("D3"));
        ASSERT_TRUE(playCard("DA"));
        const Flag decided = thirdHandCard();
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.defenceTarget, c.target);
    }
}
