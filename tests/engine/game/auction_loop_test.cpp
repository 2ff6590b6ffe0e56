#include "engine/game/auction_loop.h"

#include <optional>
#include <string>
#include <vector>

#include "bench/selfplay.h"
#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_records.h"
#include "engine/core/bid_prompt_alerts.h"
#include "engine/core/chicago.h"
#include "engine/core/claims.h"
#include "engine/core/scoring.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"
#include "tests/support/scoring_fixture.h"
#include "ui/logic/call_entry.h"
#include "ui/logic/startup_values.h"

namespace {

// The auction as the table plays it: the computer seats call through the auction loop, and
// South's calls are entered the way the bidding box enters them (Quick Bid off).
class AuctionLoopTest : public AuctionTest {
protected:
    // South holds the top honours and the computer seats three points or fewer between them,
    // so that every computer seat passes whatever South bids: the loop's own steps are then
    // what a test sees.
    static constexpr std::string_view kQuietBoard =
        "N:T98.JT9.JT9.JT98 765.876.876.7654 AKQJ.AKQ.AKQ.AKQ 432.5432.5432.32";

    // A new deal as the interface starts it: the bidding box's marks cleared, and the
    // computer seats set going when the dealer is not South.
    void deal(Seat dealer, bool fastPlay = true, std::string_view board = kBoard) {
        newBoard(dealer, board);
        g.optFastPlay = fastPlay;
        g.callEntryFlag = 0;
        g.auctionStartedByUser = 0;
        g.computerCalledMark = 0;
        if (dealer != kSouth) runComputerBids();
    }

    // South's call ("1s", "2t", "P") entered on the bidding box and confirmed with Enter,
    // through the very steps the bidding-box controller runs; the box starts empty, as the
    // main window leaves it at a new hand.
    void southCalls(std::string_view text) {
        const bool pass = text == "P";
        ui_logic::CallEntry box;
        box.reset();
        const auto refusal = ui_logic::enterCall(box, pass ? ' ' : text[0], pass ? 'p' : text[1]);
        ASSERT_FALSE(refusal.has_value()) << "South's " << text << " was refused";
    }

    // Enter with nothing typed, with Fast Play off: the next computer seat calls.
    void pressEnter() {
        startPress();
        runComputerBids();
        if (g.nextBidderLetter == 'S' && g.eastIsActing && !g.auctionOverFlag &&
            g.dealerSeat == kWest) {
            g.nextBidderLetter = 'W';
        }
    }

    // The "Hint" command during the auction.
    void hint() {
        g.hintRequested = 1;
        runComputerBids();
    }

    // South's double on the bidding box ("Db"): a double of the opponents' bid, or a redouble
    // of their double.
    void southDoubles() {
        ui_logic::CallEntry box;
        box.reset();
        box.press(ui_logic::BoxButton::Double);
        ASSERT_FALSE(box.lastRefusal().has_value()) << "South's double was refused";
    }

    // South's turn as the table takes it: "hint", "X" for the double, or a call on the box.
    void southActs(std::string_view action) {
        if (action == "hint") {
            hint();
        } else if (action == "X") {
            southDoubles();
        } else {
            southCalls(action);
        }
    }

    // The contract fixed at the end of the auction: "4d", "3hx", "2txx".
    std::string contract() const {
        std::string text{g.finalContract[kCallLevel], g.finalContract[kCallStrain]};
        if (g.doubleFactor >= 2) text += 'x';
        if (g.doubleFactor >= 4) text += 'x';
        return text;
    }

    // The seat whose call comes next by the calls made so far.
    Seat nextToCall() const {
        return (g.dealerSeat - 1 + static_cast<Seat>(g.auctionHistory.size())) % 4 + 1;
    }

