#include <vector>

#include "tests/engine/bidding/continuations/doubles_continuation_fixture.h"

namespace {

class DoublesAnswerRulesTest : public DoublesContinuationTest {};

// Their two hearts redoubled over our double: a weak hand, not passed, answers by value. Long
// trumps of theirs (seven to the ten third) sit; a long suit of our own is bid, four of a
// seven-card suit over a one-level call, a jump with six; the answer suit with two four-card suits.
TEST_F(DoublesAnswerRulesTest, WeakHandsFromTheEntry) {
    const DoublesScene twoHearts{"2hE", "2hE", "1hE", 'h', "", "", ""};
    const DoublesScene oneHeart{"1hE", "1hE", "1hE", 'h', "", "", ""};
    const auto redoubled = [](AGlobal& g) { g.redoublerLetter = 'E'; };
    check({
        {"seven hearts to the ten third: pass", "32.QJT5432.32.32", twoHearts, 3, 3, "P",
         redoubled},
        {"six spades: the cheapest bid, 2S", "QJ9832.32.432.32", twoHearts, 3, 3, "2s",
         redoubled},
        {"seven spades over one heart: 4S", "QJ98532.32.432.3", oneHeart, 3, 3, "4s",
         redoubled},
        {"six spades over one heart: the jump, 2S", "QJ9832.32.432.32", oneHeart, 3, 3, "2s",
         redoubled},
        {"six diamonds over one heart: the jump, 3D", "32.32.QJ9832.432", oneHeart, 3, 3, "3d",
         redoubled},
        {"four spades and four diamonds: the answer suit, 2S", "Q432.32.J432.432", twoHearts, 3,
         3, "2s", redoubled},
    });
}

// The right-hand opponent passed after partner's double of their two clubs, no suit of ours:
// with 10 the answer suit jumps; a flat hand with their clubs stopped and no other four-card
// suit bids notrump; 13 and more with no 3NT hand cue-bids their clubs.
TEST_F(DoublesAnswerRulesTest, ValuesPastTheEntry) {
    const DoublesScene twoClubsDoubled{"2cD", "2cE", "1cE", 'c', "", "2cD", ""};
    const auto rhoPassed = [](AGlobal& g) { g.southPassCount = 1; };
    check({
        {"four diamonds, 10: the jump, 3D", "K32.Q32.A432.K32", twoClubsDoubled, 12, 10, "3d",
         rhoPassed},
        {"A-Q-x-x of clubs, flat, 10: 2NT", "K32.Q32.J32.AQ32", twoClubsDoubled, 10, 10, "2t",
         rhoPassed},
        {"16, no 3NT hand: the cue bid, 3C", "K32.A32.KQ32.KJ2", twoClubsDoubled, 16, 16, "3c",
         rhoPassed},
    });
}

// Partner doubled their one spade and the right-hand opponent passed: notrump with their
// spades stopped, a jump with 12 on a 4-3-3-3 hand (to three over their spades).
TEST_F(DoublesAnswerRulesTest, PartnersDoubleWithTheRightHandOpponentPassing) {
    const DoublesScene oneSpadeDoubled{"1sD", "1sE", "1sE", 's', "", "1sD", "", 'N'};
    const auto rhoPassed = [](AGlobal& g) { g.southPassCount = 1; };
    check({
        {"K-x-x of spades, 12 on 4-3-3-3: the jump over their spades, 3NT", "K32.Q32.KJ32.A32",
         oneSpadeDoubled, 13, 12, "3t", rhoPassed},
        {"K-x-x of spades, 10: 1NT", "K32.Q32.KJ32.932", oneSpadeDoubled, 10, 10, "1t",
         rhoPassed},
    });
}

// Answers by value from their entry with 6 to 9 (10 or more in partner's auction), partner
// having doubled their one heart: 1NT with a four-card minor and hearts stopped; four of a
// six-card major when their first call has no caller, one of a five-card one; with 10 in
// partner's auction the jump in a major.
TEST_F(DoublesAnswerRulesTest, SixToNineFromTheEntry) {
    const DoublesScene oneHeartDoubled{"1hD", "1hE", "", 'h', "", "1hD", ""};
    const auto answer = [this](const DoublesRow& r) {
        reach(r);
        DoublesContext ctx = readDoublesContext();
        answerByValue(ctx);
        return madeCall();
    };
    const std::vector<DoublesRow> rows{
        {"four diamonds, A-x-x of hearts: 1NT", "K32.A32.Q432.432", oneHeartDoubled, 9, 9, "1t"},
        {"K-J sixth of spades: 4S", "KJ9832.32.432.32", oneHeartDoubled, 6, 6, "4s"},
        {"K-J fifth of spades: 1S", "KJ983.32.432.432", oneHeartDoubled, 6, 6, "1s"},
        {"K-Q sixth of spades, 10, partner's auction: the jump, 2S", "KQJ983.32.A32.32",
         {"1hD", "1hE", "", 'h', "", "1hD", "", 'N'}, 10, 10, "2s"},
        {"the same with 10 outside partner's auction: the jump of step 132.6, 2S",
         "KQJ983.32.A32.32", oneHeartDoubled, 10, 10, "2s"},
    };
    for (const DoublesRow& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(answer(r), r.expected);
    }
}

// Partner passed first.
void northPassedHand(AGlobal& g) {
    const Seat south = g.bidderSeat;
    g.bidderSeat = kNorth;
    markPassedHand();
    g.bidderSeat = south;
}

// 10 to 12 outside partner's auction, partner having doubled their one heart: the suit outside
// their two when partner passed first, a four-card suit two above, notrump with a jump and a
// stopper, a long suit of ours with a jump; with 13 or more game in a good major, or the cue
// bid of their suit with shortness and spades.
TEST_F(DoublesAnswerRulesTest, TenToTwelveOutsidePartnersAuction) {
    const DoublesScene oneHeartDoubled{"1hD", "1hE", "", 'h', "", "1hD", ""};
    const DoublesScene spadesThenHearts{"2hD", "2hE", "1sE", 's', "", "2hD", ""};
    const auto answer = [this](const DoublesRow& r) {
        reach(r);
        DoublesContext ctx = readDoublesContext();
        answerByValue(ctx);
        return madeCall();
    };
    const std::vector<DoublesRow> rows{
        {"131.2 partner passed, their spades and hearts, four diamonds: two named, the cheapest "
         "legal 3D",
         "32.432.KQ32.AJ32", spadesThenHearts, 10, 10, "3d", northPassedHand},
        {"131.9 the same with partner not passed: four diamonds, two above, 4D",
         "32.432.KQ32.AJ32", spadesThenHearts, 10, 10, "4d"},
        {"131.3 K-J fifth of diamonds, K-x-x of hearts, 11: the jump in notrump, 2NT",
         "A32.K32.KJ932.32", oneHeartDoubled, 11, 11, "2t"},
        {"131.4 and 132.6 A-Q fifth of spades: the jump, 2S", "AQ932.432.K32.32", oneHeartDoubled,
         10, 10, "2s"},
        {"132 the cheapest bid with both partners passed, 1S", "AQ932.432.K32.32",
         oneHeartDoubled, 10, 10, "1s",
         [](AGlobal& g) {
             markPassedHand();
             northPassedHand(g);
         }},
        {"151.3 14, A-Q fifth of spades: game, 4S", "AQ932.A32.K32.32", oneHeartDoubled, 14, 14,
         "4s"},
        {"150.1 16, a singleton heart, A-K-x-x of spades: the cue bid, 2H", "AK32.2.AKJ3.Q432",
         oneHeartDoubled, 17, 17, "2h"},
    };
    for (const DoublesRow& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(answer(r), r.expected);
    }
}

// The remaining strong rules, partner having doubled their one heart: a six-card suit jumps
// (to three below the current strain); both partners passed with no double of theirs, a pass;
// their first call without a strain, the cue bid of their suit; their suit bid twice and no
// single long suit, the other major with 15.
TEST_F(DoublesAnswerRulesTest, RemainingStrongRules) {
    const DoublesScene oneHeartDoubled{"1hD", "1hE", "", 'h', "", "1hD", ""};
    const DoublesScene oneHeartBid{"1hE", "1hE", "", 'h', "", "", ""};
    const auto strong = [this](const DoublesRow& r) {
        reach(r);
        DoublesContext ctx = readDoublesContext();
        strongAnswers(ctx);
        return madeCall();
    };
    const std::vector<DoublesRow> rows{
        {"152.2 A-K sixth of diamonds: the jump, 3D", "A3.432.AKJ432.K2", oneHeartDoubled, 15,
         15, "3d"},
        {"152.5 both partners passed, their 1H undoubled: pass", "K3.Q32.AQJ32.K32", oneHeartBid,
         15, 15, "P",
         [](AGlobal& g) {
             markPassedHand();
             northPassedHand(g);
         }},
        {"152.7 no first call of theirs, K-Q-x-x of diamonds: the cue bid, 2H",
         "K32.A32.KQ32.Q32", oneHeartDoubled, 14, 14, "2h"},
        {"152.6 their 1NT, no single long suit (the long-suit letter is notrump): pass",
         "A32.K3.KQ32.AQ32", {"1tE", "1tE", "1tE", 't', "", "", ""}, 17, 17, "P"},
        {"152.11 their hearts twice, no single long suit, four spades and 15: 1S",
         "AQ32.32.KQ32.K32", {"1hD", "1hE", "1hE", 'h', "", "1hD", ""}, 15, 15, "1s"},
    };
    for (const DoublesRow& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(strong(r), r.expected);
    }
}

}  // namespace
