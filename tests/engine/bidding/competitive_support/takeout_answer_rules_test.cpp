#include <string>
#include <vector>

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/competitive_support/takeout_answer_corrections.h"
#include "engine/core/auction_records.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class TakeoutAnswerCorrectionsTest : public AuctionTest {
protected:
    // North is to make its side's third call after the calls given, with the strength given;
    // our side's highest suit named is set first when one is given.
    void northToAct(const std::string& north, Seat dealer, const std::vector<std::string>& auction,
                    std::int32_t hcp, std::int32_t combined, char ourTopSuit) {
        newBoard(dealer, "N:" + north + " - - -");
        Seat seat = dealer;
        for (const std::string& text : auction) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kNorth);
        g.bidderHcp = hcp;
        g.bidderPoints = hcp;
        g.combinedPoints = combined;
        g.keepContractMark = 0;
        g.doubleMark = 0;
        g.levelAdvanced = 0;
        g.newBidLevel = '1';
        if (ourTopSuit != kNoStrain) raiseOurHighestSuitBid(ourTopSuit);
    }
};

// The outcome of the corrections: a strain kept or bid, "P" for a pass, "-" for no call
// chosen.
std::string outcome(Flag decided, Flag keepContract, char strain) {
    if (!decided) return "-";
    if (keepContract) return "P";
    return std::string(1, strain);
}

struct CorrectionCase {
    std::string why;
    std::string north;
    Seat dealer;
    std::vector<std::string> auction;
    std::int32_t hcp;
    std::int32_t combined;
    char ourTopSuit;  // our side's highest suit named before North's call
    Flag answered;    // the response gave an answer
    char answer;      // the strain the response chose
    Flag open;        // the response left the answer open
    std::string expected;
    char highestAfter;  // our highest suit named afterwards
};

// The response's answer as each correction group turns it: the first corrections over our own
// minor, the notrump answers with a long suit, the open answers, the last corrections, and the
// common end that forgets our highest suit when a pass replaces an answer in it.
TEST_F(TakeoutAnswerCorrectionsTest, CorrectionsOfTheAnswer) {
    const std::vector<CorrectionCase> cases = {
        // 1.7: 1D - 1S, North with five clubs keeps its diamonds (no higher four-card suit).
        {"our diamonds kept over five clubs",
         "2.32.AQ932.KJ832",
         kNorth,
         {"1d", "P", "1s", "P"},
         13,
         10,
         kNoStrain,
         1,
         'd',
         0,
         "d",
         kNoStrain},
        // 1.4: 1D - 1H, North with five clubs and a good four-card spade suit names spades.
        {"spades named over five clubs",
         "AKJ2.3.K93.Q8432",
         kNorth,
         {"1d", "P", "1h", "P"},
         14,
         10,
         kNoStrain,
         1,
         'd',
         0,
         "s",
         kNoStrain},
        // 1.14: with our hearts named, our diamonds again are not bid: a pass, and hearts stay
        // our suit since diamonds were our own bid.
        {"our minor again passed once our suit is named",
         "AK2.Q32.KJ9532.2",
         kNorth,
         {"1d", "P", "1h", "P"},
         13,
         12,
         kHeartLetter,
         1,
         'd',
         0,
         "P",
         kHeartLetter},
        // 1.10.2: 1C - 1H with the opponents silent, our five clubs again become 1NT.
        {"our five clubs again become notrump",
         "AK2.32.K32.Q8432",
         kNorth,
         {"1c", "P", "1h", "P"},
         12,
         12,
         kNoStrain,
         1,
         'c',
         0,
         "t",
         kNoStrain},
        // 1.7: with six clubs the same answer is kept.
        {"our six clubs kept",
         "AK2.32.K2.Q86432",
         kNorth,
         {"1c", "P", "1h", "P"},
         12,
         12,
         kNoStrain,
         1,
         'c',
         0,
         "c",
         kNoStrain},
        // 2.1: 1D - 1S, 1NT becomes the six diamonds with a singleton spade.
        {"notrump becomes six diamonds, singleton in partner's suit",
         "2.AK3.KQJ952.Q32",
         kNorth,
         {"1d", "P", "1s", "P"},
         15,
         12,
         kNoStrain,
         1,
         't',
         0,
         "d",
         kNoStrain},
        // 2.2: 1H - 1S, 1NT becomes the six-card major.
        {"notrump becomes six hearts",
         "2.KQJ952.AK3.Q32",
         kNorth,
         {"1h", "P", "1s", "P"},
         15,
         12,
         kNoStrain,
         1,
         't',
         0,
         "h",
         kNoStrain},
        // 2.4.2: 1D - 1H - 2C by West, the open answer taken up by a good six-card diamond suit.
        {"open answer taken up by good diamonds",
         "A2.32.KQJ952.Q32",
         kNorth,
         {"1d", "P", "1h", "2c"},
         13,
         12,
         kNoStrain,
         0,
         'h',
         1,
         "d",
         kNoStrain},
        // 2.8: 1D - 1H, an open answer that nothing takes up is a pass.
        {"open answer passed",
         "A2.32.KQJ952.Q32",
         kNorth,
         {"1d", "P", "1h", "P"},
         13,
         12,
         kNoStrain,
         0,
         kNoStrain,
         1,
         "P",
         kNoStrain},
        // 3.1: 1D - 1NT, a notrump answer with no six-card suit is a pass.
        {"partner's 1NT passed",
         "A32.K32.KJ95.Q32",
         kNorth,
         {"1d", "P", "1t", "P"},
         13,
         12,
         kNoStrain,
         1,
         't',
         0,
         "P",
         kNoStrain},
        // 3.15.1: 1C - 1H, 1S over partner's hearts with three hearts is kept.
        {"one spade kept with three hearts",
         "AKJ2.Q43.32.Q432",
         kNorth,
         {"1c", "P", "1h", "P"},
         13,
         12,
         kNoStrain,
         1,
         's',
         0,
         "s",
         kNoStrain},
        // 3.16.1: with four hearts, the same 1S is withdrawn for the later rules.
        {"one spade withdrawn with four hearts",
         "AKJ2.Q432.2.Q432",
         kNorth,
         {"1c", "P", "1h", "P"},
         13,
         12,
         kNoStrain,
         1,
         's',
         0,
         "-",
         kNoStrain},
        // 3.6 or 3.7.2 and the common end: 1D - 1H - 4S by West, our hearts at the four level
        // is passed with five hearts at most, and hearts are no longer our suit named.
        {"our hearts at four passed, our suit forgotten",
         "A2.KJ32.KQ952.32",
         kNorth,
         {"1d", "P", "1h", "4s"},
         13,
         14,
         kHeartLetter,
         1,
         'h',
         0,
         "P",
         kNoStrain},
    };
    for (const CorrectionCase& t : cases) {
        SCOPED_TRACE(t.why);
        northToAct(t.north, t.dealer, t.auction, t.hcp, t.combined, t.ourTopSuit);
        Flag extraFlag = 0;
        Flag decided = t.answered;
        char strain = t.answer;
        SupportContext c{3, 0, extraFlag, decided, strain};
        readSupportEntryValues(c);
        c.takeoutOpenMark = t.open;
        correctTakeoutAnswer(c);
        EXPECT_EQ(outcome(decided, g.keepContractMark, strain), t.expected) << history();
        EXPECT_EQ(ourHighestSuitBid(), t.highestAfter);
        EXPECT_FALSE(c.ended);
    }
}

