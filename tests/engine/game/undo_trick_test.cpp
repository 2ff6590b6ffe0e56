// Taking back the last trick, or the cards of the trick in progress: the hands, the counts,
// the trick history and the memory of the play return to what they were.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/game/undo_trick.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/whole_deal.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/user_card.h"

namespace {

// 4H by West, North leading: ruffs, an over-ruff, trumps drawn and a ruff at the end.
const std::array<std::array<std::string_view, 4>, 13> kHeartPlay = {{
    {"SA", "S8", "S5", "S2"},
    {"SK", "S9", "S6", "S3"},
    {"SQ", "ST", "S7", "S4"},
    {"SJ", "H5", "H2", "HA"},
    {"HK", "H8", "H6", "H3"},
    {"HQ", "H9", "H7", "H4"},
    {"D8", "D5", "D2", "DA"},
    {"DK", "D9", "D6", "D3"},
    {"DQ", "DT", "D7", "D4"},
    {"DJ", "C5", "HT", "CJ"},
    {"C2", "CA", "C8", "C6"},
    {"CK", "C9", "C7", "C3"},
    {"CQ", "CT", "HJ", "C4"},
}};

bool sameCards(const TheDeckRec& a, const TheDeckRec& b) {
    return a.rank == b.rank && a.suit == b.suit && (a.rank == 0 || a.seat == b.seat);
}

// The members a trick's play changes and its undo must put back, compared by name.
std::string differences(const AGlobal& was, const AGlobal& now) {
    std::string out;
    auto note = [&](bool same, const char* name) {
        if (!same) out += std::string(" ") + name;
    };
    bool hands = true;
    for (Seat seat = 1; seat <= 4; ++seat) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            for (int slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& a = was.handCards[seat][suit][slot];
                const TheDeckRec& b = now.handCards[seat][suit][slot];
                hands = hands && a.rank == b.rank && (a.rank == 0 || a.suit == b.suit);
            }
        }
    }
    note(hands, "handCards");
    bool out13 = true;
    for (Suit suit = 1; suit <= 4; ++suit) {
        for (int slot = 1; slot <= 13; ++slot) {
            out13 = out13 && sameCards(was.suitCardsOut[suit][slot], now.suitCardsOut[suit][slot]);
        }
    }
    note(out13, "suitCardsOut");
    note(was.seatCardsPlayed == now.seatCardsPlayed, "seatCardsPlayed");
    note(was.tricksPlayed == now.tricksPlayed, "tricksPlayed");
    note(was.nsTricksWon == now.nsTricksWon, "nsTricksWon");
    note(was.trickHistory == now.trickHistory, "trickHistory");
    note(was.trickWinners == now.trickWinners, "trickWinners");
    note(was.lastTrick == now.lastTrick, "lastTrick");
    note(sameCards(was.lastTrickWinner, now.lastTrickWinner) &&
             was.lastTrickWinner.seat == now.lastTrickWinner.seat,
         "lastTrickWinner");
    note(was.currentTrick == now.currentTrick, "currentTrick");
    note(was.trickPosition == now.trickPosition, "trickPosition");
    note(was.honourPointsPlayed == now.honourPointsPlayed, "honourPointsPlayed");
    note(was.nsTrumpsPlayed == now.nsTrumpsPlayed, "nsTrumpsPlayed");
    note(was.ewTrumpsPlayed == now.ewTrumpsPlayed, "ewTrumpsPlayed");
    note(was.dummyHeldCounts == now.dummyHeldCounts, "dummyHeldCounts");
    bool notes = true;
    bool penaltyNotes = true;
    for (Seat seat = 1; seat <= 4; ++seat) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            for (int k = 1; k <= 3; ++k) {
                notes = notes && was.seatSuitPlayTable[seat][suit][k].rank ==
                                     now.seatSuitPlayTable[seat][suit][k].rank;
                penaltyNotes = penaltyNotes && was.penaltyCardSlots[seat][suit][k].rank ==
                                                   now.penaltyCardSlots[seat][suit][k].rank;
            }
        }
    }
    note(notes, "seatSuitPlayTable");
    note(penaltyNotes, "penaltyCardSlots");
    note(was.penaltyCard == now.penaltyCard, "penaltyCard");
    return out;
}

