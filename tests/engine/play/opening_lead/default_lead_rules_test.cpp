// The opening lead when no auction rule applies: the default rules on the leader's holdings,
// and the guarantee that a computer leader always leads a card of its hand.
#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/default_lead_rules.h"
#include "engine/play/opening_lead/opening_lead_driver.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefaultLeadTest : public RecordTest {
protected:
    // West leads against South's contract after a silent auction of the opponents; the
    // contract's suit is listed first, as the auction lists it.
    void westLeads(Suit trumps, char level) {
        startPlayForTest(kSouth, trumps, level);
        loadHandForEvaluation();
        countDealtSuitLengths();
        g.auctionSuits = {};
        g.auctionSuits[1] = trumps;
        g.trickWinningCard = {};
        g.ledCardRank = 0;
        g.logicErrorFlag = 0;
        g.curSuit = 0;
        g.curCardIndex = 0;
        g.forcedLeadCard = " ";
    }
    std::string cardAtCursor() const {
        if (g.curSuit < 1 || g.curSuit > 4 || g.curCardIndex < 1 || g.curCardIndex > 13) {
            return "none";
        }
        const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
        if (card.rank == 0) return "none";
        return std::string{"?SHCD"[card.suit], "?23456789TJQKA"[card.rank]};
    }
};

