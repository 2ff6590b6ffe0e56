#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/bidding/opening/first_call.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class ReentryAndLeadDoublesTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        advanced = 1;
    }

    // Deals `hand` to South (spades.hearts.diamonds.clubs), plays `auction` from `dealer` up
    // to South, and lets South's first call choose. Returns South's call.
    std::string southCalls(const std::string& hand, Seat dealer,
                           std::initializer_list<std::string_view> auction) {
        deal(hand, dealer, auction);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return g.auctionHistory.empty() ? std::string() : g.auctionHistory.back();
    }

    // The same through the first call directly, after `prepare` has set the re-entry marks.
    template <typename Prepare>
    std::string southFirstCall(const std::string& hand, Seat dealer,
                               std::initializer_list<std::string_view> auction, Prepare prepare) {
        deal(hand, dealer, auction);
        prepare();
        std::int32_t stopped = 0;
        bidFirstCall(stopped);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return g.auctionHistory.empty() ? std::string() : g.auctionHistory.back();
    }

    Flag advanced = 1;

private:
    void deal(const std::string& hand, Seat dealer,
              std::initializer_list<std::string_view> auction) {
        newBoard(dealer, "S:" + hand + " - - -");
        g.levelAdvanced = advanced;
        g.levelIntermediate = advanced ? 0 : 1;
        g.nsTwoWeakBid = 1;
        g.nsT15To17 = 1;
        g.nsStrongNtRange = "T15_17";
        g.alertGambling3NT = 1;
        calls(dealer, auction);
        actAs(kSouth);
    }
};

// The gambling 3NT: a solid seven-card minor and nothing outside, with weak twos at the
// Advanced level.
TEST_F(ReentryAndLeadDoublesTest, GamblingThreeNotrump) {
    EXPECT_EQ(southCalls("432.32.2.AKQ5432", kSouth, {}), "3t") << history();
    EXPECT_EQ(southCalls("432.32.2.AKQ5432", kNorth, {"P", "P"}), "3t") << history();
    // A king outside: no gamble.
    EXPECT_NE(southCalls("K32.32.2.AKQ5432", kSouth, {}), "3t") << history();
    // At the Intermediate level the weak-two system does not gamble.
    advanced = 0;
    EXPECT_NE(southCalls("432.32.2.AKQ5432", kSouth, {}), "3t") << history();
}

// Their slam in a suit, sitting over the declarer's partner, with a void and an ace: the
// lead-directing double.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfTheirSlam) {
    EXPECT_EQ(southCalls("54.A87654.98765.", kWest, {"1s", "P", "6s"}), "Db") << history();
    EXPECT_NE(southCalls("54.K87654.98765.", kWest, {"1s", "P", "6s"}), "Db") << history();
    EXPECT_NE(southCalls("54.A87654.9876.5", kWest, {"1s", "P", "6s"}), "Db") << history();
}

// Back in after our double, both opponents passed hands and our side's saved bid standing:
// double their conventional two-level bid again.
TEST_F(ReentryAndLeadDoublesTest, ReentryDoubleOfTheirBid) {
    const auto reentry = [this](char savedStrain) {
        return [this, savedStrain] {
            actAs(kWest);
            markPassedHand();
            actAs(kEast);
            markPassedHand();
            g.auctionFlagD = 1;
            copyBidFlagToOurSide();
            actAs(kSouth);
            g.stageRetryMark = 1;
            g.nsSavedCallA[kCallLevel] = '1';
            g.nsSavedCallA[kCallStrain] = savedStrain;
            g.nsSavedCallA[kCallLetter] = 'N';
        };
    };
    EXPECT_EQ(southFirstCall("9854.K93.Q82.742", kEast, {"P", "P", "P", "1d", "2c"}, reentry('d')),
              "Db")
        << history();
    EXPECT_NE(
        southFirstCall("9854.K93.Q82.742", kEast, {"P", "P", "P", "1d", "2c"}, reentry(kNoStrain)),
        "Db")
        << history();
}

// Their 3NT after their notrump opening, a five-card suit with the jack fourth: the double
// asks for its lead.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfTheirThreeNotrump) {
    const auto recorded = [this](const char* south) {
        newBoard(kEast, std::string("S:") + south + " - - -");
        g.levelAdvanced = 1;
        for (const auto& [seat, text] :
             {std::pair{kEast, "1t"}, {kSouth, "P"}, {kWest, "3t"}, {kNorth, "P"}, {kEast, "P"}}) {
            g.bidDecidedFlag = 1;
            call(seat, text);
            if (std::string(text) != "P") recordOurLastBid();
        }
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    };
    EXPECT_EQ(recorded("AKQJ2.543.432.32"), "1t P 3t P P Db");
    EXPECT_EQ(recorded("AKQT2.543.432.32"), "1t P 3t P P P");
}