class UndoTrickTest : public RecordTest {
protected:
    void start(Seat declarer, Suit trumps) {
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
        startPlayForTest(declarer, trumps);
    }
};

TEST_F(UndoTrickTest, EachTrickTakenBackRestoresTheStateBeforeIt) {
    struct Case {
        const char* name;
        Seat declarer;
        Suit trumps;
        const std::array<std::array<std::string_view, 4>, 13>* play;
    };
    for (const Case& c : {Case{"notrump", kSouth, kNoSuit, &kFourSolidSuitsNotrumpPlay},
                          Case{"hearts", kWest, kHearts, &kHeartPlay}}) {
        SCOPED_TRACE(c.name);
        start(c.declarer, c.trumps);
        std::vector<AGlobal> before;
        for (const auto& trick : *c.play) {
            before.push_back(g);
            ASSERT_TRUE(playTrick(trick));
        }
        for (int t = 13; t >= 1; --t) {
            SCOPED_TRACE(testing::Message() << "taking back trick " << t);
            undoLastTrick();
            const AGlobal& was = before[static_cast<std::size_t>(t - 1)];
            EXPECT_EQ(differences(was, g), "");
            EXPECT_EQ(g.curSeat, was.lastTrickWinner.seat);
            ASSERT_TRUE(playInvariantsHold());
        }
        // Back at the start: the opening leader is to lead again.
        EXPECT_EQ(g.lastTrickWinner.seat, c.declarer % 4 + 1);
        EXPECT_EQ(g.nextSeatUi, c.declarer % 4 + 1);
    }
}

TEST_F(UndoTrickTest, TrickInProgressIsTakenBackAloneAndCompletedTricksStay) {
    start(kSouth, kNoSuit);
    for (int t = 0; t < 4; ++t) {
        ASSERT_TRUE(playTrick(kFourSolidSuitsNotrumpPlay[static_cast<std::size_t>(t)]));
    }
    for (int cards = 1; cards <= 3; ++cards) {
        SCOPED_TRACE(testing::Message() << cards << " cards of trick 5");
        const AGlobal before = g;
        for (int k = 0; k < cards; ++k)
            ASSERT_TRUE(playCard(kFourSolidSuitsNotrumpPlay[4][static_cast<std::size_t>(k)]));
        undoLastTrick();
        EXPECT_EQ(differences(before, g), "");
        EXPECT_EQ(g.curSeat, kWest);  // the winner of trick 4 leads again
        ASSERT_TRUE(playInvariantsHold());
    }
}

TEST_F(UndoTrickTest, ReplayingTheSameCardsGivesTheSameTricks) {
    start(kWest, kHearts);
    for (int t = 0; t < 10; ++t) ASSERT_TRUE(playTrick(kHeartPlay[static_cast<std::size_t>(t)]));
    const AGlobal after = g;
    undoLastTrick();
    undoLastTrick();
    ASSERT_TRUE(playTrick(kHeartPlay[8]));
    ASSERT_TRUE(playTrick(kHeartPlay[9]));
    EXPECT_EQ(differences(after, g), "");
    EXPECT_EQ(g.trickWinners[10], kNorth);  // North's ruff
    EXPECT_EQ(g.nsTricksWon, 7);
}

