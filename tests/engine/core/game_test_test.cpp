// The bidding's game test and the small hand tests: game by level and by a part score, the
// strain of our stage, the suit finders and the suit-quality tests, on hands in PBN notation
// (spades.hearts.diamonds.clubs) held by South.
#include "engine/core/game_test.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/scoring.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using GameTest = BiddingTest;

// ---- Game by level -------------------------------------------------------------------------

struct LevelCase {
    const char* call;
    bool game;
};

const LevelCase kLevels[] = {
    {"3tN", true}, {"2tN", false}, {"4sN", true},  {"4hE", true},  {"3sN", false},
    {"5dN", true}, {"5cW", true},  {"4dN", false}, {"4cS", false}, {"2sN", false},
    {"6cN", true}, {"7tE", true},  {"1tN", false},
};

class GameByLevelTest : public BiddingTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GameByLevelTest, ThreeNotrumpFourOfAMajorFiveOfAMinor) {
    resetRubber();
    setCurrentCall(GetParam().call);
    EXPECT_EQ(isGameContract(), GetParam().game) << GetParam().call;
}

INSTANTIATE_TEST_SUITE_P(Calls, GameByLevelTest, ::testing::ValuesIn(kLevels));

// ---- Game by a part score ------------------------------------------------------------------

// North-South hold a part score in game 1; partner North has bid 2H, the suit our stage
// settled on, and East has passed. Each case changes one thing.
struct PartScoreCase {
    const char* name;
    std::int32_t partScore;
    char partnerStrain;
    bool eastPassed;
    char slamAsk;
    bool replay;
    bool game;
};

const PartScoreCase kPartScores[] = {
    {"SeventyAndTwoHeartsIsGame", 70, 'h', true, ' ', false, true},
    {"ThirtyAndTwoHeartsIsNot", 30, 'h', true, ' ', false, false},
    {"PartnerInAnotherStrain", 70, 's', true, ' ', false, false},
    {"OpponentHasNotPassed", 70, 'h', false, ' ', false, false},
    {"InsideASlamConversation", 70, 'h', true, '1', false, false},
    {"ReplayFallsBackToTheLevel", 70, 'h', true, ' ', true, false},
};

class GameByPartScoreTest : public BiddingTest,
                            public ::testing::WithParamInterface<PartScoreCase> {};

TEST_P(GameByPartScoreTest, CountsThePartScoreOnlyInTheAgreedStrain) {
    const PartScoreCase& c = GetParam();
    resetRubber();
    g.scoreRows[1][1] = c.partScore;
    g.scoreRows[1][6] = c.partScore;
    setCall(g.nsLastBid, "2hN");
    setCall(g.nsLastCall, std::string{'2', c.partnerStrain, 'N'});
    g.nsCallStage = 2;
    g.nsSlamAskState = c.slamAsk;
    g.southPassCount = c.eastPassed ? 1 : 0;
    g.noScoreMode = c.replay ? 1 : 0;
    setCurrentCall("2hN");
    g.gameContractMark = 1;

    EXPECT_EQ(isGameContract(), c.game);
    // The question leaves the score sheet alone.
    EXPECT_EQ(g.gameRowFlags[1], 1);
    EXPECT_EQ(g.gameRowFlags[2], 0);
    EXPECT_EQ(g.gameContractMark, 0);
    EXPECT_EQ(g.callTrickValue, c.eastPassed && !c.replay ? 60 : 0);
}

INSTANTIATE_TEST_SUITE_P(Auctions, GameByPartScoreTest, ::testing::ValuesIn(kPartScores),
                         [](const auto& info) { return std::string(info.param.name); });

// A part score that the current call would complete counts only in a strain our stage named:
// after partner's pass our saved call can hold the pass's blank strain ('b'), the same blank
// partner's last call reads as, and two blanks name no strain in common.
TEST_F(GameTest, PartScoreNeedsAStrainOfOurs) {
    resetRubber();
    g.scoreRows[1][1] = 70;
    g.scoreRows[1][6] = 70;
    setCall(g.nsLastBid, "1cS");
    setCall(g.nsSavedCallA, "0b ");  // our side's bid recorded from partner's pass
    setCall(g.nsLastCall, "0b ");    // partner passed
    g.nsCallStage = 3;
    g.nsSlamAskState = ' ';
    g.southPassCount = 1;
    setCurrentCall("2hE");
    EXPECT_FALSE(isGameContract());
}

