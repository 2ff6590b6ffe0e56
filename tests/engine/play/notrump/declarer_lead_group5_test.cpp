// The declaring side's memo-suit and late rules in notrump: the leader's singleton opposite
// partner's long suit headed by solid honours is led to reach it.
#include <string_view>

#include "engine/play/notrump/lead_suit_finders.h"
#include "tests/engine/play/notrump/declarer_lead_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DeclarerLeadGroup5Test : public DeclarerLeadFixture {};

// South's singleton two opposite North's seven spades headed by A-K-Q; South wins West's club
// lead with the ace.
constexpr std::string_view kSolidOpposite =
    "N:AKQ8765.32.32.32 T94.JT98.JT9.KQJ 2.AKQ4.AKQ4.A654 J3.765.8765.T987";
// North's seven spades A-K-9: the queen and the jack are out.
constexpr std::string_view kBrokenOpposite =
    "N:AK98765.32.32.32 QT4.JT98.JT9.KQJ 2.AKQ4.AKQ4.A654 J3.765.8765.T987";

TEST_F(DeclarerLeadGroup5Test, TheSingletonOppositePartnersSolidLongSuitIsLedToReachIt) {
    struct Case {
        std::string_view pbn;
        bool unblocks;
    };
    for (const Case& c : {Case{kSolidOpposite, true}, Case{kBrokenOpposite, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"CT", "C2", "CJ", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        Flag decided = 0;
        EXPECT_EQ(declarerLeadGroup5(terms, decided), LeadFlow::Next);
        const bool unblocked = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kTwo &&
                               g.chosenSuitMemo == kSpades;
        EXPECT_EQ(unblocked, c.unblocks);
    }
}

}  // namespace

namespace {

// South's four aces and North's kings, a quiet trick one of three notrump after West's club two.
constexpr std::string_view kAcesAndPoints =
    "N:QJ9876.K5.K5.876 T5.QJT9.QJT.KQJT AK3.A432.A432.A9 42.876.9876.5432";

TEST_F(DeclarerLeadGroup5Test, TheCardAsItStandsIsLedOnlyWhenTheLeaderHoldsIt) {
    struct Case {
        std::int32_t index;  // the diamond the answer fields name
        bool standsAsLead;
    };
    for (const Case& c : {Case{1, true}, Case{6, false}}) {
        SCOPED_TRACE(c.index);
        start(kAcesAndPoints, '3', {{"C2", "C6", "CT", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.ledCardRank = 1;
        g.ledCardSuit = kClubs;
        g.playMemoSuitB = kHearts;
        g.chosenSuit = kDiamonds;
        g.chosenCardIndex = c.index;
        Flag decided = 0;
        declarerLeadGroup5(terms, decided);
        if (c.standsAsLead) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(chosenRank(), kAce);
        }
        if (decided != 0) {
            EXPECT_NE(chosenRank(), kNoCard);
        }
    }
}

// South's A-K-Q fifth of spades with the jack and ten out, and A-K-Q of hearts between the
// hands; then the ten of spades in South's hand.
TEST(DeclarerLeadThreeHonourSuit, ASolidSuitMissingJackAndTenIsFoundBesideAnotherSolidSuit) {
    struct Case {
        std::string_view pbn;
        bool found;
    };
    AGlobal& g = sharedGlobal();
    for (const Case& c :
         {Case{"N:65.Q43.765.87654 JT9.JT9.AKQ.AKQJ AKQ43.AK2.432.32 872.8765.JT98.T9", true},
          Case{"N:65.Q43.765.87654 J94.JT9.AKQ.AKQJ AKQT3.AK2.432.32 872.8765.JT98.T9", false}}) {
        SCOPED_TRACE(c.pbn);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.pbn));
        startPlayForTest(kSouth, kNoSuit, '3');
        playAsSeat(kSouth);
        g.chosenSuit = kDiamonds;
        g.curSuit = kClubs;
        EXPECT_EQ(findThreeHonourSuitJackTenOut(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kSpades : kDiamonds);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

}  // namespace

namespace {

// South's J-9-4 of hearts as dealt opposite North's K-10-3, the noted suit, after South's club
// king wins West's low club at three notrump.
constexpr std::string_view kJackOppositeKing =
    "N:Q65.KT3.J843.762 9843.7652.T762.T A72.J94.AQ5.K983 KJT.AQ8.K9.AQJ54";

TEST_F(DeclarerLeadGroup5Test, DealtJackNineOppositeKingTenLeadsTheNotedSuitFromTheTop) {
    start(kJackOppositeKing, '3', {{"C4", "C2", "CT", "CK"}});
    ASSERT_EQ(g.curSeat, kSouth);
    g.playMemoSuitB = kHearts;
    g.chosenSuit = kHearts;
    Flag decided = 0;
    declarerLeadGroup5(terms, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(chosenRank(), kJack);
}

}  // namespace

namespace {

// North, dummy in South's two notrump, wins the second spade with the ace; hearts are the kept
// notrump suit and spades the side's noted suit. North's A-Q-10-8-7 of hearts beside South's
// A-K-Q-J-8 of clubs opposite North's four.
constexpr std::string_view kKeptHeartsBesideSolidClubs =
    "N:A4.AQT87.J3.7542 QJT9.43.K986.T63 7532.K.542.AKQJ8 K86.J9652.AQT7.9";

// North's fifth club for a diamond of West's (North 9-7-5-4-2 of clubs).
constexpr std::string_view kKeptHeartsBesideFiveClubs =
    "N:A4.AQT87.J.97542 QJT9.43.K986.T63 7532.K.542.AKQJ8 K86.J9652.AQT73.";

// Rule 5.4k: the long suit with the three top honours is noted after the kept-suit rules chose
// their card (the lowest heart, North's fifth). With four clubs, the finder that notes the
// clubs would move the lead to North's fifth club, which North does not hold: the heart stays.
// With five clubs that card is North's too, and the lead goes with the clubs: the two.
TEST_F(DeclarerLeadGroup5Test, TheKeptSuitsCardMovesToTheSolidLongSuitOnlyWhereTheLeaderHoldsIt) {
    struct Case {
        const char* what;
        std::string_view deal;
        Suit suit;
        Rank rank;
    };
    const Case cases[] = {
        {"four clubs: the heart stays", kKeptHeartsBesideSolidClubs, kHearts, kSeven},
        {"five clubs: the lead goes with the clubs", kKeptHeartsBesideFiveClubs, kClubs, kTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.deal, '2', {{"S6", "S4", "S9", "S2"}, {"ST", "S3", "S8", "SA"}});
        ASSERT_EQ(g.curSeat, kNorth);
        g.playMemoSuitB = kSpades;
        g.notrumpLeadSuit = kHearts;
        Flag decided = 0;
        declarerLeadGroup5(terms, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(chosenRank(), c.rank);
        EXPECT_EQ(g.chosenSuitMemo, kClubs);
    }
}

}  // namespace
