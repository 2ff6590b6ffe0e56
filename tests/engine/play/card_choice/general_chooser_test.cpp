// The general card chooser always ends decided with a card the seat may play, whichever seat
// plays and whatever the position, and leaves the seat to play and the acting seat as it
// found them; its first rules play the cards the endings and the doubleton echo call for.
#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/candidate_suit.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/second_tier.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/play_invariance.h"
#include "tests/support/record_fixture.h"

namespace {

// The card at the cursor is the seat's, of the suit led when the seat holds it.
::testing::AssertionResult cursorCardIsLegal() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || g.curCardIndex < 1 ||
        g.curCardIndex > 13) {
        return ::testing::AssertionFailure() << "cursor " << g.curSeat << "/" << g.curSuit << "/"
                                             << g.curCardIndex << " names no card";
    }
    if (g.handCards[g.curSeat][g.curSuit][g.curCardIndex].rank == 0) {
        return ::testing::AssertionFailure() << "seat " << g.curSeat << " holds no card at suit "
                                             << g.curSuit << " slot " << g.curCardIndex;
    }
    if (g.trickPosition > 1) {
        const Suit led = g.currentTrick[1].suit;
        if (g.curSuit != led && g.handCards[g.curSeat][led][1].rank != 0) {
            return ::testing::AssertionFailure() << "seat " << g.curSeat << " revokes: plays suit "
                                                 << g.curSuit << " holding the suit led " << led;
        }
    }
    return ::testing::AssertionSuccess();
}

// No seat is marked void in a suit it still holds.
::testing::AssertionResult voidMarksAreTrue() {
    const AGlobal& g = sharedGlobal();
    for (Seat seat = 1; seat <= 4; ++seat) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (g.seatShownOut[seatIndexESWN(seat)][suit] != 0 &&
                g.handCards[seat][suit][1].rank != 0) {
                return ::testing::AssertionFailure()
                       << "seat " << seat << " marked void in suit " << suit << " it holds";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class GeneralChooserTest : public RecordTest {
protected:
    // Every seat's card comes from the chooser until the hand is over; each is legal and leaves
    // no seat marked void in a suit it holds.
    void playWholeHandByChooser(Seat declarer, Suit trumps, char level) {
        startPlayForTest(declarer, trumps, level);
        for (int card = 1; card <= 52; ++card) {
            const Seat seat = seatToPlay();
            playAsSeat(seat);
            g.curSuit = g.trickPosition > 1 ? g.currentTrick[1].suit : kNoSuit;
            Flag decided = 0;
            chooseCardToPlayInSuit(decided);
            ASSERT_EQ(decided, 1) << "card " << card;
            ASSERT_EQ(g.logicErrorFlag, 0) << "card " << card;
            ASSERT_EQ(g.curSeat, seat) << "card " << card;
            ASSERT_EQ(g.bidderSeat, seat) << "card " << card;
            ASSERT_TRUE(cursorCardIsLegal()) << "card " << card;
            ASSERT_TRUE(voidMarksAreTrue()) << "card " << card;
            ASSERT_TRUE(playCardAtCursor()) << "card " << card;
            if (g.trickPosition == 4 && g.currentTrick[4].rank != 0) clearTrickFromTable();
        }
        EXPECT_EQ(completedTrickCount(), 13);
        EXPECT_TRUE(playInvariantsHold());
    }
};

TEST_F(GeneralChooserTest, EveryCardOfWholeHandsIsLegal) {
    const struct {
        const char* pbn;
        Seat declarer;
        Suit trumps;
        char level;
    } deals[] = {
        {"N:AKQ2.K43.A54.876 T9.QJT9.T98.QJ94 J43.A65.KQJ2.AK5 8765.872.763.T32", kSouth, kNoSuit,
         '3'},
        {"N:AKQ2.K43.A54.876 T9.QJT9.T98.QJ94 J43.A65.KQJ2.AK5 8765.872.763.T32", kSouth, kSpades,
         '4'},
        {"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", kEast, kHearts,
         '2'},
        {"N:A2.KQJ9876.3.A52 KQJ3.A.KQ54.KJ43 987654.2.J92.Q76 T.T543.AT876.T98", kWest, kDiamonds,
         '5'},
    };
    for (const auto& deal : deals) {
        SCOPED_TRACE(deal.pbn);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(deal.pbn));
        playWholeHandByChooser(deal.declarer, deal.trumps, deal.level);
        if (HasFatalFailure()) return;
    }
}

// A deal from a fixed seed, as PBN from North.
std::string seededDeal(unsigned seed) {
    std::array<int, 52> cards{};
    for (int k = 0; k < 52; ++k) cards[k] = k;
    std::mt19937 rng(seed);
    std::shuffle(cards.begin(), cards.end(), rng);
    constexpr std::string_view kRanks = "AKQJT98765432";
    std::string pbn = "N:";
    for (int seat = 0; seat < 4; ++seat) {
        std::array<std::string, 4> suits;  // spades, hearts, diamonds, clubs
        std::array<int, 13> hand{};
        std::copy(cards.begin() + seat * 13, cards.begin() + seat * 13 + 13, hand.begin());
        std::sort(hand.begin(), hand.end());
        for (int card : hand) suits[card / 13] += kRanks[card % 13];
        pbn += suits[0] + "." + suits[1] + "." + suits[2] + "." + suits[3];
        if (seat < 3) pbn += " ";
    }
    return pbn;
}

// Many seeded deals in every strain, declared by each seat in turn: every card is legal.
TEST_F(GeneralChooserTest, SeededDealsPlayThroughLegally) {
    const Suit strains[] = {kNoSuit, kSpades, kHearts, kClubs, kDiamonds};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::string pbn = seededDeal(seed);
        SCOPED_TRACE(pbn);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(pbn));
        const Seat declarer = static_cast<Seat>(seed % 4 + 1);
        playWholeHandByChooser(declarer, strains[seed % 5], static_cast<char>('1' + seed % 7));
        if (HasFatalFailure()) return;
    }
}