TEST_F(GameTest, StrainOfOurStage) {
    setCall(g.nsLastBid, "2hN");
    setCall(g.nsSavedCallA, "1cS");
    setCall(g.nsSavedCallD, "2dN");
    setCall(g.nsSavedCallE, "3sS");
    setCall(g.nsSavedCallF, "4tN");
    const std::pair<std::int32_t, char> stages[] = {{0, ' '}, {1, ' '}, {2, 'h'}, {3, 'c'},
                                                    {4, 'd'}, {5, 's'}, {6, 't'}, {7, ' '}};
    for (const auto& [stage, strain] : stages) {
        g.nsCallStage = stage;
        CallChars buffer{};
        char saved = 0;
        EXPECT_EQ(ourStrainByStage(buffer, saved), strain) << "stage " << stage;
        EXPECT_EQ(callText(buffer), "2hN");
        EXPECT_EQ(saved, 'd');
    }
}

// ---- Suit finders --------------------------------------------------------------------------

struct HandCase {
    const char* hand;
    char answer;
};

TEST_F(GameTest, DoubletonSuits) {
    const HandCase doubletons[] = {
        {"AQ32.K5.A9843.76", 'h'},  // hearts and clubs: hearts first
        {"AQ32.Q5.A9843.K6", 'h'}, {"A32.K5.QJ4.A9876", 'h'},
        {"AQ32.K54.A93.876", '0'}, {"AQ.K543.A93.8765", 's'},
    };
    for (const auto& c : doubletons) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(doubletonSuitChar(), c.answer) << c.hand;
    }
    const HandCase kingDoubletons[] = {
        {"AQ32.K5.A9843.76", 'h'},
        {"AQ32.Q5.A9843.K6", 'c'},
        {"AK.Q5.A98432.876", '0'},
    };
    for (const auto& c : kingDoubletons) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(kingDoubletonSuit(), c.answer) << c.hand;
    }
}

TEST_F(GameTest, OtherFiveCardSuitBesideALongOne) {
    const HandCase cases[] = {
        {"AKQJ32.5.KQ987.4", 'd'},  // 6-5: the five-card suit
        {"AK432.KQ987.2.32", 'h'},  // 5-5: the one the two-suiter does not name first
        {"2.AK432.3.KQ9876", 'h'},  // 6-5 with the clubs longer
        {"AK432.KQ98.32.32", '0'},  // 5-4: no long suit
        {"AKQ432.KQ98.32.2", '0'},  // 6-4: no other five
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(firstOtherFiveCardSuit(), c.answer) << c.hand;
    }
}

TEST_F(GameTest, TransferToAGoodMinor) {
    const HandCase cases[] = {
        {"32.5432.A2.KQT32", 'h'},  // clubs K-Q-10
        {"32.5432.AJ765.K2", 's'},  // diamonds A-J
        {"32.54.AJ765.KQT3", 's'},  // only four clubs
        {"32.543.QJ2.Q9832", 'b'},  // clubs with the nine second
        {"AKQ2.543.J72.932", 'b'},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(minorTransferStrain(), c.answer) << c.hand;
    }
}

TEST_F(GameTest, SideSuitBesideTheMainSuit) {
    ASSERT_TRUE(actWithHand("AK432.J432.2.A32"));
    EXPECT_EQ(firstSideSuitWithHonour(), 'b');  // no suit bid yet
    setCall(g.nsLastBid, "1sS");
    EXPECT_EQ(firstSideSuitWithHonour(), 'h');
    setCall(g.nsLastBid, "1hS");
    EXPECT_EQ(firstSideSuitWithHonour(), 's');
    setCall(g.nsLastBid, "1tS");
    EXPECT_EQ(firstSideSuitWithHonour(), 'b');
}

TEST_F(GameTest, HigherSuitAboveTheCurrentCall) {
    ASSERT_TRUE(actWithHand("J432.AQ32.2.K432"));
    setCall(g.nsLastBid, "1hS");
    setCurrentCall("2dW");
    EXPECT_EQ(higherSuitToBid(), 's');  // hearts are our own suit
    setCurrentCall("2sW");
    EXPECT_EQ(higherSuitToBid(), 'b');
    setCurrentCall("1cW");
    EXPECT_EQ(higherSuitToBid(), 's');  // clubs are not above the call, diamonds too short
}

