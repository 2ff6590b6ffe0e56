#include "engine/game/user_double.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// How the double was read, as the marks it leaves show.
enum class Reading {
    Takeout,  // recorded with the competitive-double flag, without the seat's has-doubled flag
    Penalty,  // recorded with the seat's has-doubled flag
    Plain,    // recorded with neither
    Refused,  // nothing recorded
};

std::string readingName(Reading r) {
    switch (r) {
        case Reading::Takeout:
            return "take-out";
        case Reading::Penalty:
            return "penalty";
        case Reading::Plain:
            return "plain";
        default:
            return "refused";
    }
}

class UserDoubleTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        g.levelIntermediate = 1;
    }

    // The calls in turn from `first`, as the bidding rules (and South's earlier calls) made them.
    void auction(Seat first, const std::vector<std::string_view>& texts) {
        Seat seat = first;
        for (std::string_view text : texts) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
    }

    // The seat mark the overcall and opening rules leave for a side.
    void markSeat(Seat seat) {
        actAs(seat);
        recordOurSeatMark();
    }

    // The user presses the double button: South is the acting seat with its hand evaluated.
    Reading userDoubles() {
        actAs(kSouth);
        const std::size_t before = g.auctionHistory.size();
        interpretUserDouble();
        if (g.auctionHistory.size() == before) return Reading::Refused;
        if (g.auctionFlagD) return Reading::Takeout;
        return hasDoubled() ? Reading::Penalty : Reading::Plain;
    }
};

// ---- Which reading the double gets, and the marks it leaves ---------------------------------