TEST_F(GeneralChooserTest, MidPlayPositionsEndDecidedWithTheSeatRestored) {
    for (MidPlay position : kAllMidPlays) {
        SCOPED_TRACE(midPlayName(position));
        ASSERT_TRUE(setUpMidPlay(position));
        const PlayStateSnapshot before = takePlayStateSnapshot();
        Flag decided = 0;
        chooseCardToPlayInSuit(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.curSeat, before.curSeat);
        EXPECT_EQ(g.bidderSeat, before.bidderSeat);
        EXPECT_EQ(g.actingLetter, before.actingLetter);
        EXPECT_EQ(g.logicErrorFlag, 0);
        // The chooser looks ahead but plays nothing: hands and played cards as they were.
        g.curSuit = before.curSuit;
        g.curCardIndex = before.curCardIndex;
        EXPECT_TRUE(playStateMatches(before));
    }
}

// A seat with one suit left, or trumps and one side suit, plays its lowest card there; a
// defender's doubleton under partner's winner echoes with its higher card under normal
// signals only.
TEST_F(GeneralChooserTest, EndingsAndTheDoubletonEcho) {
    const struct Case {
        const char* name;
        Suit trumps;
        bool reversed;
        std::string_view hearts, diamonds, clubs;  // East's holdings (dealt the same)
        int expectedSlot;                          // of clubs, the suit led
    } cases[] = {
        {"one suit left: its lowest card", kNoSuit, false, "", "", "K95", 3},
        {"trumps and one side suit: the side suit's lowest", kHearts, false, "Q7", "", "J84", 3},
        {"doubleton echo: the higher card", kHearts, false, "75", "32", "84", 1},
        {"reversed signals: no echo", kHearts, true, "75", "32", "84", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, c.trumps);
        g.callLevel = '4';
        g.ewReverseSignals = c.reversed ? 1 : 0;
        // West led the club ace and North (dummy) played low; East plays third.
        setHolding(kNorth, kSpades, "AKQ");
        setHolding(kNorth, kDiamonds, "AKQ");
        setHolding(kSouth, kSpades, "JT9");
        setHolding(kWest, kDiamonds, "JT9");
        setHolding(kEast, kHearts, c.hearts);
        setHolding(kEast, kDiamonds, c.diamonds);
        setHolding(kEast, kClubs, c.clubs);
        setWorkHolding(kHearts, c.hearts);
        setWorkHolding(kDiamonds, c.diamonds);
        setWorkHolding(kClubs, c.clubs);
        g.currentTrick[1] = {13, kClubs, 0, kWest};
        g.currentTrick[2] = {1, kClubs, 0, kNorth};
        setPlayed(kClubs, "A2");
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 3;
        playAsSeat(kEast);
        recountActingHand();
        g.workHandSeat = kEast;
        g.curSuit = kClubs;
        Flag decided = 0;
        chooseCardToPlayInSuit(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kClubs);
        EXPECT_EQ(g.curCardIndex, c.expectedSlot);
    }
}

