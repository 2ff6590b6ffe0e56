// Pickers that record a plan, and the declarer's plan pickers and trump tests, on positions
// worked out by hand. South declares with North as dummy.
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class PlanPickersTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
    }

    void position(const char* south, const char* north) {
        holdHand(kSouth, south);
        holdHand(kNorth, north);
        askFor(kSouth);
        g.curSuit = kSpades;
        g.chosenSuit = kNoSuit;
    }
};

TEST_F(PlanPickersTest, AceSuitsWithTheKingGoneTakeTheLast) {
    // Spades and diamonds both fit: our A-Q with the king played.
    position("AQ.-.AQ.-", "543.-.654.-");
    setPlayed(kSpades, "K");
    setPlayed(kDiamonds, "K");
    EXPECT_TRUE(planAceSuitWithKingQueenGone());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.planSuit, kDiamonds);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.curSuit, kSpades);
    // At the six level the suit led is skipped, and nothing at all when it is chosen.
    g.callLevel = '6';
    g.ledCardSuit = kDiamonds;
    g.chosenSuit = kSpades;
    EXPECT_TRUE(planAceSuitWithKingQueenGone());
    EXPECT_EQ(g.chosenSuit, kSpades);
    g.chosenSuit = kDiamonds;
    EXPECT_FALSE(planAceSuitWithKingQueenGone());
}

TEST_F(PlanPickersTest, PartnersKingWithTheOpponentsSignal) {
    // Partner K-x-x-x, our J-T doubleton, ace and queen out.
    position("-.-.-.JT", "-.-.-.K543");
    const int rho = kEast;  // South's right-hand opponent
    for (const bool reversed : {false, true}) {
        g.nsRevSign = reversed ? 1 : 0;
        for (const int value : {0, 3, 6}) {
            SCOPED_TRACE(std::string(reversed ? "reversed" : "normal") + " signals, value " +
                         std::to_string(value));
            g.seatSuitPlayTable[rho][kClubs][1].rank = value;
            g.chosenSuit = kNoSuit;
            g.playRuleFlagA = 0;
            const bool expected = reversed ? value == 6 : value == 3;
            EXPECT_EQ(findPartnerKingSuitWithSignal(), expected);
            EXPECT_EQ(g.playRuleFlagA, expected ? 1 : 0);
        }
    }
}

TEST_F(PlanPickersTest, TiedLongSuitsGoToTheBetterHeldPlannedOne) {
    // Spades and hearts eight cards each between the hands, the others shorter.
    position("AKJ2.Q432.32.32", "Q543.AKJ5.54.54");
    g.notrumpLeadSuit = kClubs;
    // Neither suit planned: no choice, the lead suit stays.
    EXPECT_FALSE(chooseBetweenTiedLongSuits());
    EXPECT_EQ(g.notrumpLeadSuit, kClubs);
    // Both planned, equal scores (four tens-or-better each): the lower-numbered suit.
    g.solidSuitRunNsBySuit[kSpades].flag = 1;
    g.solidSuitRunNsBySuit[kHearts].flag = 1;
    EXPECT_TRUE(chooseBetweenTiedLongSuits());
    EXPECT_EQ(g.notrumpLeadSuit, kSpades);
    EXPECT_EQ(g.chosenSuitMemo, kSpades);
    // Hearts better held: hearts.
    holdHand(kNorth, "Q543.AKJT.54.54");
    holdHand(kSouth, "AK32.Q432.32.32");
    askFor(kSouth);
    EXPECT_TRUE(chooseBetweenTiedLongSuits());
    EXPECT_EQ(g.notrumpLeadSuit, kHearts);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.bidderSeat, kSouth);
}

