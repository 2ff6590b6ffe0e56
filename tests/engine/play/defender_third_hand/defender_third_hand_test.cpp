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

// A position on a whole deal, South declaring: every card played before the third hand's, in
// play order (whole tricks from their leaders, then the lead and the second hand's card).
struct Position {
    std::string_view deal;
    Suit trumps;
    char level;
    std::vector<std::string_view> cards;
};

class DefenderThirdHandTest : public RecordTest {
protected:
    // Deals the cards, starts the play and plays every card of the position.
    void reach(const Position& p) {
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(p.deal));
        startPlayForTest(kSouth, p.trumps, p.level);
        ASSERT_EQ(p.cards.size() % 4, 2u) << "a position ends with the lead and the second card";
        std::size_t k = 0;
        for (; k + 2 < p.cards.size(); k += 4) {
            ASSERT_TRUE(playTrick({p.cards[k], p.cards[k + 1], p.cards[k + 2], p.cards[k + 3]}));
        }
        ASSERT_TRUE(playCard(p.cards[k]));
        ASSERT_TRUE(playCard(p.cards[k + 1]));
    }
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
// 4H by South. West (A-K-6-5 of hearts) and South are void in clubs; dummy holds long clubs
// and the heart jack. West leads a diamond to East's ace; East cashes the club ace and South
// ruffs.
constexpr std::string_view kOverruffDeal =
    "N:KQ3.J84..8765432 876.7.A52.AKQJT9 AJ2.QT932.KQJ96. T954.AK65.T8743.";
// 3NT by South. West (A-Q-3 of spades) leads a diamond to East's ace; East switches to a
// spade. Dummy holds the spade jack-four.
constexpr std::string_view kSpadeSwitchDeal =
    "N:J4.AKQ2.J53.KQJ9 K862.987.A87.876 T975.T65.KQ4.AT2 AQ3.J43.T962.543";
// 4H by South. East (A-Q, A-K or A-Q of diamonds beside dummy's king) sits third after West's
// diamond lead and dummy's low card.
constexpr std::string_view kJackLeadDeal =
    "N:KQ3.A43.987.J873 876.76.AQ.AKQ652 AJ2.KQT98.K654.4 T954.J52.JT32.T9";
constexpr std::string_view kAceKingDoubletonDeal =
    "N:KQ3.A43.987.J873 876.76.AK.AKQ652 AJ2.KQT98.Q654.4 T954.J52.JT32.T9";
constexpr std::string_view kAceQueenOverKingDeal =
    "N:KQ3.A43.K87.J873 876.76.AQ.AKQ652 AJ2.KQT98.9654.4 T954.J52.JT32.T9";
// 4S by South. West leads the heart king and dummy plays low. East holds the heart ace-jack
// fourth and the diamond ace-king-ten over dummy's queen-jack-nine, with dummy's club ace
// beside them.
constexpr std::string_view kStrongAceSuitDeal =
    "N:7654.987.QJ9.A87 32.AJ65.AKT4.432 AKQJT..32.QJT965 98.KQT432.8765.K";

