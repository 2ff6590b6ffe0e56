#include "engine/core/hand_strength.h"

#include <string>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South acts throughout: "our" records are North-South's, "theirs" East-West's. Hands are
// written spades.hearts.diamonds.clubs.
class HandStrengthTest : public BiddingTest {
protected:
    // The opponents' last bid, in both of its records.
    void theyBid(const char* call) {
        setCall(g.ewLastBid, call);
        g.ewLastBidStrain = call[1];
    }
};

// A hand with the given spades, filled up with hearts from the top.
std::string handWithSpades(const std::string& spades) {
    return spades + "." + std::string("AKQJT98765432").substr(0, 13 - spades.size()) + "..";
}

// ---- Long-suit and trick estimates --------------------------------------------------------------

TEST_F(HandStrengthTest, PlayingTricksOfTheLongSuit) {
    const struct {
        const char* hand;
        int tricks;
    } cases[] = {
        {"AKQJT2.32.432.32", 5},   // five top cards in six
        {"KQJ32.32.432.432", 3},   // K-Q-J-x-x
        {"AK432.QJ32.32.32", 2},
        {"Q9432.K32.432.32", 0},   // a five-card suit needs Q-10 at the head
        {"J98765.K32.32.32", 0},   // a six-card suit needs the king, or Q-10
        {"QT9876.K32.32.32", 3},   // Q and 10, and the nine followed by the eight
        {"9876543.32.32.32", 1},   // seven cards: only the nine-eight counts
        {"AKQJ.AKQJ.432.32", 0},   // no strictly longest suit
        {"AKQJ.432.432.432", 0},   // four cards are not long
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(playingTricksLongSuit(), c.tricks) << c.hand;
    }
}

TEST_F(HandStrengthTest, LongSuitWorthBidAtTheLevelItMustBeBidAt) {
    const struct {
        const char* hand;
        const char* current;
        bool expected;
    } cases[] = {
        {"AKQJT2.32.432.32", "1hE", true},   // 6 + 5 = 11 at the one level
        {"AKQJT2.32.432.32", "2dE", true},
        {"AKQJT2.32.432.32", "3tE", false},  // spades would go to the four level
        {"KQJ32.32.432.432", "1hE", true},   // 5 + 3 = 8
        {"KQJ32.32.432.432", "2hE", true},
        {"KQJ32.32.432.432", "2sE", false},  // three level needs more than 8
        {"Q9432.K32.432.32", "1hE", false},  // 5 + 0
        {"AKQJT2.32.432.32", "0b ", false},  // no call to bid over
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCurrentCall(c.current);
        EXPECT_EQ(longSuitWorthBidAtLevel(), c.expected) << c.hand << " over " << c.current;
    }
}

TEST_F(HandStrengthTest, TopHonoursInTheLongestSuit) {
    const struct {
        const char* hand;
        int honours;
        bool over9;
    } cases[] = {
        {"AKQJT2.32.432.32", 5, true},
        {"AKQ5432.32.32.32", 3, true},    // 7 + 3 = 10
        {"KQJ32.32.432.432", 3, false},   // 5 + 3 = 8
        {"J98765.K32.32.32", 0, false},   // headed below the queen
        {"AKQJ.AKQJ.432.32", 0, false},   // no strictly longest suit
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(topHonoursInLongestSuit(), c.honours) << c.hand;
        EXPECT_EQ(longSuitPlusQuickTricksOver9(), c.over9) << c.hand;
    }
}

TEST_F(HandStrengthTest, HonourCountInTopFiveNeedsQueenAndTenAtTheHead) {
    const struct {
        const char* spades;
        int expected;
    } cases[] = {
        {"AKJT2", 4}, {"KT987", 2}, {"Q9432", 0}, {"QT", 2}, {"", 0}, {"J9876", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(handWithSpades(c.spades)));
        EXPECT_EQ(honourCountInTopFive(1), c.expected) << c.spades;
    }
    EXPECT_EQ(honourCountInTopFive(0), 0);
    EXPECT_EQ(honourCountInTopFive(5), 0);
}