TEST_F(UndoTrickTest, DummysTrumpCountedForTheLastComputerSeatIsTakenBack) {
    // 4H by South: West leads the heart ace and the user follows from dummy with the eight.
    // The table commits dummy's card without making North the acting seat, so that trump is
    // counted for West's side, the seat that acted last. Taking the trick back must still take
    // four trumps off the count, or the trumps played stay one too many and never add up to
    // thirteen with the trumps in view.
    start(kSouth, kHearts);
    const AGlobal before = g;
    ASSERT_TRUE(playCard("HA"));
    ASSERT_EQ(g.bidderSeat, kWest);
    const TheDeckRec heartEight = ui_logic::commitUserCard(kNorth, kHearts, 3);
    ASSERT_EQ(heartEight.rank, testCard("H8").rank);
    ASSERT_TRUE(playCard("H5"));
    ASSERT_TRUE(playCard("H2"));
    clearTrickFromTable();
    ASSERT_EQ(g.nsTrumpsPlayed + g.ewTrumpsPlayed, 4);

    undoLastTrick();
    EXPECT_EQ(g.nsTrumpsPlayed + g.ewTrumpsPlayed, 0);
    EXPECT_EQ(differences(before, g), "");
}

TEST_F(UndoTrickTest, NothingToTakeBackChangesNothing) {
    start(kSouth, kNoSuit);
    const AGlobal before = g;
    undoLastTrick();
    EXPECT_EQ(differences(before, g), "");
}

TEST_F(UndoTrickTest, RevokedCardReturnsToItsHandWithTheTrick) {
    // South revokes in trick 1 (holding hearts, it throws a club into the penalty pile) and
    // then follows suit; undoing the trick puts the club back in South's hand.
    start(kSouth, kNoSuit);
    const AGlobal before = g;
    ASSERT_TRUE(playCard("HA"));
    ASSERT_TRUE(playCard("H8"));
    ASSERT_TRUE(playCard("H5"));
    ASSERT_TRUE(revokeToPenaltyPile("C8"));
    ASSERT_TRUE(playInvariantsHold());
    ASSERT_TRUE(playCard("H2"));
    clearTrickFromTable();
    ASSERT_TRUE(playInvariantsHold());

    undoLastTrick();
    EXPECT_EQ(differences(before, g), "");
    EXPECT_EQ(g.penaltyCard.rank, 0);
    ASSERT_TRUE(playInvariantsHold());
}

TEST_F(UndoTrickTest, RevokedLastCardOfItsSuitIsNotLost) {
    // In trick 9 South throws its last club, the ten, into the penalty pile and then follows
    // with a diamond. South then holds no club, but taking the trick back must still give the
    // ten back, or it would vanish from the deal.
    start(kSouth, kNoSuit);
    for (int t = 0; t < 8; ++t) {
        ASSERT_TRUE(playTrick(kFourSolidSuitsNotrumpPlay[static_cast<std::size_t>(t)]));
    }
    const AGlobal before = g;
    ASSERT_TRUE(playCard("D5"));
    ASSERT_TRUE(playCard("D3"));
    ASSERT_TRUE(revokeToPenaltyPile("CT"));
    ASSERT_TRUE(playCard("DA"));
    ASSERT_TRUE(playCard("D9"));
    clearTrickFromTable();
    ASSERT_TRUE(playInvariantsHold());

    undoLastTrick();
    EXPECT_EQ(differences(before, g), "");
    ASSERT_TRUE(playInvariantsHold());
}

TEST_F(UndoTrickTest, PenaltyCardPlayedLaterFromThePileCompletesTheDeal) {
    // South's revoked club stays in the pile until South can discard it, then the deal is
    // played out; every card is accounted for at every step.
    start(kSouth, kNoSuit);
    for (std::string_view card : {"HA", "H8", "H5"}) ASSERT_TRUE(playCard(card));
    ASSERT_TRUE(revokeToPenaltyPile("C8"));
    ASSERT_TRUE(playCard("H2"));
    clearTrickFromTable();
    for (int t = 1; t < 3; ++t) {
        ASSERT_TRUE(playTrick(kFourSolidSuitsNotrumpPlay[static_cast<std::size_t>(t)]));
    }
    for (std::string_view card : {"HJ", "C2", "S8"}) ASSERT_TRUE(playCard(card));
    ASSERT_TRUE(playPenaltyCard());  // the club goes to trick 4 as South's discard
    EXPECT_EQ(g.penaltyCard.rank, 0);
    EXPECT_EQ(g.trickWinners[4], kWest);
    clearTrickFromTable();
    ASSERT_TRUE(playInvariantsHold());
    for (int t = 4; t < 13; ++t) {
        ASSERT_TRUE(playTrick(kFourSolidSuitsNotrumpPlay[static_cast<std::size_t>(t)]));
        ASSERT_TRUE(playInvariantsHold());
    }
    EXPECT_EQ(g.nsTricksWon, 8);
}

