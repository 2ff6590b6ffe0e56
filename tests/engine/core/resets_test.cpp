// The starting values of a new deal, an auction, a replay of the cards and the small clears.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/whole_deal.h"
#include "ui/logic/game_commands.h"

namespace {

// A member (or a few) of the record: how to spoil it, and whether it holds its value after
// the reset under test.
struct MemberCase {
    // Printed when the check fails, since one test runs many cases through the same line.
    const char* name;
    // Must write something other than the value expected after the reset; otherwise the case would
    // pass even if the reset did nothing. For a member that is meant to be kept, the spoiled value
    // is itself the expected one.
    std::function<void(AGlobal&)> spoil;
    // Takes the record as const, so checking one case cannot disturb the cases after it.
    std::function<bool(const AGlobal&)> holds;
};

// Adds to the record fixture a table-driven check, so that one reset can be tested against many
// members and each failure still names its member.
class ResetsTest : public RecordTest {
protected:
    // Spoils every case first, calls the reset once, then checks every case. The cases therefore
    // share one record: two of them must not spoil the same member with different values, and a
    // case cannot rely on the reset having run before its spoil.
    void expectAfter(void (*reset)(), const std::vector<MemberCase>& cases) {
        for (const MemberCase& c : cases) c.spoil(g);
        reset();
        for (const MemberCase& c : cases) EXPECT_TRUE(c.holds(g)) << c.name;
    }
};

// True only when all 16 cells of seats 1 to 4 and suits 1 to 4 hold the value. Row 0 and column 0
// are not looked at.
bool allSeatSuits(const SeatSuitTable<Flag>& table, Flag value) {
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            if (table[seat][suit] != value) return false;
        }
    }
    return true;
}

// The blank made of spaces. Index 0 stays '\0' because the characters count from 1. It is not the
// only blank form: the contract and the last call go back to '0', 'b', ' ' instead, and the two
// must not be mixed up in comparisons.
const CallChars kBlankCall = {'\0', ' ', ' ', ' '};

// ---- A new deal -------------------------------------------------------------------------

