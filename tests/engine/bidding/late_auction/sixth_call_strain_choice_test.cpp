#include "engine/bidding/late_auction/sixth_call_strain_choice.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// A row: South's hand, our side's records, the partnership's points and the switches; the
// strain chosen, the level written ('0' none), and whether the contract is to be kept.
struct Row {
    const char* why;
    const char* hand;
    LateAuction auction;
    int points;
    char strain;
    char level;
    bool keep = false;
    char blackwoodAsker = kNoStrain;  // the seat on record as the 4NT asker
};

class SixthCallStrainChoiceTest : public LateCallTest {
protected:
    void check(const Row& r) {
        SCOPED_TRACE(r.why);
        reach(southHolds(r.hand), r.auction, r.points);
        preamble();
        g.auctionLetterPair[2] = r.blackwoodAsker;
        g.newBidLevel = '0';
        char strain = kNoStrain;
        sixthCallStrainChoice(strain);
        EXPECT_EQ(strain, r.strain);
        EXPECT_EQ(g.newBidLevel, r.level);
        EXPECT_EQ(g.keepContractMark != 0, r.keep);
    }
};

// Our own last bid ends the choice at once: only our 4NT with a suit agreed is asked again.
TEST_F(SixthCallStrainChoiceTest, OurOwnLastBidChoosesOnlyTheAceAsk) {
    g.nsBlackwood = 1;
    const std::vector<Row> rows = {
        {"our 4NT with spades agreed",
         "AKQ32.A32.K2.K32",
         {"4tS", "4tS", "3sS", "1sS", "", "", "", 's', 5},
         22,
         't',
         '4'},
        {"our own 3S: nothing, though partner's major would be raised",
         "AKQ32.A32.K2.K32",
         {"3sS", "3sS", "3sS", "1sS", "", "", "", 's', 5},
         22,
         'b',
         '0'},
    };
    for (const Row& r : rows) check(r);
}

// Our hearts repeated at three over partner's diamonds: five diamonds with a long minor and
// short hearts (our suit now diamonds), else our hearts again.
TEST_F(SixthCallStrainChoiceTest, OurMajorRepeatedOverPartnersMinor) {
    const std::vector<Row> rows = {
        {"five diamonds and four hearts: five diamonds",
         "K2.AQ32.KQJ32.32",
         {"3hN", "3hN", "2dN", "1hS", "", "", "", 'h', 5},
         15,
         'd',
         '5'},
        {"three diamonds: hearts",
         "K32.AQ432.K32.32",
         {"3hN", "3hN", "2dN", "1hS", "", "", "", 'h', 5},
         12,
         'h',
         '0'},
    };
    for (const Row& r : rows) {
        check(r);
        EXPECT_EQ(ourHighestSuitBid(), r.strain);
    }
}

// Partner's 2H with no suit agreed: hearts with five spades and four; our good spades with
// too much for notrump; after our notrump, notrump.
TEST_F(SixthCallStrainChoiceTest, PartnersTwoHeartsWithNoSuitAgreed) {
    const std::vector<Row> rows = {
        {"five spades, four hearts",
         "AQ432.K432.2.K32",
         {"2hN", "2hN", "2hN", "1sS", "", "", "", 'b', 5},
         20,
         'h',
         '0'},
        {"too strong for notrump, spades A-Q",
         "AQ432.K2.AQ2.K32",
         {"2hN", "2hN", "2hN", "1sS", "", "", "", 'b', 5},
         25,
         's',
         '0'},
        {"our notrump",
         "AQ43.K2.AQ2.K432",
         {"2hN", "2hN", "2hN", "1tS", "", "", "", 'b', 5},
         25,
         't',
         '0'},
    };
    for (const Row& r : rows) {
        check(r);
        // 8a marks the bid as strong.
        if (r.strain == 'h') {
            EXPECT_NE(ourSideFlagB(), 0);
        }
    }
}

// Partner's 2NT: a weak hand after his minor keeps the contract; with more, 3NT; whatever the
// outcome our highest suit is reset.
TEST_F(SixthCallStrainChoiceTest, PartnersTwoNotrump) {
    const std::vector<Row> rows = {
        {"eleven, no void: keep",
         "K32.Q32.K432.Q32",
         {"2tN", "2tN", "1dN", "1cS", "", "", "", 'b', 5},
         20,
         'b',
         '0',
         true},
        {"thirteen: 3NT",
         "K32.Q32.K432.AJ2",
         {"2tN", "2tN", "1dN", "1cS", "", "", "", 'b', 5},
         22,
         't',
         '0'},
        {"a suit named before: 3NT, the suit reset",
         "K32.Q32.K432.AJ2",
         {"2tN", "2tN", "1dN", "1hS", "", "", "", 'h', 5},
         22,
         't',
         '0'},
    };
    for (const Row& r : rows) {
        check(r);
        EXPECT_EQ(ourHighestSuitBid(), 'b');
    }
}