TEST_F(HandStrengthTest, LongSuitStrengthInHalfTricks) {
    const struct {
        const char* name;
        const char* hand;
        bool useLongest;
        const char* lastCall;
        bool weVulnerable;
        bool theyVulnerable;
        int expected;
    } cases[] = {
        // Spade honours 6, length 6, the guarded heart king 2: 14 half-tricks.
        {"six spades", "AKQ432.K32.32.32", true, "0b ", false, false, 7},
        // Eight solid spades ruff the singleton heart: 6 + 10 + 2.
        {"eight spades", "AKQJ5432.2.32.32", true, "0b ", false, false, 9},
        // Seven spades ruff it only when not vulnerable.
        {"seven spades", "AKQ5432.2.432.32", true, "0b ", false, false, 8},
        {"seven spades vulnerable", "AKQ5432.2.432.32", true, "0b ", true, false, 7},
        // A-Q-x beside is a trick and a half: 1 half-trick for the ace under the ace-queen
        // and 2 for the queen; the odd total of 13 counts one more at favourable
        // vulnerability.
        {"odd half", "KQ5432.AQ2.32.32", true, "0b ", false, false, 6},
        {"odd half favourable", "KQ5432.AQ2.32.32", true, "0b ", false, true, 7},
        {"odd half both vulnerable", "KQ5432.AQ2.32.32", true, "0b ", true, true, 6},
        // Our last call's suit instead of the longest: no length counted.
        {"our hearts", "KQ5432.AQ2.32.32", false, "2hN", false, false, 3},
        // No suit: every suit is a side suit (K-Q-x-x-x-x 2, A-Q-x 3).
        {"notrump", "KQ5432.AQ2.32.32", false, "1tN", false, false, 2},
        // A-Q doubleton beside: the ace's half-trick only, the queen having no third card.
        {"ace-queen doubleton", "KQ76543.AQ.32.32", true, "0b ", false, false, 6},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastCall, c.lastCall);
        g.nsVulnerable = c.weVulnerable;
        g.ewVulnerable = c.theyVulnerable;
        EXPECT_EQ(longSuitStrength(c.useLongest), c.expected) << c.name;
    }
}

TEST_F(HandStrengthTest, DefensiveTricks) {
    const struct {
        const char* hand;
        const char* theirBid;
        int expected;
    } cases[] = {
        {"AK32.AK2.AK2.AK2", "   ", 8},
        {"J432.J432.J32.32", "   ", 0},
        {"AQ2.KQ2.Q32.5432", "   ", 3},   // A-Q-x 3, K-Q-x 2, Q-x-x 2: seven halves
        {"AQ2.KQ2.Q32.5432", "1dE", 2},   // the queen under their diamonds is worth nothing
        {"K.A32.Q2.J765432", "   ", 1},   // a bare king and a bare queen take nothing
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        theyBid(c.theirBid);
        EXPECT_EQ(defensiveTrickCount(), c.expected) << c.hand << " " << c.theirBid;
    }
}

TEST_F(HandStrengthTest, HonourAndLengthPoints) {
    const struct {
        const char* hand;
        int expected;
    } cases[] = {
        {"AKQ2.K32.A2.K432", 16},   // 8 + 2 + 2 + 4
        {"AQ.2.AKQJ5432.32", 19},   // A-Q doubleton 3, eight diamonds 16
        {"AKQJ5432.AKQ2.2.", 30},   // the void counts 6
        {"A.5432.5432.5432", 8},    // singleton ace 2, three four-card suits
        {"Q32.Q32.Q32.5432", 5},    // a queen on top of three cards counts 1
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(honourAndLengthPoints(), c.expected) << c.hand;
    }
}

TEST_F(HandStrengthTest, TwoSuiterSuitStrength) {
    char letter = 'x';
    ASSERT_TRUE(actWithHand("AKQ432.KQ432.2.2"));  // bids spades
    EXPECT_EQ(twoSuiterSuitStrength(letter), 9);  // 5, a sixth card, three top honours
    EXPECT_EQ(letter, 'x');
    ASSERT_TRUE(actWithHand("AQ432.KJ432.32.2"));  // equal: the hearts are the other suit
    EXPECT_EQ(twoSuiterSuitStrength(letter), 7);
    EXPECT_EQ(letter, 'h');
}