TEST_F(ResetsTest, ANewDealStartsWithNoCallNoContractAndNoCardPlayed) {
    // The cases below are spoiled together before one call of resetForNewDeal. The starting values
    // differ by member: 0, -1, the digit character '0', the letter 'b' or a space, so a plain zero
    // fill would not pass.
    expectAfter(
        resetForNewDeal,
        {
            {"current call",
             [](AGlobal& r) { r.callLevel = '4', r.callStrain = 's', r.callBidder = 'D'; },
             [](const AGlobal& r) {
                 // The level is the character '0', not the number 0, which is what a freshly
                 // zeroed record holds. Code that tests for "no call" has to know which of the two
                 // states it meets.
                 return r.callLevel == '0' && r.callStrain == 'b' && r.callBidder == ' ';
             }},
            {"contractCall",
             [](AGlobal& r) {
                 r.contractCall = {'\0', '4', 's', 'N'};
             },
             [](const AGlobal& r) {
                 return r.contractCall == CallChars{'\0', '0', 'b', ' '};
             }},
            {"nsLastCall",
             [](AGlobal& r) {
                 r.nsLastCall = {'\0', '1', 'c', 'S'};
             },
             [](const AGlobal& r) {
                 return r.nsLastCall == CallChars{'\0', '0', 'b', ' '};
             }},
            {"ewFirstBid",
             [](AGlobal& r) {
                 r.ewFirstBid = {'\0', '1', 'h', 'E'};
             },
             [](const AGlobal& r) { return r.ewFirstBid == kBlankCall; }},
            {"doubledContract",
             [](AGlobal& r) {
                 r.doubledContract = {'\0', '2', 'd', 'W'};
             },
             [](const AGlobal& r) { return r.doubledContract == kBlankCall; }},
            {"doubleFactor", [](AGlobal& r) { r.doubleFactor = 4; },
             [](const AGlobal& r) { return r.doubleFactor == 1; }},
            {"contractDeclarer", [](AGlobal& r) { r.contractDeclarer = kWest; },
             [](const AGlobal& r) { return r.contractDeclarer == 0; }},
            {"controls",
             [](AGlobal& r) { r.firstRoundControls[3] = 0, r.secondRoundControls[1] = 0; },
             [](const AGlobal& r) {
                 // Controls start as set, not cleared: suits 1 to 4 become 1 and the unused index
                 // 0 stays 0. The spoil therefore writes zeros.
                 return r.firstRoundControls == PerSuit<Flag>{0, 1, 1, 1, 1} &&
                        r.secondRoundControls == PerSuit<Flag>{0, 1, 1, 1, 1};
             }},
            {"auction marks",
             [](AGlobal& r) {
                 r.auctionCharD = 's', r.auctionCharsA = {'\0', '1', 'c', 'N'};
                 r.auctionLetterPair = {'\0', 'N', 'S'}, r.sideHighestSuitNamed = {'\0', 's', 'h'};
             },
             [](const AGlobal& r) {
                 return r.auctionCharD == 'b' &&
                        r.auctionCharsA == Table1<char, 3>{'\0', '0', '0', '0'} &&
                        r.auctionLetterPair == Table1<char, 2>{'\0', 'b', 'b'} &&
                        r.sideHighestSuitNamed == Table1<char, 2>{'\0', 'b', 'b'};
             }},
            {"seat flags",
             [](AGlobal& r) { r.seatFlagA[2] = 1, r.seatFlagG[4] = 1, r.seatFlagK[1] = 1; },
             [](const AGlobal& r) {
                 return r.seatFlagA[2] == 0 && r.seatFlagG[4] == 0 && r.seatFlagK[1] == 0;
             }},
            {"trick counters",
             [](AGlobal& r) {
                 r.tricksPlayed = 7, r.nsTricksWon = 4, r.seatCardsPlayed[3] = 7;
                 r.trickWinningCard = {kAce, kSpades, 0, kEast};
             },
             [](const AGlobal& r) {
                 // Only rank and seat are compared here. The third value is left out; the
                 // trick-counter test further down shows that resetTrickCounters keeps it.
                 return r.tricksPlayed == 0 && r.nsTricksWon == 0 && r.seatCardsPlayed[3] == 0 &&
                        r.trickWinningCard.rank == 0 && r.trickWinningCard.seat == 0;
             }},
            // The opening leader is noted at the first turn of each deal's play; the first
            // deal's leader once stood for every later deal's.
            {"opening leader", [](AGlobal& r) { r.playLoopSeat = kWest; },
             [](const AGlobal& r) { return r.playLoopSeat == 0; }},
            {"penalty card",
             [](AGlobal& r) {
                 r.penaltyCard = {5, kHearts, 1, kSouth}, r.penaltyCardState = 0;
             },
             [](const AGlobal& r) {
                 // A new deal empties the whole card, third value and seat included, while a
                 // replay clears only rank and suit. The state goes to -1, so 0 is a different
                 // state and not the idle one.
                 return r.penaltyCard == TheDeckRec{} && r.penaltyCardState == -1;
             }},
            {"played cards",
             [](AGlobal& r) {
                 r.suitCardsOut[kClubs][1] = {kKing, kClubs, 0, kNorth};
             },
             [](const AGlobal& r) { return r.suitCardsOut[kClubs][1] == TheDeckRec{}; }},
            {"shown-out marks",
             [](AGlobal& r) { r.seatShownOut[4][2] = 1, r.trickShownOut[1][3] = 1; },
             [](const AGlobal& r) {
                 return allSeatSuits(r.seatShownOut, 0) && allSeatSuits(r.trickShownOut, 0);
             }},
            {"seatSuitMarksD", [](AGlobal& r) { r.seatSuitMarksD[2][2] = 'x'; },
             [](const AGlobal& r) {
                 return r.seatSuitMarksD[2][2] == '0' && r.seatSuitMarksD[4][4] == '0';
             }},
            {"plan memos",
             [](AGlobal& r) {
                 r.planMemoA = {2, 3, 1}, r.leadPlanSuit = 2, r.ewPlayMemo = 3;
             },
             [](const AGlobal& r) {
                 // Two kinds of "nothing" stand side by side: the memo's seat and flag go to 0,
                 // while leadPlanSuit and ewPlayMemo go to -1.
                 return r.planMemoA.seat == 0 && r.planMemoA.flag == 0 && r.leadPlanSuit == -1 &&
                        r.ewPlayMemo == -1;
             }},
            {"northPlanRecord",
             [](AGlobal& r) {
                 r.northPlanRecord = {2, 1, 'L', 3, 'L'};
             },
             [](const AGlobal& r) {
                 return r.northPlanRecord.suit == 0 && r.northPlanRecord.count == 0 &&
                        r.northPlanRecord.firstMark == 'b' && r.northPlanRecord.secondMark == 'b';
             }},
            {"playPhaseChar", [](AGlobal& r) { r.playPhaseChar = 'x'; },
             [](const AGlobal& r) { return r.playPhaseChar == 'b'; }},
            // The start of play notes A-K-Q-J between declarer's hands; an earlier deal's note
            // once steered a later deal's discards.
            {"suitFlagsF",
             [](AGlobal& r) { r.suitFlagsF[kDiamonds] = 1, r.suitFlagsF[kSpades] = 1; },
             [](const AGlobal& r) { return r.suitFlagsF == PerSuit<Flag>{}; }},
            // South's unblocked king at the first trick is noted with the card before it;
            // the note once stood as South's signal cards of that suit in every later deal.
            {"notes of South's first cards",
             [](AGlobal& r) {
                 r.playNoteTable[kSouth][kHearts][1] = {kQueen, kHearts, 0, kSouth};
                 r.playNoteTable[kSouth][kHearts][2] = {kKing, kHearts, 0, kSouth};
             },
             [](const AGlobal& r) {
                 return r.playNoteTable[kSouth][kHearts][1] == TheDeckRec{} &&
                        r.playNoteTable[kSouth][kHearts][2] == TheDeckRec{};
             }},
            // The hands in play are filled when the play begins. The last deal's, left in
            // them, were read by the splinter rules of the next auction (a singleton's top
            // card), so a board of a run was bid otherwise than dealt alone.
            {"every seat's hand in play",
             [](AGlobal& r) {
                 r.handCards[kNorth][kSpades][1] = {kKing, kSpades, 0, kNorth};
                 r.handCards[kEast][kHearts][2] = {kTen, kHearts, 0, kEast};
                 r.handCards[kSouth][kClubs][1] = {kAce, kClubs, 0, kSouth};
                 r.handCards[kWest][kDiamonds][13] = {kQueen, kDiamonds, 0, kWest};
             },
             [](const AGlobal& r) {
                 // All 4 x 4 x 13 slots are searched, not just the four spoiled ones, so a card in
                 // any seat, suit or slot fails the case. Rank, suit and seat must each be zero;
                 // the third value is not part of the test.
                 for (std::size_t seat = 1; seat <= 4; ++seat) {
                     for (std::size_t suit = 1; suit <= 4; ++suit) {
                         for (std::size_t slot = 1; slot <= 13; ++slot) {
                             const TheDeckRec& card = r.handCards[seat][suit][slot];
                             if (card.rank != 0 || card.suit != 0 || card.seat != 0) return false;
                         }
                     }
                 }
                 return true;
             }},
            {"solid-suit runs",
             [](AGlobal& r) {
                 r.solidSuitRunNs = 1, r.solidSuitRunEwBySuit[2] = {3, 1},
                 r.solidSuitRunBySuit[4] = 1;
                 r.solidSuitRunBySeat[1] = 1;
             },
             [](const AGlobal& r) {
                 return r.solidSuitRunNs == 0 && r.solidSuitRunEwBySuit[2].seat == 0 &&
                        r.solidSuitRunBySuit[4] == 0 && r.solidSuitRunBySeat[1] == 0;
             }},
            // Members the per-deal reset leaves alone.
            {"kept: the card led's third value, a play flag, the third tree memo",
             [](AGlobal& r) { r.trickEndValueC = 6, r.playFlagC = 1, r.northTreeMemo[3] = 9; },
             [](const AGlobal& r) {
                 // Here the spoiled values themselves must come back: 6, 1 and 9 survive the
                 // reset. Adding these members to the new-deal reset would break this case.
                 return r.trickEndValueC == 6 && r.playFlagC == 1 && r.northTreeMemo[3] == 9;
             }},
            {"kept: the stage counters and the trump suit belong to the auction reset",
             [](AGlobal& r) { r.nsCallStage = 2, r.trumpSuit = kHearts; },
             [](const AGlobal& r) { return r.nsCallStage == 2 && r.trumpSuit == kHearts; }},
            // The seat of the last queen-stage step goes with the rest of the slam notes: a
            // step made in an earlier deal must not steer this deal's key-card continuation.
            {"the slam conversation's notes, the seat of the last queen-stage step included",
             [](AGlobal& r) { r.slamAskState = {'s', 2, 2, kEast, 'h', kWest, kSouth}; },
             [](const AGlobal& r) {
                 // The two strains go back to the character '0' and the numeric notes to 0, so the
                 // record is not simply value-initialised.
                 const SlamAskRecord& s = r.slamAskState;
                 return s.stepStrain == '0' && s.keyCardAnswer == 0 && s.stepCode == 0 &&
                        s.stepSeat == 0 && s.cueStrain == '0' && s.cueSeat == 0 &&
                        s.replySeat == 0;
             }},
        });
    // The reset leaves the shared suit and card cursors where its last loop over them ended, the
    // same suit and index at which clearPlayedCardsTable leaves them.
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.curCardIndex, 13);
}