// A defender on lead after nine tricks leads the first suit, clubs, diamonds, hearts, spades,
// in which dummy's top card beats its own, with its lowest card; the suit flags are as on entry.
TEST_F(GeneralChooserTest, LateLeadAgainstDummysHolding) {
    setPlayContract(kSouth, kNoSuit);
    g.callLevel = '3';
    g.tricksPlayed = 9;
    setHolding(kEast, kSpades, "J2");
    setHolding(kEast, kHearts, "T3");
    setHolding(kNorth, kSpades, "K4");
    setHolding(kNorth, kHearts, "Q5");
    setHolding(kSouth, kClubs, "AK");
    setHolding(kSouth, kDiamonds, "AK");
    setHolding(kWest, kClubs, "QJ");
    setHolding(kWest, kDiamonds, "QJ");
    g.lastTrickWinner = {13, kClubs, 0, kEast};
    g.trickPosition = 1;
    playAsSeat(kEast);
    recountActingHand();
    for (Suit suit = 1; suit <= 4; ++suit) g.dummyHeldCounts[suit] = suit <= kHearts ? 2 : 0;
    g.cardChoiceSuitFlags = {0, 0, 0, 1, 0};
    g.curSuit = kNoSuit;
    Flag decided = 0;
    chooseCardToPlayInSuit(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.curCardIndex, 2);
    EXPECT_EQ(g.cardChoiceSuitFlags[3], 1);
}

}  // namespace

