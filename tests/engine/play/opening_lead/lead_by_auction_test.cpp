// The opening lead against a suit contract by the type of auction, and after partner's
// bidding: West leads against South's contract; North-South are the opponents.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/lead_by_auction.h"
#include "engine/play/opening_lead/opening_lead_driver.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// A recorded call: level, strain letter, caller letter; "" leaves the record blank.
struct Call {
    char level = ' ';
    char strain = ' ';
    char letter = ' ';
};

void store(CallChars& record, const Call& call) {
    record[kCallLevel] = call.level;
    record[kCallStrain] = call.strain;
    record[kCallLetter] = call.letter;
}

struct Auction {
    Call theirLast;      // North-South's last bid
    Call theirA;         // North-South's first saved call
    Call theirD;         // North-South's saved call D
    Call ourLast;        // East-West's last bid
    char theirTop = 'b'; // North-South's highest named suit
    char ourTop = 'b';
};

class LeadByAuctionTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        resetForNewDeal();
        resetAuctionState();
    }
    // West's hand (spades.hearts.diamonds.clubs) against South's contract; the contract's
    // suit is the first listed suit.
    // North's hand (dummy), when given, is dealt too; the rest of the pack goes to the others.
    void westLeads(std::string_view west, Suit trumps, char level, const Auction& a,
                   std::string_view north = {}) {
        if (north.empty()) {
            ASSERT_TRUE(dealHandTo(kWest, west));
        } else {
            ASSERT_TRUE(dealFromPbn("W:" + std::string(west) + " " + std::string(north) + " - -"));
        }
        startPlayForTest(kSouth, trumps, level);
        loadHandForEvaluation();
        countDealtSuitLengths();
        g.auctionSuits = {};
        g.auctionSuits[1] = trumps;
        store(g.nsLastBid, a.theirLast);
        store(g.nsSavedCallA, a.theirA);
        store(g.nsSavedCallD, a.theirD);
        store(g.ewLastBid, a.ourLast);
        g.sideHighestSuitNamed[1] = a.theirTop;
        g.sideHighestSuitNamed[2] = a.ourTop;
        g.curSuit = 0;
        g.curCardIndex = 0;
        g.trickWinningCard = {};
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
    std::string leadByAuction() {
        Flag decided = 1;
        chooseOpeningLeadByAuction(decided);
        if (!decided) return "none";
        EXPECT_EQ(g.trickWinningCard.seat, kWest);  // the lead is recorded for the table
        return cardAtCursor();
    }
};

TEST_F(LeadByAuctionTest, SuitAboveTheirTransferAtTheAdvancedLevel) {
    // Their first call in hearts, our side silent, the transfer marks noted: a spade, the
    // top from the queen up, else the lowest.
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        {"king-headed spades: the king", "K83.J4.QT976.852", "SK"},
        {"ten-headed spades: the lowest", "T83.J4.QT976.852", "S3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Auction a;
        a.theirLast = {'4', 'h', 'N'};
        a.theirA = {'2', 'h', 'N'};
        a.theirTop = 'h';
        westLeads(c.west, kHearts, '4', a);
        g.levelAdvanced = 1;
        g.auctionLetters[3] = 'S';  // the leader's right-hand opponent
        g.auctionLetters[4] = 'N';
        g.partnerContractStrain = kHearts;
        EXPECT_EQ(leadByAuction(), c.led);
        EXPECT_EQ(g.defencePlanSuit, kSpades);
        EXPECT_EQ(g.defencePlanFlag, 1);
    }
}