// After their cue bid, five cards of its suit headed by the ace with the ten third: the
// lead-directing double, the suit noted as their cue-bid suit.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfTheirCueBid) {
    // West, North and East hold the rest, East a strong hand for their slam auction.
    const auto afterCue = [this](const char* south, const char* northClubs, Flag cueBid) {
        newBoard(kEast, std::string("S:") + south + " T987.T98.JT98.87 654.765.765." + northClubs +
                            " AKQJ.AKQJ.AKQ.KJ");
        g.levelAdvanced = 1;
        calls(kEast, {"1h", "P", "3h", "P", "4c"});
        g.ewCueBidMade = cueBid;
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    };
    EXPECT_EQ(afterCue("32.432.432.AQT32", "9654", 1), "1h P 3h P 4c Db");
    EXPECT_EQ(g.opponentsCueBidSuit, kClubs);
    EXPECT_EQ(g.opponentsCueBidFlag, 1);
    EXPECT_EQ(afterCue("32.432.432.AQ932", "T654", 1), "1h P 3h P 4c P");
    EXPECT_EQ(afterCue("32.432.432.AQT32", "9654", 0), "1h P 3h P 4c P");
}

// Below the Advanced level, a hand without a six-card suit passes over their notrump.
TEST_F(ReentryAndLeadDoublesTest, PassOverTheirNotrumpWithoutALongSuit) {
    advanced = 0;
    EXPECT_EQ(southCalls("AKJ54.K93.Q82.74", kEast, {"1t"}), "P") << history();
    EXPECT_NE(southCalls("AKQ9854.K93.Q8.4", kEast, {"1t"}), "P") << history();
}

// Their five-level contract after their suit: the queen third of it doubles, but never a
// contract already doubled.
TEST_F(ReentryAndLeadDoublesTest, DoubleOfTheirFiveLevelContract) {
    // The opponents' spades are their highest suit bid.
    const auto theirSpades = [] {
        actAs(kEast);
        raiseOurHighestSuitBid(kSpadeLetter);
        actAs(kSouth);
    };
    EXPECT_EQ(southFirstCall("AKQ.9532.8642.32", kEast, {"1s", "P", "3s", "P", "5s"}, theirSpades),
              "Db")
        << history();
    EXPECT_NE(southFirstCall("AK2.9532.8642.32", kEast, {"1s", "P", "3s", "P", "5s"}, theirSpades),
              "Db")
        << history();
    EXPECT_NE(southFirstCall("AKQ.9532.8642.32", kWest, {"1s", "P", "3s", "P", "5s", "X", "P"},
                             theirSpades),
              "Db")
        << history();
}

// Back in after a double: 1NT with a weak flat hand, and the answer to partner's double.
TEST_F(ReentryAndLeadDoublesTest, ReentryCalls) {
    const auto reentry = [this](char charC, const char* saved) {
        return [this, charC, saved] {
            g.auctionFlagD = 1;
            g.stageRetryMark = 1;
            g.auctionCharC = charC;
            g.auctionCharsA[1] = saved[0];
            g.auctionCharsA[2] = saved[1];
            g.auctionCharsA[3] = saved[2];
        };
    };
    EXPECT_EQ(southFirstCall("AJ54.K93.Q82.742", kEast, {"1d"},
                             [&] {
                                 reentry('S', "0b ")();
                                 g.auctionFlagA = 1;
                             }),
              "1t")
        << history();
    EXPECT_EQ(southFirstCall("AQJ5.K93.A82.742", kEast, {"1d"}, reentry(' ', "0b ")), "2s")
        << history();
    EXPECT_EQ(southFirstCall("AQJ5.K93.A82.742", kEast, {"1d"}, reentry('S', "1cN")), "2d")
        << history();
    // Over their notrump there is no suit to cue: the jump in the answer's suit.
    EXPECT_EQ(southFirstCall("AQJ5.K93.A82.742", kEast, {"1t"}, reentry('S', "1cN")), "3s")
        << history();
}

// Their 3NT at the end of their weak-two auction in our good five-card suit, with two aces
// (or one outside the suit they bid last): the double asks for that suit's lead.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfTheirThreeNotrumpAfterTheirWeakTwo) {
    struct Row {
        std::string why;
        Flag theirWeakTwos;
        std::string south;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"K-Q-10-9 fifth of their suit and two aces: double", 1, "A32.KQT98.A32.32", "Db"},
        {"one ace, outside their last suit: double", 1, "K32.KQT98.A32.32", "Db"},
        {"their two-level bid was no weak two: pass", 0, "A32.KQT98.A32.32", "P"},
        {"the suit's third card below the ten: pass", 1, "A32.KQ985.A32.32", "P"},
        {"no ace: pass", 1, "KJ2.KQT98.K32.32", "P"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kEast, "S:" + r.south + " - - -");
        g.levelAdvanced = 1;
        g.ewWeakTwoBids = r.theirWeakTwos;
        calls(kEast, {"2h", "P", "2t", "P", "3c", "P", "3t", "P", "P"});
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.back(), r.expected) << history();
        if (r.expected == "Db") {
            EXPECT_EQ(g.partnerContractStrain, kHearts);
            EXPECT_EQ(g.leadMemo, kHearts);
            EXPECT_EQ(g.auctionFlagG, 1);
        }
    }
}