// Partner's raise of our spades to two with 18 together, a low singleton diamond, A-K-Q-J of
// spades and two aces: the splinter four diamonds (a jump in a lower suit), noted with the
// bidder's letter and the short suit; without splinters, game in spades.
TEST_F(SixthCallStrainChoiceTest, SplinterOrGameAfterPartnersRaise) {
    struct SplinterRow {
        Flag splinters;
        char strain;
    };
    for (const SplinterRow s : {SplinterRow{1, 'd'}, SplinterRow{0, 's'}}) {
        g.nsSplinter = s.splinters;
        g.alertSplintB = 1;
        g.callAlertFlags[kAlertSplinterBid] = 0;
        clearOurJumpBid();
        check({"splinter switch",
               "AKQJ2.A32.2.5432",
               {"2sN", "2sN", "2sN", "1sS", "", "", "", 's', 5},
               18,
               s.strain,
               '4'});
        if (s.splinters) {
            EXPECT_EQ(g.auctionLetters[3], 'S');
            EXPECT_EQ(g.auctionLetters[4], 'd');
            EXPECT_EQ(g.callAlertFlags[kAlertSplinterBid], 1);
        } else {
            EXPECT_NE(ourSideMadeJumpBid(), 0);
        }
    }
    // A short suit ranking above our hearts is bid one level up, not two: three spades.
    g.nsSplinter = 1;
    check({"singleton spade over 2H",
           "2.AKQJ2.A432.432",
           {"2hN", "2hN", "2hN", "1hS", "", "", "", 'h', 5},
           18,
           's',
           '3'});
    EXPECT_EQ(g.auctionLetters[4], 's');
    // With thirteen together the raise is left alone.
    check({"thirteen",
           "AKQJ2.A32.2.5432",
           {"2sN", "2sN", "2sN", "1sS", "", "", "", 's', 5},
           13,
           'b',
           '0'});
}

// Partner's new suit over our hearts with no suit agreed: notrump without a void; with a void
// and no long strong suit, his diamonds (our suit from now on).
TEST_F(SixthCallStrainChoiceTest, PartnersNewSuitOverOurHearts) {
    const std::vector<Row> rows = {
        {"no void: notrump",
         "2.Q5432.QJ32.J54",
         {"2sN", "2sN", "2dN", "1hS", "", "", "", 'b', 5},
         20,
         't',
         '0'},
        {"a void: his diamonds",
         ".Q5432.QJ32.J543",
         {"2sN", "2sN", "2dN", "1hS", "", "", "", 'b', 5},
         20,
         'd',
         '0'},
    };
    for (const Row& r : rows) {
        check(r);
    }
    EXPECT_EQ(ourHighestSuitBid(), 'd');
}

// Their double of partner's three hearts in their own suit sends us back to our first suit;
// when our first call named no strain there is nothing to go back to, and the strain stays 'b'
// for the caller's own tests rather than a bid in no strain.
TEST_F(SixthCallStrainChoiceTest, BackToOurFirstSuitOnlyWhenItNamesOne) {
    struct Case {
        const char* savedA;
        char strain;
    };
    for (const Case& k : {Case{"1sS", 's'}, Case{"", 'b'}}) {
        SCOPED_TRACE(k.savedA);
        reach(southHolds("AQ432.2.K432.432"),
              {"3hD", "3hN", "3hN", k.savedA, "", "", "", 'b', 5}, 20);
        g.ewLastBidStrain = 'h';
        preamble();
        g.newBidLevel = '0';
        char strain = kNoStrain;
        sixthCallStrainChoice(strain);
        EXPECT_EQ(strain, k.strain);
    }
}

// Rule 17: partner's 4NT late in a slam auction with a suit agreed: the ace reply, only while
// he is on record as the 4NT asker; a 4NT of his not recorded as an ask gets no step answer.
TEST_F(SixthCallStrainChoiceTest, LateAceAskIsAnswered) {
    const LateAuction late = {"4tN", "4tN", "4tN", "1hS", "", "", "", 'h', 9};
    const Row rows[] = {
        {"two aces", "A432.A5432.32.32", late, 20, 'h', '5', false, 'N'},
        {"two aces, no asker on record", "A432.A5432.32.32", late, 20, kNoStrain, '0'},
    };
    for (const Row& r : rows) {
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.nsSlamAskState = ' ';
        check(r);
    }
}

}  // namespace