TEST_F(GameTest, FiveCardSuitOutsideTheirsAndOurs) {
    ASSERT_TRUE(actWithHand("AK2.QJ432.AT932."));
    setCall(g.nsLastBid, "1sS");
    setCall(g.ewLastBid, "2hE");
    g.ewLastBidStrain = 'h';
    EXPECT_EQ(bidSuitChoiceA(), 'd');  // A-10-9
    ASSERT_TRUE(actWithHand("AK2.QJ432.A8732."));
    setCall(g.nsLastBid, "1sS");
    setCall(g.ewLastBid, "2hE");
    g.ewLastBidStrain = 'h';
    EXPECT_EQ(bidSuitChoiceA(), 'b');
}

TEST_F(GameTest, TheirRecordedStrain) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1hE", 1}, {"1dW", 2}, {"1sE", 3}, {"1cW", 4}, {"1tE", -1}, {"   ", -1},
    };
    for (const auto& [call, code] : cases) {
        setCall(g.ewSavedCallA, call);
        EXPECT_EQ(theirRecordedStrainCode(), code) << call;
    }
    setCall(g.ewSavedCallA, "2cE");
    g.ewAskedStayman = 1;
    EXPECT_EQ(theirRecordedStrainCode(), -1);
}

TEST_F(GameTest, OtherMajors) {
    g.ewLastBidStrain = 's';
    EXPECT_EQ(otherMajorThanTheirStrain(), 'h');
    g.ewLastBidStrain = 'h';
    EXPECT_EQ(otherMajorThanTheirStrain(), 's');
    g.ewLastBidStrain = 'c';
    EXPECT_EQ(otherMajorThanTheirStrain(), 's');
    setCall(g.nsLastCall, "2sN");
    EXPECT_EQ(otherMajorThanOurLastCall(), 'h');
    setCall(g.nsLastCall, "2hN");
    EXPECT_EQ(otherMajorThanOurLastCall(), 's');
    EXPECT_EQ(spadeMarker(), 's');
}

// ---- Flags and counts ------------------------------------------------------------------------

TEST_F(GameTest, ShortInTheirSuit) {
    ASSERT_TRUE(actWithHand("AK432.2.A9843.76"));
    g.ewLastBidStrain = 'h';
    EXPECT_TRUE(shortInTheirStrain());
    g.ewLastBidStrain = 'c';
    EXPECT_FALSE(shortInTheirStrain());
    g.ewLastBidStrain = 't';
    EXPECT_FALSE(shortInTheirStrain());
    g.ewLastBidStrain = ' ';
    EXPECT_FALSE(shortInTheirStrain());
}

TEST_F(GameTest, GoodLongSuitWithTheKing) {
    const std::pair<const char*, bool> cases[] = {
        {"AKJ32.432.432.32", true},   // A-K-J five times
        {"AKT32.432.432.32", false},  // the jack missing
        {"32.KQJ432.432.32", true},   // K-Q-J six times
        {"32.KQJ43.5432.32", false},  // only five headed by the king
        {"432.32.AK2.AKJ32", true},
    };
    for (const auto& [hand, good] : cases) {
        ASSERT_TRUE(actWithHand(hand));
        EXPECT_EQ(goodLongSuitWithKing(), good) << hand;
    }
}