// The defender's third-hand card through the whole defender tree, one position a row: the card
// the rules decide on, or (a suit letter alone) only the suit it must be in, and the suit the
// defender notes to come back to, where one is noted.
TEST_F(DefenderThirdHandTest, ThirdHandCardOnWholeDeals) {
    const struct {
        const char* name;
        Position position;
        std::string_view card;
        Suit planSuit = kNoSuit;  // noted for the third hand
    } cases[] = {
        // Declarer's king beats partner's two: West ruffs before dummy plays.
        {"ruff in front of dummy: declarer winning",
         {kRuffDeal, kHearts, '4', {"C2", "C3", "CA", "C4", "D2", "DK"}},
         "H2"},
        // Partner's queen would lose to dummy's ace: ruff it now.
        {"ruff in front of dummy: partner's queen under dummy's ace",
         {kRuffDeal, kHearts, '4', {"C2", "C3", "CA", "C4", "DQ", "D3"}},
         "H2"},
        // The five beats the two and dummy must follow to clubs: the cheapest over-ruff.
        {"over-ruff: ruffed with the two, the five",
         {kOverruffDeal, kHearts, '4', {"D3", "C2", "DA", "D6", "CA", "H2"}},
         "H5"},
        // The nine is above West's low trumps: over-ruff with the king.
        {"over-ruff: ruffed with the nine, the king",
         {kOverruffDeal, kHearts, '4', {"D3", "C2", "DA", "D6", "CA", "H9"}},
         "HK"},
        // The ace-queen over partner's king: overtake to unblock the suit.
        {"partner's spade switch: the king overtaken with the ace",
         {kSpadeSwitchDeal, kNoSuit, '3', {"D2", "D3", "DA", "D4", "SK", "S5"}},
         "SA"},
        // Declarer's nine wins and dummy's jack is still to come: the queen beats both.
        {"partner's spade switch: declarer's nine, the queen over dummy's jack",
         {kSpadeSwitchDeal, kNoSuit, '3', {"D2", "D3", "DA", "D4", "S2", "S9"}},
         "SQ"},
        // After dummy: the ace from A-Q doubleton unblocks, and East means to come back with
        // the queen.
        {"after dummy: the ace from the ace-queen doubleton, diamonds noted",
         {kJackLeadDeal, kHearts, '4', {"DJ", "D7"}},
         "DA",
         kDiamonds},
        // Ace-king doubleton: the ace, unblocking.
        {"after dummy: ace-king doubleton",
         {kAceKingDoubletonDeal, kHearts, '4', {"D2", "D7"}},
         "DA"},
        // Ace-queen over dummy's king, which has already played low: the queen wins.
        {"after dummy: ace-queen over dummy's king",
         {kAceQueenOverKingDeal, kHearts, '4', {"D2", "D7"}},
         "DQ"},
        // West leads the club king and dummy follows; East's ace touches partner's king, so with
        // normal signals the second card encourages and the king holds.
        {"after dummy: ace third under partner's king",
         {kRuffDeal, kHearts, '4', {"CK", "C3"}},
         "C6"},
        // East notes the diamonds for later but follows to the heart now.
        {"after dummy: another suit noted, the heart followed",
         {kStrongAceSuitDeal, kSpades, '4', {"HK", "H7"}},
         "H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(reach(c.position));
        const Flag decided = thirdHandCard();
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal()) << cursorCardName();
        if (c.card.size() == 1) {
            EXPECT_EQ(cursorCardName()[0], c.card[0]) << cursorCardName();
        } else {
            EXPECT_EQ(cursorCardName(), c.card);
        }
        if (c.planSuit != kNoSuit) {
            EXPECT_EQ(g.defencePlanSuit, c.planSuit);
            EXPECT_EQ(g.defencePlanSeat, kEast);
        }
    }
}

// The hands of the first rows with the diamond ace moved from dummy to East: partner's ace
// stands over dummy's jack, so West keeps its trumps and discards.
TEST_F(DefenderThirdHandTest, LetsPartnersWinningCardStand) {
    const Position p{"N:KQ3.A43.J982.873 876.76.AQ754.A65 AJ2.KQT98.KT63.4 T954.J52..KQJT92",
                     kHearts,
                     '4',
                     {"C2", "C3", "CA", "C4", "DA", "D3"}};
    ASSERT_NO_FATAL_FAILURE(reach(p));
    const Flag decided = thirdHandCard();
    if (decided) {
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_NE(g.curSuit, kHearts) << cursorCardName();
    }
    // Through the whole tree the card is legal and no trump either.
    ASSERT_NO_FATAL_FAILURE(reach(p));
    loadSeatToPlay();
    playEastWestCard();
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_NE(g.curSuit, kHearts) << cursorCardName();
}

// 7S by South. West (spade queen-two, no diamonds) leads the club king to East's ace; East
// leads a diamond and declarer's ten wins. Dummy holds the spade five-four-three and no
// diamonds, so West's trump beats dummy's and one trick sets the grand slam.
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
        ASSERT_NO_FATAL_FAILURE(
            reach({"N:543.AKQJ..765432 .5432.A9876542.A AKJT9876..KQJT3. Q2.T9876..KQJT98",
                   kSpades,
                   '7',
                   {"CK", "C2", "CA", "D3", "D2", "DT"}}));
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