TEST_F(ResetsTest, ANewDealClearsTheAlertFlagsButKeepsTheUntitledSeventeenth) {
    // Filling each flag with 'x', a value that no cleared flag takes, makes the one kept flag
    // stand out from those that were rewritten.
    for (std::size_t i = 1; i <= kCallAlertCount; ++i) g.callAlertFlags[i] = 'x';
    g.alertAskerLetters = {'\0', 'N', 'E'};
    resetForNewDeal();
    for (std::size_t i = 1; i <= kCallAlertCount; ++i) {
        // Zero is the rule and the conditions below are the exceptions. The letters do not share
        // one blank: the gambling notrump letter becomes '0', while the range from the weak jump
        // overcall to the grand slam force becomes a space.
        char expected = 0;
        if (i == kAlertUntitled17) expected = 'x';
        if (i == kAlertGambling3NT) expected = ' ';
        if (i == kAlertGambling3NtLetter) expected = '0';
        if (i >= kAlertWeakJumpOvercallLetter && i <= kAlertGrandSlamForceLetter) expected = ' ';
        // This flag starts as the number 1, so it is switched on by a new deal and not cleared.
        if (i == kAlertUntitled47) expected = 1;
        EXPECT_EQ(g.callAlertFlags[i], expected) << "alert flag " << i;
    }
    EXPECT_EQ(g.alertAskerLetters, (Table1<char, 2>{'\0', ' ', ' '}));
}

