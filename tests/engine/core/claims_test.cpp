/*
 * Exercises the menu-enable table, the hint request, the search for declarer and the scoring of a
 * claimed deal, all through the shared state g. The claim tests bid an auction through the
 * fixture, set North-South's trick count by hand and then call claimRemainingTricks, which settles
 * the contract if needed, scores it and raises the table's hold flags. Those flags keep later
 * tricks and computer calls from changing the finished deal. A replay must clear the play's
 * records before startPlayPhase, so that the hands are filled again from the deal.
 */
#include "engine/core/claims.h"

#include <string>
#include <vector>

#include "engine/core/final_contract.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/game/auction_loop.h"
#include "engine/game/start_of_play.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using ClaimsTest = AuctionTest;

// ---- The menu-enable table ------------------------------------------------------------------

TEST_F(ClaimsTest, MenuTitlesAreTheMenusOwnTexts) {
    // The titles are the keys of the enable table and are matched as whole strings, so a changed
    // character or a lost ellipsis would address another entry.
    const std::vector<std::pair<std::string_view, std::string_view>> titles = {
        {menu_title::kUndo, "Undo"},
        {menu_title::kHint, "Hint"},
        {menu_title::kClaim, "Claim..."},
        {menu_title::kNewHand, "New Hand"},
        {menu_title::kRebidHand, "Rebid Hand"},
        {menu_title::kReplayCards, "Replay Cards"},
        {menu_title::kReplaySavedHand, "Replay Saved Hand..."},
        {menu_title::kPartnersHand, "Partner's Hand"},
        {menu_title::kOpponentsHands, "Opponents' Hands"},
        {menu_title::kReverseHands, "Reverse Hands"},
        {menu_title::kFlipPositions, "Flip Positions"},
        {menu_title::kReviewBids, "Review Bids"},
        {menu_title::kPrintPreviousBoard, "Print Previous Board"},
        {menu_title::kPrintReviewCurrentBoard, "Print/Review Current Board"},
        {menu_title::kPrintReviewPreviousBoard, "Print/Review Previous Board"},
        {menu_title::kPlayPreviousBoard, "Play Previous Board"},
        {menu_title::kPlayReviewPreviousBoard, "Play/Review Previous Board"},
        {menu_title::kSaveAHand, "Save a Hand..."},
        {menu_title::kSaveHand, "Save Hand..."},
        {menu_title::kOpenSavedHand, "Open Saved Hand..."},
        {menu_title::kNewRubber, "New Rubber"},
        {menu_title::kCurrentNsHand, "Current NS Hand"},
        {menu_title::kCurrentEwHand, "Current EW Hand"},
        {menu_title::kLastTrick, "Last Trick"},
        {menu_title::kScore, "Score"},
        {menu_title::kCurrentScore, "Current Score"},
        {menu_title::kForceLeadCard, "Force Lead Card..."},
        {menu_title::kReviewTricks, "Review Tricks"},
        {menu_title::kPrintTrickReview, "Print Trick Review"},
    };
    for (const auto& [title, text] : titles) EXPECT_EQ(title, text);
}

TEST_F(ClaimsTest, TitleNeverWrittenReadsAsDisabled) {
    EXPECT_FALSE(isMenuItemEnabled(menu_title::kClaim));
    EXPECT_TRUE(g.menuEnabled.empty());  // reading creates no entry
    setMenuItemEnabled(menu_title::kClaim, true);
    // A literal with the same text finds the entry that was written through the constant. Without
    // the ellipsis the lookup finds nothing and reads as disabled.
    EXPECT_TRUE(isMenuItemEnabled("Claim..."));
    EXPECT_FALSE(isMenuItemEnabled("Claim"));
    setMenuItemEnabled(menu_title::kClaim, false);
    EXPECT_FALSE(isMenuItemEnabled(menu_title::kClaim));
}

TEST_F(ClaimsTest, EastsCallEnablesHintAndWestsDisablesIt) {
    makeEastCall();
    EXPECT_TRUE(isMenuItemEnabled(menu_title::kHint));
    makeWestCall();
    EXPECT_FALSE(isMenuItemEnabled(menu_title::kHint));
}

// ---- The hint -------------------------------------------------------------------------------

TEST_F(ClaimsTest, HintIsTakenBackOnceTheUsersSideHasCompletedTheTrick) {
    // The request is dropped when North or South is the current seat and the trick's fourth card
    // is down. The menu item goes off in all these cases, even where the request survives.
    struct Case {
        Seat cursor;
        bool trickComplete;
        Flag hintAfter;
    };
    const std::vector<Case> cases = {
        {kNorth, true, 0}, {kSouth, true, 0},  {kEast, true, 1},
        {kWest, true, 1},  {kSouth, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, seatLetter(c.cursor)) + (c.trickComplete ? " complete" : ""));
        // Starts each case from fresh fixture state, so that nothing from the previous case
        // carries over.
        SetUp();
        setMenuItemEnabled(menu_title::kHint, true);
        g.hintRequested = 1;
        g.curSeat = c.cursor;
        // Slot 4 holds the fourth card of the trick, so a filled slot means the trick is complete.
        // Which card lies there does not matter to the expected results.
        g.currentTrick[4] = c.trickComplete ? TheDeckRec{kAce, kSpades, 0, kWest} : TheDeckRec{};
        hintRequest();
        EXPECT_EQ(g.hintRequested, c.hintAfter);
        EXPECT_FALSE(isMenuItemEnabled(menu_title::kHint));
    }
}

// ---- Declarer -------------------------------------------------------------------------------