    // The seat that leads to the first trick once the play is prepared.
    Seat openingLeader() const { return g.curSeat; }

private:
    // Every press of a bidding-box button starts the same way.
    void startPress() {
        g.userCallMark = 'S';
        g.computerCalledMark = 0;
        if (g.optFastPlay || g.nextBidderLetter == 'S' || g.dealerSeat == kEast) {
            actAsSouth();
            loadHandForEvaluation();
        }
    }
};

constexpr Seat kDealers[] = {kNorth, kEast, kSouth, kWest};

// ---- Fast Play: the computer seats call until South's turn or the end ---------------------

TEST_F(AuctionLoopTest, FourPassesEndTheDealWithoutPlay) {
    for (const Seat dealer : kDealers) {
        SCOPED_TRACE(seatLetter(dealer));
        deal(dealer);
        southCalls("P");
        EXPECT_EQ(history(), "P P P P");
        EXPECT_EQ(g.auctionEndedMark, 1);
        EXPECT_EQ(g.auctionOverFlag, 0);
        EXPECT_EQ(g.auctionOverByDealer[static_cast<std::size_t>(dealer)], 1);
        EXPECT_EQ(g.contractDeclarer, kNoSeat);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(AuctionLoopTest, ComputerSeatsCallUntilSouthsTurn) {
    struct Case {
        Seat dealer;
        std::string beforeSouth;
    };
    const std::vector<Case> cases = {{kNorth, "P P"}, {kEast, "P"}, {kSouth, ""}, {kWest, "P P P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(seatLetter(c.dealer));
        deal(c.dealer);
        EXPECT_EQ(history(), c.beforeSouth);
        EXPECT_EQ(g.auctionOverFlag, 0);
        EXPECT_EQ(g.auctionOverByDealer[static_cast<std::size_t>(c.dealer)], 0);
    }
}

TEST_F(AuctionLoopTest, ThreePassesAfterSouthsBidFixTheContract) {
    struct Case {
        Seat dealer;
        std::string auction;
    };
    const std::vector<Case> cases = {
        {kNorth, "P P 1s P P P"},
        {kEast, "P 1s P P P"},
        {kSouth, "1s P P P"},
        {kWest, "P P P 1s P P P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(seatLetter(c.dealer));
        deal(c.dealer, true, kQuietBoard);
        southCalls("1s");
        EXPECT_EQ(history(), c.auction);
        EXPECT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(g.auctionEndedMark, 0);
        EXPECT_EQ(g.trickPosition, 1);
        EXPECT_EQ(g.contractDeclarer, kSouth);
        EXPECT_EQ(g.dummyLetter, 'N');
        EXPECT_EQ(g.trumpSuit, kSpades);
        EXPECT_EQ(openingLeader(), kWest);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(AuctionLoopTest, DeclarerIsThePartnerWhoFirstNamedTheStrain) {
    struct Case {
        std::string name;
        Seat dealer;
        std::vector<std::string_view> before;  // calls from the dealer up to South
        std::string south;
        std::string auction;
        Seat declarer;
        char dummy;
        Suit trumps;
        Seat leader;
    };
    const std::vector<Case> cases = {
        {"North opens 1h, South raises",
         kNorth,
         {"1h", "P"},
         "2h",
         "1h P 2h P P P",
         kNorth,
         'S',
         kHearts,
         kEast},
        {"North opens 1h, South bids 1NT",
         kNorth,
         {"1h", "P"},
         "1t",
         "1h P 1t P P P",
         kSouth,
         'N',
         kNoSuit,
         kWest},
        {"East opens, South overcalls",
         kEast,
         {"1h"},
         "2c",
         "1h 2c P P P",
         kSouth,
         'N',
         kClubs,
         kWest},
        // South jumps to game: North's own third call over a simple raise would go on.
        {"West opens, North overcalls",
         kWest,
         {"1c", "1s", "P"},
         "4s",
         "1c 1s P 4s P P P",
         kNorth,
         'S',
         kSpades,
         kEast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(c.dealer, kQuietBoard);
        g.optFastPlay = 1;
        Seat seat = c.dealer;
        for (std::string_view text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        ASSERT_EQ(seat, kSouth);
        southCalls(c.south);
        EXPECT_EQ(history(), c.auction);
        ASSERT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.dummyLetter, c.dummy);
        EXPECT_EQ(g.trumpSuit, c.trumps);
        EXPECT_EQ(openingLeader(), c.leader);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(AuctionLoopTest, DoubledContractEndsThreePassesAfterTheDouble) {
    newBoard(kNorth, kQuietBoard);
    g.optFastPlay = 1;
    calls(kNorth, {"1h", "X"});
    southCalls("P");
    EXPECT_EQ(history(), "1h Db P P P");
    ASSERT_EQ(g.auctionOverFlag, 1);
    EXPECT_EQ(g.contractDeclarer, kNorth);
    EXPECT_EQ(g.doubleFactor, 2);
    EXPECT_EQ(g.finalContract[kCallLevel], '1');
    EXPECT_EQ(g.finalContract[kCallStrain], 'h');
    EXPECT_EQ(g.finalContract[kCallLetter], 'D');
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// East deals, North doubles, East passes and so does South: the double has had only two
// passes, so West calls before the auction ends, whatever the level and whoever's bid was
// doubled, and whether North's double is a penalty double or a take-out double (which sets
// no has-doubled flag). On the quiet board North, East and West have nothing to bid, so
// West's call is the pass that ends the auction.
TEST_F(AuctionLoopTest, WestCallsAfterSouthsPassOverADoubledContract) {
    struct Case {
        std::vector<std::string_view> before;  // from East up to South's pass
        std::string auction;
        Seat declarer;
        bool takeout = false;  // North's double sets no has-doubled flag
    };
    const std::vector<Case> cases = {
        {{"1h", "P", "P", "X", "P"}, "1h P P Db P P P", kEast},
        {{"3h", "P", "P", "X", "P"}, "3h P P Db P P P", kEast},
        {{"1h", "P", "1s", "X", "P"}, "1h P 1s Db P P P", kWest},
        {{"1h", "P", "2h", "X", "P"}, "1h P 2h Db P P P", kEast},
        {{"3c", "P", "P", "X", "P"}, "3c P P Db P P P", kEast, true},
        {{"1h", "P", "3s", "X", "P"}, "1h P 3s Db P P P", kWest, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.auction);
        newBoard(kEast, kQuietBoard);
        g.optFastPlay = 1;
        Seat seat = kEast;
        for (std::string_view text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        if (c.takeout) g.seatFlagJ[kNorth] = 0;
        g.callEntryFlag = 0;
        g.auctionStartedByUser = 0;
        g.computerCalledMark = 0;
        southCalls("P");
        EXPECT_EQ(history(), c.auction);
        ASSERT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.doubleFactor, 2);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// West's take-out double (a double that sets no has-doubled flag) passed round to South: South's
// pass ends the auction, and West does not call again.
TEST_F(AuctionLoopTest, SouthsPassAfterWestsTakeoutDoubleEndsTheAuction) {
    struct Case {
        Seat dealer;
        std::vector<std::string_view> before;  // from the dealer up to East's pass
        std::string auction;
        Seat declarer;
    };
    const std::vector<Case> cases = {
        {kSouth, {"1c", "P", "1h", "P", "P", "x", "P", "P"}, "1c P 1h P P Db P P P", kNorth},
        {kWest, {"P", "1c", "P", "2d", "x", "P", "P"}, "P 1c P 2d Db P P P", kSouth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.auction);
        newBoard(c.dealer, kQuietBoard);
        g.optFastPlay = 1;
        Seat seat = c.dealer;
        for (std::string_view text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        g.callEntryFlag = 0;
        g.auctionStartedByUser = 0;
        g.computerCalledMark = 0;
        southCalls("P");
        EXPECT_EQ(history(), c.auction);
        ASSERT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.doubleFactor, 2);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// East doubles South's 4♣ after two passes; South's double is a redouble, recorded at once,
// and the three passes after it end the auction redoubled.
TEST_F(AuctionLoopTest, SouthRedoublesTheOpponentsDoubleOfItsOwnBid) {
    newBoard(kNorth, kQuietBoard);
    g.optFastPlay = 1;
    calls(kNorth, {"P", "1d", "4c", "P", "P", "X"});
    ASSERT_EQ(history(), "P 1d 4c P P Db");

    ui_logic::CallEntry box;
    box.reset();
    box.press(ui_logic::BoxButton::Double);
    EXPECT_FALSE(box.lastRefusal().has_value());
    EXPECT_EQ(history(), "P 1d 4c P P Db RD P P P");
    ASSERT_EQ(g.auctionOverFlag, 1);
    EXPECT_EQ(g.contractDeclarer, kSouth);
    EXPECT_EQ(g.doubleFactor, 4);
    EXPECT_EQ(g.userCallConventionMark, 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// ---- Competitive auctions on whole deals ------------------------------------------------------

// The computer seats bid four dealt hands through the loop, under the registered settings;
// South's turns are taken on the bidding box or by the hint. Every seat makes one call in its
// turn, the loop stops only for South or at the end, and the contract is the last bid, declared
// by the partner who named its strain first. The second calls come from the situation groups of
// the second call's search (the opener's rebid behind a passed partner, the answers to a late
// opening, the raises of partner's competitive call after our pass).
using Side = selfplay::SideConventions;
using Defence = Side::Defence;

// The conventions a row is bid under where they are not a new player's: each side's whole
// convention card (the system, the notrump range, the defence to their 1NT, the two-level
// openings, Lebensohl, Gerber, Benjamin twos, Herbert negatives), North-South's, then
// East-West's; a side left out keeps the registered defaults. Then the switches outside the
// convention card that the row sets, if any.
struct Conventions {
    std::optional<Side> northSouth = std::nullopt;
    std::optional<Side> eastWest = std::nullopt;
    void (*otherSwitches)() = nullptr;
};

TEST_F(AuctionLoopTest, CompetitiveAuctionsOnWholeDeals) {
    struct Case {
        std::string name;
        std::string_view board;
        Seat dealer;
        bool nsVulnerable;
        bool ewVulnerable;
        std::vector<std::string_view> south;  // South's turns: a call, "X", or "hint"
        std::string auction;
        std::string contract;
        Seat declarer;
        int ewPartScore = 0;  // East-West's trick score below the line toward their first game
        Conventions conventions{};
        // The rubber's trick scores below the line, by score row (North-South's three games,
        // then East-West's), when the deal was dealt with more than East-West's first part-score.
        selfplay::BelowTheLine belowTheLine{};
        // Contracts made exactly, each scored through the closing of its hand, that bring the
        // rubber to the state the deal is dealt in ("4hN": four hearts by North).
        std::vector<std::string_view> scoredBefore{};
        // The deal's number in a Chicago set (1 to 4), for a board of a Chicago set; 0 for
        // rubber scoring.
        int chicagoDeal = 0;
    };
    const std::vector<Case> cases = {
        // South opens 1h and North's 2NT is the Jacoby raise, game forcing; East overcalls 3s
        // and South shows his clubs with 4c (South's calls the hint's). North, nothing chosen by
        // his rules, passed: the side played 4c with nine hearts between the hands. North bids
        // game in the hearts.
        {"North bids 4h over South's 4c after his Jacoby 2NT and East's 3s rather than pass",
         "N:K2.A743.986.AJ43 AJT964.65.A532.5 8.KQ982.KQ.KQT72 Q753.JT.JT74.986", kSouth, true,
         false, {"hint", "hint", "hint"}, "1h P 2t 3s 4c P 4h P P P", "4h", kSouth},
        // West opens 1c and East jump-shifts to 2s; South's 3t is doubled by West and
        // redoubled by North. East's fourth-call rules give up and set the current call back
        // to South's 3t, so the double of their game read it as undoubled: East doubled a
        // redoubled contract, a call no player can make, and the auction was abandoned.
        // East passes; 3NT redoubled stands.
        {"East passes South's 3t that West doubled and North redoubled rather than double it",
         "N:KQ.KQT4.Q842.732 A98632.876.KJ5.K 5.953.AT973.QT64 JT74.AJ2.6.AJ985", kEast, false,
         false, {"P", "3t", "P"}, "P P 1c P 2s 3t Db RD P P P", "3txx", kSouth},
        // West's fourth call after South's Michaels 2h and South's double of East's 5h: the
        // rules over their Michaels cue bid redouble, and the redouble is West's call (a bid
        // made after it once went down as North's call, and the auction lost its order).
        {"West redoubles South's double of 5h after South's Michaels 2h, and bids no more",
         "N:JT852.T.J94.QT94 A.KJ876542.A86.7 973.93.KT7532.85 KQ64.AQ.Q.AKJ632", kNorth, true,
         false, {"2h", "X", "6h"}, "P 1h 2h 3t 4s 5h Db RD P P 6h P P P", "6h", kSouth},
        // North's rebid after 1d - P - 1h - (2c) with seven diamonds headed by the ace and four
        // hearts: our side lacks the king and queen of diamonds, so North jumps to game in
        // partner's hearts rather than rebid the diamonds.
        {"North jumps to 4h over West's 2c without the top diamonds between the hands",
         "N:Q2.KJ32.AJT9432. T9875.87.Q6.Q652 K43.AQ654.85.J43 AJ6.T9.K7.AKT987", kNorth, false,
         false, {"1h", "P"}, "1d P 1h 2c 4h P P P", "4h", kSouth},
        // West's first call over South's 2d, read as a weak two, with nine diamonds and a
        // spade void: a rule of the first call decides without naming a strain, and the seat
        // passes (it once recorded nothing, a logic error that left the auction without an
        // end).
        {"West passes South's weak 2d when his first call names no strain",
         "S:K32.962.3.KQ9875 .A3.KQ9876542.63 AQ9854.KJ84.A.42 JT76.QT75.JT.AJT", kSouth, true,
         true, {"2d", "hint"}, "2d P 5s P P P", "5s", kNorth},
        // West doubles South's 1d: North's call goes to the Acol rules in competition, which raise
        // to 3d with five trumps and a bare hand; East, answering partner's double over the raise,
        // bids game in his seven hearts by the continuations with doubles.
        {"North raises South's doubled 1d to 3d and East bids game in hearts",
         "N:875.75.T7654.JT6 T.AKJT643.KJ92.7 J6.Q82.AQ3.A9842 AKQ9432.9.8.KQ53", kSouth, false,
         false, {"1d", "P"}, "1d Db 3d 4h P P P", "4h", kEast},
        // East's fourth call after West's redouble of South's double: no saved call D in a
        // suit, so the preference to our repeated suit is not there to choose a blank strain.
        {"East calls after West redoubles South's double of 2d",
         "N:J863.JT5.J2.J754 .Q94.AQ953.QT862 KQT5.K7632.8.K93 A9742.A8.KT764.A", kSouth, false,
         false, {"1h", "X", "P"}, "1h 1s P 2d Db RD P 4s P P P", "4s", kWest},
        // East's third call after his Michaels 2c, West's 3s and North's 4c: a decision that
        // names no strain is no call, and East passes.
        {"East, a five-five Michaels bidder, calls over North's 4c",
         "N:5.J.KT73.AKQT653 KQJ32.AKQ94.QJ8. 64.7653.9654.J94 AT987.T82.A2.872", kWest, true,
         true, {"P", "P"}, "P 1c 2c P 3s 4c P P P", "4c", kNorth},
        // South doubles East's 1d: North, with 13 points, cue-bids 2d by the continuations with
        // doubles; East doubles the cue bid, South shows his six clubs, North repeats his diamonds,
        // and over South's 4c North raises to game in clubs.
        {"North raises South's clubs to 5c after his cue bid of East's 1d",
         "N:3.KJ9.Q97632.AK3 A864.82.AKJT85.T KJ2.AQT7..QJ8754 QT975.6543.4.962", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "1d Db P 2d Db 3c P 3d P 4c P 5c P P P",
         "5c", kSouth},
        // West's fourth call after his double of South's 4d and North's redouble: the loop
        // hands West the contract marked as doubled, and the rule that doubles again does not
        // apply to a contract the auction has redoubled. West passes and the auction ends.
        {"West does not double South's redoubled 4d again",
         "E:QT62.J87.Q986.43 874.T93.K.QT7652 AKJ95.K542.JT.KJ 3.AQ6.A75432.A98", kEast, false,
         false, {"P", "4d", "P"}, "P P 1s 2d 3s 4d Db RD P P P", "4dxx", kNorth},
        // West, who passed his overcall test after North's 3NT (South's 2NT named the strain
        // first, so South declares), keeps that pass: the rule
        // that bids over their two notrump is for a seat that has not called yet this turn.
        // Bidding 4s after the pass made two calls in one turn and ran the auction past its
        // end.
        // South's answer after West's 4d over his transfer, partner having doubled it: the
        // penalty double of their bid is made only where a double is legal, and the doubled
        // contract is partner's to leave in, so South passes (he once tried to double again
        // and was left without a call).
        {"South passes partner's double of West's 4d over his transfer",
         "N:A653.AK.J32.AKJ3 942.JT643..T8762 KJ8.Q9872.A76.54 QT7.5.KQT9854.Q9", kNorth, false,
         false, {"hint", "hint"}, "2t P 3d 4d Db P P P", "4dx", kWest},
        // North's fifth call after South's ace ask and his own sign-off: the slam conversation
        // is over, and with no call made yet the routine passes (it once ended the turn with
        // no call).
        {"North passes South's 5h after the ace ask",
         "N:872.KQ75432..Q53 Q95.98.QT652.A64 AKJ.AT.AKJ98.K97 T643.J6.743.JT82", kNorth, false,
         true, {"hint", "hint"}, "3h P 4t P 5c P 5h P P P", "5h", kNorth},
        // East's slam decision after West's one-ace answer to his 4NT: three aces between
        // them, shortness and a raised suit of his own make it a small slam, and with no suit
        // marked as agreed it goes in the strain the rule names, East's diamonds (it once
        // named no strain and the auction stopped).
        {"East bids 6d over West's answer to his ace ask",
         "N:J52.Q9764.7.T432 A974.AK8.AKJ43.7 KQ8.T2.92.AKQJ85 T63.J53.QT865.96", kNorth, false,
         false, {"hint", "hint", "hint"}, "P 1d 2c 3d P 4t P 5c P 6d P P P", "6d", kEast},
        // West's raise of East's 1s over South's negative double: with three spades and 10
        // combined points after partner's overcall, the Acol rules in competition jump to 3s.
        // South doubles again, and North, with T9 of their spades, leaves it in: the raise of
        // partner's three-level major needs partner's bid, and a double of their spades is
        // none (North once bid 4s, their suit, as a raise of South's doubles).
        {"North leaves in South's double of West's jump raise to 3s",
         "W:K63.JT73.AJT4.73 T9.K94.76.AKQJ84 AJ542.A6.KQ93.T6 Q87.Q852.852.952", kWest, false,
         false, {"X", "X"}, "P 1c 1s Db 3s P P Db P P P", "3sx", kEast},
        {"West keeps the pass he made over North's 3NT",
         "W:KT98532.6.4.KT64 Q.T92.Q7652.AJ95 J74.AJ8543.J93.7 A6.KQ7.AKT8.Q832", kWest, true,
         true, {"hint", "hint"}, "P P 2h 2t 3s 3t P P P", "3t", kSouth},
        // South's 5s over North's 3d, after South's 1NT, is read as a cue bid; at South's next
        // turn the notrump continuations' cue-bid rule goes back to the agreed suit, and with
        // none agreed South passes North's 6d (it made no call before, a logic error).
        {"South passes North's 6d after his cue bid with no suit agreed",
         "N:Q.Q8.AT87653.Q76 T642.T752.KJ.A92 AJ53.AJ94.Q4.K53 K987.K63.92.JT84", kNorth, true,
         false, {"hint", "5s", "hint"}, "P P 1t P 3d P 5s P 6d P P P", "6d", kNorth},
        // West doubled North's 5c; once North has redoubled, West's second call does not try
        // the lead-directing double again: it needs a double to be legal (a logic error before).
        // North-South are not vulnerable, where South's 4c promises the seven tricks North
        // counts on to raise it.
        {"West does not double North's redoubled 5c again for the lead",
         "S:J65.A875.AQT2.52 9.T932.K4.AKQ843 AQ7432.J64..JT97 KT8.KQ.J987653.6", kSouth, false,
         false, {"4c", "P", "P"}, "4c P 5c P P Db RD P P P", "5cxx", kSouth},
        // West doubled South's weak 2h and North redoubled; after two passes West's second call
        // reaches the splinter continuations' special double, the contract's mark showing only
        // the plain double at his turn: no double is legal, and West passes (a redouble of a
        // redouble was refused as a logic error before).
        {"West passes North's redoubled 2h rather than make the special double",
         "E:5.KJ754.T943.986 J6.QT9832.K8.T54 QT3.A.AQJ62.K732 AK98742.6.75.AQJ", kEast, false,
         false, {"2h", "P"}, "P 2h Db RD P P P", "2hxx", kSouth},
        // North, with five diamonds and 5 points, answers South's 1c with 1d by the competitive
        // response rules; over East's 1s South reverses into 2h, North raises it with three hearts,
        // answers South's Blackwood with no ace (5c), and South bids the small slam.
        {"North answers Blackwood after raising South's reverse",
         "N:985.T32.K9542.QT QJ642.865.Q6.K53 AK7.AKQ4.7.A8742 T3.J97.AJT83.J96", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "P 1c P 1d 1s 2h P 3h P 4t P 5c P 6h P P P",
         "6h", kSouth},
        // North's fifth call after his strong 2c, South's double of 2s and South's 5d: the
        // reading of South's 5d at the side's fourth call records it as our saved call E, and
        // the support rule of the strong-two auction raises that suit to the grand slam.
        {"North's strong 2c, South's double and 5d: North raises the recorded 5d",
         "N:A82.KQ632.AKQ62. KQJ753..3.AKQ975 T64.AJT98.JT8.43 9.754.9754.JT862", kSouth, false,
         false, {"P", "X", "5d", "P"}, "P P 2c 2s Db P 4h P 5d P 6d Db P P P", "6dx", kSouth},
        // South's Blackwood at the side's fourth call, after 1s 3s 4s: the reading marks South
        // as the Blackwood asker, and North answers the key-card ask, two key cards without the
        // trump queen (5h); South, with the other two aces and the queen, bids the small slam.
        {"North answers South's Blackwood at the side's fourth call",
         "N:AKJ64.KQ74.K3.82 972.T2.J9875.T64 Q5.AJ983.AQ4.K93 T83.65.T62.AQJ75", kNorth, false,
         false, {"3s", "4t", "6s"}, "1s P 3s P 4s P 4t P 5h P 6s P P P", "6s", kNorth},
        // South, with 14 points and six good clubs, over partner's 1h and East's 3d: the
        // competitive response rules bid the clubs at the four level and settle the bid as a
        // strong suit over their preempt; North bids 4s and South passes.
        {"South bids 4c over East's 3d and passes North's 4s",
         "N:A642.AJT83.K4.64 3.KQ542.QJT853.7 K98.7.A97.AKT853 QJT75.96.62.QJ92", kWest, true,
         true, {"hint", "hint"}, "P 1h 3d 4c P 4s P P P", "4s", kNorth},
        // West's third call after East's strong 2c, South's 4d and East's double: the rebid
        // rule that doubles for defence has no double to make of a contract partner has
        // doubled, and West passes; the auction ends after three passes.
        {"West passes East's double of South's 4d",
         "N:J652.AQJT84.Q7.2 KQ943..A6.AKJ543 7.K932.KT98542.Q AT8.765.J3.T9876", kWest, false,
         true, {"hint", "hint"}, "P P 2c 4d P P Db P P P", "4dx", kSouth},
        // South's 3d is a limit raise of North's 1d, the side's bid at the three level: West,
        // with 7 points, finds no double of a suit bid twice at the one level and passes.
        // North, with 20 combined points after the limit raise, goes one level up (the third
        // call's rule 9 when the other seats have passed) and South passes.
        {"West passes South's limit raise of 3d and North bids 4d",
         "N:AQT2.2.A764.AK93 9.A53.KT853.T754 6543.JT986.Q2.82 KJ87.KQ74.J9.QJ6", kEast, false,
         false, {"P", "3d", "hint"}, "P P P 1d P 3d P 4d P P P", "4d", kNorth},
        // South's 1s, North's 4NT and 5NT, South's answers on the hint: at North's sixth call
        // the fall-back rules of the sixth call (rule 31's rule set, else rule 32's slam
        // conversation) settle the small slam in spades, where the seat used to pass the 6d
        // king answer.
        {"North bids 6s after South's king answer to his 5NT",
         "N:AK32.A2.KQ32.K32 T6.QJT9.JT98.QJT QJ987.K43.A4.A54 54.8765.765.9876", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "1s P 4t P 5h P 5t P 6d P 6s P P P", "6s",
         kSouth},
        // South's bid over partner's: the contract is South's, not partner's bid before it.
        {"South's 4d over North's 4c stands",
         "N:A54..982.KQT7643 T987.3.AKT64.AJ5 QJ3.KT98754.Q7.8 K62.AQJ62.J53.92",
         kSouth, false, true, {"P", "4d"}, "P P 4c P 4d P P P", "4d", kSouth},
        // The opener behind a passed partner rebids a six-card suit over the jump overcall in
        // hearts (the overcall rules decide), and the next seat calls after it.
        {"East rebids 3s over North's 3h behind the passed West, South bids on",
         "N:Q9.AQJ93.543.K93 AKT865.4.AKT2.Q7 732.K652.97.AJ84 J4.T87.QJ86.T652",
         kWest, false, true, {"hint", "4c"}, "P P 1s P P 3h 3s 4c P P P", "4c", kSouth},
        {"North rebids 3s over West's 3h behind the passed South, East competes",
         "N:AKQT53.8.KJ3.AQ6 J9762.J94.A96.KT 8.7652.QT87.J942 4.AKQT3.542.8753",
         kEast, true, true, {"hint", "hint", "hint"}, "P P P 1s P P 3h 3s 4h P P P", "4h", kWest},
        // The passed hand answers partner's late opening by the one-level response rules: 1NT
        // with a minor longest and six to ten points. The opener, six-four with 17 points, shows
        // his clubs over West's 3h, and East raises West to game.
        {"South answers North's fourth-seat 1s with 1NT, North shows clubs over West's 3h",
         "N:AKJ432.4.Q2.KQJ4 QT8.Q982.AKJ.653 6.KJ.T987543.T82 975.AT7653.6.A97",
         kEast, false, false, {"hint", "hint", "hint"}, "P P P 1s P 1t 3h 4c 4h P P P", "4h",
         kWest},
        // West, six-four with 19 points, jumps in his second suit over partner's 1NT; East,
        // with four clubs, raises (responder's rebid); West's fifth call goes on to 5c.
        {"East answers West's fourth-seat 1s with 1NT, West jumps in clubs and bids 5c",
         "N:T754.Q3.AJ85.A76 3.A87.K9762.T982 Q2.JT96542.QT.J5 AKJ986.K.43.KQ43",
         kNorth, false, true, {"hint", "hint", "hint", "hint"},
         "P P P 1s P 1t P 3c P 4c P 5c P P P", "5c", kWest},
        // Over a third-seat opening that the right-hand opponent passed, the late-opening rules
        // do not apply: the 1NT response comes from the raise and new-suit rules of the close.
        // West competes in hearts. North, with 19 high-card points and no suit of the side
        // agreed yet, takes the longest unnamed suit, clubs, by the competitive third call's
        // strong-hand rule (rule 37 step 3) and jump-shifts to 4c, game-forcing (step 16);
        // South goes on to 5c.
        {"South answers North's third-seat 1s with 1NT, North jump-shifts to clubs over West's 2h",
         "N:AKJ843.K.K5.AJ63 T7.6.Q87643.Q942 6.AJ982.JT2.KT85 Q952.QT7543.A9.7",
         kSouth, true, true, {"hint", "hint", "hint"}, "P P 1s P 1t 2h 4c P 5c P P P",
         "5c", kNorth},
        // Partner's overcall left in: with East-West's part score 1h is game, and the
        // competitive notrump rules stop there (without the part score West bids 4h).
        {"West passes East's 1h overcall with the part score",
         "N:KQ3.J2.AKT4.7652 A.KT854.Q9863.98 T98742.63.J752.4 J65.AQ97..AKQJT3",
         kNorth, false, false, {"P"}, "1d 1h P P P", "1h", kEast, 80},
        // South's 2h raise is the side's bid, so West's spades would come in at the two
        // level: vulnerable against not, with 11 points and KQJ85 the suit overcall rules find
        // too few tricks for it and West passes; North's six hearts rest in the part score.
        {"West, vulnerable, does not come in at the two level over South's raise of 1h",
         "N:62.KQ9732.AK8.J4 A743.8.962.Q9863 T9.AJ64.J743.A72 KQJ85.T5.QT5.KT5",
         kWest, false, true, {"2h"}, "P 1h P 2h P P P", "2h", kNorth},
        // The opener raises partner's 1s over West's overcall; East competes to 3h.
        {"North raises South's 1s over West's 2h, East competes",
         "N:KT82.2.K3.KQT763 Q97.A8654.874.84 J653.KT.QT62.AJ5 A4.QJ973.AJ95.92",
         kSouth, false, false, {"P", "1s", "P"}, "P P 1c P 1s 2h 2s 3h P P P", "3h", kWest},
        // South's 2h over East's 1d is read as a weak jump overcall: West, with four of
        // partner's diamonds and nothing in hearts, raises to 3d over it, and South doubles.
        {"West raises East's 1d to 3d over South's weak jump overcall",
         "N:K6532.K.654.AT62 AT94.QJ.KJ73.Q43 Q.A975432.QT.K87 J87.T86.A982.J95", kWest, false,
         false, {"2h", "X"}, "P P 1d 2h 3d P P Db P P P", "3dx", kEast},
        // North's redouble of West's penalty double of South's 6NT is North's one call: the
        // fourth call's later steps do not call again, and West still has his turn.
        {"North redoubles West's double of South's 6NT once, and West calls",
         "N:KT84.7532.6.QJT9 Q973.986.75.6432 J6.AT.J98432.K75 A52.KQJ4.AKQT.A8", kEast, false,
         true, {"1d", "6t", "P"}, "P 1d Db 1h P 6t Db RD P P P", "6txx", kSouth},
        // East's take-out double of 1d redoubled by South: West answers it with his four
        // hearts, as the continuations with doubles do over a redouble; East has no second
        // double to make and the auction stops in 1h.
        {"West answers East's redoubled take-out double of 1d with 1h",
         "N:KT.K6.QJT92.AT96 Q942.QJT9.A87.KJ AJ63.532.653.Q52 875.A874.K4.8743", kEast, false,
         false, {"P", "X", "P"}, "P P P 1d Db RD 1h P P P", "1h", kWest},
        // North's weak two, East's 2NT, South's 3h and West's 3s: North's rebid over their
        // notrump names no suit of the overcall tests, so the suit rule over 2NT does not bid
        // (it made a call with no strain) and North passes.
        {"North passes West's 3s after his weak 2s and East's 2NT",
         "N:KJT7632.43.Q4.J9 A985.A982.AJ63.A Q4.KQ65.T87.7642 .JT7.K952.KQT853", kNorth, false,
         false, {"3h", "P"}, "2s 2t 3h 3s P 4s P P P", "4s", kWest},
        // West's penalty double of South's 3s, made by the final rules of his fourth call, is
        // his one call: the default ending closes it instead of passing after it, so South
        // keeps his turn.
        {"West doubles South's 3s once, and South calls after it",
         "N:QJT74.A983.95.KJ 98.JT72.AKJ83.AT K32.Q.T74.Q96532 A65.K654.Q62.874", kNorth, true,
         false, {"hint", "hint", "hint"}, "P 1d P 1h 1s 3h 3s Db P P P", "3sx", kNorth},
        // South doubles East's 1NT after North's double of West's 1s: North's later-call rules
        // would double again; with the contract doubled already he passes, once.
        {"North leaves South's double of 1NT in",
         "N:954.JT94.AKJ8.63 62.K7.Q7432.KT84 KJT.AQ8632.T6.97 AQ873.5.95.AQJ52", kNorth, false,
         false, {"1c", "X"}, "P P 1c 1s Db 1t Db P P P", "1tx", kEast},
        // East's fifth call, a slam try with a fit, finds no control to cue-bid where the ace
        // ask is unsafe: he bids his spades on (5s) instead of a cue bid of no suit.
        {"East bids 5s on when he has no control to cue-bid",
         "N:A9.A987.T7.98732 KQ73.6.82.AKQJT5 J62.KQT432.QJ95. T854.J5.AK643.64", kEast, false,
         true, {"hint", "hint", "hint"}, "1c 2h Db 3h 3s P 4s P 5s P P P", "5s", kEast},
        // South's first call by the hint doubles East's 2NT; the double is the turn's call and
        // no bid follows it in the same turn, so West keeps his turn (3s).
        {"South's hint doubles East's 2NT once, and West bids 3s",
         "N:QJ9.853.J84.A862 3.T96.KQT752.QT4 54.AK7.A96.KJ953 AKT8762.QJ42.3.7", kEast, false,
         true, {"hint", "hint", "hint"}, "2d P 2s P 2t Db 3s P P P", "3s", kWest},
        // South's 1s answer is the side's bid, so West's hearts would come in at the two level:
        // vulnerable with 10 points and KJ863 the suit overcall rules pass. North raises to 2s
        // and South, with 10 points, passes.
        {"West, vulnerable with KJ863, passes South's 1s answer; North raises to 2s",
         "N:AKT.T2.954.AKT95 J3.Q54.J62.Q7632 Q8765.A97.KT3.J4 942.KJ863.AQ87.8", kWest, true,
         true, {"1s", "P"}, "P 1c P 1s P 2s P P P", "2s", kSouth},
        // South's 1h opening is North-South's bid: West, balanced with 18 and the hearts held,
        // overcalls 1NT and East raises to 3NT; over South's double West bids 4NT.
        {"West overcalls South's 1h with 1NT",
         "N:KT93.985.J964.95 A72.K32.Q82.J643 Q84.AT76.T53.QT8 J65.QJ4.AK7.AK72", kSouth, false,
         false, {"1h", "X", "P"}, "1h 1t P 3t Db 4t P P P", "4t", kWest},
        // South's weak 2s is the side's bid, doubled for take-out by West: East answers it with
        // 3c (the continuations with doubles, at the partner of the doubler's turn) rather than
        // leave the double in with Q-9-5 of spades, and South doubles 3c.
        {"East answers West's take-out double of South's weak 2s with 3c",
         "N:64.A98.QT653.J42 Q95.JT3.K72.9763 AKT73.542.98.QT5 J82.KQ76.AJ4.AK8", kNorth, false,
         false, {"hint", "X"}, "P P 2s Db P 3c Db P P P", "3cx", kEast},
        // West's 2NT, East's transfer, South's 3s over it (South's side comes in over their
        // bid): North raises his partner's overcall to 4s with five spades, and West doubles.
        {"North raises South's 3s over West's 2NT and transfer, and West doubles 4s",
         "N:95432.A963.K.JT4 AJ87.JT754.T65.Q T6.Q8.Q9432.8763 KQ.K2.AJ87.AK952", kEast, false,
         true, {"P", "3s", "P", "P"}, "P P 2t P 3d 3s P 4s P P Db P P P", "4sx", kSouth},
        // South's 3d overcall of East's strong 2c in East's long suit: West passes over the
        // overcall, East doubles it with his solid diamonds, and West takes the double out
        // into 3s. East, five spades to the A-K, raises to game: the strong 2c forces to it.
        {"East doubles South's 3d overcall of his strong 2c",
         "N:9.AT9753.T62.T63 AKT42..AKQJ73.J9 853.QJ86.5.K8752 QJ76.K42.984.AQ4", kSouth, false,
         true, {"P", "3d", "P", "P"}, "P P P 2c 3d P P Db P 3s P 4s P P P", "4s", kWest},
        // After East's double of South's 3h pre-empt, West's call goes to the continuations
        // with doubles (partner's double of their bid over our side's bid): with five spades
        // and values the game-forcing cue bid, 4h. North doubles it and it is passed out.
        {"West cue-bids South's 3h pre-empt after East's double, and North doubles",
         "N:7.8753.942.T7432 KQJ..AQ8765.AQJ5 T853.AKQT964.T.8 A9642.J2.KJ3.K96", kNorth, false,
         true, {"hint", "hint", "hint"}, "P 1d 3h P P Db P 4h Db P P P", "4hx", kWest},
        // West doubles South's 1h and North passes by the Acol rules in competition: East, with 4
        // points and five of South's hearts, answers in his three spades by the continuations with
        // doubles; West shows his 20 points with 1NT, East goes back to 2s and West raises.
        {"East answers West's double of South's 1h in spades",
         "N:AJ86.3.JT7543.94 T52.JT852.K82.T3 Q97.64.Q9.KQJ872 K43.AKQ97.A6.A65", kSouth, false,
         true, {"1h", "P", "P", "P"}, "1h Db P 1s P 1t P 2s P 3s P P P", "3s", kEast},
        // West doubles South's 4NT over East's 3c: North answers the ace ask, doubled or not
        // (no ace: 5c), and the auction goes on to its end without a second call from anyone.
        {"North answers South's 4NT doubled by West",
         "N:T5.Q2.K43.KT9653 Q972.JT.AQ65.742 KJ83.98753.82.Q8 A64.AK64.JT97.AJ", kSouth, false,
         true, {"P", "4t", "P", "P"}, "P 1t 2c 3c 4t Db 5c Db P 5h P P P", "5h", kWest},
        // West's splinter to 4h over East's 1s: East, with his heart honours wasted opposite
        // the singleton and too little for the ace ask or a cue bid, signs off in 4s (the
        // later Michaels rules, rule 18g, after the splinter hand-over).
        {"East signs off in 4s over West's splinter",
         "N:863.532.JT3.AQJ4 KQJT5.AKJ86.752. 2.QT97.AQ98.T752 A974.4.K64.K9863", kEast, false,
         true, {"hint", "hint"}, "1s P 4h P 4s P P P", "4s", kEast},
        // South reopens with a double of West's 2h over his fourth-seat 1c: North, with four spades
        // and no heart length to defend with, answers 2s by the continuations with doubles.
        {"North answers South's reopening double of 2h with 2s",
         "N:Q962.J52.J76.A84 KT.T4.K92.KJ9632 AJ54.K9.AT3.QT75 873.AQ8763.Q854.", kWest, false,
         false, {"hint", "hint", "hint"}, "P P P 1c 2h P P Db P 2s P P P", "2s", kNorth},
        // West doubles South's 4c and North redoubles: after East's and South's passes West
        // still calls, the redouble being the call the passes answer, not West's double.
        {"West calls after North redoubles West's double",
         "N:K.J872.J7.AT9862 A853.94.KT83.QJ3 T764.T65.AQ64.74 QJ92.AKQ3.952.K5", kWest, false,
         false, {"4c", "P"}, "1t 2c 3c 4c Db RD P P P", "4cxx", kNorth},
        // South doubles West's 2NT raise of East's 1NT overcall and East redoubles: the
        // redouble is East's one call (his notrump rebid rules made it at once), so the turn
        // comes back to South.
        {"East's redouble of South's double is his one call",
         "N:QJ986.K3.AJT72.9 K53.AQ92.Q64.AQ5 74.JT854.5.J8743 AT2.76.K983.KT62", kWest, false,
         false, {"P", "X", "P"}, "P 1s 1t P 2t P P Db P P RD P P P", "2txx", kEast},
        // West doubles South's 3s, the raise of North's overcall now read as the side's: North,
        // at his third call, leaves the double in.
        {"North leaves West's double of South's raise to 3s in",
         "N:AT9652.QJT8.T.97 3.A5.QJ85432.542 KJ7.9732.9.AQT86 Q84.K64.AK76.KJ3", kWest, false,
         true, {"3s", "P"}, "1t 2s 3d 3s Db P P P", "3sx", kNorth},
        // East redoubles South's double of his 3c; after South's pass West still calls: the
        // doubled-auction check stops West only where South's pass ends the auction. (Bid
        // without a defence to their 1NT.)
        {"West calls after East redoubles South's double of 3c",
         "N:J.KJ7.K543.AJT54 A862.AQT3.762.76 T9543.962.98.Q93 KQ7.854.AQJT.K82", kEast, false,
         false, {"hint", "hint", "hint"}, "P P 1t 2c 3c Db P P RD P P P", "3cxx", kEast, 0,
         {Side{.defence = Defence::NoDefence}, Side{.defence = Defence::NoDefence}}},
        // East redoubles South's double of West's 3d by the penalty test of his rules after
        // the notrump response: the redouble is his one call, and a refused bid kept from
        // earlier in the auction adds no pass after it. South passes and West calls.
        {"East's redouble of South's double of 3d is his one call",
         "N:KQ3.JT98.82.J982 J852.Q4.AKJ43.65 T64.A753.96.QT74 A97.K62.QT75.AK3", kEast, false,
         false, {"P", "X", "3c", "X", "P"}, "P P 1t P P Db P P 2t 3c 3d P P Db P P RD P P P",
         "3dxx", kWest, 80},
        // North's weak 2h, South's 5NT grand-slam force, which agrees North's hearts: North's
        // answer by steps on the top honours of hearts, the king alone, is 6d; it is made at
        // once by the slam rule and is his one call, East calls next, and South settles in 6h.
        {"North's 6d step answer to South's 5NT over his weak 2h is his one call",
         "N:5.KJ8743.94.AT86 Q96.T5.J8532.953 AT74.A2.KQT6.KQJ KJ832.Q96.A7.742", kNorth, false,
         false, {"5t", "6h"}, "2h P 5t P 6d P 6h P P P", "6h", kNorth, 30},
        // Responder's fourth call after the opponents' Michaels cue bid: the answers to their
        // cue bid find the current bid partner's and make no double of it; South, who doubled
        // 2h, raises partner's hearts to game.
        {"South raises North's 3h after doubling West's Michaels 2h",
         "N:3.KJ632.AJT9.K97 QT975.Q4.KQ653.T AKJ86.T7.74.A652 42.A985.82.QJ843", kNorth, true,
         false, {"hint", "hint"}, "1h 2h Db 3c 3h P 4h P P P", "4h", kNorth},
        // West's fifth call over East's 5c: partner made our last bid, in no suit of theirs,
        // and the secondary rules pass it.
        {"East bids 5c over North's Michaels 2s, not a double of partner's 4c",
         "N:AQ.JT983.AT985.2 K3.A7.K43.KJT986 8764.654.QJ76.54 JT952.KQ2.2.AQ73", kWest, false,
         true, {"hint", "hint"}, "1s 2s 3c 3h 4c P 5c P P P", "5c", kEast},
        // After North's 1d-1s South, with 13 and the diamonds held, bids the fourth suit; North
        // answers it with his diamonds at his fifth call. South's sixth call, no suit of the
        // side standing after the fourth suit, gives preference to the diamonds with four of
        // them (rule A.7.6: North's last bid and last call in diamonds, saved call D in
        // spades). Over partner's raise of his diamonds, diamonds agreed, North's 13 points go
        // to game in the minor (the later calls' continuation, group E's rule 20b: five of a
        // minor), and South passes.
        {"South bids the fourth suit after 1d 1h 1s, North rebids 2d",
         "N:QT87.AT.AKT97.54 J964.9732..J8732 K2.KJ865.Q654.A9 A53.Q4.J832.KQT6", kNorth, false,
         false, {"hint", "hint", "hint", "hint"}, "1d P 1h P 1s P 2c P 2d P 3d P 5d P P P", "5d",
         kNorth},
        // West redoubles South's double of East's 1c by the Acol rules in competition, and North
        // bids his diamonds. Over South's 6h the third call's rules choose a bid the auction
        // cannot take: it is refused before it is recorded, and the seat passes without a logic
        // error. North, at his side's fourth call, leaves partner's slam to stand (the slam and
        // double rules' step 13: our game, and their highest suit is not partner's).
        {"A third-call bid above the auction's reach is refused over South's 6h",
         "N:52.9.KQJT96432.9 AKT9.K876.A.J852 J863.Q542.75.Q73 Q74.AJT3.8.AKT64", kEast, false,
         false, {"X", "6h"}, "1c Db RD 1d P 6h P P P", "6h", kSouth},
        // South's calls by the bidding box: the records of our side's bids hold none of them,
        // and the rebid rule that repeats the strain of those records finds none to repeat;
        // North passes South's 4c. East, balanced with 14 over West's 1s after South's double,
        // rebids 1NT by the take-out response, and West's 3d puts South's clubs at the four
        // level.
        {"North passes South's 4c when the side's bid records are empty",
         "N:72.654.QJ9.J8762 Q5.KQ93.A862.QT9 AKJ64.AJ82.54.43 T983.T7.KT73.AK5", kSouth, false,
         true, {"P", "X", "X", "4c"}, "P P P 1d Db 1s P 1t Db 3d P P 4c P P P", "4c", kSouth},
        // South's strong 2c is North-South's opening: West overcalls his six hearts, North
        // shows his values with 2NT, and everyone passes.
        {"West overcalls South's strong 2c with 2h",
         "N:K97.KT74.K63.J52 62..QT875.KQT764 QJT543.962.J9.93 A8.AQJ853.A42.A8", kEast, false,
         true, {"2c", "P"}, "P 2c 2h 2t P P P", "2t", kNorth},
        // South's 2s over East's 1h is read as a weak jump overcall: West bids a natural 2NT
        // with his spades held, and North raises his partner's spades to game.
        {"West bids 2NT over South's weak jump overcall, North raises to 4s",
         "N:J8652.J8.753.974 K9.KQT742.Q4.AQ2 A3.965.AT986.KJT QT74.A3.KJ2.8653", kEast, false,
         true, {"2s", "P"}, "1h 2s 2t 4s P P P", "4s", kSouth},
        // South passed North's 1d, so South is a passed hand: over East's 2s South's 3d is a
        // competitive raise, read as the side's raise of diamonds; North's fourth call (the
        // non-forcing cascade of the competitive rules) asks for aces with 19 and, with three
        // between the hands, bids the small slam (a bold one opposite a passed hand).
        {"North asks for aces over South's competitive 3d and bids 6d",
         "N:A.AK86.Q7653.AJ9 T853.T2.A2.KT543 K42.753.JT94.Q72 QJ976.QJ94.K8.86", kWest, false,
         false, {"P", "3d", "hint", "hint"}, "P 1d P P 1s 2h 2s 3d P 4t P 5c P 6d P P P", "6d", kNorth},
        // East's 3d pre-empt, South's 3NT over it and West's 4NT: West's 3NT with 20 and
        // everything held opposite partner's minor (f), lifted over South's 3NT, a natural
        // notrump and no ace ask. East, a weak pre-empt, passes it: no 5c step answer.
        {"East passes West's natural 4NT over South's 3NT after his 3d pre-empt",
         "N:T762.A865.7.A763 84.Q4.KQJ8652.JT 93.JT73.T943.Q54 AKQJ5.K92.A.K982", kEast, false,
         false, {"3t", "P"}, "3d 3t 4t P P P", "4t", kWest},
        // South's 4c raises North's clubs, so the opponents have a suit agreed: West's penalty
        // double at the four level over his own opening is for a suit not yet raised, and West,
        // with 19 points and four defensive tricks but East silent, passes 4c.
        {"West, whose penalty double of 4c needs an unraised suit, passes South's raise",
         "N:T87.2.98.KQJ7652 64.KT973.K632.T4 J92.Q64.QJT74.A3 AKQ53.AJ85.A5.98", kSouth, false,
         false, {"P", "4c"}, "P 1s 3c P 4c P P P", "4c", kNorth},
        // South doubles East's 1d: West's jump to 3c over the double comes from the Acol rules in
        // competition, and North, with five good spades, bids game by the continuations with
        // doubles; East competes to 5c with his clubs and North doubles it.
        {"North doubles East's 5c after West's jump to 3c and North's 4s",
         "N:AKQT3.QJT.T6.762 7.A986.AQJ9.AJT4 J8652.542.K7542. 94.K73.83.KQ9853", kEast, false,
         true, {"X", "P", "P"}, "1d Db 3c 4s 5c P P Db P P P", "5cx", kWest},
        // South doubles East's 1s: West's jump to 3d over the double comes from the Acol rules in
        // competition, and North bids his seven clubs by the continuations with doubles; East shows
        // his hearts at the four level, and South, with the heart king behind him, doubles.
        {"South doubles East's 4h after West's jump to 3d and North's 4c",
         "N:T3.Q83.A.QT96532 AKQ62.AT64.T9.K7 J8754.K752.K764. 9.J9.QJ8532.AJ84", kEast, false,
         true, {"X", "X"}, "1s Db 3d 4c 4h Db P P P", "4hx", kEast},
        // East-West with 40 toward game: South's 2c overcall of East's 1s is North-South's bid;
        // West passes over it, and East rebids his six spades at the three level.
        {"East rebids 3s after South's 2c overcall and West's pass",
         "N:J3.JT732.J975.KT AKQ752.98.K6.A82 T.Q54.AQ432.Q743 9864.AK6.T8.J965", kSouth, false,
         true, {"P", "2c", "P"}, "P P P 1s 2c P P 3s P P P", "3s",
         kEast, 40},
        // North's weak 2d, East's 2NT and South's 4d on the bidding box: the weak-two opener's
        // rebid rules find no strain in the side's empty bid records, and North passes instead
        // of a bid with no strain that the auction cannot record; East bids the notrump slam.
        {"North passes South's 4d over East's 2NT after his weak 2d",
         "N:95.65.AT9863.KJ5 A32.AK97.Q752.A7 QT87.Q83.4.Q9862 KJ64.JT42.KJ.T43", kWest, false,
         true, {"P", "4d", "P"}, "P 2d 2t P 3c P 3h 4d 4h P P P", "4h", kEast, 20},
        // South doubles East's 1h: North, a passed hand with 12 points and the heart ace, answers
        // 2NT by the continuations with doubles, and South, with a flat 13, passes.
        {"South passes North's 2NT answer to his double of East's 1h",
         "N:Q85.A85.J96.KQ97 74.QT962.AKT3.J8 AKJ9.K74.Q72.652 T632.J3.854.AT43", kWest, true,
         false, {"hint", "hint"}, "P P 1h Db P 2t P P P", "2t", kNorth},
        // South's Blackwood at the side's third call, after North's weak game raise of his 1s
        // with five trumps (the competitive response rules): the reading marks South as the
        // Blackwood asker with spades agreed, and North answers with his key cards (Roman Key
        // Card: 5s, two); South bids the small slam.
        {"North answers South's Blackwood after raising his spades",
         "N:T9842.A5.A52.654 7.JT98.JT98.T987 AKQJ5.KQ3.KQ4.32 63.7642.763.AKQJ", kSouth, false,
         false, {"1s", "4t", "6s"}, "1s P 4s P 4t P 5s P 6s P P P", "6s", kSouth},
        // South raises North's 1d to 2d, an inverted raise, now the side's last call: North,
        // with 20 combined points, two aces, the king second in diamonds and two kings, asks
        // for aces with 4NT (the inverted-raise continuation, rule 2); South's 5d shows one ace,
        // three between the hands, and North bids the small slam.
        {"North asks for aces after South's inverted raise of his diamonds and bids 6d",
         "N:A92.7.AKQ84.KQ72 KJT8.9863.T6.JT9 Q43.K52.J973.A83 765.AQJT4.52.654", kNorth, false,
         false, {"2d", "5d", "P"}, "1d P 2d P 4t P 5d P 6d P P P", "6d", kNorth},
        // South's 2c over North's 1NT is Stayman: North shows his four hearts, and South's
        // 4h closes the auction.
        {"North answers South's Stayman with his four hearts",
         "N:AQ5.KJ84.Q73.A92 J98.T96.A95.QT75 K73.AQ72.J84.863 T642.53.KT62.KJ4", kNorth, false,
         false, {"2c", "4h"}, "1t P 2c P 2h P 4h P P P", "4h", kNorth},
        // South's 2d over North's 1NT is a transfer to hearts: North completes it with 2h,
        // and South, weak, passes.
        {"North completes South's transfer to hearts",
         "N:AQ5.KJ8.Q73.A942 KJ9.743.JT98.QT8 873.QT9652.K4.J3 T642.A.A652.K765", kNorth, false,
         false, {"2d", "P"}, "1t P 2d P 2h P P P", "2h", kNorth},
        // West's balanced 18 opened 1d; over South's 2c overcall of East's 1h the third call's
        // 16-18 point continuations (rule 43) read South's clubs as the opponents' last bid:
        // two notrump by the strong notrump's range, the clubs stopped, and East raises to
        // 3NT.
        {"West bids 2NT with the clubs stopped over South's 2c, East raises to 3NT",
         "N:T76.Q876.JT98.76 QJ54.KJ543.54.54 A98.T9.K76.KQT98 K32.A2.AQ32.AJ32", kWest, false,
         false, {"2c", "P"}, "1d P 1h 2c 2t P 3t P P P", "3t", kWest},
        // North raised South's 1s to 2s on three small trumps and 3 points; West, who doubled,
        // holds 19 with five diamonds. His own double stands with partner's pass and their
        // spades the only suit, so the continuation rules with splinters make his call: the
        // cue bid 3s. East answers in his five diamonds at the four level, South competes to
        // 4s and West doubles it.
        {"West cue-bids 3s after his double, South's 4s is doubled",
         "N:832.QJ72.8.T9542 J9.AT5.T7632.876 AKQT76.984.K4.J3 54.K63.AQJ95.AKQ", kNorth, true,
         true, {"hint", "hint", "hint", "hint"}, "P P 1s Db 2s P P 3s P 4d 4s Db P P P", "4sx", kSouth},
        // West opens 1s, North overcalls 2c and East makes a negative double; over West's 2s
        // East cue-bids North's clubs. West, a minimum with six spades and no suit agreed,
        // goes back to his spades (rule 5 of the fifth call's competitive rules: the strain of
        // the side's saved call D), and East raises to game.
        {"West returns to 3s over East's 3c cue bid of North's clubs, and East bids 4s",
         "N:T974.7.AQJ.AT932 A2.A862.KT83.QJ6 J.QT543.754.8754 KQ8653.KJ9.962.K", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "P 1s 2c Db P 2s P 3c P 3s P 4s P P P", "4s",
         kWest},
        // North's 1NT, South's transfer to 2s passed round: West, who passed 1NT with 17,
        // bids their spades in the pass-out seat for take-out. East and West are passed hands
        // and North bid last, so East's answer goes to the continuations with doubles (rule 2
        // of the second call over their 1NT): with four spades, three hearts and four clubs,
        // East names his clubs at the four level, and it is passed out.
        {"East answers West's 3s over North's transferred 2s with 4c",
         "N:A7.AQ4.Q8652.KJ5 KJT5.JT9.74.QT73 96432.7532.J3.92 Q8.K86.AKT9.A864", kNorth, false,
         true, {"hint", "hint", "hint"}, "1t P 2h P 2s P P 3s P 4c P P P", "4c", kEast},
        // South doubles East's 1d and, over West's raise to 3d, cue-bids 4d. North, a passed
        // hand with no suit of the side named, answers partner's call in their strain through
        // the continuations with doubles (rule 10 of the last support rules), which name his
        // hearts, 4h (four cards in each major); it is passed out.
        {"North, a passed hand, answers South's 4d cue bid with 4h",
         "W:52.AJ2.J9632.K76 QT43.QT96.QT.J94 7.K854.AK54.AT53 AKJ986.73.87.Q82", kWest, false,
         true, {"X", "4d", "P"}, "P P 1d Db 3d P P 4d P 4h P P P", "4h", kNorth},
        // South doubles East's 1s and, over West's 1NT, cue-bids 3s. East, a minimum opening,
        // passes partner's 1NT answer to the double (the take-out response's corrections of
        // the competitive support rules). South's jump in East's spades is a cue bid, not a
        // jump shift: the opener's-rebid support rules leave their jump-shift replies out (which
        // would raise it as his suit), and North, a passed hand with no suit of the side named,
        // answers partner's call in their strain through the continuations with doubles (rule
        // 10 of the last support rules): 4c, his four-card clubs. West, with five clubs to the
        // queen-ten, doubles, and it is passed out.
        {"North, a passed hand, answers South's 3s cue bid with 4c, doubled",
         "N:T93.J92.AJT.J985 KJ742.K65.Q87.A3 Q86.A73.K5432.K4 A5.QT84.96.QT762", kNorth, false,
         true, {"X", "3s", "P", "P"}, "P 1s Db 1t P P 3s P 4c P P Db P P P", "4cx", kNorth},
        // East opens 1s with 18 HCP, rebids 2d over West's two-over-one 2c, and West gives
        // preference to 2s. With three aces, the heart singleton ace and slam values opposite
        // the two-over-one, East asks with 4NT over the raise below game (rule 26 of the fifth
        // call's fit rules) and bids 6s over the answer.
        {"East asks with 4NT over West's 2s preference after his two-over-one and bids 6s",
         "N:J73.K873.T95.Q32 AK985.A.AJ62.T96 64.JT65.Q743.J84 QT2.Q942.K8.AK75", kNorth, false,
         true, {"P", "P", "P", "P"}, "P 1s P 2c P 2d P 2s P 4t P 5d P 6s P P P", "6s", kEast},
        // South overcalls East's 1c with 1NT and North asks with Gerber: South's 4s shows two
        // aces, and North's 5c, the king ask, comes from the slam-ask dispatch of the
        // responder's rebid tail (rule 111). South's 5h shows one king. North, the asker, places
        // the contract: the later auction's fall-back rules, which would read the artificial
        // 4s and 5h as partner's suits and pass 5h, stand aside while the conversation runs,
        // and the conversation bids six of North's six diamonds without a queen.
        {"North places the contract in 6d after his Gerber king ask over South's 1NT",
         "N:K7.9854.AKT875.9 J952.KQT7.4.AQJT AQT.AJ6.QJ3.K874 8643.32.962.6532", kEast, true,
         false, {"1t", "4s", "5h", "P"}, "1c 1t P 4c P 4s P 5c P 5h P 6d P P P", "6d", kNorth},
        // East opens 1h, rebids 2d over West's two-over-one 2c and, after West's 2h, cue-bids
        // the diamond ace; West returns to 3h. East holds no first-round control in spades or
        // clubs and nothing more to show, so he signs off; the auction is forcing to game, so
        // the sign-off is 4h, not a pass of 3h with 28 HCP between them.
        {"East signs off in 4h, not 3h, after his cue bid in the two-over-one game force",
         "N:T832.A32.Q53.J63 K6.QJ9765.AK87.Q AJ9754.T.T64.742 Q.K84.J92.AKT985", kEast, false,
         true, {"P", "P", "P", "P"}, "1h P 2c P 2d P 2h P 3d P 3h P 4h P P P", "4h", kEast},
        // The same sign-off by South: 1s, 2h over North's 2c, the 3d cue bid with the diamond
        // void, and over North's 3s no club or heart ace to show: 4s, as the game force needs.
        {"South signs off in 4s, not 3s, after his cue bid in the two-over-one game force",
         "N:KQT.J97.A42.AT83 53.5.KJT653.QJ72 AJ842.K6432..K54 976.AQT8.Q987.96", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "1s P 2c P 2h P 2s P 3d P 3s P 4s P P P", "4s",
         kSouth},
        // South's 5NT asks North for the trump honours; East's 6s comes in and South bids
        // the grand slam himself. North answers partner's 5NT by the rules of a slam-level
        // bid, which find nothing to say over 7h: North passes (and passes again after East's
        // double) instead of ending his turn without a call.
        {"North passes South's 7h after South's 5NT and East's 6s, and passes East's double",
         "N:T.AJ62.974.AJT42 AKQJ42.K7.AQ62.5 9753.Q53.J.Q8763 86.T984.KT853.K9", kNorth, false,
         true, {"X", "5t", "7h", "P"}, "P 2c Db 2d 2h 2s 5t P P 6s 7h P P Db P P P", "7hx",
         kNorth},
        // South's 2c is a strong two; East's 2NT is doubled by South and West runs to 5d.
        // North doubles 5d and East redoubles. North's double of their contract stands: with
        // no double left to make, North passes and 5d redoubled is West's.
        {"North passes East's redouble of North's double of 5d after South's 2c",
         "N:A9.KJ976.Q73.KT3 K3.A.J9862.QJ742 Q762.Q542.K4.A86 JT854.T83.AT5.95", kSouth, false,
         false, {"2c", "X", "P"}, "2c P 2h 2t Db 5d Db RD P P P", "5dxx", kWest},
        // North-South play strong twos, a 12-14 notrump and Gerber. South jump-shifts in
        // diamonds and North, a passed hand with 8 HCP, bids his clubs, 4c. South answered it
        // as Gerber (4d); North, who had asked nothing, closed the conversation in the
        // cheapest notrump, and South passed that 4NT (at first he showed his aces with 5s,
        // which sent North on to 5NT). North's 4c is on record as no ask: South rebids his
        // hearts, 4h, and North passes.
        {"South rebids 4h over North's 4c after his jump shift rather than answer it as Gerber",
         "N:T9872.64.A.KJ764 QJ.T975.KJ942.Q5 A.AKJ83.QT63.A98 K6543.Q2.875.T32", kWest, false,
         false, {"hint", "hint", "hint"}, "P P P 1h P 1s P 3d P 4c P 4h P P P", "4h", kSouth, 0,
         {Side{.notrumpRange = 0, .strongTwos = true, .lebensohl = true, .gerber = true}}},
        // East's lead-directing double of 6c, redoubled by South: the double of a slam with a
        // void comes round again at East's next call, and a second double is no call. East
        // passes and the redoubled slam stands.
        {"East passes 6c redoubled after his own lead-directing double",
         "E:KQJT98764.AK5..A 2.QJ876.85432.J2 5.T942.KQJ97.KQT A3.3.AT6.9876543", kEast, false,
         false, {"6c", "X"}, "5s 6c P P Db RD P P P", "6cxx", kSouth},
        // West's 3NT over South's strong 2c, doubled by South: North's strong-two rules double
        // their contract, but South's double stands and a second is no call: North passes.
        {"North passes West's 3NT that South has doubled after North's strong 2c",
         "S:J5.T62.Q843.T854 Q63.AK5.KJ92.AK9 K8742.Q743.AT.73 AT9.J98.765.QJ62", kSouth, true,
         true, {"2c", "P", "X", "X"}, "2c P 2s P P Db P 3d Db 3t P P Db P P P", "3tx", kWest},
        // South's 5NT over West's Stayman, doubled by West and redoubled by North: West's
        // Stayman rebid reads the redoubled contract as only doubled and would redouble it.
        // (Bid without a defence to their 1NT.)
        {"West does not redouble South's 5NT redoubled over his Stayman",
         "E:A932.A87.JT94.T6 K84.KJ9632.Q6.QJ QT76.Q4.A53.AK95 J5.T5.K872.87432", kEast, false,
         false, {"P", "5t", "P"}, "P P 1t P 2c 5t Db RD P P P", "5txx", kSouth, 0,
         {Side{.defence = Defence::NoDefence}, Side{.defence = Defence::NoDefence}}},
        // South redoubles East's double of North's transfer 2d: the user's third call after the
        // transfer no longer rewinds the side's last call to the notrump, so the record keeps the
        // redouble the auction holds (the loop stopped on it as a logic error).
        {"South redoubles East's double of North's transfer after South's 1NT",
         "N:Q.J9874.J96432.5 T65.KT2.QT.AQJ73 J98732.Q.A7.K964 AK4.A653.K85.T82", kNorth, true,
         false, {"1t", "X", "hint"}, "P P 1t P 2d Db RD 3h P P P", "3h", kWest},
        // North's fifth call after Jacoby 2NT, 3c and South's 3h: the next cue bid, looked for
        // again with the shown controls cleared, finds none, and North bids his major.
        {"North's cue after Jacoby 2NT finds none the second time and bids his spades",
         "N:AK854.A95.Q987.3 2.Q73.AJ42.Q8764 QJT93.K6.K53.AK2 76.JT842.T6.JT95", kNorth, false,
         false, {"2t", "3h", "hint", "hint"}, "1s P 2t P 3c P 3h P 3s P 4c P 4s P P P", "4s", kNorth},
        {"North's cue after Jacoby 2NT, 3s and South's 4d",
         "N:AK987.QJ62.AK.T9 T632.K98.J98.542 Q54.A74.T54.K763 J.T53.Q7632.AQJ8", kNorth, true,
         false, {"2t", "4d", "hint"}, "1s P 2t P 3s P 4d P 4s P P P", "4s", kNorth},
        // South, the engine's hand, after 1c P 1h 1s X P 2NT 3d P 3s P P: partner passed 3s, so
        // the limit raise has no suit of partner's to bid.
        {"South's fifth call after partner's pass of 3s names no pass as a suit",
         "S:J6.AJ4.8.AQ87532 83.Q653.652.KJT6 AK97.T982.AT97.4 QT542.K7.KQJ43.9", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "1c P 1h 1s Db P 2t 3d P 3s P P P", "3s", kEast},
        // West after North's redouble of 5h doubled by East: West's notrump rules would
        // redouble the contract again.
        {"West passes North's 5h redoubled after the strong 2c",
         "E:Q8.A874.K32.T743 AJT653.Q9.J985.2 K74.K5.A76.AQ965 92.JT632.QT4.KJ8", kEast, false,
         false, {"2c", "P", "4s", "P", "P"}, "P 2c P 2d P P 2t P 3t 4s P 5h Db P P RD P P P", "5hxx", kNorth},
        // North after 2h X XX 2s P 3h 3s 4c: the redouble of their take-out double lies two
        // rounds back; North's splinter rules would redouble again.
        {"North does not redouble West's 4c two rounds after South's redouble",
         "N:3.AJ9542.J82.AJ7 AKJ4.K.AKQ95.QT8 762.T63.T64.9652 QT985.Q87.73.K43", kNorth, true,
         false, {"X", "3s", "hint"}, "2h Db RD 2s P 3h 3s 4c P 4d P P P", "4d", kEast},
        // West's sixth call over South's double of 4d, partner East having passed it (East-West
        // 60 below the line): the strong-two rules choose partner's last strain, and a pass
        // names none: West passes, and East takes the double out to 5d.
        {"West, the strong 2c opener, passes South's double of his 4d",
         "W:K4.KQ9.KQ3.AKQ76 975.8742.T97.T53 QJ82.JT.8642.842 AT63.A653.AJ5.J9", kWest, false,
         true, {"P", "3s", "X", "hint"},
         "2c P 2d P 2t P 3c 3s 4d P P Db P P 5d P P P", "5d", kEast, 60},
        // South's fifth call after 1c - 1h - 2d - 3c with 19 points: the better unbid suit finds
        // none to bid, and the main rules go on to make the call.
        {"South calls over partner's 3c raise when no unbid suit is worth a bid",
         "N:K964.K943.74.QT5 T87.J62.T853.843 AJ.QT75.AK2.AJ92 Q532.A8.QJ96.K76", kNorth, true,
         true, {"1c", "2d", "hint"}, "P P 1c P 1h P 2d P 3c P 3t P P P", "3t", kSouth},
        // East's third call with 22 points after 1c X P 1NT X XX 2s 2NT: the opponents have named
        // no suit, so there is no cue bid of theirs to make.
        {"East with 22 points has no suit of theirs to cue over North's 2NT",
         "E:AQ82.AK65.K.KQJ9 KT5.QT93.J9.8752 J743.J42.A72.643 96.87.QT86543.AT", kEast, false,
         true, {"X", "X", "hint"}, "1c Db P 1t Db RD 2s 2t 4s P P P", "4s", kWest},
        // North's call after South's strong 2c, West's 2d, North's 2s and South's redouble of
        // East's double of 3s: the strong-two rules' raise of partner's new suit needs a suit in
        // partner's saved call, and South's redouble names none.
        {"North passes 3s redoubled after South's strong 2c",
         "S:876.KJT9.QJ64.94 4.84.AKT973.KQ82 KJ532.Q.82.AT765 AQT9.A76532.5.J3", kSouth, false,
         false, {"2c", "P", "X"}, "2c 2d 2s P P 3d 3s Db RD P P P", "3sxx", kNorth},
        // West, the strong 2c opener, after East's double of South's 5c: "our suit at six" over
        // their call needs a suit in West's saved call, and West's double of 4c names none.
        {"West passes East's double of 5c after his own double of 4c",
         "N:J543.J8.KQ.JT754 K2.A9742.J96.963 QT9.T653.T543.82 A876.KQ.A872.AKQ", kNorth, false,
         true, {"P", "4c", "5c", "P"}, "P P P 2c P 2h 4c Db P P 5c P P Db P P P", "5cx", kSouth},
        // North over East's 2c after West's 1NT, South having doubled the 2c: the lead-directing
        // double of their clubs is made already, and a second is no call.
        {"North does not double East's 2c again after South's double",
         "S:T85.J875.AK62.94 AQ3.KQ6.75.AJ863 72.94.QJ94.KQT75 KJ964.AT32.T83.2", kSouth, false,
         true, {"1s", "X", "P", "P"}, "1s 1t P 2c Db P P RD P 6t P P P", "6t", kWest},
        // South's third call with 22 points and a diamond void after West's 5d and two passes:
        // the slam over their notrump bid six of partner's strain, and North's pass names none
        // (refused as no call). Now the void's six waits for a strain of partner's, and South
        // reaches 6NT.
        {"South, void in diamonds, slams over West's 5d after partner's pass",
         "W:T842.732.7532.KJ Q63.JT9864.AK86. K9..QJT94.Q96542 AJ75.AKQ5..AT873", kWest, true,
         false, {"hint", "hint"}, "P 1h 2t 4d 5d P P 6t P P P", "6t", kSouth},
        // East's second call after West's 2d in the pass-out seat, East-West with 80 toward
        // game: four spades and four clubs (the longest suits tied), eleven HCP and the values
        // for the own-suit rules make the hand's strain notrump, and East bids 2NT (it once
        // passed, the tie read as no suit of its own).
        {"East bids 2NT over West's 2d with his longest suits tied",
         "N:94.KJ743.A952.A8 AQ83.962.84.KQ64 T652.QT85.K6.T53 KJ7.A.QJT73.J972", kNorth,
         false, false, {"P", "P"}, "1h P P 2d P 2t P P P", "2t", kEast, 80},
        // North's take-out double of West's 1h, redoubled by East; South answers 2c. The
        // double is recorded as a call of the side only, not as a double North has made
        // against their bid, so over West's pass North raises the clubs to 3c.
        {"North raises South's 2c after his double of 1h was redoubled",
         "N:KJT72.9.AQ6.QJ86 94.Q43.KJ972.K72 A5.7652.853.T943 Q863.AKJT8.T4.A5", kEast, false,
         true, {"P", "2c", "P"}, "P P 1h Db RD 2c P 3c P P P", "3c", kSouth, 0,
         {std::nullopt, std::nullopt, [] { sharedGlobal().ewModernTakeoutResponses = 1; }}},
        // South's 4NT and North's 5s answer: South's sixth call goes to the later auction's
        // fall-back rules, which try for the grand slam with the club cue bid 6c; North, with
        // nothing more to show, signs off in 6s.
        {"South cue-bids 6c after North's answer to his 4NT, and North signs off in 6s",
         "N:AQT9.AJ854.6.942 J63.T9763.T2.J65 K872.K.AKQJ.A873 54.Q2.987543.KQT", kWest, false,
         false, {"hint", "hint", "hint", "hint"}, "P 1h P 2d P 2s P 4t P 5s P 6c P 6s P P P", "6s",
         kNorth},
        // East's Gerber 4c and West's 4d (no ace): East's next call belongs to the slam
        // conversation, which signs off in 5d, and West, with no ace and a minimum, passes.
        // (Read as natural bidding, 4d was raised to 5d outside the conversation, which then
        // took West for the asker and bid 6d.)
        {"West passes East's 5d sign-off after his Gerber answer",
         "N:KJ862.AT92.T964. A75.K8.AKJ87.A73 9.QJ654.5.KQ9852 QT43.73.Q32.JT64", kSouth, false,
         true, {"hint", "hint", "hint", "hint", "hint", "hint"},
         "P P P 1d 1t P 2s 2t P 3t P 4c P 4d P 5d P P Db P P P", "5dx", kEast},
        // East's Gerber 4c over West's 1NT rebid and West's 4d (no ace): East asks for kings
        // with 5c, West shows two with 5s, and East bids 6NT with the one ace missing. (Read as
        // natural bidding, West's 4d was raised to 5d, a sign-off with 32 points between the
        // hands.)
        {"East asks for kings after West's Gerber answer and bids 6NT",
         "N:QJ8.T73.762.QT92 AK7.A52.AT54.AJ5 T9543.J84.9.K864 62.KQ96.KQJ83.73", kSouth, false,
         true, {"hint", "hint", "hint", "hint", "hint"},
         "P 1d P 1s P 1t P 4c P 4d P 5c P 5s P 6t P P P", "6t", kWest},
        // South's forcing 1NT, then 3s over North's 3d, and North's 4NT asks for aces: the
        // forcing-1NT continuation once passed it; the ace replies answer 5d with one ace.
        {"South answers North's 4NT after the forcing 1NT instead of passing it",
         "N:AKJ72.J.AQJ75.AT 984.T6543.KT3.87 653.AK87.86.KJ96 QT.Q92.942.Q5432", kNorth, true,
         true, {"hint", "hint", "hint", "hint"}, "1s P 1t P 3d P 3s P 4t P 5d P 6s P P P", "6s",
         kNorth},
        // East reverses into 2s over West's 1NT and hears 2NT: with AKQJ AKT42 87 K4 he once
        // read partner's notrump as a suit he was void in and bid 3d on the doubleton, which
        // West passed. Notrump is no suit to be void in: East bids the notrump game.
        {"East bids 3NT, not his doubleton diamonds, over West's 2NT after his reverse",
         "N:T43.QJ97.K4.9852 AKQJ.AKT42.87.K4 8752.853.QJT6.J3 96.6.A9532.AQT76", kEast, false,
         true, {"hint", "hint", "hint"}, "1h P 1t P 2s P 2t P 3t P P P", "3t", kWest, 0, {},
         {0, 0, 70, 0, 100, 0, 0}},
        // South's 5NT over 1c 1d X, then West's 6c and North's 6h: the reply after our 5NT bids
        // the agreed diamonds, which the call recorder refuses (a weak hand's lower suit in
        // competition) and records as South's pass. That pass is South's call: the rules once
        // went on and recorded a second pass, after the end of the auction.
        {"South makes one call, a pass, when his answer to partner's 6h after 5NT is refused",
         "W:AQ.K.AJ96.AT8543 J86.J954.KQT87.Q T743.AQT32.52.72 K952.876.43.KJ96", kWest, false,
         false, {"5t", "hint"}, "1c 1d Db 5t 6c 6h P P P", "6h", kNorth, 60},
        // East, six-six in spades and diamonds, raised West's 1s to 4s, which South doubles:
        // the two-suiter's "back to our suit" over partner's suit once read West's pass as a
        // suit East was short in and bid 5s over his own doubled game. The double stands.
        {"East leaves South's double of his 4s in rather than bid 5s over it",
         "N:.7652.T6.T986532 KT9876.3.J98432. 54.QJT98.AKQ.AQJ AQJ32.AK4.75.K74", kWest, false,
         false, {"X"}, "1s P 4s Db P P P", "4sx", kWest},
        // South bids 7d after North's 6h, in an auction where North's highest suit named is
        // hearts: the ninth call's last rule bid the cheapest in it, taking partner's grand slam
        // in the agreed diamonds out to 7h on three small hearts. Partner's grand slam stands.
        {"North passes South's 7d rather than take it out to 7h",
         "N:KQ4.K85.A63.KJ72 653.632.742.6543 AJ72.AQ74.KQ85.A T98.JT9.JT9.QT98", kWest, false,
         false, {"2c", "3d", "5h", "7d"}, "P 1t P 2c P 2d P 3d P 5d P 5h P 6h P 7d P P P", "7d",
         kNorth},
        // South's 4NT after his balancing double and North's 3d, answered 5h: South's slam
        // decision falls to five of the long suit, on a tie the suit of our last bid, and the
        // record holds none (it was South's double): a call with no strain, a logic error that
        // ended the deal. With no strain to bid South signs off with a pass.
        {"South passes North's 5h answer when his slam decision finds no strain to bid",
         "N:Q6.853.AK63.AQ54 JT3.72.J872.JT32 K972.A96.T4.K987 A854.KQJT4.Q95.6", kSouth, false,
         false, {"P", "X", "4t", "hint"}, "P 1h P P Db P 3d P 4t P 5h P P P", "5h", kNorth},
        // East's fifth call after South's double of his 3h: the six-card major's "our last suit
        // again" read a last bid that names no suit and made a call with no strain (a logic
        // error); East, no suit on record, bids 3NT by the later rules.
        {"East bids on over South's double of 3h without a call that names no strain",
         "N:AKT.7632.T62.KQJ J5.AKQT94.KQ843. Q9643.J5.J75.974 872.8.A9.AT86532", kNorth, false,
         false, {"X", "2s", "X", "hint"}, "1c Db RD P P 2c 2s 3c P 3h Db P P 3t P P P", "3t",
         kEast, 20},
        // East-West play Acol. East's 2NT raise over North's 1s, West's 4h, North's 4s doubled
        // by West and redoubled by South: West's rules after interference over the 2NT raise
        // bid six of our suit with two aces and shortness, and the side's suit on record named
        // none (a call with no strain, a logic error). That rule needs our suit; West passes.
        {"West passes 4s redoubled after East's 2NT raise when no suit of ours is on record",
         "N:JT9864.KQ.KQ.953 AKQ52.T76.AJ.764 3.94.986532.QJT2 7.AJ8532.T74.AK8", kWest, false,
         true, {"3h", "P", "X"}, "1h 1s 2t 3h 4h 4s P P Db P P RD P P P", "4sxx", kNorth, 0,
         {std::nullopt, Side{.acol = true}}},
        // South's 1h over North's 1d is a new suit from an unpassed hand, forcing. North's
        // minimum with four spades took the take-out answer's 1s for a reverse and passed; a
        // suit above partner's at the one level is no reverse, and North bids it.
        {"North rebids 1s over South's forcing 1h rather than pass it",
         "N:AJ95.4.AJ82.KQ92 KT6.Q972.K94.T86 84.KJ863.Q753.J3 Q732.AT5.T6.A754", kNorth, false,
         false, {"1h", "P"}, "1d P 1h P 1s P P P", "1s", kNorth},
        // North's 1NT, South's 2d transfer completed with 2h, then South's 4d shows the
        // diamond shortness. The completion reads our last call as the notrump again, so the
        // shortness agreed no suit and North's answer to it found none and passed 4d. The
        // shortness agrees the transferred hearts, and North, with slam values, bids 6h.
        {"North bids on over South's shortness after the heart transfer rather than pass 4d",
         "N:AQ84.K5.AKJ4.T95 K952.T4.Q863.K63 J7.AJ9762.9.AQJ7 T63.Q83.T752.842", kWest, false,
         false, {"hint", "hint", "hint"}, "P 1t P 2d P 2h P 4d P 6h P P P", "6h", kNorth},
        // East's 1NT, West's 2d transfer completed with 2h, then West's 2s beside his five
        // hearts: a new suit with game values. East's rules read it as an answer to his 1NT
        // and ended without a call, passing 2s. With three hearts East bids the heart game.
        {"East bids game over West's 2s after the heart transfer rather than pass it",
         "N:T63.A82.T75.AJ93 AQ7.KJ4.KQ83.Q65 952.Q6.J964.KT72 KJ84.T9753.A2.84", kEast, false,
         false, {"P", "P", "P"}, "1t P 2d P 2h P 2s P 4h P P P", "4h", kEast},
        // South's 1NT, North's 2d transfer accepted with a jump to 3h, then North's 4c: a new
        // suit below the heart game, a slam try and forcing. South's rules read it as an
        // answer to his 1NT and ended without a call, passing 4c. With five hearts South signs
        // off in the heart game.
        {"South bids 4h over North's 4c after the heart transfer and 3h rather than pass it",
         "N:.AQ632.T92.A9654 K98765..K5.Q8732 AQ2.KT984.AJ7.KT JT43.J75.Q8643.J", kSouth, false,
         false, {"hint", "hint", "hint"}, "1t P 2d P 3h P 4c P 4h P P P", "4h", kSouth},
        // North's 1NT, South's 2d transfer accepted with 2h, then South's 4d: a four-level
        // suit below the heart game, forcing. With two hearts the rules ended without a call,
        // and the forcing call's game in notrump came out as 5NT over 4d; North signs off in
        // partner's five-card hearts.
        {"North bids 4h with two hearts over South's 4d after the heart transfer",
         "N:K874.K2.AQJ5.A93 J62.T54.K962.T86 Q5.AJ9876.3.KQJ2 AT93.Q3.T874.754", kNorth, false,
         false, {"2d", "4d", "P"}, "1t P 2d P 2h P 4d P 4h P P P", "4h", kNorth},
        // North-South play Acol with strong twos and Benjamin: North's 2c, East's 4d, South's
        // double, North's 5c and South's 5d in their suit. The strong-two rules, at North's
        // turn, make no call; the fifth call ended the turn there and left North's call to
        // the dispatch. North passes, by his own call.
        {"North passes South's 5d by his own call when the strong-two rules make none",
         "N:AK8.AK98.K.AJ964 J43.2.AQ98632.K3 T97.J53.JT75.Q52 Q652.QT764.4.T87", kNorth, false,
         false, {"X", "5d"}, "2c 4d Db P 5c P 5d P P P", "5d", kSouth, 0,
         {Side{.acol = true, .strongTwos = true, .benjaminTwos = true}}},
        // East-West play D.O.N.T. East's 1s, North's balancing 1NT doubled by East: West's
        // rules over their notrump made D.O.N.T.'s one-suiter double of a contract already
        // doubled (a logic error, and the auction's end was missed). West passes.
        {"West passes North's 1NT doubled by East rather than double it again",
         "E:AKJ85.K7.AT6.A98 T94.9.Q9543.KQ32 73.QJ6432.2.T765 Q62.AT85.KJ87.J4", kEast, false,
         true, {"hint", "hint"}, "1s P P 1t Db P P P", "1tx", kNorth, 160,
         {std::nullopt, Side{.defence = Defence::Dont}}},
        // West passed, then bid 2s after East's double of North's 2d and South's redouble;
        // East's 3NT, South's 4c. West's weak-hand answer to partner's notrump bids "our first
        // suit again", read from his first call, a pass: a call with no strain (a logic error)
        // before the later rules bid 4s. With no first suit to bid again West passes.
        {"West passes South's 4c when his first call named no suit to bid again",
         "W:A98642.T3.8.J875 J.K62.AJT743.T32 KQT53.AQ5.K2.AKQ 7.J9874.Q965.964", kWest, false,
         true, {"X", "4c"}, "P 2d Db RD 2s P 3t 4c P P P", "4c", kSouth},
        // East-West play Brozel. West's 1c, South's balancing 1NT doubled by West: East's
        // rules over their notrump made Brozel's double of a contract already doubled (a logic
        // error, and the auction's end was missed). East passes.
        {"East passes South's 1NT doubled by West rather than double it again with Brozel",
         "W:AQ3.AQ4.AK.76542 987.KJ973.JT.J98 KJT65.85.9864.T3 42.T62.Q7532.AKQ", kWest, false,
         true, {"hint", "hint"}, "1c P P 1t Db P P P", "1tx", kSouth, 120,
         {std::nullopt, Side{.defence = Defence::Brozel}}},
        // North's fifth call doubles West's 5c after a bid of his own was refused earlier in
        // the same turn; the closing check read the pending refusal as the seat's pass and
        // recorded it after the double: two calls in one turn, and the loop stopped at West.
        {"North doubles West's 5c and makes no second call in the turn",
         "N:T8764.QJ543.9.T6 53.T96.T64.A9832 2.A872.KQJ5.KQJ5 AKQJ9.K.A8732.74", kNorth, false,
         false, {"2c", "2h", "P", "P"}, "P P 2c P 2d P 2h P 4d P P 5c Db P P P", "5cx", kWest},
        // North's 1NT with 17 and a five-card minor, South's 2d transfer completed with 2h,
        // then South's 2s beside his five hearts: a new suit with game values, forcing. North,
        // at the top of his range, cannot raise spades with a small second card and, with his
        // top heart below the queen, the strong hand's rule ended without a call: North passed
        // 2s. Partner's forcing new suit is answered with a game: 3NT with two hearts.
        {"North bids 3NT over South's forcing 2s after the transfer with a strong hand",
         "N:K73.J8.AKJ52.AJ2 A96.A94.Q86.K975 QJ54.KT763.94.Q3 T82.Q52.T73.T864", kNorth, false,
         false, {"2d", "2s", "P"}, "1t P 2d P 2h P 2s P 3t P P P", "3t", kNorth},
        // South opens 1c, West's 2c shows the majors, North cue-bids 2s and East raises to 3s;
        // over South's 4c North cue-bids their spades again. South's fifth call read 4s as a
        // game reached without game-forcing values and passed: 4s played in a four-one fit.
        // Partner's game bid in their suit is a cue bid, forcing: South bids his clubs.
        {"South bids his clubs over North's 4s cue bid in their suit rather than pass it",
         "E:A432.874.QT87.72 5.AJT62.A.QT8643 QT876.KQ953.J.A5 KJ9..K965432.KJ9", kEast, false,
         true, {"hint", "hint", "hint", "hint"}, "P 1c 2c 2s 3s 4c P 4s P 5c P 6c P P P", "6c",
         kSouth, 0, {}, {0, 0, 0, 0, 100, 0, 0}},
        // South's 1c raised to 3c, East's 3s doubled by South and redoubled by West: North's
        // penalty double of their contract by the support rules doubled the redoubled 3s again
        // (a logic error that ended the deal). A contract doubled already is not for that rule.
        {"North passes 3s redoubled rather than double it again",
         "N:765.JT4.75.AQT82 AKT8.65.A92.KJ73 QJ32.KQ9.J43.964 94.A8732.KQT86.5", kSouth, true,
         false, {"1c", "X", "P"}, "1c P 3c 3s Db RD P P P", "3sxx", kEast, 0, {},
         {0, 0, 0, 0, 0, 0, 120}},
        // South, the user, asks with 5NT over North's 5s sign-off (the "5NT Grand Slam Force"
        // alert): the eighth call's answer to a slam-level bid after 5NT has nothing to say at
        // five, and North once passed the force, leaving 5NT as the contract. North answers by
        // his trump honours: 6d, one of the top three; South goes back to 6s, and North passes
        // (the tenth call's answer to 5NT once answered it again over 6s, and bid 7d).
        {"North answers South's 5NT grand slam force instead of passing it",
         "N:QT74.QJ3.AJ2.A95 95.T987.T98.KQJT AKJ86.AK5.KQ4.73 32.642.7653.8642", kSouth, false,
         false, {"1c", "3s", "5d", "5t", "6s"}, "1c P 2t P 3s P 4s P 5d P 5s P 5t P 6d P 6s P P P",
         "6s", kSouth},
        // South's strong 2c, North's positive 3d, South's Gerber 4c over North's 3NT answered
        // 4h (one ace): with three aces between the hands the seventh call's slam rule bids
        // six, in notrump unless the long suit has seven cards. South, void in North's diamonds,
        // once bid 6NT; a notrump slam can never reach partner's suit, and South's six spades
        // play it.
        {"South bids 6s, not 6NT, void in North's diamonds after the Gerber answer",
         "N:T4.AKT.QJT75.T95 Q953.J862.AK82.7 AKJ876.75..AKQJ2 2.Q943.9643.8643", kSouth, true,
         true, {"hint", "hint", "hint", "hint"}, "2c P 3d P 3s P 3t P 4c P 4h P 6s P P P", "6s",
         kSouth, 0, {}, {0, 100, 0, 0, 0, 100, 0}},
        // East, a passed hand with 9 points, short in West's diamonds: the sixth call's
        // notrump rule once bid the cheapest notrump over West's own 3NT, 4NT, and West took it
        // as a slam try and bid 6NT. Partner's notrump game stands.
        {"East, a passed hand, passes West's 3NT rather than bid 4NT",
         "N:J984.J96.Q83.KJ2 AQ653.KT7.74.965 72.832.KJ6.T8743 KT.AQ54.AT952.AQ", kEast, true,
         true, {"hint", "hint", "hint", "hint"}, "P P 1d P 1s P 2t P 3s P 3t P P P", "3t", kWest,
         0, {}, {0, 0, 100, 70, 150, 0, 60}},
        // South's balancing 1NT over West's 1s is doubled and passed back to him: the defence
        // to their notrump read South's own 1NT as the one to defend, and its one-suiter double
        // is not a call the auction allows (a logic error that ended the deal). South passes.
        {"South passes his own 1NT doubled rather than double it again",
         "S:K63.K92.Q4.AT962 AQJ52.AJ4.A7.K54 974.Q763.K32.Q87 T8.T85.JT9865.J3", kSouth, true,
         true, {"hint", "hint", "hint"}, "P 1s P P 1t Db P P P", "1tx", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Astro, .strongTwos = true,
               .lebensohl = true, .gerber = true},
          Side{.notrumpRange = 1, .defence = Defence::Dont, .strongTwos = true, .gerber = true,
               .herbertNegatives = true}}, {0, 0, 180, 0, 100, 0, 0}},
        // North-South play strong twos: North, with 24 points, opens the strong, forcing 2c
        // that every two-bid style opens above 22 points. South, with 5 points, once found no
        // answer (the answers to partner's strong two were asked for with weak twos only) and
        // passed. He gives the negative 2d, and North shows his balanced 24 with 3NT.
        {"South answers North's strong 2c with 2d under strong twos rather than pass it",
         "N:AKJ9.AJ7.AK92.A5 T873.98.QJ63.KJ2 Q5.K432.T75.T873 642.QT65.84.Q964", kNorth, false,
         false, {"hint", "hint"}, "2c P 2d P 3t P P P", "3t", kNorth, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Astro, .strongTwos = true,
               .lebensohl = true, .gerber = true},
          Side{.notrumpRange = 1, .defence = Defence::Dont, .strongTwos = true, .gerber = true,
               .herbertNegatives = true}}},
        // The same deal with Benjamin twos beside the strong twos: North opens the game-forcing
        // 2d, which South once passed too; South answers 2h.
        {"South answers North's game-forcing Benjamin 2d under strong twos rather than pass it",
         "N:AKJ9.AJ7.AK92.A5 T873.98.QJ63.KJ2 Q5.K432.T75.T873 642.QT65.84.Q964", kNorth, false,
         false, {"hint", "hint"}, "2d P 2h P 3t P P P", "3t", kNorth, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Astro, .strongTwos = true,
               .lebensohl = true, .gerber = true, .benjaminTwos = true},
          Side{.notrumpRange = 1, .defence = Defence::Dont, .strongTwos = true, .gerber = true,
               .herbertNegatives = true}}},
        // South's 5c over East's 2h, doubled by West and redoubled by North: South's natural
        // rebid in clubs over a game of theirs turns into a double, and it read our own game
        // redoubled as theirs (the redouble names no bidder). The double the auction does not
        // allow was a logic error that ended the deal; South passes and 5c redoubled stands.
        {"South passes our own 5c redoubled rather than double it",
         "W:AQ74.9432.AQ64.4 KT653.AT6.JT82.7 9.KQ875.K973.A86 J82.J.5.KQJT9532", kWest, false,
         true, {"hint", "hint"}, "1d 1s 2h 5c Db RD P P P", "5cxx", kSouth, 120},
        // South bids 3s, West's own suit, over East's jump to 3c: West's fourth call doubles
        // it for penalty. The ending that closes the double's bookkeeping once bid the notrump
        // an earlier rule had left chosen, 3NT after the double in the same turn (taken for
        // North's call), and the auction stopped at West. The double is West's whole call.
        {"West doubles South's 3s for penalty and makes no bid after the double",
         "N:K3.A7632.J862.76 A9.QJ5.54.AKQ832 Q876.T98.AT7.T54 JT542.K4.KQ93.J9", kWest, false,
         false, {"P", "3s", "P"}, "P P 1c P 1s P 3c 3s Db P P P", "3sx", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::TransferOvercalls,
               .strongTwos = true, .gerber = true, .benjaminTwos = true},
          Side{.notrumpRange = 0, .defence = Defence::Natural, .strongTwos = true,
               .herbertNegatives = true}}, {0, 80, 0, 0, 0, 0, 0}},
        // West doubles South's 1s, bids 2h after East's 1NT and hears East raise to 3h over
        // North's 3d. West's slam rules ask with 4NT, then the rule for a long major with the
        // king second decided six in "our last bid's strain" while West's side had no bid on
        // record: a call with no strain (a logic error, and West passed by default). The ask
        // stands, and West signs off in 5h over East's one-ace answer.
        {"West asks with 4NT over East's 3h rather than call six with no strain",
         "N:T2.QT.AQ9842.K74 AQ.J96.J53.J9532 9864.3.KT76.QT86 KJ753.AK87542..A", kEast, false,
         true, {"1s", "P", "X", "P", "P"}, "P 1s Db RD 1t P 2h 3d 3h Db 4t P 5d P 5h P P P", "5h",
         kWest, 0, {}, {0, 0, 70, 0, 240, 0, 0}},
        // The same rule for East, whose side began with his double of North's 1d: East's 3s
        // and West's raise to 4s, doubled by South. East, with seven spades headed by the ace
        // and king and a diamond void, once called six with no strain and passed by default;
        // he asks with 4NT and stops in 5s over West's one-ace answer.
        {"East asks with 4NT over South's double of 4s rather than call six with no strain",
         "N:.K8652.QT98752.6 AK87432.JT97..A9 JT95.AQ.K43.JT82 Q6.43.AJ6.KQ7543", kNorth, true,
         false, {"hint", "hint", "hint", "hint", "hint"},
         "1d Db RD 3c P 3s P 4s P P Db P P 4t P 5d P 5s P P P", "5s", kEast, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Dont, .strongTwos = true, .lebensohl = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::NoDefence}},
         {0, 110, 0, 0, 0, 0, 0}},
        // South, the user, opens a strong 2c and North answers 2d; West's 4NT over South's
        // double of 3NT is doubled by North, East runs to 5c and West bids 5NT. North's rules
        // after partner's strong opening, with no suit named, bid "our saved suit" again,
        // while no saved call of North's side was on record: a call with no strain (a logic
        // error, and the auction's end was missed). North makes no call and passes.
        {"North passes West's 5NT when no saved suit of his side is on record",
         "N:A5.76.T6543.QJ85 K97432.32.KJ98.2 86.KJT9854.A.K93 QJT.AQ.Q72.AT764", kNorth, false,
         true, {"2c", "P", "3s", "X", "P", "P"},
         "P P 2c P 2d P P 2t P 3h 3s 3t P P Db 4t Db 5c P 5t P P P", "5t", kWest, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Brozel, .gerber = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Ripstra, .lebensohl = true}},
         {0, 0, 0, 0, 120, 60, 0}},
        // Over South's 3NT, West's cheapest club shows five hearts and 16 points, with fewer
        // than four clubs. East, short in hearts, once passed it, doubled or not, and left West
        // in clubs: he bids the hearts it shows.
        {"East bids 4h over West's artificial 4c, doubled by North, with a singleton heart",
         "N:KJ864.T82.A.8742 Q32.6.T7642.KQT9 T9.Q543.KQJ5.653 A75.AKJ97.983.AJ", kNorth, false,
         true, {"3t", "P", "P"}, "P P 3t 4c Db 4h P P Db P P P", "4hx", kEast},
        {"East bids 4h over West's artificial 4c with a doubleton heart",
         "N:QJ76.T85.K732.54 A92.72.QJT964.T2 T843.QJ3..AQJ763 K5.AK964.A85.K98", kSouth, false,
         false, {"3t", "P"}, "3t 4c P 4h P P P", "4h", kEast},
        // The cheapest diamond over 3NT shows five spades the same way.
        {"East bids 4s over West's artificial 4d with a singleton spade",
         "N:T82.864.5.876543 6.Q32.T7642.KQT9 Q543.KJT9.AKQJ.2 AKJ97.A75.983.AJ", kNorth, false,
         false, {"3t", "P"}, "P P 3t 4d P 4s P P P", "4s", kEast},
        // West's 1NT doubled, East's 2NT transfer to diamonds, South's 3c and West's 3d: East's
        // answer to partner's 1NT doubled "their three-level bid", which was West's own 3d. The
        // double was refused and the seat made no call (the seat passed by default); the double
        // is not there to make, and East bids game in his six diamonds.
        {"East bids on over West's 3d rather than double his own partner's bid",
         "N:KT83.A97..AT9876 2.K86.QJ9875.Q42 97654.JT53.A632. AQJ.Q42.KT4.KJ53", kWest, false,
         false, {"3c", "P"}, "1t Db 2t 3c 3d P 5d P P P", "5d", kWest, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Brozel, .lebensohl = true,
               .herbertNegatives = true},
          Side{.notrumpRange = 2, .defence = Defence::NoDefence, .strongTwos = true, .gerber = true,
               .herbertNegatives = true}}, {0, 60, 0, 0, 0, 0, 0}},
        // South, the user, opens a strong 2c; North shows his clubs and, over West's 4d, asks
        // for aces with 4NT. East doubles and South passes rather than answer. North's rules
        // after partner's strong opening, with our clubs and a long minor, bid "our saved
        // suit E" while none of North's side was on record: a call with no strain (a logic
        // error, and the deal was abandoned). That rule has no suit to bid; the rules for a
        // game reached make no call, and North leaves 4NT doubled.
        {"North passes 4NT doubled after South passes his ace ask, with no saved suit to bid",
         "N:AQ85.Q3.5.KJ7653 J763.42.T6.AQ982 T92.KT98765.KQ7. K4.AJ.AJ98432.T4", kEast, false,
         true, {"2c", "P", "X", "P"},
         "P 2c 2d 3c P P 3d 4c Db RD 4d 4t Db P P P", "4tx", kNorth, 0, {},
         {0, 0, 0, 0, 200, 0, 0}},
        // South, the user, opens a strong 2c with 90 below the line. North, with four clubs
        // and an ace, raises to 4c. The part-score rules turned a raise of partner's contract
        // that already makes game into a pass, and partner's forcing opening was passed. The
        // answer is made, at the cheapest level those rules ask for with 80 or more below the
        // line: 3c, which makes game.
        {"North answers South's strong 2c with a part score of 90 rather than pass it",
         "S:KT643.T7.Q843.72 A85.A84.9765.A54 97.KJ962.AT.KQT6 QJ2.Q53.KJ2.J983", kSouth, false,
         false, {"2c", "hint"}, "2c P 3c P P P", "3c", kSouth, 0,
         {Side{.acol = true, .strongTwos = true, .herbertNegatives = true}},
         {0, 90, 0, 0, 0, 0, 0}},
        // North-South play Acol with strong twos and Herbert negatives: South opens a strong,
        // forcing 2s on 21 points and North gives the negative 3c. A strong two in a suit sets
        // the side's strong-opening mark; the commit of North's call keeps the answer to
        // partner's strong two only when that mark counts, and otherwise takes the 3c back for
        // a pass of the forcing opening.
        {"North gives the negative 3c over South's strong Acol 2s rather than pass it",
         "S:AQJ53.A.Q86.AK82 98.KJT53.K954.Q7 T642.Q74.AT73.43 K7.9862.J2.JT965", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "2s P 3c P 3s P 4s P 4t P 5d P 5s P P P", "5s",
         kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Landy, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true},
          Side{.notrumpRange = 0, .defence = Defence::Ripstra, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true}}},
        // West opens 1c with East-West a game up; North doubles and bids his spades, South
        // doubles East's 3h and West asks for aces with 4NT. North's fifth-call rules go back to
        // "our last bid" when partner's last call is in the suit nobody of ours has named, but
        // no last bid of ours was on record: a call with no strain (a logic error, and the deal
        // was abandoned). That rule has nothing to bid; the later rules pass 4NT.
        {"North passes West's 4NT when the preference for our last bid has none on record",
         "N:AQT87.KQ42.Q984. 9652.J63.J63.432 KJ3.T8.AT752.J96 4.A975.K.AKQT875", kWest, false,
         true, {"2c", "P", "X", "P", "P"}, "1c Db P 2c 2h 2s P P 3c P 3h Db 4t P 5c P 5h P P P",
         "5h", kWest, 0, {}, {0, 0, 0, 0, 100, 0, 0}},
        // South, the user, doubles East's 1s and jumps to 3d over North's 2c; North raises to
        // 4d and South asks for a hint. After our jump shift, with three of partner's suit and
        // no six-card suit, the rule bids "our last bid's suit", of which none was on record: a
        // call with no strain (a logic error, and the deal was abandoned). That rule has no
        // suit to bid; the later rules decide, and South goes on to 5d.
        {"South's hint after his jump shift and North's raise, with no last bid on record",
         "N:KT743.2.872.KJ95 QJ865.AT3.KJ65.Q 92.KQJ.T43.A7632 A.987654.AQ9.T84", kWest, false,
         false, {"X", "3d", "hint"}, "P P 1s Db RD 2c P 3d 3h 4d P 5d P P P", "5d", kSouth, 40},
        // East opens 1c, South bids 4NT and West jumps to 5c; East-West have 90 toward the
        // second game. East's rebid goes to the continuation over their 4NT, whose double with
        // good hearts and diamonds was made over partner's 5c, where no double is allowed: no
        // call was recorded and the auction was left without an end. The double is not there
        // to make; East raises partner's clubs with four of them.
        {"East raises West's 5c over South's 4NT rather than double his partner's bid",
         "N:9862.K54.J654.76 A7.AJ76.AQ9.QJ82 KJT543.Q92.KT7.T Q.T83.832.AK9543", kWest, false,
         true, {"4t", "P"}, "P P 1c 4t 5c P 6c P P P", "6c", kEast, 0, {},
         {0, 0, 0, 0, 240, 90, 0}},
        // North opens 1d, South passes and West jumps to 4c; North, with 16 points, six good
        // diamonds and the singleton king of clubs behind a passed partner, doubles the
        // pre-empt. The commit of North's second call then entered a bid in diamonds after
        // the double: two calls in one turn, East's 5c recorded for South, a logic error and
        // the deal abandoned. The double is North's call; East raises to 5c.
        {"North doubles West's 4c pre-empt behind his passed partner and bids nothing after it",
         "N:4.AKJT3.KQ9852.K AK83.87.AJT63.Q8 JT965.96542.74.5 Q72.Q..AJT976432", kNorth, false,
         false, {"hint", "hint"}, "1d P P 4c Db 5c P P P", "5c", kWest, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Natural, .lebensohl = true,
               .gerber = true, .benjaminTwos = true},
          Side{.notrumpRange = 1, .defence = Defence::Landy, .lebensohl = true}},
         {0, 150, 0, 0, 0, 0, 0}},
        // West opens a strong 2c, East raises to 3c and West shows his ace of hearts; over
        // North's 3s West bids 3NT. East, with a cue bid on record for his side, looks for the
        // next cue bid; finding none, the choice falls back on the agreed suit, of which none
        // is on record: a bid with no strain (a logic error, and the deal was abandoned). With
        // no cue bid and no suit of his side to bid, East passes 3NT.
        {"East passes West's 3NT when the next cue bid after his raise finds no agreed suit",
         "N:K98543.J5.AK43.6 T6.KT92.QT852.J8 2.Q87643.J76.QT7 AQJ7.A.9.AK95432", kWest, true,
         true, {"hint", "hint", "hint"}, "2c P 3c P 3h 3s P P 3t P P P", "3t", kWest, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Astro, .strongTwos = true,
               .lebensohl = true, .gerber = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::Natural, .strongTwos = true,
               .gerber = true, .herbertNegatives = true}}, {0, 0, 0, 100, 0, 0, 0}},
        // North opens a strong 2s, East doubles and South, the user, redoubles. North's next
        // call read South's redouble as a negative double and went to the rebid rules after
        // one, whose cue bid of their suit had no suit of theirs to name: a call with no
        // strain (a logic error, and the deal was abandoned). Partner's redouble of their
        // double of our bid stands: North passes, and so does East.
        {"North passes when South redoubles East's double of his 2s",
         "N:KT854..KQT2.AKQ5 AQ9732.AQ.J85.72 J6.J9752.A976.J9 .KT8643.43.T8643", kWest, false,
         true, {"X"}, "P 2s Db RD P P P", "2sxx", kNorth, 0,
         {Side{.notrumpRange = 1, .defence = Defence::Cappelletti, .strongTwos = true,
               .gerber = true},
          Side{.notrumpRange = 0, .defence = Defence::Ripstra, .lebensohl = true, .gerber = true,
               .herbertNegatives = true}}, {0, 0, 30, 0, 180, 0, 0}},
        // West opens 1d, East responds 1h and West rebids 3NT. East, with six hearts headed by
        // the queen-jack, a singleton and the weak notrump on for his side, looks for a new
        // suit on the way to slam; the choice finds no cue bid and falls back on the agreed
        // suit, of which none is on record: a bid with no strain (a logic error, and the deal
        // was abandoned). With no suit to name that rule has nothing to bid; East shows his
        // long hearts at the four level, and everyone passes.
        {"East bids 4h over West's 3NT when the new suit on the way to slam finds none to name",
         "N:96432.A95.6.Q765 QJ8.QJT842.Q73.K T.K7.T8542.JT984 AK75.63.AKJ9.A32", kWest, false,
         false, {"hint", "hint"}, "1d P 1h P 3t P 4h P P P", "4h", kEast, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Ripstra, .strongTwos = true, .gerber = true,
               .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Natural, .lebensohl = true,
               .gerber = true, .benjaminTwos = true}}, {0, 0, 0, 0, 40, 0, 0}},
        // One game all: North-South won the first game, East-West the second, and this is
        // the first deal of the third. South opens 1d and raises North's 1s to 2s. The game
        // test read the deal as game 1, where North-South's first game counts toward the
        // 100 and any raise "completes game", and North passed 2s with 12 points opposite a
        // 14-point opening (4s makes). The third game is in play from the deal's first call:
        // North offers 3NT and South, with four spades, goes to 4s.
        {"North bids on over South's raise on the first deal of the third game",
         "N:JT62.AK.K43.JT75 Q875.9875.T2.K42 A943.Q4.Q985.AQ9 K.JT632.AJ76.863", kNorth, true,
         true, {"hint", "hint", "hint"}, "P P 1d P 1s P 2s P 3t P 4s P P P", "4s", kNorth, 0,
         {}, {}, {"4hN", "3tW"}},
        // West opens 1h and East, with a singleton heart, asks with Gerber over West's 3NT; West
        // shows two aces and three kings. With every king between the hands and no suit agreed,
        // East's last choice was partner's last bid, the 1h opening, and he bid 7h in a five-one
        // fit. Partner's suit where we hold a singleton is no trump suit: notrump, which the
        // closing step turns into six of East's long diamonds.
        {"East bids a slam in his diamonds, not 7h with a singleton heart after his Gerber",
         "S:Q9842.QT.63.7643 KJ63.AKJ95.A2.K8 T7.76432.QJ8.QJ9 A5.8.KT9754.AT52", kSouth, true,
         true, {"hint", "hint", "hint", "hint", "hint", "hint"},
         "P 1h P 2d P 2t P 3c P 3t P 4c P 4s P 5c P 5t P 6d P P P", "6d", kEast, 0, {},
         {0, 120, 0, 0, 210, 0, 0}},
        // South opens a strong 2c and rebids his seven diamonds; North shows eight hearts twice.
        // South's seventh-call rule for a long suit with no suit agreed bids "our strong side
        // suit", and with none (its record reads notrump) it bid 4NT: a natural notrump that
        // was no ace ask, so North passed it and 4NT went three down while hearts make. With
        // no side suit to show the rule has no call, and South passes partner's 4h.
        {"South passes North's 4h after his strong 2c rather than bid 4NT with no side suit",
         "S:AQJ.A.AKQT832.Q6 9.Q2.J764.AK9532 8753.KJT98764.9. KT642.53.5.JT874", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "2c P 2d P 3d P 3h P 4d P 4h P P P", "4h",
         kNorth, 60},
        // North splinters with 4h over South's 1s, East doubles and South passes. North, with a
        // singleton heart and no ace, redoubled, and South left 4h redoubled to go five down.
        // Partner's pass has left the doubled contract to North: he goes back to the agreed
        // spades.
        {"North returns to 4s when his splinter is doubled, not redouble his singleton",
         "S:KJ976.K987.A92.4 A5.JT43.J74.A982 Q432.2.K8.KJT753 T8.AQ65.QT653.Q6", kSouth, true,
         false, {"hint", "hint", "hint"}, "1s P 4h Db P P 4s P P P", "4s", kSouth, 0, {},
         {0, 120, 0, 0, 60, 0, 0}},
        // East's rebid after West's Benjamin 2c, East's 2d relay and West's 2h, with six small
        // hearts and the ace-queen of spades: fewer than two honour tricks once passed, leaving
        // a strong two in hearts at the two level. The rebid is forcing for a round: East
        // raises, and West's ace ask finds the missing ace.
        {"East raises West's 2h after the Benjamin 2c and 2d relay rather than pass it",
         "W:K.KQJT9.AKJ7.A82 JT3.4.QT864.KQ63 AQ8.876532.5.J54 976542.A.932.T97", kWest, false,
         false, {"hint", "hint", "hint", "hint"}, "2c P 2d P 2h P 3h P 4t P 5d P 5h P P P", "5h",
         kWest, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Ripstra, .strongTwos = true, .gerber = true,
               .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Natural, .lebensohl = true,
               .gerber = true, .benjaminTwos = true}}},
        // East's third call after West's strong 2c, the 2d wait, West's 2s, East's 2NT second
        // negative and West's jump to 4s, with no points and three spades: the artificial 2c
        // is no club suit to raise, so East passes the game rather than bid 5c (which West
        // left in, and North doubled for 1100).
        {"East passes West's 4s after the strong 2c and his second negative",
         "W:AKQJ93.AKQ4.A3.2 T87.J98.KQJ.AKQ3 654.T76.T98.JT98 2.532.76542.7654", kWest, false,
         false, {"hint", "hint", "hint"}, "2c P 2d P 2s P 2t P 4s P P P", "4s", kWest},
        // South opens 1d, North responds 1h, South rebids 1s and North, with 18 points and
        // a diamond void, bids the fourth suit, 2c; South answers 2d. North's next call read
        // "partner's suit again" and passed with no cards in it: the fourth suit's force
        // dropped below game (6h makes). North bids game in his six hearts.
        {"North bids 4h over South's 2d answer to his fourth suit rather than pass it",
         "S:J964.T4.AKQT85.J AQ.63.9632.KT854 K87.AKQ987..AQ97 T532.J52.J74.632", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "1d P 1h P 1s P 2c P 2d P 4h P P P", "4h",
         kNorth},
        // East opens 1c, West responds 1h, East rebids 1s and West, with 18 points, bids the
        // fourth suit, 2d; East jumps to 4c with six clubs. West, with no singleton for the
        // ask, passed 4c below game; he raises to 5c.
        {"West raises East's 4c answer to his fourth suit to 5c rather than pass it",
         "E:AT63.3.Q5.AKJ853 72.T954.KJ862.42 KQ5.AQJ72.A74.Q9 J984.K86.T93.T76", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "1c P 1h P 1s P 2d P 4c P 5c P P P", "5c",
         kEast},
        // West opens 1h, East responds 1s, West jumps to 3d and East bids the fourth suit, 4c.
        // West's fifth call went to the slam conversation, whose continuation found no rule and
        // passed partner's forcing fourth suit with 21 points; West bids game in his hearts.
        {"West bids 4h over East's fourth suit rather than pass it below game",
         "N:96.JT962.63.KT63 Q7543.Q.82.J9852 KJT2.53.AQT97.74 A8.AK874.KJ54.AQ", kWest, false,
         true, {"hint", "hint", "hint"}, "1h P 1s P 3d P 4c P 4h P P P", "4h", kWest, 0, {},
         {0, 0, 0, 0, 120, 0, 0}},
        // West opens 1c, East jump-shifts to 2s and West shows his hearts; East bids the fourth
        // suit, 4d. West, seven clubs, a diamond void and two of East's spades, passed the force
        // below game (East-West won the first game and have nothing toward this one); he bids
        // his clubs again, 5c.
        {"West bids 5c over East's fourth-suit 4d after East's 2s jump shift rather than pass it",
         "N:QJT2.8.87543.873 AK875.KJ5.AKQT.J 64.T9432.J962.Q2 93.AQ76..AKT9654", kWest, false,
         true, {"hint", "hint", "hint"}, "1c P 2s P 3h P 4d P 5c P P P", "5c", kWest, 0, {},
         {0, 0, 0, 0, 120, 0, 0}},
        // West opens 1d, East responds 1s, West rebids 2c and East bids the fourth suit, 3h.
        // The continuation's pass for an advanced auction with no suit agreed left the fourth
        // suit in below game; West bids game in his six diamonds.
        {"West bids 5d over East's fourth suit 3h rather than pass it",
         "N:3.QT873.764.J842 KJT984.AK642.T.K Q7652.95.QJ3.AQ3 A.J.AK9852.T9765", kSouth, true,
         false, {"hint", "hint", "hint", "hint"}, "P 1d P 1s P 2c P 3h P 5d P P P", "5d", kWest,
         0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Astro,
               .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Brozel, .gerber = true}}},
        // South opens 1s, North responds 2d and over South's 2h asks with 4NT; South's 5d
        // answer leaves the conversation with the asker, who signs off in 5s. South read the
        // answered state left from North's turn as his own to decide, went on with 5NT, and
        // left North's 6d in with a diamond void. The decision was North's: South passes 5s.
        {"South passes North's 5s sign-off after his answer to North's 4NT, not take the ask on",
         "E:6.742.9852.KJ983 KJ832.KQJT..QT72 Q954.93.A763.A54 AT7.A865.KQJT4.6", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "P 1s P 2d P 2h P 4t P 5d P 5s P P P", "5s",
         kSouth},
        // South opens a strong 2c, North shows his hearts and South rebids his clubs. North,
        // with 6 points and three clubs to the jack, passed 3c: a minimum with a weak holding
        // in partner's minor is passed where the auction is not forcing, but after the strong
        // 2c it is forcing to game. North raises the clubs and South bids the slam, which makes.
        {"North keeps the strong 2c's game force open over South's 3c rather than pass it",
         "N:T98.KQ7432.2.J73 KQJ72.JT98.43.96 A.6.AQ76.AKQT852 6543.A5.KJT985.4", kEast, false,
         true, {"hint", "hint", "hint"}, "P 2c P 2h P 3c P 4c P 6c P P P", "6c", kSouth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Brozel, .strongTwos = true,
               .lebensohl = true, .gerber = true},
          Side{.notrumpRange = 2, .defence = Defence::Becker, .lebensohl = true, .gerber = true,
               .herbertNegatives = true}},
         {0, 0, 0, 0, 150, 60, 0}},
        // West opens a strong 2c, East shows his hearts and West rebids his diamonds. East,
        // with 8 points and three diamonds, passed 3d: his rules read 2c as clubs, spades as
        // the fourth suit withdrawn, and took back the game force. The strong 2c named no
        // clubs: the auction stays forcing to game and East raises the diamonds.
        {"East keeps the strong 2c's game force open over West's 3d rather than pass it",
         "N:764.T987.J972.K5 Q932.K5432.KT3.4 JT85.AQ6.65.JT63 AK.J.AQ84.AQ9872", kWest, true,
         false, {"hint", "hint", "hint"}, "2c P 2h P 3d P 4d P 6d P P P", "6d", kWest, 0,
         {Side{.defence = Defence::Brozel, .lebensohl = true, .gerber = true},
          Side{.defence = Defence::Dont, .strongTwos = true, .gerber = true}},
         {0, 120, 60, 0, 0, 0, 0}},
        // East opens 1s and South overcalls 2h. West, balanced with ten points, the hearts held
        // and weak minors, made the chooser's 3c: the final checks of the answers to partner's
        // suit never ran on a decided candidate. Over their overcall the flat ten bids 2NT,
        // and East raises to game.
        {"West answers 1s over South's 2h with 2nt on a flat ten rather than bid his clubs",
         "E:AQJ84.53.KQ5.Q72 T5.QJT964.AJ4.K3 K3.AK2.T932.T985 9762.87.876.AJ64", kEast, false,
         false, {"2h", "hint"}, "1s 2h 2t P 3t P P P", "3t", kWest},
        // North opens 1c, South passes and West balances with 1NT; South, with six hearts to
        // the ace-king and D.O.N.T. agreed, takes the hint. The rule for an overcall-style bid
        // hands over to the overcall rules, which over their 1NT with D.O.N.T. make the whole
        // call themselves (2h, both majors); the rule then made a call of its own as well, 3h:
        // two calls in one turn, a logic error and the deal abandoned. 2h is South's one call.
        {"South's D.O.N.T. 2h over West's balancing 1NT is his one call",
         "N:K542.Q98.A72.A75 T.5.QJ654.QT8632 Q973.AKT764.T.J9 AJ86.J32.K983.K4", kWest, false,
         true, {"P", "hint"}, "P 1c P P 1t P P 2h P P P", "2h", kSouth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Dont, .lebensohl = true, .gerber = true,
               .herbertNegatives = true},
          Side{.notrumpRange = 2, .defence = Defence::Brozel, .lebensohl = true}},
         {0, 0, 0, 40, 0, 0, 0}},
        // East opens the artificial 2c (weak twos), West waits with 2d, East shows his hearts
        // and West his spades. East, with two spades, found no rule of the strong-two
        // continuations and passed 2s: a game force passed below game. He now bids a game,
        // 3NT from the two level.
        {"East bids 3NT over West's 2s after his strong 2c rather than pass it",
         "N:82.JT92.976.Q532 KJ.AKQ75.AK8.K64 AQT7.43.Q543.J97 96543.86.JT2.AT8", kEast, false,
         true, {"hint", "hint", "hint"}, "2c P 2d P 2h P 2s P 3t P P P", "3t", kEast, 120},
        // South opens a natural strong 2c (strong twos), North, a passed hand, raises to 3c and
        // South shows his diamonds. North, weak with two diamonds between passed opponents,
        // let 3d stand: a game force passed. He now raises, and South bids 5d.
        {"North raises South's 3d after his strong 2c rather than pass it, a passed hand",
         "N:T5432.J32.532.74 QJ87.Q9864.KQ8.6 A.A.AT974.KQT932 K96.KT75.J6.AJ85", kNorth, false,
         false, {"hint", "hint", "hint"}, "P P 2c P 3c P 3d P 4d P 5d P P P", "5d", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Ripstra, .strongTwos = true,
               .lebensohl = true, .gerber = true, .herbertNegatives = true},
          Side{.notrumpRange = 0, .defence = Defence::Astro, .strongTwos = true,
               .lebensohl = true}}},
        // North opens 2c, his strong two in clubs, in fourth seat and South answers 2s. North,
        // with 23 points and three spades, found partner's suit raised only when "we opened"
        // read the side's opening mark, which the strong 2c leaves blank; the rebids for the
        // other seats passed ended in a pass. The force stands: North raises to game.
        {"North raises South's 2s answer to his strong 2c to game rather than pass it",
         "N:AK2..AQ75.AK9654 63.8542.J984.T72 QJT974.QJ63.KT.J 85.AKT97.632.Q83", kEast, false,
         true, {"hint", "hint", "hint"}, "P P P 2c P 2s P 4s P P P", "4s", kSouth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Becker, .strongTwos = true, .gerber = true},
          Side{.notrumpRange = 2, .defence = Defence::Natural, .lebensohl = true}},
         {0, 0, 0, 0, 100, 80, 0}},
        // West opens 2c, his strong two in clubs, North overcalls 2h and East passes; West
        // rebids 3c. East's final rules chose a pass (no slam values on either side) and the
        // pass was made: the strong 2c's game force passed below game. East bids game, 3NT.
        {"East bids game over West's 3c after his strong 2c and North's 2h rather than pass it",
         "N:J6.AJ9543.QT95.5 A98.KT76.87643.4 75432.82.A.T9876 KQT.Q.KJ2.AKQJ32", kNorth, true,
         true, {"hint", "hint", "hint"}, "P P P 2c 2h P P 3c P 3t P P P", "3t", kEast, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Ripstra, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true},
          Side{.notrumpRange = 0, .defence = Defence::TransferOvercalls, .strongTwos = true,
               .herbertNegatives = true}},
         {0, 0, 0, 0, 0, 0, 150}},
        // West opens 1c, East responds 1h and West rebids 1s; East, void in diamonds with four
        // spades, splinters with 4d. West's rules took no notice of the splinter and their last
        // rule passed it, leaving the side in 4d with East void. West signs off in 4s.
        // East deals and passes, West opens 1h in third seat and North overcalls 1s; after
        // East's second pass West, with 19 points, cue-bids 2s. East's answer on four points
        // was refused as a weak hand's bid, and the forcing cue bid was passed, leaving West in
        // North's spades with Q-5. East bids his clubs, the first of his five-five minors.
        {"East answers West's 2s cue bid of North's overcall rather than pass it",
         "N:AKJ874.74.AQ2.K7 T9.K.JT987.T9863 632.JT953.654.42 Q5.AQ862.K3.AQJ5", kEast, true,
         false, {"hint", "hint", "hint"}, "P P 1h 1s P P 2s P 3c P P P", "3c", kEast, 0,
         {Side{.notrumpRange = 1, .defence = Defence::TransferOvercalls, .lebensohl = true,
               .gerber = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::Astro, .strongTwos = true,
               .lebensohl = true}},
         {0, 120, 0, 0, 40, 0, 0}},
        {"West bids 4s over East's 4d splinter rather than pass it",
         "N:KT9.T92.J8532.62 AJ54.QJ754..KQJ5 76.K86.KQ764.943 Q832.A3.AT9.AT87", kWest, false,
         false, {"hint", "hint", "hint"}, "1c P 1h P 1s P 4d P 4s P P P", "4s", kWest, 0,
         {Side{.notrumpRange = 1, .defence = Defence::Dont, .gerber = true},
          Side{.notrumpRange = 1, .defence = Defence::NoDefence, .lebensohl = true}}},
        // North opens 2NT, South transfers to spades and, with four of them, a singleton
        // heart and two aces, asks for aces with 4c over the completed transfer. North read
        // 4c as clubs by his notrump rebids and bid 4NT, which South passed: the ask leaves
        // the side's notrump treatment, North shows his ace with 4h and South signs off.
        {"North answers South's Gerber 4c after the completed transfer over his 2NT",
         "N:KQ7.AKQ.K74.KQT6 952.J9874.QT92.A AJ643.T32.A.5432 T8.65.J8653.J987", kNorth, true,
         false, {"hint", "hint", "hint"}, "2t P 3h P 3s P 4c P 4h P 4s P P P", "4s", kNorth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Astro, .strongTwos = true},
          Side{.notrumpRange = 2, .defence = Defence::Ripstra, .strongTwos = true,
               .lebensohl = true, .gerber = true, .herbertNegatives = true}},
         {0, 120, 0, 0, 0, 0, 0}},
        // East opens 1d, South jumps to 3c and North bids 3NT; East's 4NT is the notrump his
        // second call commits to over North's 3NT, natural, on record as no ace ask. West, who
        // showed no ace with 5c (South's suit) as if asked, now passes it.
        {"West passes East's natural 4NT over North's 3NT rather than answer it with 5c",
         "N:AK93.AT84.AT7.J8 542.KQJ3.KJ84.K4 Q6..Q932.AT97632 JT87.97652.65.Q5", kEast, false,
         true, {"hint", "hint"}, "1d 3c P 3t 4t P P P", "4t", kEast, 0,
         {Side{.notrumpRange = 2, .defence = Defence::TransferOvercalls, .lebensohl = true,
               .gerber = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::NoDefence,
               .strongTwos = true, .lebensohl = true, .benjaminTwos = true}},
         {0, 0, 80, 0, 100, 0, 0}},
        // South opens a natural strong 2c (strong twos), North answers 2NT, South shows his
        // diamonds and North raises them to 4d. South, with too little for a slam, passed by
        // the rule after our strong opening and partner's 2NT: a game force passed below
        // game. He now bids game in his highest suit, 5d.
        {"South bids 5d over North's raise to 4d after his strong 2c rather than pass it",
         "N:KQT65.932.J843.6 J873.AK765.Q.742 A.J.AK972.KQ9853 942.QT84.T65.AJT", kSouth, true,
         true, {"hint", "hint", "hint"}, "2c P 2t P 3d P 4d P 5d P P P", "5d", kSouth, 0,
         {Side{.notrumpRange = 1, .defence = Defence::Becker, .strongTwos = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::Brozel, .lebensohl = true,
               .benjaminTwos = true}},
         {0, 0, 180, 0, 100, 60, 0}},
        // South opens 1d and rebids 3d over North's hearts; North cue-bids, asks with 4NT and,
        // over South's two key cards and the queen, asks for kings with 5NT. South's 6h shows
        // two side kings. North passed it and left the side in hearts, where South holds one;
        // he bids 6NT.
        {"North bids 6NT over South's 6h king step with diamonds agreed rather than pass it",
         "N:T8.AKJ74.T3.AJ75 Q7652.Q3.A92.QT9 AK3.5.KQJ765.K83 J94.T9862.84.642", kSouth, true,
         false, {"hint", "hint", "hint", "hint", "hint", "hint"},
         "1d P 1h P 3d P 4c P 4d P 4t P 5s P 5t P 6h P 6t P P P", "6t", kNorth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Cappelletti,
               .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Astro, .gerber = true,
               .herbertNegatives = true}},
         {0, 120, 0, 0, 60, 60, 0}},
        // West opens the artificial 2c (weak twos) in fourth seat, East waits with 2d and West
        // rebids his clubs. East, a bust with three clubs and five diamonds, refused to bid
        // under the rule for a bust over partner's 3c, and passed: a game force passed below
        // game. He now goes on, and bids 3NT.
        {"East bids on over West's 3c after his strong 2c rather than pass it, a bust",
         "N:AK2.J94.KJ7.T752 J7.872.T9653.984 QT98654.AT63.8.3 3.KQ5.AQ42.AKQJ6", kNorth, false,
         false, {"hint", "hint", "hint"}, "P P P 2c P 2d P 3c P 3t P P P", "3t", kEast},
        // East opens 1h, West answers a forcing 1NT and East jumps to 4h. West, a nine-count
        // with two small hearts and the other suits held, took the rule for partner's repeat
        // of our suit with a weak doubleton, notrump at the cheapest level: 4NT, which East
        // left in (three down, with thirteen tricks in hearts). That notrump goes no higher
        // than 3NT; West passes the game.
        {"West passes East's 4h over his forcing 1NT rather than bid 4NT on a weak doubleton",
         "N:K73.Q753.A2.QT62 A.AKJT986.JT63.A JT9865..Q98.7543 Q42.42.K754.KJ98", kEast, true,
         false, {"hint", "hint"}, "1h P 1t P 4h P P P", "4h", kEast, 0, {},
         {0, 210, 0, 0, 80, 0, 0}},
        // West opens 1d, North's 2d shows the majors, East bids 2NT and West 4c over South's
        // 3h. East, balanced with both majors stopped, took the first answer to their
        // Michaels cue bid again, notrump at the cheapest level: 4NT, which West left in. That
        // answer is for notrump below the four level; over 4c East passes.
        {"East passes West's 4c over their Michaels 2d rather than bid 4NT with the majors held",
         "N:KT942.A9872.Q4.4 QJ7.KJ643.J2.J82 3.QT5.KT93.QT765 A865..A8765.AK93", kEast, true,
         true, {"hint", "hint", "hint"}, "P P 1d 2d 2t 3h 4c P P P", "4c", kWest, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Landy, .strongTwos = true,
               .gerber = true},
          Side{.notrumpRange = 2, .defence = Defence::Natural, .strongTwos = true,
               .herbertNegatives = true}}},
        // The same auction with East balanced on four good cards in each major and two clubs:
        // the notrump answer to their cue bid made it 4NT here as well. The rule after it, the
        // double with four good cards in each major, cannot double partner's 4c; East passes.
        {"East passes West's 4c over their Michaels 2d with four good cards in each major",
         "N:QT942.AJ987.Q3.4 KJ76.KT65.J42.Q2 .Q43.KT9.JT87653 A853.2.A8765.AK9", kEast, true,
         true, {"hint", "hint", "hint"}, "P P 1d 2d 2t 3h 4c P P P", "4c", kWest, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Landy, .strongTwos = true,
               .gerber = true},
          Side{.notrumpRange = 2, .defence = Defence::Natural, .strongTwos = true,
               .herbertNegatives = true}}},
        // West opens a weak 2d, East asks with 2NT and West shows his club feature; East,
        // twenty points with the ace of diamonds, asks for aces with 4NT, on record as the
        // Blackwood asker. West's rules after his weak two took the 4NT for partner's natural
        // notrump and passed it above 3NT: the ask left in. He shows his ace with 5d, and East
        // goes on.
        {"West answers East's 4NT after his weak 2d and the feature shown rather than pass it",
         "N:KT875.K93.43.QJ4 AQ6.AQJT4.A.KT53 942.8652.Q986.72 J3.7.KJT752.A986", kWest, false,
         true, {"hint", "hint", "hint", "hint"}, "2d P 2t P 3c P 4t P 5d P 5t P 6d P 6t P P P",
         "6t", kEast},
        // North opens 1d on five spades and five diamonds and South answers 1s. The closing
        // rules of the two-suited rebids chose no strain and North passed 1s: partner's new
        // suit at the one level, forcing. He raises it, and South bids the spade game.
        {"North raises South's forcing 1s over his 1d rather than pass it",
         "N:97432.5.KQJ87.AT KQJ.K762.T932.83 AT86.QT9.A5.K742 5.AJ843.64.QJ965", kWest, false,
         true, {"hint", "hint", "hint"}, "P 1d P 1s P 2s P 3t P 4s P P P", "4s", kSouth, 30},
        // West opens the strong two-level 2c with strong twos (23 points, the artificial game
        // force), East waits with 2d, West shows his hearts and East rebids his diamonds at the
        // four level. West, short in diamonds, passed 4d: a game force passed below game. He
        // bids game in his own five hearts to the jack, which makes with an overtrick.
        {"West bids 4h over East's 4d after his strong 2c with strong twos rather than pass it",
         "S:QT65.T9.A95.J843 AK4.AKQJ8.K.KT97 J983.7432.T63.A2 72.65.QJ8742.Q65", kSouth, false,
         false, {"hint", "hint", "hint", "hint"}, "P 2c P 2d P 3h P 4d P 4h P P P", "4h", kWest, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Becker, .strongTwos = true,
               .lebensohl = true, .benjaminTwos = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Astro, .strongTwos = true,
               .gerber = true}}},
        // South opens the artificial 2c (weak twos), North waits with 2d; South shows hearts
        // then clubs, North his diamonds twice. South, void in diamonds, found no rule after
        // his strong two-bid and passed 4d: a game force passed below game. He bids game in
        // his own five clubs, which North holds three of.
        {"South bids 5c over North's 4d after his strong 2c rather than pass it",
         "N:Q75.8.KJT974.832 J963.654.AQ53.64 AK8.AKQJ3..AKQT7 T42.T972.862.J95", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "P 2c P 2d P 2h P 3d P 4c P 4d P 5c P P P",
         "5c", kSouth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::TransferOvercalls, .lebensohl = true,
               .gerber = true, .herbertNegatives = true},
          Side{.notrumpRange = 2, .defence = Defence::TransferOvercalls, .lebensohl = true}}},
        // North opens Benjamin's game-forcing 2d, South shows his diamonds, North his hearts,
        // South his clubs, and North goes back to South's diamonds at the four level. South
        // passed 4d: the later continuation's close passes when nothing is chosen and the side's
        // game-forcing note is not set, which Benjamin's 2d does not set. He bids 5d.
        {"South bids 5d over North's 4d after his Benjamin 2d rather than pass it",
         "N:AQ4.AKQJ653.KT.Q 8765.4.972.T9852 T2.2.AJ543.KJ643 KJ93.T987.Q86.A7", kWest, true,
         false, {"hint", "hint", "hint"}, "P 2d P 3d P 3h P 4c P 4d P 5d P P P", "5d", kNorth,
         0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Brozel, .strongTwos = true,
               .lebensohl = true, .gerber = true, .benjaminTwos = true},
          Side{.notrumpRange = 2, .defence = Defence::NoDefence, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true}},
         {0, 120, 0, 0, 0, 40, 0}},
        // East opens the artificial 2c (weak twos), West waits with 2d and East shows his
        // hearts; South doubles, North bids 3s and East his diamonds. West, seven diamonds to
        // the jack, passed 4d by the rule after our strong two-bid that passes when partner made
        // our last call and bid: a game force passed below game. He raises to 5d, which makes
        // with an overtrick.
        {"West raises East's 4d to game after his strong 2c and their 3s rather than pass it",
         "N:QJ98543.873..QT2 .AQJ64.AQ95.AKJ3 AK76.KT92.KT.974 T2.5.J876432.865", kNorth, false,
         false, {"hint", "hint", "hint", "hint"}, "P 2c P 2d P 2h Db P 3s 4d P 5d P P P", "5d",
         kWest, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Natural, .lebensohl = true,
               .gerber = true, .benjaminTwos = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::Astro,
               .herbertNegatives = true}}},
        // South opens the artificial 2c (weak twos) and West overcalls 2s; North doubles, South
        // shows his clubs, West bids 3s again and South 4c. North, four points and two clubs,
        // passed 4c by the rule for a weak hand whose side bid on: a game force passed below
        // game. He bids 5c. (South then goes on to 6c, one down: his own later rule.)
        {"North bids 5c over South's 4c after his strong 2c and their 3s rather than pass it",
         "N:7642.Q542.Q94.84 J93.JT97.J8765.3 .AK6.32.AKQJT965 AKQT85.83.AKT.72", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "P 2c 2s Db P 3c 3s P P 4c P 5c P 6c P P P",
         "6c", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Astro, .lebensohl = true,
               .gerber = true},
          Side{.notrumpRange = 1, .defence = Defence::Ripstra, .herbertNegatives = true}}},
        // East opens the strong two-level 2c with strong twos; West answers 2s, North shows his
        // diamonds, East his hearts, West his spades again and East his eight clubs. West, a
        // singleton club and 6 points, passed 4c by the rule for partner's four of his minor
        // with a weak hand short in it: a game force passed below game. He bids game in his own
        // six spades (East then goes on to 5s: his own later rule).
        {"West bids 4s over East's 4c after his strong 2c rather than pass it",
         "N:AK.T82.KQT874.J6 2.A954..AKQT9832 8743.KQ6.J965.54 QJT965.J73.A32.7", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "2c P 2s 3d 3h P 3s P 4c P 4s P 5s P P P",
         "5s", kWest, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Dont, .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Natural, .strongTwos = true,
               .herbertNegatives = true}}},
        // South opens the artificial 2c (weak twos) and West pre-empts 4c; North, 3 points,
        // passes, and South shows his diamonds. North, five diamonds to the king, passed 4d by
        // the last rule over their four-level call: a game force passed below game. He raises
        // to 5d.
        {"North raises South's 4d to game after his strong 2c and West's 4c rather than pass it",
         "N:64.953.K8765.T92 J875.JT42.942.J4 AQ32.AKQ7.AQJT3. KT9.86..AKQ87653", kSouth, true,
         false, {"hint", "hint", "hint"}, "2c 4c P P 4d P 5d P P P", "5d", kSouth},
        // East opens the strong two-level 2c with strong twos and South overcalls 2h; West,
        // 7 points, passes, and East shows his clubs. West passed 3c by the rule for partner's
        // bid in our side's last strain (the strong 2c's clubs): a game force passed below game.
        // He bids 3NT.
        {"West bids 3NT over East's 3c after his strong 2c and South's 2h rather than pass it",
         "N:J84.976.7653.T75 K7.KJ8.AK.AKJ932 A6.AQT543.T982.6 QT9532.2.QJ4.Q84", kEast, false,
         false, {"hint", "hint", "hint"}, "2c 2h P P 3c P 3t P P P", "3t", kWest, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Ripstra, .gerber = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::TransferOvercalls,
               .strongTwos = true, .lebensohl = true, .gerber = true}}},
        // West opens the artificial 2c (weak twos), North overcalls 2s and East, with nothing,
        // doubles; West shows his hearts. East's final rules chose a pass, which the stop test
        // made at once, reading a flag that West's own 2c had set in North-South's record: a
        // game force passed below game. East bids 3NT.
        {"East bids 3NT over West's 3h after his strong 2c and North's 2s rather than pass it",
         "N:KQJ76.Q72.Q876.3 8542.83.T53.8742 T3.T65.A942.KT96 A9.AKJ94.KJ.AQJ5", kWest, false,
         false, {"hint", "hint"}, "2c 2s Db P 3h P 3t P P P", "3t", kEast, 0, {},
         {0, 70, 0, 0, 0, 0, 0}},
        // North opens the artificial 2c (weak twos) in the rubber's third game, East overcalls
        // 2s and South, with nothing, doubles; North shows his clubs. South, two clubs and no
        // stopper in spades, passed 3c by the rule for our doubled call with no stopper in
        // theirs and no suit to name: a game force passed below game. He bids the game the
        // force asks for, 3NT; North, void in spades, shows his diamonds and South's 5c ends it.
        {"South bids game over North's 3c after his strong 2c and South's double of 2s rather "
         "than pass it",
         "N:.K6.AKQJ4.AQJT52 AQJ52.T2.963.K86 T9843.Q83.875.74 K76.AJ9754.T2.93", kEast, true,
         true, {"hint", "hint", "hint", "hint"}, "P P P 2c 2s Db P 3c P 3t P 4d P 5c P P P",
         "5c", kNorth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Natural, .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::TransferOvercalls,
               .herbertNegatives = true}},
         {}, {"3hN", "3tE", "2hE", "5hN"}},
        // West opens the strong two-level 2c with strong twos (the fourth board of a Chicago
        // set), East waits with 2d, West jumps to 3h and East shows his clubs; West bids his
        // diamonds. No rule of East's sixth call fitted, and its closing step passed 4d: a game
        // force passed below game. East bids game, 5d.
        {"East bids game over West's 4d after his strong 2c rather than pass it",
         "N:JT72.JT4.T63.J83 A95.76.975.76542 Q863.A832.84.AT9 K4.KQ95.AKQJ2.KQ", kNorth, true,
         true, {"hint", "hint", "hint", "hint"}, "P P P 2c P 2d P 3h P 4c P 4d P 5d P P P", "5d",
         kEast, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Dont, .benjaminTwos = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Brozel, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true}},
         {}, {}, 4},
        // East opens the artificial 2c (weak twos), West waits with 2d and East rebids 2NT, the
        // limited balanced rebid that does not force to game. West, 5 points, passes it: the
        // pass his final rules keep is made, not turned into the game the strong 2c forces.
        {"West passes East's 2NT rebid after his strong 2c and the waiting 2d",
         "N:K863.K5.Q863.J93 J95.AQ92.AK.AKQT AQT.J876.J94.654 742.T43.T752.872", kEast, false,
         false, {"hint", "hint"}, "2c P 2d P 2t P P P", "2t", kEast},
        // South opens a weak 2s; North shows his diamonds, South his heart values, and North
        // names the fourth suit, 4c. South, a singleton diamond and three small clubs, passed it
        // by the last rule after our weak two: a forcing bid passed. He bids game in his six
        // spades.
        {"South bids 4s over North's fourth-suit 4c after his weak 2s rather than pass it",
         "N:J.A6.AT542.AKQ42 Q743.KJT7.K63.T3 AKT852.Q83.8.987 96.9542.QJ97.J65", kEast, false,
         false, {"hint", "hint", "hint"}, "P 2s P 3d P 3h P 4c P 4s P P P", "4s", kSouth},
        // South opens 1h, North answers 1NT and South cue-bids East's 3c with 4c. Nobody asked
        // for aces, but North's rules took the 4c for Gerber and answered 4d (no ace), and
        // South signed off in 4NT. North now bids 4d as his diamonds, and South stops there.
        {"North bids his diamonds over South's 4c cue bid rather than answer it as Gerber",
         "N:Q74.KT.Q972.KJ97 63..T643.AQT6432 AKT2.A8432.AK85. J985.QJ9765.J.85", kSouth, false,
         false, {"hint", "hint", "hint"}, "1h P 1t 3c 4c P 4d P P P", "4d", kNorth, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Astro, .strongTwos = true,
               .gerber = true},
          Side{.notrumpRange = 1, .defence = Defence::Becker, .strongTwos = true,
               .lebensohl = true}},
         {0, 80, 0, 0, 0, 0, 0}},
        // East opens 1d, West answers 2c and raises his own clubs to 4c over East's 2NT, a
        // rebid with no ask on record. East's rules took it for Gerber over his notrump and
        // answered 4h (one ace), and West signed off in 4NT. East now raises the clubs to game.
        {"East raises West's 4c club rebid over his 2NT rather than answer it as Gerber",
         "N:AT73.T62.J7.K973 K954.K98.AKT6.Q8 J82.Q7543.8542.5 Q6.AJ.Q93.AJT642", kEast, true,
         false, {"hint", "hint", "hint"}, "1d P 2c P 2t P 4c P 5c P P P", "5c", kWest, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Brozel, .lebensohl = true, .gerber = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Landy, .lebensohl = true,
               .gerber = true, .benjaminTwos = true}},
         {0, 120, 0, 0, 0, 0, 0}},
        // North opens a gambling 3NT on solid diamonds (strong twos) and South signs off in 4s
        // with six spades. North, two spades and no suit to name above 4s, bid 4NT, which
        // South left in: five down in 4NT. North passes 4s.
        {"North passes South's 4s over his gambling 3NT rather than bid 4NT",
         "N:J3.72.AKQJT75.J8 T52.5.92.K765432 AQ8764.T964.63.T K9.AKQJ83.84.AQ9", kNorth, false,
         true, {"hint"}, "3t P 4s P P P", "4s", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Dont, .strongTwos = true,
               .lebensohl = true, .gerber = true, .benjaminTwos = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Landy, .strongTwos = true,
               .benjaminTwos = true}},
         {0, 0, 0, 0, 120, 0, 0}},
        // South doubles East's 1c, West redoubles, North answers 2d and East passes; South's
        // 3c and North's 3NT leave our side's last bid off the record (a double, partner's
        // answer, then calls no rule keeps). South's fifth call, eight spades headed by A-K-Q-J
        // and a singleton, read the blank last bid as a long minor to bid six in, and bid
        // nothing: a logic error and an auction without an end. The rule no longer applies.
        {"South, eight spades and a singleton opposite North's 3NT, reads no minor of his own "
         "from a blank last bid",
         "N:.7543.JT9753.Q52 643.J98.AK8.A943 AKQJT875.Q.62.K7 92.AKT62.Q4.JT86", kWest, false,
         false, {"X", "3c", "hint"}, "P P 1c Db RD 2d P 3c 3h 3t P P P", "3t", kNorth},
        // East-West play Acol with Drury. East opens 1h, West, a passed hand, answers the
        // Drury 2c, and over North's 3s East bids 4h and West asks with 4NT. East's rules after
        // Drury came first, had no answer to the ask and passed it: 4NT played, three down. East
        // gives the Blackwood answer, 5c, and West signs off in 5h, which makes.
        {"East answers West's 4NT after the Drury 2c rather than pass it",
         "N:KT9862.4.KJ3.KJ7 7.KJ875.AQ62.A94 QJ.93.T75.Q86532 A543.AQT62.984.T", kWest, false,
         false, {"hint", "hint", "hint", "hint"}, "P P 1h P 2c 3s 4h P 4t P 5c P 5h P P P", "5h",
         kEast, 30,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Becker, .strongTwos = true,
               .lebensohl = true, .gerber = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Cappelletti,
               .strongTwos = true, .lebensohl = true, .benjaminTwos = true}}},
        // West opens 1c and raises East's hearts to 2h; North doubles, South answers 3d and
        // North bids 4c. Their side's last-bid record still held West's 1c, so South's rules
        // took North's 4c for a cue bid of their suit and, with the clubs stopped, bid 4NT on
        // three small hearts; North, void in hearts, passed it. A 4NT over partner's
        // four-level call needs the suit they bid last stopped too: South bids 4d, and North
        // raises to 5d.
        {"South, no guard in their raised hearts, bids 4d over North's 4c rather than 4NT",
         "E:632.JT87654.862. K75.932.AJT3.Q93 QJ9.AKQ.74.J6542 AT84..KQ95.AKT87", kEast, false,
         true, {"hint", "hint", "hint", "hint", "hint"},
         "P P 1c P 1h P 2h Db P 3d P 4c P 4d P 5d P P P", "5d", kSouth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Cappelletti, .gerber = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Dont, .lebensohl = true,
               .gerber = true, .benjaminTwos = true}},
         {0, 0, 70, 0, 100, 0, 0}},
        // East opens 1c, South shows the majors with 2c, West cue-bids 2s and North raises to
        // 3s. East's rules raise the minor under partner's spades, which they took for
        // diamonds: with three aces and a singleton he asked with 4NT for diamonds agreed and
        // passed West's 5d answer, a suit neither of them had bid (seven diamonds between them
        // against ten clubs).
        // The minor is East's clubs: he passes West's 5c.
        {"East asks with his clubs agreed after 1c (2c) 2s, not diamonds nobody bid",
         "E:A.A52.J4.AKJT862 KJ9752.T8763.9.5 Q3.QJ4.KQ753.Q94 T864.K9.AT862.73", kEast, true,
         true, {"hint", "hint", "hint"}, "1c 2c 2s 3s 4t P 5c P P P", "5c", kEast, 0,
         {Side{.notrumpRange = 0, .defence = Defence::TransferOvercalls, .strongTwos = true,
               .gerber = true, .herbertNegatives = true},
          Side{.notrumpRange = 2, .defence = Defence::Ripstra, .strongTwos = true,
               .gerber = true, .herbertNegatives = true}}},
        // South opens 1c, rebids 1h over North's 1d, and North jumps to 4d on seven diamonds to
        // the king-queen-jack. South, 17 points with a singleton diamond and K-Q-x in the unbid
        // spades, bid the notrump his rule names over partner's minor rebid: 4NT, which North
        // read as an ace ask, had no answer for and passed. South raises to game in diamonds.
        {"South raises North's 4d jump rebid to 5d rather than bid a 4NT North passes",
         "S:KQ2.KJ95.8.AKT52 J9875.QT.642.J96 T6.A.KQJT975.Q87 A43.876432.A3.43", kSouth, true,
         true, {"hint", "hint", "hint"}, "1c P 1d P 1h P 4d P 5d P P P", "5d", kNorth, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Astro, .lebensohl = true,
               .herbertNegatives = true},
          Side{.notrumpRange = 0, .defence = Defence::Ripstra, .strongTwos = true,
               .gerber = true}}},
        // Opener reopens with a double over their two-level overcall and partner jumps to game
        // in a major. Opener, 19 points or more with five cards of his first suit and their
        // suit stopped, bid the notrump his rule names at the cheapest level: 4NT, which
        // partner (Blackwood or Gerber alike) left in. Partner's game stands.
        {"North passes South's 4h jump over his reopening double rather than bid 4NT",
         "N:KT8.Q7.AQ743.AK2 A96.KJ.K85.QJ943 Q2.AT8432.J6.T86 J7543.965.T92.75", kNorth, false,
         true, {"hint", "hint"}, "1d 2c P P Db P 4h P P P", "4h", kSouth, 0, {},
         {0, 0, 0, 0, 150, 0, 0}},
        {"South passes North's 4h jump over his reopening double rather than bid 4NT",
         "N:9.Q87532.JT8.J65 K542.964.754.874 AQT87.AKT.K63.K2 J63.J.AQ92.AQT93", kEast, true,
         false, {"hint", "hint", "hint"}, "P 1s 2c P P Db P 4h P P P", "4h", kNorth, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Natural,
               .lebensohl = true, .gerber = true, .benjaminTwos = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Astro, .lebensohl = true,
               .gerber = true}},
         {0, 160, 80, 0, 60, 60, 0}},
        {"North passes South's 4s jump over his reopening double rather than bid 4NT",
         "N:A83.AK875.QT5.AK 62.Q6.A97.Q97632 KT9754.J9.642.J5 QJ.T432.KJ83.T84", kNorth, false,
         false, {"hint", "hint"}, "1h 2c P P Db P 4s P P P", "4s", kSouth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Brozel, .strongTwos = true,
               .gerber = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Brozel, .strongTwos = true,
               .gerber = true, .benjaminTwos = true}}},
        // The same rule over partner's free 4c after our double and their three-level raise:
        // 4NT is the cheapest notrump, and partner left it in. North-South have a game
        // and East-West 60 below the line, which make 4c their game; it stands.
        {"East passes West's 4c over their 3h rather than bid 4NT",
         "N:AQ7643.T832.2.82 K2.A97.AQT84.AKT 95.KQJ65.KJ976.4 JT8.4.53.QJ97653", kEast, true,
         false, {"1h", "3h", "P"}, "1d 1h P 2h Db 3h 4c P P P", "4c", kWest, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Brozel, .gerber = true,
               .benjaminTwos = true},
          Side{.notrumpRange = 2, .defence = Defence::Astro, .strongTwos = true,
               .herbertNegatives = true}},
         {}, {"5cN", "2hE"}},
        // East, 20 points with both majors stopped over South's Michaels 2d, asks with 4NT
        // over West's free 4c; West's rules after partner's double had no rule for the ask
        // and passed it. West answers no ace, 5c, and East signs off in his diamonds.
        {"West answers East's 4NT ask over his free 4c after South's Michaels 2d",
         "N:752.J5.QJ82.AJT4 A4.AK83.A953.KQ6 KT9863.Q9642.K7. QJ.T7.T64.987532", kEast, false,
         true, {"hint", "hint", "hint", "hint"}, "1d 2d P 2s Db 3s 4c P 4t P 5c P 5d Db P P P",
         "5dx", kEast, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Astro, .strongTwos = true,
               .gerber = true, .benjaminTwos = true},
          Side{.notrumpRange = 2, .defence = Defence::Ripstra, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true}},
         {0, 0, 0, 0, 0, 0, 240}, {}, 3},
        // South's unusual 2NT shows the minors; North, five-five in the majors, gave
        // preference to diamonds, and over South's 4c his preference rules named "our"
        // notrump, the 2NT, at the cheapest level: 4NT, which South left in. North passes 4c.
        {"North passes South's 4c after South's unusual 2NT rather than bid 4NT",
         "N:87643.KJ975.84.A AKQT52.Q3.A7.J93 .A2.QJT32.KQ8642 J9.T864.K965.T75", kEast, false,
         true, {"hint", "hint"}, "1s 2t P 3d 3s 4c P P P", "4c", kSouth, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Cappelletti, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true},
          Side{.notrumpRange = 0, .defence = Defence::Landy, .gerber = true}},
         {0, 0, 0, 0, 0, 0, 140}, {}, 3},
        // North opens 1h in third seat, East doubles, West answers 2d and East cue-bids 3h
        // over North's 2h; West raises to 4d, and East, 22 points with six spades to the
        // ace-king-jack and the king of clubs bare, asks with 4NT. No suit of East-West was
        // noted, and West's rules after his partner's double read a 4NT only in a named suit
        // as an ask: he took it for a game reached and passed. West shows his aces, none, with
        // 5c, and East signs off in 5s.
        {"West answers East's 4NT ask after the double and the cue bid rather than pass it",
         "N:Q4.KQ7652..AT862 AKJ986.AJ.AQ65.K T732.T3.J987.J95 5.984.KT432.Q743", kSouth, true,
         false, {"hint", "hint", "hint", "hint", "hint"},
         "P P 1h Db P 2d 2h 3h P 4d P 4t P 5c P 5s P P P", "5s", kEast, 0, {},
         {0, 120, 0, 0, 0, 0, 0}},
        // The first board of a Chicago set: East opens 1h, South doubles, North answers 1s,
        // South jumps in his diamonds with 3d and North cue-bids 3h; South, a singleton heart
        // and two aces, asks with 4NT. North's rules after his partner's double took the 4NT
        // for a game reached and passed it. North shows his ace, one, with 5d, and South bids
        // the slam.
        {"North answers South's 4NT ask after his double and North's cue bid rather than pass it",
         "N:8632.QJ64.2.AJT8 K754.AKT72.Q.764 AQJ9.3.AKJ654.K9 T.985.T9873.Q532", kEast, false,
         false, {"hint", "hint", "hint", "hint"}, "1h Db P 1s P 3d P 3h P 4t P 5d P 6d P P P",
         "6d", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Cappelletti},
          Side{.acol = true, .defence = Defence::Becker, .strongTwos = true}},
         {}, {}, 1},
        // South opens 1s, North answers 1NT as a passed hand and South jumps to 3c; North,
        // seven clubs to the queen-jack-ten, raises to 4c. North-South play Gerber, and
        // South's rules after his jump shift took the raise for the Gerber ask: 4h, one ace.
        // The answer left the side's slam conversation at its decision, and North, who had
        // asked nothing, bid 4NT from it, which South left in. North is not on record as the
        // Gerber asker: South raises to 5c, and North passes.
        {"South raises North's 4c raise of his jump-shift clubs to 5c rather than show aces",
         "N:32.74.98.QJT8765 J95.A982.K7532.4 AKQT8.KQJ.Q4.K93 764.T653.AJT6.A2", kWest, false,
         false, {"hint", "hint", "hint"}, "P P P 1s P 1t P 3c P 4c P 5c P P P", "5c", kSouth, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Ripstra, .strongTwos = true,
               .gerber = true, .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Brozel, .lebensohl = true,
               .gerber = true}}},
        // North answers South's 1s with 1NT and South jumps to 3h; North, six clubs to the
        // king-jack, bids 4c, a suit of his own. North-South play Gerber, and South's rules
        // after his jump shift took it for the Gerber ask: 4NT, the answer, which North left
        // in. North is not on record as the asker: South bids game in his spades.
        {"South bids 4s over North's 4c after his jump shift rather than answer it with 4NT",
         "N:A75.Q6.87.KJ8764 932.85.KQJT4.QT2 KQJ84.AKJ4.63.A9 T6.T9732.A952.53", kEast, false,
         false, {"hint", "hint", "hint"}, "P 1s P 1t P 3h P 4c P 4s P P P", "4s", kSouth, 0,
         {Side{.acol = true, .defence = Defence::Ripstra, .strongTwos = true, .lebensohl = true,
               .gerber = true, .benjaminTwos = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Ripstra, .strongTwos = true,
               .benjaminTwos = true}}},
        // The third board of a Chicago set: South opens 1c, West shows the majors with 2c and
        // North cue-bids 2h. South, 16 points with both majors held, bids notrump at a level
        // his rule leaves unnamed; the level still held was one East's rules had written in
        // the turn he passed, and South bid 4NT, which North left in. South's notrump is the
        // cheapest, 2NT, and North passes it.
        {"South bids 2NT over North's 2h cue bid of their Michaels 2c rather than 4NT",
         "N:A75.92.QJ62.K965 9.T4.AT9843.JT32 KJT3.QJ76.K7.A74 Q8642.AK853.5.Q8", kSouth, true,
         false, {"hint", "hint"}, "1c 2c 2h P 2t P P P", "2t", kSouth, 0, {},
         {0, 0, 0, 120, 0, 0, 30}, {}, 3},
        // The negative doubler, ten to twelve points with a four-card major and their suit
        // held, over the opener's jump to game in a major: the natural notrump of the
        // doubler's later rules would be 4NT, which the opener takes for an ace ask he
        // cannot answer, and passed. The doubler leaves the game.
        {"North passes South's 4h jump over his negative double rather than bid 4NT",
         "N:AJ75.QJT6.A732.5 KT3.42.QT654.T94 8.A9875..KQJ8732 Q9642.K3.KJ98.A6", kSouth, false,
         false, {"hint", "hint"}, "1c 1s Db P 4h P P P", "4h", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Dont, .lebensohl = true,
               .gerber = true, .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::NoDefence, .lebensohl = true,
               .benjaminTwos = true}},
         {0, 40, 0, 0, 40, 0, 0}},
        {"West passes East's 4s jump over his negative double rather than bid 4NT",
         "N:T853.J642.4.Q765 AK92.K97.AQ983.9 J.T3.KT65.AJT832 Q764.AQ85.J72.K4", kNorth, true,
         false, {"hint", "hint"}, "P 1d 2c Db P 4s P P P", "4s", kEast, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Becker, .strongTwos = true,
               .gerber = true, .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::Landy, .gerber = true,
               .benjaminTwos = true}},
         {0, 100, 60, 0, 0, 0, 0}},
        // East-West play Benjamin twos: West, 23 points, opens the game-forcing 2d in third
        // seat and East, a passed hand, jumps to 3h on five hearts to the king-queen. West's
        // rules after partner's jump shift, with three diamonds and two hearts, passed the
        // force below game. East-West have no part-score in this game: West bids 3NT.
        {"West bids 3NT over passed East's 3h jump after his Benjamin 2d rather than pass it",
         "N:93.J843.JT983.K7 J72.KQ762.K76.J9 Q8654.T9.54.8532 AKT.A5.AQ2.AQT64", kEast, true,
         false, {"hint", "hint", "hint"}, "P P 2d P 3h P 3t P 6t P P P", "6t", kWest, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Dont, .strongTwos = true,
               .lebensohl = true, .gerber = true, .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::NoDefence, .strongTwos = true,
               .gerber = true, .benjaminTwos = true}},
         {0, 120, 0, 0, 60, 0, 0}},
        // East-West play strong twos: East opens the strong 2c, West waits with 2d, East
        // jumps to 3h and West bids 3s. East's rebid rules after his own jump, two spades and
        // no suit of his chosen, passed the force below game (3s is no game for East-West in
        // this game of the rubber): East bids 3NT.
        {"East bids 3NT over West's 3s after his strong 2c and his 3h jump rather than pass it",
         "N:6.QJ952.K83.7652 94.AKT.AQ76.AKQJ AKQ85.874.JT4.43 JT732.63.952.T98", kEast, false,
         true, {"hint", "hint", "hint"}, "2c P 2d P 3h P 3s P 3t P P P", "3t", kEast, 0,
         {Side{.notrumpRange = 2, .defence = Defence::NoDefence, .gerber = true},
          Side{.notrumpRange = 0, .defence = Defence::Natural, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true}},
         {0, 0, 80, 0, 120, 0, 0}},
        // North-South won the first game and hold 30 toward the second. North reverses with
        // 2h over South's 1s, South bids the fourth suit, 3c, and North's rules bid 4s. The
        // part-score rule refused a major game over partner's three-level contract as game
        // already, and North passed 3c: 60 and 30 make no game. North bids 4s.
        {"North bids 4s over South's fourth-suit 3c with 30 toward game rather than pass it",
         "N:AKT.A943.AT632.6 832.J76.Q85.AK98 Q964.KQ8.J.T7542 J75.T52.K974.QJ3", kNorth, true,
         false, {"hint", "hint", "hint"}, "1d P 1s P 2h P 3c P 4s P P P", "4s", kSouth, 0,
         {Side{.notrumpRange = 0, .defence = Defence::TransferOvercalls, .lebensohl = true,
               .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Natural, .strongTwos = true,
               .gerber = true, .herbertNegatives = true}},
         {0, 150, 30, 0, 0, 0, 0}},
        // South opens 1c, West overcalls 1h, North answers 1NT; South jumps to 3c, West bids
        // 3h and North, seven diamonds, bids 4d. The rule that takes South back to North's
        // first strain over his four-level call named notrump, 4NT, which North left in as
        // natural though it can only be read as the ace ask. South names his spades instead.
        {"South does not go back to North's 1NT with 4NT over North's 4d after West's 3h",
         "N:54.Q32.AT76543.9 KQT62.98.92.7643 AJ87.74.8.AKQT52 93.AKJT65.KQJ.J8", kSouth, true,
         true, {"hint", "hint", "hint"}, "1c 1h 1t P 3c 3h 4d P 4s P P P", "4s", kSouth, 0,
         {Side{.notrumpRange = 1, .defence = Defence::Landy},
          Side{.notrumpRange = 0, .defence = Defence::Becker, .strongTwos = true,
               .lebensohl = true}},
         {0, 100, 0, 0, 60, 120, 0}},
        // East opens 1c, South overcalls 1h and West bids 1s; East rebids 3c over North's 2h
        // and West, 17 points, bids 4d over South's 3h. East, eleven points with a doubleton
        // in each of West's suits, chose notrump as the balanced support for West's spades at
        // the level held, 4NT, which West left in. East gives preference to the spades.
        {"East prefers West's spades to a 4NT over West's 4d after South's 3h",
         "N:A982.J865.Q2.T65 76.43.A3.AQJ8742 T4.AQT92.J9864.9 KQJ53.K7.KT75.K3", kNorth, false,
         false, {"hint", "hint", "hint"}, "P 1c 1h 1s 2h 3c 3h 4d P 4s P P P", "4s", kWest, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Brozel, .gerber = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Natural, .strongTwos = true,
               .lebensohl = true, .benjaminTwos = true}}},
        // East opens 1c, West answers 1h and East jumps to 3c; North doubles West's pass and
        // East runs to 4c. West, no ace, took the 4c for the Gerber ask after the jump and
        // showed no ace with 4d; East, who had asked nothing, bid 4NT from the answer and West
        // left it in. East is not on record as the asker: West passes 4c.
        {"West passes East's 4c after North's double of 3c rather than show aces with 4d",
         "N:A8642.K876.K75.T KQ9.A.A2.A975432 T7.J943.T863.KQ6 J53.QT52.QJ94.J8", kWest, true,
         false, {"hint", "hint", "hint"}, "P P 1c P 1h P 3c P P Db 4c P P P", "4c", kEast, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Ripstra, .lebensohl = true, .gerber = true},
          Side{.notrumpRange = 1, .defence = Defence::Becker, .lebensohl = true, .gerber = true,
               .herbertNegatives = true}},
         {0, 120, 0, 0, 0, 60, 0}},
        {"West passes East's 4c after North's double of 3c, Acol with Gerber",
         "N:QT96.KJT95.A93.T .AQ3.KJ8.KQJ8432 A8742.6.764.A976 KJ53.8742.QT52.5", kEast, false,
         false, {"hint", "hint", "hint"}, "1c P 1h P 3c P P Db 4c P P P", "4c", kEast, 0,
         {Side{.notrumpRange = 1, .defence = Defence::Astro, .strongTwos = true,
               .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::TransferOvercalls,
               .lebensohl = true, .gerber = true}},
         {0, 60, 0, 0, 80, 0, 0}},
        // South opens a weak 1NT; West shows the majors with Becker's 2d, East takes hearts
        // and West invites with 3h. South's notrump records no suit for his side, and East,
        // with three aces and a spade singleton, once asked for aces with 4NT as in an auction
        // the opponents had left alone; West passed the ask. East does not ask over South's
        // opening: he passes partner's invitation.
        {"East makes no ace ask over West's 3h after South's 1NT opening",
         "N:Q52.K543.Q75.J84 7.A9.A643.AQT973 AJ93.T8.KJT8.K62 KT864.QJ762.92.5", kSouth, false,
         false, {"hint", "hint", "hint"}, "1t 2d P 2h P 3h P P P", "3h", kEast, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Dont, .strongTwos = true, .gerber = true},
          Side{.notrumpRange = 2, .defence = Defence::Becker, .strongTwos = true,
               .lebensohl = true, .herbertNegatives = true}}},
        // East opens 1s, West, a passed hand, answers the Drury 2c over South's double, and
        // over North's 2h East jumps to 4s; West asks with 4NT and East answers 5h, two key
        // cards without the queen. West's rules after Drury came first, had no reading of the
        // answer and passed it: 5h played in North's suit, seven down. The asker's slam
        // decision takes the answer: West, a key card and the queen missing, signs off in 5s.
        {"West signs off in 5s after East's answer to his 4NT, not pass the answer after Drury",
         "N:3.KT873.753.T753 KJ974.AJ2.KQT4.4 QT.Q954.AJ2.KJ92 A8652.6.986.AQ86", kWest, false,
         true, {"hint", "hint", "hint", "hint"}, "P P 1s Db 2c 2h 4s P 4t P 5h P 5s P P P", "5s",
         kEast, 0, {}, {0, 0, 0, 0, 0, 0, 90}, {}, 2},
        // North opens the artificial 2c (weak twos), East overcalls 2h and South, three points
        // with the heart king, doubles; North bids 2s, South 2NT and North 3s. South's rule for
        // a weak hand facing partner's suit repeated passes when the side is not forced, and
        // the side's game-forcing note does not record the 2c's force: 3s, no game here, was
        // passed. South bids the game the force asks for, 3NT; North goes on to 6s.
        {"South bids 3NT over North's 3s after his 2c and South's double of 2h rather than pass it",
         "N:AKQJ87..AK43.KQ2 6.AQJ654.QT652.3 92.KT83.97.T8754 T543.972.J8.AJ96", kSouth, false,
         true, {"hint", "hint", "hint", "hint", "hint"},
         "P P 2c 2h Db P 2s P 2t P 3s P 3t P 6s P P P", "6s", kNorth, 0,
         {Side{.acol = true, .notrumpRange = 2, .defence = Defence::Astro},
          Side{.notrumpRange = 2, .defence = Defence::NoDefence, .strongTwos = true,
               .lebensohl = true, .gerber = true}},
         {0, 0, 0, 0, 120, 0, 0}},
        // East-West play strong twos: East opens a natural strong 2c, South overcalls 2s and
        // West passes; East doubles, West bids 2NT and East rebids 3c. West's rule after
        // partner's call over the double passed it, though the strong two's game force stands
        // (the opening notes it): West bids the game the force asks for, 3NT.
        {"West bids 3NT over East's 3c after his strong two in clubs rather than pass it",
         "N:AT85.J65.K32.872 6.KQ982.8.AKQT54 QJ9743.A3.QJT4.J K2.T74.A9765.963", kSouth, true,
         true, {"hint", "hint", "hint", "hint", "hint"}, "P P P 2c 2s P P Db P 2t P 3c P 3t P P P",
         "3t", kWest, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Brozel, .gerber = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Natural, .strongTwos = true,
               .lebensohl = true, .gerber = true, .herbertNegatives = true}},
         {}, {}, 4},
        // South opens 1s and West overcalls 3NT on nine diamonds to the A-K; North doubles and
        // East, no defence, runs to the minor his club king says is West's, 4d. Over partner's
        // new strain after our three-level bid, with none of the earlier rules fitting, West
        // goes back to his own strain: 4NT, his notrump again, natural and no ace ask, so East
        // leaves it in rather than answer it.
        {"West goes back to his notrump, 4NT, over East's 4d run-out from North's double of his "
         "3NT rather than pass 4d",
         "N:T6.KQJ3.Q2.QJ532 Q92.87652.J.K987 A7543.AT9.5.AT64 KJ8.4.AKT987643.", kSouth, false,
         false, {"hint", "hint", "hint"}, "1s 3t Db 4d P 4t P P P", "4t", kWest, 0,
         {Side{.notrumpRange = 0, .defence = Defence::TransferOvercalls, .strongTwos = true,
               .lebensohl = true, .gerber = true},
          Side{.acol = true, .notrumpRange = 1, .defence = Defence::Natural, .strongTwos = true,
               .benjaminTwos = true}}},
        // East opens 1d and South cue-bids 2d for the majors; North takes hearts. West, a
        // passed hand with five spades, four hearts and ten points, answers as after partner's
        // cue bid with notrump and jumps to game: he once bid 4NT, which East answered as the
        // ace ask with 5h, and West passed in South's suit. The jump in notrump is 3NT.
        {"West jumps to 3NT, not 4NT, over North's 2h after South's cue bid of East's 1d",
         "N:6.K9.J864.K86542 Q.74.AQ9532.AQ97 AK9873.JT862..J3 JT542.AQ53.KT7.T", kEast, false,
         false, {"hint", "hint", "hint"}, "1d 2d P 2h P P 3t P P P", "3t", kWest},
        // North opens 1c, South answers 1d and North rebids 1h; South, 23 points with four
        // hearts and the bare spade king, splinters with 3s. North's rule for a minimum in our
        // suit passed it, leaving the side in three of a suit South holds one card of; the
        // splinter forces to game: North bids 4h, and South goes on to slam.
        {"North bids 4h over South's 3s splinter after 1c 1d 1h rather than pass it",
         "N:AT7.QJ32.862.AQ7 9652.76.Q5.T9852 K.AKT8.AK943.K43 QJ843.954.JT7.J6", kNorth, true,
         false, {"hint", "hint", "hint", "hint"}, "1c P 1d P 1h P 3s P 4h P 4t P 5s P 7h P P P",
         "7h", kNorth, 0, {}, {0, 0, 0, 0, 0, 0, 210}, {}, 3},
        // East opens 1c, West answers 1d and East rebids 1h; West, six diamonds and five hearts
        // with a singleton spade, splinters with 3s. East, a minimum, passed it by the same
        // rule; he signs off in game in hearts.
        {"East bids 4h over West's 3s splinter after 1c 1d 1h rather than pass it",
         "N:A9762..963.JT873 QJ53.KQ62.T2.KQ5 KT4.T943.K5.A642 8.AJ875.AQJ874.9", kEast, true,
         true, {"hint", "hint", "hint"}, "1c P 1d P 1h P 3s P 4h P P P", "4h", kEast, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Cappelletti,
               .lebensohl = true, .herbertNegatives = true},
          Side{.notrumpRange = 2, .defence = Defence::NoDefence, .strongTwos = true}},
         {0, 0, 0, 120, 0, 0, 0}, {}, 4},
        // South, 21 points with five clubs, opens a strong two in clubs in third seat, game
        // forcing; North, a passed hand with the spade ace and four clubs, raises to 4c. The
        // rule for a passed partner's raise to four passed it, as if it were game: the force
        // was dropped at 4c. North-South won the first game (East-West had 60 in it), so 4c
        // is no game in the second. South bids the game, 5c.
        {"South bids 5c over passed North's 4c raise of his strong two in clubs rather than pass",
         "N:AT.J865.QT2.JT86 J6532.T92.987.A9 K.AK7.AK64.KQ743 Q9874.Q43.J53.52", kNorth, true,
         false, {"hint", "hint"}, "P P 2c P 4c P 5c P P P", "5c", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Brozel, .strongTwos = true,
               .lebensohl = true, .gerber = true, .herbertNegatives = true},
          Side{.notrumpRange = 1, .defence = Defence::Ripstra, .lebensohl = true}},
         {}, {"2hE", "4hN"}},
        // With 60 toward game South opens 2c and passes North's positive 3c, game with the part
        // score; West reopens with a double, North runs to 4c and South names his diamonds.
        // The force of the 2c ended when South passed 3c, but North took it for still standing
        // and bid 5c over 4d, South went back to 5d, one down. North passes 4d, game again.
        {"North passes South's 4d after the 2c force ended in a part-score game West reopened",
         "N:J96.KJ5.J6.AQ973 AT42.Q764.9754.4 KQ53.2.AKQT832.6 87.AT983..KJT852", kEast, false,
         false, {"hint", "hint", "hint"}, "P 2c P 3c P P Db 4c P 4d P P P", "4d", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::Ripstra, .lebensohl = true,
               .gerber = true, .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::Landy, .strongTwos = true,
               .herbertNegatives = true}},
         {0, 60, 0, 0, 0, 0, 0}},
        // West opens 1c and North overcalls 1d; South, a balanced 17 with the clubs stopped,
        // jumps to 2s and North rebids 3d. South chose game in the diamonds at the four level
        // and turned it into notrump at that level, 4NT, which North, playing Blackwood, could
        // only read as an ask, and left in. South bids the notrump game, 3NT.
        {"South bids 3NT, not 4NT, over North's 3d rebid after his 2s jump over West's 1c",
         "N:A73.864.KJT53.T2 8542.JT53.986.96 QJ96.K72.AQ4.AJ7 KT.AQ9.72.KQ8543", kWest, false,
         true, {"hint", "hint"}, "1c 1d P 2s P 3d P 3t P P P", "3t", kSouth, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Brozel, .gerber = true,
               .herbertNegatives = true},
          Side{.acol = true, .notrumpRange = 0, .defence = Defence::Brozel, .lebensohl = true,
               .gerber = true, .herbertNegatives = true}},
         {0, 0, 40, 0, 120, 0, 0}},
        // West opens 1s and South, 21 with the spades stopped, doubles in the protective seat;
        // West bids 2c and North answers 2d. South's jump in notrump with 22 or 23 went two
        // levels above North's 2d, to 4NT, which North could only read as an ace ask that
        // South had not marked as one, and left in. South jumps to the notrump game, 3NT.
        {"South jumps to 3NT, not 4NT, over North's 2d answer to his double of West's 1s",
         "N:A6.652.QJT64.K65 T92.T9743.987.93 Q3.AKJ.AK532.A72 KJ8754.Q8..QJT84", kWest, false,
         false, {"hint", "hint"}, "1s P P Db 2c 2d P 3t P P P", "3t", kSouth},
        // North opens a weak 3d on eight diamonds with a spade void, South bids 3NT and North
        // goes back to 4d; South names his spades, 4s, game. North's minor-suit rebid went
        // back to partner's notrump at 4NT, which South can read only as the ace ask, and South
        // left it in. A notrump record is not chosen above the three level: North passes 4s.
        {"North passes South's 4s after 3d 3NT 4d rather than go back to notrump with 4NT",
         "N:.QT.KJ765432.863 KQ54.KJ9.Q98.Q72 AT82.A832.AT.A54 J9763.7654..KJT9", kNorth, false,
         false, {"hint", "hint"}, "3d P 3t P 4d P 4s P P P", "4s", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 1, .defence = Defence::Dont, .lebensohl = true,
               .herbertNegatives = true},
          Side{.notrumpRange = 1, .defence = Defence::Natural, .strongTwos = true,
               .lebensohl = true}}},
        // West opens 2c on a heart void with three aces, six diamonds to the queen and five clubs;
        // East answers 2d, bids his hearts over West's 3d and gives preference to 4d over
        // West's 4c. West passed 4d, partner's second suit being his void, below the game his
        // 2c forces. West bids the game, 5d.
        {"West bids 5d over East's 4d preference after 2c 2d 3d 3h 4c rather than pass",
         "N:JT6.A63.T7.KQ954 8432.Q98754.84.7 KQ75.KJT2.962.J6 A9..AKQJ53.AT832", kWest, false,
         false, {"hint", "hint", "hint", "hint"}, "2c P 2d P 3d P 3h P 4c P 4d P 5d P P P", "5d",
         kEast, 0, {}, {}, {}, 1},
        // South opens 1d on 21 points, North answers 1s and South jump-shifts to 3h, forcing
        // to game; North names the fourth suit, 4c. South's slam choice after his jump shift
        // found no strain and passed 4c below game. With three cards of North's spades he
        // bids game in them, 4s.
        {"South bids 4s over North's fourth-suit 4c after his 3h jump shift rather than pass it",
         "N:KJT82.843..AK964 765.65.QT965.852 AQ9.AQJ9.AK87.J3 43.KT72.J432.QT7", kSouth, true,
         true, {"hint", "hint", "hint"}, "1d P 1s P 3h P 4c P 4s P P P", "4s", kNorth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::NoDefence, .strongTwos = true,
               .lebensohl = true, .gerber = true, .herbertNegatives = true},
          Side{.notrumpRange = 0, .defence = Defence::TransferOvercalls, .strongTwos = true,
               .lebensohl = true, .gerber = true, .herbertNegatives = true}},
         {0, 0, 0, 210, 0, 0, 120}, {}, 4},
        // North opens 1d and East shows the majors with 2d; South, 20 points with six clubs,
        // asks with 4NT and North shows two aces with 5h, East's suit. South passed the answer,
        // holding a single diamond and no suit of his own named. With every ace held he places
        // the contract in his clubs, 6c, and North, the conversation ended, passes it.
        {"South bids 6c over North's 5h answer to his 4NT after East's 2d, not pass it",
         "N:A84.T53.AK8732.3 QJT53.QJ987.64.8 K97.AK4.Q.AKJ976 62.62.JT95.QT542", kNorth, false,
         false, {"hint", "hint"}, "1d 2d 4t P 5h P 6c P P P", "6c", kSouth, 0,
         {Side{.acol = true, .notrumpRange = 0, .defence = Defence::TransferOvercalls,
               .gerber = true},
          Side{.notrumpRange = 1, .defence = Defence::TransferOvercalls, .strongTwos = true,
               .lebensohl = true}},
         {}, {}, 1},
        // South opens 1NT, East doubles it in fourth seat with 16 high-card points, five hearts
        // and a singleton club, and West answers 2c. East's rule for 16 points opposite
        // partner's answer cue-bids their last suit, and they have bid none: the cue bid of no
        // suit passed 2c. Without a suit of theirs the rule stays out: East bids his hearts.
        {"East bids 2h over West's 2c answer to his double of South's 1NT rather than pass it",
         "N:JT93.74.T752.KT7 K74.AQ852.AQJ9.2 AQ8.J963.83.AJ63 652.KT.K64.Q9854", kSouth, true,
         true, {"hint", "hint", "hint"}, "1t P P Db P 2c P 2h P P P", "2h", kEast, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Ripstra, .strongTwos = true},
          Side{.defence = Defence::Cappelletti, .lebensohl = true, .gerber = true,
               .herbertNegatives = true}},
         {0, 180, 60, 0, 0, 120, 0}},
        // West opens 2c on five spades to the ace-king, seven clubs to the ace-queen and a
        // heart void; East answers 2h, bids his diamonds over West's 3c and again over West's
        // 3s. West, a singleton in partner's diamonds and no clubs good enough to bid on,
        // passed 4d below the game his 2c forces. West bids the game in his own spades, 4s.
        {"West bids 4s over East's 4d after 2c 2h 3c 3d 3s rather than pass it",
         "N:832.8743.A75.KJT T4.AJ965.KQT98.4 Q76.KQT2.J643.75 AKJ95..2.AQ98632", kWest, false,
         true, {"hint", "hint", "hint", "hint"}, "2c P 2h P 3c P 3d P 3s P 4d P 4s P P P", "4s",
         kWest, 0, {}, {}, {}, 2},
        // East opens 1h and jumps to 4d over West's raise to 2h: a new suit below the agreed
        // hearts, a slam try and forcing. West, five points and four hearts, let 4d stand as
        // partner's four-level call with a weak hand; he signs off in 4h instead, and East goes
        // on to slam.
        {"West bids 4h over East's 4d after 1h 2h rather than pass it",
         "N:JT98.K5.QT42.KJ3 A5.AQT93.AK873.Q KQ432.J8.J9.8642 76.7642.65.AT975", kEast, true,
         true, {"hint", "hint", "hint", "hint"}, "1h P 2h P 4d P 4h P 4t P 5d P 6h P P P", "6h",
         kEast},
        // North's 1NT (16-18), East's D.O.N.T. 2c, South's 2h, and North bids his own spades.
        // South's answer to partner's notrump doubled East's clubs as Stayman with four spades,
        // though partner's 2s was now the bid on top: no double was made, yet South was marked
        // the last bidder, his pass came from the dispatch, and North bid 3NT after the
        // auction's three passes. There is nothing of theirs to double: South passes 2s.
        {"South passes North's 2s after East's D.O.N.T. 2c and his 2h rather than double it",
         "N:AQ763.KT.AT5.QJ5 54.97.KJ872.A832 JT92.AQJ4.63.K94 K8.86532.Q94.T76", kNorth, true,
         false, {"2h", "hint"}, "1t 2c 2h P 2s P P P", "2s", kNorth, 0,
         {Side{.notrumpRange = 2, .defence = Defence::Ripstra, .lebensohl = true,
               .herbertNegatives = true},
          Side{.defence = Defence::Dont, .strongTwos = true, .herbertNegatives = true}},
         {}, {}, 2},
        // East's Michaels 2s over North's 1s, West's 3h, North's 4s and South's 5d. East, the
        // Michaels bidder, doubles 5d by his continuation, which records the double itself: the
        // later first rules then also passed for him, two calls in one turn, and the auction
        // stopped at West. The double is East's call; North redoubles 5d.
        {"East doubles South's 5d after his Michaels 2s and makes no second call",
         "N:KQJ763.JT8.53.A9 T.Q9654.AKQJ8.K7 942.K.T962.QJ854 A85.A732.74.T632", kWest, true,
         true, {"2t", "5d", "P", "P"}, "P 1s 2s 2t 3h 4s P 5d P P Db P P RD P P P", "5dxx",
         kSouth, 0, {}, {}, {}, 4},
        // East opens 1d, West answers 1s, and North, a diamond void with six hearts and six
        // clubs, cue-bids 2d; South bids 2NT over East's double and North bids his clubs, 4c.
        // South, eight points with three clubs and three diamonds, gave a preference to "our"
        // diamonds, which only North's cue bid had named: 4d, and the side ended in 5d with
        // East's suit as trumps. A cue bid names no holding, and South leaves North in 4c.
        {"South leaves North's 4c after North's cue bid of East's 1d rather than prefer diamonds",
         "N:A.KQ7642..AT6532 Q63.A83.A7643.K4 K8742.95.KJ9.J87 JT95.JT.QT852.Q9", kEast, false,
         false, {"hint", "hint", "hint"}, "1d P 1s 2d Db 2t P 4c P P P", "4c", kNorth, 90},
        // South opens 1c and West shows the majors with 2c; North asks with 4NT and South shows
        // two aces with 5h, West's suit. The rules over their Michaels cue bid read the answer
        // as partner's opening and passed it, leaving the side in West's hearts with three
        // between the hands; South's clubs, which North holds four times, rank below the
        // answer, so no sign-off at the five level was open. With every ace held North bids
        // the slam in clubs, 6c.
        {"North bids 6c over South's 5h answer to his 4NT after West's 2c rather than pass it",
         "N:K53.AJ.K984.AKQ4 T74.T983.652.T96 AJ.2.AQJ3.J87532 Q9862.KQ7654.T7.", kSouth, false,
         true, {"hint", "hint", "hint"}, "1c 2c 4t P 5h P 6c P P P", "6c", kSouth, 120},
        // The same deal with South's calls entered on the bidding box: South's 5h over
        // North's 4NT is read as the answer, two aces, and recorded so. North, every ace
        // between the hands, bids the slam in clubs, 6c, as over the computer's own answer.
        {"North bids 6c over the user's 5h answer to his 4NT after West's 2c rather than pass it",
         "N:K53.AJ.K984.AKQ4 T74.T983.652.T96 AJ.2.AQJ3.J87532 Q9862.KQ7654.T7.", kSouth, false,
         true, {"1c", "5h", "P"}, "1c 2c 4t P 5h P 6c P P P", "6c", kSouth, 120},
        // East opens 1h, South shows spades and a minor with 2h (Michaels), West cue-bids 2s
        // and North jumps to 4s. East, the ace of spades, bids notrump with their suit stopped:
        // a natural 4NT, no ace ask on record. West's rules over their Michaels cue bid read
        // it as Blackwood and showed one ace with 5d, a suit neither of them named, and East
        // had to sign off in 5h; West, not asked for aces, now leaves partner in 4NT.
        {"West passes East's natural 4NT over North's 4s after South's Michaels 2h",
         "N:KQ532.K4.T32.K87 A.AQ9753.8.Q6432 JT764.8.AJ754.J9 98.JT62.KQ96.AT5", kEast, false,
         true, {"hint", "hint"}, "1h 2h 2s 4s 4t P P P", "4t", kEast, 150},
        // North opens 1s and East's 2s shows hearts and a minor. South, six spades and the bare
        // ace of hearts, splintered 4h over the cue bid: the singleton's rank was read from
        // the hands in play, empty during the auction, so the ace passed for a low card. A bare
        // ace is no splinter singleton; South raises to game, 4s.
        {"South raises North's 1s to 4s over East's Michaels 2s rather than splinter on the ace",
         "N:AKT72.Q53.KQ7.83 Q.KJT72.94.96542 J98543.A.J852.QT 6.9864.AT63.AKJ7", kNorth, true,
         false, {"hint"}, "1s 2s 4s P P P", "4s", kNorth},
        // East opens a weak 2h. West, three hearts with the bare ace of clubs and a strong
        // hand, has the splinter with a short minor that is the king or the ace; its rank was
        // read from the hands in play, empty during the auction, and West asked with 2NT
        // instead. West splinters 4c and East signs off in 4h.
        {"West splinters 4c with the bare ace of clubs over East's weak 2h",
         "N:8764.874.T6.QT43 5.AKJ952.875.J95 AJT.T.QJ92.K8762 KQ932.Q63.AK43.A", kNorth, true,
         false, {"hint", "hint"}, "P 2h P 4c P 4h P P P", "4h", kEast},
        // North opens a strong 2c, South answers 2NT, North shows his diamonds and South bids
        // 3NT; South raises North's 4s to 5s. North, six diamonds headed by the ace-king-queen,
        // bids the cheapest diamonds, 6d: the queen was read from the hands in play, empty
        // during the auction, and North passed 5s.
        {"North bids 6d over South's 5s after his strong 2c with diamonds to the ace-king-queen",
         "N:KQ764.8.AKQ972.A J3.Q94.J5.QT9862 A52.AJ32.T84.K73 T98.KT765.63.J54", kWest, true,
         true, {"hint", "hint", "hint", "hint"}, "P 2c P 2t P 3d P 3t P 4s P 5s P 6d P P P", "6d",
         kNorth},
        // East's 1NT, West's 2d transfer, North's 2s and East's 3h. West, balanced with 11
        // and two spades, went back to the rules over their overcall of partner's notrump,
        // whose penalty double at the three level doubled his partner's 3h: no call was
        // recorded (a logic error, and the auction found no end). West raises to game, 4h.
        {"West bids 4h over East's 3h after North's 2s rather than double his partner",
         "N:K9842.A2.7.KT764 AT.KQ8.AJ32.J852 Q753.T73.98654.Q J6.J9654.KQT.A93", kEast, false,
         true, {"P", "P", "P"}, "1t P 2d 2s 3h P 4h P P P", "4h", kEast, 0,
         {Side{.defence = Defence::Ripstra, .strongTwos = true, .gerber = true},
          Side{.acol = true, .defence = Defence::TransferOvercalls, .lebensohl = true,
               .gerber = true, .herbertNegatives = true}},
         {0, 0, 0, 0, 160, 0, 0}},
        // The first board of a Chicago set: West doubled South's 1d, bid the diamonds over
        // North's redouble and then his spades; East, a bare seven-card diamond suit, bid 3d
        // over the two passes. West, 22 points with six solid spades, rebid "our last bid's
        // strain" by the long-suit rule of the fifth call, a strain his side's record, which
        // holds his double alone, does not have: no call, a logic error and an auction without
        // an end. The rule now leaves him to the later rules: 3NT.
        {"West calls after East's 3d over his spades and the redoubled 1d",
         "N:7542.AQ842.AT.32 9.53.9865432.865 63.JT76.KJ7.K974 AKQJT8.K9.Q.AQJT", kNorth, false,
         false, {"1d", "P", "P", "P", "P"}, "P P 1d Db RD P P 2d 2h P P 2s P 3d P 3t P P P", "3t",
         kWest, 0,
         {Side{.notrumpRange = 0, .defence = Defence::Ripstra, .strongTwos = true},
          Side{.acol = true, .notrumpRange = 2, .defence = Defence::NoDefence, .strongTwos = true,
               .lebensohl = true, .benjaminTwos = true}},
         {}, {}, 1},
        // South opens 2NT and North transfers to spades; South completes with 3s (the hint's)
        // and North, game values with a five-card club suit, bids 4c. South's 4d (the hint's
        // again) is a cue bid agreeing spades; typed by the user after the hint's completion
        // it leaves no suit agreed on record. North's follow-up rules chose nothing and he
        // passed: the side played 4d with four diamonds between the hands. North bids game
        // in his spades.
        {"North bids 4s over South's 4d cue bid after the transfer to spades and his 4c",
         "N:Q8763.64.6.AQT63 KJT4.Q532.KJ9.J9 A952.KJ9.A53.852 .AT87.QT8742.K74", kEast, false,
         true, {"2t", "hint", "hint", "P"}, "P 2t P 3h P 3s P 4c P 4d P 4s P P P", "4s", kSouth,
         0, {}, {0, 0, 90, 0, 180, 20, 0}},
        {"North bids 4s over the user's 4d after the transfer to spades and his 4c",
         "N:Q8763.64.6.AQT63 KJT4.Q532.KJ9.J9 A952.KJ9.A53.852 .AT87.QT8742.K74", kEast, false,
         true, {"2t", "hint", "4d", "P"}, "P 2t P 3h P 3s P 4c P 4d P 4s P P P", "4s", kSouth,
         0, {}, {0, 0, 90, 0, 180, 20, 0}},
        // North opens 1NT and East pre-empts 3d; South cue-bids 4d, North denies a five-card
        // major with 4NT, and South bids East's diamonds again, 5d. North's later notrump call
        // passed it: the side played in East's suit. North goes back to notrump.
        {"North bids 5NT over South's 5d, his second bid of East's diamonds, rather than pass",
         "N:A97.KJ6.K7.AJ872 KJ8.3.QJ85432.Q5 T.AQT952.A96.KT4 Q65432.874.T.963", kNorth, true,
         false, {"4d", "5d", "P"}, "1t 3d 4d P 4t P 5d P 5t P P P", "5t", kNorth, 0, {},
         {0, 100, 50, 0, 60, 0, 0}},
        // The first board of a Chicago set: West opens 1c, South doubles East's 1d and West
        // redoubles; North's 2c, South's 4d, doubled by West. North, partner's 4d doubled and
        // no ace, takes the slam-try rules' double over their double, made as the redouble; a
        // redouble leaves no double pending, so the main rules went on and passed as well: two
        // calls in North's turn, the pass taken for East's, and the auction was abandoned.
        // North's redouble is his one call, and East bids 5d.
        {"North's redouble of West's double of South's 4d is his one call, and East bids 5d",
         "N:K973.QT943.732.4 86.86.J9864.AT72 QT54.KJ7.AT.KJ63 AJ2.A52.KQ5.Q985", kNorth, false,
         false, {"P", "X", "4d", "P"}, "P P P 1c P 1d Db RD 2c P 4d Db RD 5d P P P", "5d", kEast,
         0,
         {Side{.defence = Defence::NoDefence, .lebensohl = true, .herbertNegatives = true},
          Side{.notrumpRange = 0, .defence = Defence::Landy, .strongTwos = true, .gerber = true,
               .herbertNegatives = true}},
         {}, {}, 1},
    };
    // One row: a failed step ends the row, not the table.
    const auto bid = [this](const Case& c) {
        SetUp();
        ui_logic::initStartupValues();
        selfplay::applyRegisteredSettings(c.chicagoDeal != 0);
        if (c.conventions.northSouth) {
            selfplay::applySideConventions(false, *c.conventions.northSouth);
        }
        if (c.conventions.eastWest) selfplay::applySideConventions(true, *c.conventions.eastWest);
        if (c.conventions.otherSwitches != nullptr) c.conventions.otherSwitches();
        for (const std::string_view hand : c.scoredBefore) {
            playHand(hand, 1, hand[0] - '0' + 6);
        }
        g.nsVulnerable = c.nsVulnerable ? 1 : 0;
        g.ewVulnerable = c.ewVulnerable ? 1 : 0;
        g.scoreRows[4][6] = c.ewPartScore;
        for (std::size_t row = 1; row <= 6; ++row) {
            if (c.belowTheLine[row] != 0) g.scoreRows[row][6] = c.belowTheLine[row];
        }
        if (c.chicagoDeal != 0) {
            // A Chicago board is dealt as the replay deals it: its number in the set, and the
            // game in play told by the points below the line.
            g.chicagoState[kChicagoDealNumber] = c.chicagoDeal;
            setGameRowStateFromRows();
        }
        deal(c.dealer, true, c.board);
        takeUnmadeCallCount();
        for (std::string_view action : c.south) {
            ASSERT_EQ(g.logicErrorFlag, 0) << history();
            ASSERT_EQ(g.auctionOverFlag, 0) << history();
            ASSERT_EQ(nextToCall(), kSouth) << "the loop stopped at " << history();
            southActs(action);
        }
        EXPECT_EQ(g.logicErrorFlag, 0);
        // Every routine made its call: none left the seat to a pass the dispatch recorded.
        EXPECT_EQ(takeUnmadeCallCount(), 0);
        EXPECT_EQ(history(), c.auction);
        ASSERT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(contract(), c.contract);
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.dummyLetter, seatLetter(partnerOf(c.declarer)));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bid(c);
    }
}

