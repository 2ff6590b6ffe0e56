// The ruffs of a declaring side void in the suit led that read the contract's margin and the
// opponents' marks, and the questions they ask about the trumps still out.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/play/void_play/late_ruff_rules.h"
#include "engine/play/void_play/play_when_void.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class LateRuffRulesTest : public RecordTest {
protected:
    // Dummy (West), void in the suit led, ruffs under the void rules: the card played and the
    // trick's winner are the trump named.
    void expectDummyRuffsWith(const char* card, Rank rank) {
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), card);
        EXPECT_EQ(g.trickWinningCard.seat, kWest);
        EXPECT_EQ(g.trickWinningCard.rank, rank);
    }
};

// 6H by East, West dummy with the king-queen-jack-ten-nine-eight of hearts. North wins the
// spade lead and leads the club queen; East, void in clubs, holds the ace-five-four of hearts:
// one more trick to the opponents sets the slam.
constexpr std::string_view kSlamDeal =
    "N:AKQJ.76.876.QJT9 5432.A54.AKQJT9. 876.32.54.875432 T9.KQJT98.32.AK6";

void eastVoidInClubs() {
    ASSERT_TRUE(dealFromPbn(kSlamDeal));
    startPlayForTest(kEast, kHearts, '6');
    ASSERT_TRUE(playTrick({"S8", "S9", "SA", "S2"}));
    ASSERT_TRUE(playCard("CQ"));
    loadSeatToPlay();
}

