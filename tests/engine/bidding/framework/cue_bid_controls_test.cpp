// Cue-bid controls: the sides' cue-bid flags and the "Cue Bidding" alert, the choice of the
// suit to cue-bid, and the control tests, on hands in PBN notation
// (spades.hearts.diamonds.clubs) held by South.
#include "engine/bidding/framework/cue_bid_controls.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// The control bytes in the record's order: spades, hearts, diamonds, clubs.
using Controls = std::array<Flag, 4>;

class CueBidTest : public BiddingTest {
protected:
    void setFirstRound(const Controls& flags) {
        for (std::size_t i = 0; i < 4; ++i) g.firstRoundControls[i + 1] = flags[i];
    }
    void setSecondRound(const Controls& flags) {
        for (std::size_t i = 0; i < 4; ++i) g.secondRoundControls[i + 1] = flags[i];
    }
    Controls firstRound() const {
        return {g.firstRoundControls[1], g.firstRoundControls[2], g.firstRoundControls[3],
                g.firstRoundControls[4]};
    }
    Controls secondRound() const {
        return {g.secondRoundControls[1], g.secondRoundControls[2], g.secondRoundControls[3],
                g.secondRoundControls[4]};
    }
    char cueAlert() const { return g.callAlertFlags[kAlertCueBidding]; }

    // North-South have agreed a suit; partner North has just raised it.
    void agreeSuit(char strain, std::string_view partnersCall) {
        g.sideHighestSuitNamed[1] = strain;
        setCall(g.nsLastCall, partnersCall);
        setCurrentCall(partnersCall);
    }
};

// ---- The sides' flags and the alert ----------------------------------------------------------

struct SideCase {
    Seat seat;
    bool alertOn;
    Flag ns, ew;
};

const SideCase kSides[] = {
    {kNorth, true, 1, 0}, {kEast, false, 0, 1},  {kSouth, true, 1, 0},
    {kWest, true, 0, 1},  {kNoSeat, true, 0, 0},
};