// North, six weak diamonds and three spades, answers South's 1c with 2d over East's double;
// South's 2h names a third suit, and North goes back to his diamonds, 3d, at the cheapest
// level. The rule looks up the fourth suit, spades, and that lookup prepares a spade jump
// shift; North's 3d is no jump shift, so it is neither marked nor alerted as one.
TEST_F(AuctionLoopTest, LongSuitRebidAtTheCheapestLevelIsNoJumpShift) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(false);
    selfplay::applySideConventions(false, Side{.notrumpRange = 2, .defence = Defence::Cappelletti,
                                               .strongTwos = true, .lebensohl = true,
                                               .herbertNegatives = true});
    selfplay::applySideConventions(true, Side{.acol = true, .notrumpRange = 2,
                                              .defence = Defence::Becker, .strongTwos = true,
                                              .lebensohl = true, .gerber = true});
    g.nsVulnerable = 0;
    g.ewVulnerable = 0;
    deal(kNorth, true,
         "N:K92.52.QJT743.T2 J86.JT7.K52.A764 AQ3.A964..KQJ985 T754.KQ83.A986.3");
    southActs("hint");
    southActs("hint");
    ASSERT_EQ(history(), "P P 1c Db 2d P 2h P 3d P");
    EXPECT_EQ(g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertJumpShift], 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// North's 1NT, East's D.O.N.T. 2c, South's 2h and North's own 2s. The double of their 2c as