TEST_F(LateRuffRulesTest, AtRiskSecondHandRuffsHighOnlyWhenTheNextHandRuffsTheSuit) {
    const struct {
        const char* name;
        bool southMarkedInClubs;
        const char* expected;
    } cases[] = {
        // South has shown out of clubs: a low ruff could be over-ruffed, the ace goes on.
        {"left-hand opponent marked as ruffing clubs", true, "HA"},
        // Nothing tells that South ruffs: the low ruff.
        {"no mark", false, "H4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastVoidInClubs();
        g.trickShownOut[seatIndexNSEW(kSouth)][kClubs] = c.southMarkedInClubs ? 1 : 0;
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(LateRuffRulesTest, FewCardsOutCountsTheCardsNeitherHeldByTheSideNorPlayed) {
    const struct {
        const char* name;
        Suit suit;
        bool expected;
    } cases[] = {
        {"hearts: nine held by the side, four out", kHearts, true},
        {"spades: four held and four played, five out", kSpades, false},
        {"clubs: three held and one played, nine out", kClubs, false},
    };
    eastVoidInClubs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.curSuit = c.suit;
        EXPECT_EQ(fewCardsOutInCurrentSuit(), c.expected);
    }
}

// 4H by East, West dummy. North wins the spade lead and leads the club ace; East (king-queen-
// jack of hearts) and West (ace-five-four-three-two) are both void in clubs, West's trumps below
// East's and no side suit where East is void with West's top cards.
constexpr std::string_view kBothVoidDeal =
    "N:AKQJ.T9.4.AKQ987 5432.KQJ.AKQJT9. 6.876.32.JT65432 T987.A5432.8765.";

TEST_F(LateRuffRulesTest, SecondHandOverPartnersLowerTrumpsLeavesTheCardToTheChooserAboveBasic) {
    const struct {
        const char* name;
        Flag basic;
        const char* expected;
    } cases[] = {
        // Above the basic level the general chooser decides: a spade goes.
        {"advanced or standard play: the general chooser", 0, "S3"},
        // At the basic level the rule does not apply and the low ruff follows.
        {"basic play: the low ruff", 1, "HJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kBothVoidDeal));
        startPlayForTest(kEast, kHearts, '4');
        ASSERT_TRUE(playTrick({"S6", "S7", "SA", "S2"}));
        ASSERT_TRUE(playCard("CA"));
        loadSeatToPlay();
        g.levelBasic = c.basic;
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4S by East, West dummy with the eight-four-two of spades and no club; East holds the
// ace-king-queen-nine-five. South leads the club ace, king and queen, each winning, and then
// the jack: West, second to play, is void. Ten clubs are played.
constexpr std::string_view kEarlyRuffTwoClubsLeftDeal =
    "N:JT7.T98.T98.5432 AKQ95.43.3.T9876 63.765.7654.AKQJ 842.AKQJ2.AKQJ2.";
// The same with East's club six and North's diamond eight exchanged: East keeps one club.
constexpr std::string_view kEarlyRuffOneClubLeftDeal =
    "N:JT7.T98.T9.65432 AKQ95.43.83.T987 63.765.7654.AKQJ 842.AKQJ2.AKQJ2.";

TEST_F(LateRuffRulesTest, EarlyInThePlayTheTopRuffWaitsWhateverPartnerHoldsOfTheSuit) {
    const struct {
        const char* name;
        std::string_view deal;
    } cases[] = {
        {"partner with one club left", kEarlyRuffOneClubLeftDeal},
        // West holds no club of its own: partner's two do not make the top ruff early.
        {"partner with two clubs left", kEarlyRuffTwoClubsLeftDeal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kSpades, '4');
        g.ledCardSuit = kClubs;
        g.ledCardRank = kAce;
        g.leaderLetter = seatLetter(kSouth);
        ASSERT_TRUE(playTrick({"CA", "H2", "C2", "C7"}));
        ASSERT_TRUE(playTrick({"CK", "D2", "C3", "C8"}));
        ASSERT_TRUE(playTrick({"CQ", "DJ", "C4", "C9"}));
        ASSERT_TRUE(playCard("CJ"));
        loadSeatToPlay();
        g.levelAdvanced = 1;
        g.planTrickTarget = 8;
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), "S2");
    }
}

TEST_F(LateRuffRulesTest, TheHighRuffUnderTheTopTrumpsNeedsEveryCardOfTheSuitLedPlayed) {
    // 4S by East, West dummy with the ace-king-queen-two of spades and no club; East holds the
    // jack and five more. South leads the club ace, king and queen, each winning, then the
    // jack; North is out of clubs and East keeps the ten-six-five. With an earlier rule's
    // trump plan on record (its flag set), the ruff with the ace waits until no club is left
    // outside West's own hand and the played cards: East's three are not West's, and West
    // ruffs low.
    ASSERT_TRUE(dealFromPbn(
        "N:4.7653.65432.432 J98765.4..T98765 T3.T98.T987.AKQJ AKQ2.AKQJ2.AKQJ."));
    startPlayForTest(kEast, kSpades, '4');
    ASSERT_TRUE(playTrick({"CA", "H2", "C2", "C7"}));
    ASSERT_TRUE(playTrick({"CK", "DJ", "C3", "C8"}));
    ASSERT_TRUE(playTrick({"CQ", "HJ", "C4", "C9"}));
    ASSERT_TRUE(playCard("CJ"));
    loadSeatToPlay();
    g.playRuleFlagC = 1;
    Flag decided = 0;
    playWhenVoidInSuitLed(decided);
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "S2");
}

// 4H by South, North dummy with the ace-king-five-four of hearts and no club; South holds the
// queen-jack-nine-two and no side master once his bare spade ace has won the lead. South leads
// a club; West follows and North, third to play, is void.
constexpr std::string_view kDummyKingSecondDeal =
    "N:8765.AK54.87654. KQJ9.T87.AKT.AKQ A.QJ92.QJ32.8765 T432.63.9.JT9432";

TEST_F(LateRuffRulesTest, DummysTopRuffTowardsThePlannedSuitNeedsASuitPlanned) {
    // With declarer's plan on record (its flag set) and the noted suit its suit, dummy ruffs
    // with the ace towards it. With no suit planned and none noted, the two blank notes are
    // no plan: the top ruff for a plan does not come into it, and dummy ruffs low.
    const struct {
        const char* name;
        Suit planned;
        const char* expected;
    } cases[] = {
        {"diamonds planned and noted: the ace", kDiamonds, "HA"},
        {"no suit planned nor noted: the low ruff", kNoSuit, "H4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kDummyKingSecondDeal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"S4", "S5", "S9", "SA"}));
        ASSERT_TRUE(playCard("C5"));
        ASSERT_TRUE(playCard("C2"));
        loadSeatToPlay();
        g.levelAdvanced = 1;
        g.playRuleFlagB = 0;
        g.trumpSafetyFlag = 0;
        g.planTrickTarget = 8;
        g.planSeat = kSouth;
        g.planFlag = 1;
        g.planSuit = c.planned;
        g.chosenSuitMemo = c.planned;
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4H by East, West dummy with the nine-eight-seven-five of hearts and no diamond left; East
// holds the ace-king-ten-six-three. After three tricks East leads the diamond jack and South
// plays the six: partner is winning, four trumps are out and the contract is safe. R14 ruffs
// with the card chooser's trump, the top of dummy's nine-eight-seven: the nine is the card
// played and the trick's winner, not the five the cursor held from the chooser's first look.
constexpr std::string_view kDummyRuffsPartnersJackDeal =
    "N:QJ86.2.K98543.97 A.AKT63.JT72.Q84 T542.QJ4.AQ6.A63 K973.9875..KJT52";

TEST_F(LateRuffRulesTest, RuffOverPartnersWinnerPlaysTheChoosersTopOfSequence) {
    ASSERT_TRUE(dealFromPbn(kDummyRuffsPartnersJackDeal));
    startPlayForTest(kEast, kHearts, '4');
    ASSERT_TRUE(playTrick({"CA", "C2", "C9", "C4"}));
    ASSERT_TRUE(playTrick({"C6", "C5", "C7", "C8"}));
    ASSERT_TRUE(playTrick({"SA", "S2", "S3", "S6"}));
    ASSERT_TRUE(playCard("DJ"));
    ASSERT_TRUE(playCard("D6"));
    loadSeatToPlay();
    ASSERT_EQ(seatToPlay(), kWest);
    g.levelAdvanced = 1;
    expectDummyRuffsWith("H9", kNine);
}

// 4H by East, West dummy with the king-queen-jack-five of hearts and no diamond; North, on
// West's left, holds no diamond either and is marked as ruffing them. East wins the spade lead
// and leads the diamond jack, South plays low: partner is winning at the third hand with few
// trumps out, so R12 ruffs with the card chooser's trump, the king at the top of dummy's
// king-queen-jack, not the five.
constexpr std::string_view kDummyRuffsAheadOfTheRufferDeal =
    "N:QJT865.A2..A9763 A.T9863.JT72.Q84 42.74.AKQ986543. K973.KQJ5..KJT52";

TEST_F(LateRuffRulesTest, RuffAheadOfTheMarkedRufferPlaysTheChoosersTopOfSequence) {
    ASSERT_TRUE(dealFromPbn(kDummyRuffsAheadOfTheRufferDeal));
    startPlayForTest(kEast, kHearts, '4');
    ASSERT_TRUE(playTrick({"S4", "S3", "S8", "SA"}));
    ASSERT_TRUE(playCard("DJ"));
    ASSERT_TRUE(playCard("D3"));
    loadSeatToPlay();
    ASSERT_EQ(seatToPlay(), kWest);
    g.trumpSafetyFlag = 1;
    g.trickShownOut[seatIndexNSEW(kNorth)][kDiamonds] = 1;
    expectDummyRuffsWith("HK", kKing);
}

// 4S by East, West dummy with the four-three-two of spades, the ace-eight-two of hearts and
// seven clubs; East holds the ace-king-queen-jack-five of spades, the seven-six-five of hearts
// and five diamonds, no club. North wins the first trick with the spade nine and leads the
// club king: East, second to play, is void. The trump-play choice finds clubs, East's void
// where dummy is long, and hearts to cash with dummy's ace.
constexpr std::string_view kRuffOrCashDeal =
    "N:T9.KQJ.QJT9.AKQJ AKQJ5.765.AK432. 876.T943.8765.T2 432.A82..9876543";

TEST_F(LateRuffRulesTest, TheTrumpPlayChoiceTakesTheLowRuffToTheSuitItAnswers) {
    const struct {
        const char* name;
        Flag advanced;
        Flag trumpPlanNoted;
        const char* expected;
    } cases[] = {
        // At the advanced level the choice is asked: the lowest heart goes, not the low ruff.
        {"advanced: the lowest card of the suit to cash", 1, 0, "H5"},
        // Below it, or with a trump plan on record already, the choice is not asked.
        {"intermediate: the low ruff", 0, 0, "SJ"},
        {"a trump plan on record: the low ruff", 1, 1, "SJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kRuffOrCashDeal));
        startPlayForTest(kEast, kSpades, '4');
        ASSERT_TRUE(playTrick({"S6", "S2", "S9", "S5"}));
        ASSERT_TRUE(playCard("CK"));
        loadSeatToPlay();
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = c.advanced;
        g.levelIntermediate = c.advanced ? 0 : 1;
        g.playRuleFlagC = c.trumpPlanNoted;
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// 4S by East, West dummy with the jack-ten-nine-six-two of spades, the bare heart ace and four
// diamonds; East holds the ace-queen-four-three of spades and nine clubs, no red card. North
// holds the spade king. North wins the diamond lead with the jack and leads the diamond ace:
// East, second to play, is void. With the side's trump plan on record, East's queen as good as
// dummy's ten and the king out, the ruff goes with the second-lowest trump, the four.
constexpr std::string_view kSecondLowestRuffDeal =
    "N:K8.KQJT98.AKQJT. AQ43...AKQJT7654 75.765432.9876.2 JT962.A.5432.983";

TEST_F(LateRuffRulesTest, TheTrumpPlanNotedByTheTrumpPlayChoiceKeepsTheLowRuff) {
    const struct {
        const char* name;
        Flag advanced;
        const char* expected;
    } cases[] = {
        // At the advanced level the trump-play choice is asked first: dummy's bare heart ace in
        // East's void makes it note the trump plan, and with the plan on record the ruff stays
        // the lowest trump.
        {"advanced: the plan noted, the low ruff", 1, "S3"},
        // Below it the choice is not asked: the second-lowest trump.
        {"intermediate: the second-lowest trump", 0, "S4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kSecondLowestRuffDeal));
        startPlayForTest(kEast, kSpades, '4');
        ASSERT_TRUE(playTrick({"D6", "D2", "DJ", "C4"}));
        ASSERT_TRUE(playCard("DA"));
        loadSeatToPlay();
        ASSERT_EQ(seatToPlay(), kEast);
        g.levelAdvanced = c.advanced;
        g.levelIntermediate = c.advanced ? 0 : 1;
        g.planTrickTarget = 9;
        g.solidSuitRunEwBySuit[kSpades].flag = 1;
        Flag decided = 0;
        playWhenVoidInSuitLed(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.playRuleFlagC, c.advanced);
    }
}

// 4S by East, West dummy with the ace-king-queen-jack-five of spades, the seven-six-five of
// hearts and five diamonds, no club; East holds the four-three-two of spades, the ace-eight-
// four-two of hearts and six clubs. South wins the first trick with the spade nine and leads the
// club jack: dummy, second to play, is void, and the trump-play choice finds hearts to cash with
// declarer's ace. Dummy throws the lowest of its own three hearts, not a card at declarer's
// count of four.
constexpr std::string_view kDummyRuffOrCashDeal =
    "N:876.KQJ.QJT9.AKQ 432.A842..987654 T9.T93.8765.JT32 AKQJ5.765.AK432.";

TEST_F(LateRuffRulesTest, DummyTakenToTheSuitToCashPlaysItsOwnLowestCardThere) {
    ASSERT_TRUE(dealFromPbn(kDummyRuffOrCashDeal));
    startPlayForTest(kEast, kSpades, '4');
    ASSERT_TRUE(playTrick({"S9", "S5", "S6", "S2"}));
    ASSERT_TRUE(playCard("CJ"));
    loadSeatToPlay();
    ASSERT_EQ(seatToPlay(), kWest);
    g.levelAdvanced = 1;
    Flag decided = 0;
    playWhenVoidInSuitLed(decided);
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "H5");
}

}  // namespace
