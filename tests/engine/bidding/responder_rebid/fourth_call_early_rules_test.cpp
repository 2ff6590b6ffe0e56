#include "engine/bidding/responder_rebid/fourth_call_early_rules.h"

#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

namespace {

class FourthCallEarlyRulesTest : public MainRulesTest {
protected:
    // The block's out-bytes after one run, as the main rules hand them in.
    struct Outcome {
        Flag decided = 0;
        Flag passWanted = 0;
        char strain = kNoStrain;
    };
    Outcome run() {
        Outcome out;
        fourthCallEarlyRules(out.decided, out.passWanted, out.strain);
        return out;
    }

    // Our 3NT over partner's 1h, and partner's `lastCall` over it.
    void afterOurThreeNotrump(const std::string& lastCall) {
        auctionSoFar({"1h", "P", "3t", "P", lastCall, "P"});
        ourRecords("1hN", "3tS", lastCall + "N");
        raiseOurHighestSuitBid(kHeartLetter);
    }

    // Partner's strong opening answered by our negative `answer`, and partner's `rebid`.
    void afterOurNegativeAnswer(const std::string& opening, const std::string& answer,
                                const std::string& rebid) {
        auctionSoFar({opening, "P", answer, "P", rebid, "P"});
        ourRecords(opening + "N", answer + "S", rebid + "N");
        setOurStrongOpeningMark();
    }
};

// Partner's 4NT over our 3NT: 6NT with 19 high-card points, a pass with 18.
TEST_F(FourthCallEarlyRulesTest, PartnersFourNotrumpOverOurThreeNotrump) {
    struct Row {
        const char* hand;
        char level;
        char strain;
        Flag keep;
    };
    for (const Row& row : {Row{"AK32.Q3.KQ4.AJ32", '6', kNotrumpLetter, 0},
                           Row{"AK32.Q3.KQ4.KJ32", '1', kNoStrain, 1}}) {
        southHolds(row.hand, 19);
        afterOurThreeNotrump("4t");
        g.newBidLevel = '1';
        g.keepContractMark = 0;
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << row.hand;
        EXPECT_EQ(out.strain, row.strain) << row.hand;
        EXPECT_EQ(g.newBidLevel, row.level) << row.hand;
        EXPECT_EQ(g.keepContractMark, row.keep) << row.hand;
    }
}

// After our 3NT an ace is cue-bid; with the only ace in our agreed suit there is no control
// to show, and the raise of our suit follows instead of a call without a strain.
TEST_F(FourthCallEarlyRulesTest, CueBidAfterOurThreeNotrumpNeedsAControlToShow) {
    struct Row {
        const char* hand;
        char strain;
        Flag cueBid;
    };
    for (const Row& row : {Row{"K32.Q32.KQ43.A32", kClubLetter, 1},
                           Row{"K32.A32.KQ43.Q32", kHeartLetter, 0}}) {
        southHolds(row.hand, 14);
        afterOurThreeNotrump("4h");
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << row.hand;
        EXPECT_EQ(out.strain, row.strain) << row.hand;
        EXPECT_EQ(sideCueBidMade(), row.cueBid) << row.hand;
    }
}

// Partner's 5H over our 3NT at the Advanced level, after a cue bid of our side, with every
// first-round control shown and no second-round control to show in hearts: hearts, at the
// cheapest level. Without the cue bid the hand passes.
TEST_F(FourthCallEarlyRulesTest, ControlBidInOurMajorAfterOurThreeNotrump) {
    struct Row {
        Flag cueMade;
        char strain;
        char level;
        Flag keep;
    };
    for (const Row& row : {Row{1, kHeartLetter, '1', 0}, Row{0, kNoStrain, '4', 1}}) {
        southHolds("AK32.32.KQ43.A32", 18);
        auctionSoFar({"1h", "P", "3t", "P", "5h", "P"});
        ourRecords("5hN", "3tS", "5hN");
        raiseOurHighestSuitBid(kHeartLetter);
        g.levelAdvanced = 1;
        g.nsCueBidMade = row.cueMade;
        for (std::size_t suit = 1; suit <= 4; ++suit) g.firstRoundControls[suit] = 0;
        g.newBidLevel = '4';
        g.keepContractMark = 0;
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << int{row.cueMade};
        EXPECT_EQ(out.strain, row.strain) << int{row.cueMade};
        EXPECT_EQ(g.keepContractMark, row.keep) << int{row.cueMade};
        EXPECT_EQ(g.newBidLevel, row.level) << int{row.cueMade};
    }
}

// Partner's 4NT after his own 3NT, no ace in our hand and two of his hearts: the Blackwood
// answer (5C, no ace) while he is on record as the 4NT asker; his natural 4NT, no asker on
// record, gets no answer and the block passes.
TEST_F(FourthCallEarlyRulesTest, PartnersFourNotrumpAfterHisThreeNotrumpIsAnsweredOnlyAsAnAsk) {
    struct Row {
        const char* why;
        char asker;  // the seat on record as our side's 4NT asker
        char strain;
        Flag keep;
    };
    for (const Row& row : {Row{"his ace ask", 'N', kClubLetter, 0},
                           Row{"his natural 4NT", kNoStrain, kNoStrain, 1}}) {
        SCOPED_TRACE(row.why);
        southHolds("KQJ3.Q3.KQJ4.KQ2", 25);
        auctionSoFar({"1h", "P", "2d", "P", "3t", "P", "4d", "P", "4t", "P"});
        ourRecords("1hN", "3tN", "4tN");
        g.nsBlackwood = 1;
        g.levelAdvanced = 0;
        g.auctionLetterPair[2] = row.asker;
        g.newBidLevel = '1';
        g.keepContractMark = 0;
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_EQ(g.keepContractMark, row.keep);
    }
}

// The opponents' last bid in our suit keeps the block out of the 3NT continuation.
TEST_F(FourthCallEarlyRulesTest, TheirBidInOurSuitLeavesTheCallOpen) {
    southHolds("AK32.Q3.KQ4.AJ32", 19);
    afterOurThreeNotrump("4t");
    theyBid("2hE");
    const Outcome out = run();
    EXPECT_EQ(out.decided, 0);
    EXPECT_EQ(out.passWanted, 0);
    EXPECT_EQ(out.strain, kNoStrain);
}

// After our negative 2NT: three cards of partner's major and fewer of the new suit give the
// major, at game with a bust and at the cheapest level with four points.
TEST_F(FourthCallEarlyRulesTest, PreferenceAfterOurNegativeTwoNotrump) {
    struct Row {
        const char* hand;
        char level;
    };
    for (const Row& row : {Row{"J432.Q32.87654.2", '4'}, Row{"J432.K32.87654.2", '1'}}) {
        southHolds(row.hand, 4);
        afterOurNegativeAnswer("2h", "2t", "3c");
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << row.hand;
        EXPECT_EQ(out.strain, kHeartLetter) << row.hand;
        EXPECT_EQ(g.newBidLevel, row.level) << row.hand;
        EXPECT_EQ(ourHighestSuitBid(), kHeartLetter) << row.hand;
    }
}

// After our Herbert step: two suits tied for longest count as a minor, so a flat hand bids
// notrump; a five-card major goes on to the preference for partner's diamonds.
TEST_F(FourthCallEarlyRulesTest, TiedLongSuitsBidNotrumpAfterHerbertStep) {
    struct Row {
        const char* hand;
        char strain;
    };
    for (const Row& row : {Row{"32.QJ32.Q432.432", kNotrumpLetter},
                           Row{"32.QJ432.Q43.432", kDiamondLetter}}) {
        southHolds(row.hand, 5);
        g.nsHerbNeg = 1;
        afterOurNegativeAnswer("2d", "2h", "2s");
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << row.hand;
        EXPECT_EQ(out.strain, row.strain) << row.hand;
    }
}

// After our Herbert step, three cards of partner's new major: game in it under Acol, marked
// as a jump bid over the two level; otherwise the cheapest raise.
TEST_F(FourthCallEarlyRulesTest, PartnersNewMajorAfterHerbertStep) {
    struct Row {
        Flag acol;
        char level;
        Flag jumpBid;
    };
    for (const Row& row : {Row{1, '4', 1}, Row{0, '1', 0}}) {
        southHolds("Q32.5432.432.432", 2);
        g.nsHerbNeg = 1;
        g.nsAcol = row.acol;
        afterOurNegativeAnswer("2d", "2h", "2s");
        const Outcome out = run();
        EXPECT_EQ(out.decided, 1) << int{row.acol};
        EXPECT_EQ(out.strain, kSpadeLetter) << int{row.acol};
        EXPECT_EQ(g.newBidLevel, row.level) << int{row.acol};
        EXPECT_EQ(ourSideMadeJumpBid(), row.jumpBid) << int{row.acol};
    }
}

// Game reached after our negative answer: a pass is wanted.
TEST_F(FourthCallEarlyRulesTest, GameReachedAfterNegativeAnswerWantsPass) {
    southHolds("J432.Q32.87654.2", 4);
    afterOurNegativeAnswer("2h", "2t", "4h");
    const Outcome out = run();
    EXPECT_EQ(out.decided, 1);
    EXPECT_EQ(out.passWanted, 1);
    EXPECT_EQ(out.strain, kNoStrain);
}

// Partner rebids the suit of the strong opening and we hold no long suit: partner's suit,
// recorded as our highest suit.
TEST_F(FourthCallEarlyRulesTest, PartnersRebidSuitWithoutALongSuit) {
    southHolds("J432.Q32.432.432", 3);
    afterOurNegativeAnswer("2h", "2t", "3h");
    const Outcome out = run();
    EXPECT_EQ(out.decided, 1);
    EXPECT_EQ(out.passWanted, 0);
    EXPECT_EQ(out.strain, kHeartLetter);
    EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
}

// Partner's strong 2C, our positive 2H raised by partner: with 13 points and an ace outside
// hearts the ace is cue-bid at the cheapest level; with the only ace in hearts there is no
// control to show and the block leaves the call open.
TEST_F(FourthCallEarlyRulesTest, CueBidWithAFitAfterStrongOpening) {
    struct Row {
        const char* hand;
        Flag decided;
        char strain;
        char level;
        Flag cueBid;
    };
    for (const Row& row : {Row{"A32.KQ432.432.32", 1, kSpadeLetter, '1', 1},
                           Row{"K32.AQ432.432.32", 0, kNoStrain, '4', 0}}) {
        southHolds(row.hand, 13);
        auctionSoFar({"2c", "P", "2h", "P", "3h", "P"});
        ourRecords("3hN", "2hS", "3hN");
        raiseOurHighestSuitBid(kHeartLetter);
        setOurStrongOpeningMark();
        g.newBidLevel = '4';
        const Outcome out = run();
        EXPECT_EQ(out.decided, row.decided) << row.hand;
        EXPECT_EQ(out.strain, row.strain) << row.hand;
        EXPECT_EQ(sideCueBidMade(), row.cueBid) << row.hand;
        EXPECT_EQ(g.newBidLevel, row.level) << row.hand;
    }
}

// A decision handed in is left as it stands.
TEST_F(FourthCallEarlyRulesTest, DecidedOnEntryChangesNothing) {
    southHolds("AK32.Q3.KQ4.AJ32", 19);
    afterOurThreeNotrump("4t");
    g.newBidLevel = '2';
    Outcome out;
    out.decided = 1;
    out.strain = kSpadeLetter;
    fourthCallEarlyRules(out.decided, out.passWanted, out.strain);
    EXPECT_EQ(out.strain, kSpadeLetter);
    EXPECT_EQ(out.passWanted, 0);
    EXPECT_EQ(g.newBidLevel, '2');
}

}  // namespace
