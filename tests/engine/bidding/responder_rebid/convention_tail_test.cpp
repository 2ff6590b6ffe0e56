#include "engine/bidding/responder_rebid/convention_tail.h"

#include <gtest/gtest.h>

#include "engine/bidding/responder_rebid/fourth_call_convention_rules.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/convention_tail_fixture.h"

namespace {

// The tail runs on the working values the convention entry hands it; a test writes the values
// of its situation into the context and leaves the others as a quiet auction has them.
class ConventionTailRulesTest : public ConventionTailTest {
protected:
    ConventionContext quietContext() {
        ConventionContext c(callChosen_, passWanted_, decided_);
        c.lastCallLevel = '0';
        c.lastCallStrain = kNoStrain;
        c.lastCallSeat = 'N';
        c.savedALevel = '1';
        c.savedAStrain = kClubLetter;
        c.savedASeat = 'N';
        c.lastBidLevel = '1';
        c.lastBidStrain = kClubLetter;
        c.lastBidSeat = 'N';
        c.theirBidLevel = kUnset;
        c.theirBidStrain = kUnset;
        c.theirBidSeat = kUnset;
        c.theirSavedLevel = kUnset;
        c.theirSavedStrain = kUnset;
        c.theirSavedSeat = kUnset;
        c.askState = kUnset;
        c.savedESeat = kUnset;
        c.longSuit = 0;
        c.longLength = 0;
        c.longSuitLetter = kNotrumpLetter;
        return c;
    }