// Their four of a major at the end of their Stayman auction over their notrump: a void in it
// doubles.
TEST_F(ReentryAndLeadDoublesTest, DoubleOfTheirMajorGameAfterTheirStayman) {
    struct Row {
        std::string why;
        Flag stayman;
        std::string south;
        bool doubles;
    };
    const std::vector<Row> rows = {
        {"void in their hearts: double", 1, "K9852..QJ985.K32", true},
        {"a heart: no double", 1, "K985.2.QJ985.K32", false},
        {"no Stayman in their auction: no double", 0, "K9852..QJ985.K32", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kEast, "S:" + r.south + " - - -");
        g.levelAdvanced = 1;
        calls(kEast, {"1t", "P", "2c", "P", "2s", "P", "4h", "P", "P"});
        g.ewSavedCallA = {' ', '1', kNotrumpLetter, 'E'};
        g.ewSavedCallE = {' ', '2', kNotrumpLetter, 'E'};
        g.ewAskedStayman = r.stayman;
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.back() == "Db", r.doubles) << history();
    }
}

// Their 3NT after dummy's spades, five spades to the nine: the double asks for spades when the
// hand has an ace outside them to get in with; otherwise it records nothing at all.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfDummysSuitAgainstTheirThreeNotrump) {
    struct Row {
        std::string why;
        std::string south;
        bool doubles;
    };
    const std::vector<Row> rows = {
        {"two aces: double", "KQJT9.A32.A32.32", true},
        {"one ace outside spades: double", "KQJT9.A32.K32.32", true},
        {"the only ace in spades: no double", "AQJT9.K32.K32.32", false},
        {"spades to the eight: no double", "KQJT8.A32.A32.32", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kEast, "S:" + r.south + " - - -");
        g.levelAdvanced = 1;
        calls(kEast, {"1s", "P", "2d", "P", "2t", "P", "3t", "P", "P"});
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.auctionHistory.back() == "Db", r.doubles) << history();
        if (r.doubles) {
            EXPECT_EQ(g.partnerContractStrain, kSpades);
            EXPECT_EQ(g.leadMemo, kSpades);
        } else {
            // No half of a double is left behind.
            EXPECT_EQ(g.doubleStateMark, 0);
            EXPECT_EQ(g.auctionFlagG, 0);
        }
    }
}

// Their slam after their call in a suit we are void in: the lead-directing double even
// without an ace.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfTheirSlamAfterTheirCallInOurVoid) {
    const auto afterTheirClubs = [this](char savedDStrain) {
        return [this, savedDStrain] {
            g.ewSavedCallD = {' ', '4', savedDStrain, 'E'};
            actAs(kSouth);
        };
    };
    EXPECT_EQ(southFirstCall("54.K87654.98765.", kWest, {"1s", "P", "6s"}, afterTheirClubs('c')),
              "Db")
        << history();
    EXPECT_NE(southFirstCall("54.K87654.98765.", kWest, {"1s", "P", "6s"}, afterTheirClubs('d')),
              "Db")
        << history();
}

// Their waiting answer to their artificial two clubs: five of its suit to an honour with the
// ten third doubles for the lead, the suit noted for partner.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfTheirAnswerToTheirTwoClubs) {
    const auto strongTwoClubs = [this] {
        g.ewWeakTwoBids = 1;
        g.nsSideMarkF = 1;
        actAs(kSouth);
    };
    EXPECT_EQ(southFirstCall("32.432.KQT98.432", kEast, {"2c", "P", "2d"}, strongTwoClubs), "Db")
        << history();
    EXPECT_EQ(g.opponentsCueBidSuit, kDiamonds);
    EXPECT_EQ(g.partnerContractStrain, kDiamonds);
    EXPECT_NE(southFirstCall("32.432.QJT98.432", kEast, {"2c", "P", "2d"}, strongTwoClubs), "Db")
        << history();
}

// Their game below the five level after their cue bid, three of their suit to the queen: the
// lead-directing double, the suit noted as their cue-bid suit without the long-suit mark.
TEST_F(ReentryAndLeadDoublesTest, LeadDirectingDoubleOfTheirCueBidWithThreeToTheQueen) {
    const auto afterCue = [this](Flag cueBid) {
        return [this, cueBid] {
            g.ewCueBidMade = cueBid;
            actAs(kSouth);
        };
    };
    // West named the hearts, so West declares and South sits over dummy's partner.
    EXPECT_EQ(southFirstCall("32.AQ2.5432.5432", kWest, {"1h", "P", "4h"}, afterCue(1)), "Db")
        << history();
    EXPECT_EQ(g.opponentsCueBidSuit, kHearts);
    EXPECT_EQ(g.opponentsCueBidFlag, 0);
    EXPECT_NE(southFirstCall("32.AJ2.5432.5432", kWest, {"1h", "P", "4h"}, afterCue(1)), "Db")
        << history();
    EXPECT_NE(southFirstCall("32.AQ2.5432.5432", kWest, {"1h", "P", "4h"}, afterCue(0)), "Db")
        << history();
}

}  // namespace