TEST_F(ResetsTest, ANewDealKeepsLastHandsScoreCountsOnlyWhileTheHandIsFresh) {
    struct Case {
        int fresh;
        int expectedNs;
        int expectedEw;
    };
    // With the fresh mark at 1 the counts 3 and 2 survive; with it at 0 both become 0.
    // rowWrittenMark starts at 1 each time and ends equal to the fresh mark. The members are
    // written again in each round because the round before has changed them.
    for (const Case c : {Case{1, 3, 2}, Case{0, 0, 0}}) {
        g.freshHandMark = static_cast<Flag>(c.fresh);
        g.lastHandScoreEntriesNs = 3;
        g.lastHandScoreEntriesEw = 2;
        g.rowWrittenMark = 1;
        resetForNewDeal();
        EXPECT_EQ(g.lastHandScoreEntriesNs, c.expectedNs) << "fresh " << c.fresh;
        EXPECT_EQ(g.lastHandScoreEntriesEw, c.expectedEw) << "fresh " << c.fresh;
        EXPECT_EQ(g.rowWrittenMark, c.fresh) << "fresh " << c.fresh;
    }
}

TEST_F(ResetsTest, ANewDealLeavesTheDealAlone) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    // Taken by value, so the comparison is with the cards as dealt and not with the record after
    // the resets.
    const DealTable dealt = g.dealtHands;
    resetForNewDeal();
    // Both resets run before the comparison, so neither may touch dealtHands. The hands in play,
    // handCards, are a separate table, which the new-deal reset does empty.
    resetAuctionState();
    EXPECT_EQ(g.dealtHands, dealt);
    EXPECT_TRUE(dealIsWhole());
}

// A deal played for a few tricks and claimed, then a new deal: the counts the play keeps of the
// cards each suit the acting seat and dummy still hold, dummy's letter and the suit the play
// chose are those of a fresh record, as the first deal of a run finds them. The auction reads
// them (an answer after a support double, the test for their cue bid, a slam raise).
using ResetsAfterPlayTest = WholeDealTest;

TEST_F(ResetsAfterPlayTest, ANewDealAfterAClaimCountsNoCardHeld) {
    // East declares two clubs; North leads.
    ASSERT_EQ(startDeal("N:53.J8.KQ984.J542 J96.43.A7.AKT983 K87.AQT62.J65.76 AQT42.K975.T32.Q",
                        kClubs, '2', kEast),
              "");
    // Eight cards are two full tricks, enough for the play to have filled the counts while every
    // hand still holds cards. A turn that yields no card ends the test at once.
    for (int card = 1; card <= 8; ++card) ASSERT_NE(playEngineCard(), "") << "card " << card;
    ui_logic::acceptClaim(g.nsTricksWon);
    // Adds suits 1 to 4 and leaves out the unused index 0.
    const auto anyHeld = [](const PerSuit<std::int32_t>& counts) {
        return counts[1] + counts[2] + counts[3] + counts[4] > 0;
    };
    // These checks guard the test itself: if the play had not written the members, the comparisons
    // after the resets would hold without proving anything.
    ASSERT_TRUE(anyHeld(g.actingHeldCounts) && anyHeld(g.dummyHeldCounts));
    ASSERT_EQ(g.dummyLetter, 'W');
    ASSERT_NE(g.chosenSuit, 0);

    // The two resets run in the same order as in the test of the untouched deal. The checks below
    // look at their joint result and do not tell which of the two cleared a member.
    resetForNewDeal();
    resetAuctionState();
    // A fresh record is zero-filled.
    EXPECT_EQ(g.actingHeldCounts, PerSuit<std::int32_t>{});
    EXPECT_EQ(g.dummyHeldCounts, PerSuit<std::int32_t>{});
    // Nor is there a dummy or a suit the play chose, which the auction also reads.
    EXPECT_EQ(g.dummyLetter, '\0');
    EXPECT_EQ(g.chosenSuit, 0);
}

// ---- The auction ------------------------------------------------------------------------