TEST_F(UserDoubleTest, DoubleIsReadByTheAuction) {
    struct Case {
        std::string name;
        Seat dealer;
        std::vector<std::string_view> calls;  // up to South's double
        std::function<void()> setup;          // switches and notes of the bidding rules
        Reading reading;
        std::string history;                        // the auction afterwards
        std::function<void(const AGlobal&)> marks;  // what else the reading leaves
    };
    const auto none = [] {};
    const auto nothing = [](const AGlobal&) {};
    const std::vector<Case> cases = {
        {"take-out of a one-level opening",
         kEast,
         {"1h"},
         none,
         Reading::Takeout,
         "1h Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callBidder, 'D');
             EXPECT_EQ(g.doubleFactor, 2);
             EXPECT_EQ(g.nsBidRuleMark, 1);  // North-South have made a competitive double
         }},
        {"penalty of a strong notrump",
         kEast,
         {"1t"},
         [this] { g.nsNatural = 1; },
         Reading::Penalty,
         "1t Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.nsLastCall[kCallLetter], 'D');
             EXPECT_EQ(g.nsLastCall[kCallStrain], 't');
             EXPECT_EQ(g.nsLastCall[kCallLevel], '1');
             EXPECT_EQ(ourSeatMark(), 'S');  // natural defence notes the doubler
             EXPECT_EQ(g.auctionFlagG, 0);   // no particular lead asked for
         }},
        {"Astro over a strong notrump",
         kEast,
         {"1t"},
         [this] { g.nsAstro = 1; },
         Reading::Takeout,
         "1t Db",
         nothing},
        {"negative double of an overcall",
         kNorth,
         {"1d", "1s"},
         [this] {
             g.nsNegDbl = 1;
             g.alertNegDbl = 1;
             markSeat(kEast);
         },
         Reading::Takeout,
         "1d 1s Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.auctionCharB, 'S');
             EXPECT_EQ(g.callAlertFlags[kAlertNegativeDouble], 1);
             EXPECT_EQ(g.nsCallStage, 2);
         }},
        {"support double of partner's major",
         kSouth,
         {"1c", "P", "1s", "2h"},
         [this] {
             g.nsSupportDb = 1;
             g.nsSavedCallA = {0, '1', 's', 'N'};  // partner's response
             actAs(kWest);
             markPassedHand();
         },
         Reading::Plain,
         "1c P 1s 2h Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callAlertFlags[kAlertSupportDouble], 1);
             EXPECT_EQ(g.sideHighestSuitNamed[1], 's');  // spades agreed
             EXPECT_EQ(g.auctionStartedByUser, 1);
         }},
        // Their bid in partner's own suit still leaves room for the support double.
        {"support double over their bid of partner's suit",
         kSouth,
         {"1c", "P", "1h", "2h"},
         [this] {
             g.nsSupportDb = 1;
             g.nsSavedCallA = {0, '1', 'h', 'N'};
             actAs(kWest);
             markPassedHand();
         },
         Reading::Plain,
         "1c P 1h 2h Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callAlertFlags[kAlertSupportDouble], 1);
             EXPECT_EQ(g.sideHighestSuitNamed[1], 'h');
         }},
        // Partner's hearts cannot be raised below their 2S: no support double.
        {"no support double over a higher suit",
         kSouth,
         {"1c", "P", "1h", "2s"},
         [this] {
             g.nsSupportDb = 1;
             g.nsSavedCallA = {0, '1', 'h', 'N'};
             actAs(kWest);
             markPassedHand();
         },
         Reading::Penalty,
         "1c P 1h 2s Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callAlertFlags[kAlertSupportDouble], 0);
             EXPECT_EQ(g.callBidder, 'D');
         }},
        // North's negative double of West's 1H, raised by East: South's double is responsive.
        {"responsive double after partner's double",
         kSouth,
         {"1c", "1h", "x", "2h"},
         [this] {
             g.auctionCharB = 'N';             // partner's double, as its rule noted it
             g.sideHighestSuitNamed[2] = 'h';  // East-West's hearts
         },
         Reading::Takeout,
         "1c 1h Db 2h Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callAlertFlags[kAlertResponsiveDouble], 1);
             EXPECT_EQ(g.nsCallStage, 3);
         }},
        // South opened behind a passed partner; West's jump to 3S is passed round to South.
        {"take-out of their three-level bid passed round",
         kNorth,
         {"P", "P", "1c", "3s", "P", "P"},
         [this] {
             actAs(kNorth);
             markPassedHand();
         },
         Reading::Takeout,
         "P P 1c 3s P P Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callBidder, 'D');
             EXPECT_EQ(g.auctionCharC, 'S');  // in the pass-out seat behind a passed partner
         }},
        {"Stayman over their D.O.N.T. two clubs",
         kNorth,
         {"1t", "2c"},
         [this] {
             g.ewDont = 1;
             g.alertStayman = 1;
             markSeat(kEast);
         },
         Reading::Plain,
         "1t 2c Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.nsAskedStayman, 1);
             EXPECT_EQ(g.callAlertFlags[kAlertStayman], 1);
             EXPECT_EQ(g.auctionStartedByUser, 1);
         }},
        {"Lebensohl over partner's notrump",
         kNorth,
         {"1t", "2h"},
         [this] {
             g.nsLebensohl = 1;
             markSeat(kEast);
         },
         Reading::Plain,
         "1t 2h Db",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callAlertFlags[kAlertLebensohl], 1);
             EXPECT_EQ(g.nsAskedStayman, 0);
         }},
        // East doubled partner's 1H for take-out: the user's double is a redouble.
        {"redouble of partner's doubled bid",
         kNorth,
         {"1h", "x"},
         none,
         Reading::Penalty,
         "1h Db RD",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callBidder, 'Z');
             EXPECT_EQ(g.doubleFactor, 4);
             EXPECT_EQ(g.doubleStateMark, 0);
             EXPECT_EQ(g.nsLastCall[kCallLetter], 'Z');
         }},
        // East doubled partner's 1H for penalties, as a computer seat doubles.
        {"redouble of partner's bid doubled for penalties",
         kNorth,
         {"1h", "X"},
         none,
         Reading::Penalty,
         "1h Db RD",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callBidder, 'Z');
             EXPECT_EQ(g.doubleFactor, 4);
         }},
        // West doubled the user's own 1H: the user's double is a redouble, as over partner's.
        {"redouble of the user's own doubled bid",
         kSouth,
         {"1h", "X", "P", "P"},
         none,
         Reading::Penalty,
         "1h Db P P RD",
         [](const AGlobal& g) {
             EXPECT_EQ(g.callBidder, 'Z');
             EXPECT_EQ(g.doubleFactor, 4);
             EXPECT_EQ(g.doubleStateMark, 0);
             EXPECT_EQ(g.userCallConventionMark, 0);
         }},
        {"double of a redoubled contract",
         kEast,
         {"1h", "x", "XX", "P", "P"},
         none,
         Reading::Refused,
         "1h Db RD P P",
         [](const AGlobal& g) {
             EXPECT_EQ(g.userCallConventionMark, 1);
             EXPECT_EQ(g.userCallAccepted, 0);
             EXPECT_EQ(g.doubleFactor, 4);
             EXPECT_EQ(g.callBidder, 'Z');
             EXPECT_EQ(g.nsCallStage, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();  // no switch of an earlier case carries over
        g.levelIntermediate = 1;
        newBoard(c.dealer);
        auction(c.dealer, c.calls);
        c.setup();
        const int stageBefore = g.nsCallStage;
        const Reading reading = userDoubles();
        EXPECT_EQ(readingName(reading), readingName(c.reading));
        EXPECT_EQ(history(), c.history);
        if (c.reading != Reading::Refused) {
            EXPECT_EQ(g.userCallAccepted, 1);
            EXPECT_EQ(g.nsCallStage, stageBefore + 1);
        }
        c.marks(g);
    }
}

// ---- Lead-directing doubles ---------------------------------------------------------------------

TEST_F(UserDoubleTest, DoubleOfTheirThreeNotrumpAsksForDummysSuit) {
    // East opened 1D and showed the suit again; West, on South's left, bid 3NT. South's double
    // asks North to lead East's (dummy's) diamonds.
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    g.alertLeadDirBid = 1;
    newBoard(kEast);
    auction(kEast, {"1d", "P", "1s", "P", "2d", "P", "3t", "P", "P"});
    g.ewSavedCallA = {0, '1', 'd', 'E'};  // East's opening, as its rules saved it
    EXPECT_EQ(readingName(userDoubles()), readingName(Reading::Penalty));
    EXPECT_EQ(history(), "1d P 1s P 2d P 3t P P Db");
    EXPECT_EQ(g.dummyLetter, 'E');
    EXPECT_EQ(g.auctionFlagG, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 1);
    EXPECT_EQ(g.partnerContractStrain, kDiamonds);
    EXPECT_EQ(g.leadMemo, kDiamonds);
}

TEST_F(UserDoubleTest, SlamDoubleWithAVoidAsksForTheRuff) {
    // West's 6S, South void in diamonds with the ace of clubs: the double asks partner to lead
    // a diamond for South to ruff.
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    g.alertLeadDirBid = 1;
    newBoard(kWest, "N:A3.AKQJT.5432.J3 654.432.JT9876.2 92.8765..AKQ9876 KQJT87.9.AKQ.T54");
    auction(kWest, {"1s", "2h", "3s", "P", "6s", "P", "P"});
    g.sideHighestSuitNamed[1] = 'h';  // North's hearts, as its rules noted them
    EXPECT_EQ(readingName(userDoubles()), readingName(Reading::Penalty));
    EXPECT_EQ(history(), "1s 2h 3s P 6s P P Db");
    EXPECT_EQ(g.callBidder, 'D');
    EXPECT_EQ(g.dummyLetter, 'E');
    EXPECT_EQ(g.auctionFlagG, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 1);
    EXPECT_EQ(g.partnerContractStrain, kDiamonds);
    EXPECT_EQ(g.partnerContractLevel, 6);
}

TEST_F(UserDoubleTest, SlamDoubleWithoutAVoidAsksForNothing) {
    g.levelIntermediate = 0;
    g.levelAdvanced = 1;
    newBoard(kWest, "N:A3.AKQJT.542.J32 654.432.JT9876.6 92.8765.3.AKQ987 KQJT87.9.AKQ.T54");
    auction(kWest, {"1s", "2h", "3s", "P", "6s", "P", "P"});
    g.sideHighestSuitNamed[1] = 'h';
    EXPECT_EQ(readingName(userDoubles()), readingName(Reading::Penalty));
    EXPECT_EQ(g.auctionFlagG, 0);
    EXPECT_EQ(g.partnerContractStrain, 0);
}

// The lead-directing readings test the splinter bidder on record (the third auction letter;
// its fourth is the splinter suit), not the letter the reading of South's earlier calls notes
// (the second). West's 6S doubled by South, void in diamonds: the ruff is asked for only when
// nobody has splintered. East's 4D splinter in support of West's spades, doubled by South when
// East-West alone are vulnerable: a double of their splinter asks for a diamond lead.
TEST_F(UserDoubleTest, LeadDirectingDoublesReadTheSplinterBidder) {
    struct Case {
        std::string name;
        std::string_view board;
        std::vector<std::string_view> calls;  // from West, up to South's double
        char secondLetter;
        char splinterBidder;
        char splinterSuit;
        Flag leadAsked;  // auctionFlagG
        std::int32_t leadSuit;
        std::int32_t leadLevel;
    };
    constexpr std::string_view kVoidInDiamonds =
        "N:A3.AKQJT.5432.J3 654.432.JT9876.2 92.8765..AKQ9876 KQJT87.9.AKQ.T54";
    constexpr std::string_view kSplinterBoard =
        "N:32.AKQJT.543.J43 AQJ54.432.2.AK52 9.8765.QJ.QT9876 KT876.9.AKT9876.";
    const std::vector<Case> cases = {
        {"5.5 no splinter on record, South's own call noted: the ruff in diamonds",
         kVoidInDiamonds,
         {"1s", "2h", "3s", "P", "6s", "P", "P"},
         'S',
         ' ',
         ' ',
         1,
         kDiamonds,
         6},
        {"5.5 West the splinter bidder: no ruff asked; 5.6 their slam suit",
         kVoidInDiamonds,
         {"1s", "2h", "3s", "P", "6s", "P", "P"},
         ' ',
         'W',
         'c',
         1,
         kSpades,
         6},
        {"5.10 East's splinter doubled: lead their diamonds",
         kSplinterBoard,
         {"1s", "P", "4d"},
         ' ',
         'E',
         'd',
         1,
         kDiamonds,
         4},
        {"5.10 only the second letter East's: no splinter, no lead asked",
         kSplinterBoard,
         {"1s", "P", "4d"},
         'E',
         ' ',
         ' ',
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.levelIntermediate = 0;
        g.levelAdvanced = 1;
        g.alertLeadDirBid = 1;
        g.ewSplinter = 1;
        g.nsVulnerable = 0;
        g.ewVulnerable = 1;
        newBoard(kWest, c.board);
        auction(kWest, c.calls);
        g.sideHighestSuitNamed[1] = 'h';  // North's hearts, as its rules noted them
        g.auctionLetters.fill(' ');
        g.auctionLetters[2] = c.secondLetter;
        g.auctionLetters[3] = c.splinterBidder;
        g.auctionLetters[4] = c.splinterSuit;
        g.auctionFlagG = 0;
        g.partnerContractStrain = 0;
        g.partnerContractLevel = 0;
        EXPECT_EQ(readingName(userDoubles()), readingName(Reading::Penalty));
        EXPECT_EQ(g.auctionFlagG, c.leadAsked);
        EXPECT_EQ(g.partnerContractStrain, c.leadSuit);
        EXPECT_EQ(g.partnerContractLevel, c.leadLevel);
    }
}

}  // namespace
