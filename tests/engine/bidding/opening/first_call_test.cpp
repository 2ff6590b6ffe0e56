#include "engine/bidding/opening/first_call.h"

#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// The bidding systems of the table, as the user's convention choices set them for North-South.
enum class System {
    Standard,      // weak twos, 15-17 notrump, Advanced level
    Intermediate,  // the same at the Intermediate level
    Acol,          // ACOL with strong twos, the notrump range by vulnerability, Advanced level
    AcolBenjamin,  // the same with Benjamin twos
};

class FirstCallTest : public AuctionTest {
protected:
    void useSystem(System system) {
        g.levelAdvanced = system == System::Intermediate ? 0 : 1;
        g.levelIntermediate = system == System::Intermediate ? 1 : 0;
        g.alert2OpGameF = 1;
        g.alertWk2Open = 1;
        g.alertPreempt = 1;
        g.nsStrongNtRange = "T15_17";
        const bool acol = system == System::Acol || system == System::AcolBenjamin;
        if (!acol) {
            g.nsTwoWeakBid = 1;
            g.nsT15To17 = 1;
        } else {
            g.nsAcol = 1;
            g.nsTwoStrongBid = 1;
            g.nsT15To17 = 1;  // the preference; under ACOL the vulnerability decides
            g.nsBenj = system == System::AcolBenjamin ? 1 : 0;
        }
    }

    // Deals `hand` to South with `dealer`, lets every seat from the dealer up to South pass,
    // then lets the first-call rules choose South's call. Returns that call.
    std::string southOpens(const std::string& hand, Seat dealer, bool vulnerable) {
        newBoard(dealer, "S:" + hand + " - - -");
        g.nsVulnerable = vulnerable ? 1 : 0;
        for (Seat seat = dealer; seat != kSouth; seat = seat % 4 + 1) {
            actAs(seat);
            recordPass();
            countPassForLho();
            markPassedHand();
        }
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return g.auctionHistory.empty() ? std::string() : g.auctionHistory.back();
    }
};

// Seats: South opens first (dealer South), third (dealer North) or fourth (dealer West), after
// passes.
constexpr Seat kFirstSeat = kSouth;
constexpr Seat kThirdSeat = kNorth;
constexpr Seat kFourthSeat = kWest;

struct OpeningCase {
    std::string why;
    std::string hand;  // spades.hearts.diamonds.clubs
    Seat dealer;
    bool vulnerable;
    System system;
    std::string expected;
};