TEST_F(ResetsTest, ANewAuctionStartsEverySideAtStageZero) {
    // resetAuctionState is tested without a new-deal reset before it, so each value below has to
    // be set by the auction reset itself. That matters for a rebid, where the same deal is kept.
    expectAfter(
        resetAuctionState,
        {
            {"no dealer's auction over (a rebid keeps the dealer)",
             [](AGlobal& r) { r.auctionOverByDealer = {0, 1, 1, 1, 1}; },
             [](const AGlobal& r) { return r.auctionOverByDealer == PerSeat<Flag>{}; }},
            {"trumps",
             [](AGlobal& r) { r.trumpSuit = kClubs, r.nsTrumpsPlayed = 3, r.ewTrumpsPlayed = 2; },
             [](const AGlobal& r) {
                 // Trumps belong to this reset: the new-deal reset keeps trumpSuit, so starting a
                 // deal without also calling this one would carry the old trump suit along.
                 return r.trumpSuit == 0 && r.nsTrumpsPlayed == 0 && r.ewTrumpsPlayed == 0;
             }},
            {"saved calls A",
             [](AGlobal& r) {
                 r.nsSavedCallA = {'\0', '1', 't', 'N'}, r.ewSavedCallA = {'\0', '2', 'c', 'E'};
             },
             [](const AGlobal& r) {
                 // The saved calls use the blank of spaces, index 0 excepted, not the '0', 'b', '
                 // ' form of the contract.
                 return r.nsSavedCallA == kBlankCall && r.ewSavedCallA == kBlankCall;
             }},
            {"stages and notrump starts",
             [](AGlobal& r) { r.nsCallStage = 3, r.ewCallStage = 1, r.nsNotrumpAuction = 1; },
             [](const AGlobal& r) {
                 return r.nsCallStage == 0 && r.ewCallStage == 0 && r.nsNotrumpAuction == 0;
             }},
            {"pass counters",
             [](AGlobal& r) {
                 r.westPassCount = 1, r.eastPassCount = 2, r.northPassCount = 1,
                 r.southPassCount = 3;
             },
             [](const AGlobal& r) {
                 // One sum covers the four seats. The spoil gives 1 + 2 + 1 + 3 = 7, and pass
                 // counts do not go below zero, so a sum of 0 means that each of them is 0.
                 return r.westPassCount + r.eastPassCount + r.northPassCount + r.southPassCount ==
                        0;
             }},
            {"slam asks", [](AGlobal& r) { r.nsSlamAskState = '2', r.ewSlamAskState = '3'; },
             [](const AGlobal& r) { return r.nsSlamAskState == ' ' && r.ewSlamAskState == ' '; }},
            {"game forcing and flags",
             [](AGlobal& r) { r.ewGameForcing = 1, r.bidButtonsUsedMark = 1, r.playRuleFlagD = 1; },
             [](const AGlobal& r) {
                 return r.ewGameForcing == 0 && r.bidButtonsUsedMark == 0 && r.playRuleFlagD == 0;
             }},
            {"controls",
             [](AGlobal& r) { r.firstRoundControls[2] = 0, r.secondRoundControls[4] = 0; },
             [](const AGlobal& r) {
                 // The new-deal reset restores the controls as well. Both resets set them to 1, so
                 // the order in which the two are called does not matter for them.
                 return r.firstRoundControls[2] == 1 && r.secondRoundControls[4] == 1;
             }},
        });
}

// ---- Replaying the cards ----------------------------------------------------------------

