// The declaring side's trick estimate at the start of play and the plans that follow it: the
// margin against the contract's need, the suits without the ace or king, the suits worth
// establishing in notrump, the weak suits and the honours the other hand supports.
#include <string>
#include <string_view>

#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/game/start_of_play.h"
#include "engine/play/north_defence/play_start_estimate.h"
#include "engine/play/north_defence/play_start_plans.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class PlayStartPlanningTest : public RecordTest {
protected:
    // West declares the contract on this deal (written from West); the play starts at the
    // opening lead, which runs West's start-of-play planning.
    void westDeclares(std::string_view deal, char level, char strain, bool vulnerable = false) {
        ASSERT_TRUE(dealFromPbn(deal));
        g.optStopConvAlerts = 1;
        g.ewVulnerable = vulnerable ? 1 : 0;
        g.callLevel = level;
        g.callStrain = strain;
        g.callBidder = 'W';
        g.doubleFactor = 1;
        g.redoublerLetter = kUnset;
        setCall(g.ewLastBid, std::string{level, strain, 'W'});
        recordFinalContract();
        g.trickPosition = 1;
        startPlayPhase();
        ASSERT_EQ(g.contractDeclarer, kWest);
    }

    // The planning again for West alone, with the side letters cleared first (the other
    // start-of-play planners write letters of their own).
    void replanForWest() {
        resetSeatSuitMarksD();
        loadWestHandForPlay();
        planPlayAtStart();
    }
};

// West AKQJ2.AK2.A32.32 opposite T987.Q43.K54.654: nine trumps take two losers off; clubs
// cost three (no ace, no king, no queen), diamonds one (no queen): four, halved and one
// added, two losers, eleven tricks.
constexpr std::string_view kSpadeGame = "W:AKQJ2.AK2.A32.32 - T987.Q43.K54.654 -";
// The same with dummy's heart queen elsewhere: five losers counted.
constexpr std::string_view kSpadeGameNoQueen = "W:AKQJ2.AK2.A32.32 - T987.543.K54.654 -";