class SideCueBidTest : public CueBidTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideCueBidTest, MarksTheActingSideAndAlertsWhenAsked) {
    const SideCase& c = GetParam();
    g.alertCueB = c.alertOn ? 1 : 0;
    g.bidderSeat = c.seat;
    setSideCueBidMade();
    EXPECT_EQ(g.nsCueBidMade, c.ns);
    EXPECT_EQ(g.ewCueBidMade, c.ew);
    EXPECT_EQ(cueAlert(), c.alertOn ? 1 : 0);
    if (c.seat != kNoSeat) {
        EXPECT_EQ(sideCueBidMade(), 1);
        EXPECT_EQ(theirCueBidMade(), 0);
        clearSideCueBidMade();
        EXPECT_EQ(sideCueBidMade(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, SideCueBidTest, ::testing::ValuesIn(kSides));

TEST_F(CueBidTest, OpponentsFlagIsTheOtherSides) {
    g.ewCueBidMade = 1;
    g.bidderSeat = kSouth;
    EXPECT_EQ(sideCueBidMade(), 0);
    EXPECT_EQ(theirCueBidMade(), 1);
    g.bidderSeat = kEast;
    EXPECT_EQ(sideCueBidMade(), 1);
    EXPECT_EQ(theirCueBidMade(), 0);
}

TEST_F(CueBidTest, RecordingACueBid) {
    g.alertCueB = 1;
    char letter = 'd';
    Flag decided = 0;
    char chosen = '0';
    recordCueChoice(letter, true, decided, chosen);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(chosen, 'd');
    EXPECT_EQ(letter, 's');
    EXPECT_EQ(firstRound(), (Controls{1, 1, 0, 1}));
    EXPECT_EQ(cueAlert(), 1);

    g.alertCueB = 0;
    g.callAlertFlags[kAlertCueBidding] = 0;
    letter = 'c';
    recordCueChoice(letter, false, decided, chosen);
    EXPECT_EQ(chosen, 'c');
    EXPECT_EQ(firstRound(), (Controls{1, 1, 0, 1}));  // left for the caller to clear
    EXPECT_EQ(cueAlert(), 0);

    letter = 'h';
    recordSecondRoundCue(letter, chosen);
    EXPECT_EQ(chosen, 'h');
    EXPECT_EQ(letter, 't');
    EXPECT_EQ(secondRound(), (Controls{1, 0, 1, 1}));
    clearSecondRoundControlFlag('t');
    EXPECT_EQ(secondRound(), (Controls{1, 0, 1, 1}));
}

// ---- Choosing the cue ------------------------------------------------------------------------

// Hearts agreed and raised to four by partner North; South, with every control still to
// show, picks the cue.
struct ChoiceCase {
    const char* name;
    const char* hand;
    char cue;
    Controls firstAfter;
};

const ChoiceCase kChoices[] = {
    {"AceOfSpades", "A32.KQ9876.32.43", 's', {0, 1, 1, 1}},
    {"AceOfClubs", "432.KQ9876.K2.A3", 'c', {1, 1, 1, 0}},
    {"VoidInDiamonds", "KQ32.KQJ987..Q32", 'd', {1, 1, 0, 1}},
};

class CueChoiceTest : public CueBidTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CueChoiceTest, ShowsTheCheapestFirstRoundControl) {
    const ChoiceCase& c = GetParam();
    ASSERT_TRUE(actWithHand(c.hand));
    g.alertCueB = 1;
    agreeSuit('h', "4hN");
    EXPECT_EQ(chooseBidSuit(1, true), c.cue);
    EXPECT_EQ(firstRound(), c.firstAfter);
    EXPECT_EQ(cueAlert(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hands, CueChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CueBidTest, SecondRoundCueOnceTheAcesAreShown) {
    ASSERT_TRUE(actWithHand("432.AQ9876.32.K3"));
    agreeSuit('h', "4dN");  // partner's cue in diamonds
    setFirstRound({0, 0, 0, 0});
    EXPECT_EQ(chooseBidSuit(1, false), 'c');
    EXPECT_EQ(secondRound(), (Controls{1, 1, 1, 0}));
}

TEST_F(CueBidTest, NothingLeftToCueReturnsTheAgreedSuit) {
    ASSERT_TRUE(actWithHand("Q32.AQJ98.Q32.J2"));
    setFirstRound({0, 0, 0, 0});
    agreeSuit('h', "4sN");
    EXPECT_EQ(chooseBidSuit(1, false), 'h');
    agreeSuit('h', "4hN");
    EXPECT_EQ(chooseBidSuit(1, false), '0');  // already in the agreed suit
}

TEST_F(CueBidTest, CheapestVoidOrGuardedKingBelowGame) {
    ASSERT_TRUE(actWithHand("KQ32.AQ98765..K3"));
    const std::pair<const char*, char> cases[] = {
        {"3hN", 'c'},  // clubs still fit below game
        {"4hN", 's'},  // over four hearts only spades do
        {"4cN", 'd'},
        {"5sN", '0'},  // nothing below six over five spades
    };
    for (const auto& [call, cue] : cases) {
        setCurrentCall(call);
        EXPECT_EQ(cheapestKingOrVoidCue(), cue) << call;
    }
    setCurrentCall("3hN");
    setFirstRound({1, 1, 1, 0});  // the clubs control is already shown
    EXPECT_EQ(cheapestKingOrVoidCue(), 'd');
}

TEST_F(CueBidTest, KingOrShortnessAndTheBestOtherSuit) {
    ASSERT_TRUE(actWithHand("AQ32.K9876.A2.K3"));
    agreeSuit('s', "4sN");
    EXPECT_EQ(firstKingOrShortSuit(), '0');  // the call is in the agreed suit
    setCurrentCall("4dN");
    EXPECT_EQ(firstKingOrShortSuit(), 'c');
    setCall(g.nsLastCall, "4cN");
    EXPECT_EQ(bestOtherSuit(), 'h');  // clubs were our last call
    EXPECT_EQ(secondRound(), (Controls{1, 0, 1, 1}));
    EXPECT_EQ(bestOtherSuit(), '0');  // the hearts control is now shown
}

// ---- Control tests ---------------------------------------------------------------------------

struct ControlCase {
    Controls firstRound;
    const char* hand;
    bool controlled;
};

const ControlCase kControlA[] = {
    {{0, 0, 0, 0}, "432.KQ9876.32.43", true},
    {{1, 0, 0, 0}, "A32.KQ9876.K2.Q3", true},   // spades: the ace
    {{1, 0, 0, 0}, "2.KQ98765.K32.Q3", true},   // spades: a singleton
    {{1, 0, 0, 0}, "K2.KQ98765.K2.Q3", false},  // spades: only the king
    {{1, 0, 0, 1}, "A2.KQ98765.K2.A3", false},  // spades and clubs: never enough
    {{0, 0, 0, 1}, "K32.KQ9876.K2.A3", true},   // clubs: the ace
    {{0, 0, 0, 1}, "K32.KQ9876.A2.32", false},
    {{0, 0, 1, 1}, "K32.KQ987.A2.A32", true},  // both minors: both aces
    {{0, 0, 1, 1}, "K32.KQ987.A2.432", false},
};

TEST_F(CueBidTest, ControlCheckA) {
    for (const auto& c : kControlA) {
        ASSERT_TRUE(actWithHand(c.hand));
        setFirstRound(c.firstRound);
        EXPECT_EQ(controlCheckA(), c.controlled) << c.hand;
    }
}

const ControlCase kControlB[] = {
    {{0, 0, 0, 1}, "K32.KQ9876.K2.A3", true},
    {{0, 0, 0, 1}, "K32.KQ9876.A2.32", false},  // only the diamond ace
    {{0, 0, 1, 0}, "K32.KQ9876.A2.32", true},
    {{1, 1, 0, 0}, "A32.KQ9876.K2.Q3", true},  // the majors to show: the spade ace
    {{1, 1, 0, 0}, "K32.AQ9876.K2.Q3", true},  // or the heart ace
    {{1, 1, 0, 0}, "K32.KQ9876.A2.A3", false},
};

TEST_F(CueBidTest, ControlCheckB) {
    for (const auto& c : kControlB) {
        ASSERT_TRUE(actWithHand(c.hand));
        setFirstRound(c.firstRound);
        EXPECT_EQ(controlCheckB(), c.controlled) << c.hand;
    }
}

TEST_F(CueBidTest, ControlCheckC) {
    ASSERT_TRUE(actWithHand("K32.KQ98.A2.Q432"));  // the diamond ace
    g.sideHighestSuitNamed[1] = 'c';
    setFirstRound({0, 0, 1, 1});
    EXPECT_TRUE(controlCheckC());  // clubs agreed: the diamond ace with the majors shown
    g.sideHighestSuitNamed[1] = 'h';
    setFirstRound({1, 0, 1, 1});
    EXPECT_FALSE(controlCheckC());  // spades and diamonds both still to show
}

TEST_F(CueBidTest, SecondRoundControlCheck) {
    const std::tuple<Controls, const char*, bool> cases[] = {
        {{0, 0, 0, 1}, "K32.KQ9876.A32.2", true},  // only clubs to show: a singleton
        {{0, 0, 0, 1}, "K32.KQ9876.A2.32", false},
        {{0, 0, 1, 1}, "K32.KQ9876.A2.K2", true},  // clubs by the king, diamonds by the ace
        {{1, 1, 1, 1}, "K2.KQ9876.K32.K3", true},  // a king in every suit
        {{1, 1, 1, 1}, "Q2.KQ9876.K32.K3", false},
    };
    for (const auto& [flags, hand, controlled] : cases) {
        ASSERT_TRUE(actWithHand(hand));
        setSecondRound(flags);
        EXPECT_EQ(secondRoundControlCheck(), controlled) << hand;
    }
}

TEST_F(CueBidTest, ControlsShownOutsideTheAgreedSuit) {
    setFirstRound({0, 0, 1, 0});
    EXPECT_FALSE(allControlFlagsClear());
    g.sideHighestSuitNamed[1] = 'b';
    EXPECT_EQ(countClearedControlFlags(), 3);
    g.sideHighestSuitNamed[1] = 's';
    EXPECT_EQ(countClearedControlFlags(), 2);
    g.sideHighestSuitNamed[1] = 'd';
    EXPECT_EQ(countClearedControlFlags(), 3);
    setFirstRound({0, 0, 0, 0});
    EXPECT_TRUE(allControlFlagsClear());
}

TEST_F(CueBidTest, DoubletonControlShown) {
    ASSERT_TRUE(actWithHand("A32.K2.QJ432.K32"));
    setFirstRound({1, 0, 1, 1});
    EXPECT_TRUE(doubletonSuitControlShown());
    setFirstRound({0, 1, 0, 0});
    EXPECT_FALSE(doubletonSuitControlShown());
    ASSERT_TRUE(actWithHand("A32.K32.QJ32.K32"));
    setFirstRound({0, 0, 0, 0});
    EXPECT_FALSE(doubletonSuitControlShown());  // no doubleton
}

TEST_F(CueBidTest, AceAboveOurLastCall) {
    ASSERT_TRUE(actWithHand("K32.K32.AJ32.432"));  // only the diamond ace
    const std::pair<const char*, bool> cases[] = {
        {"3cS", true}, {"3dS", false}, {"3hS", false}, {"3sS", true}, {"3tS", false},
    };
    for (const auto& [call, ace] : cases) {
        setCall(g.nsLastCall, call);
        EXPECT_EQ(holdsAceAboveOurLastCall(), ace) << call;
    }
}

TEST_F(CueBidTest, AceOfPartnersNewSuit) {
    ASSERT_TRUE(actWithHand("K32.KQ32.A32.432"));
    g.sideHighestSuitNamed[1] = 'h';
    setCall(g.nsLastBid, "3dN");
    EXPECT_TRUE(holdsAceOfPartnersNewSuit());
    g.sideHighestSuitNamed[1] = 'd';
    EXPECT_FALSE(holdsAceOfPartnersNewSuit());  // diamonds are the agreed suit
    g.sideHighestSuitNamed[1] = 'h';
    setCall(g.nsLastBid, "3dS");
    EXPECT_FALSE(holdsAceOfPartnersNewSuit());  // our own bid
    setCall(g.nsLastBid, "3tN");
    EXPECT_FALSE(holdsAceOfPartnersNewSuit());
}

TEST_F(CueBidTest, LengthOfOurLastBidSuit) {
    ASSERT_TRUE(actWithHand("K3.KQ9832.A32.43"));
    setCall(g.nsLastBid, "2hN");
    EXPECT_EQ(ourLastBidSuitLength(), 6);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.curCardIndex, 13);
    setCall(g.nsLastBid, "2tN");
    EXPECT_EQ(ourLastBidSuitLength(), 0);
}

TEST_F(CueBidTest, FirstRoundControlToShowAfterOurLastCall) {
    ASSERT_TRUE(actWithHand("K32.KQ32.K32.A32"));  // only the club ace
    setCall(g.nsLastCall, "4sN");
    EXPECT_EQ(controlSuitToShow(), 'c');  // diamonds unshown and not held
    setCall(g.nsLastCall, "4dN");
    EXPECT_EQ(controlSuitToShow(), 'b');   // the club ace is held
    EXPECT_EQ(controlSuitToShowB(), 'c');  // and can be shown
    setCall(g.nsLastCall, "4tN");
    EXPECT_EQ(controlSuitToShow(), 'b');
    EXPECT_EQ(controlSuitToShowB(), 'b');
}

}  // namespace