// Stayman is for their bid on top: over partner's 2s South passes, and his pass neither asks
// for the majors nor sets a game force for the side.
TEST_F(AuctionLoopTest, NoStaymanDoubleOverPartnersBidAfterTheirDontClubs) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(true);
    selfplay::applySideConventions(false, Side{.notrumpRange = 2, .defence = Defence::Ripstra,
                                               .lebensohl = true, .herbertNegatives = true});
    selfplay::applySideConventions(true, Side{.defence = Defence::Dont, .strongTwos = true,
                                              .herbertNegatives = true});
    g.nsVulnerable = 1;
    g.ewVulnerable = 0;
    g.chicagoState[kChicagoDealNumber] = 2;
    setGameRowStateFromRows();
    deal(kNorth, true,
         "N:AQ763.KT.AT5.QJ5 54.97.KJ872.A832 JT92.AQJ4.63.K94 K8.86532.Q94.T76");
    southActs("2h");
    southActs("hint");
    EXPECT_EQ(history(), "1t 2c 2h P 2s P P P");
    actAsSouth();
    EXPECT_EQ(ourSideBidStayman(), 0);
    char gameForcing = 0;
    EXPECT_EQ(ourSideGameForcing(gameForcing), 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// West opens 1d and East, ten points with four weak clubs and A-Q-x of hearts, shows the
// hearts at the one level: a suit above partner's, no two-over-one. At South's turn
// East-West carry no two-over-one mark and no alert names East's 1h.
TEST_F(AuctionLoopTest, ThreeCardSuitAtTheOneLevelIsNoTwoOverOne) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(false);
    selfplay::applySideConventions(false, Side{.notrumpRange = 0,
                                               .defence = Defence::TransferOvercalls,
                                               .gerber = true});
    selfplay::applySideConventions(true, Side{.acol = true, .notrumpRange = 0,
                                              .lebensohl = true, .gerber = true});
    g.alertTwoOver1 = 1;
    g.nsVulnerable = 1;
    g.ewVulnerable = 1;
    deal(kWest, true,
         "N:K93.9765.QT974.5 642.AQ3.AJ2.9876 JT7.KJT4.3.KJT43 AQ85.82.K865.AQ2");
    ASSERT_EQ(history(), "1d P 1h");
    EXPECT_EQ(g.sideFlagH[kEastWest], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// East opens 1s in fourth seat over three passes; West, a passed hand with ten points, a
// singleton spade and four clubs, first chooses two clubs, but with Drury played the two
// clubs are left to the later rules, and West bids 1NT. At South's next turn East-West carry
// no two-over-one mark and no alert names West's 1NT.
TEST_F(AuctionLoopTest, PassedHandsOneNotrumpOverFourthSeatSpadesIsNoTwoOverOne) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(false);
    g.alertTwoOver1 = 1;
    deal(kSouth, true,
         "N:J86.T83.A98.9872 AKT743.A65.KQ3.Q Q95.K74.T72.JT53 2.QJ92.J654.AK64");
    southCalls("P");
    ASSERT_EQ(history(), "P P P 1s");
    southCalls("P");
    ASSERT_EQ(history().substr(0, 15), "P P P 1s P 1t P");
    EXPECT_EQ(g.sideFlagH[kEastWest], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// West opens 1s in fourth seat over three passes; East, a passed hand with eleven points, a
// singleton spade and four clubs, first chooses two clubs, but with Drury played the two
// clubs are left to the later rules, and East passes. At South's turn East-West carry no
// two-over-one mark and no alert names East's pass.
TEST_F(AuctionLoopTest, PassedHandsPassOverFourthSeatSpadesIsNoTwoOverOne) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(false);
    g.alertTwoOver1 = 1;
    g.nsVulnerable = 1;
    g.ewVulnerable = 1;
    deal(kNorth, true,
         "N:Q7654.K32.Q96.Q2 J.QJ86.A742.K864 K3.94.KT853.AT73 AT982.AT75.J.J95");
    southCalls("P");
    ASSERT_EQ(history(), "P P P 1s P P");
    EXPECT_EQ(g.sideFlagH[kEastWest], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// South opens 4s in fourth seat over three passes; North, a passed hand with six diamonds
// and a singleton spade, passes. A suit below partner's game bid would come at the five
// level, no two-over-one: after the auction North-South carry no two-over-one mark.
TEST_F(AuctionLoopTest, PassOverPartnersFourSpadesIsNoTwoOverOne) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(false);
    selfplay::applySideConventions(false, Side{.acol = true, .notrumpRange = 0,
                                               .defence = Defence::Ripstra,
                                               .strongTwos = true});
    selfplay::applySideConventions(true, Side{.acol = true, .defence = Defence::Astro,
                                              .strongTwos = true, .lebensohl = true,
                                              .gerber = true});
    g.alertTwoOver1 = 1;
    g.ewVulnerable = 1;
    deal(kWest, true,
         "N:2.84.AQT432.QJ65 J83.A975.KJ5.AT7 AKQT954.J2..K983 76.KQT63.9876.42");
    ASSERT_EQ(history(), "P P P");
    southCalls("4s");
    ASSERT_EQ(history(), "P P P 4s P P P");
    EXPECT_EQ(g.sideFlagH[kNorthSouth], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// West opens 1c and North overcalls 1h; East, with six clubs to the king-queen and five
// spades, jumps to 5c in partner's suit: a raise, no two-over-one. After East's 5c East-West
// carry no two-over-one mark and no alert names it.
TEST_F(AuctionLoopTest, JumpToFiveOfPartnersClubsIsNoTwoOverOne) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(false);
    g.alertTwoOver1 = 1;
    g.ewVulnerable = 1;
    deal(kEast, true,
         "N:A73.KQ9654.AJ3.7 QJ954.8.Q.KQ8542 T862.A732.98742. K.JT.KT65.AJT963");
    southCalls("P");
    ASSERT_EQ(history().substr(0, 12), "P P 1c 1h 5c");
    EXPECT_EQ(g.sideFlagH[kEastWest], 0);
    EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// South opens a weak 1NT and East doubles, with a weak hand or with seventeen and five hearts
// to the ace-jack; North redoubles after two passes, and East, the doubler, runs to 2h. West
// named no suit, so East's hearts are no two-over-one: at South's turn East-West carry no
// two-over-one mark and no alert names East's 2h.
TEST_F(AuctionLoopTest, DoublersRunFromRedoubledOneNotrumpIsNoTwoOverOne) {
    const struct {
        const char* name;
        const char* pbn;
    } cases[] = {
        {"weak doubler", "N:QT52.964.T85.QT6 A9.AJ72.A432.KJ8 J73.K8.KJ76.A543 K864.QT53.Q9.972"},
        {"strong doubler",
         "N:QT52.64.T852.QT6 A9.AJ972.A43.KJ8 J73.K8.KJ76.A543 K864.QT53.Q9.972"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ui_logic::initStartupValues();
        selfplay::applyRegisteredSettings(false);
        selfplay::applySideConventions(false, Side{.acol = true, .notrumpRange = 0,
                                                   .defence = Defence::Dont, .gerber = true,
                                                   .benjaminTwos = true});
        selfplay::applySideConventions(true, Side{.acol = true, .defence = Defence::NoDefence,
                                                  .strongTwos = true});
        g.alertTwoOver1 = 1;
        deal(kSouth, true, c.pbn);
        southCalls("1t");
        ASSERT_EQ(history(), "1t P P Db");
        southCalls("P");
        ASSERT_EQ(history(), "1t P P Db P P RD 2h");
        EXPECT_EQ(g.sideFlagH[kEastWest], 0);
        EXPECT_EQ(g.callAlertFlags[kAlertTwoOverOne], 0);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// East opens a weak 1NT and North doubles; West redoubles after two passes, and North, the
// doubler, runs to 2s, and East bids 3c. South named no suit, so North's spades are no
// two-over-one: at South's turn North-South carry no two-over-one mark.
TEST_F(AuctionLoopTest, DoublersRunToSpadesFromRedoubledOneNotrumpIsNoTwoOverOne) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(true);
    selfplay::applySideConventions(false, Side{.acol = true, .defence = Defence::NoDefence,
                                               .benjaminTwos = true});
    selfplay::applySideConventions(true, Side{.acol = true, .notrumpRange = 0,
                                              .defence = Defence::Becker, .lebensohl = true,
                                              .gerber = true, .benjaminTwos = true});
    g.alertTwoOver1 = 1;
    g.ewVulnerable = 1;
    g.scoreRows[3][6] = 40;
    g.chicagoState[kChicagoDealNumber] = 2;
    setGameRowStateFromRows();
    deal(kEast, true,
         "N:AK74.Q4.KQJ74.43 JT96.KJ7.A53.KT5 853.A865.T2.QJ86 Q2.T932.986.A972");
    ASSERT_EQ(history(), "1t");
    southCalls("P");
    ASSERT_EQ(history(), "1t P P Db P");
    southCalls("P");
    ASSERT_EQ(history(), "1t P P Db P P RD 2s 3c");
    EXPECT_EQ(g.sideFlagH[kNorthSouth], 0);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// South opens a strong 2c and rebids 2h over North's 2d; North, with spades stopped, bids
// 2NT, the cheapest notrump. The rule looks up the fourth suit, spades, and that lookup
// prepares a spade jump shift; North's 2NT is no jump shift, so it is not marked as one.
TEST_F(AuctionLoopTest, TwoNotrumpWithTheFourthSuitStoppedIsNoJumpShift) {
    SetUp();
    ui_logic::initStartupValues();
    selfplay::applyRegisteredSettings(false);
    selfplay::applySideConventions(false, Side{.notrumpRange = 2,
                                               .defence = Defence::Ripstra,
                                               .strongTwos = true,
                                               .gerber = true,
                                               .herbertNegatives = true});
    selfplay::applySideConventions(true, Side{.acol = true,
                                              .notrumpRange = 0,
                                              .defence = Defence::Cappelletti,
                                              .gerber = true,
                                              .herbertNegatives = true});
    g.nsVulnerable = 1;
    g.ewVulnerable = 1;
    g.scoreRows[1][6] = 150;
    g.scoreRows[5][6] = 440;
    deal(kWest, true, "N:A5.982.J96532.KQ QJT7.J53.T84.A32 9.KQT64.AK7.T954 K86432.A7.Q.J876");
    ASSERT_EQ(history(), "P P P");
    southActs("2c");
    ASSERT_EQ(history(), "P P P 2c P 2d P");
    southActs("2h");
    ASSERT_EQ(history(), "P P P 2c P 2d P 2h P 2t P");
    EXPECT_EQ(g.seatFlagG[static_cast<std::size_t>(seatIndexNEWS(kNorth))], 0);
}

// ---- The hint: the computer makes South's call --------------------------------------------

TEST_F(AuctionLoopTest, HintMakesSouthsCallAndTheAuctionGoesOn) {
    for (const Seat dealer : kDealers) {
        SCOPED_TRACE(seatLetter(dealer));
        deal(dealer);
        hint();
        EXPECT_EQ(history(), "P P P P");  // South's rules, like the others', still pass
        EXPECT_EQ(g.auctionEndedMark, 1);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(AuctionLoopTest, HintAtSouthsTurnAfterWestsBidIsSouthsCall) {
    // West deals. South's own call went through the bidding box, whose Enter ran the computer
    // seats (the box's mark stays set): West bid, North and East passed. A hint now makes
    // South's call; North and East never call in South's place, and the loop stops at the
    // end of the auction or at South's next turn.
    newBoard(kWest, kQuietBoard);
    g.optFastPlay = 1;
    calls(kWest, {"P", "P", "P", "1s", "2c", "P", "P"});
    g.callEntryFlag = 0;
    g.auctionStartedByUser = 0;
    g.computerCalledMark = 1;
    hint();
    EXPECT_EQ(g.logicErrorFlag, 0);
    const std::size_t made = g.auctionHistory.size();
    ASSERT_GE(made, 8U);
    // No call comes after three passes that follow a bid.
    for (std::size_t i = 4; i + 1 < made; ++i) {
        const bool threePasses = g.auctionHistory[i - 2] == "P" && g.auctionHistory[i - 1] == "P" &&
                                 g.auctionHistory[i] == "P";
        EXPECT_FALSE(threePasses) << "call " << i + 2 << " follows the end: " << history();
    }
    EXPECT_TRUE(g.auctionOverFlag || made % 4 == 3) << history();
}

// East opens 3♣, North's take-out double is passed round to South, and the hint makes
// South's pass: the double has had two passes, so West calls before the loop stops; the
// auction is then over or South is to call again.
TEST_F(AuctionLoopTest, HintedPassOverPartnersTakeoutDoubleLetsWestCall) {
    newBoard(kEast, "N:AKJ3.T72.AKQ85.6 87.83.96.AKT9843 QT96.KQ4.742.J72 542.AJ965.JT3.Q5");
    g.optFastPlay = 1;
    calls(kEast, {"3c", "P", "P", "X", "P"});
    g.seatFlagJ[kNorth] = 0;  // a take-out double sets no has-doubled flag
    g.callEntryFlag = 0;
    g.auctionStartedByUser = 0;
    g.computerCalledMark = 0;
    g.eastIsActing = 1;
    hint();
    EXPECT_EQ(g.logicErrorFlag, 0);
    ASSERT_GE(g.auctionHistory.size(), 7U) << history();
    EXPECT_EQ(history().substr(0, 15), "3c P P Db P P P") << history();
    EXPECT_TRUE(g.auctionOverFlag || g.auctionHistory.size() % 4 == 1) << history();
}

// ---- Step mode: one computer call per Enter -------------------------------------------------

TEST_F(AuctionLoopTest, StepModeMakesOneCallPerEntry) {
    struct Step {
        std::string action;  // "Enter", or South's call
        std::string auction;
        char next;  // the seat that has just called
    };
    struct Case {
        Seat dealer;
        std::string first;  // after the deal's entry
        char firstNext;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {kNorth,
         "P",
         'N',
         {{"Enter", "P P", 'E'},
          {"1s", "P P 1s P", 'W'},
          {"Enter", "P P 1s P P", 'N'},
          {"Enter", "P P 1s P P P", 'E'}}},
        {kWest,
         "P",
         'W',
         {{"Enter", "P P", 'N'},
          {"Enter", "P P P", 'E'},
          {"1s", "P P P 1s P", 'W'},
          {"Enter", "P P P 1s P P", 'N'},
          {"Enter", "P P P 1s P P P", 'E'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(seatLetter(c.dealer));
        deal(c.dealer, false, kQuietBoard);
        EXPECT_EQ(history(), c.first);
        EXPECT_EQ(g.nextBidderLetter, c.firstNext);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.action);
            step.action == "Enter" ? pressEnter() : southCalls(step.action);
            EXPECT_EQ(history(), step.auction);
            EXPECT_EQ(g.nextBidderLetter, step.next);
        }
        EXPECT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(g.contractDeclarer, kSouth);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// East bids, South passes: West calls next, in the same entry as South's pass, whoever dealt,
// as with Fast Play; then North's pass ends the auction. A pass West made before East's bid
// answers nothing. West and North hold nothing, so that their rules pass.
TEST_F(AuctionLoopTest, StepModeWestAnswersSouthsPassOverEastsBid) {
    struct Case {
        Seat dealer;
        std::vector<std::string_view> before;  // from the dealer up to East's bid
        std::string afterSouth;                // after South's pass
        std::string end;                       // after the next Enter
    };
    const std::vector<Case> cases = {
        {kWest, {"P", "P", "1h"}, "P P 1h P P", "P P 1h P P P"},
        {kNorth, {"P", "1h"}, "P 1h P P", "P 1h P P P"},
        {kEast, {"1h"}, "1h P P", "1h P P P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(seatLetter(c.dealer));
        newBoard(c.dealer, kQuietBoard);
        g.optFastPlay = 0;
        g.callEntryFlag = 0;
        g.auctionStartedByUser = 0;
        g.computerCalledMark = 0;
        Seat seat = c.dealer;
        for (std::string_view text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        ASSERT_EQ(seat, kSouth);
        g.nextBidderLetter = 'E';  // East has just called, one call per entry
        southCalls("P");
        EXPECT_EQ(history(), c.afterSouth);
        EXPECT_EQ(g.nextBidderLetter, 'W');
        EXPECT_EQ(g.auctionOverFlag, 0);
        pressEnter();
        EXPECT_EQ(history(), c.end);
        EXPECT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(g.contractDeclarer, kEast);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Partner bids, East passes, South passes: West answers at once with the third pass, which ends
// the auction in North's contract, whoever dealt. When West dealt, West was passed over: the
// next Enter let North call again in West's place, and the auction never ended.
TEST_F(AuctionLoopTest, StepModeWestAnswersSouthsPassOverPartnersBid) {
    struct Case {
        Seat dealer;
        std::vector<std::string_view> before;  // from the dealer up to East's pass
        std::string afterSouth;                // after South's pass
    };
    const std::vector<Case> cases = {
        {kWest, {"P", "1h", "P"}, "P 1h P P P"},
        {kNorth, {"1h", "P"}, "1h P P P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(seatLetter(c.dealer));
        newBoard(c.dealer, kQuietBoard);
        g.optFastPlay = 0;
        g.callEntryFlag = 0;
        g.auctionStartedByUser = 0;
        g.computerCalledMark = 0;
        Seat seat = c.dealer;
        for (std::string_view text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        ASSERT_EQ(seat, kSouth);
        g.nextBidderLetter = 'E';  // East has just called, one call per entry
        southCalls("P");
        EXPECT_EQ(history(), c.afterSouth);
        EXPECT_EQ(g.auctionOverFlag, 1);
        EXPECT_EQ(g.contractDeclarer, kNorth);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// ---- The same deal bid again ------------------------------------------------------------------

// "Rebid" on the pass-out sheet deals the same cards with newDealReady and the sheet's answer
// mark set; the loop's first entry clears them. When South deals, that entry comes after
// South's own call, which must still count.
TEST_F(AuctionLoopTest, DealBidAgainAfterPassOutCountsSouthsFirstCall) {
    struct Case {
        Seat dealer;
        std::string_view south;
        std::string auction;
        bool contract;
    };
    const std::vector<Case> cases = {
        {kSouth, "P", "P P P P", false},
        // South's 1h: a strong two (game forcing without weak twos) would make North answer.
        {kSouth, "1h", "1h P P P", true},
        {kWest, "P", "P P P P", false},
        {kEast, "P", "P P P P", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, seatLetter(c.dealer)) + " deals, South " +
                     std::string(c.south));
        newBoard(c.dealer, kQuietBoard);
        g.optFastPlay = 1;
        g.callEntryFlag = 0;
        g.auctionStartedByUser = 0;
        g.computerCalledMark = 0;
        g.newDealReady = 1;
        g.scoreShownFlags[1] = 1;
        if (c.dealer != kSouth) runComputerBids();
        southCalls(c.south);
        EXPECT_EQ(history(), c.auction);
        EXPECT_EQ(g.auctionOverFlag, c.contract ? 1 : 0);
        EXPECT_EQ(g.auctionEndedMark, c.contract ? 0 : 1);
        EXPECT_EQ(g.contractDeclarer, c.contract ? kSouth : kNoSeat);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(g.newDealReady, 0);
    }
}

// ---- Holding the table ------------------------------------------------------------------------

TEST_F(AuctionLoopTest, HeldTableMakesNoCall) {
    deal(kSouth);
    g.tableHoldFlags[2] = 1;
    southCalls("1s");
    EXPECT_EQ(history(), "1s");
}

TEST_F(AuctionLoopTest, EndedAuctionMakesNoFurtherCall) {
    deal(kWest);
    southCalls("P");
    ASSERT_EQ(history(), "P P P P");
    runComputerBids();
    EXPECT_EQ(history(), "P P P P");
}

// ---- The end test -------------------------------------------------------------------------------

TEST_F(AuctionLoopTest, AuctionEndsAfterThreePassesFollowingTheLastBidOrDouble) {
    struct Case {
        Seat dealer;
        std::vector<std::string_view> calls;  // the last one ends the auction
    };
    const std::vector<Case> cases = {
        {kNorth, {"1c", "P", "P", "P"}},
        {kEast, {"1d", "P", "P", "P"}},
        {kSouth, {"1h", "P", "P", "P"}},
        {kWest, {"1s", "P", "P", "P"}},
        {kNorth, {"P", "P", "P", "1c", "P", "P", "P"}},
        // The three seats after the doubler pass.
        {kNorth, {"1c", "X", "P", "P", "P"}},
        {kNorth, {"1c", "P", "P", "X", "P", "P", "P"}},
        {kEast, {"1d", "X", "P", "P", "P"}},
        {kEast, {"1d", "P", "P", "X", "P", "P", "P"}},
        {kSouth, {"1h", "X", "P", "P", "P"}},
        {kSouth, {"1h", "P", "P", "X", "P", "P", "P"}},
        {kWest, {"1s", "X", "P", "P", "P"}},
        {kWest, {"1s", "P", "P", "X", "P", "P", "P"}},
        {kNorth, {"1c", "X", "XX", "P", "P", "P"}},
        // A double that leaves the bidder as the last caller: three passes after the doubler.
        {kNorth, {"1c", "x", "P", "P", "P"}},
        {kEast, {"1d", "x", "P", "P", "P"}},
        {kSouth, {"1h", "x", "P", "P", "P"}},
        {kWest, {"1s", "x", "P", "P", "P"}},
        // A balancing double after two passes: the passes made before it do not count.
        {kSouth, {"1t", "P", "P", "2h", "P", "P", "3c", "P", "P", "x", "P", "P", "P"}},
        {kSouth, {"1t", "P", "P", "2h", "P", "P", "3c", "P", "P", "X", "P", "P", "P"}},
        {kEast, {"1d", "P", "P", "x", "P", "P", "P"}},
        {kNorth, {"1c", "1d", "1h", "1s", "P", "P", "P"}},
    };
    for (const Case& c : cases) {
        std::string text;
        for (std::string_view call : c.calls) text += std::string(call) + " ";
        SCOPED_TRACE(std::string(1, seatLetter(c.dealer)) + ": " + text);
        newBoard(c.dealer);
        Seat seat = c.dealer;
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            call(seat, c.calls[i]);
            seat = seat % 4 + 1;
            EXPECT_EQ(isAuctionOver(2), i + 1 == c.calls.size()) << "after call " << i + 1;
        }
    }
}

// The end test read from the pass counters alone: after a double by either opponent of the
// last caller, the auction is over once the three seats after the doubler have passed, and
// not while one of them has still to pass. A seat's counter shows the passes of the seat on
// its right, so a pass by a seat shows in its left-hand opponent's counter.
TEST_F(AuctionLoopTest, EveryDoublerRowOfTheEndTest) {
    const auto counterOf = [this](Seat seat) -> std::int32_t& {
        switch (seat) {
            case kNorth:
                return g.northPassCount;
            case kEast:
                return g.eastPassCount;
            case kSouth:
                return g.southPassCount;
            default:
                return g.westPassCount;
        }
    };
    for (const Seat lastCaller : kDealers) {
        for (const Seat doubler : {lhoOf(lastCaller), rhoOf(lastCaller)}) {
            const Seat passers[] = {lhoOf(doubler), partnerOf(doubler), rhoOf(doubler)};
            for (int missing = -1; missing < 3; ++missing) {
                std::string trace = "last caller ";
                trace += seatLetter(lastCaller);
                trace += ", doubler ";
                trace += seatLetter(doubler);
                if (missing >= 0) {
                    trace += ", still to pass ";
                    trace += seatLetter(passers[missing]);
                }
                SCOPED_TRACE(trace);
                SetUp();
                g.lastBidderSeat = lastCaller;
                g.callBidder = kDoubledMark;
                g.doublerLetter = seatLetter(doubler);
                for (int k = 0; k < 3; ++k) {
                    if (k != missing) counterOf(lhoOf(passers[k])) = 1;
                }
                EXPECT_EQ(isAuctionOver(2), missing < 0);
            }
        }
    }
}

TEST_F(AuctionLoopTest, FourPassesEndTheAuctionInTheFirstCycleOnly) {
    calls(kNorth, {"P", "P", "P", "P"});
    g.lastBidderSeat = kNoSeat;  // nobody has called
    EXPECT_FALSE(isAuctionOver(2));
    EXPECT_EQ(g.auctionEndedMark, 0);
    EXPECT_TRUE(isAuctionOver(1));
    EXPECT_EQ(g.auctionEndedMark, 1);
}

// ---- The alert before the user's prompt
// ----------------------------------------------------------

TEST_F(AuctionLoopTest, PromptWaitsForAnAlertThatIsSwitchedOn) {
    struct Case {
        std::string name;
        Flag AGlobal::*alertSwitch;  // null: explained without a switch
        std::size_t meaning;
    };
    const std::vector<Case> cases = {
        {"jump shift", &AGlobal::alertJumpShift, kAlertJumpShift},
        {"Stayman", &AGlobal::alertStayman, kAlertStayman},
        {"two clubs", &AGlobal::alert2OpGameF, kAlertTwoClubGameForce},
        {"two diamonds", &AGlobal::alert2OpGameF, kAlertTwoDiamondGameForce},
        {"strong two", &AGlobal::alert2OpGameF, kAlertStrongTwoOpening},
        {"double negative", &AGlobal::alert2OpGameF, kAlertDoubleNegative},
        {"maximal double", &AGlobal::alertMaxOverCallDb, kAlertMaximalOvercallDouble},
        {"consult manual", &AGlobal::alertConsultM, kAlertConsultManual},
        {"Lebensohl", nullptr, kAlertLebensohl},
        {"D.O.N.T.", nullptr, kAlertDont},
        {"under jump shift", nullptr, kAlertUnderJumpShift},
        {"responsive double", nullptr, kAlertResponsiveDouble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EXPECT_FALSE(isBidPromptBlocked());
        g.callAlertFlags[c.meaning] = 1;
        if (c.alertSwitch != nullptr) {
            EXPECT_FALSE(isBidPromptBlocked()) << "the switch is off";
            g.*c.alertSwitch = 1;
        }
        EXPECT_TRUE(isBidPromptBlocked());
    }
}

TEST_F(AuctionLoopTest, PromptWaitsForSpecialAlerts) {
    g.alertGambling3NT = 1;
    g.callAlertFlags[kAlertGambling3NT] = 'E';
    EXPECT_TRUE(isBidPromptBlocked());

    SetUp();
    g.alertIntermJpOvercall = 1;
    g.callAlertFlags[kAlertIntermediateJumpOvercall] = 1;
    EXPECT_FALSE(isBidPromptBlocked());  // neither the convention nor the mark
    g.auctionCharC = 'W';
    EXPECT_TRUE(isBidPromptBlocked());

    SetUp();
    g.alertAskerLetters[1] = 'E';
    EXPECT_TRUE(isBidPromptBlocked());
}

TEST_F(AuctionLoopTest, HerbertNegativeIsTheLastAlertAsked) {
    g.alertAskerLetters[2] = 'N';
    g.callAlertFlags[kAlertHerbertNegative] = 1;
    EXPECT_FALSE(isBidPromptBlocked());
    EXPECT_EQ(g.alertAskerLetters[2], ' ');
    g.alertHerbNegB = 1;
    EXPECT_TRUE(isBidPromptBlocked());
}

TEST_F(AuctionLoopTest, DealerIsTheLeftHandOpponentOfThePreviousDealer) {
    struct Case {
        Seat previous;
        Seat dealer;
        bool lho;
    };
    const std::vector<Case> cases = {
        {kWest, kNorth, true},    {kNorth, kEast, true},   {kEast, kSouth, true},
        {kSouth, kWest, true},    {kNorth, kNorth, false}, {kNorth, kWest, false},
        {kNoSeat, kNorth, false}, {kWest, kNoSeat, false},
    };
    for (const Case& c : cases) {
        g.printBoardDealer = c.previous;
        g.dealerSeat = c.dealer;
        EXPECT_EQ(isDealerLho(), c.lho) << c.previous << " then " << c.dealer;
    }
}

}  // namespace