TEST_F(LeadByAuctionTest, TrumpLeadsWhenTheyBidOnOverUs) {
    struct Case {
        const char* name;
        std::string_view west;
        Suit trumps;
        char level;
        Auction auction;
        std::string led;
        Flag planFlag;
    };
    const Case cases[] = {
        // Their six hearts over our diamonds, ace-small of trumps: the small trump.
        {"ace-headed trumps at the six level", "K83.A4.QT976.852", kHearts, '6',
         {{'6', 'h', 'N'}, {'1', 'h', 'N'}, {}, {'5', 'd', 'E'}, 'h', 'd'}, "H4", 1},
        // Their four-spade opening over our three diamonds, three small trumps: the lowest.
        {"three small trumps against their pre-empt", "976.AK4.QT97.852", kSpades, '4',
         {{'4', 's', 'N'}, {'4', 's', 'N'}, {}, {'3', 'd', 'E'}, 's', 'd'}, "S6", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, c.trumps, c.level, c.auction);
        g.levelAdvanced = 1;
        EXPECT_EQ(leadByAuction(), c.led);
        EXPECT_EQ(g.leadMemo, c.trumps);
        EXPECT_EQ(g.defencePlanSuit, c.trumps);
        EXPECT_EQ(g.defencePlanSeat, kWest);
        EXPECT_EQ(g.defencePlanFlag, c.planFlag);
    }
}