TEST_F(PlayStartPlanningTest, TrumpEstimateGivesTheMarginEitherWay) {
    struct Case {
        const char* what;
        std::string_view deal;
        char level;
        bool vulnerable;
        int tricks;
        int margin;
        int clubLosers;  // defenceCounts of clubs: two counted, reset to one when short
        bool clubMarked;
    };
    const Case cases[] = {
        {"4S: one over", kSpadeGame, '4', false, 11, 1, 2, true},
        {"5S: exactly the need", kSpadeGame, '5', false, 11, 0, 2, false},
        {"6S: one short", kSpadeGame, '6', false, 11, 1, 1, true},
        {"an odd count not vulnerable", kSpadeGameNoQueen, '5', false, 11, 0, 2, false},
        {"an odd count vulnerable is rounded up", kSpadeGameNoQueen, '5', true, 10, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        westDeclares(c.deal, c.level, 's', c.vulnerable);
        EXPECT_EQ(g.declarerPlanPair[2], c.tricks);
        EXPECT_EQ(g.declarerPlanPair[1], 0);
        EXPECT_EQ(g.planTrickMargin, c.margin);
        EXPECT_EQ(g.defenceCounts[kClubs], c.clubLosers);
        // Off the need, the suit without an ace is marked (dummy's clubs top West's, so only
        // row B); the suits headed by an ace never are.
        EXPECT_EQ(g.defencePlanMarks[2][kClubs], c.clubMarked ? 1 : 0);
        EXPECT_EQ(g.defencePlanMarks[1][kClubs], 0);
        for (Suit suit : {kSpades, kHearts, kDiamonds}) {
            EXPECT_EQ(g.defencePlanMarks[2][suit], 0) << "suit " << suit;
        }
        // Every suit without an ace on top carries a loser flag (order S, H, D, C).
        EXPECT_EQ(g.defenceSuitFlags[4], 1);
        EXPECT_EQ(g.defenceSuitFlags[1] + g.defenceSuitFlags[2] + g.defenceSuitFlags[3], 0);
    }
}

TEST_F(PlayStartPlanningTest, TrumpContractFindsTheShortestWeakSuit) {
    // Clubs (five cards, no honour) beat diamonds (six cards, ace and king); hearts hold three
    // honours and spades are trumps.
    westDeclares(kSpadeGame, '4', 's');
    EXPECT_EQ(g.weakShortSuit, kClubs);
    // Two weak suits of six cards each: no single weakest.
    westDeclares("W:AKQJ2.AK2.A32.32 - T98.Q43.K54.7654 -", '4', 's');
    EXPECT_EQ(g.weakShortSuit, 0);
}

// 3NT by West, A2.432.AKQJ.KQJ2 opposite 43.65.T9876.A543: spades and hearts lose two and
// three, diamonds and clubs none: five losers, eight tricks, one short.
constexpr std::string_view kNotrumpGame = "W:A2.432.AKQJ.KQJ2 - 43.65.T9876.A543 -";

TEST_F(PlayStartPlanningTest, NotrumpEstimateMarksSuitsAndSideLetters) {
    westDeclares(kNotrumpGame, '3', 't');
    EXPECT_EQ(g.declarerPlanPair[2], 8);
    EXPECT_EQ(g.planTrickMargin, 1);
    EXPECT_EQ(g.playMemoFlags, 1);
    // Diamonds (ace with a queen third opposite five) and clubs (dummy's ace opposite a
    // jack third) are worth establishing; spades and hearts are not (order S, H, D, C).
    EXPECT_EQ(g.bestSuitMarks[3], 1);
    EXPECT_EQ(g.bestSuitMarks[4], 1);
    EXPECT_EQ(g.bestSuitMarks[1], 0);
    EXPECT_EQ(g.bestSuitMarks[2], 0);
    // Short of the need, the kingless suits are reset to one loser.
    EXPECT_EQ(g.defenceCounts[kSpades], 1);
    EXPECT_EQ(g.defenceCounts[kHearts], 1);
    // Hearts carry losers without an ace; the diamond loser was taken back for the king.
    EXPECT_EQ(g.defenceSuitFlags[2], 1);
    EXPECT_EQ(g.defenceSuitFlags[1] + g.defenceSuitFlags[3] + g.defenceSuitFlags[4], 0);
    // The ace of spades with a small second opposite small cards: East-West's letters.
    replanForWest();
    EXPECT_EQ(g.seatSuitMarksD[3][kSpades], 'E');
    EXPECT_EQ(g.seatSuitMarksD[4][kSpades], 'W');
    for (Suit suit : {kHearts, kClubs, kDiamonds}) {
        EXPECT_NE(g.seatSuitMarksD[4][suit], 'W') << "suit " << suit;
    }
    // Hearts, five cards without an ace and unguarded, are where the defence can run.
    EXPECT_EQ(g.playMemoSuitB, kHearts);
    EXPECT_EQ(g.auctionFlagI, 1);
}

TEST_F(PlayStartPlanningTest, NotrumpAtTheNeedWritesNoSideLetters) {
    westDeclares(kNotrumpGame, '2', 't');
    EXPECT_EQ(g.planTrickMargin, 0);
    EXPECT_EQ(g.playMemoFlags, 0);
    replanForWest();
    EXPECT_NE(g.seatSuitMarksD[4][kSpades], 'W');
}

TEST_F(PlayStartPlanningTest, NotrumpWeakSuitGuardedByHonoursIsNotNoted) {
    // King-queen-small of hearts guards them; clubs then carry the ace, diamonds length.
    westDeclares("W:A2.KQ2.AKQ2.KQJ2 - 43.65.T9876.A543 -", '3', 't');
    EXPECT_EQ(g.playMemoSuitB, 0);
}

class SupportedHonoursTest : public RecordTest {};

TEST_F(SupportedHonoursTest, ThreeAreEnoughFourNeedASlamOrAFlatDummy) {
    struct Case {
        const char* what;
        const char* dummyHearts;
        const char* dummyClubs;
        char level;
        bool supported;
    };
    // Dummy's ace of spades and ace of diamonds opposite the seat's cards, its king of hearts
    // and of clubs opposite the seat's ace-small.
    const Case cases[] = {
        {"four, flat dummy, game", "K32", "K32", '4', true},
        {"four, 4-4-3-2 dummy, game", "K432", "K2", '4', false},
        {"four, 4-4-3-2 dummy, slam", "K432", "K2", '6', true},
        {"three: no club honour", "K432", "32", '4', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayContract(kWest, kSpades);
        g.curSeat = kWest;
        g.callLevel = c.level;
        setHolding(kEast, kSpades, "A432");
        setHolding(kEast, kHearts, c.dummyHearts);
        setHolding(kEast, kDiamonds, "A32");
        setHolding(kEast, kClubs, c.dummyClubs);
        setHolding(kWest, kSpades, "5");
        setHolding(kWest, kHearts, "A5");
        setHolding(kWest, kDiamonds, "54");
        setHolding(kWest, kClubs, "A5");
        EXPECT_EQ(countSupportedHonours(0), c.supported);
    }
}

}  // namespace
