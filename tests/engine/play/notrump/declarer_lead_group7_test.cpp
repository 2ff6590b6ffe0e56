// The declaring side's establishing-suit and marked-suit rules in notrump: declarer's A-K
// short opposite partner's six-card establishing suit is started from the top; the finesse
// holding test reads the leader's top three cards.
#include <string_view>

#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class DeclarerLeadGroup7Test : public DeclarerLeadFixture {};

// South's A-K-3 of spades opposite North's six small; South wins West's club lead.
constexpr std::string_view kAceKingOppositeSix =
    "N:987654.65.65.432 QJ.KQJT.KQJ.KQJT AK3.A432.A432.A5 T2.987.T987.9876";

TEST_F(DeclarerLeadGroup7Test, DeclarersAceKingStartTheNotedEstablishingSuit) {
    struct Case {
        Suit counted;
        Suit noted;
        bool starts;
    };
    // Spades established, noted and longest: the ace. Not the counted suit, or another suit
    // noted for notrump: not this rule.
    for (const Case& c : {Case{kSpades, kSpades, true}, Case{kNoSuit, kSpades, false},
                          Case{kSpades, kHearts, false}}) {
        SCOPED_TRACE(testing::Message() << "counted " << c.counted << " noted " << c.noted);
        start(kAceKingOppositeSix, '3', {{"C9", "C2", "CT", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.establishSuit = kSpades;
        g.countedLongestSuit = c.counted;
        g.notrumpLeadSuit = c.noted;
        Flag decided = 0;
        declarerLeadGroup7(terms, decided);
        const bool started = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kAce;
        EXPECT_EQ(started, c.starts);
    }
}

// K-Q-10, K-Q-9 and A-K-Q in South's spades.
TEST_F(DeclarerLeadGroup7Test, TheFinesseHoldingIsTopTouchingSecondAndAGapToTheThird) {
    struct Case {
        std::string_view pbn;
        bool holds;
    };
    for (const Case& c :
         {Case{"N:5432.532.32.5432 A98.JT98.JT9.KQJ KQT.AKQ4.AKQ4.A6 J76.76.8765.T987", true},
          Case{"N:5432.532.32.5432 AT8.JT98.JT9.KQJ KQ9.AKQ4.AKQ4.A6 J76.76.8765.T987", false},
          Case{"N:5432.532.32.5432 T98.JT98.JT9.KQJ AKQ.AKQ4.AKQ4.A6 J76.76.8765.T987", false}}) {
        SCOPED_TRACE(c.pbn);
        ASSERT_TRUE(dealFromPbn(c.pbn));
        startPlayForTest(kSouth, kNoSuit, '3');
        playAsSeat(kSouth);
        g.chosenSuit = kSpades;
        EXPECT_EQ(planFlagTest(), c.holds);
    }
}

}  // namespace

namespace {

// South declares one notrump with A-K-Q of spades; North, void in spades by the eighth trick,
// has run out of them, and South has played both its hearts by the third. South wins the
// eighth trick with the king of spades; spades are the marked suit the side has planned.
constexpr std::string_view kSpadesMarkedHeartsGone =
    "N:85.A96532.T9.J62 T642.KT87.A843.T AKQ.Q4.J765.K874 J973.J.KQ2.AQ953";

// Rule 7.5f9 (the queen dealt third, partner void) leads the top of the suit the rules before it
// left chosen: not when that is hearts, a suit South no longer holds.
TEST_F(DeclarerLeadGroup7Test, TheQueenThirdRuleLeadsNothingFromAVoid) {
    start(kSpadesMarkedHeartsGone, '1',
          {{"S3", "S8", "ST", "SA"}, {"HQ", "HJ", "H2", "H7"}, {"H4", "C3", "H9", "HT"},
           {"DA", "D5", "D2", "D9"}, {"D3", "D7", "DK", "DT"}, {"DQ", "C2", "D8", "D6"},
           {"CA", "C6", "CT", "C4"}, {"S7", "S5", "S6", "SK"}});
    ASSERT_EQ(g.curSeat, kSouth);
    g.levelAdvanced = 1;
    g.bestSuitMarks[kSpades] = 1;
    g.solidSuitRunNsBySuit[kSpades].flag = 1;
    terms.planFlagSet = true;
    Flag decided = 0;
    declarerLeadGroup7(terms, decided);
    EXPECT_TRUE(decided == 0 || chosenRank() != kNoCard)
        << "suit " << g.chosenSuit << " card " << g.chosenCardIndex;
}

}  // namespace