// 3NT by South. West leads the heart four from K-J-10-4-3 and East wins the ace; East returns
// the queen, declarer follows and dummy has one heart left. West holds the spade ace as an
// entry and the king is its one heart above partner's queen and dummy's six: the search for
// that card leaves the cursor on it, so West overtakes and runs the suit from its own hand,
// whatever card the root left at the cursor.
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
        ASSERT_NO_FATAL_FAILURE(
            reach({"N:KQJ.65.AKQJ.AKQJ 9876.AQ2.432.432 T54.987.T98.T987 A32.KJT43.765.65",
                   kNoSuit,
                   '3',
                   {"H4", "H5", "HA", "H7", "HQ", "H8"}}));
        // The opening lead as the sequencer notes it.
        g.leaderLetter = 'W';
        g.ledCardSuit = kHearts;
        g.ledCardRank = 3;  // the four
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
        ASSERT_NO_FATAL_FAILURE(
            reach({"N:54.7654.876.5432 6.JT98.AKQ2.JT98 KQJT32.32.JT9.76 A987.AKQ.543.AKQ",
                   kSpades,
                   '2',
                   {"D3", "D6", "DA", "D9", "DK", "DT", "D4", "D7", "DQ", "DJ", "D5", "D8", "D2",
                    "H2"}}));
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

