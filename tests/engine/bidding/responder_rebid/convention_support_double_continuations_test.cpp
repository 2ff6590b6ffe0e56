#include <gtest/gtest.h>

#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/convention_rules_fixture.h"

namespace {

// We (South) answered 1H to partner's 1C, West came in and partner doubled or redoubled to show
// support for our hearts; East passed.
class SupportDoubleContinuationsTest : public ConventionRulesTest {
protected:
    static constexpr std::size_t kNorth = 1;  // seatFlagA runs N, S, W, E
    static constexpr std::size_t kEast = 4;

    struct Auction {
        const char* lastCall = "2dD";  // partner's double of their 2D ("2dZ" a redouble)
        const char* their = "2dW";     // West's last bid
        const char* theirSaved = "2dW";
        const char* current = "2dD";
        char high = 'h';               // our side's highest suit named, 'b' none
        const char* lastBid = "1cN";   // partner's last bid
    };

    void supportAuction(const char* hand, std::int32_t combined, const Auction& a) {
        southHolds(hand, combined);
        g.nsSupportDb = 1;
        g.nsBlackwood = 1;
        ourCalls("1hS", a.lastBid, a.lastCall, a.high);
        theirCalls(a.their, a.theirSaved);
        g.sideSeatLetterMark[2] = 'W';
        g.seatFlagA[kEast] = 1;
        currentBid(a.current);
    }
};

// The group acts only after partner's support double of their bid above our major, or his
// redouble, with support doubles played and East passed; otherwise the main list goes on.
TEST_F(SupportDoubleContinuationsTest, SituationNeedsPartnersSupportCall) {
    struct Row {
        const char* why;
        Auction auction;
        Flag supportDoubles;
        Flag eastPassed;
        const char* expected;
    };
    const Row rows[] = {
        {"double of their 2D", {}, 1, 1, ">88"},
        {"support doubles off", {}, 0, 1, "next"},
        {"East not passed", {}, 1, 0, "next"},
        {"their 1D lies below our 1H", {"1dD", "1dW", "1dW", "1dD"}, 1, 1, "next"},
        {"a redouble needs no bid above ours", {"1dZ", "1dW", "1dW", "1dZ"}, 1, 1, ">88"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        supportAuction("K87.Q87.9873.875", 8, row.auction);
        g.nsSupportDb = row.supportDoubles;
        g.seatFlagA[kEast] = row.eastPassed;
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
    }
}

// R22, R23. Partner's 4NT after our hearts and his support double, West a passed hand: the
// Blackwood answer (two aces: 5H) while partner is on record as the 4NT asker, the opponents
// bidding on or not; with no asker on record, though they bid on, no answer.
TEST_F(SupportDoubleContinuationsTest, PartnersFourNotrumpAnsweredOnlyAsAnAsk) {
    struct Row {
        const char* why;
        Flag theyBidOn;
        char asker;  // the seat on record as our side's 4NT asker
        const char* expected;
    };
    const Row rows[] = {
        {"his ask, they bid on", 1, 'N', "5h"},
        {"his ask, they are silent", 0, 'N', "5h"},
        {"no ask on record, they bid on", 1, kNoStrain, "next"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        supportAuction("A87.KQ87.A873.75", 20,
                       {"4tN", "4sW", "2dW", "4tN", 'h', "4hS"});
        ourCalls("1hS", "4hS", "4tN", 'h');
        g.seatFlagA[3] = 1;  // West a passed hand
        g.ewBidRuleMark = row.theyBidOn;
        g.auctionLetterPair[2] = row.asker;
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
    }
}

// R24. Partner raised our hearts below game: a passed partner with 12 or fewer stops (the tail
// still runs), slam values with two aces ask, 12 bid on, a balanced hand stopping their suit
// bids notrump, anything else passes.
TEST_F(SupportDoubleContinuationsTest, PartnerRaisedOurMajor) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag partnerPassed;
        const char* expected;
    };
    const Row rows[] = {
        {"K87.Q87.9873.875", 12, 1, "pass>92"},
        {"K87.Q87.9873.875", 13, 0, "2h"},
        {"AK7.KQ87.A73.875", 20, 0, "4t"},
        {"K87.Q87.KQ73.875", 10, 0, "2t"},
        {"K87.Q87.9873.875", 10, 0, "pass"},
    };
    Auction raise;
    raise.lastCall = "2hD";
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + std::to_string(row.combined));
        supportAuction(row.hand, row.combined, raise);
        g.seatFlagA[kNorth] = row.partnerPassed;
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
    }
}

