// The declaring side's last notrump lead rules: K-Q led towards partner's jack third, and the
// short top-honour fit and bare-king finders.
#include <string>
#include <string_view>
#include <vector>

#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/declarer_lead_group12_finders.h"
#include "engine/play/notrump/notrump_lead_suit.h"
#include "tests/engine/play/notrump/declarer_lead_fixture.h"
#include "tests/support/selfplay_options.h"
#include "tests/support/whole_deal.h"

namespace {

class DeclarerLeadGroup12Test : public DeclarerLeadFixture {};

// South holds K-Q-4 of spades opposite North's J-3-2; South wins West's club lead with the ace.
constexpr std::string_view kQueenOppositeJackThird =
    "N:J32.A654.K54.432 A98.KQJ.QJT9.JT9 KQ4.732.A876.AKQ T765.T98.32.8765";
// North's spades are ten-small: no jack to lead the honours towards.
constexpr std::string_view kQueenOppositeTenThird =
    "N:T32.A654.K54.432 A98.KQJ.QJT9.JT9 KQ4.732.A876.AKQ J765.T98.32.8765";

TEST_F(DeclarerLeadGroup12Test, KingQueenAreLedTowardsPartnersJackThird) {
    struct Case {
        std::string_view pbn;
        bool leadsKing;
    };
    for (const Case& c :
         {Case{kQueenOppositeJackThird, true}, Case{kQueenOppositeTenThird, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"C8", "C2", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        Flag decided = 0;
        EXPECT_EQ(declarerLeadGroup12(terms, decided), LeadFlow::Next);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kSpades && chosenRank() == kKing, c.leadsKing);
    }
}

// South's A-Q doubleton of spades opposite North's K-J-x-x-x; the heart variant leaves South
// with small spades.
constexpr std::string_view kShortAceQueenFit =
    "N:KJ542.A65.K54.43 T98.KQJ.QJT9.JT9 AQ.7432.A876.AKQ 763.T98.32.87652";
constexpr std::string_view kNoShortHonour =
    "N:KJ542.A65.K54.43 AQ8.KQJ.QJT9.JT9 T9.7432.A876.AKQ 763.T98.32.87652";

TEST_F(DeclarerLeadGroup12Test, ShortTopHonoursFitNeedsBothTopCardsAndAShortHonour) {
    struct Case {
        std::string_view pbn;
        bool found;
    };
    for (const Case& c : {Case{kShortAceQueenFit, true}, Case{kNoShortHonour, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"C5", "C3", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.chosenSuit = kNoSuit;
        const Suit cur = g.curSuit;
        EXPECT_EQ(findBlockedHonourSuit(), c.found);
        EXPECT_EQ(g.chosenSuit == kSpades, c.found);
        EXPECT_EQ(g.curSuit, cur);
    }
}

// Dummy's A-Q doubleton of spades opposite declarer's K-J-4-3-2; dummy wins the heart lead
// with the ace while declarer, void, discards. With dummy on lead the fit counts dummy's two
// spades and the spades declarer still holds: a spade thrown leaves six, too few.
constexpr std::string_view kDummyAceQueenDoubleton =
    "N:AQ.AK32.5432.432 T98.QJT98.JT.JT9 KJ432..AKQ76.AKQ 765.7654.98.8765";

TEST_F(DeclarerLeadGroup12Test, WithDummyOnLeadTheFitCountsTheSpadesDeclarerStillHolds) {
    struct Case {
        std::string_view discard;
        bool found;
    };
    for (const Case& c : {Case{"D6", true}, Case{"S2", false}}) {
        SCOPED_TRACE(c.discard);
        start(kDummyAceQueenDoubleton, '3', {{"H4", "HA", "H8", c.discard}});
        ASSERT_EQ(g.curSeat, kNorth);
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(findBlockedHonourSuit(), c.found);
        EXPECT_EQ(g.chosenSuit == kSpades, c.found);
    }
}

// The ladder's first rule: South's short A-Q under North's five spades, the ace first.
TEST_F(DeclarerLeadGroup12Test, AShortTopHonourIsCashedFirstUnderPartnersLength) {
    struct Case {
        std::string_view pbn;
        bool leadsAce;
    };
    for (const Case& c : {Case{kShortAceQueenFit, true}, Case{kNoShortHonour, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"C5", "C3", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        Flag decided = 0;
        declarerLeadGroup12(terms, decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kSpades && chosenRank() == kAce, c.leadsAce);
    }
}

// South's bare king of hearts; the side holds five hearts, or eight when North has six.
TEST_F(DeclarerLeadGroup12Test, TheSingletonKingFinderSkipsALongFit) {
    struct Case {
        std::string_view pbn;
        Suit found;
    };
    for (const Case& c :
         {Case{"N:J32.A654.K54.432 AT8.QJT9.QJT9.JT KQ4.K.A8762.AKQ6 9765.8732.3.9875", kHearts},
          Case{"N:J3.A65432.K5.432 AT8.QJT.QJT94.JT KQ4.K.A8762.AKQ6 97652.987.3.9875", kNoSuit}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"C5", "C2", "CT", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(findSuitSingletonKing(), c.found);
    }
}

}  // namespace

namespace {

// South's ten spades from the ace; both opponents follow to the ace, West to the king as well.
constexpr std::string_view kAllSpadesLeft =
    "N:.A543.A542.A8543 2.KQ76.KQ76.KQ76 AKQJT98765.2.3.2 43.JT98.JT98.JT9";

TEST_F(DeclarerLeadGroup12Test, ASuitWhoseOutstandingCardsTheLeaderHoldsIsLedFromTheTop) {
    struct Case {
        int tricks;
        bool holdsAll;
    };
    // After the king the last spade out has gone; after the ace alone West still holds one.
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.tricks);
        if (c.tricks == 2) {
            start(kAllSpadesLeft, '3', {{"S3", "H3", "S2", "SA"}, {"SK", "S4", "H4", "D6"}});
        } else {
            start(kAllSpadesLeft, '3', {{"S3", "H3", "S2", "SA"}});
        }
        ASSERT_EQ(g.curSeat, kSouth);
        g.establishSuit = kNoSuit;
        Flag decided = 0;
        const LeadFlow flow = declarerLeadEstablishRules(terms, decided);
        const bool topSpade = flow == LeadFlow::Return && decided != 0 && g.chosenSuit == kSpades &&
                              g.chosenCardIndex == 1;
        EXPECT_EQ(topSpade, c.holdsAll);
    }
}

}  // namespace

namespace {

// The side's Q-J-10-9 of hearts with the ace and king out; South wins West's club lead.
constexpr std::string_view kQueenJackSouth =
    "N:543.T983.A54.Q42 QJT9.AK5.QJT.JT9 AK2.QJ42.K76.AK3 876.76.9832.8765";
// North holds the queen-jack, South the ten-nine.
constexpr std::string_view kQueenJackNorth =
    "N:543.QJ83.A54.Q42 QJT9.AK5.QJT.JT9 AK2.T942.K76.AK3 876.76.9832.8765";

TEST_F(DeclarerLeadGroup12Test, QueenJackWithTheAceKingOutLeadsTheTopFromTheHonoursElseLow) {
    struct Case {
        std::string_view pbn;
        Rank card;
    };
    for (const Case& c : {Case{kQueenJackSouth, kQueen}, Case{kQueenJackNorth, kTwo}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '6', {{"C8", "C2", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.establishSuit = kNoSuit;
        g.notrumpLeadSuit = 0;
        Flag decided = 0;
        EXPECT_EQ(declarerLeadGroup12Last(terms, decided), LeadFlow::Return);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(chosenRank(), c.card);
    }
}

}  // namespace

namespace {

// South's bare heart two under North's ace: kept for notrump, hearts are led ahead of the
// long spades.
TEST_F(DeclarerLeadGroup12Test, TheKeptNotrumpSuitWithAMasterSequenceIsLedFromTheTop) {
    struct Case {
        Suit kept;
        bool leadsHearts;
    };
    for (const Case& c : {Case{kHearts, true}, Case{kNoSuit, false}}) {
        SCOPED_TRACE(c.kept);
        start(kAllSpadesLeft, '3', {{"S3", "H3", "S2", "SA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.establishSuit = kNoSuit;
        g.notrumpLeadSuit = c.kept;
        Flag decided = 0;
        declarerLeadGroup12End(terms, decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kHearts && chosenRank() == kTwo, c.leadsHearts);
    }
}

}  // namespace

namespace {

// South wins West's spade king with the bare ace at six notrump: no rule before the last
// fallback finds a lead, which is then the card by holding in the establishing suit, at any
// trick and level, as long as the leader holds a card of it.
constexpr std::string_view kBareAceWon =
    "N:5432.J54.J32.Q65 876.T762.T76.A87 A.KQ3.KQ54.KJ432 KQJT9.A98.A98.T9";

TEST_F(DeclarerLeadGroup12Test, TheLastFallbackLeadsInTheEstablishingSuitTheLeaderHolds) {
    struct Case {
        Suit establish;
        bool decides;
    };
    for (const Case& c : {Case{kClubs, true}, Case{kSpades, false}}) {
        SCOPED_TRACE(c.establish);
        start(kBareAceWon, '6', {{"SK", "S2", "S6", "SA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.establishSuit = c.establish;
        g.notrumpLeadSuit = 0;
        Flag decided = 0;
        const LeadFlow flow = declarerLeadGroup12Last(terms, decided);
        // Decided or not, the last rules end the search without putting curSuit back.
        EXPECT_EQ(flow, LeadFlow::Return);
        EXPECT_EQ(decided != 0, c.decides);
        if (c.decides) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(chosenRank(), kTwo);
        }
    }
}

}  // namespace

namespace {

// Once the rules on the establishing suit run, notrump play keeps that suit for the next lead;
// with no establishing suit the kept suit is left alone.
TEST_F(DeclarerLeadGroup12Test, TheRulesOnTheEstablishingSuitKeepItForNotrumpPlay) {
    struct Case {
        Suit establish;
        Suit kept;
    };
    for (const Case& c : {Case{kClubs, kClubs}, Case{kNoSuit, kHearts}}) {
        SCOPED_TRACE(c.establish);
        start(kBareAceWon, '3', {{"SK", "S2", "S6", "SA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.establishSuit = c.establish;
        g.notrumpLeadSuit = kHearts;
        Flag decided = 0;
        declarerLeadEstablishRules(terms, decided);
        EXPECT_EQ(g.notrumpLeadSuit, c.kept);
    }
}

}  // namespace

namespace {

// Three notrump by South, clubs the establishing suit (South K-8-6-4-2 opposite dummy's bare
// seven, the ace out); South's Q-4 of hearts under dummy's A-5-3 is the suit the plan answers.
// South wins West's spade queen with the ace.
constexpr std::string_view kHeartPlanBesideClubs =
    "N:K654.A53.AQ654.7 87.98762.87.T953 A32.Q4.K32.K8642 QJT9.KJT.JT9.AQJ";

// The cashing play on the plan counts partner's cards in the suit the plan moves the current
// suit to, dummy's three hearts, not in the establishing clubs it stood on before (one card):
// the cashing play leads a heart, where counting the clubs left the late card by holding to
// lead the club two.
TEST_F(DeclarerLeadGroup12Test, TheCashingPlayCountsPartnersCardsInThePlannedSuit) {
    start(kHeartPlanBesideClubs, '3', {{"SQ", "S4", "S7", "SA"}});
    ASSERT_EQ(g.curSeat, kSouth);
    g.establishSuit = kClubs;
    g.notrumpLeadSuit = 0;
    Flag decided = 0;
    EXPECT_EQ(declarerLeadGroup12Last(terms, decided), LeadFlow::Return);
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
}

}  // namespace

namespace {

using DeclarerLeadGroup12DealsTest = WholeDealTest;

// West's K-Q-10-6-5 of hearts opposite dummy's bare ace after the clubs are gone from his hand:
// the winner count leaves dummy's clubs chosen, and West leads no top club from his void.
TEST_F(DeclarerLeadGroup12DealsTest, NoTopCardOfASuitTheWinnerCountLeftChosen) {
    expectEveryAnswerPlayable(
        "N:Q82.974.QJ92.K72 9543.A.T84.AQJ83 K76.J832.653.T65 AJT.KQT65.AK7.94", kNoSuit, '3',
        kWest);
}

// The kept notrump suit's rules switched to another suit (the declaring side's card choice in
// a long suit), and the review of their card put the notrump suit back with the index of the
// card chosen in the other suit: a card past the leader's holding. The whole deals, bid and
// played by the self-play driver as the soak dealt them, lead the card the rules chose.
TEST_F(DeclarerLeadGroup12DealsTest, TheKeptSuitsCardIsLedInTheSuitItWasChosenFrom) {
    const std::vector<ReplayedBoard> boards = {
        {"East in 6NT at trick 2, three diamonds and A-10-9-7-6 of clubs: the club six, not a "
         "fifth diamond",
         {"--deal", "N:JT432.T93.Q.8532 KQ8.42.K62.AT976 97.J8765.A974.Q4 A65.AKQ.JT853.KJ",
          "--dealer", "N", "--vul", "both", "--below-the-line", "130,60,0:90,120,60",
          "--conventions",
          "american,15-17,dont,strong-twos,lebensohl:acol,15-17,no-defence,strong-twos,lebensohl,"
          "gerber,herbert",
          "--engine-south"}},
        {"South in 3NT at trick 4, three hearts and K-J-10-9-8-2 of diamonds: the diamond two, "
         "not a sixth heart",
         {"--deal", "N:KQJ985.KJ973.Q.8 4.AQ86.A6543.963 A.542.KJT982.AQ7 T7632.T.7.KJT542",
          "--dealer", "N", "--vul", "both", "--below-the-line", "0,0,100:0,0,0", "--chicago-deal",
          "4", "--conventions",
          "acol,16-18,no-defence,weak-twos,gerber:acol,16-18,ripstra,strong-twos,gerber",
          "--engine-south"}},
    };
    expectBoardsPlayClean(boards);
}

}  // namespace