// West third after East's lead, declarer second and dummy still to play: positions where the
// following rules, the last rules, or the last rules after the following rules pass the card
// on, leave partner's card to stand or take it over with a card another routine picks: the
// suit-led chooser's, or (with an ace to cash elsewhere) the suit-preference try's and the
// follow's. The card the rules play is the one that routine picks in the same position, and
// the suit the try shows stands.
TEST_F(DefenderThirdHandTest, RulesLeaveTheCardToTheChooserOrTheSuitPreferenceTry) {
    enum class Rules { Following, Last, LastAfterFollowingPass };
    enum class Card { Chooser, ShowAndFollow };
    enum class Level { AsDealt, Standard, Advanced };
    enum class Bid {
        None,
        PartnerClubs,     // East bid clubs last for the side
        NorthThreeClubs,  // North-South's last bid, three clubs by North
    };
    const struct {
        const char* name;
        Position position;
        Level level;
        Suit leadSuit;  // the opening lead as the play notes it; kNoSuit: not noted
        Rank leadRank;
        Bid bid;
        Rules rules;
        Card card;
    } cases[] = {
        // 3NT. West led a club to East's ace and East switched to a heart; in each position the
        // defender's holding is the kind whose card the suit-led chooser picks, so the
        // following rules end with its card.
        // Partner's king of the suit partner bid and West led holds; West's short queen, the
        // master, is the chooser's to play.
        {"partner's bid suit, our queen the master",
         {"N:AKQ.KJ8.AKQ2.J83 JT6.T54.JT93.AK7 5432.AQ63.4.T964 987.972.8765.Q52",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "CK", "C6"}},
         Level::AsDealt,
         kClubs,
         1,
         Bid::PartnerClubs,
         Rules::Following,
         Card::Chooser},
        // The same with the queen in dummy: West's jack doubleton under partner's king.
        {"partner's bid suit, our jack doubleton",
         {"N:AKQ.KJ8.AKQ2.Q83 JT6.T54.JT93.AK7 5432.AQ63.4.T964 987.972.8765.J52",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "CK", "C6"}},
         Level::AsDealt,
         kClubs,
         1,
         Bid::PartnerClubs,
         Rules::Following,
         Card::Chooser},
        // Dummy's bare jack can beat partner's nine but not West's ace-queen.
        {"ace-queen over dummy's bare jack",
         {"N:AKQJ.J.AKQJ.QJT3 T98.984.T98.A987 765.KT7652.76.54 432.AQ3.5432.K62",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "H9", "H2"}},
         Level::AsDealt,
         kClubs,
         1,
         Bid::None,
         Rules::Following,
         Card::Chooser},
        // Declarer's queen wins and West's jack-ten touch below it in a short holding.
        {"touching jack-ten under declarer's queen",
         {"N:AKQ.K86.AKQ.QJ53 JT.9754.JT.AT987 5432.AQ3.9432.64 9876.JT2.8765.K2",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "H4", "HQ"}},
         Level::AsDealt,
         kClubs,
         1,
         Bid::None,
         Rules::Following,
         Card::Chooser},
        // Partner's queen holds over dummy's ten and West's jack is just under it.
        {"the jack doubleton under partner's queen",
         {"N:AKQ.T98.AKQ.QJ53 JT.KQ54.JT.AT987 5432.A763.432.64 9876.J2.98765.K2",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "HQ", "H3"}},
         Level::AsDealt,
         kClubs,
         1,
         Bid::None,
         Rules::Following,
         Card::Chooser},
        // Dummy's king can beat partner's ten; West was dealt three small hearts.
        {"three small hearts dealt",
         {"N:AKQ.KJ8.AKQ.QJ53 JT.T54.JT9.AT987 5432.AQ63.432.64 9876.972.8765.K2",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "HT", "H3"}},
         Level::AsDealt,
         kClubs,
         1,
         Bid::None,
         Rules::Following,
         Card::Chooser},
        // 3NT, the same first trick, a heart switch: the last rules leave the card within the
        // suit to the chooser when dummy's honours sit over West's.
        // West's king doubleton beats declarer's jack, but dummy's queen is still to play.
        {"king doubleton over declarer's jack, dummy's queen to come",
         {"N:AKQ.Q87.AKQ.QJ53 JT.T542.JT9.AT98 5432.AJ96.432.64 9876.K3.8765.K72",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "H2", "HJ"}},
         Level::AsDealt,
         kNoSuit,
         0,
         Bid::None,
         Rules::Last,
         Card::Chooser},
        // West's queen doubleton under dummy's ace-king.
        {"queen doubleton under dummy's ace-king",
         {"N:AKQ.AK9.AKQ.QJ53 JT.JT85.JT9.AT98 5432.7643.432.64 9876.Q2.8765.K72",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "H5", "H3"}},
         Level::AsDealt,
         kNoSuit,
         0,
         Bid::None,
         Rules::Last,
         Card::Chooser},
        // Queen-jack third under dummy's ace-king: no rule picks the card.
        {"queen-jack third under dummy's ace-king",
         {"N:AKQ.AK9.AKQ.QJ53 JT.T85.JT95.AT98 5432.7643.432.64 9876.QJ2.876.K72",
          kNoSuit,
          '3',
          {"C2", "C3", "CA", "C4", "H5", "H3"}},
         Level::AsDealt,
         kNoSuit,
         0,
         Bid::None,
         Rules::Last,
         Card::Chooser},
        // 3NT. West led the two from A-10-9-5-2 to East's queen; East returns the king and
        // dummy's jack-eight-seven sit over West's ten-nine: West, with the heart ace as an
        // entry, leaves the card to the chooser.
        {"our ace over partner's king, dummy's honour between our cards",
         {"N:J876.KQJ.AKQ.AKJ KQ.7652.762.7652 43.T98.JT98.QT98 AT952.A43.543.43",
          kNoSuit,
          '3',
          {"S2", "S6", "SQ", "S3", "SK", "S4"}},
         Level::Advanced,
         kSpades,
         1,
         Bid::None,
         Rules::Following,
         Card::Chooser},
        // 3NT. West led the four from J-8-7-6-4, East's queen lost to the ace; East wins the
        // heart switch and returns the ten: West's jack is just above it with the eight second
        // and the diamond ace outside.
        {"our jack just above partner's ten, the eight second, the high cards gone",
         {"N:2.KQJ.KQJT.AKQJT QT9.A76.7654.765 AK53.T982.98.982 J8764.543.A32.43",
          kNoSuit,
          '3',
          {"S4", "S2", "SQ", "SA", "H2", "H3", "HJ", "HA", "ST", "S3"}},
         Level::Standard,
         kSpades,
         3,
         Bid::None,
         Rules::Following,
         Card::Chooser},
        // 3NT. West led the five from 10-9-7-5 and East's king held, declarer keeping the
        // ace-queen; East's jack holds now over dummy's six and West's ten is below it.
        {"our own low lead, partner's jack holding over our ten",
         {"N:AKQ.643.AKQJ.AKQ 8762.KJ.762.9762 JT9.AQ82.T98.JT8 543.T975.543.543",
          kNoSuit,
          '3',
          {"H5", "H3", "HK", "H2", "HJ", "H8"}},
         Level::Standard,
         kHearts,
         4,
         Bid::None,
         Rules::Following,
         Card::Chooser},
        // 3NT. East leads the club ace, declarer and dummy are void and West holds the other
        // four clubs with the heart ace to cash.
        {"notrump, we hold the rest of the suit and an ace elsewhere",
         {"N:KQJ4.KQ5.AKQ.T98 A32.432.432.AKQJ 8765.9876.J765.7 T9.AJT.T98.65432",
          kNoSuit,
          '3',
          {"ST", "S4", "SA", "S5", "CK", "C7", "C2", "C8", "CQ", "S6", "C3", "C9", "CJ", "S7", "C4",
           "CT", "CA", "D5"}},
         Level::Standard,
         kSpades,
         9,
         Bid::None,
         Rules::Following,
         Card::ShowAndFollow},
        // 4S. West led the heart four to East's ace; East's king holds over dummy's six and
        // West holds the diamond ace.
        {"partner's king after the ace won, an ace elsewhere",
         {"N:KQJT.65.KQJ.AKQJ 54.AK72.9876.432 A9832.QJT.T32.T9 76.9843.A54.8765",
          kSpades,
          '4',
          {"H4", "H5", "HA", "HT", "HK", "HJ"}},
         Level::Standard,
         kHearts,
         3,
         Bid::None,
         Rules::Following,
         Card::ShowAndFollow},
        // 4H at the Advanced level. East wins West's diamond lead and switches to the club six;
        // West, with four trumps, holds the eight-five of clubs under dummy's ace-king-queen: no
        // rule before the last ones acts, and the card is the chooser's (the top of the
        // doubleton, as the count shows it).
        {"four trumps and a short holding under dummy's top clubs",
         {"N:QJT.QJ5.KQJT.AKQ AK43..A987.JT976 982.AKT973.6.432 765.8642.5432.85",
          kHearts,
          '4',
          {"D2", "DT", "DA", "D6", "C6", "C2"}},
         Level::Advanced,
         kDiamonds,
         1,
         Bid::None,
         Rules::LastAfterFollowingPass,
         Card::Chooser},
        // 3NT after North-South bid clubs at the three level. East won West's heart lead with
        // the ace and returns the nine; dummy's king-ten, its shortest suit, sit over West's
        // J-8-7-6: West leaves the card to the chooser rather than spend the jack.
        {"our jack under dummy's king-ten after the ace",
         {"N:AKQ4.KT3.AKQ.AKQ JT9.A9.JT98.JT98 876.Q52.7654.765 532.J8764.32.432",
          kNoSuit,
          '3',
          {"H4", "H3", "HA", "H2", "H9", "H5"}},
         Level::Standard,
         kHearts,
         3,
         Bid::NorthThreeClubs,
         Rules::LastAfterFollowingPass,
         Card::Chooser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reachRow = [&] {
            ASSERT_NO_FATAL_FAILURE(reach(c.position));
            if (c.leadSuit != kNoSuit) {
                g.leaderLetter = 'W';
                g.ledCardSuit = c.leadSuit;
                g.ledCardRank = c.leadRank;
            }
            if (c.level != Level::AsDealt) {
                g.levelBasic = 0;
                g.levelAdvanced = c.level == Level::Advanced ? 1 : 0;
            }
            prepareThirdHand();
            if (c.bid == Bid::NorthThreeClubs) {
                // Seen from West's side.
                g.bidderSeat = kWest;
                g.sideSeatLetterMark[kNorthSouth] = 'N';
                g.nsLastBid[kCallLevel] = '3';
                g.nsLastBid[kCallStrain] = 'c';
                g.nsLastBid[kCallLetter] = 'N';
            }
        };
        // The card the other routine picks in the position.
        ASSERT_NO_FATAL_FAILURE(reachRow());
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

        ASSERT_NO_FATAL_FAILURE(reachRow());
        DefenderThirdState d = entryTerms();
        if (c.bid == Bid::PartnerClubs) d.ourBid[3] = 'E';
        Flag decided = 0;
        switch (c.rules) {
            case Rules::Following:
                EXPECT_TRUE(defenderFollowingRules(d, decided));
                break;
            case Rules::Last:
                EXPECT_TRUE(defenderLastRules(d, decided));
                break;
            case Rules::LastAfterFollowingPass:
                EXPECT_FALSE(defenderFollowingRules(d, decided));
                g.curSuit = d.led;
                EXPECT_TRUE(defenderLastRules(d, decided));
                break;
        }
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), expected);
        EXPECT_EQ(g.signalSuit, shown);
    }
}