// The response recorded its own penalty double: the corrections end the routine at once, with
// nothing chosen for the final step to record.
TEST_F(TakeoutAnswerCorrectionsTest, ResponsesOwnDoubleEndsTheRoutine) {
    newBoard(kNorth, "N:A2.32.KQJ952.Q32 - - -");
    calls(kNorth, {"1d", "P", "1h", "2c"});
    actAs(kNorth);
    Flag extraFlag = 0;
    Flag decided = 0;
    char strain = kNoStrain;
    SupportContext c{3, 0, extraFlag, decided, strain};
    readSupportEntryValues(c);
    c.takeoutDoubledMark = 1;
    correctTakeoutAnswer(c);
    EXPECT_TRUE(c.ended);
    EXPECT_EQ(decided, 0);
}

// East opens 1D, South doubles, West answers 1S and North passes: East, balanced with 14 and
// two spades, rebids 1NT by the take-out response, and no correction touches it (a notrump
// answer over partner's one-level suit is kept with at most three cards in it). With more
// than 15 points the response is not asked and the group leaves the call to the later rules.
TEST_F(TakeoutAnswerCorrectionsTest, ResponseAnswerOverPartnersOneLevelSuit) {
    struct GroupCase {
        std::string why;
        std::int32_t points;
        std::string expected;
    };
    const std::vector<GroupCase> cases = {
        {"the response's 1NT kept", 14, "t"},
        {"too strong for the response", 16, "-"},
    };
    for (const GroupCase& t : cases) {
        SCOPED_TRACE(t.why);
        newBoard(kEast, "N:72.654.QJ9.J8762 Q5.KQ93.A862.QT9 AKJ64.AJ82.54.43 T983.T7.KT73.AK5");
        calls(kEast, {"1d", "X", "1s", "P"});
        actAs(kEast);
        g.bidderPoints = t.points;
        g.keepContractMark = 0;
        g.doubleMark = 0;
        Flag extraFlag = 0;
        Flag decided = 0;
        char strain = kNoStrain;
        SupportContext c{3, 0, extraFlag, decided, strain};
        readSupportEntryValues(c);
        takeoutAnswerRules(c);
        EXPECT_EQ(outcome(decided, g.keepContractMark, strain), t.expected) << history();
        EXPECT_FALSE(c.ended);
    }
}

}  // namespace
