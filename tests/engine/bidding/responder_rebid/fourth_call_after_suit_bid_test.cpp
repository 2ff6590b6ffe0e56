#include "engine/bidding/responder_rebid/fourth_call_after_suit_bid.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/bidding/responder_rebid/fourth_call_raise_tree.h"
#include "engine/bidding/responder_rebid/passed_hand_fourth_call.h"
#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/fourth_call_driver_fixture.h"

namespace {

using FourthCallAfterSuitBidTest = FourthCallDriverTest;

// Partner opened 1H, we answered 1S and partner rebid 2H; South makes the side's fourth call.
const std::vector<std::string> kQuietAuction = {"1h", "P", "1s", "P", "2h", "P"};

// Nothing decides on a weak hand: the driver passes, marks the stage for a retry, leaves the
// side's strong-bid mark alone and still keeps our saved call E.
TEST_F(FourthCallAfterSuitBidTest, NothingChosenEndsInAPass) {
    reach("- - KJ432.54.Q32.432 -", kNorth, kQuietAuction);
    EXPECT_EQ(callText(g.nsSavedCallE), "   ");
    EXPECT_EQ(driverCall(), "P");
    EXPECT_EQ(g.stageRetryMark, 1);
    EXPECT_EQ(ourSideFlagB(), 0);
    // The bookkeeping still keeps the call as it stands as our saved call E.
    EXPECT_EQ(callText(g.nsSavedCallE), "2hN");
}

// Slam in a solid seven-card suit with a void: seven with all four aces between the hand and
// those partner has shown, else six; never without a slam conversation to start from.
TEST_F(FourthCallAfterSuitBidTest, SolidSevenCardSuitBidsSlam) {
    struct Row {
        const char* hand;
        std::int32_t acesShown;
        char slamState;
        const char* call;
    };
    const Row rows[] = {
        {"AKQJ987..AK32.54", 0, '0', "6s"},
        {"AKQJ987..AK32.54", 2, '0', "7s"},
        {"AKQJ987..AK32.54", 0, ' ', "none"},
        {"AKQT987..AK32.54", 0, '0', "none"},  // the fourth card must be the jack (their
                                               // side's conversation: ours stays closed)
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(std::string("- - ") + row.hand + " -", kNorth, kQuietAuction, [&] {
            g.acesShownA = row.acesShown;
            // R1 reads either side's state; for the row that R1 declines, only theirs is
            // open, so that R2 (our own conversation) does not take the turn either.
            const bool declined = std::string(row.call) == "none";
            g.nsSlamAskState = declined ? ' ' : row.slamState;
            g.ewSlamAskState = row.slamState;
        });
        if (std::string(row.call) == "none") {
            EXPECT_EQ(runGroup(earlyFourthCallGroup), FourthCallRoute::NextGroup);
            EXPECT_EQ(madeCall(), "none");
        } else {
            EXPECT_EQ(driverCall(), row.call);
            EXPECT_EQ(g.slamSequenceDone, 1);
            EXPECT_EQ(g.nsSlamAskState, ' ');
        }
    }
}

// The final protocol: a bid chosen on nine points or fewer stands only when marked as decided
// or over partner's jump; a bid in the opponents' strain only in a forcing auction; a wanted
// pass only gives way to a bid marked as decided.
TEST_F(FourthCallAfterSuitBidTest, FinalProtocolTable) {
    struct Row {
        const char* hand;
        char strain;
        Flag decided;
        Flag keep;
        Flag forcing;
        const char* theirs;  // their last bid, "" none
        const char* call;
    };
    const Row rows[] = {
        {"KJ432.54.Q32.432", 's', 0, 0, 0, "", "P"},     // 7 points: the bid is dropped
        {"KJ432.54.Q32.432", 's', 1, 0, 0, "", "2s"},    // marked as decided
        {"KJ432.A4.Q32.K32", 's', 0, 0, 0, "", "2s"},    // 14 points
        {"KJ432.A4.Q32.K32", 'c', 0, 0, 0, "3cE", "P"},  // their strain, nothing forcing
        {"KJ432.A4.Q32.K32", 'c', 0, 0, 1, "3cE", "4c"},  // their strain, game forcing
        {"KJ432.A4.Q32.K32", 's', 0, 1, 0, "", "P"},     // a wanted pass
        {"KJ432.A4.Q32.K32", 's', 1, 1, 0, "", "2s"},    // a wanted pass overruled
        {"KJ432.A4.Q32.K32", 'b', 0, 0, 0, "", "P"},     // nothing chosen
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.strain);
        const bool theyBid = std::string(row.theirs).size() > 0;
        // East holds enough for a free bid at the three level.
        reach(std::string("- AQ5.K32.K54.AQJ5 ") + row.hand + " -", kNorth,
              theyBid ? std::vector<std::string>{"1h", "P", "1s", "P", "2h", "3c"}
                      : kQuietAuction);
        ASSERT_EQ(history().substr(history().size() - 2), theyBid ? "3c" : " P");
        loadFourthCallWorkingValues(ctx);
        if (row.strain != 'b') ctx.choose('1', row.strain);
        g.bidDecidedFlag = row.decided;
        g.keepContractMark = row.keep;
        g.nsGameForcing = row.forcing;
        makeChosenFourthCall(ctx);
        EXPECT_EQ(madeCall(), row.call);
    }
}