// R25, R26. With five hearts: a splinter in a void after the redouble (not in their suit, and
// only when splinters are played), else game, or the ace ask with slam values and two aces.
TEST_F(SupportDoubleContinuationsTest, SplinterOrGameInFiveCardMajor) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        const char* lastCall;
        Flag splinters;
        const char* expected;
    };
    const Row rows[] = {
        {"AQ76.KQ976.K876.", 16, "2dZ", 1, "4c"},
        {"AQ76.KQ976.K876.", 16, "2dZ", 0, "4h"},
        {"AQ76.KQ976..K876", 16, "2dZ", 1, "4h"},  // the void is their suit
        {"AQ7.AQ976.K87.76", 19, "2dZ", 1, "4t"},
        {"Q76.KQ976.876.87", 12, "2dD", 1, "4h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.lastCall);
        Auction a;
        a.lastCall = row.lastCall;
        a.current = "2dW";
        supportAuction(row.hand, row.combined, a);
        g.nsSplinter = row.splinters;
        g.alertSplintB = 1;
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], std::string(row.expected) == "4c" ? 1 : 0);
    }
}

// R27 to R30. No suit of ours named and partner's clubs: notrump with a weak balanced hand
// short in clubs; with clubs, game (five with 15) or 3NT with a balanced 13 stopping their suit
// and no saved call of theirs; with six spades of our own, game when headed by A-K-Q.
TEST_F(SupportDoubleContinuationsTest, PartnersSuitWithoutOurs) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        const char* theirSaved;
        const char* current;
        const char* expected;
    };
    const Row rows[] = {
        {"K874.Q87.K873.87", 10, "2dW", "2cN", "2t"},
        {"K874.Q87.K873.87", 10, "2dW", "2dW", "pass>92"},  // the last bid is not partner's
        {"K87.Q8.97.KJ8765", 13, "2dW", "2dW", "4c"},
        {"K87.Q8.97.KJ8765", 15, "2dW", "2dW", "5c"},
        {"A87.KJ8.KQ7.9875", 15, "", "2dW", "3t"},
        {"AKQ876.876.987.8", 13, "2dW", "2dW", "4s"},
        {"AKQ876.876.987.8", 11, "2dW", "2dW", "2s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + std::to_string(row.combined));
        Auction a;
        a.lastCall = "2cD";
        a.high = 'b';
        a.theirSaved = row.theirSaved;
        a.current = row.current;
        supportAuction(row.hand, row.combined, a);
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
    }
}

// R31, R36. Partner's last bid was spades: game with three spades and 14 (11 to 13 with the
// 12-14 notrump), but under Acol four spades are needed and four stop at three; otherwise our
// hearts at the cheapest level.
TEST_F(SupportDoubleContinuationsTest, RaiseOfPartnersMajor) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        Flag acol;
        Flag weakNotrump;
        const char* expected;
    };
    const Row rows[] = {
        {"Q87.KJ87.9.A8765", 14, 0, 0, "4s"},
        {"Q87.KJ87.9.A8765", 14, 1, 0, "2h"},
        {"Q872.KJ87.9.A876", 14, 1, 0, "3s"},
        {"Q8762.KJ87.9.A87", 14, 1, 0, "4s"},
        {"Q87.KJ87.9.A8765", 12, 0, 1, "4s"},
        {"Q87.KJ87.9.A8765", 12, 0, 0, "2h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + (row.acol ? " acol" : "") +
                     (row.weakNotrump ? " 12-14" : ""));
        Auction a;
        a.lastBid = "1sN";
        supportAuction(row.hand, row.combined, a);
        g.nsAcol = row.acol;
        g.nsT12To14 = row.weakNotrump;
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
    }
}