// A defender on lead whose every suit is flagged not to lead finds no candidate in any sweep;
// it still holds cards, so it leads one of them and no logic error is reported.
TEST_F(GeneralChooserTest, LeaderWithEverySuitKeptOutStillLeads) {
    for (const Suit trumps : {kNoSuit, kSpades}) {
        SCOPED_TRACE(trumps == kNoSuit ? "notrump" : "spades");
        resetSharedGlobalForTests();
        setPlayContract(kSouth, trumps);
        g.callLevel = '3';
        g.tricksPlayed = 4;
        setHolding(kEast, kSpades, "J82");
        setHolding(kEast, kHearts, "T73");
        setHolding(kEast, kClubs, "963");
        setHolding(kNorth, kSpades, "K54");
        setHolding(kNorth, kHearts, "Q65");
        setHolding(kNorth, kDiamonds, "K42");
        setHolding(kSouth, kSpades, "AQ");
        setHolding(kSouth, kClubs, "AK2");
        setHolding(kSouth, kDiamonds, "AQ3");
        setHolding(kWest, kHearts, "AK");
        setHolding(kWest, kClubs, "QJ");
        setHolding(kWest, kDiamonds, "JT9");
        g.lastTrickWinner = {13, kClubs, 0, kEast};
        g.trickPosition = 1;
        playAsSeat(kEast);
        recountActingHand();
        for (Suit suit = 1; suit <= 4; ++suit) g.dummyHeldCounts[suit] = suit == kClubs ? 0 : 3;
        g.cardChoiceSuitFlags = {0, 1, 1, 1, 1};
        g.curSuit = kNoSuit;
        Flag decided = 0;
        chooseCardToPlayInSuit(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

// The second tier's last step: a seat discarding, its cursor still on the suit led and no
// suit kept in memory, plays a card of its own in a trump contract as in notrump.
TEST_F(GeneralChooserTest, SecondTierDiscardsWhenNoRuleLeftACard) {
    for (const Suit trumps : {kNoSuit, kDiamonds}) {
        SCOPED_TRACE(trumps == kNoSuit ? "notrump" : "diamonds");
        resetSharedGlobalForTests();
        setPlayContract(kSouth, trumps);
        g.callLevel = '3';
        g.tricksPlayed = 6;
        setHolding(kEast, kSpades, "T83");
        setHolding(kEast, kHearts, "J42");
        setHolding(kNorth, kSpades, "K5");
        setHolding(kNorth, kHearts, "Q6");
        setHolding(kNorth, kClubs, "K2");
        setHolding(kWest, kClubs, "QJ9");
        setHolding(kSouth, kClubs, "AT8");
        g.lastTrickWinner = {13, kClubs, 0, kWest};
        g.currentTrick[1] = {11, kClubs, 0, kWest};
        g.currentTrick[2] = {1, kClubs, 0, kNorth};
        setPlayed(kClubs, "Q2");
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 3;
        playAsSeat(kEast);
        recountActingHand();
        for (Suit suit = 1; suit <= 4; ++suit) g.dummyHeldCounts[suit] = suit == kDiamonds ? 0 : 2;
        g.cardChoiceMemo = 0;
        g.curSuit = kClubs;
        g.curCardIndex = 0;
        Flag decided = 0;
        Flag markOut = 0;
        Flag suitMarked = 0;
        chooseCardInSuitSecondTier(kNoSuit, kNoSuit, kNoSuit, kNoSuit, kClubs, 1, 0, 0, 0, 0, 0,
                                   decided, markOut, suitMarked);
        EXPECT_EQ(g.logicErrorFlag, 0);
        EXPECT_EQ(decided, 1);
        EXPECT_TRUE(cursorCardIsLegal());
    }
}

// The candidate-suit rules at trick twelve: partner wins the trick and holds the suit the
// declaring side keeps, so the seat, discarding, plays the other suit of its two and keeps
// partner's entry.
TEST_F(GeneralChooserTest, CandidateSuitAtTrickTwelveKeepsPartnersSuit) {
    setPlayContract(kSouth, kSpades);
    g.callLevel = '4';
    g.tricksPlayed = 11;
    setHolding(kNorth, kHearts, "9");
    setHolding(kNorth, kDiamonds, "3");
    setHolding(kSouth, kHearts, "2");
    setHolding(kEast, kDiamonds, "K");
    setHolding(kWest, kHearts, "A");
    g.currentTrick[1] = {4, kClubs, 0, kEast};
    g.currentTrick[2] = {13, kClubs, 0, kSouth};
    g.currentTrick[3] = {2, kClubs, 0, kWest};
    g.trickWinningCard = g.currentTrick[2];
    g.trickPosition = 4;
    playAsSeat(kNorth);
    recountActingHand();
    g.cardChoiceMemo = kHearts;
    g.curSuit = kClubs;
    Flag decided = 0;
    Chooser c(decided);
    c.entrySuit = kClubs;
    c.partner = kSouth;
    c.dummy = kNorth;
    c.suitLed = kClubs;
    c.tricks = 11;
    c.pairA = kHearts;
    c.pairB = kDiamonds;
    Sweeps s;
    EXPECT_EQ(chooseFromCandidateSuit(c, s, true), CandidateOutcome::Played);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.curCardIndex, 1);
}