// Partner's four-level call over our minor: an eight-card suit is bid, a longer minor goes
// back to it as decided, otherwise partner's call stands.
TEST_F(FourthCallAfterSuitBidTest, PartnersFourLevelCallOverOurMinor) {
    struct Row {
        const char* hand;
        const char* call;
        Flag decided;
    };
    const Row rows[] = {
        {"4.43.K3.AKJ87652", "5c", 0},
        {"4.432.K32.AKJ876", "5c", 1},
        {"KJ54.432.K32.A87", "none", 0},  // partner's call stands: a pass wanted
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        reach(std::string("- - ") + row.hand + " -", kSouth,
              {"1c", "P", "1s", "P", "2c", "P", "4s", "P"},
              [] { setCall(sharedGlobal().nsSavedCallD, "1sN"); });
        runGroup(earlyFourthCallGroup);
        EXPECT_EQ(madeCall(), row.call);
        EXPECT_EQ(g.bidDecidedFlag, row.decided);
        EXPECT_EQ(g.keepContractMark, std::string(row.call) == "none" ? 1 : 0);
    }
}

// Partner's Blackwood 4NT after the strong 2C opening and our 2S answer is answered by the
// ace steps (5C no ace, 5D one), and the aces shown are noted for the side.
TEST_F(FourthCallAfterSuitBidTest, PartnersBlackwoodIsAnswered) {
    struct Row {
        const char* east;
        const char* call;
        std::int32_t aces;
    };
    const Row rows[] = {
        {"KT942.J.J98.KJ62", "5c", 0},
        {"KT942.A.J98.KJ62", "5d", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.east);
        reach(std::string("- ") + row.east + " - AQ7.Q6.AKQ75.AQ7", kSouth,
              {"P", "2c", "P", "2s", "P", "4t", "P"}, [this] {
                  g.ewBlackwood = 1;
                  g.auctionLetterPair[2] = 'W';
                  g.acesShownB = 9;
              });
        EXPECT_EQ(driverCall(), row.call);
        EXPECT_EQ(g.acesShownB, row.aces);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Partner's five-level bid over our 4NT, in a suit our side never named, with the rules over
// a Michaels cue bid wanting a pass: taken out only over our 4NT on record as an ace ask. The
// first suit held three times is bid in our place, never a suit the opponents bid before us
// (our cue bid in it names no holding), and a slam below the answer only when the slam-ask
// state records partner's bid as the answer to an ace ask: the aces counted otherwise may be a
// count left from an earlier auction.
TEST_F(FourthCallAfterSuitBidTest, BidOverAnswerInUnnamedSuitSkipsTheirSuitAndStaleAces) {
    struct Row {
        const char* name;
        const char* hands;
        Seat dealer;
        std::vector<std::string> auction;
        char michaelsBidder;  // the seat letter of the Michaels cue bid
        char asker;           // the seat on record as asking with 4NT ('b' none)
        char askState;        // our side's slam-ask state when the turn comes
        std::int32_t acesShown;
        const char* call;
    };
    // West opens 1d and North cue-bids 2d (Michaels, the majors); South, three diamonds and
    // the club ace, asks with 4NT.
    const char* theirDiamonds =
        "AJ876.AQ876.4.52 T43.T95.T652.984 Q95.J4.K73.AKQJ3 K2.K32.AQJ98.T76";
    const std::vector<std::string> overTheirDiamonds = {"1d", "2d", "P", "4t", "P"};
    // The same, South with six clubs and two cards in each major: no suit of ours held three
    // times, so his own clubs are the suit to bid.
    const char* theirDiamondsOwnClubs =
        "AJ8765.AQ876.4.5 T43.T95.T652.984 Q9.J4.K73.AKQJ32 K2.K32.AQJ98.T76";
    // South opens 1c and West cue-bids 2c (Michaels); North, four clubs and two aces, asks.
    const char* ourClubs =
        "K53.AJ.K984.AKQ4 T74.T983.652.T96 AJ.2.AQJ3.J87532 Q9862.KQ7654.T7.";
    const std::vector<std::string> overOurClubs = {"1c", "2c", "4t", "P"};
    // East opens 1h, South cue-bids 2h (Michaels, spades and a minor) and West raises to 3h.
    const char* ourMinorAsked =
        "98..KJ9876.QJ765 AJ.AKQJT4.AT2.32 KT632.8.Q5.AKT84 Q754.976532.43.9";
    const auto then = [](std::vector<std::string> calls, const char* answer) {
        calls.push_back(answer);
        calls.push_back("P");
        return calls;
    };
    const Row rows[] = {
        // North's 5h shows two aces: South has every ace but one, yet West's diamonds are no
        // suit of ours; no 6d.
        {"no slam in their suit", theirDiamonds, kWest, then(overTheirDiamonds, "5h"), 'N',
         'S', '0', 2, "P"},
        // North's 5s was no answer (the state never recorded one); a count of three aces left
        // from an earlier auction does not make 6d.
        {"no slam on a count left from before", theirDiamonds, kWest,
         then(overTheirDiamonds, "5s"), 'N', 'S', ' ', 3, "P"},
        // North's 5s was no answer and South holds three of no suit of ours: a count of three
        // aces left from an earlier auction does not make 6c in his own clubs either.
        {"no slam in his own suit on a count left from before", theirDiamondsOwnClubs, kWest,
         then(overTheirDiamonds, "5s"), 'N', 'S', ' ', 3, "P"},
        // South's 5h shows two aces and the state records the answer: 6c, our clubs.
        {"slam in our suit over an answer", ourClubs, kSouth, then(overOurClubs, "5h"), 'W', 'N',
         '0', 2, "6c"},
        // The same calls with no answer recorded: the count of two is not South's.
        {"no slam in our suit over no answer", ourClubs, kSouth, then(overOurClubs, "5h"), 'W',
         'N', ' ', 2, "P"},
        // East opens 1h and South's 2h (Michaels) shows spades and a minor; over West's 3h
        // North, six diamonds and five clubs, asks for South's minor with 4NT, on record as no
        // ace ask, and South shows his clubs. 5c is his choice, no answer: North leaves it
        // rather than take it out into his own diamonds (5d in an eight-card fit, clubs ten).
        {"partner's minor over our 4NT for his minor", ourMinorAsked, kWest,
         {"P", "P", "1h", "2h", "3h", "4t", "P", "5c", "P"}, 'S', 'b', ' ', 0, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reach(row.hands, row.dealer, row.auction, [&] {
            g.levelAdvanced = 1;
            g.nsBlackwood = 1;
            g.nsMichaelsCueB = 1;
            g.ewMichaelsCueBid = 1;
            g.michaelsBidderLetter() = row.michaelsBidder;
            g.auctionLetterPair[2] = row.asker;
            g.nsSlamAskState = row.askState;
            g.acesShownA = row.acesShown;
        });
        EXPECT_EQ(driverCall(), row.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// The main rules' final rules end with no call while a slam ask is under way and nothing is
// decided (partner's 3S raise with 25 high-card points, our side's ask state '0'); the driver
// then passes: the seat never leaves its turn without a call.
TEST_F(FourthCallAfterSuitBidTest, NoCallFromTheMainRulesIsAPass) {
    reach("AKJT.AQJ.AK4.AK4 - Q5432.K32.Q32.32 -", kNorth, {"1c", "P", "1s", "P", "3s", "P"},
          [this] {
              g.nsSlamAskState = '0';
              g.seatHcp[kNorth] = 25;
          });
    EXPECT_EQ(driverCall(), "P");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Whatever the hand, the driver records exactly one call for the acting seat and never a call
// that names no bid: over a spread of deals and auctions after a suit start.
TEST_F(FourthCallAfterSuitBidTest, ExactlyOneCallOverManyDeals) {
    const std::vector<std::vector<std::string>> auctions = {
        {"1h", "P", "1s", "P", "2h", "P"},    {"1c", "P", "1h", "P", "1t", "P"},
        {"1d", "1s", "2c", "P", "2d", "P"},   {"1s", "P", "2h", "P", "3h", "P"},
        {"1h", "P", "1s", "X", "2h", "P"},    {"1c", "P", "1s", "P", "3t", "P"},
        {"1s", "2d", "2h", "3d", "3h", "P"},  {"1h", "P", "2c", "P", "2h", "X"},
    };
    // East deals and three seats pass before North opens: South is a passed hand.
    const std::vector<std::vector<std::string>> passedHandAuctions = {
        {"P", "P", "P", "1h", "P", "1s", "P", "2h", "P"},
        {"P", "P", "P", "1s", "P", "2s", "P", "3s", "P"},
    };
    const std::string ranks = "AKQJT98765432";
    std::mt19937 random(20261213);
    for (int deal = 0; deal < 200; ++deal) {
        std::vector<int> deck(52);
        for (int card = 0; card < 52; ++card) deck[static_cast<std::size_t>(card)] = card;
        std::shuffle(deck.begin(), deck.end(), random);
        std::string board;
        for (int hand = 0; hand < 4; ++hand) {
            std::vector<int> cards(deck.begin() + hand * 13, deck.begin() + hand * 13 + 13);
            std::sort(cards.begin(), cards.end());
            std::string text;
            for (int suit = 0; suit < 4; ++suit) {
                if (suit > 0) text += '.';
                for (int card : cards) {
                    if (card / 13 == suit) text += ranks[static_cast<std::size_t>(card % 13)];
                }
            }
            board += (hand > 0 ? " " : "") + text;
        }
        for (std::size_t index = 0; index < auctions.size() + passedHandAuctions.size();
             ++index) {
            const bool passedHand = index >= auctions.size();
            const std::vector<std::string>& auction =
                passedHand ? passedHandAuctions[index - auctions.size()] : auctions[index];
            SCOPED_TRACE(board + " / auction " + std::to_string(index));
            reach(board, passedHand ? kEast : kNorth, auction);
            g.logicErrorFlag = 0;
            const std::string call = driverCall();
            EXPECT_NE(call, "none");
            EXPECT_NE(call, "many");
            EXPECT_EQ(g.logicErrorFlag, 0);
        }
    }
}

// A rule that names no level bids the cheapest level in its strain, whatever level another
// seat's turn left in the call under construction (a game level an opponent tried in the turn
// he passed): partner's 1NT rebid after 1H 1S, and South's weak six-card spade suit signs off
// in 2S, never in five or six.
TEST_F(FourthCallAfterSuitBidTest, NoLevelNamedBidsTheCheapestWhateverAnotherSeatLeft) {
    struct Row {
        const char* south;
        char leftover;  // the level another seat's turn left
        const char* call;
    };
    const Row rows[] = {
        {"KJ9875.43.Q32.32", '5', "2s"},
        {"KJ9875.43.Q32.32", '6', "2s"},
        {"KJ9875.4.Q432.32", '5', "2s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.south) + ", left " + row.leftover);
        reach(std::string("- - ") + row.south + " -", kNorth, {"1h", "P", "1s", "P", "1t", "P"});
        g.newBidLevel = row.leftover;
        EXPECT_EQ(driverCall(), row.call);
    }
}

// Partner's splinter with everybody else a passed hand: East, South and West pass, North opens
// 1S, South raises, North splinters in diamonds and East doubles it. South holds the ace of
// diamonds and not the ace-king of spades, so the slam try redoubles at once. That is the
// turn's one call, counted once in our side's stage: the passed-hand rules report it made,
// which the hand-off to them reads, and the raise tree's run of them calls no second time.
TEST_F(FourthCallAfterSuitBidTest, SlamTryRedoubleFacingASplinterIsTheTurnsOnlyCall) {
    for (const bool raiseTree : {false, true}) {
        SCOPED_TRACE(raiseTree ? "the raise tree's run" : "the passed-hand rules alone");
        reach("AKJ65.AQJ4.5.KQJ - Q432.K32.A32.432 -", kEast,
              {"P", "P", "P", "1s", "P", "2s", "P", "4d", "X"}, [this] {
                  g.auctionCharC = 'N';
                  g.auctionLetters[3] = 'N';
                  g.auctionLetters[4] = kDiamondLetter;
                  setCall(g.nsLastBid, "4dN");
                  g.sideHighestSuitNamed[kNorthSouth] = kSpadeLetter;
                  for (const Seat seat : {kEast, kWest, kSouth}) {
                      actAs(seat);
                      markPassedHand();
                  }
                  actAs(kSouth);
              });
        const std::int32_t stageBefore = ourStage();
        if (raiseTree) {
            runGroup(fourthCallRaiseTree);
        } else {
            loadFourthCallWorkingValues(ctx);
            passedHandFourthCallRules(ctx.callChosen, ctx.passWanted, ctx.passedHandMade,
                                      ctx.strain);
            EXPECT_EQ(ctx.passedHandMade, 1);
            EXPECT_EQ(ctx.passWanted, 0);
        }
        EXPECT_EQ(madeCall(), "RD");
        EXPECT_EQ(ourStage(), stageBefore + 1);
    }
}

}  // namespace