// R32, R34, R36. A balanced 13 with a good stopper: notrump at the cheapest level when they
// have named a suit, else 3NT. After partner's redouble of our one-level hearts, hearts again:
// game with shortness, a jump without, the cheapest with 12 or less.
TEST_F(SupportDoubleContinuationsTest, NotrumpOrOurMajor) {
    struct Row {
        const char* hand;
        std::int32_t combined;
        const char* lastCall;
        char theirHighest;
        const char* expected;
    };
    const Row rows[] = {
        {"A87.KJ87.KQ7.987", 16, "2dD", 'd', "2t"},
        {"A87.KJ87.KQ7.987", 16, "2dD", 'b', "3t"},
        {"Q87.KJ87.9.AQ765", 14, "2dZ", 'b', "4h"},
        {"Q87.KJ87.97.AQ76", 14, "2dZ", 'b', "3h"},
        {"Q87.KJ87.97.AQ76", 10, "2dZ", 'b', "2h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.lastCall);
        Auction a;
        a.lastCall = row.lastCall;
        supportAuction(row.hand, row.combined, a);
        g.sideHighestSuitNamed[2] = row.theirHighest;
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
    }
}

// R40, R41, R45, R37. Over partner's double of their 1S: a jump to 2NT with 10 and a good
// stopper, the cheapest notrump with a plain one, our hearts without; when nothing fits, a pass
// wanted and the tail from its Michaels rules, or the tail's replies when partner's call was in
// their suit. After his redouble, hearts with a jump over their one-level bid with 9.
TEST_F(SupportDoubleContinuationsTest, OverTheirOneLevelBid) {
    struct Row {
        const char* hand;
        const char* lastCall;
        const char* current;
        const char* expected;
    };
    const Row rows[] = {
        {"AQ7.KJ87.Q87.987", "1sD", "1sD", "2t"},
        {"K7.KJ87.Q876.987", "1sD", "1sD", "1t"},
        {"76.KJ87.Q876.K98", "1sD", "1sD", "2h"},
        {"76.J876.Q876.987", "1cD", "1sW", "pass>92"},
        {"76.J876.Q876.987", "1sD", "1sW", ">88"},
        {"76.J876.Q876.987", "1sZ", "1sW", "3h"},  // R37: a jump in hearts after the redouble
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.lastCall);
        Auction a;
        a.lastCall = row.lastCall;
        a.their = "1sW";
        a.theirSaved = "1sW";
        a.current = row.current;
        supportAuction(row.hand, 9, a);
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
    }
}

// R44 (a good long suit short in partner's): six spades are bid again; with five, a good
// unbid suit; and when no suit is left to name (their bid was our hearts) there is no call and
// nothing is chosen: the tail's replies follow.
TEST_F(SupportDoubleContinuationsTest, GoodLongSuitShortInPartners) {
    struct Row {
        const char* hand;
        const char* expected;
        Flag chosen;
    };
    const Row rows[] = {
        {"KQT987.7.876.J98", "2s", 0},
        {"KQT98.7.AJT8.J98", "3d", 0},
        {"KQT98.7.8765.J98", ">88", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        Auction a;
        a.lastCall = "2hZ";
        a.their = "2hW";
        a.theirSaved = "2hW";
        a.current = "2hW";
        a.high = 'b';
        a.lastBid = "1sN";
        supportAuction(row.hand, 8, a);
        EXPECT_EQ(runGroup(supportDoubleContinuations), row.expected);
        EXPECT_EQ(callChosen_, row.chosen);
    }
}

// In the whole block the support-double continuations come before the later support-double
// situations: with slam values opposite partner's support double of their 2D, our hearts at the
// cheapest level, not the ace ask of the later situations.
TEST_F(SupportDoubleContinuationsTest, BlockTriesTheContinuationsFirst) {
    supportAuction("AK7.KQ87.A73.875", 20, {});
    EXPECT_EQ(runGroup(furtherSupportDoubleSituations), "4t");
    supportAuction("AK7.KQ87.A73.875", 20, {});
    EXPECT_EQ(runGroup(supportDoubleContinuations), "2h");
    supportAuction("AK7.KQ87.A73.875", 20, {});
    EXPECT_EQ(runBlock(), "2h");
}

}  // namespace