TEST_F(HandStrengthTest, PartnerPreemptTricksByLevelAndVulnerability) {
    const struct {
        const char* lastBid;
        int notVulnerable;
        int vulnerable;
    } cases[] = {
        {"3hN", 6, 7}, {"3tN", 6, 7}, {"4sN", 8, 9}, {"4tN", 8, 9}, {"5dN", 8, 9},
        // Four of a minor counts a trick more when not vulnerable.
        {"4cN", 7, 6}, {"4dN", 7, 6},
        {"5hN", 0, 0}, {"6cN", 0, 0}, {"2hN", 0, 0},
        {"3hS", 0, 0},  // our own bid, not partner's
        {"   ", 0, 0},
    };
    for (const auto& c : cases) {
        setCall(g.nsLastBid, c.lastBid);
        g.nsVulnerable = 0;
        EXPECT_EQ(partnerPreemptTricks(), c.notVulnerable) << c.lastBid;
        g.nsVulnerable = 1;
        EXPECT_EQ(partnerPreemptTricks(), c.vulnerable) << c.lastBid << " vulnerable";
    }
}

TEST_F(HandStrengthTest, ShortHonourPenalty) {
    const struct {
        const char* spades;
        int expected;
    } cases[] = {
        {"K", -6}, {"Q", -5}, {"J", -4}, {"A", 0}, {"2", 0}, {"QJ", -3}, {"J2", -2},
        {"Q2", 0}, {"K2", 0}, {"", 0}, {"QJ2", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(handWithSpades(c.spades)));
        EXPECT_EQ(shortHonourPenalty(1), c.expected) << c.spades;
    }
    EXPECT_EQ(shortHonourPenalty(0), 0);
}

TEST_F(HandStrengthTest, EnoughTricksInTheTrumpSuitForTheLevel) {
    const struct {
        const char* spades;
        bool flagA;
        char partnerMark;  // auctionCharB
        bool level1;
        bool level2;
        bool level3;
    } cases[] = {
        {"AK432", false, ' ', false, true, true},   // n = 2
        {"AKQ32", false, ' ', true, true, true},    // n = 3
        {"JT987", false, ' ', true, true, true},    // 2 and 2 for J-10 with length
        {"AKQJ", false, ' ', true, true, true},     // four honours
        {"A5432", false, ' ', false, false, true},  // the ace alone
        {"AQ32", false, ' ', false, true, true},    // A-Q-x
        {"KJ32", false, ' ', false, true, true},    // K-J with four
        {"KQJ2", false, ' ', true, true, true},     // three honours
        {"K5432", false, ' ', false, false, true},  // a king and small
        {"Q5432", false, ' ', false, false, true},
        {"5432", false, ' ', false, false, false},
        {"J432", false, ' ', false, false, true},   // the jack fourth
        {"AT432", false, ' ', false, false, true},
        {"AT432", false, 'N', true, true, true},    // partner's raise: four more at low levels
        {"KT432", false, ' ', false, false, true},
        {"KT432", true, ' ', false, true, true},    // the first calls' flag: two more
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(handWithSpades(c.spades)));
        g.auctionFlagA = c.flagA;
        g.auctionCharB = c.partnerMark;
        const bool expected[] = {c.level1, c.level2, c.level3};
        for (int level = 1; level <= 3; ++level) {
            setCurrentCall(std::string(1, static_cast<char>('0' + level)) + "sN");
            EXPECT_EQ(enoughTricksInContractSuit(), expected[level - 1])
                << c.spades << " at level " << level;
        }
        setCurrentCall("4sN");
        EXPECT_TRUE(enoughTricksInContractSuit()) << c.spades << " at the four level";
        setCurrentCall("2tN");
        EXPECT_FALSE(enoughTricksInContractSuit()) << c.spades << " at notrump";
    }
}

