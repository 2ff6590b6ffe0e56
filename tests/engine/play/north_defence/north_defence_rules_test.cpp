// The defence's lead in a suit contract after the first trick, played from small deals: the
// opening lead and trick one are played, then the defender who won the trick is on lead.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/north_defence/discouraged_lead_rules.h"
#include "engine/play/north_defence/north_defence_rules.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

using Trick = std::array<std::string_view, 4>;

class NorthDefenceRulesTest : public RecordTest {
protected:
    // West declares four spades with dummy East; North makes the opening lead and plays the
    // tricks given; the winner of the last one is then on lead.
    bool playFromDeal(std::string_view deal, std::initializer_list<Trick> tricks,
                      bool reversedSignals = false) {
        resetSharedGlobalForTests();
        if (!dealFromPbn(deal)) return false;
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        setReversedSignals(reversedSignals);
        startPlayForTest(kWest, kSpades, '4');
        bool first = true;
        for (const Trick& trick : tricks) {
            if (first) noteOpeningLead(trick[0]);
            first = false;
            if (!playTrick(trick)) return false;
        }
        const Seat leader = g.lastTrickWinner.seat;
        playAsSeat(leader);
        g.savedLeadSeat = leader;
        g.workHandSeat = leader;
        return true;
    }

    void setReversedSignals(bool on) {
        // Both sides' switches, so the defenders read them whichever seat is on lead.
        g.nsRevSign = on ? 1 : 0;
        g.ewReverseSignals = on ? 1 : 0;
    }

    // The opening-lead record, written when North leads to trick one.
    void noteOpeningLead(std::string_view card) {
        const TestCard c = testCard(card);
        g.ledCardRank = c.rank;
        g.ledCardSuit = c.suit;
        g.leaderLetter = 'N';
    }

    Flag decided = 0;
};

// North led the king of hearts from K-J-x and won it; declarer holds the ace.
constexpr std::string_view kKingLeadDeal =
    "N:JT4.KJ5.32.Q8765 85.Q76.AKQ98.J43 63.T982.7654.T92 AKQ972.A43.JT.AK";

TEST_F(NorthDefenceRulesTest, TrumpSwitchThroughDummysShortTrumpsBeforeItsLongSuitRuns) {
    // Dummy's diamonds run, its trumps are the eight and five: North switches to a trump with
    // the ten, the lowest card that beats dummy's trumps, keeping the jack.
    ASSERT_TRUE(playFromDeal(kKingLeadDeal, {{"HK", "H6", "H2", "H3"}}));
    g.countedLongestSuit = kDiamonds;
    EXPECT_TRUE(northDefenceRules(decided));
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(NorthDefenceRulesTest, SwitchToTheLowSuitAfterPartnerDiscourages) {
    // The third-trick signal rules alone: North cashed the heart ace and king, dummy's queen
    // falling. Partner's eight to the second round discourages with reversed signals, so North
    // switches to the clubs where neither it nor dummy has an honour; with normal signals the
    // eight encourages and North does not switch there.
    struct Case {
        const char* name;
        bool reversed;
        bool clubSwitch;
    };
    for (const Case& c : {Case{"reversed", true, true}, Case{"normal", false, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:J432.AK54.3.8765 85.Q7.AKJ982.432 6.T982.T7654.JT9 AKQT97.J63.Q.AKQ",
                         {{"HA", "H7", "H9", "H3"}, {"HK", "HQ", "H8", "H6"}}, c.reversed));
        decided = 0;
        northDefenceDiscouragedLeadRules(decided);
        EXPECT_EQ(decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1, c.clubSwitch);
    }
}

TEST_F(NorthDefenceRulesTest, NoRuffingSwitchToADoubletonAlreadyPlayedOut) {
    // North led the heart ace and then its two; South won the second round with the six of
    // its 7-6 doubleton, the six reading as a discouraging card. South's short suit for a ruff
    // is that heart doubleton, both cards gone: the switch has no card to lead, and South is
    // not sent to "the top heart" it no longer holds.
    ASSERT_TRUE(playFromDeal("N:2.A2.T975.KJ9742 8.KQT984.KJ86.83 J76543.76.Q4.QT5 AKQT9.J53.A32.A6",
                             {{"HA", "HK", "H7", "HJ"}, {"H2", "H4", "H6", "H3"}}));
    ASSERT_EQ(g.curSeat, kSouth);
    // South's dealt hand under evaluation, as the defence's rules load it.
    evaluateHandOf(kSouth);
    decided = 0;
    northDefenceDiscouragedLeadRules(decided);
    EXPECT_FALSE(decided && g.chosenSuit == kHearts);
}

TEST_F(NorthDefenceRulesTest, CashTheKingWhileDummyAndPartnerStillFollow) {
    // With three trumps headed by the jack and no other winner, North cashes its king at once
    // even after partner's discouraging two: dummy and partner follow, so it cannot be ruffed.
    ASSERT_TRUE(
        playFromDeal("N:J42.AK5.Q32.8765 85.Q74.AKJ98.432 63.T982.7654.JT9 AKQT97.J63.T.AKQ",
                     {{"HA", "H4", "H2", "H3"}}));
    EXPECT_TRUE(northDefenceRules(decided));
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(NorthDefenceRulesTest, GivePartnerASecondRuff) {
    // North cashes the diamond ace (partner's singleton falls), partner ruffs the second
    // diamond and returns a club to North's ace: North leads another diamond for a ruff.
    ASSERT_TRUE(playFromDeal(
        "N:J42.J97.AK32.AK5 85.Q43.QJ98.QJ43 T3.K8652.4.T9762 AKQ976.AT.T765.8",
        {{"DA", "D8", "D4", "D5"}, {"D2", "D9", "S3", "D6"}, {"C2", "C8", "CA", "C3"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    EXPECT_TRUE(northDefenceRules(decided));
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 2);  // the three, North's lowest diamond
}

TEST_F(NorthDefenceRulesTest, ContinueTheOpponentsSuitOnceItsCountIsPlaced) {
    // The opponents' saved call was in hearts and nine hearts are seen after North's king won
    // trick one (North's three, dummy's two and the four played): with two trumps North goes on
    // with the ace at the Advanced level, whether or not partner has shown a suit of its own.
    struct Case {
        const char* name;
        Suit partnerSuit;
    };
    for (const Case& c : {Case{"no suit from partner", kNoSuit}, Case{"partner's clubs", kClubs}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:Q2.AK54.Q32.8765 85.Q76.AKJ98.432 63.T982.7654.JT9 AKJT974.J3.T.AKQ",
                         {{"HK", "H6", "H2", "H3"}}));
        g.levelAdvanced = 1;
        g.auctionFlagB = 1;
        g.ewSavedCallD[kCallLevel] = '2';
        g.ewSavedCallD[kCallStrain] = kHeartLetter;
        g.ewSavedCallD[kCallLetter] = 'W';
        g.seatSignalSuit[seatIndexNEWS(kSouth)] = c.partnerSuit;
        decided = 0;
        northDefenceRules(decided);
        EXPECT_TRUE(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1);
    }
}

}  // namespace