// 4S. West led the club four to East's ace, and West, with the diamond ace to cash, plays
// to East's king from J-8-3. When the king is the club king, holding over dummy's six with
// declarer's ten following and the queen still out, West shows the diamond ace with the
// lowest club, the card the suit-preference try chose, not the jack. When East has cashed the
// heart ace and goes on with the heart king, declarer's queen still out, the try aims at the
// opening-lead suit, so the card it picks is a club; it names no heart, and West follows with
// the lowest heart, not the jack.
TEST_F(DefenderThirdHandTest, PartnersKingAfterTheAceShowsTheAceOrFollowsWithTheLowestCard) {
    const struct {
        const char* name;
        Position position;
        std::string_view expected;
    } cases[] = {
        {"the club king: the club three",
         {"N:KQJT.AKQJ.KQJ.65 54.432.9876.AK72 A9832.T9.T32.QT9 76.8765.A54.J843",
          kSpades,
          '4',
          {"C4", "C5", "CA", "C9", "CK", "CT"}},
         "C3"},
        {"the heart king in another suit than the lead: the heart three",
         {"N:KQJT.T97.KQJ.Q65 54.AK4.9876.AK72 A9832.Q65.T32.T9 76.J832.A54.J843",
          kSpades,
          '4',
          {"C4", "C5", "CA", "C9", "HA", "H5", "H2", "H7", "HK", "H6"}},
         "H3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(reach(c.position));
        g.leaderLetter = 'W';
        g.ledCardSuit = kClubs;
        g.ledCardRank = 3;
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        prepareThirdHand();
        DefenderThirdState d = entryTerms();
        Flag decided = 0;
        EXPECT_TRUE(defenderFollowingRules(d, decided));
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.signalSuit, kDiamonds);
    }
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

// 2NT by South, at level Advanced. West leads a club to East's ace; East switches to his long
// diamonds and declarer wins with the ace. West holds the diamond queen short, in a suit no one
// bid, with dummy's two small diamonds: at the second trick the suit-led chooser gives the card,
// and it drops the queen under the ace so that partner's suit runs; a longer holding beside
// dummy's or a bid suit leaves the low card to the ace's plain rule.
TEST_F(DefenderThirdHandTest, ShortQueenUnderDeclarersAceAtTheSecondTrick) {
    const struct {
        const char* name;
        std::string_view deal;
        bool diamondsBid;
        const char* expected;
    } cases[] = {
        {"queen doubleton: unblocked",
         "N:KQ432.874.54.763 AJ5.653.JT9873.A 76.AKQ2.AK6.KQJ2 T98.JT9.Q2.T9854", false, "DQ"},
        {"queen third: unblocked",
         "N:KQ432.874.54.763 AJ5.653.J9832.A5 76.AKQ2.AK6.KQJ2 T98.JT9.QT7.T984", false, "DQ"},
        {"a suit they bid: low",
         "N:KQ432.874.54.763 AJ5.653.J9832.A5 76.AKQ2.AK6.KQJ2 T98.JT9.QT7.T984", true, "D7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '2');
        g.levelAdvanced = 1;
        if (c.diamondsBid) g.auctionSuits[1] = kDiamonds;
        ASSERT_TRUE(playTrick({"CT", "C3", "CA", "C2"}));
        ASSERT_TRUE(playCard("D3"));
        ASSERT_TRUE(playCard("DA"));
        EXPECT_EQ(thirdHandCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}