TEST_F(FirstCallTest, OpeningsByHandSeatVulnerabilityAndSystem) {
    const std::vector<OpeningCase> cases = {
        // One of a suit: a five-card major with 13 HCP.
        {"five spades, 13 HCP", "AKJ54.K93.Q82.74", kFirstSeat, false, System::Standard, "1s"},
        // 1NT 15-17: a 5-3-3-2 with a five-card minor and the points outside it.
        {"1NT with five diamonds", "AQ3.KJ4.K8652.Q7", kFirstSeat, false, System::Standard, "1t"},
        // 2NT: a flat 21 with every suit stopped (20-21 beside a 15-17 notrump).
        {"2NT 20-21", "AQ3.KJ4.AK52.KJ3", kFirstSeat, false, System::Standard, "2t"},
        // Over 22 HCP: the strong two clubs.
        {"26 HCP opens 2C", "AKQJ5.AK4.AQ3.K2", kFirstSeat, false, System::Standard, "2c"},
        // A weak two in first seat, vulnerable or not.
        {"weak two spades", "KQT985.43.A52.87", kFirstSeat, false, System::Standard, "2s"},
        {"weak two spades, vulnerable", "KQT985.43.A52.87", kFirstSeat, true, System::Standard,
         "2s"},
        // A five-card weak two only in third seat and not vulnerable.
        {"five-card weak two, third seat", "KQT98.43.A52.876", kThirdSeat, false, System::Standard,
         "2s"},
        {"five-card weak two, third seat vulnerable", "KQT98.43.A52.876", kThirdSeat, true,
         System::Standard, "P"},
        {"five-card weak two, first seat", "KQT98.43.A52.876", kFirstSeat, false, System::Standard,
         "P"},
        // Seven spades and a weak hand in first seat: the long-suit pre-empt, to game not
        // vulnerable.
        {"4S pre-empt", "KQJT987.4.KT3.52", kFirstSeat, false, System::Standard, "4s"},
        // The openings of hands with fourteen points or more: seven solid spades without
        // shortness and fourteen points open four spades not vulnerable; five spades with
        // thirteen points pass.
        {"fourteen points, seven solid spades: 4S", "AKQJ987.42.J3.52", kFirstSeat, false,
         System::Standard, "4s"},
        {"thirteen points with five spades pass", "AKJ54.K93.J82.74", kFirstSeat, false,
         System::Standard, "P"},
        // ACOL: not vulnerable the 12-14 notrump; a flat 13 with a spade stopper opens 1NT.
        {"ACOL weak notrump", "KJ4.Q83.A762.K95", kFirstSeat, false, System::Acol, "1t"},
        // ACOL vulnerable: 15-17, so the flat 17 opens 1NT and not vulnerable one diamond.
        {"ACOL vulnerable 1NT 15-17", "AJ4.KQ3.A762.K95", kFirstSeat, true, System::Acol, "1t"},
        {"ACOL not vulnerable 17 opens the suit", "AJ4.KQ3.A762.K95", kFirstSeat, false,
         System::Acol, "1d"},
        // ACOL 4-4-4-1 in the notrump range with a singleton spade: one diamond.
        {"ACOL 4-4-4-1", "5.AQ32.KJ54.AQ32", kFirstSeat, true, System::Acol, "1d"},
        // ACOL with Benjamin twos: A-K-Q-J-x-x and two doubletons open the game-forcing two
        // clubs with three suits stopped (here the king doubleton is the third); with the
        // queen doubleton only two are stopped and the hand opens one spade.
        {"Benjamin 2C with three stoppers", "AKQJ85.A4.K3.852", kFirstSeat, false,
         System::AcolBenjamin, "2c"},
        {"Benjamin two stoppers open the suit", "AKQJ85.A4.Q3.852", kFirstSeat, false,
         System::AcolBenjamin, "1s"},
        // ACOL, a minimum six-six in the black suits opens one spade (not clubs, kept for
        // five-five); an 11-count with five spades and six clubs still opens its clubs.
        {"ACOL six-six black minimum", "KQ5432..7.AJ5432", kFirstSeat, false, System::Acol,
         "1s"},
        {"ACOL five-six black 11-count", "AQJ43..72.KJ5432", kFirstSeat, false, System::Acol,
         "1c"},
        // Fourth seat after three passes, the rule of fifteen (below the Advanced level, where
        // the rule of twenty-two may also qualify a hand): 12 HCP with four spades opens (the
        // 4-3-3-3 opens the better minor), 12 HCP with two spades passes the deal out.
        {"rule of 15 opens", "KQ86.A74.Q52.J43", kFourthSeat, false, System::Intermediate, "1c"},
        {"rule of 15 passes", "Q2.A74.KQ52.J843", kFourthSeat, false, System::Intermediate, "P"},
        // Thirteen HCP always qualify there without ACOL below the Advanced level.
        {"13 HCP in fourth seat", "Q2.A74.KQ52.Q843", kFourthSeat, false, System::Intermediate,
         "1d"},
        // Nothing to open.
        {"a 7-count passes", "J832.Q74.K52.943", kFirstSeat, false, System::Standard, "P"},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        useSystem(c.system);
        EXPECT_EQ(southOpens(c.hand, c.dealer, c.vulnerable), c.expected);
    }
}

// The call is recorded as the side's first bid and moves the side to its next stage; a pass
// leaves the stage and marks the passed hand.
TEST_F(FirstCallTest, ARecordedOpeningMovesTheSideOn) {
    useSystem(System::Standard);
    EXPECT_EQ(southOpens("AKJ54.K93.Q82.74", kFirstSeat, false), "1s");
    EXPECT_EQ(g.nsCallStage, 1);
    EXPECT_EQ(callText(g.nsLastBid), "1sS");
    EXPECT_EQ(g.lastCallerLetter, 'S');

    resetSharedGlobalForTests();
    useSystem(System::Standard);
    EXPECT_EQ(southOpens("J832.Q74.K52.943", kFirstSeat, false), "P");
    EXPECT_EQ(g.nsCallStage, 0);
    EXPECT_TRUE(isPassedHand());
}