// Whole deals: the engine plays the first trick or two at every seat, then "Undo" takes them
// back, as the table takes them back, to the opening lead.
class UndoToOpeningLeadTest : public WholeDealTest {
protected:
    void undoAsTheTableDoes() {
        g.trickPosition = 1;
        g.trickDisplayFlag = 1;
        undoLastTrick();
        g.nextSeatUi = g.lastTrickWinner.seat;
    }
};

TEST_F(UndoToOpeningLeadTest, LeaderLeadsFromHisOwnHandAgain) {
    // The seat that played last before the undo (declarer, dummy or the leader's partner) is
    // not the opening leader: the lead rules must read the leader's hand again, not that one,
    // and lead the same card as the first time.
    struct Case {
        const char* what;
        const char* deal;
        Suit trumps;
        char level;
        Seat declarer;
        int tricks;  // played before the undo
    };
    const Case cases[] = {
        {"3NT by South, West leads from A-Q-J-9-5 of spades",
         "N:642.AK54.KQ4.987 K87.876.98765.42 T3.QJ93.AJ3.AKQ6 AQJ95.T2.T2.JT53", kNoSuit, '3',
         kSouth, 1},
        {"3NT by South, two tricks taken back",
         "N:642.AK54.KQ4.987 K87.876.98765.42 T3.QJ93.AJ3.AKQ6 AQJ95.T2.T2.JT53", kNoSuit, '3',
         kSouth, 2},
        {"3NT by West, North leads",
         "N:43.KT52.A832.K74 AKT75.83.KT94.Q3 98.AJ964.J.AJ985 QJ62.Q7.Q765.T62", kNoSuit, '3',
         kWest, 1},
        {"3NT by North, East leads",
         "N:865.KQJ9.T983.A2 Q73.64.A54.Q8643 AT942.AT53.KJ7.5 KJ.872.Q62.KJT97", kNoSuit, '3',
         kNorth, 1},
        {"3NT by East, South leads on the hint",
         "N:732.KQJ98.A54.64 AT9.63.KJ83.KT72 64.AT74.Q96.AJ83 KQJ85.52.T72.Q95", kNoSuit, '3',
         kEast, 1},
        {"4H by South, West leads",
         "N:543.763.9876.765 AKQJ2.852.A32.K2 T.QJT9.QJT.QJT98 9876.AK4.K54.A43", kHearts, '4',
         kSouth, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(startDeal(c.deal, c.trumps, c.level, c.declarer), "");
        const std::string lead = playEngineCard();
        ASSERT_FALSE(lead.empty());
        for (int card = 1; card < 4 * c.tricks; ++card) ASSERT_FALSE(playEngineCard().empty());
        for (int t = 0; t < c.tricks; ++t) undoAsTheTableDoes();
        ASSERT_EQ(ui_logic::completedTricks(), 0);
        ASSERT_EQ(g.curSeat, c.declarer % 4 + 1);

        const int overruled = decision_trace::trace.answersOverruled;
        EXPECT_EQ(playEngineCard(), lead);
        EXPECT_EQ(decision_trace::trace.answersOverruled, overruled)
            << "the lead rules chose a card the leader does not hold";
    }
}

}  // namespace