    std::string run(ConventionContext& c, std::int32_t fromRule) {
        conventionTailRules(c, fromRule);
        return outcome();
    }
};

// R101: a balanced twenty with every suit stopped bids 6NT over partner's 1NT; nineteen does
// not, and neither does a tail entered with the pass already wanted.
TEST_F(ConventionTailRulesTest, SixNotrumpOverPartnersNotrump) {
    struct Row {
        const char* why;
        const char* hand;
        Flag passWanted;
        const char* expected;
    };
    const Row rows[] = {
        {"twenty, all suits stopped", "AQ8.KQ5.AJ43.KJ5", 0, "6t"},
        {"nineteen", "AQ8.KQ5.AJ43.QJ5", 0, "none"},
        {"the pass already wanted", "AQ8.KQ5.AJ43.KJ5", 1, "pass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 33);
        g.bidderPoints = g.bidderHcp;
        ourCalls("1cN", "1tN", "1tN", 'c');
        currentBid("1tN");
        ConventionContext c = quietContext();
        c.lastCallLevel = '1';
        c.lastCallStrain = kNotrumpLetter;
        c.lastBidStrain = kNotrumpLetter;
        c.highSuit = kClubLetter;
        passWanted_ = row.passWanted;
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(decided_, std::string(row.expected) == "6t");
    }
}

// R89: over their three-level bid, a seven-card suit bids with ten tricks in a major but needs
// eleven in a minor, and short of them the side stops (R90); entered at the Michaels rules
// (R92) the tail skips both.
TEST_F(ConventionTailRulesTest, LongSuitOverTheirThreeLevelBid) {
    struct Row {
        const char* why;
        const char* hand;
        Suit longSuit;
        std::int32_t fromRule;
        const char* expected;
    };
    const Row rows[] = {
        {"seven hearts, ten tricks", "5.KQ98765.K43.52", kHearts, 0, "4h"},
        {"seven diamonds, ten tricks: not enough, the side stops", "5.K43.KQ98765.52", kDiamonds, 0,
         "pass"},
        {"seven hearts, entered at R92", "5.KQ98765.K43.52", kHearts, 92, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 20);
        ourCalls("1cS", "3cN", "3cN", 'c');
        theirCalls("3sW", "2sW");
        g.sideSeatLetterMark[2] = 'W';
        currentBid("3sW");
        ConventionContext c = quietContext();
        c.lastCallLevel = '3';
        c.lastCallStrain = kClubLetter;
        c.lastBidLevel = '3';
        c.lastBidStrain = kClubLetter;
        c.savedAStrain = kDiamondLetter;
        c.theirBidLevel = '3';
        c.theirBidStrain = kSpadeLetter;
        c.theirBidSeat = 'W';
        c.longSuit = row.longSuit;
        c.longLength = 7;
        c.longSuitLetter = c.longSuit == kHearts ? kHeartLetter : kDiamondLetter;
        EXPECT_EQ(run(c, row.fromRule), row.expected);
    }
}

// R105: partner's new suit after our hearts is a help-suit try, answered in hearts: game with
// a doubleton king there, three with J-x-x; without help-suit tries, over partner's notrump or
// after their double of our suit there is nothing to answer.
TEST_F(ConventionTailRulesTest, AnswerPartnersHelpSuitTry) {
    struct Row {
        const char* why;
        const char* hand;
        Flag helpSuit;
        const char* lastCall;
        char theirSavedSeat;
        const char* expected;
    };
    const Row rows[] = {
        {"king doubleton in his diamonds: game", "K32.AQJ43.K2.432", 1, "3dN", kUnset, "4h"},
        {"J-x-x in his diamonds: three", "K32.AQJ43.J32.32", 1, "3dN", kUnset, "3h"},
        {"no help-suit tries", "K32.AQJ43.K2.432", 0, "3dN", kUnset, "none"},
        {"partner's notrump", "K32.AQJ43.K2.432", 1, "3tN", kUnset, "none"},
        {"their double of our suit", "K32.AQJ43.K2.432", 1, "3dN", 'D', "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 12);
        g.nsHelpSuitG = row.helpSuit;
        clearOurJumpBid();
        ourCalls("1hS", "2hN", row.lastCall, 'h');
        currentBid(row.lastCall);
        ConventionContext c = quietContext();
        c.lastCallLevel = '3';
        c.lastCallStrain = row.lastCall[1];
        c.savedALevel = '1';
        c.savedAStrain = kHeartLetter;
        c.savedASeat = 'S';
        c.lastBidLevel = '2';
        c.lastBidStrain = kHeartLetter;
        c.highSuit = kHeartLetter;
        c.theirSavedSeat = row.theirSavedSeat;
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(decided_, std::string(row.expected) != "none");
    }
}

// R107: after our 2NT over their double, partner's three of a minor asks for help there with
// modern take-out responses: answered in our major as any help-suit try; not with those
// responses off.
TEST_F(ConventionTailRulesTest, HelpSuitReplyAfterOurTwoNotrump) {
    struct Row {
        const char* why;
        const char* hand;
        Flag modern;
        const char* expected;
    };
    const Row rows[] = {
        {"singleton club: game", "KJ32.Q32.AQ432.2", 1, "4s"},
        {"J-x-x clubs: three", "KJ3.Q32.AQ32.J32", 1, "3s"},
        {"no modern take-out responses", "KJ32.Q32.AQ432.2", 0, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 12);
        g.nsHelpSuitG = 1;
        g.nsModernTkOutResponse = row.modern;
        g.southPassCount = 1;
        g.ewBidRuleMark = 1;
        clearOurJumpBid();
        ourCalls("2tS", "1sN", "3cN", 's');
        currentBid("3cN");
        ConventionContext c = quietContext();
        c.lastCallLevel = '3';
        c.lastCallStrain = kClubLetter;
        c.savedALevel = '2';
        c.savedAStrain = kNotrumpLetter;
        c.savedASeat = 'S';
        c.lastBidLevel = '1';
        c.lastBidStrain = kSpadeLetter;
        c.highSuit = kSpadeLetter;
        EXPECT_EQ(run(c, 0), row.expected);
    }
}

// R106: a weak five-card suit beside partner's raised suit is tried at the three level, with
// the "Weak[help] Suit" alert when that alert is on; a suit headed by the queen is no try.
TEST_F(ConventionTailRulesTest, WeakHelpSuitTryWithTwoSuiter) {
    struct Row {
        const char* why;
        const char* hand;
        Flag alertOn;
        const char* expected;
        char alert;
    };
    const Row rows[] = {
        {"jack-high diamonds, alert on", "A3.KJ876.J8765.4", 1, "3d", 1},
        {"jack-high diamonds, alert off", "A3.KJ876.J8765.4", 0, "3d", 0},
        {"queen-high diamonds: no try", "43.KJ876.Q8765.A", 1, "none", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 18);
        g.nsHelpSuitG = 1;
        g.alertWkHelpB = row.alertOn;
        g.callAlertFlags[kAlertWeakHelpSuit] = 0;
        ourCalls("1hS", "2hN", "2hN", 'h');
        currentBid("2hN");
        ConventionContext c = quietContext();
        c.lastCallLevel = '2';
        c.lastCallStrain = kHeartLetter;
        c.lastBidLevel = '2';
        c.lastBidStrain = kHeartLetter;
        c.savedAStrain = kHeartLetter;
        c.savedASeat = 'S';
        c.highSuit = kHeartLetter;
        c.lastCallSuitLength = 5;
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertWeakHelpSuit], row.alert);
    }
}

// R106 with both five-card suits already named (our diamonds first, then the hearts partner
// raised): no suit is left to try, and the tail makes no call.
TEST_F(ConventionTailRulesTest, NoWeakHelpSuitTryWithoutAnUnnamedSuit) {
    southHolds("A3.KJ876.J8765.4", 18);
    g.nsHelpSuitG = 1;
    ourCalls("1dS", "2hN", "2hN", 'h');
    currentBid("2hN");
    ConventionContext c = quietContext();
    c.lastCallLevel = '2';
    c.lastCallStrain = kHeartLetter;
    c.lastBidLevel = '2';
    c.lastBidStrain = kHeartLetter;
    c.savedAStrain = kDiamondLetter;
    c.savedASeat = 'S';
    c.highSuit = kHeartLetter;
    c.lastCallSuitLength = 5;
    EXPECT_EQ(run(c, 0), "none");
    EXPECT_EQ(decided_, 0);
}

// R119: partner's jump to four of our minor after our major: an ace ask with three aces, else
// back to our major, or a raise of his suit with five cards of it.
TEST_F(ConventionTailRulesTest, PartnersJumpToFourOfOurMinor) {
    struct Row {
        const char* why;
        const char* hand;
        std::int32_t diamonds;
        const char* expected;
    };
    const Row rows[] = {
        {"three aces: the ace ask", "AQ876.A5.K43.A52", 3, "4t"},
        {"no slam values, three diamonds: our spades", "KQ876.Q5.K43.Q52", 3, "4s"},
        {"no slam values, five diamonds: five diamonds", "KQ876.5.KJ432.Q5", 5, "5d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 14);
        g.nsBlackwood = 1;
        ourCalls("1sS", "2dN", "4dN", 'd');
        currentBid("4dN");
        ConventionContext c = quietContext();
        c.savedALevel = '1';
        c.savedAStrain = kSpadeLetter;
        c.savedASeat = 'S';
        c.lastBidLevel = '2';
        c.lastBidStrain = kDiamondLetter;
        c.lastCallLevel = '4';
        c.lastCallStrain = kDiamondLetter;
        c.highSuit = kDiamondLetter;
        c.lastCallSuitLength = row.diamonds;
        EXPECT_EQ(run(c, 0), row.expected);
    }
}

// R116: after partner's redouble of their double, a cue bid of a side ace; without an ace, or
// with only the ace of our own suit to show, our suit again rather than a call without a strain.
TEST_F(ConventionTailRulesTest, CueBidAfterPartnersRedouble) {
    struct Row {
        const char* why;
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"the ace of hearts: cue it", "K8765.A54.Q43.Q5", "2h"},
        {"no ace: our spades", "K8765.K54.Q43.Q5", "2s"},
        {"only the ace of spades: our spades", "A8765.K54.Q43.Q5", "2s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 9);
        ourCalls("1sS", "1sS", "1sZ", 's');
        theirCalls("2cE");
        g.auctionLetters[3] = 'S';
        g.redoublerLetter = 'N';
        currentBid("2cE");
        ConventionContext c = quietContext();
        c.savedAStrain = kSpadeLetter;
        c.savedASeat = 'S';
        c.lastBidStrain = kSpadeLetter;
        c.lastBidSeat = 'S';
        c.lastCallLevel = '1';
        c.lastCallStrain = kSpadeLetter;
        c.lastCallSeat = kRedoubledMark;
        c.highSuit = kSpadeLetter;
        c.theirBidLevel = '2';
        c.theirBidStrain = kClubLetter;
        c.theirBidSeat = 'E';
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(decided_, 1);
    }
}

// R110: after partner's pass the support rules decide: their double of the opponents'
// four-level contract ends the block as decided; their pass goes on as the pass wanted.
TEST_F(ConventionTailRulesTest, SupportRulesAfterPartnersPass) {
    struct Row {
        const char* hand;
        const char* expected;
        Flag decided;
    };
    const Row rows[] = {{"AQ87.5.KJ98.Q652", "Db", 1}, {"AQ87.54.KJ9.Q652", "pass", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 15);
        ourCalls("1hN", "1sS", "0bN", 's');
        theirCalls("4dE");
        currentBid("4dE");
        ConventionContext c = quietContext();
        c.savedAStrain = kHeartLetter;
        c.lastBidStrain = kSpadeLetter;
        c.lastBidSeat = 'S';
        c.highSuit = kSpadeLetter;
        c.theirBidLevel = '4';
        c.theirBidStrain = kDiamondLetter;
        c.theirBidSeat = 'E';
        c.savedESeat = 'S';
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(decided_, row.decided);
    }
}

// R108: after the ace ask, a hand that makes up four aces with those shown, or has two
// singletons, bids the slam: seven only in hearts with partner's spades and two singletons;
// without it our suit at the cheapest level closes the slam conversation. The rule acts even
// when an earlier tail rule has asked for the pass.
TEST_F(ConventionTailRulesTest, GrandOrSmallSlamAfterTheAsk) {
    struct Row {
        const char* why;
        const char* hand;
        char lastCall;
        std::int32_t acesShown;
        const char* expected;
        Flag sequenceDone;
        Flag passWanted;  // set by an earlier tail rule
    };
    const Row rows[] = {
        {"two singletons, partner's spades: seven hearts", "AKQ98.7.AJ8765.4", 's', 0, "7h", 0, 0},
        {"two singletons, partner's diamonds: six hearts", "AKQ98.7.AJ8765.4", 'd', 0, "6h", 0, 0},
        {"two aces and two shown: six hearts", "AKQ98.76.AJ876.4", 'd', 2, "6h", 0, 0},
        {"two aces, one shown: hearts, the conversation over", "AKQ98.76.AJ876.4", 'd', 1, "5h", 1,
         0},
        {"a stop rule wanted the pass: the slam still bid", "AKQ98.76.AJ876.4", 'd', 2, "6h", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 12);
        g.auctionFlagB = 1;
        g.slamSequenceDone = 0;
        const std::string lastCall{'5', row.lastCall, 'N'};
        ourCalls("1cN", "2hS", lastCall, 'h');
        currentBid(lastCall);
        ConventionContext c = quietContext();
        c.lastBidLevel = '2';
        c.lastBidStrain = kHeartLetter;
        c.lastBidSeat = 'S';
        c.lastCallLevel = '5';
        c.lastCallStrain = row.lastCall;
        c.highSuit = kHeartLetter;
        c.askState = '1';
        c.storedAces = row.acesShown;
        passWanted_ = row.passWanted;
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(g.slamSequenceDone, row.sequenceDone);
    }
}

// R100: after partner's redouble, three cards of his major raise it; without the fit the hand
// goes back to our first suit. With no first suit on record no call is made.
TEST_F(ConventionTailRulesTest, AfterOurSidesRedouble) {
    struct Row {
        const char* hand;
        const char* expected;
        char highSuitAfter;
    };
    const Row rows[] = {{"K8.Q54.KJ743.Q52", "2h", 'h'}, {"K85.Q4.KJ743.Q52", "2d", 'd'}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        ourCalls("1dS", "1hN", "1hZ", 'd');
        theirCalls("2cE");
        currentBid("2cE");
        ConventionContext c = quietContext();
        c.savedAStrain = kDiamondLetter;
        c.savedASeat = 'S';
        c.lastBidStrain = kHeartLetter;
        c.lastCallSeat = kRedoubledMark;
        c.highSuit = kDiamondLetter;
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(g.sideHighestSuitNamed[1], row.highSuitAfter);
    }

    southHolds("K85.Q4.KJ743.Q52", 12);
    ourCalls("   ", "1hN", "1hZ", 'b');
    theirCalls("2cE");
    currentBid("2cE");
    ConventionContext c = quietContext();
    c.savedALevel = kUnset;
    c.savedAStrain = kNoStrain;
    c.savedASeat = kUnset;
    c.lastBidStrain = kHeartLetter;
    c.lastCallSeat = kRedoubledMark;
    EXPECT_EQ(run(c, 0), "none");
    EXPECT_EQ(decided_, 0);
}

// R124: over partner's 1NT rebid after our spades, new minor forcing with the jack fourth in
// the long suit takes a singleton ace as shortness, but not a singleton king.
TEST_F(ConventionTailRulesTest, NewMinorForcingWithShortness) {
    struct Row {
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {{"AKQJ5.A.8765.432", "2d"}, {"AKQJ5.K.8765.432", "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 18);
        g.nsNwMinor = 1;
        ourCalls("1sS", "1tN", "1tN", 's');
        currentBid("1tN");
        ConventionContext c = quietContext();
        c.savedAStrain = kSpadeLetter;
        c.savedASeat = 'S';
        c.lastBidStrain = kNotrumpLetter;
        c.lastCallLevel = '1';
        c.lastCallStrain = kNotrumpLetter;
        c.highSuit = kSpadeLetter;
        c.longSuit = kSpades;
        c.longLength = 5;
        c.longSuitLetter = kSpadeLetter;
        EXPECT_EQ(run(c, 0), row.expected);
    }
}

// R92: over their Michaels cue bid the reply rules choose the call; when they choose a pass
// (partner passed and we hold ten points with a six-card minor) no call is made and the pass
// is left to the driver, while a raise of partner's minor is bid.
TEST_F(ConventionTailRulesTest, AfterTheirMichaelsCueBid) {
    struct Row {
        const char* why;
        const char* lastCall;
        const char* expected;
        Flag decided;
    };
    const Row rows[] = {
        {"partner passed: the reply rules' pass", "0bN", "pass", 0},
        {"partner's diamonds, three of them: hearts", "2dN", "2h", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds("A5.K4.QJ8.KQ8765", 24);
        ourCalls("1cS", "1cS", row.lastCall, 'c');
        theirCalls("2cW", "2cW");
        g.ewMichaelsCueBid = 1;
        g.levelAdvanced = 1;
        g.michaelsBidderLetter() = 'W';
        g.logicErrorFlag = 0;
        currentBid("2cW");
        ConventionContext c = quietContext();
        loadConventionWorkingValues(c);
        EXPECT_EQ(run(c, 92), row.expected);
        EXPECT_EQ(decided_, row.decided);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// R92 over their cue bid of partner's major (hearts and a minor): partner's 1S and their 2S.
// Two spades and four hearts to the king-jack double the cue bid; with the hearts to the nine
// there is no double, and with 22 combined points the rules make no decision.
TEST_F(ConventionTailRulesTest, AfterTheirMichaelsCueBidOfPartnersMajor) {
    struct Row {
        const char* why;
        const char* hand;
        const char* expected;
    };
    const Row rows[] = {
        {"four good hearts: double", "32.KJ94.AQ32.K32", "Db"},
        {"four poor hearts: no decision", "32.9432.AQ32.AK2", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 22);
        ourCalls("1sN", "1sN", "0bN", 's');
        theirCalls("2sE", "2sE");
        g.ewMichaelsCueBid = 1;
        g.levelAdvanced = 1;
        g.michaelsBidderLetter() = 'E';
        g.logicErrorFlag = 0;
        currentBid("2sE");
        ConventionContext c = quietContext();
        loadConventionWorkingValues(c);
        EXPECT_EQ(run(c, 92), row.expected);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// R92: after their Michaels cue bid of partner's spades, partner's 4NT on record as his ace ask
// gets the Blackwood step (two aces: 5H); his natural 4NT, no asker on record, is left to the
// rules over their cue bid and gets no step answer.
TEST_F(ConventionTailRulesTest, PartnersFourNotrumpOverTheirMichaelsAnsweredOnlyAsAnAsk) {
    struct Row {
        const char* why;
        char asker;  // the seat on record as our side's 4NT asker
        const char* expected;
    };
    const Row rows[] = {
        {"his ace ask", 'N', "5h"},
        {"his natural 4NT", kNoStrain, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds("A32.K32.A432.432", 24);
        ourCalls("1sN", "1sN", "4tN", 's');
        theirCalls("2sE", "2sE");
        g.ewMichaelsCueBid = 1;
        g.levelAdvanced = 1;
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.michaelsBidderLetter() = 'E';
        g.auctionLetterPair[2] = row.asker;
        g.logicErrorFlag = 0;
        currentBid("4tN");
        ConventionContext c = quietContext();
        loadConventionWorkingValues(c);
        EXPECT_EQ(run(c, 92), row.expected);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// R93: after partner's Michaels cue bid his four-level ace ask is answered by the Blackwood
// steps, his 4C under Gerber as his 4NT under Blackwood: two aces bid five hearts. His 4C is an
// ask when he is on record as the Gerber asker, or as the Blackwood asker (the user's 4C while
// Blackwood is played). His 4NT or 4C not on record as his ace ask (his 4C naming the minor of
// his two-suiter) gets no step answer.
TEST_F(ConventionTailRulesTest, AceAskAfterPartnersMichaelsCueBid) {
    struct Row {
        const char* why;
        const char* ask;
        Flag blackwood, gerber;
        char gerberAsker;     // the seat on record as the Gerber asker
        char blackwoodAsker;  // the seat on record as the 4NT asker
        const char* expected;
        Flag decided;
    };
    const Row rows[] = {
        {"4NT under Blackwood", "4tN", 1, 0, kNoStrain, 'N', "5h", 1},
        {"4C under Gerber", "4cN", 0, 1, 'N', kNoStrain, "5h", 1},
        {"4C noted as the Blackwood asker's", "4cN", 1, 1, kNoStrain, 'N', "5h", 1},
        {"4NT, no asker on record", "4tN", 1, 0, kNoStrain, kNoStrain, "pass", 0},
        {"4C, no asker on record", "4cN", 0, 1, kNoStrain, kNoStrain, "pass", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds("A5.K4.A87.Q87654", 26);
        ourCalls("2hN", "2hN", row.ask, 'b');
        theirCalls("1hE", "1hE");
        g.nsMichaelsCueB = 1;
        g.levelAdvanced = 1;
        g.michaelsBidderLetter() = 'N';
        g.nsBlackwood = row.blackwood;
        g.nsGerber = row.gerber;
        g.nsRkc = 0;
        g.auctionLetterPair[1] = row.gerberAsker;
        g.auctionLetterPair[2] = row.blackwoodAsker;
        currentBid(row.ask);
        ConventionContext c = quietContext();
        loadConventionWorkingValues(c);
        EXPECT_EQ(run(c, 93), row.expected);
        EXPECT_EQ(decided_, row.decided);
    }
}

// R111: after our Gerber over partner's 1NT and his answer to our king ask (ask state '2'), the
// slam-ask dispatch places the contract: a king short with six hearts, six of them. Without
// Gerber behind us (our first call two clubs) or at the Basic level the rule stands aside, and
// so it does, leaving the tail to go on, when the dispatch makes no call (a key-card state with
// Roman Key Card off).
TEST_F(ConventionTailRulesTest, SlamAskDispatchAfterOurGerber) {
    struct Row {
        const char* why;
        const char* savedA;
        Flag basic;
        char state;
        const char* expected;
    };
    const Row rows[] = {
        {"our Gerber, partner's king answer: six hearts", "4cS", 0, '2', "6h"},
        {"our first call Stayman, not Gerber", "2cS", 0, '2', "none"},
        {"the Basic level", "4cS", 1, '2', "none"},
        {"a key-card state without key cards: no call", "4cS", 0, '3', "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds("A2.AJ9876.A2.K32", 21);
        g.levelBasic = row.basic;
        g.levelAdvanced = 0;
        g.auctionFlagB = 0;
        g.nsGerber = 1;
        g.nsRkc = 0;
        g.nsSlamAskState = row.state;
        g.auctionLetterPair[1] = 'S';
        g.kingsShownA = 0;
        g.slamSequenceDone = 0;
        ourCalls(row.savedA, "1tN", "5dN", 'h');
        currentBid("5dN");
        ConventionContext c = quietContext();
        c.savedALevel = row.savedA[0];
        c.savedAStrain = row.savedA[1];
        c.savedASeat = 'S';
        c.lastBidStrain = kNotrumpLetter;
        c.lastCallLevel = '5';
        c.lastCallStrain = kDiamondLetter;
        c.highSuit = kHeartLetter;
        c.askState = row.state;
        EXPECT_EQ(run(c, 0), row.expected);
        EXPECT_EQ(decided_, std::string(row.expected) != "none");
    }
}

// R125: partner has answered with 5NT while his 4NT ask stands (ask state '1'): the slam
// conversation goes on from his reply. Every king between us and seven hearts bid the grand,
// also when an earlier tail rule has asked for the pass; with the ask state '0' the rule stands
// aside.
TEST_F(ConventionTailRulesTest, AfterPartnersFiveNotrumpReply) {
    struct Row {
        const char* why;
        char state;
        Flag passWanted;
        const char* expected;
    };
    const Row rows[] = {
        {"every king, seven hearts: the grand", '1', 0, "7h"},
        {"the pass wanted by an earlier rule: still the grand", '1', 1, "7h"},
        {"ask state '0'", '0', 0, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        southHolds("K2.KQJ9876.K2.K3", 22);
        g.levelAdvanced = 0;
        g.auctionFlagB = 0;
        g.nsRkc = 0;
        g.nsSlamAskState = row.state;
        g.auctionLetterPair[2] = 'N';
        g.kingsShownA = 0;
        g.slamSequenceDone = 0;
        ourCalls("1hS", "2hN", "5tN", 'h');
        currentBid("5tN");
        ConventionContext c = quietContext();
        c.savedAStrain = kHeartLetter;
        c.savedASeat = 'S';
        c.lastBidLevel = '2';
        c.lastBidStrain = kHeartLetter;
        c.lastCallLevel = '5';
        c.lastCallStrain = kNotrumpLetter;
        c.highSuit = kHeartLetter;
        c.askState = row.state;
        passWanted_ = row.passWanted;
        EXPECT_EQ(run(c, 0), row.expected);
    }
}

}  // namespace