// Over the opponents' bid the competitive rules decide: a sound five-card spade suit with 13
// HCP overcalls at the one level.
TEST_F(FirstCallTest, OverTheirOpeningTheSeatOvercalls) {
    useSystem(System::Standard);
    newBoard(kEast, "S:AKJ54.K93.Q82.74 - - -");
    calls(kEast, {"1h"});
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "1h 1s");
    EXPECT_EQ(g.nsLastBid[kCallStrain], 's');
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// The user's bid reaches the strain record and the current call before the side's last-bid
// record: it is the opponents' bid all the same, and West overcalls it with his spades.
TEST_F(FirstCallTest, OverTheUsersBidTheOpponentOvercalls) {
    useSystem(System::Standard);
    newBoard(kSouth, "W:AKJ54.K93.Q82.74 - - -");
    g.auctionHistory.push_back("1c");
    setCurrentCall("1cS");
    g.nsLastBidStrain = 'c';
    actAs(kWest);
    chooseCallEastWest();
    EXPECT_EQ(history(), "1c 1s");
    EXPECT_EQ(g.ewLastBid[kCallStrain], 's');
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// The conventional openings raise their alerts for the bidding box: the strong two clubs and
// the weak two, each only while its alert switch is on.
TEST_F(FirstCallTest, ConventionalOpeningsRaiseTheirAlerts) {
    struct Case {
        std::string hand;
        bool alertsOn;
        std::size_t element;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"AKQJ5.AK4.AQ3.K2", true, kAlertTwoClubGameForce, "2c"},
        {"AKQJ5.AK4.AQ3.K2", false, kAlertTwoClubGameForce, "2c"},
        {"KQT985.43.A52.87", true, kAlertWeakTwoOpening, "2s"},
        {"KQT985.43.A52.87", false, kAlertWeakTwoOpening, "2s"},
        {"KQJT987.4.KT3.52", true, kAlertPreemptiveBid, "4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand + (c.alertsOn ? " alerts on" : " alerts off"));
        resetSharedGlobalForTests();
        useSystem(System::Standard);
        if (!c.alertsOn) {
            g.alert2OpGameF = 0;
            g.alertWk2Open = 0;
            g.alertPreempt = 0;
        }
        EXPECT_EQ(southOpens(c.hand, kFirstSeat, false), c.expected);
        EXPECT_EQ(g.callAlertFlags[c.element], c.alertsOn ? 1 : 0);
    }
}

// A mark left by an earlier call (partner's lead-directing double notes clubs; a double
// elsewhere sets the take-out mark) does not stand for a call this seat's rule recorded: the
// seat whose rules decided a bid still makes it, exactly one call.
TEST_F(FirstCallTest, AMarkLeftByAnEarlierDoubleNeverSwallowsTheSeatsCall) {
    // North's lead-directing double of their notrump after their two clubs, then South.
    newBoard(kEast, "N:73.J42.K3.KQT985 - AKQJT9862.AK.A.A -");
    useSystem(System::Standard);
    calls(kEast, {"1t", "P", "P"});
    g.ewSavedCallA = {' ', '2', kClubLetter, 'W'};
    actAs(kNorth);
    chooseCallNorthSouth();
    ASSERT_EQ(history(), "1t P P Db");
    ASSERT_EQ(g.partnerContractStrain, 3);
    call(kEast, "2d");
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "1t P P Db 2d 7s");
    EXPECT_EQ(g.logicErrorFlag, 0);

    // The same seat with either mark set by hand and nothing recorded by its rules.
    const std::vector<std::pair<std::string, void (*)(AGlobal&)>> marks = {
        {"partner's lead suit noted as clubs", [](AGlobal& r) { r.partnerContractStrain = 3; }},
        {"the take-out mark without a retry", [](AGlobal& r) {
             r.auctionFlagD = 1;
             r.stageRetryMark = 0;
         }},
    };
    for (const auto& [why, setMark] : marks) {
        SCOPED_TRACE(why);
        resetSharedGlobalForTests();
        newBoard(kSouth, "S:AKQJT9862.AK.A.A - - -");
        useSystem(System::Standard);
        actAs(kSouth);
        setMark(g);
        std::int32_t stopped = 0;
        bidFirstCall(stopped);
        EXPECT_EQ(history(), "7s");
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