TEST_F(ResetsTest, AReplayKeepsTheDealTheAuctionAndTheContract) {
    // The deal, the call, the contract and the auction are set outside the case table because they
    // must survive the replay; they are checked one by one after it.
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    g.callLevel = '4';
    g.callStrain = 'h';
    g.callBidder = 'S';
    g.contractDeclarer = kSouth;
    g.trumpSuit = kHearts;
    g.auctionHistory = {"1h", "P", "4h", "P", "P", "P"};
    g.tricksPlayed = 5;
    const DealTable dealt = g.dealtHands;
    expectAfter(
        resetForReplay,
        {
            {"play counters",
             [](AGlobal& r) {
                 r.nsTricksWon = 3, r.seatCardsPlayed = {0, 5, 5, 5, 5}, r.trickPosition = 3;
             },
             [](const AGlobal& r) {
                 // The position in the trick restarts at 1, not 0, since positions count from 1
                 // like the tables. The trick count is absent here because this reset leaves it
                 // alone.
                 return r.nsTricksWon == 0 && r.seatCardsPlayed == PerSeat<std::int32_t>{} &&
                        r.trickPosition == 1;
             }},
            {"current trick",
             [](AGlobal& r) {
                 r.currentTrick[2] = {kTen, kClubs, 4, kEast};
             },
             [](const AGlobal& r) {
                 // The card spoiled as ten of clubs, third value 4, East becomes {0, 0, 4, 0}:
                 // rank, suit and seat go, the third value stays. Emptiness is therefore judged by
                 // the rank, not by comparing with a zero card.
                 return r.currentTrick[2] == TheDeckRec{0, 0, 4, 0};
             }},
            {"penalty card: rank and suit only",
             [](AGlobal& r) {
                 r.penaltyCard = {7, kSpades, 2, kSouth}, r.penaltyCardState = 1;
             },
             [](const AGlobal& r) {
                 // Even the seat stays here: {7, kSpades, 2, kSouth} becomes {0, 0, 2, kSouth}.
                 // The state of -1 is what marks that no penalty card is pending, so the leftover
                 // seat must not be read on its own.
                 return r.penaltyCard == TheDeckRec{0, 0, 2, kSouth} && r.penaltyCardState == -1;
             }},
            {"marks of a new deal", [](AGlobal& r) { r.newDealReady = 0, r.freshHandMark = 0; },
             [](const AGlobal& r) { return r.newDealReady == 1 && r.freshHandMark == 1; }},
            {"the untitled alert flag is cleared too",
             [](AGlobal& r) { r.callAlertFlags[kAlertUntitled17] = 1; },
             [](const AGlobal& r) { return r.callAlertFlags[kAlertUntitled17] == 0; }},
            {"plans", [](AGlobal& r) { r.planSeat = 2, r.defencePlanSuit = 3, r.ewPlayMemo = 4; },
             [](const AGlobal& r) {
                 // As after a new deal, ewPlayMemo rests at -1 while the plan seat and suit rest
                 // at 0.
                 return r.planSeat == 0 && r.defencePlanSuit == 0 && r.ewPlayMemo == -1;
             }},
            {"shown-out rows",
             [](AGlobal& r) { r.seatShownOut[1][1] = 1, r.seatShownOut[4][4] = 1; },
             [](const AGlobal& r) { return allSeatSuits(r.seatShownOut, 0); }},
            {"cursor of the last clear", [](AGlobal& r) { r.curSeat = 1; },
             [](const AGlobal& r) { return r.curSeat == kWest && r.curSuit == kDiamonds; }},
            {"notes of South's first cards",
             [](AGlobal& r) { r.playNoteTable[kSouth][kClubs][1] = {kKing, kClubs, 0, kSouth}; },
             [](const AGlobal& r) {
                 return r.playNoteTable[kSouth][kClubs][1] == TheDeckRec{};
             }},
            {"a claim's hold on the table is lifted",
             [](AGlobal& r) { r.tableHoldFlags[1] = 1, r.tableHoldFlags[2] = 1; },
             [](const AGlobal& r) { return r.tableHoldFlags[1] == 0 && r.tableHoldFlags[2] == 0; }},
        });
    // From here on the members that a replay must not change are compared with the values set
    // before the cases ran.
    EXPECT_EQ(g.callLevel, '4');
    EXPECT_EQ(g.callStrain, 'h');
    EXPECT_EQ(g.callBidder, 'S');
    EXPECT_EQ(g.contractDeclarer, kSouth);
    EXPECT_EQ(g.trumpSuit, kHearts);
    EXPECT_EQ(g.auctionHistory.size(), 6u);
    EXPECT_EQ(g.dealtHands, dealt);
    // A full restart of the play also needs resetTrickCounters: after this reset alone the 5
    // tricks are still counted, although nsTricksWon is already 0.
    EXPECT_EQ(g.tricksPlayed, 5) << "the trick count is the trick-counter reset's";
}