TEST_F(GameTest, TopHonoursByRank) {
    ASSERT_TRUE(actWithHand("AK2.QJ3.KQ4.A543"));
    EXPECT_EQ(countTopHonoursOfRank(kAce), 2);
    EXPECT_EQ(countTopHonoursOfRank(kKing), 2);
    EXPECT_EQ(countTopHonoursOfRank(kQueen), 2);
    EXPECT_EQ(countTopHonoursOfRank(kJack), 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
    ASSERT_TRUE(actWithHand("AKQ2.KQ3.J54.Q32"));
    EXPECT_EQ(countTopHonoursOfRank(kQueen), 3);  // the queen third counts
}

TEST_F(GameTest, StrongOpeningMarkOfTheActingSide) {
    g.nsStrongOpeningMark = 1;
    const std::pair<Seat, Flag> cases[] = {
        {kNorth, 1}, {kSouth, 1}, {kEast, 0}, {kWest, 0}, {0, 0}};
    for (const auto& [seat, mark] : cases) {
        g.bidderSeat = seat;
        EXPECT_EQ(ourStrongOpeningMark(), mark) << seat;
    }
    g.ewStrongOpeningMark = 1;
    g.bidderSeat = kWest;
    EXPECT_EQ(ourStrongOpeningMark(), 1);
}

TEST_F(GameTest, MarkedSuitsPattern) {
    // suitBidInAuction is kept spades, hearts, diamonds, clubs.
    const std::pair<std::array<Flag, 4>, bool> cases[] = {
        {{1, 1, 1, 0}, true},  {{0, 1, 1, 1}, true}, {{1, 0, 1, 0}, false},
        {{1, 1, 0, 1}, false}, {{1, 1, 1, 1}, true},
    };
    for (const auto& [marks, expected] : cases) {
        for (std::size_t suit = 1; suit <= 4; ++suit) g.suitBidInAuction[suit] = marks[suit - 1];
        EXPECT_EQ(markedSuitsPatternTest(), expected);
    }
}

TEST_F(GameTest, BothUnbidSuits) {
    ASSERT_TRUE(actWithHand("AJ32.2.32.KQ9876"));
    setCall(g.ewLastBid, "2hE");
    setCall(g.ewSavedCallA, "1dW");
    EXPECT_TRUE(holdsBothUnbidSuits());
    setCall(g.ewSavedCallA, "1hW");
    EXPECT_FALSE(holdsBothUnbidSuits());  // only one suit named
    setCall(g.ewSavedCallA, "1cW");
    EXPECT_FALSE(holdsBothUnbidSuits());  // diamonds are short
}

TEST_F(GameTest, MajorStoppers) {
    ASSERT_TRUE(actWithHand("K2.Q32.J5432.A32"));
    g.curSuit = kClubs;
    EXPECT_TRUE(bothMajorsStopped());
    EXPECT_EQ(g.curSuit, kClubs);
    setCall(g.nsLastCall, "1hN");
    EXPECT_TRUE(otherMajorStopped());
    ASSERT_TRUE(actWithHand("K2.J32.Q5432.A32"));
    EXPECT_FALSE(bothMajorsStopped());
    setCall(g.nsLastCall, "1sN");
    EXPECT_FALSE(otherMajorStopped());  // J-x-x is no stopper
    setCall(g.nsLastCall, "1tN");
    EXPECT_FALSE(otherMajorStopped());
}

TEST_F(GameTest, OtherMajorLengthForTheLevel) {
    ASSERT_TRUE(actWithHand("AK32.QJ432.32.32"));  // four spades, five hearts
    const std::tuple<char, char, bool> cases[] = {
        {'s', '1', true}, {'h', '1', false}, {'h', '2', true},
        {'h', '5', true}, {'h', '6', false}, {'s', '2', true},
    };
    for (const auto& [theirs, level, enough] : cases) {
        g.ewLastBidStrain = theirs;
        g.callLevel = level;
        g.curSuit = kClubs;
        EXPECT_EQ(otherMajorLengthForLevel(), enough) << theirs << level;
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

// The other major (spades over their hearts) and the levels it is good enough for.
struct QualityCase {
    const char* spades;
    bool one, two, three, four;
};

const QualityCase kQualities[] = {
    {"AKQJ2", true, true, true, true},    {"KQJ32", true, true, true, true},
    {"AJT32", true, true, true, true},    {"AT932", false, true, true, true},
    {"AQJT2", false, true, true, true},   {"AK432", false, true, true, true},
    {"Q8765", false, false, true, true},  {"K8765", false, false, true, true},
    {"98765", false, false, false, true}, {"J8765", false, false, true, true},
};

TEST_F(GameTest, OtherMajorQualityForTheLevel) {
    for (const auto& c : kQualities) {
        // The rest of the hand: eight cards outside spades.
        ASSERT_TRUE(actWithHand(std::string(c.spades) + ".432.432.32"));
        g.ewLastBidStrain = 'h';
        const bool expected[] = {c.one, c.two, c.three, c.four};
        for (char level = '1'; level <= '4'; ++level) {
            g.callLevel = level;
            EXPECT_EQ(otherMajorQualityForLevel(), expected[level - '1']) << c.spades << level;
        }
    }
}

}  // namespace
