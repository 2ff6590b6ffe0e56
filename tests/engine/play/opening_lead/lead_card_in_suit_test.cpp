// The card within the lead suit, the club lead after partner's double of two clubs, the
// lead-card table by holding, the choice between two equal suits or of a 4-4-4-1 hand, the
// lead picks, and the lead memory.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/equal_length_pair.h"
#include "engine/play/opening_lead/four_four_four_one.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/partners_suit_lead.h"
#include "engine/play/opening_lead/lead_card_by_holding.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// Deals West a hand written as text, sets up the shared state g, calls one lead rule and compares
// the card or suit it settles on with the expected one. In this fixture westHolds has to run
// first, since it deals and resets; the auction details a rule reads are filled in after it. Many
// rules answer through a decided flag and the cursor, curSuit and curCardIndex, which cardAtCursor
// turns into text. The last two tests use a plain fixture for the remembered lead rank and the
// unbid suit.
class LeadCardInSuitTest : public RecordTest {
protected:
    // West on lead against South's contract, with its hand under evaluation and counted;
    // the auction listed no suit.
    void westHolds(std::string_view hand, Suit trumps, char level = '4') {
        ASSERT_TRUE(dealHandTo(kWest, hand));
        startPlayForTest(kSouth, trumps, level);
        // The acting seat is set before the hand is loaded and counted. curSuit is not reset here,
        // so a test whose rule starts from it sets it after this call.
        g.curSeat = kWest;
        g.bidderSeat = kWest;
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        g.auctionSuits = {};
        g.curCardIndex = 0;
    }
    // The card at the cursor as suit and rank letters, "none" off the hand.
    std::string cardAtCursor() const {
        // Suits and cards count from 1, so a cursor still at 0 reads as none. The rank test below
        // catches an empty slot inside the limits, such as slot 4 of K-8-4.
        if (g.curSuit < 1 || g.curSuit > 4 || g.curCardIndex < 1 || g.curCardIndex > 13) {
            return "none";
        }
        const TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
        if (card.rank == 0) return "none";
        return std::string{"?SHCD"[card.suit], "?23456789TJQKA"[card.rank]};
    }
};

TEST_F(LeadCardInSuitTest, CardWithinTheSpadeSuit) {
    // Spades are the suit led; hearts are trumps unless the case plays notrump.
    struct Case {
        const char* name;
        std::string_view hand;  // spades.hearts.diamonds.clubs
        bool notrump;
        std::string led;  // "none": left to the calling rule
    };
    // Several rows are near twins that pin one condition. K-8-4 leads the four beside J-6-2 of
    // hearts but is declined beside 9-6-2; A-Q-J-5 changes from the ace to the queen at notrump,
    // and a fifth spade makes the rule decline.
    const Case cases[] = {
        {"A-K-x: the ace", "AK3.K842.9753.Q5", false, "SA"},
        {"K-Q-J-x: the king", "KQJ4.K42.9753.52", false, "SK"},
        {"K-J-T-x: the jack", "KJT4.K42.9753.52", false, "SJ"},
        {"A-Q-J-x in a suit contract: the ace", "AQJ5.K42.9753.Q5", false, "SA"},
        {"A-Q-J-x at notrump: the queen", "AQJ5.K42.9753.Q5", true, "SQ"},
        {"A-Q-J-x-x: left to the rule", "AQJ52.K42.975.Q5", false, "none"},
        {"T-8-6-5-3: the fourth", "T8653.K42.975.Q5", false, "S5"},
        {"K-8-4 beside J-6-2 of trumps: low", "K84.J62.A9753.Q5", false, "S4"},
        {"K-8-4 beside 9-6-2 of trumps: not away from the king", "K84.962.AJ753.Q5", false, "none"},
        {"J-8-4: low", "J84.AQ2.K9753.Q5", false, "S4"},
        {"J-8-4 beside a short ten-high suit", "J84.AQ2.K975.T73", false, "none"},
        {"A-8-4 in a suit contract: the ace", "A84.Q62.K9753.Q5", false, "SA"},
        {"A-8-4 at notrump: low", "A84.Q62.K9753.Q5", true, "S4"},
        {"A-K-x-x: left to the rule", "AK32.K84.9753.Q5", false, "none"},
        {"a doubleton: left to the rule", "K8.AJ42.97653.Q5", false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand, c.notrump ? kNoSuit : kHearts);
        g.curSuit = kSpades;
        Flag decided = 0;
        chooseLeadCardInSuit(decided);
        EXPECT_EQ(decided != 0 ? cardAtCursor() : std::string("none"), c.led);
    }
}

