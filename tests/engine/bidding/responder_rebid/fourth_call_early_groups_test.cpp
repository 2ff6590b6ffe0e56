#include "engine/bidding/responder_rebid/fourth_call_early_groups.h"

#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/fourth_call_driver_fixture.h"

namespace {

using FourthCallEarlyGroupsTest = FourthCallDriverTest;

std::string south(const char* hand) {
    return std::string("- - ") + hand + " -";
}

// Slam moves with a fit: with our major agreed, a control in partner's suit and shortness the
// agreed major is bid over their four-level call where no support double is played; a bare
// honour singleton is no control.
TEST_F(FourthCallEarlyGroupsTest, AgreedMajorOverTheirFourLevelCall) {
    struct Row {
        const char* hand;
        Flag supportDouble;
        const char* call;
    };
    const Row rows[] = {
        {"K432..AKQ32.J432", 0, "4s"},
        {"K432.2.AKQ32.J43", 0, "4s"},
        {"K432.Q.AKQ32.J43", 0, "none"},
        {"K432..AKQ32.J432", 1, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach("- AQJ5.AKJ987.54.5 " + std::string(row.hand) + " -", kNorth,
              {"1s", "P", "2c", "P", "2s", "4h"}, [&] {
                  raiseOurHighestSuitBid('s');
                  g.nsSupportDb = row.supportDouble;
              });
        ASSERT_EQ(g.callLevel, '4');
        runGroup(slamCueBidAndSplinterGroup);
        EXPECT_EQ(madeCall(), row.call);
    }
}

// Partner's four-level call in a new suit stands with five points or fewer, unless partner's
// splinter is noted (the splinter bidder is the third of the auction letters).
TEST_F(FourthCallEarlyGroupsTest, WeakHandPassesPartnersFourLevelCall) {
    struct Row {
        const char* hand;
        char splinterBy;
        Flag passWanted;
    };
    const Row rows[] = {
        {"5432.QJ32.432.32", ' ', 1}, {"5432.KJ32.A32.32", ' ', 0}, {"5432.QJ32.432.32", 'N', 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        SCOPED_TRACE(row.splinterBy);
        // Hearts agreed: the natural rebid is not asked.
        reach(south(row.hand), kNorth, {"1c", "P", "1h", "P", "4h", "P"}, [&] {
            raiseOurHighestSuitBid('h');
            g.auctionLetters[3] = row.splinterBy;
        });
        EXPECT_EQ(runGroup(slamCueBidAndSplinterGroup), FourthCallRoute::NextGroup);
        EXPECT_EQ(ctx.callChosen, row.passWanted);
        EXPECT_EQ(g.keepContractMark, row.passWanted);
        EXPECT_EQ(madeCall(), "none");
    }
}

// Over partner's one-level major with four-card support: a splinter in the short suit (a
// triple jump below partner's suit) with the switch on and the alert raised; without it, a
// long minor makes a jump raise, and the side is marked strong.
TEST_F(FourthCallEarlyGroupsTest, SplinterOrJumpRaiseOfPartnersMajor) {
    struct Row {
        const char* hand;
        Flag splinter;
        const char* call;
    };
    const Row rows[] = {
        {"AQ432.KJ32.5.AK2", 1, "4d"},
        {"A2.KJ32.5.AKQ432", 0, "3h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(south(row.hand), kNorth, {"1h", "P"}, [&] {
            g.nsSplinter = row.splinter;
            g.alertSplintB = 1;
        });
        runGroup(slamCueBidAndSplinterGroup);
        EXPECT_EQ(madeCall(), row.call);
        EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], row.splinter);
        EXPECT_EQ(ourSideFlagB(), row.splinter ? 0 : 1);
        // The splinter is noted for the later rules: its bidder third, its suit fourth.
        EXPECT_EQ(g.auctionLetters[3], row.splinter ? 'S' : ' ');
        EXPECT_EQ(g.auctionLetters[4], row.splinter ? 'd' : ' ');
    }
}