TEST_F(HandStrengthTest, RaiseValuesAgainstTheOpponentsSuit) {
    const struct {
        const char* name;
        const char* hand;
        int points;
        const char* theirLastBid;
        const char* theirA;
        const char* current;
        bool weVulnerable;
        bool theyVulnerable;
        bool expected;
    } cases[] = {
        // 11 + 3 for the low singleton in their hearts.
        {"singleton", "AK32.2.QJ32.5432", 11, "1hE", "   ", "1hE", false, false, true},
        // The singleton king loses 6.
        {"singleton king", "AQ32.K.QJ32.5432", 11, "1hE", "   ", "1hE", false, false, false},
        // Over their minor without a four-card major: 10 + 3 - 1.
        {"no major", "K32.Q32.2.AK5432", 10, "1dE", "   ", "1dE", false, false, true},
        {"no major at two", "K32.Q32.2.AK5432", 10, "1dE", "   ", "2dE", false, false, false},
        // Over hearts, three spades cost one.
        {"three spades", "K32.2.QJ43.A5432", 8, "1hE", "   ", "1hE", false, false, false},
        {"four spades", "K432.2.QJ4.A5432", 8, "1hE", "   ", "1hE", false, false, true},
        {"favourable", "K32.2.QJ43.A5432", 8, "1hE", "   ", "1hE", false, true, true},
        {"unfavourable", "K32.2.QJ43.A5432", 9, "1hE", "   ", "1hE", true, false, false},
        // Their notrump and a later suit: the light one-level raise is off.
        {"over notrump", "AK32.2.QJ32.5432", 8, "1hE", "1tW", "1hE", false, false, false},
        {"not over notrump", "AK32.2.QJ32.5432", 8, "1hE", "   ", "1hE", false, false, true},
        // Three-level values over hearts.
        {"three level", "AK32.2.QJ32.5432", 12, "1hE", "   ", "3hE", false, false, true},
        {"three level short", "AK32.2.QJ32.5432", 11, "1hE", "   ", "3hE", false, false, false},
        // Over spades: 13 at one, 15 at two, 17 at three.
        {"spades one", "2.AK32.QJ32.5432", 10, "1sE", "   ", "1sE", false, false, true},
        {"spades one short", "2.AK32.QJ32.5432", 9, "1sE", "   ", "1sE", false, false, false},
        {"spades two", "2.AK32.QJ32.5432", 12, "1sE", "   ", "2sE", false, false, true},
        {"spades three", "2.AK32.QJ32.5432", 14, "1sE", "   ", "3sE", false, false, true},
        {"spades three short", "2.AK32.QJ32.5432", 13, "1sE", "   ", "3sE", false, false, false},
        // Twelve will do at the two level with a flat 4-4-3-2 hand.
        {"flat twelve", "AK32.Q432.K32.32", 11, "2cE", "   ", "2cE", false, false, true},
        {"flat eleven", "AK32.Q432.K32.32", 10, "2cE", "   ", "2cE", false, false, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        g.bidderPoints = c.points;
        theyBid(c.theirLastBid);
        setCall(g.ewSavedCallA, c.theirA);
        setCurrentCall(c.current);
        g.nsVulnerable = c.weVulnerable;
        g.ewVulnerable = c.theyVulnerable;
        EXPECT_EQ(hasRaiseValues(), c.expected) << c.name;
    }
}

TEST_F(HandStrengthTest, SuggestOwnSuitRebid) {
    const struct {
        const char* name;
        const char* hand;
        const char* current;
        const char* theirLastBid;
        bool vulnerable;
        bool expected;
        char strain;  // written to the out argument; '?' when left alone
    } cases[] = {
        {"one level", "AKQJ32.A32.K2.32", "1hE", "1hE", false, true, 's'},
        {"four level", "AKQJ32.A32.K2.32", "4hE", "4hE", false, true, 's'},
        {"never a major at five", "AKQJ32.A32.K2.32", "5dE", "5dE", false, false, 's'},
        {"clubs at five", "32.A32.K2.AKQJ32", "4sE", "4sE", false, true, 'c'},
        {"clubs at five vulnerable", "32.A32.K2.AKQJ32", "4sE", "4sE", true, true, 'c'},
        {"clubs at six", "32.A32.K2.AKQJ32", "5dE", "5dE", false, false, 'c'},
        {"six-card suit of strength 6", "AKJ432.QJ2.Q2.Q2", "3hE", "3hE", true, true, 's'},
        {"four level vulnerable", "AKJ432.QJ2.Q2.Q2", "4hE", "4hE", true, false, 's'},
        {"four level not vulnerable", "AKJ432.QJ2.Q2.Q2", "4hE", "4hE", false, true, 's'},
        // K-Q-J-x-x-x with A-Q-x beside counts six tricks (A-Q-x a trick and a half): enough
        // at the four level not vulnerable, one short vulnerable.
        {"A-Q-x beside, four level vulnerable", "KQJ976.AQ4.732.K", "4hE", "4hE", true, false,
         's'},
        {"A-Q-x beside, four level not vulnerable", "KQJ976.AQ4.732.K", "4hE", "4hE", false, true,
         's'},
        {"their suit", "AKQJ32.A32.K2.32", "1sE", "1sE", false, false, '?'},
        {"the current strain", "AKQJ32.A32.K2.32", "2sN", "1hE", false, false, '?'},
        {"too weak", "KJ5432.A32.K2.32", "1hE", "1hE", false, false, '?'},
        {"five cards", "AKQJ3.A32.K32.32", "1hE", "1hE", false, false, '?'},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCurrentCall(c.current);
        theyBid(c.theirLastBid);
        g.nsVulnerable = c.vulnerable;
        char strain = '?';
        EXPECT_EQ(suggestOwnSuitRebid(strain), c.expected) << c.name;
        EXPECT_EQ(strain, c.strain) << c.name;
    }
}

TEST_F(HandStrengthTest, SideSuitStopperOutsideTheLongestSuit) {
    const struct {
        const char* hand;
        bool expected;
    } cases[] = {
        {"AKT432.Q32.QJ.Q2", true},   // Q-x-x of hearts
        {"AKQ432.J32.Q2.32", false},  // J-x-x and Q-x do not stop
        {"AKQ432.2.5432.K2", true},   // K-x of clubs
        {"AKQ2.5432.432.32", true},   // no longest suit: the spades count
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(hasSideSuitStopper(), c.expected) << c.hand;
    }
}

// ---- Shape tests --------------------------------------------------------------------------------

TEST_F(HandStrengthTest, SingletonsVoidsAndSingletonHonours) {
    const struct {
        const char* hand;
        bool twoSingletons;
        bool twoVoids;
        bool singletonAce;
        bool honourNotAce;
        bool twoHonours;
        bool otherHonour;
    } cases[] = {
        {"A.K.QJ5432.AQ543", true, false, true, false, false, true},
        {"K.Q.J5432.AQ5432", true, false, false, true, true, false},
        {"2.J.AK5432.Q5432", true, false, false, false, false, true},
        {"J.5432.AK5432.32", false, false, false, true, false, false},
        {"5432.5432.5432.6", false, false, false, false, false, false},
        {".AKQ5432.AKQ543.", false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        EXPECT_EQ(twoOrMoreSingletons(), c.twoSingletons) << c.hand;
        EXPECT_EQ(hasTwoOrMoreSingletons(), c.twoSingletons) << c.hand;
        EXPECT_EQ(twoOrMoreVoids(), c.twoVoids) << c.hand;
        EXPECT_EQ(hasSingletonAce(), c.singletonAce) << c.hand;
        EXPECT_EQ(singletonHonourNotAce(), c.honourNotAce) << c.hand;
        EXPECT_EQ(twoSingletonHonours(), c.twoHonours) << c.hand;
        EXPECT_EQ(otherSingletonHonour(), c.otherHonour) << c.hand;
    }
}

TEST_F(HandStrengthTest, LowSingletonInTheirSuit) {
    const struct {
        const char* hand;
        const char* theirBid;
        bool plain;
        bool aceToo;
    } cases[] = {
        {"5432.2.AK543.K32", "1hE", true, true},
        {"5432.2.AK543.K32", "1sE", false, false},
        {"5432.A.K5432.K32", "1hE", false, true},   // the singleton ace counts only with aceToo
        {"5432.J.AK543.K32", "1hE", false, false},  // the jack is not low
        {"2.5.AK5432.K5432", "1hE", false, false},  // the first singleton is a spade
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        theyBid(c.theirBid);
        EXPECT_EQ(hasLowSingletonInTheirSuit(false), c.plain) << c.hand;
        EXPECT_EQ(hasLowSingletonInTheirSuit(true), c.aceToo) << c.hand;
    }
}

TEST_F(HandStrengthTest, ThreeCardOtherMajorAndTakeOutShape) {
    ASSERT_TRUE(actWithHand("K32.A432.QJ32.32"));
    theyBid("1hE");
    EXPECT_TRUE(hasThreeCardOtherMajor());
    setCall(g.ewSavedCallA, "1sW");  // they have bid spades as well
    EXPECT_FALSE(hasThreeCardOtherMajor());
    setCall(g.ewSavedCallA, "   ");
    theyBid("1sE");
    EXPECT_TRUE(hasThreeCardOtherMajor());
    theyBid("1dE");
    EXPECT_FALSE(hasThreeCardOtherMajor());

    const struct {
        const char* hand;
        const char* theirBid;
        int points;
        bool expected;
    } cases[] = {
        {"AK32.2.QJ32.5432", "1hE", 12, true},   // three or more in every other suit
        {"AK32.2.QJ.K65432", "1hE", 12, false},
        {"AK32.2.QJ32.5432", "   ", 12, true},   // no suit of theirs: any three suits
        {"AK.AKQ2.A432.432", "1hE", 22, true},   // a strong balanced hand
        {"AK.AKQ2.A432.432", "1hE", 21, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(actWithHand(c.hand));
        theyBid(c.theirBid);
        g.bidderPoints = c.points;
        EXPECT_EQ(hasSupportForUnbidSuits(), c.expected) << c.hand << " " << c.points;
    }
}

// ---- Support value ------------------------------------------------------------------------------

TEST_F(HandStrengthTest, HandSupportValueIsStoredForTheActingSeat) {
    ASSERT_TRUE(actWithHand("AKQ32.2.5432.K32"));
    g.curSuit = 4;
    // 12 high-card points, 3 for the singleton, 1 for the five-card suit.
    EXPECT_EQ(handSupportValue(), 16);
    EXPECT_EQ(g.curSuit, 4);
    g.sideHighestSuitNamed[1] = 'h';  // shortness in our own suit does not count
    EXPECT_EQ(handSupportValue(), 13);
    storeSuitQualityForSeat();
    EXPECT_EQ(g.seatSuitQuality[kSouth], 13);
    EXPECT_EQ(g.seatSuitQuality[kNorth], 0);
    g.bidderSeat = 0;
    storeSuitQualityForSeat();  // no acting seat: nothing stored
    EXPECT_EQ(g.seatSuitQuality[kSouth], 13);
}

TEST_F(HandStrengthTest, SixCardBonusOfAnEqualTwoSuiterRebiddingItsSuit) {
    ASSERT_TRUE(actWithHand("AK5432.QJ5432.2."));
    setCall(g.nsLastBid, "2hN");
    setCall(g.nsLastCall, "2hN");
    int suit = 0;
    int count = 0;
    twoSuiterSixCardBonus('h', suit, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(suit, 2);
    twoSuiterSixCardBonus('s', suit, count);  // the top suit is never the one to show
    EXPECT_EQ(count, 1);
    EXPECT_EQ(suit, 1);
    // 10 high-card points, 3 + 5 for the singleton and the void, 1 for the two-suiter, and
    // the bonus for the six-card hearts.
    EXPECT_EQ(handSupportValue(), 20);

    ASSERT_TRUE(actWithHand("AK5432.QJ543.2.2"));  // six-five: no equal two-suiter
    setCall(g.nsLastBid, "2hN");
    count = 0;
    twoSuiterSixCardBonus('h', suit, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(suit, 2);
}

}  // namespace