TEST_F(ResetsTest, AReplayKeepsALeadInPartnersContractStrainAndTheSuitOfAuctionFlagI) {
    struct Case {
        int leadMemo;
        int partnerStrain;
        int keptLead;
        int flagI;
        int keptSuitB;
    };
    const Case cases[] = {
        {2, 2, 2, 1, 3},
        {2, 3, 0, 0, 0},
        {0, 0, 0, 1, 3},
        {-1, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        g.leadMemo = c.leadMemo;
        g.partnerContractStrain = c.partnerStrain;
        g.auctionFlagI = static_cast<Flag>(c.flagI);
        // Written anew for each row, because the second row's reset clears it and the third row
        // expects to find 3 again.
        g.playMemoSuitB = 3;
        resetForReplay();
        EXPECT_EQ(g.leadMemo, c.keptLead) << c.leadMemo << " " << c.partnerStrain;
        EXPECT_EQ(g.playMemoSuitB, c.keptSuitB) << "flag I " << c.flagI;
    }
}

// ---- Counters and the call entry --------------------------------------------------------

TEST_F(ResetsTest, TrickCountersAndCallEntryStartAfresh) {
    // Two resets are tested one after the other, each with its own cases. The second group is
    // spoiled only after the first reset has been checked.
    expectAfter(
        resetTrickCounters,
        {
            {"counts",
             [](AGlobal& r) { r.tricksPlayed = 9, r.nsTricksWon = 6, r.seatCardsPlayed[4] = 9; },
             [](const AGlobal& r) {
                 return r.tricksPlayed == 0 && r.nsTricksWon == 0 && r.seatCardsPlayed[4] == 0;
             }},
            {"winning card",
             [](AGlobal& r) {
                 r.trickWinningCard = {kQueen, kHearts, 3, kWest};
             },
             [](const AGlobal& r) {
                 // The queen of hearts with third value 3 becomes {0, 0, 3, 0}: the winning card
                 // loses rank, suit and seat but keeps its third value.
                 return r.trickWinningCard == TheDeckRec{0, 0, 3, 0};
             }},
        });
    expectAfter(resetCallEntryState,
                {
                    {"double marks",
                     [](AGlobal& r) {
                         r.doubleMark = 1, r.doubleCallMark = 1, r.redoubleCallMark = 1,
                         r.doubleStateMark = 1;
                     },
                     [](const AGlobal& r) {
                         // The four marks are spoiled with 1 each, so the sum falls from 4 to 0
                         // only if each one is cleared.
                         return r.doubleMark + r.doubleCallMark + r.redoubleCallMark +
                                    r.doubleStateMark ==
                                0;
                     }},
                    {"letters",
                     [](AGlobal& r) {
                         r.doublerLetter = 'E', r.opponentLettersNoted = {'\0', 'E', 'W'};
                     },
                     [](const AGlobal& r) {
                         // The letters go back to the character '0', not to a space or '\0'. Code
                         // that asks whether a doubler is noted has to compare with that
                         // character.
                         return r.doublerLetter == '0' &&
                                r.opponentLettersNoted == Table1<char, 2>{'\0', '0', '0'};
                     }},
                });
}

// ---- The small clears -------------------------------------------------------------------

TEST_F(ResetsTest, PlayTargetsAreClearedByWhich) {
    struct Case {
        int which;
        bool declarerCleared;
        bool defenceCleared;
    };
    // The argument is a code, not a set of bits: 1 clears the declarer's plan, 2 the defence's and
    // 5 both, while 3 clears neither although it is 1 and 2 combined. Values without a meaning, 0
    // among them, leave both plans as they are.
    const Case cases[] = {
        {1, true, false}, {2, false, true}, {5, true, true}, {3, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        // Both plans are filled again in each round, since the round before may have emptied them
        // and a plan that must survive has to hold something.
        g.planSeat = 1, g.planSuit = 2, g.planFlag = 1;
        g.defencePlanSeat = 2, g.defencePlanSuit = 3, g.defencePlanFlag = 1;
        resetPlayTargets(c.which);
        EXPECT_EQ(g.planSeat == 0 && g.planSuit == 0 && g.planFlag == 0, c.declarerCleared)
            << c.which;
        EXPECT_EQ(g.defencePlanSeat == 0 && g.defencePlanSuit == 0 && g.defencePlanFlag == 0,
                  c.defenceCleared)
            << c.which;
    }
}

// The void marks keep their rows in the order East, South, West, North.
TEST_F(ResetsTest, ShownOutClearsEmptyTheirOwnSeatsRowOnly) {
    struct Case {
        void (*clear)();
        std::size_t row;
    };
    // Pairs each clear with its row. These rows follow the table's own order, so a seat's place in
    // them has to be taken from here.
    const Case cases[] = {{clearShownOutEast, 1},
                          {clearShownOutSouth, 2},
                          {clearShownOutWest, 3},
                          {clearShownOutNorth, 4}};
    for (const Case& c : cases) {
        // Each round starts with all 16 marks set, because the previous clear has left one row
        // empty.
        for (std::size_t row = 1; row <= 4; ++row) {
            for (std::size_t suit = 1; suit <= 4; ++suit) g.seatShownOut[row][suit] = 1;
        }
        c.clear();
        for (std::size_t row = 1; row <= 4; ++row) {
            for (std::size_t suit = 1; suit <= 4; ++suit) {
                // With clearShownOutSouth, for example, the four marks of row 2 must read 0 and
                // the twelve marks of rows 1, 3 and 4 must still read 1.
                EXPECT_EQ(g.seatShownOut[row][suit], row == c.row ? 0 : 1) << c.row;
            }
        }
    }
}

TEST_F(ResetsTest, TableClearsLeaveTheCursorWhereTheirLoopsEnd) {
    g.seatSuitPlayTable[2][3][2] = {kKing, kClubs, 7, kEast};
    // The cursors start away from the end values, so the checks below show that the clear itself
    // moved them. The record's shared cursors are the loop variables, and a caller that still
    // needs them has to save them first.
    g.curSeat = 1, g.curSuit = 1, g.curCardIndex = 1;
    clearSeatSuitPlayTable();
    // Only rank and suit are cleared in this table; the third value 7 and the seat East stay.
    EXPECT_EQ(g.seatSuitPlayTable[2][3][2], (TheDeckRec{0, 0, 7, kEast}));
    EXPECT_EQ(g.curSeat, kWest);
    EXPECT_EQ(g.curSuit, kDiamonds);
    // The last dimension of this table has three slots, so the card cursor stops at 3.
    EXPECT_EQ(g.curCardIndex, 3);

    g.suitCardsOut[kSpades][13] = {2, kSpades, 4, kNorth};
    g.curSeat = 2, g.curSuit = 1, g.curCardIndex = 1;
    clearPlayedCardsTable();
    // In this table the seat is cleared as well, and only the third value 4 stays.
    EXPECT_EQ(g.suitCardsOut[kSpades][13], (TheDeckRec{0, 0, 4, 0}));
    // The table has no seat dimension, so the seat cursor keeps the 2 it had, while suit and card
    // index move to their last values.
    EXPECT_EQ(g.curSeat, 2);
    EXPECT_EQ(g.curSuit, kDiamonds);
    EXPECT_EQ(g.curCardIndex, 13);
}

TEST_F(ResetsTest, TrickAndHandClearsEmptyTheirCardsButNotTheThirdValue) {
    g.currentTrick[4] = {kAce, kHearts, 5, kWest};
    clearCurrentTrick();
    EXPECT_EQ(g.currentTrick[4], (TheDeckRec{0, 0, 5, 0}));

    // Row 0 and row 13 are the two ends of the history, and both must be emptied: the clear starts
    // at row 0, not at row 1.
    g.trickHistory[0][1] = {3, kSpades, 1, kNorth};
    g.trickHistory[13][4] = {kAce, kClubs, 1, kWest};
    // The winners are spoiled at both ends too, index 0 with South and index 13 with West, and the
    // whole table has to come back as zeros.
    g.trickWinners = {kSouth, kEast, kEast, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kWest};
    clearTrickHistory();
    EXPECT_EQ(g.trickHistory[0][1], (TheDeckRec{0, 0, 1, 0}));
    EXPECT_EQ(g.trickHistory[13][4], (TheDeckRec{0, 0, 1, 0}));
    EXPECT_EQ(g.trickWinners, (Table1<std::int32_t, 13>{}));

    // Only the hand under the cursor is emptied; no hand without a seat there.
    g.handCards[kEast][kHearts][1] = {kKing, kHearts, 0, 0};
    g.handCards[kSouth][kClubs][13] = {2, kClubs, 0, 0};
    // Seat 0 means that no seat is chosen. clearSeatHandBlocks takes its seat from the cursor and
    // not from an argument, so curSeat has to be set before the call.
    g.curSeat = 0;
    clearSeatHandBlocks();
    EXPECT_EQ(g.handCards[kEast][kHearts][1].rank, kKing);
    // With the cursor on South, the card in the last slot of South's clubs goes, which shows that
    // the clear reaches slot 13. East's king must still be there afterwards.
    g.curSeat = kSouth;
    clearSeatHandBlocks();
    EXPECT_EQ(g.handCards[kSouth][kClubs][13].rank, 0);
    EXPECT_EQ(g.handCards[kEast][kHearts][1].rank, kKing);
}

TEST_F(ResetsTest, PairedClearsTakeTheirOwnHalf) {
    // Pair 1 holds 1 and 2, pair 2 holds 3 and 4; the leading zeros fill the unused index 0.
    g.ewSuitPairs = {{{}, {0, 1, 2}, {0, 3, 4}}};
    clearEwSuitPairsFirst();
    // The first clear takes the first number of every pair, leaving 0 and 2, then 0 and 4. It does
    // not empty the first pair as a whole.
    EXPECT_EQ(g.ewSuitPairs[1], (Table1<std::int32_t, 2>{0, 0, 2}));
    EXPECT_EQ(g.ewSuitPairs[2], (Table1<std::int32_t, 2>{0, 0, 4}));
    clearEwSuitPairsSecond();
    // After the second clear the other half is gone too, so pair 2 is empty.
    EXPECT_EQ(g.ewSuitPairs[2], (Table1<std::int32_t, 2>{}));

    // The East-West clear of planned suits also forgets which suits either side planned.
    g.solidSuitRunNs = 1, g.solidSuitRunEw = 1, g.solidSuitRunBySuit[2] = 1;
    clearSolidSuitRunNs();
    EXPECT_EQ(g.solidSuitRunNs, 0);
    // The per-suit mark survives the North-South clear, so calling that one alone leaves marks
    // behind; only the East-West clear removes them.
    EXPECT_EQ(g.solidSuitRunBySuit[2], 1);
    clearSolidSuitRunEw();
    EXPECT_EQ(g.solidSuitRunEw, 0);
    EXPECT_EQ(g.solidSuitRunBySuit[2], 0);

    // Signals: the first two signal cards and the notrump-defence notes go; the third stays.
    g.signalCardTable[3][2][1] = {kTen, kHearts, 0, kSouth};
    // Slot 3 is filled next to slot 1 to show where the clear stops.
    g.signalCardTable[3][2][3] = {4, kHearts, 0, kSouth};
    g.ntDefenceInference[2].seat = kEast;
    g.ntDefenceInference[2].c[4] = 1;
    clearSignalCardsAndNtInferences();
    // Rank and suit go but the seat South stays, so a cleared slot is recognised by its rank of 0
    // and does not equal an empty card.
    EXPECT_EQ(g.signalCardTable[3][2][1], (TheDeckRec{0, 0, 0, kSouth}));
    EXPECT_EQ(g.signalCardTable[3][2][3].rank, 4);
    EXPECT_EQ(g.ntDefenceInference[2].seat, 0);
    EXPECT_EQ(g.ntDefenceInference[2].c[4], 0);

    // Of the three values only the first two are cleared: the king and the 5 become 0 and the 9 in
    // spare stays, so the entry cannot be compared with a zeroed one.
    g.seatSuitSignalTable[4][1] = {kKing, 5, 9};
    clearSeatSuitSignalTable();
    EXPECT_EQ(g.seatSuitSignalTable[4][1].first, 0);
    EXPECT_EQ(g.seatSuitSignalTable[4][1].second, 0);
    EXPECT_EQ(g.seatSuitSignalTable[4][1].spare, 9);
}

}  // namespace