// Our long major with shortness after partner's 3NT is bid as decided; a flat hand leaves it.
TEST_F(FourthCallEarlyGroupsTest, LongMajorOverPartnersThreeNotrump) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {{"KQ8765.2.432.432", "4s"}, {"KQ8765.32.43.432", "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(south(row.hand), kNorth, {"1c", "P", "1s", "P", "3t", "P"});
        runGroup(quietAuctionLongSuitGroup);
        EXPECT_EQ(madeCall(), row.call);
        EXPECT_EQ(g.bidDecidedFlag, std::string(row.call) == "none" ? 0 : 1);
        EXPECT_EQ(ctx.opponentsBid, 0);
    }
}

// A very long strong suit jumps to three over partner's two-level rebid, marked as a jump.
TEST_F(FourthCallEarlyGroupsTest, JumpInAVeryLongSuit) {
    reach(south("AKQJ8765.2.K32.2"), kNorth, {"1h", "P", "1s", "P", "2h", "P"});
    runGroup(quietAuctionLongSuitGroup);
    EXPECT_EQ(madeCall(), "3s");
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
}

// After our strong 2C, partner's 6NT is raised to seven with a maximum, made at once; without
// it the slam stands, and the stage is marked for a retry on the way on.
TEST_F(FourthCallEarlyGroupsTest, PartnersSixNotrumpAfterOurStrongTwo) {
    struct Row {
        const char* hand;
        const char* call;
        Flag passWanted;
    };
    const Row rows[] = {{"AKQ2.AK2.AK2.K32", "7t", 0}, {"Q542.Q32.K32.Q32", "none", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(south(row.hand), kSouth, {"2c", "P", "2t", "P", "3s", "P", "6t", "P"}, [] {
            setCall(sharedGlobal().nsSavedCallA, "2tN");
            // Our two-level opening marks the opponents' side.
            sharedGlobal().ewSideMarkF = 1;
        });
        runGroup(strongTwoAndAceReplyGroup);
        EXPECT_EQ(madeCall(), row.call);
        EXPECT_EQ(g.keepContractMark, row.passWanted);
        EXPECT_EQ(g.stageRetryMark, row.passWanted);
    }
}

// c: after our strong 2C, partner's 4NT gets the Blackwood step (two aces: 5H) only while he
// is on record as the 4NT asker; a 4NT of his not recorded as an ask gets no step answer.
TEST_F(FourthCallEarlyGroupsTest, PartnersFourNotrumpAfterOurStrongTwo) {
    for (const char asker : {'N', kNoStrain}) {
        SCOPED_TRACE(std::string("asker ") + asker);
        reach(south("AKQ2.A32.KQ2.K32"), kSouth, {"2c", "P", "2d", "P", "2s", "P", "4t", "P"}, [&] {
            setCall(sharedGlobal().nsSavedCallA, "2dN");
            sharedGlobal().ewSideMarkF = 1;
            g.nsBlackwood = 1;
            g.nsGerber = 0;
            g.nsRkc = 0;
            g.auctionLetterPair[2] = asker;
        });
        runGroup(strongTwoAndAceReplyGroup);
        if (asker == 'N') {
            EXPECT_EQ(madeCall(), "5h");
        } else {
            EXPECT_NE(madeCall(), "5h");  // no step answer; the later rules choose the call
        }
    }
}

// c: after our strong 2C and partner's 3C, his 4C gets the Gerber step (one ace: 4H) only while
// he is on record as the ace asker: as the Gerber asker, or as the Blackwood asker where the
// user's 4C is noted while Blackwood is played. With no asker on record his 4C is the rebid of
// his clubs and gets no step answer: the later rules raise them to five.
TEST_F(FourthCallEarlyGroupsTest, PartnersFourClubsAfterOurStrongTwo) {
    struct Row {
        const char* why;
        Flag blackwood;
        char gerberAsker, blackwoodAsker;  // the seats on record as the askers, 'b' none
        const char* call;
    };
    const Row rows[] = {
        {"his Gerber ask", 0, 'N', kNoStrain, "4h"},
        {"his 4C noted as the Blackwood asker's", 1, kNoStrain, 'N', "4h"},
        {"his clubs again, no asker on record: raised", 0, kNoStrain, kNoStrain, "5c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        reach("T9.J54.A543.AJ43 - AKQ2.KQ2.KQ2.KQ2 -", kSouth,
              {"2c", "P", "3c", "P", "3s", "P", "4c", "P"}, [&] {
                  setCall(sharedGlobal().nsSavedCallA, "3cN");
                  sharedGlobal().ewSideMarkF = 1;
                  g.nsBlackwood = row.blackwood;
                  g.nsGerber = 1;
                  g.nsRkc = 0;
                  g.auctionLetterPair[1] = row.gerberAsker;
                  g.auctionLetterPair[2] = row.blackwoodAsker;
              });
        ASSERT_EQ(history(), "2c P 3c P 3s P 4c P");
        runGroup(strongTwoAndAceReplyGroup);
        EXPECT_EQ(madeCall(), row.call);
    }
}

// Where no support double is played, our long suit over partner's cue bid of their suit is
// made at once; the driver's bookkeeping then marks the side strong for a new suit, but not
// for our own first suit again.
TEST_F(FourthCallEarlyGroupsTest, LongSuitInsteadOfASupportDouble) {
    struct Row {
        const char* hand;
        const char* call;
        Flag marked;
    };
    const Row rows[] = {
        {"A2.32.KQJ876.A43", "4d", 1},
        {"A98764.32.KQ2.A4", "3s", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach("- KQJ5.AKQ54.54.65 " + std::string(row.hand) + " -", kNorth,
              {"1c", "1h", "1s", "P", "3h", "P"},
              [] { setCall(sharedGlobal().nsSavedCallA, "1sS"); });
        EXPECT_EQ(driverCall(), row.call);
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_EQ(ourSideFlagB(), row.marked);
    }
}

// Their double of partner's rebid stands: the double is partner's to answer and we pass.
TEST_F(FourthCallEarlyGroupsTest, PassOverTheirDouble) {
    reach("- AQ5.K32.K54.AQJ5 KJ432.A4.Q32.K32 -", kNorth, {"1h", "P", "1s", "P", "2h", "X"});
    EXPECT_EQ(runGroup(earlyFourthCallGroup), FourthCallRoute::NextGroup);
    EXPECT_EQ(ctx.callChosen, 1);
    EXPECT_EQ(g.keepContractMark, 1);
    EXPECT_EQ(driverCall(), "P");
}

// Partner's penalty double of their raise: our suit again with a void in theirs and values,
// otherwise the double stands (a pass wanted).
TEST_F(FourthCallEarlyGroupsTest, AfterPartnersPenaltyDouble) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {{"KQJ65..AK3.Q7432", "2s"}, {"KQJ65.2.AK3.Q432", "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(std::string("- A2.AKQJ3.QJ5.AK5 ") + row.hand + " -", kEast,
              {"1h", "1s", "2h", "X", "P"});
        ASSERT_EQ(g.doublerLetter, 'N');
        runGroup(earlyFourthCallGroup);
        EXPECT_EQ(madeCall(), row.call);
        EXPECT_EQ(g.keepContractMark, std::string(row.call) == "none" ? 1 : 0);
    }
}

// With every suit named already the fourth suit cannot be bid: the slam hand goes on to the
// jump in its long suit instead of making no call at all.
TEST_F(FourthCallEarlyGroupsTest, NoFourthSuitLeftToName) {
    reach(south("AKQJT987.A5432.."), kNorth, {"1h", "P", "1s", "P", "2c", "P"},
          [] { setCall(sharedGlobal().nsSavedCallA, "1sS"); });
    runGroup(quietAuctionLongSuitGroup);
    EXPECT_EQ(madeCall(), "3s");
}

// In the game-forcing continuation with no suit to name (their suit the only four-card one,
// and no pair of unbid suits to choose from) the seat passes rather than make no call.
TEST_F(FourthCallEarlyGroupsTest, GameForcingContinuationWithNothingToBid) {
    reach("- AKQJ.AKQJ6.K5.65 432.5432.432.432 -", kNorth, {"1c", "1h", "P", "P", "2c", "P"},
          [] {
              AGlobal& g = sharedGlobal();
              g.nsBidRuleMark = 1;
              g.levelAdvanced = 1;
              g.nsGameForcing = 1;
              g.nsSideMarkF = 1;
              setCall(g.nsSavedCallD, "2hN");
          });
    EXPECT_EQ(runGroup(strongTwoAndAceReplyGroup), FourthCallRoute::Ended);
    EXPECT_EQ(madeCall(), "P");
}

// After partner's weak jump overcall, raised by partner over our own suit: with a singleton in
// partner's suit our six-card suit is bid when headed by K-Q-J, otherwise we pass.
TEST_F(FourthCallEarlyGroupsTest, AfterPartnersWeakJumpOvercall) {
    struct Row {
        const char* east;
        const char* hand;
        const char* call;
    };
    const Row rows[] = {{"AT9.AQ5.KQJ.AKQ8", "KQJ543.2.A32.432", "3s"},
                        {"AJ9.AQ5.KQJ.AKQ8", "KQT543.2.A32.432", "P"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        const std::string board =
            std::string("2.KJT9876.54.765 ") + row.east + " " + row.hand + " -";
        reach(board, kEast, {"1c", "P", "1d", "2h", "P", "2s", "P", "3h", "P"}, [] {
            AGlobal& g = sharedGlobal();
            g.weakJumpOvercallLetter() = 'N';
            g.sideSeatLetterMark[1] = 'N';
            setCall(g.nsSavedCallA, "2sS");
            // Partner's raise to 3H, written as its rules would leave it.
            setCurrentCall("3hN");
            setCall(g.nsLastCall, "3hN");
        });
        EXPECT_EQ(driverCall(), row.call);
    }
}

// Over partner's four-level raise every hand makes exactly one call, whether the natural
// rebid bids on or leaves partner's game.
TEST_F(FourthCallEarlyGroupsTest, OneCallOverPartnersFourLevelRaise) {
    for (const char* hand : {"5432.QJ32.432.32", "5432.KJ32.A32.32", "A432.KQJ32.A2.32",
                             "2.AKQJ32.KQ32.32"}) {
        SCOPED_TRACE(hand);
        reach(south(hand), kNorth, {"1c", "P", "1h", "P", "4h", "P"});
        const std::string call = driverCall();
        EXPECT_NE(call, "none");
        EXPECT_NE(call, "many");
    }
}

// A fit for partner's major with a good hand: their jump to the five level is doubled before
// any slam move; at the four level it is not.
TEST_F(FourthCallEarlyGroupsTest, DoubleTheirFiveLevelJumpOverOurFit) {
    struct Row {
        const char* theirBid;
        bool doubled;
    };
    const Row rows[] = {{"5c", true}, {"4c", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.theirBid);
        reach("- 5.54.A5.AKQJT987 AKQ32.AK2.KQ2.32 -", kNorth, {"1s", row.theirBid});
        ASSERT_EQ(g.callStrain, 'c');
        runGroup(slamCueBidAndSplinterGroup);
        EXPECT_EQ(madeCall() == "Db", row.doubled);
    }
}

// Blackwood with our major agreed over their three-level bid: asked with slam values, but not
// with a doubleton in a suit nobody has bid.
TEST_F(FourthCallEarlyGroupsTest, BlackwoodUnlessAnUnbidSuitIsShort) {
    struct Row {
        const char* east;
        const char* hand;
        const char* call;
    };
    // Their clubs are held by our ace and king.
    const Row rows[] = {
        {"T6.J2.AJ.QJT9873", "KQ32.AQ3.Q32.AK2", "4t"},
        {"T6.J2.AJ.QJT9873", "KQ432.AQ.Q32.AK2", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(std::string("AJ987.K54.K54.65 ") + row.east + " " + row.hand + " -", kNorth,
              {"1s", "3c", "3s", "P", "4s", "P"}, [] {
                  AGlobal& g = sharedGlobal();
                  raiseOurHighestSuitBid('s');
                  g.levelAdvanced = 1;
                  g.nsBlackwood = 1;
                  g.nsGerber = 0;
              });
        ASSERT_EQ(history(), "1s 3c 3s P 4s P");
        runGroup(strongTwoAndAceReplyGroup);
        EXPECT_EQ(madeCall(), row.call);
    }
}

// A fit for partner's one-level major with a singleton: three aces always ask for aces; two
// aces ask only with a suit of ours from diamonds up agreed, not with clubs.
TEST_F(FourthCallEarlyGroupsTest, AceAskWithAFitAndASingleton) {
    struct Row {
        const char* hand;
        char topSuit;
        const char* call;
    };
    const Row rows[] = {
        {"AK32.5.AKQ32.A32", 'c', "4t"},
        {"AK32.5.AKQ32.K32", 'c', "none"},
        {"AK32.5.AKQ32.K32", 'd', "4t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.topSuit);
        reach(south(row.hand), kNorth, {"1s", "P"}, [&] {
            raiseOurHighestSuitBid(row.topSuit);
            sharedGlobal().nsBlackwood = 1;
            sharedGlobal().nsGerber = 0;
        });
        runGroup(slamCueBidAndSplinterGroup);
        EXPECT_EQ(madeCall(), row.call);
    }
}

// Our side's conventional 1NT after their opening: a five-card suit is bid, otherwise pass;
// either way the continuation ends the run. With our own splinter noted (the splinter bidder
// is the third of the auction letters) the continuations are not entered.
TEST_F(FourthCallEarlyGroupsTest, FiveCardSuitOverOurConventionalNotrump) {
    struct Row {
        const char* hand;
        char splinterBy;
        const char* call;
    };
    const Row rows[] = {{"KJ432.54.Q32.432", ' ', "2s"},
                        {"KJ43.T98.Q32.432", ' ', "P"},
                        {"KJ432.54.Q32.432", 'S', "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        SCOPED_TRACE(row.splinterBy);
        reach(std::string("- AQ5.AKJ32.K54.65 ") + row.hand + " -", kEast,
              {"1h", "P", "P", "1t", "P"}, [&] {
                  AGlobal& g = sharedGlobal();
                  g.nsBidRuleMark = 1;
                  g.sideSeatLetterMark[2] = 'E';
                  g.auctionLetters[3] = row.splinterBy;
              });
        ASSERT_EQ(history(), "1h P P 1t P");
        const bool entered = row.splinterBy == ' ';
        EXPECT_EQ(runGroup(strongTwoAndAceReplyGroup),
                  entered ? FourthCallRoute::Ended : FourthCallRoute::NextGroup);
        EXPECT_EQ(madeCall(), row.call);
    }
}

// A cue bid on the way to slam with a seven-card suit and a void: a doubleton in their suit
// must be headed by the king or ace, not the queen.
TEST_F(FourthCallEarlyGroupsTest, CueBidWithLongSuitNeedsTheirSuitCovered) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {{"AK98765.K2..A432", "4c"}, {"AK98765.Q2..A432", "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(std::string("- T3.AJ9876.KQJ.K5 ") + row.hand + " -", kNorth,
              {"1c", "1h", "2s", "P", "3s", "P"}, [] { raiseOurHighestSuitBid('s'); });
        runGroup(quietAuctionLongSuitGroup);
        EXPECT_EQ(madeCall(), row.call);
        EXPECT_EQ(sideCueBidMade(), row.call[0] == 'n' ? 0 : 1);
        EXPECT_EQ(ctx.opponentsBid, 1);
    }
}

// R2: partner's 5NT over our spades with the conversation open: the slam-ask dispatch makes
// the call (here its pass: the king reply is not among its answers in this auction) and ends
// the fourth call; no later rule of the group adds a call.
TEST_F(FourthCallEarlyGroupsTest, RunningConversationAnswersPartnersAsk) {
    reach(south("K432.K32.Q32.432"), kNorth, {"1s", "P", "3s", "P", "5t", "P"}, [&] {
        raiseOurHighestSuitBid('s');
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.nsSlamAskState = '1';
        g.auctionLetterPair[2] = 'N';
    });
    EXPECT_EQ(runGroup(earlyFourthCallGroup), FourthCallRoute::Ended);
    EXPECT_EQ(madeCall(), "P");
}

// A1: our spades agreed and partner's 4C. His 4C noted as the Blackwood asker's (the user's 4C
// while Blackwood is played) gets the step here (no ace: 4D); his Gerber ask on record is
// answered before this group, by the convention rules, and the driver's call is the same step;
// with no asker on record his 4C is a cue bid and gets no step answer here.
TEST_F(FourthCallEarlyGroupsTest, PartnersFourClubsWithOurSpadesAgreed) {
    struct Row {
        const char* why;
        Flag blackwood;
        char gerberAsker, blackwoodAsker;  // the seats on record as the askers, 'b' none
        const char* groupCall;
        const char* driverCall;  // nullptr: the driver's call is not checked
    };
    const Row rows[] = {
        {"his Gerber ask", 0, 'N', kNoStrain, "none", "4d"},
        {"his 4C noted as the Blackwood asker's", 1, kNoStrain, 'N', "4d", "4d"},
        {"his cue bid, no asker on record", 0, kNoStrain, kNoStrain, "none", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const auto atPartnersFourClubs = [&] {
            reach(south("KQ852.KQ3.KJ2.32"), kNorth, {"1s", "P", "3s", "P", "4c", "P"}, [&] {
                raiseOurHighestSuitBid('s');
                g.nsBlackwood = row.blackwood;
                g.nsGerber = 1;
                g.nsRkc = 0;
                g.auctionLetterPair[1] = row.gerberAsker;
                g.auctionLetterPair[2] = row.blackwoodAsker;
            });
            ASSERT_EQ(history(), "1s P 3s P 4c P");
        };
        atPartnersFourClubs();
        runGroup(strongTwoAndAceReplyGroup);
        EXPECT_EQ(madeCall(), row.groupCall);
        if (row.driverCall == nullptr) continue;
        atPartnersFourClubs();
        EXPECT_EQ(driverCall(), row.driverCall);
    }
}

// A2 (Advanced): partner's 5C with our spades agreed, five of them, two aces and the values
// for slam. After their bid of the suit of our call A the spades go to six; in a quiet
// auction, where call A was never saved, the blank call A and their blank last bid name no
// suit of theirs, and the spades stay at the cheapest level.
TEST_F(FourthCallEarlyGroupsTest, SlamOverPartnersFiveLevelCallWantsTheirBidInCallASuit) {
    struct Row {
        const char* east;
        const char* call;
    };
    const Row rows[] = {{"2s", "6s"}, {"P", "5s"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.east);
        const bool theyBid = std::string(row.east) != "P";
        reach(south("KQ852.A3.AK2.432"), kNorth, {"1s", row.east, "3s", "P", "5c", "P"}, [&] {
            AGlobal& g = sharedGlobal();
            raiseOurHighestSuitBid('s');
            g.levelAdvanced = 1;
            g.nsBlackwood = 0;
            g.nsGerber = 0;
            // Partner's 5C, written as its rules would leave it.
            setCurrentCall("5cN");
            setCall(g.nsLastCall, "5cN");
            if (theyBid) setCall(g.nsSavedCallA, "1sN");
        });
        runGroup(strongTwoAndAceReplyGroup);
        EXPECT_GE(g.combinedPoints, 17);
        EXPECT_EQ(madeCall(), row.call);
    }
}

}  // namespace