TEST_F(LeadByAuctionTest, LowCardOfTheLongSuitShowsTheVoidAfterTheLeadersWeakJumpOvercall) {
    // West's weak jump overcall in spades against four hearts, void in clubs: the two of
    // spades asks partner for the club ruff. The letter noted for a gambling 3NT is not the
    // overcall's mark.
    struct Case {
        const char* name;
        char weakJumpOvercall;
        char gambling3Nt;
        bool lowSpade;
    };
    const Case cases[] = {
        {"West's weak jump overcall noted: the two of spades", 'W', '0', true},
        {"only a gambling 3NT letter for West: another lead", ' ', 'W', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads("QJ97532.84.K962.", kHearts, '4',
                  {{'4', 'h', 'N'}, {'1', 'h', 'S'}, {}, {'2', 's', 'W'}, 'h', 's'});
        g.levelAdvanced = 1;
        g.overcallMark = ' ';
        g.weakJumpOvercallLetter() = c.weakJumpOvercall;
        g.gambling3NtLetter() = c.gambling3Nt;
        const std::string led = leadByAuction();
        EXPECT_EQ(led == "S2" && g.signalSuit == kClubs, c.lowSpade) << led;
    }
}

// At the Advanced level their raised suit asks for a trump, but a single trump is no lead:
// the rules go on with the trump suit in hand, so the lowest club of Q-8-6-2 leads before
// the unbid diamonds' J-10-9.
TEST_F(LeadByAuctionTest, SingleTrumpAgainstTheirFit) {
    // Their hearts raised by dummy after its diamonds: at the Advanced level the auction asks
    // for a trump, but a single trump is no lead. No lead comes from the auction, and the
    // trump suit stays the suit in hand for the lead rules that follow.
    westLeads("8752.6.J742.T432", kHearts, '3',
              {{'3', 'h', 'N'}, {'1', 'h', 'S'}, {'2', 'd', 'N'}, {}, 'h', 'b'});
    g.levelAdvanced = 1;
    EXPECT_EQ(leadByAuction(), "none");
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(LeadByAuctionTest, TrumpAgainstTheirPartScoreCorrection) {
    struct Case {
        const char* name;
        std::string_view west;
        Auction auction;
        std::string led;
    };
    // Their one-level opening, then two of another suit: the top of Q-J-10, else the lowest.
    const Auction correction{{'2', 'd', 'S'}, {'1', 'c', 'N'}, {'2', 'h', 'N'}, {}, 'b', 'b'};
    // Their 1NT, then a part-score in a new suit: the lowest of three trumps.
    const Auction afterNotrump{{'2', 'h', 'S'}, {'1', 't', 'N'}, {'2', 's', 'N'}, {}, 'b', 'b'};
    const Case cases[] = {
        {"Q-J-10 of trumps: the queen", "K83.QJT5.T97.852", correction, "HQ"},
        {"Q-J-x of trumps: the lowest", "K83.QJ5.QT97.852", correction, "H5"},
        {"three small trumps after their 1NT", "K83.862.QT97.852", afterNotrump, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kHearts, '2', c.auction);
        EXPECT_EQ(leadByAuction(), c.led);
    }
    // The same 1NT auction in spades: three small trumps lead the lowest.
    westLeads("862.K83.QT97.852", kSpades, '2', afterNotrump);
    EXPECT_EQ(leadByAuction(), "S2");
    // At game the trump rules keep out.
    westLeads("862.K83.QT97.852", kSpades, '4', afterNotrump);
    EXPECT_EQ(leadByAuction(), "none");
}

TEST_F(LeadByAuctionTest, SideSingletonWhenTheyBidOn) {
    struct Case {
        const char* name;
        std::string_view west;
        char theirLevel;
        bool heartsListed;
        std::string led;
    };
    const Case cases[] = {
        {"singleton heart, small trumps", "862.5.KQT97.J852", '3', false, "H5"},
        // Not by the singleton rule; the long suit's rules lead the singleton beside three
        // small trumps instead of the king of K-Q-10-x-x.
        {"the singleton is in a listed suit", "862.5.KQT97.J852", '3', true, "H5"},
        {"they stopped at the one level", "862.5.KQT97.J852", '1', false, "H5"},
        // With the ten of trumps no ruff is sought: the king of the long suit.
        {"the top trump is the ten", "T62.5.KQT97.J852", '3', false, "DK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Auction a;
        a.theirLast = {c.theirLevel, 's', 'N'};
        westLeads(c.west, kSpades, '3', a);
        g.bidderPoints = 12;  // too strong for the later singleton rule
        if (c.heartsListed) g.auctionSuits[2] = kHearts;
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, HonourSequencesAndPairs) {
    // Four spades after a silent auction; hearts listed only where said.
    struct Case {
        const char* name;
        std::string_view west;
        bool advanced;
        bool heartsListed;
        std::string led;
    };
    const Case cases[] = {
        // A-K-x beside K-Q-J-x: the solid sequence is the safer lead.
        {"K-Q-J before a short ace-king", "8642.AK7.T9.KQJ4", false, false, "CK"},
        {"ace-king alone: the ace", "8642.AK7.T93.Q84", false, false, "HA"},
        {"ace-king with the ten of trumps at the advanced level: the king", "T642.AK7.983.Q84",
         true, false, "HK"},
        // No sequence: king-queen and length in their suit.
        {"K-Q-x-x in a listed suit", "862.KQ73.T93.Q84", false, true, "HK"},
        // No sequence and nothing listed: the top of K-Q-10 against game.
        {"broken sequence K-Q-10", "862.KQT3.983.Q84", false, false, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kSpades, '4', Auction{});
        g.levelAdvanced = c.advanced ? 1 : 0;
        if (c.heartsListed) g.auctionSuits[2] = kHearts;
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, WeakHandLeadsAnUnbidSingletonOverALowSequence) {
    // Four spades after a silent auction, three points and two small trumps: the singleton
    // club goes in place of the jack from J-10-9; with a better hand the sequence stays.
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        {"three points: the singleton", "86.JT94.Q87532.4", "C4"},
        {"eight points: the sequence", "86.JT94.KQ8753.4", "HJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kSpades, '4', Auction{});
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, LengthAndShape) {
    // A silent auction of ours, no sequence to lead.
    struct Case {
        const char* name;
        std::string_view west;
        Suit trumps;
        std::string led;
    };
    const Case cases[] = {
        {"A-9-x-x-x-x: the ace", "A97643.82.T95.Q4", kHearts, "SA"},
        {"exactly Q-J-10 of trumps: the queen", "QJT.8642.K953.74", kSpades, "SQ"},
        {"a singleton of a modest hand", "8642.5.KJT97.Q85", kSpades, "H5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, c.trumps, '4', Auction{});
        g.bidderPoints = 8;
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, SingletonAfterTheirStayman) {
    // Four spades after their Stayman, a weak long suit: a low unbid singleton first; with
    // only a singleton king (no low one to pick), the king is still led as the singleton.
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        {"a low singleton heart", "8642.5.97654.Q85", "H5"},
        {"a singleton king of hearts", "8642.K.97654.Q85", "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kSpades, '4', Auction{});
        g.bidderPoints = 8;
        g.nsAskedStayman = 1;
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, TheDriverLeadsByAuctionType) {
    // The trump queen from Q-J-10 against their corrected part-score, through the driver.
    westLeads("K83.QJT5.T97.852", kHearts, '2',
              {{'2', 'd', 'S'}, {'1', 'c', 'N'}, {'2', 'h', 'N'}, {}, 'b', 'b'});
    playOpeningLead();
    EXPECT_EQ(cardAtCursor(), "HQ");
    EXPECT_EQ(g.trickWinningCard.seat, kWest);
}

TEST_F(LeadByAuctionTest, AfterPartnersBidding) {
    struct Case {
        const char* name;
        std::string_view west;
        bool partnerDoubled;
        std::string led;
    };
    const Case cases[] = {
        // Partner doubled their four spades: the second trump from three, the fourth from four.
        {"K-7-3 of trumps after partner's double", "K73.AJ4.QT97.852", true, "S7"},
        {"K-7-5-3 of trumps after partner's double", "K753.AJ4.QT97.85", true, "S3"},
        // No double: the top of the king-queen-jack in an unbid suit.
        {"K-Q-J sequence in an unbid suit", "853.742.T96.KQJ4", false, "CK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kSpades, '4', {{'4', 's', 'N'}, {'1', 's', 'N'}, {}, {}, 's', 'b'});
        g.seatFlagJ[kEast] = c.partnerDoubled ? 1 : 0;
        Flag decided = 0;
        chooseLeadAfterConventionalBid(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cardAtCursor(), c.led);
        EXPECT_EQ(g.trickWinningCard.seat, kWest);
    }
}

TEST_F(LeadByAuctionTest, LongestSuitAndItsShortSuits) {
    // Four hearts after their one-heart opening, our side silent, no sequence to lead.
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        // King-fifth gives the jack by the lead table; a small doubleton is led instead.
        {"K-J-10-x-x beside a small doubleton", "KJT73.864.Q72.95", "C9"},
        // The jack is a second card from a broken suit: a doubleton up to the queen instead.
        {"K-J-10-x-x beside queen doubleton", "KJT73.864.Q7.953", "DQ"},
        // No side doubleton at all: the jack stands.
        {"K-J-10-x-x and a trump doubleton", "KJT73.86.Q72.953", "SJ"},
        // No sequence or table card: fourth best of the long suit.
        {"K-J-x-x-x: the fourth best", "KJ753.86.Q72.J43", "S5"},
        // An honour with small cards: a small unbid three-card suit instead.
        {"K-8-x-x-x beside three small", "K8753.86.972.QJ4", "D7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kHearts, '4', {{'4', 'h', 'N'}, {'1', 'h', 'S'}, {}, {}, 'h', 'b'});
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, LongSuitWithoutATableCard) {
    // A long suit the lead-card table does not cover, our side silent.
    struct Case {
        const char* name;
        std::string_view west;
        Suit trumps;
        char level;
        Auction auction;
        bool heartsListed;
        std::string led;
    };
    const Auction theirThreeSpades{{'3', 's', 'N'}, {}, {}, {}, 'b', 'b'};
    const Auction theirHearts{{'4', 'h', 'S'}, {'1', 'h', 'N'}, {}, {}, 'h', 'b'};
    const Auction theirSpades{{'4', 's', 'S'}, {'1', 's', 'N'}, {}, {}, 's', 'b'};
    const Case cases[] = {
        // The top of T-9-7-x-x is led as a broken sequence; the singleton beside three small
        // trumps still goes first, as it does beside the table's K-Q-10-x-x.
        {"T-9-7-x-x and a singleton beside small trumps", "862.5.T9743.J852", kSpades, '3',
         theirThreeSpades, true, "H5"},
        {"T-9-7-x-x and a singleton beside the ten of trumps", "T62.5.T9743.J852", kSpades, '3',
         theirThreeSpades, true, "DT"},
        // No doubleton to lead and partner silent: the unbid ace doubleton.
        {"K-x-x-x-x beside an ace doubleton", "K8643.752.A5.974", kHearts, '4', theirHearts,
         false, "DA"},
        // Fourth best of a weak six-card suit stands; K-J-10-x elsewhere does not take over
        // the card already chosen.
        {"9-x-x-x-x-x beside K-J-10-x", "852.KJT6.976432.", kSpades, '4', theirSpades, false,
         "D4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, c.trumps, c.level, c.auction);
        g.bidderPoints = 12;  // too strong for the singleton rules before the long suit's
        if (c.heartsListed) g.auctionSuits[2] = kHearts;
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, NoSingleLongestSuit) {
    // Four hearts, declarer's rebid of their heart suit; two four-card suits of equal length.
    struct Case {
        const char* name;
        std::string_view west;
        char theirFirstStrain;
        std::string led;
    };
    const Case cases[] = {
        // K-J-10-x with another four-card suit: the jack.
        {"K-J-10-x", "KJT4.86.Q742.J43", 'd', "SJ"},
        // The same after their one-heart opening rebid: a trump, the second from two.
        {"K-J-10-x against their rebid hearts", "KJT4.86.Q742.J43", 'h', "H6"},
        // Honours with small cards and no better lead: the second of two small trumps.
        {"K-x-x-x and Q-x-x-x", "K875.86.Q742.J43", 'd', "H6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kHearts, '4',
                  {{'4', 'h', 'S'}, {'1', c.theirFirstStrain, 'N'}, {}, {}, 'h', 'b'});
        for (Suit suit = 1; suit <= 4; ++suit) {
            int held = 0;
            while (held < 13 && g.handCards[kWest][suit][held + 1].rank != 0) ++held;
            g.actingHeldCounts[suit] = held;
        }
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, TenFourthOfTrumpsAgainstTheirNotrumpBidding) {
    // Their 3NT corrected to four spades: with ten-fourth of trumps the fourth trump replaces
    // the king of K-Q-J; with nine-fourth the king stands.
    struct Case {
        const char* name;
        std::string_view west;
        std::string led;
    };
    const Case cases[] = {
        {"ten-fourth of trumps", "T863.KQJ4.752.93", "S3"},
        {"nine-fourth of trumps", "9863.KQJ4.752.93", "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads(c.west, kSpades, '4', {{'3', 't', 'N'}, {'1', 's', 'S'}, {}, {}, 's', 'b'});
        EXPECT_EQ(leadByAuction(), c.led);
    }
}

TEST_F(LeadByAuctionTest, TenFourthOfTrumpsOnlyInTheLeadersOwnHand) {
    // After an undo back to the opening lead the evaluated hand may still be another seat's:
    // here dummy's ten-fourth of spades while West holds a single spade. No second or fourth
    // trump is led from West's one trump; the king of K-Q-J stands.
    westLeads("3.KQJ4.7652.T982", kSpades, '4',
              {{'3', 't', 'N'}, {'1', 's', 'S'}, {}, {}, 's', 'b'}, "T862.A53.AKQ3.A5");
    g.workHandSeat = kNorth;
    loadHandForEvaluation();
    countDealtSuitLengths();
    g.curSeat = kWest;
    EXPECT_EQ(leadByAuction(), "HK");
}

TEST_F(LeadByAuctionTest, TheirRepeatedSuitAsksForPartnersSwitch) {
    // Their diamonds opened and rebid, four spades reached; five diamonds and the heart ace
    // with two trumps: a diamond, asking partner for a heart.
    westLeads("86.A74.97642.J83", kSpades, '4',
              {{'4', 's', 'S'}, {'1', 'd', 'N'}, {'2', 'd', 'N'}, {}, 's', 'b'});
    const std::string led = leadByAuction();
    EXPECT_EQ(led.substr(0, 1), "D");
    EXPECT_EQ(g.signalSuit, kHearts);
}

TEST_F(LeadByAuctionTest, TheirRepeatedSuitLedFromTheAceOverDummysSingleton) {
    // Declarer's diamonds opened and rebid, four hearts reached; five diamonds to the ace-queen,
    // the club ace, and dummy's single diamond: the club ace is shown and no card of diamonds
    // signals it over hearts as trumps, so the card is the chooser's top card, the diamond ace
    // (not a card the cursor was left on by earlier rules).
    struct Case {
        const char* name;
        int leftAtCursor;
    };
    const Case cases[] = {
        {"cursor left beyond the suit", 13},
        {"cursor left on a small diamond", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads("96.853.AQT74.A52", kHearts, '4',
                  {{'4', 'h', 'S'}, {'1', 'd', 'S'}, {'2', 'd', 'S'}, {}, 'h', 'b'},
                  "KQ84.AQ72.5.KJ93");
        g.curCardIndex = c.leftAtCursor;
        EXPECT_EQ(leadByAuction(), "DA");
        EXPECT_EQ(g.signalSuit, kClubs);
    }
}

TEST_F(LeadByAuctionTest, StrongOpeningOfOursAsksForATrump) {
    // Our side opened strong and they bought it at the four level: the second of three trumps.
    westLeads("K73.AJ4.QT97.852", kSpades, '4', {{'4', 's', 'N'}, {'1', 's', 'N'}, {}, {}, 's', 'b'});
    g.ewStrongOpeningMark = 1;
    Flag decided = 0;
    chooseLeadAfterConventionalBid(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(cardAtCursor(), "S7");
}

TEST_F(LeadByAuctionTest, TransferSuitOverTheLeadersNotrump) {
    // The leader's 1NT after partner's first call of two diamonds: with the auction marked,
    // the heart suit the transfer showed, four small giving the second; unmarked, the top of
    // the diamond sequence.
    struct Case {
        const char* name;
        bool marked;
        std::string led;
    };
    const Case cases[] = {
        {"auction marked: the transfer suit", true, "H7"},
        {"auction unmarked: the diamond sequence", false, "DK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westLeads("863.9752.KQJ4.83", kSpades, '4',
                  {{'4', 's', 'N'}, {'1', 's', 'N'}, {}, {'1', 't', 'W'}, 's', 'b'});
        store(g.ewSavedCallA, {'2', 'd', 'E'});
        g.auctionFlagB = c.marked ? 1 : 0;
        Flag decided = 0;
        chooseLeadAfterConventionalBid(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cardAtCursor(), c.led);
    }
}

TEST_F(LeadByAuctionTest, TheDriverLeadsTheirRepeatedSuitWithTheTrumpAce) {
    // Their hearts opened and rebid, four spades bid by the leader's right-hand opponent; the
    // trump ace, two aces and four hearts: a heart, the lowest with no switch to show.
    westLeads("A73.A864.975.842", kSpades, '4',
              {{'4', 's', 'S'}, {'1', 'h', 'N'}, {'2', 'h', 'N'}, {}, 's', 'b'});
    g.curCardIndex = 2;  // a card left at the cursor by earlier rules does not stand
    playOpeningLead();
    EXPECT_EQ(cardAtCursor(), "H4");
    EXPECT_EQ(g.trickWinningCard.seat, kWest);
}

}  // namespace
