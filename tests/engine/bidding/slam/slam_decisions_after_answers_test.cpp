// The asker's slam decisions after partner's 5NT or six-level bid and after partner's answer to
// our 4NT over an opponent's call, on South's hand in PBN notation (spades.hearts.diamonds.clubs);
// North is partner, South asked with 4NT, and spades are agreed unless a row says otherwise.
#include "engine/bidding/slam/slam_decisions_after_answers.h"

#include <string>
#include <string_view>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class SlamDecisionsAfterAnswersTest : public BiddingTest {
protected:
    // South holds `hand`; partner's last call is `partnerCall` ("5tN"; "0b " for a pass,
    // "5dD" for a double of their 5D) and our side's last bid `lastBid`.
    bool southFaces(std::string_view hand, std::string_view partnerCall, std::string_view lastBid,
                    char agreed = 's') {
        if (!actWithHand(hand)) return false;
        g.sideHighestSuitNamed[1] = agreed;
        setCall(g.nsLastCall, partnerCall);
        setCall(g.nsLastBid, lastBid);
        g.auctionLetterPair[2] = 'S';
        g.nsCallStage = 6;
        g.nsSlamAskState = '0';
        g.slamSequenceDone = 0;
        g.acesShownA = 0;
        g.newBidLevel = '1';
        g.combinedPoints = 30;
        return true;
    }

    // Their last bid, as East: "5dE".
    void theirBid(std::string_view bid) {
        setCall(g.ewLastBid, bid);
        g.ewLastBidStrain = bid[1];
    }

    // The outcome: "pass", the level and strain of a decided call ("7s"; level '1' the
    // cheapest), "b" when nothing was decided. `passBefore` is the pass flag as the caller
    // hands it over.
    std::string outcome(void (*decide)(Flag&, Flag&, char&), Flag passBefore = 0) {
        Flag decided = 0;
        Flag pass = passBefore;
        strain = kNoStrain;
        decide(decided, pass, strain);
        EXPECT_LE(decided + pass, 1) << "one outcome only";
        if (pass) return "pass";
        if (!decided) return "b";
        return {g.newBidLevel, strain};
    }
    // Both clear the pass flag first.
    std::string overFiveNotrumpOrSix() { return outcome(decideOverFiveNotrumpOrSix, 1); }
    std::string overInterference() { return outcome(decideAfterAnswerOverInterference, 1); }

    char strain = kNoStrain;
};