TEST_F(ClaimsTest, DeclarerSitsOppositeDummy) {
    struct Case {
        char dummy;
        Seat declarer;  // kNoSeat: nobody is declarer
    };
    // A blank or '0' as dummy letter stands for no dummy, and then no seat may be taken for
    // declarer.
    const std::vector<Case> cases = {{'N', kSouth}, {'E', kWest},   {'S', kNorth},
                                     {'W', kEast},  {' ', kNoSeat}, {'0', kNoSeat}};
    for (const Case& c : cases) {
        g.dummyLetter = c.dummy;
        // Runs one past the four seats at both ends, so that values outside 1 to 4 are also shown
        // not to be declarer.
        for (Seat seat = 0; seat <= 5; ++seat) {
            g.curSeat = seat;
            // Where nobody is declarer, kNoSeat would match itself in the first comparison. The
            // second condition makes the expected answer false there too.
            EXPECT_EQ(isCurrentSeatDeclarer(), seat == c.declarer && seat != kNoSeat)
                << "dummy " << c.dummy << " seat " << seat;
        }
    }
}

// ---- Claims ---------------------------------------------------------------------------------

TEST_F(ClaimsTest, ClaimBeforeTheFirstCardFindsDeclarerAndScores) {
    resetRubber();
    calls(kNorth, {"1s", "P", "4s", "P", "P", "P"});
    ASSERT_LT(g.penaltyCardState, 0);  // the play has not started
    ASSERT_EQ(g.contractDeclarer, kNoSeat);
    // Ten tricks are what four spades needs. The claim scores the count it finds here.
    g.nsTricksWon = 10;
    claimRemainingTricks();
    // North named spades first and South only raised them, so North is declarer although South
    // made the last bid.
    EXPECT_EQ(g.contractDeclarer, kNorth);
    EXPECT_EQ(g.trumpSuit, kSpades);
    EXPECT_EQ(g.scoreRows[1][6], 120);  // four spades made: a game below the line
    EXPECT_EQ(g.tableHoldFlags[1], 1);
    EXPECT_EQ(g.tableHoldFlags[2], 1);
}

TEST_F(ClaimsTest, AfterAClaimTricksAndCallsWaitForTheNextHand) {
    resetRubber();
    calls(kNorth, {"1s", "P", "4s", "P", "P", "P"});
    g.nsTricksWon = 10;
    claimRemainingTricks();
    // A trick completed now is not counted again.
    g.trickWinningCard = TheDeckRec{kAce, kSpades, 0, kNorth};
    // North won the trick, so counting it would raise the total to 11. The claim's hold flags
    // prevent that.
    countNsTrickWon();
    EXPECT_EQ(g.nsTricksWon, 10);
    // The auction loop makes no call.
    const std::size_t calls = g.auctionHistory.size();
    g.dealerSeat = kEast;
    runComputerBids();
    // An unchanged history length shows that the loop stopped before making even one call for the
    // new dealer.
    EXPECT_EQ(g.auctionHistory.size(), calls);
}

// "Replay Cards" after a claim plays the same contract again from the opening lead, whoever
// declares: the claim's hold on the table must not keep the hands from being dealt in again.
TEST_F(ClaimsTest, CardsReplayedAfterAClaimStartFromFullHands) {
    struct Case {
        Seat dealer;
        std::vector<std::string_view> auction;
        Seat declarer;
    };
    // The dealer opens at the one level and the other three pass, so the dealer becomes declarer.
    // Going through all four seats covers both sides as declarer.
    const std::vector<Case> cases = {
        {kNorth, {"1s", "P", "P", "P"}, kNorth},
        {kEast, {"1d", "P", "P", "P"}, kEast},
        {kSouth, {"1h", "P", "P", "P"}, kSouth},
        {kWest, {"1c", "P", "P", "P"}, kWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(seatLetter(c.declarer));
        resetRubber();
        newBoard(c.dealer);
        for (std::size_t i = 0; i < c.auction.size(); ++i) {
            // Calls go clockwise from the dealer and wrap after West. With West (4) dealing, the
            // second call goes to (4 - 1 + 1) % 4 + 1 = 1, North.
            call(static_cast<Seat>((c.dealer - 1 + static_cast<int>(i)) % 4 + 1), c.auction[i]);
        }
        g.trickPosition = 1;
        // The contract has to be recorded before the play starts, because the start of play
        // depends on who declares.
        recordFinalContract();
        startPlayPhase();
        ASSERT_EQ(g.contractDeclarer, c.declarer);
        // Cards are gone from the hands, then the claim scores the deal.
        for (Seat seat = kNorth; seat <= kWest; ++seat) g.handCards[seat][kSpades] = {};
        g.nsTricksWon = 7;
        claimRemainingTricks();

        // The replay: the play's records cleared, then the start of play for the first card.
        resetForReplay();
        // The counters still hold the claimed tricks and must go back to zero before the same
        // contract is played again.
        resetTrickCounters();
        g.trickPosition = 1;
        startPlayPhase();
        // The seat after declarer leads: for West, 4 % 4 + 1 = 1, North.
        EXPECT_EQ(g.curSeat, c.declarer % 4 + 1) << "the opening leader";
        EXPECT_TRUE(handsInPlayAgreeWithDeal());
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            // The spades were emptied before the claim, so a matching rank in slot 1 can only come
            // from refilling the hand. The comparison relies on the dealt hand having its spades
            // first.
            EXPECT_EQ(g.handCards[seat][kSpades][1].rank, g.dealtHands[seat][1].rank)
                << "spades back in " << seatLetter(seat) << "'s hand";
        }
    }
}

}  // namespace