TEST_F(DefaultLeadTest, LeadFromTheLeadersHoldings) {
    struct Case {
        const char* name;
        std::string_view west;  // spades.hearts.diamonds.clubs
        Suit trumps;
        char level;
        std::string led;
    };
    const Case cases[] = {
        // Against notrump the opponents' system rules lead first: A-Q-J-x-x-x by the lead
        // table, the top of K-Q-J-x-x-x.
        {"long major A-Q-J at notrump", "AQJ753.K4.T93.52", kNoSuit, '3', "SQ"},
        {"long major K-Q-J at notrump", "KQJ642.K4.T93.52", kNoSuit, '3', "SK"},
        // A side singleton queen against a suit contract.
        {"side singleton", "Q8642.Q.T9753.52", kSpades, '4', "HQ"},
        // Three small trumps beside ace-king: the lead by auction type takes the ace first.
        {"three small trumps beside ace-king", "AK2.954.Q873.K52", kHearts, '4', "SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealHandTo(kWest, c.west));
        westLeads(c.trumps, c.level);
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
        EXPECT_EQ(g.trickWinningCard.seat, kWest);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(DefaultLeadTest, LeadAgainstNotrumpByTheOpponentsSystem) {
    // 3NT after a silent auction of the leader's side, no Stayman.
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        // Three points, no longest suit, a king doubleton: the king.
        {"king doubleton of a weak hand", "K4.8652.9753.642", "SK"},
        {"A-K-Q-T: the ace", "AKQT.842.753.642", "SA"},
        {"K-Q-J-x-x: the king", "KQJ63.842.75.642", "SK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealHandTo(kWest, c.west));
        westLeads(kNoSuit, '3');
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
    }
}

TEST_F(DefaultLeadTest, DefaultRulesAtNotrump) {
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        // Six cards and three playing tricks make nine: the second from A-Q-J, else the fourth.
        {"long major A-Q-J", "AQJ753.K4.T93.52", "SQ"},
        {"long major K-Q-J", "KQJ642.K4.T93.52", "S6"},
        // Two broken four-card suits: the later one, its fourth card.
        {"broken honour four-card suits", "KT52.A8.Q93.QT63", "C3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealHandTo(kWest, c.west));
        westLeads(kNoSuit, '3');
        g.curSeat = kWest;
        g.bidderSeat = kWest;
        Flag decided = 0;
        chooseLeadDefaultRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cardAtCursor(), c.led);
        EXPECT_EQ(g.trickWinningCard.seat, kWest);
    }
}

TEST_F(DefaultLeadTest, LeadAgainstANotrumpSlam) {
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        // Ace-king-x in clubs and spades: the minors are looked at first.
        {"ace-king-x, clubs before spades", "AK3.8642.T93.AK5", "CA"},
        {"Q-J-T: the queen", "8642.K42.QJT.975", "DQ"},
        {"four small: the fourth", "8642.J42.953.T75", "S2"},
        {"both majors of five: the fourth spade", "KT642.Q8753.9.T7", "S4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealHandTo(kWest, c.west));
        westLeads(kNoSuit, '6');
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
        EXPECT_EQ(g.ledCardSuit, g.curSuit);
    }
}

TEST_F(DefaultLeadTest, PartnersSuitAgainstNotrump) {
    // East, West's partner, bid 2H over North's 1H: a natural overcall, or a Michaels cue bid
    // showing spades.
    struct Case {
        const char* name;
        std::string_view west;
        bool michaels;
        std::string led;
    };
    const Case cases[] = {
        {"ace-king of five first", "AK853.42.J42.Q53", false, "SA"},
        {"low from K-x-x in partner's hearts", "Q853.K42.J42.Q53", false, "H2"},
        {"the cue bid shows spades: low from J-8-x", "J84.K42.Q942.Q53", true, "S4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealHandTo(kWest, c.west));
        westLeads(kNoSuit, '3');
        g.nsLastBid = {0, '1', kHeartLetter, 'N'};
        g.ewLastBid = {0, '2', kHeartLetter, 'E'};
        g.doublerLetter = '0';
        g.michaelsBidderLetter() = c.michaels ? 'E' : ' ';
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
    }
}

TEST_F(DefaultLeadTest, LeadAgainstASuitSlam) {
    struct Case {
        const char* name;
        std::string_view west;
        char level;
        std::string led;
    };
    const Case cases[] = {
        // An unbid side ace-king: the ace, before any auction test.
        {"ace-king at the six level", "AK53.962.J842.93", '6', "SA"},
        // A-Q-x beside trumps to the ten and a K-Q-J elsewhere: the king.
        {"safe sequence beside A-Q-x", "AQ5.T62.KQJ42.93", '6', "DK"},
        // A grand slam: Q-J-T leads the queen.
        {"Q-J-T against a grand slam", "QJT5.962.8742.93", '7', "SQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dealHandTo(kWest, c.west));
        westLeads(kHearts, c.level);
        playOpeningLead();
        EXPECT_EQ(cardAtCursor(), c.led);
    }
}

TEST_F(DefaultLeadTest, FirstUnbidSuitHeldReadsTheAuctionsOrder) {
    ASSERT_TRUE(dealHandTo(kWest, "8765.K42.T93.Q52"));
    westLeads(kHearts, '4');
    g.suitBidInAuction = {};
    g.suitBidInAuction[1] = 1;  // spades
    EXPECT_EQ(firstUnbidSuitHeld(), kHearts);
    g.suitBidInAuction[2] = 1;  // hearts
    EXPECT_EQ(firstUnbidSuitHeld(), kDiamonds);
    g.suitBidInAuction[3] = 1;  // diamonds
    EXPECT_EQ(firstUnbidSuitHeld(), kClubs);
    g.suitBidInAuction[4] = 1;  // clubs
    EXPECT_EQ(firstUnbidSuitHeld(), 0);
}

TEST_F(DefaultLeadTest, LeaderStillLeadsWhenTheDefaultRulesFindNothing) {
    // North-South bid all four suits (1S, 2D, 3C, 6H) and every suit is marked bid. West holds
    // five small trumps, kings in its three-card side suits and a small doubleton that the
    // slam rule passes over: neither the slam rules nor the default rules choose.
    const auto setUp = [this] {
        ASSERT_TRUE(dealHandTo(kWest, "K53.T9876.KQ3.32"));
        westLeads(kHearts, '6');
        g.nsLastBid = {0, '6', kHeartLetter, 'S'};
        g.nsSavedCallA = {0, '1', kSpadeLetter, 'N'};
        g.nsSavedCallD = {0, '2', kDiamondLetter, 'S'};
        g.nsSavedCallE = {0, '3', kClubLetter, 'N'};
        g.suitBidInAuction = {0, 1, 1, 1, 1};
        g.curSeat = kWest;
        g.bidderSeat = kWest;
    };
    setUp();
    Flag decided = 0;
    chooseLeadDefaultRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.logicErrorFlag, 1);
    for (Suit suit = 1; suit <= 4; ++suit) {
        EXPECT_TRUE(g.auctionSuits[1] == suit || g.auctionSuits[2] == suit ||
                    g.auctionSuits[3] == suit || g.auctionSuits[4] == suit)
            << "suit " << suit << " is listed";
    }

    // Through the opening-lead routine the lead by auction type leads first: with five
    // trumps and the long suit trumps, the card within the suit (the fourth trump), with
    // nothing left for the table to report.
    setUp();
    playOpeningLead();
    EXPECT_EQ(cardAtCursor(), "H7");
    EXPECT_EQ(g.trickWinningCard.seat, kWest);
    EXPECT_EQ(g.ledCardSuit, kHearts);
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(DefaultLeadTest, ComputerLeaderAlwaysLeadsACardOfItsHand) {
    // Shuffled deals in every strain and at every level: the lead is a card West holds, and
    // no logic error is left for the table to report.
    std::mt19937 random(20261212);
    std::string ranks = "AKQJT98765432";
    for (int deal = 0; deal < 40; ++deal) {
        std::string cards[4][4];
        std::vector<int> pack(52);
        for (int k = 0; k < 52; ++k) pack[k] = k;
        std::shuffle(pack.begin(), pack.end(), random);
        for (int seat = 0; seat < 4; ++seat) {
            std::sort(pack.begin() + seat * 13, pack.begin() + seat * 13 + 13);
            for (int k = 0; k < 13; ++k) {
                const int card = pack[seat * 13 + k];
                cards[seat][card / 13] += ranks[card % 13];
            }
        }
        std::string pbn = "N:";
        for (int seat = 0; seat < 4; ++seat) {
            if (seat > 0) pbn += ' ';
            pbn += cards[seat][0] + '.' + cards[seat][1] + '.' + cards[seat][2] + '.' + cards[seat][3];
        }
        ASSERT_TRUE(dealFromPbn(pbn));
        for (Suit trumps : {kNoSuit, kSpades, kHearts, kClubs, kDiamonds}) {
            for (char level : {'1', '3', '4', '6', '7'}) {
                SCOPED_TRACE(pbn + " strain " + std::to_string(trumps) + " level " + level);
                westLeads(trumps, level);
                playOpeningLead();
                EXPECT_NE(cardAtCursor(), "none");
                EXPECT_EQ(g.trickWinningCard.seat, kWest);
                EXPECT_EQ(g.logicErrorFlag, 0);
            }
        }
    }
}

}  // namespace
