// Suits a seat can run from the top, and the dummy's strictly longest suit.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/east_west_defence/solid_suit_marks.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

// Checks which suits markSolidSuits flags for running from the top, and which suit the dummy's
// counts show as longest. Rows write holdings, played cards and counts straight into the shared g
// instead of dealing, so each row has to set or clear what the one before left there. The fixture
// makes North declarer in hearts, which leaves spades and diamonds as side suits.
class SolidSuitTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kNorth, kHearts);
    }
};

TEST_F(SolidSuitTest, SuitsThatRunFromTheTop) {
    struct Case {
        const char* what;
        const char* holding;
        const char* played;
        TheDeckRec winning;  // the card winning the trick in progress
        bool planned;
    };
    const TheDeckRec none{};
    // Both rows with K-Q-J and the ace played differ only in this winning card: while the ace is
    // still taking the current trick, the suit is not yet marked.
    const TheDeckRec aceOfSpadesWinning{kAce, kSpades, 0, kEast};
    // Higher honours already played no longer stand in the way, so Q-J is marked after the ace and
    // king, while A-J-2 fails with the queen still out. Length matters too: with the ace out,
    // K-Q-J is refused but K-Q-J-2 is accepted.
    const Case cases[] = {
        {"A-K-Q-J-x", "AKQJ2", "", none, true},
        {"A-K-Q", "AKQ", "", none, true},
        {"K-Q-J after the ace went", "KQJ", "A", none, true},
        {"K-Q-J while the ace wins this trick", "KQJ", "A", aceOfSpadesWinning, false},
        {"K-Q-J with the ace still out", "KQJ", "", none, false},
        {"A-Q-J after the king went", "AQJ", "K", none, true},
        {"A-K-J after the queen went", "AKJ", "Q", none, true},
        {"Q-J after the ace and king", "QJ", "AK", none, true},
        {"the jack after the ace, king and queen", "J2", "AKQ", none, true},
        {"K-Q-J-x", "KQJ2", "", none, true},
        {"A-Q-J-x", "AQJ2", "", none, true},
        {"K-Q-x", "KQ2", "", none, false},
        {"A-J-x with the king gone, queen out", "AJ2", "K", none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A mark from an earlier row could otherwise survive into a row that expects 0.
        g.solidSuitRunNsBySuit = {};
        setHolding(kNorth, kSpades, c.holding);
        setPlayed(kSpades, c.played);
        g.trickWinningCard = c.winning;
        actAsNorth();
        g.curSeat = kNorth;
        // Clubs differs from the spades being tested, so the closing check shows that marking
        // leaves the caller's current suit unchanged.
        g.curSuit = kClubs;
        markSolidSuits();
        EXPECT_EQ(g.solidSuitRunNsBySuit[kSpades].flag, c.planned ? 1 : 0);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(SolidSuitTest, DefenderAtNotrumpRunsFiveCardsHeadedByTwoHonours) {
    struct Case {
        Seat acting;
        Suit trumps;
        bool planned;
    };
    // East defends notrump: Q-J-x-x-x is worth running; not for declarer, nor against trumps.
    const Case cases[] = {
        {kEast, kNoSuit, true}, {kEast, kHearts, false}, {kNorth, kNoSuit, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acting);
        g.solidSuitRunNsBySuit = {};
        g.solidSuitRunEwBySuit = {};
        setTrumps(c.trumps);
        setHolding(c.acting, kDiamonds, "QJ432");
        if (c.acting == kEast) actAsEast(); else actAsNorth();
        g.curSeat = c.acting;
        markSolidSuits();
        // Marks are kept per side, so East's result is read from the East-West table and North's
        // from the North-South one.
        const auto& plans = c.acting == kEast ? g.solidSuitRunEwBySuit : g.solidSuitRunNsBySuit;
        EXPECT_EQ(plans[kDiamonds].flag, c.planned ? 1 : 0);
    }
}

TEST_F(SolidSuitTest, DummysStrictlyLongestSuit) {
    struct Case {
        PerSuit<std::int32_t> counts;  // spades, hearts, clubs, diamonds
        Suit longest;
    };
    // The leading 0 fills the slot before spades, so {0, 2, 3, 7, 1} puts the seven in clubs. A
    // lead of one card is enough, as with four diamonds against three of each other suit, but a
    // tie for longest gives kNoSuit, and so do all-zero counts.
    const Case cases[] = {
        {{0, 4, 4, 3, 2}, kNoSuit},
        {{0, 2, 3, 7, 1}, kClubs},
        {{0, 5, 4, 2, 2}, kSpades},
        {{0, 3, 3, 3, 4}, kDiamonds},
        {{0, 0, 0, 0, 0}, kNoSuit},
    };
    for (const Case& c : cases) {
        g.dummyHeldCounts = c.counts;
        EXPECT_EQ(strictlyLongestSuitByCount(), c.longest);
    }
}

}  // namespace