TEST_F(PlanPickersTest, PartnersLongSuitPlanKeepsTheEntrySuit) {
    position("-.-.-.-", "-.-.-.-");
    g.chosenSuit = kHearts;
    g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
    g.countedLongestSuit = kClubs;
    // No planned suit with six nines and tens: false, chosenSuit back to the entry suit.
    EXPECT_FALSE(planPartnersLongSuitAfterTrick());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(PlanPickersTest, DeclarerPlanPickers) {
    setTrumps(kSpades);
    // The top four spades played and our ten on top: answered even in the trump suit.
    position("T2.-.-.-", "-.-.-.-");
    setPlayed(kSpades, "AKQJ");
    EXPECT_TRUE(pickSuitTenAfterTopFour());
    EXPECT_EQ(g.chosenSuit, kSpades);

    // Establishing under partner's second card compares our lowest card with partner's top:
    // our A-K over partner's Q-J-x cannot get under it.
    setTrumps(kNoSuit);
    position("-.AK.-.-", "-.QJ5.-.-");
    EXPECT_FALSE(pickSuitEstablishUnderPartnerSecond());
    EXPECT_FALSE(pickSuitEstablishUnderPartnerTop());

    // The ace doubleton is read from the dealt hand, not from the cards still held.
    position("-.-.3.-", "-.-.QJ54.-");
    setWorkHolding(kDiamonds, "A3");
    EXPECT_TRUE(findAceDoubletonFacingJack());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    setWorkHolding(kDiamonds, "K3");
    g.chosenSuit = kNoSuit;
    EXPECT_FALSE(findAceDoubletonFacingJack());
}

TEST_F(PlanPickersTest, DeclarerTrumpTests) {
    setTrumps(kSpades);
    position("AKQ2.2.2.2", "J543.3.3.3");
    // The opponents hold no trump: none of the counts of the test is 0.
    setPlayed(kSpades, "T9876");
    EXPECT_FALSE(partnerTrumpWinnerTest());
    EXPECT_FALSE(pairedHonourSuitsTest());

    // The counted longest suit goes into chosenSuit whatever the answer.
    g.countedLongestSuit = kHearts;
    EXPECT_FALSE(longestSuitTopsToTrumps());
    EXPECT_EQ(g.chosenSuit, kHearts);

    // No suit with three honours out: the count of diamonds (the last suit) is answered.
    position("AKQ2.AK2.A2.AK2", "J543.QJ3.3.QJ3");
    EXPECT_EQ(countTopHonoursOut(), 3);  // diamonds: king, queen, jack out
    position("AKQ2.AK2.AQ2.AK2", "J543.QJ3.3.QJ3");
    EXPECT_EQ(countTopHonoursOut(), 2);

    // otherSuitHasTopCards leaves curSuit on the suit it stopped at; the safe form puts it back.
    g.curSuit = kClubs;
    otherSuitHasTopCards(kClubs);
    EXPECT_NE(g.curSuit, kClubs);
    g.curSuit = kClubs;
    noOtherTopCardsWhenSafe();
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(PlanPickersTest, DummysEntryBesidePartnersSingletonReadsDummysOwnLowestCard) {
    // Spades trumps, South out of them with a heart singleton and five diamonds; dummy (North)
    // to play with declarer's counts loaded, as in play, and diamonds planned: the entry to
    // declarer is there only when dummy's own lowest diamond is under declarer's jack.
    struct Case {
        const char* north;
        bool entry;
    };
    const Case cases[] = {
        {"AK.98.KQ.-", false},  // K-Q: nothing of dummy's gets under the jack
        {"AK.98.K2.-", true},   // K-2: the two goes under it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        setTrumps(kSpades);
        position("-.5.J6432.-", c.north);  // declarer's counts in the acting hand
        g.bidderSeat = kNorth;
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        g.solidSuitRunNsBySuit[kDiamonds].flag = 1;
        EXPECT_EQ(partnerTwoSuitsEntryTest(), c.entry);
    }
}

TEST_F(PlanPickersTest, EstablishingUnderPartnersTopReadsDummysOwnLowestCard) {
    // Notrump, diamonds: dummy (North) on play with declarer's counts loaded, as in play, and
    // declarer's J-10 with five cards. Dummy's K-Q cannot get under the jack; K-9 can, once
    // the queen has gone. Declarer's count of five names no card of dummy's.
    struct Case {
        const char* north;
        const char* played;
        bool under;
    };
    const Case cases[] = {
        {"-.-.KQ.-", "", false},
        {"-.-.K9.-", "Q", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        position("-.-.JT432.-", c.north);  // declarer's counts in the acting hand
        setPlayed(kDiamonds, c.played);
        g.bidderSeat = kNorth;
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        EXPECT_EQ(pickSuitEstablishUnderPartnerTop(), c.under);
    }
}

// The dealt hands of South and North as their cards in play (dealtHands, sorted by suit).
void dealAsHeld(AGlobal& g) {
    for (Seat seat : {kSouth, kNorth}) {
        g.dealtHands[seat] = {};
        int slot = 0;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            for (int k = 1; k <= 13 && g.handCards[seat][suit][k].rank != kNoCard; ++k) {
                g.dealtHands[seat][++slot] = g.handCards[seat][suit][k];
            }
        }
    }
}

// A side suit untouched, dealt with the ace and king but not the queen, seven or more between
// the hands, and the jack and ten with the side.
TEST_F(PlanPickersTest, AceKingFitOfSevenWithTheJackAndTenHeld) {
    struct Case {
        const char* why;
        const char* south;
        const char* north;
        const char* played;
        bool expected;
    } const cases[] = {
        {"A-J-x-x opposite K-T-x-x", "AJ32.-.-.-", "KT54.-.-.-", "", true},
        {"seven cards", "AJ3.-.-.-", "KT54.-.-.-", "", true},
        {"six cards", "AJ.-.-.-", "KT54.-.-.-", "", false},
        {"the ten out", "AJ32.-.-.-", "K654.-.-.-", "", false},
        {"the queen with the side too", "AQJ2.-.-.-", "KT54.-.-.-", "", false},
        {"a card of the suit played", "AJ32.-.-.-", "KT54.-.-.-", "9", false},
        {"the hearts beside untouched spades", "2.AJ32.-.-", "-.KT54.-.-", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        position(c.south, c.north);
        setPlayed(kSpades, c.played);
        dealAsHeld(g);
        EXPECT_EQ(aceKingLongFitJackTenAccounted(), c.expected);
        EXPECT_EQ(g.curSuit, kSpades);
    }
}

// Eight tricks planned, trumps not planned: our top trump under partner's, partner with one or
// two trumps, none played, and the ace of trumps with the opponents.
TEST_F(PlanPickersTest, TrumpAceOutWithPartnersShortTrumps) {
    struct Case {
        const char* why;
        const char* south;
        const char* north;
        const char* played;
        std::int32_t target;
        bool expected;
    } const cases[] = {
        {"Q-x-x opposite K-x, the ace out", "Q32.A.A.A", "K4.2.2.2", "", 8, true},
        {"partner's ace", "Q32.A.A.A", "A4.2.2.2", "", 8, false},
        {"partner's three trumps", "Q32.A.A.A", "K54.2.2.2", "", 8, false},
        {"a trump played", "Q32.A.A.A", "K4.2.2.2", "5", 8, false},
        {"our trump higher", "K32.A.A.A", "Q4.2.2.2", "", 8, false},
        {"nine tricks planned", "Q32.A.A.A", "K4.2.2.2", "", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setTrumps(kSpades);
        position(c.south, c.north);
        setWorkHolding(kSpades, std::string_view(c.south).substr(0, 3));
        setPlayed(kSpades, c.played);
        g.planTrickTarget = c.target;
        EXPECT_EQ(trumpAceOutPartnerShortTrumps(), c.expected);
    }
}

}  // namespace