// Two aces facing partner's 5NT: seven with the trump queen and four kings, or three and a
// singleton; otherwise the agreed suit at the cheapest level, which ends the conversation.
TEST_F(SlamDecisionsAfterAnswersTest, TwoAcesOverFiveNotrump) {
    struct Case {
        std::string_view why, hand, expected;
    };
    const Case cases[] = {
        {"four kings and the trump queen", "KQ32.AK2.K32.AK2", "7s"},
        {"three kings, a singleton and the queen", "KQ432.AK2.K.A432", "7s"},
        {"three kings, no singleton", "KQ32.AK2.K32.A32", "1s"},
        {"four kings without the queen", "K432.AK2.K32.AK2", "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, "5tN", "5tN"));
        EXPECT_EQ(overFiveNotrumpOrSix(), c.expected);
        EXPECT_EQ(g.slamSequenceDone, 1);
        EXPECT_EQ(g.nsSlamAskState, ' ');
    }
}

// Two aces facing partner's strong six clubs under Roman Key Card: seven with the trump queen,
// no trump king and two kings outside clubs; six of the agreed suit from partner stands.
TEST_F(SlamDecisionsAfterAnswersTest, TwoAcesOverSixClubsOrSixOfOurSuit) {
    struct Case {
        std::string_view why, hand, partnerCall;
        bool rkc;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Roman Key Card, kings outside clubs", "AQJ32.AK.K32.432", "6cN", true, "7s"},
        {"Roman Key Card, one of two kings in clubs", "AQJ32.AK.432.K32", "6cN", true, "1s"},
        {"without Roman Key Card", "AQJ32.AK.K32.432", "6cN", false, "1s"},
        {"partner's six spades", "AQJ32.AK.K32.432", "6sN", false, "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, c.partnerCall, c.partnerCall));
        g.nsRkc = c.rkc ? 1 : 0;
        g.bidderHcp = 20;
        EXPECT_EQ(overFiveNotrumpOrSix(), c.expected);
    }
}

// One ace: seven over 5NT with two kings, a singleton and the king and queen of trumps; seven
// of partner's six hearts with our seven hearts to the king (a major raised by partner needs
// eight of them, or Acol); six of our own long suit over 5NT; else the slam's strain.
TEST_F(SlamDecisionsAfterAnswersTest, OneAce) {
    struct Case {
        std::string_view why, hand, partnerCall;
        char agreed;
        bool acol;
        std::string_view expected;
    };
    const Case cases[] = {
        {"5NT, two kings, singleton, K-Q of trumps", "KQ432.K32.A.K432", "5tN", 's', false, "7s"},
        {"5NT, no singleton", "KQ43.K32.A2.K432", "5tN", 's', false, "1s"},
        {"six hearts, seven hearts", "A.KQ65432.K432.2", "6hN", 'h', false, "pass"},
        {"six hearts, seven hearts, Acol", "A.KQ65432.K432.2", "6hN", 'h', true, "7h"},
        {"six hearts, eight hearts", "A.KQ765432.K32.2", "6hN", 'h', false, "7h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, c.partnerCall, c.partnerCall, c.agreed));
        g.nsAcol = c.acol ? 1 : 0;
        EXPECT_EQ(overFiveNotrumpOrSix(), c.expected);
    }
}

// One ace, partner's 5NT over our 4NT, our solid seven spades with hearts agreed: six spades
// with 15 points and their mark F; without the mark the spades become the agreed suit at the
// caller's level (twelve tricks in them), the conversation going on.
TEST_F(SlamDecisionsAfterAnswersTest, OneAceOwnLongSuit) {
    for (const bool theirMark : {true, false}) {
        SCOPED_TRACE(theirMark);
        ASSERT_TRUE(southFaces("AKQJT32.Q32.2.32", "5tN", "5tN", 'h'));
        g.ewSideMarkF = theirMark ? 1 : 0;
        g.bidderPoints = 15;
        EXPECT_EQ(overFiveNotrumpOrSix(), theirMark ? "6s" : "1s");
        EXPECT_EQ(g.sideHighestSuitNamed[1], theirMark ? 'h' : 's');
        EXPECT_EQ(g.slamSequenceDone, theirMark ? 1 : 0);
    }
    // Partner asked with 4NT: the agreed hearts at the cheapest level.
    ASSERT_TRUE(southFaces("AKQJT32.Q32.2.32", "5tN", "5tN", 'h'));
    g.auctionLetterPair[2] = 'N';
    EXPECT_EQ(overFiveNotrumpOrSix(), "1h");
}

// Three or four aces: after partner's six hearts with three kings, seven with the king second
// in hearts; without it the six hearts stand. Over 5NT: seven with four kings, or three and
// the trump queen; else the cheapest spades.
TEST_F(SlamDecisionsAfterAnswersTest, ThreeOrFourAces) {
    struct Case {
        std::string_view why, hand, partnerCall;
        char agreed;
        std::string_view expected;
    };
    const Case cases[] = {
        {"six hearts, three kings, A-K of hearts", "AK32.AK2.AK32.32", "6hN", 'h', "7h"},
        {"six hearts, three kings, no heart king", "AK32.A32.AK32.K2", "6hN", 'h', "pass"},
        {"5NT, four kings", "AK32.AK2.AK2.K32", "5tN", 's', "7s"},
        {"5NT, three kings and the queen", "AKQ2.AK2.AK2.432", "5tN", 's', "7s"},
        {"5NT, three kings, no queen", "AK32.AK2.AK2.J32", "5tN", 's', "1s"},
        {"no ace: the slam's strain", "KQ32.KQ2.KQ2.QJ2", "5tN", 's', "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, c.partnerCall, c.partnerCall, c.agreed));
        EXPECT_EQ(overFiveNotrumpOrSix(), c.expected);
    }
}

// At stage 3 with no suit agreed, partner's six diamonds becomes the agreed suit, and the grand
// slam is bid in it.
TEST_F(SlamDecisionsAfterAnswersTest, GrandSlamInPartnersSuitWithNoneAgreed) {
    ASSERT_TRUE(southFaces("AK32.AK2.AK32.32", "6dN", "6dN", 'b'));
    g.nsCallStage = 3;
    EXPECT_EQ(overFiveNotrumpOrSix(), "7d");
    EXPECT_EQ(g.sideHighestSuitNamed[1], 'd');
}

// The slam's strain with no suit agreed: a seven-card suit worth ten tricks at the cheapest
// level; a weaker one decides nothing; at stage 3 with one ace our long suit named by partner
// stands.
TEST_F(SlamDecisionsAfterAnswersTest, PlaceSlamStrainWithoutAgreedSuit) {
    struct Case {
        std::string_view why, hand, partnerCall;
        int stage;
        std::string_view expected;
    };
    const Case cases[] = {
        {"solid seven spades", "AKQJT32.32.32.32", "5tN", 6, "1s"},
        {"seven spades to the queen", "Q765432.A2.K2.32", "5tN", 6, "b"},
        {"partner's six spades at stage 3", "AKQJT32.32.32.32", "6sN", 3, "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, c.partnerCall, c.partnerCall, 'b'));
        g.nsCallStage = c.stage;
        // placeSlamStrain takes the pass flag first.
        EXPECT_EQ(outcome([](Flag& decided, Flag& pass, char& strain) {
                      placeSlamStrain(pass, decided, strain);
                  }),
                  c.expected);
    }
}

// Over their 5D: partner doubled with no ace, passed with one, bid 5H with two and 5S with
// three. One ace: partner's three and our shortness ask for kings (three aces noted); our trump
// king with a singleton diamond bids six; otherwise our suit at the cheapest level.
TEST_F(SlamDecisionsAfterAnswersTest, InterferenceOneAce) {
    struct Case {
        std::string_view why, hand, partnerCall, expected;
        int acesShown;
    };
    const Case cases[] = {
        {"partner's three aces, a singleton", "AQJ32.K2.2.KQ432", "5sN", "5t", 3},
        {"partner's three aces, no shortness", "AQJ3.K32.32.KQ32", "5sN", "1s", 0},
        {"partner's two aces, trump king, singleton diamond", "KQJ32.A32.2.Q432", "5hN", "6s", 0},
        {"partner's two aces, singleton heart", "KQJ32.2.A32.Q432", "5hN", "1s", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, c.partnerCall, "4tS"));
        theirBid("5dE");
        EXPECT_EQ(overInterference(), c.expected);
        EXPECT_EQ(g.acesShownA, c.acesShown);
    }
}

// Two aces: partner's bid asks for kings (four aces noted); partner's pass bids six (three
// noted); partner's double with a singleton ace of diamonds bids six, with a small singleton
// diamond notes two aces and goes on in our suit.
TEST_F(SlamDecisionsAfterAnswersTest, InterferenceTwoAces) {
    struct Case {
        std::string_view why, hand, partnerCall, expected;
        int acesShown;
    };
    const Case cases[] = {
        {"partner bid", "AQJ3.K32.A32.432", "5hN", "5t", 4},
        {"partner passed", "AQJ32.K32.2.A432", "0b ", "6s", 3},
        {"partner doubled, no shortness", "AQJ3.K32.A32.432", "5dD", "1s", 2},
        {"partner doubled, small singleton diamond", "AQJ32.KQ32.2.A32", "5dD", "1s", 2},
        {"partner doubled, singleton ace of diamonds", "KQJ32.KQ32.A.A32", "5dD", "6s", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, c.partnerCall, "4tS"));
        theirBid("5dE");
        EXPECT_EQ(overInterference(), c.expected);
        EXPECT_EQ(g.acesShownA, c.acesShown);
    }
}

// Three aces: partner's pass (one ace) asks for kings, or bids seven with their seat mark, 22
// together, at most one diamond and a solid trump suit after partner's own bid; partner's
// double without shortness bids six with 20 together; partner's bid with shortness asks for
// kings.
TEST_F(SlamDecisionsAfterAnswersTest, InterferenceThreeAces) {
    struct Case {
        std::string_view why, hand, partnerCall;
        bool seatMark;
        int combined;
        std::string_view expected;
        int acesShown;
    };
    const Case cases[] = {
        {"pass, solid spades, their mark", "AKQJ32.A2.2.A432", "0b ", true, 24, "7s", 3},
        {"pass, solid spades, no mark", "AKQJ32.A2.2.A432", "0b ", false, 24, "5t", 4},
        {"double, no shortness, 24 together", "AKQ2.A32.K32.A32", "5dD", false, 24, "6s", 3},
        {"double, no shortness, 19 together", "AKQ2.A32.K32.A32", "5dD", false, 19, "1s", 0},
        {"bid, a singleton", "AKQ32.A32.2.A432", "5hN", false, 24, "5t", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(southFaces(c.hand, c.partnerCall, "4sN"));
        theirBid("5dE");
        g.sideSeatLetterMark[2] = c.seatMark ? 'E' : ' ';
        g.combinedPoints = c.combined;
        EXPECT_EQ(overInterference(), c.expected);
        EXPECT_EQ(g.acesShownA, c.acesShown);
    }
}

// Four aces ask for kings whatever partner showed; with none, partner's double and our hearts
// below their spades pass, and over their diamonds our spades go on at the cheapest level.
TEST_F(SlamDecisionsAfterAnswersTest, InterferenceFourAcesOrNone) {
    for (const std::string_view partnerCall : {"5sD", "0b ", "6cN"}) {
        SCOPED_TRACE(partnerCall);
        ASSERT_TRUE(southFaces("A32.AKQ32.A2.A32", partnerCall, "4tS", 'h'));
        theirBid("5sE");
        EXPECT_EQ(overInterference(), "5t");
        EXPECT_EQ(g.acesShownA, 4);
        EXPECT_EQ(g.nsSlamAskState, '1');
    }
    ASSERT_TRUE(southFaces("K32.KQJ32.K2.K32", "5sD", "4tS", 'h'));
    theirBid("5sE");
    EXPECT_EQ(overInterference(), "pass");
    ASSERT_TRUE(southFaces("KQJ32.K32.K2.K32", "5dD", "4tS", 's'));
    theirBid("5dE");
    EXPECT_EQ(overInterference(), "1s");
    EXPECT_EQ(g.nsSlamAskState, '1');
}

}  // namespace