TEST_F(LeadCardInSuitTest, ClubLeadAfterPartnersDoubleOfTwoClubs) {
    struct Case {
        std::string_view hand;
        std::string led;
    };
    // The king doubleton turns on its small card: K-2 leads the two, K-3 the king. Q-8-5-3 leads
    // its lowest, while Q-J-4 and K-J-T lead the higher of the touching honours. The last hand is
    // void in clubs.
    const Case cases[] = {
        {"9876.8765.432.K2", "C2"}, {"9876.8765.432.K3", "CK"}, {"9876.876.432.QJ4", "CQ"},
        {"9876.876.432.KJT", "CJ"}, {"987.876.432.Q853", "C3"}, {"98765.8765.5432.", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand));
        westHolds(c.hand, kNoSuit);
        g.curSuit = 0;
        // Starts at 1, unlike in the other tests, so a 0 afterwards can only come from the rule
        // clearing the flag itself.
        Flag decided = 1;
        leadClubAfterPartnerDoubledTwoClubs(decided);
        EXPECT_EQ(decided != 0 ? cardAtCursor() : std::string("none"), c.led);
        if (decided) {
            EXPECT_EQ(g.trickWinningCard.suit, kClubs);
        }
    }
}

TEST_F(LeadCardInSuitTest, LeadCardByHolding) {
    // The suit led is spades; hearts trumps unless notrump.
    struct Case {
        const char* name;
        std::string_view hand;
        bool notrump;
        char level;
        std::string led;
    };
    // chooseLeadCardInSuit left the A-K-3-2 hand undecided in a heart contract; this rule leads
    // the ace from it, and at notrump the fourth card, the two. Counted the same way, Q-J-7-4-2
    // gives the four. The level matters too: the same singleton is led at '4' and declined at '6'.
    const Case cases[] = {
        {"A-K-x-x in a suit contract: the ace", "AK32.K84.9753.Q5", false, '4', "SA"},
        {"A-K-x-x at notrump: the fourth", "AK32.K84.9753.Q5", true, '3', "S2"},
        {"A-K-Q-J: the ace at notrump", "AKQJ.K84.9753.Q5", true, '3', "SA"},
        {"A-K-Q-J: the king in a suit contract", "AKQJ.K84.9753.Q5", false, '4', "SK"},
        {"K-Q-J-x-x: the king", "KQJ52.K84.975.Q5", false, '4', "SK"},
        {"Q-J-7-4-2 at notrump: the fourth", "QJ742.K84.975.Q5", true, '3', "S4"},
        {"a side singleton at the four level", "5.K842.QJ9753.Q5", false, '4', "S5"},
        {"a side singleton at the six level: no lead", "5.K842.QJ9753.Q5", false, '6', "none"},
        {"A-K doubleton at notrump: no lead", "AK.K842.QJ975.Q5", true, '3', "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand, c.notrump ? kNoSuit : kHearts, c.level);
        g.curSuit = kSpades;
        Flag decided = 0;
        leadCardByHolding(decided);
        EXPECT_EQ(decided != 0 ? cardAtCursor() : std::string("none"), c.led);
    }
}

TEST_F(LeadCardInSuitTest, EqualLengthPairs) {
    struct Case {
        std::string_view hand;
        std::string pair;
        bool fiveOrSix;
    };
    // Three four-card suits do not simply give the first two: 4-4-4-1 answers sh, but 1-4-4-4
    // answers hc and skips diamonds. The 3-3-4-3 hand answers xx, so equal three-card suits are no
    // pair. A 4-4 pair is named yet leaves fiveOrSix false.
    const Case cases[] = {
        {"AK32.Q432.5432.2", "sh", false},   {"2.AK32.Q432.5432", "hc", false},
        {"AK32.Q43.5432.32", "sd", false},   {"AK32.Q43.5.J5432", "xx", false},
        {"AK432.QT432.5.J5", "sh", true},    {"AKQ432.AKQ432.2.", "sh", true},
        {"432.Q43.J543.K54", "xx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand));
        westHolds(c.hand, kNoSuit, '3');
        EXPECT_EQ(equalLengthSuitPair(), c.pair);
        EXPECT_EQ(hasEqualFiveOrSixCardPair(), c.fiveOrSix);
    }
}

TEST_F(LeadCardInSuitTest, SuitOfAnEqualPair) {
    struct Case {
        const char* name;
        std::string_view hand;
        Suit listed;
        Suit expected;
    };
    // A432.Q432.K32.32 appears twice with only the listed suit changed: hearts is chosen when none
    // is listed, spades once hearts stands in auctionSuits.
    const Case cases[] = {
        {"spades A-J beside diamonds K: spades", "AJ32.Q54.K432.32", 0, kSpades},
        {"spades A-T beside diamonds Q: diamonds", "AT32.K54.Q432.32", 0, kDiamonds},
        {"spades ace without the king, hearts no ace: hearts", "A432.Q432.K32.32", 0, kHearts},
        {"hearts listed: spades", "A432.Q432.K32.32", kHearts, kSpades},
        {"a run from the ten in hearts", "A432.T984.K32.32", 0, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand, kNoSuit, '3');
        g.auctionSuits[1] = c.listed;
        // Clubs is no row's expected answer, so the check after the call shows that the chooser
        // returns its suit without moving the cursor.
        g.curSuit = kClubs;
        EXPECT_EQ(chooseSuitOfEqualPair(), c.expected);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(LeadCardInSuitTest, LeadSuitOfAFourFourFourOneHand) {
    struct Case {
        const char* name;
        std::string_view hand;
        std::string pattern;
        Suit expected;
    };
    // The third hand shows the fallback: no rule picks a suit, so the first letter of shd decides
    // and spades is returned. The last hand is 5-4-3-1, which gives a pattern of two blanks and
    // suit 0 for no choice.
    const Case cases[] = {
        {"ace-king-queen run in spades", "AKQ2.8642.9753.5", "shd", kSpades},
        {"singleton diamond", "AKQ2.8642.5.9753", "shc", kSpades},
        {"no rule and no points: the first suit", "8642.7532.9643.A", "shd", kSpades},
        {"not three four-card suits", "AKQ32.8642.975.5", "  ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand, kNoSuit, '3');
        g.curSuit = kHearts;
        EXPECT_EQ(fourCardSuitsPattern(), c.pattern);
        EXPECT_EQ(chooseLeadFromFourFourFourOne(), c.expected);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(LeadCardInSuitTest, LeadInPartnersSuit) {
    // Spades are trumps; East, West's partner, bid 2H.
    struct Case {
        const char* name;
        std::string_view hand;
        std::string led;
    };
    // The first two rows hold the same K-8-4 of hearts and differ only in the minors. Beside Q-7-5
    // of diamonds West leads the four of hearts; beside the doubleton Q-7 it leads the queen of
    // diamonds instead.
    const Case cases[] = {
        {"low from K-8-4 in partner's suit", "J52.K84.Q75.9863", "H4"},
        {"an unbid doubleton instead", "J52.K84.Q7.98653", "DQ"},
        {"touching honours in partner's suit: the top", "J52.QJ4.Q75.9863", "HQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand, kSpades);
        // The characters after the first are level, strain and bidder. The E makes this East's
        // bid, and so hearts partner's suit rather than West's own.
        g.ewLastBid = {0, '2', kHeartLetter, 'E'};
        g.doublerLetter = '0';
        Flag decided = 0;
        leadInPartnersSuitRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cardAtCursor(), c.led);
        // chosenSuit and curSuit are separate records of the suit led, and the rule has to leave
        // them in agreement.
        EXPECT_EQ(g.chosenSuit, g.curSuit);
    }
}

TEST_F(LeadCardInSuitTest, SuitsNamedByDummyAndDeclarer) {
    // West leads against South's 4S; North is dummy. Each row gives the opponents' last bid
    // and their saved calls A and D.
    struct Case {
        const char* name;
        CallChars last, callA, callD;
        bool weakTwos;
        Flag flagB;
        Suit suit;
        bool byDummy, byDeclarer;
    };
    const CallChars none{};
    const Case cases[] = {
        // Dummy's two clubs in a weak-two system is artificial: dummy showed no clubs.
        {"dummy's artificial two clubs", {0, '2', kClubLetter, 'N'}, {0, '2', kClubLetter, 'N'},
         none, true, 0, kClubs, false, false},
        {"dummy's natural two clubs", {0, '2', kClubLetter, 'N'}, {0, '2', kClubLetter, 'N'},
         none, false, 0, kClubs, true, false},
        // Dummy's first suit counts only while flag B is clear, even when dummy rebid it.
        {"dummy's rebid hearts, flag B set", {0, '4', kSpadeLetter, 'S'},
         {0, '1', kHeartLetter, 'N'}, {0, '2', kHeartLetter, 'N'}, false, 1, kHearts, false, false},
        {"dummy's rebid hearts, flag B clear", {0, '4', kSpadeLetter, 'S'},
         {0, '1', kHeartLetter, 'N'}, {0, '2', kHeartLetter, 'N'}, false, 0, kHearts, true, false},
        // Declarer's diamonds over dummy's weak-two two clubs still count when declarer bid
        // them again.
        {"declarer's diamonds bid twice", {0, '2', kClubLetter, 'N'},
         {0, '1', kDiamondLetter, 'S'}, {0, '3', kDiamondLetter, 'S'}, true, 0, kDiamonds, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds("T8642.K42.975.Q5", kSpades);
        g.dummyLetter = 'N';
        // Filled in after westHolds so that its set-up cannot overwrite them. The last character
        // of each call, N or S, tells dummy's calls from declarer's.
        g.nsLastBid = c.last;
        g.nsSavedCallA = c.callA;
        g.nsSavedCallD = c.callD;
        g.nsTwoWeakBid = c.weakTwos ? 1 : 0;
        g.auctionFlagB = c.flagB;
        // Both questions concern the same suit, so a row also shows that a suit named by one hand
        // is not credited to the other.
        EXPECT_EQ(dummyNamedSuitInAuction(c.suit), c.byDummy);
        EXPECT_EQ(declarerBidSideSuit(c.suit), c.byDeclarer);
    }
}

TEST_F(LeadCardInSuitTest, TrumpLeadByParity) {
    struct Case {
        std::string_view hand;  // hearts are trumps
        std::string led;
    };
    // Three small trumps lead the middle one, the six from 8-6-4; four lead the lowest, the two
    // from 8-6-4-2. K-Q-4 is also three cards, but there the king is led.
    for (const Case& c : {Case{"A975.864.KQ32.J5", "H6"}, Case{"A97.8642.KQ32.J5", "H2"},
                          Case{"A975.KQ4.T832.J5", "HK"}}) {
        SCOPED_TRACE(std::string(c.hand));
        westHolds(c.hand, kHearts);
        Flag decided = 0;
        leadTrumpByParity(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cardAtCursor(), c.led);
    }
}

TEST_F(LeadCardInSuitTest, LeadCardInTheChosenSuit) {
    struct Case {
        std::string_view hand;
        Suit trumps;
        std::string led;
    };
    // The rule returns no flag, so the cursor alone shows the result. From T-8-6-4-2 the fourth
    // card is the four; A-8-4 leads the ace against hearts and the four at notrump.
    for (const Case& c : {Case{"T8642.K42.975.Q5", kNoSuit, "S4"},
                          Case{"QJ4.K842.9753.Q5", kNoSuit, "SQ"},
                          Case{"A84.K842.9753.Q5", kHearts, "SA"},
                          Case{"A84.K842.9753.Q5", kNoSuit, "S4"}}) {
        SCOPED_TRACE(std::string(c.hand));
        westHolds(c.hand, c.trumps);
        g.chosenSuit = kSpades;
        setLeadCardInChosenSuit();
        EXPECT_EQ(cardAtCursor(), c.led);
    }
}

TEST_F(LeadCardInSuitTest, UnbidShortSuitForARuff) {
    // Clubs are trumps; spades J-x, hearts T-x, diamonds Q-x.
    westHolds("J4.T3.Q5.9876542", kClubs);
    Flag decided = 0;
    // With false only hearts, headed by the ten, qualifies: once it is listed the next call finds
    // nothing, although spades J-4 and diamonds Q-5 are just as short. Passing true admits the
    // jack, and spades is picked.
    pickUnbidShortSuit(false, 2, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    g.auctionSuits[1] = kHearts;
    decided = 0;
    pickUnbidShortSuit(false, 2, decided);
    EXPECT_EQ(decided, 0);
    pickUnbidShortSuit(true, 2, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);  // J-x is below the queen
}

}  // namespace

// The lead memory and the auction's unbid suit, read by the later play.
namespace {

class LeadMemoryTest : public RecordTest {};

TEST_F(LeadMemoryTest, LeadRankIsRememberedBySeatAndSuit) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    loadHandsForPlay();
    // West's clubs (7-6-5): row West, column clubs of the N, S, W, E by S, H, D, C cells.
    g.curSeat = kWest;
    g.curSuit = kClubs;
    // Slots count from 1 at the top of the suit, but the value stored is the rank: slot 1 of 7-6-5
    // is the seven, rank 6, and slot 3 is the five, rank 4.
    g.curCardIndex = 1;
    rememberLeadRankBySeatAndSuit();
    EXPECT_EQ(g.seatSuitSignalTable[3][4].first, 6);  // the seven
    // North's diamonds (7-6-5): row North, column diamonds.
    g.curSeat = kNorth;
    g.curSuit = kDiamonds;
    g.curCardIndex = 3;
    rememberLeadRankBySeatAndSuit();
    EXPECT_EQ(g.seatSuitSignalTable[1][3].first, 4);  // the five
    // A cursor off the hand writes nothing.
    g.curSuit = 0;
    rememberLeadRankBySeatAndSuit();
    // Suit 0 was tried with a valid seat; now the suit is valid and seat 0 alone has to stop the
    // write.
    g.curSeat = 0;
    g.curSuit = kClubs;
    rememberLeadRankBySeatAndSuit();
    EXPECT_EQ(g.seatSuitSignalTable[3][4].first, 6);
}

TEST_F(LeadMemoryTest, UnbidSuitAgainstNotrumpIsNeverAMajor) {
    ASSERT_TRUE(dealHandTo(kWest, "KJ32.Q432.J32.32"));
    startPlayForTest(kSouth, kNoSuit, '3');
    g.curSeat = kWest;
    g.bidderSeat = kWest;
    g.auctionSuits = {};
    g.chosenSuit = 0;
    // chosenSuit means nothing unless a pick succeeded, hence ASSERT here. Clubs comes first
    // although West holds only two of them.
    ASSERT_TRUE(pickUnbidSuitForLead());
    EXPECT_EQ(g.chosenSuit, kClubs);
    g.auctionSuits[1] = kClubs;
    ASSERT_TRUE(pickUnbidSuitForLead());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    g.auctionSuits[2] = kDiamonds;
    // Spades and hearts are unbid and four cards long, yet once both minors are listed the answer
    // is false rather than a major.
    EXPECT_FALSE(pickUnbidSuitForLead());
}

}  // namespace
