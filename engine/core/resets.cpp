#include "engine/core/resets.h"

#include <array>
#include <initializer_list>
#include <type_traits>

#include "engine/core/global.h"
#include "engine/core/trick.h"

namespace {

constexpr char kBlank = ' ';

// Every seat block and suit 1..4 of a seat-by-suit table := value.
template <class T>
void fillSeatSuits(SeatSuitTable<T>& table, std::type_identity_t<T> value) {
    for (std::size_t block = 1; block <= 4; ++block) {
        for (std::size_t suit = 1; suit <= 4; ++suit) table[block][suit] = value;
    }
}

// Every element of a 1-based table := value (element 0 is not used).
template <class T, std::size_t Size>
void fillFromOne(std::array<T, Size>& table, std::type_identity_t<T> value) {
    for (std::size_t i = 1; i < Size; ++i) table[i] = value;
}

void setCall(CallChars& call, char level, char strain, char letter) {
    call[kCallLevel] = level;
    call[kCallStrain] = strain;
    call[kCallLetter] = letter;
}

void blankCall(CallChars& call) {
    setCall(call, kBlank, kBlank, kBlank);
}

void emptyCard(TheDeckRec& card) {
    card.rank = 0;
    card.suit = 0;
    card.seat = 0;
}

// The notes of South's first cards of a suit that the reading of the user's cards makes (an
// unblocked king and the card before it) belong to the play they were made in: left, they would
// stand as South's signal cards in that suit in the next deal or the replayed cards.
void clearPlayNotes(AGlobal& g) {
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            for (std::size_t slot = 1; slot <= 3; ++slot) g.playNoteTable[seat][suit][slot] = {};
        }
    }
}

// The hands in play are filled when the play begins. Left from the last deal, the few bidding
// rules that read a seat's card in its hand in play (a singleton's top card) would read the
// last deal's cards in the next auction, and a board would be bid otherwise than when it is
// dealt alone: a new deal starts with every seat's hand in play empty.
void clearHandsInPlay(AGlobal& g) {
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            for (std::size_t slot = 1; slot <= 13; ++slot) emptyCard(g.handCards[seat][suit][slot]);
        }
    }
}

// The play keeps the cards each suit the acting seat and dummy still hold; a claim stops the play
// with cards in every hand, and a passed-out deal keeps the counts of the deal before it. R48
// of the answers after a support double reads them in the auction (notrump over partner's
// two-level minor only when neither hand is void), so left from the last deal they would make a
// board of a run bid otherwise than when dealt alone: a new deal starts with none counted.
void clearHeldCounts(AGlobal& g) {
    g.actingHeldCounts = {};
    g.dummyHeldCounts = {};
}

// Dummy's seat letter is set when the auction ends and the play's answer suit (chosenSuit) at
// every card; neither is set again before the next auction reads them: the test for their cue
// bid in a suit we are void in and the lead-directing double ask whether dummy made the bid,
// and the strong two's slam raise compares the chosen suit with the suit under the cursor. A
// new deal starts, as the first deal of a run does, with no dummy and no suit chosen.
void clearDummyAndChosenSuit(AGlobal& g) {
    g.dummyLetter = '\0';
    g.chosenSuit = 0;
}

// Rows of seatShownOut run East, South, West, North.
void clearShownOutRow(std::size_t row) {
    for (std::size_t suit = 1; suit <= 4; ++suit) sharedGlobal().seatShownOut[row][suit] = 0;
}

void resetContractAndCalls(AGlobal& g) {
    g.contractDeclarer = 0;
    g.callLevel = kNoLevel;
    g.callStrain = kNoStrain;
    g.callBidder = kBlank;
    setCall(g.contractCall, kNoLevel, kNoStrain, kBlank);
    setCall(g.nsLastCall, kNoLevel, kNoStrain, kBlank);
    setCall(g.ewLastCall, kNoLevel, kNoStrain, kBlank);
    for (CallChars* call : {&g.nsLastBid, &g.ewLastBid, &g.nsSavedCallD, &g.ewSavedCallD,
                            &g.nsSavedCallE, &g.ewSavedCallE, &g.nsSavedCallF, &g.ewSavedCallF,
                            &g.nsFirstBid, &g.ewFirstBid, &g.doubledContract}) {
        blankCall(*call);
    }
    g.nsLastBidStrain = kBlank;
    g.ewLastBidStrain = kBlank;
    g.doubleFactor = 1;
    g.callTrickValue = 0;
}

void resetSideMarks(AGlobal& g) {
    g.nsStrongBidMark = 0;
    g.ewStrongBidMark = 0;
    g.nsBidRuleMark = 0;
    g.ewBidRuleMark = 0;
    g.ewAskedStayman = 0;
    g.nsAskedStayman = 0;
    g.nsStrongOpeningMark = 0;
    g.ewStrongOpeningMark = 0;
    g.nsCueBidMade = 0;
    g.ewCueBidMade = 0;
    setFirstRoundControls();
    setSecondRoundControls();
}

void resetBiddingMemory(AGlobal& g) {
    g.notrumpResponseCode = 0;
    g.stageRetryMark = 0;
    g.overcallMark = kBlank;
    fillFromOne(g.auctionSuits, 0);
    g.slamSequenceDone = 0;
    g.userCallAccepted = 0;
    g.userCallConventionMark = 0;
    for (Flag* flag : {&g.auctionFlagA, &g.auctionFlagB, &g.auctionFlagC, &g.auctionFlagD,
                       &g.auctionFlagE, &g.auctionFlagG, &g.auctionFlagH, &g.auctionFlagI}) {
        *flag = 0;
    }
    fillFromOne(g.auctionCharsA, '0');
    g.auctionCharB = kBlank;
    g.auctionCharC = '0';
    g.strainCharA = kBlank;
    g.auctionCharD = kNoStrain;
    g.auctionCharE = kBlank;
    fillFromOne(g.auctionLetters, kBlank);
    fillFromOne(g.auctionLetterPair, kNoStrain);
    g.slamLetter = kNoStrain;
    g.slamAskFlag = 0;
    // The slam conversation starts afresh, the seat of the last queen-stage step too: a step
    // made in an earlier deal would read as this deal's step to the key-card continuation.
    g.slamAskState.stepStrain = '0';
    g.slamAskState.keyCardAnswer = 0;
    g.slamAskState.stepCode = 0;
    g.slamAskState.stepSeat = 0;
    g.slamAskState.cueStrain = '0';
    g.slamAskState.cueSeat = 0;
    g.slamAskState.replySeat = 0;
    g.laterCallFlag = 0;
    g.continuationChar = kBlank;
    fillFromOne(g.secondCallChars, kBlank);
    g.balancingSeatLetter = kBlank;
    g.redoublerLetter = kBlank;
    fillFromOne(g.sideHighestSuitNamed, kNoStrain);
    fillFromOne(g.sideSeatLetterMark, kBlank);
    g.slamBidderLetter = kNoStrain;
    fillFromOne(g.suitBidInAuction, Flag{0});
    g.partnerContractLevel = 0;
    g.partnerContractStrain = 0;
    g.opponentsCueBidSuit = 0;
    g.userCallMeaningA = 0;
    g.userCallMeaningB = 0;
    g.bidDecidedFlag = 0;
    fillFromOne(g.userCallCheckDigits, '0');
    g.bidderSideFlagEw = 0;
    g.bidderSideFlagNs = 0;
    g.eastIsActing = 0;
    fillFromOne(g.seatFlagA, Flag{0});
    fillFromOne(g.seatFlagD, Flag{0});
    clearJumpShiftFlags();
    clearSeatFlagJ();
    fillFromOne(g.seatFlagK, Flag{0});
    fillFromOne(g.sideFlagE, Flag{0});
    fillFromOne(g.sideFlagH, Flag{0});
    g.competitiveNotrumpMark = 0;
    g.ewSideMarkF = 0;
    g.nsSideMarkF = 0;
    clearBidAlertFlags();
    clearBidAlertFlags();
    g.gambling3NtLetter() = '0';
    g.weakJumpOvercallLetter() = kBlank;
    g.michaelsBidderLetter() = kBlank;
    g.grandSlamForceLetter() = kBlank;
    fillFromOne(g.alertAskerLetters, kBlank);
}

void resetTrickAndPlayCounters(AGlobal& g) {
    resetTrickCounters();
    // No card of the last deal's trick in progress stays on the table (a claim leaves them
    // there): the start of play reads an empty first trick as the opening lead still to come.
    clearCurrentTrick();
    g.penaltyCard = TheDeckRec{};
    g.penaltyCardState = -1;
    g.penaltyCardPending = 0;
    g.handInProgress = 0;
    g.replayMode = 0;
    g.auctionEndedMark = 0;
    g.auctionOverMark = 0;
    g.auctionOverFlag = 0;
    g.handScoredMark = 0;
    g.honoursScoredMark = 0;
    g.nextBidderLetter = kBlank;
    g.reviewPosition = 0;
    g.cardSelectUiFlag = 0;
    // The opening leader is noted once a deal, at the first turn of its play; a new deal must
    // not read the last deal's leader when its defenders ask who led to the first trick.
    g.playLoopSeat = 0;
    // A hand just dealt or redealt keeps the counts (and the row mark that goes with them) so
    // that the redo can take its score back; otherwise they speak for the new deal only.
    if (!g.freshHandMark) {
        g.lastHandScoreEntriesNs = 0;
        g.lastHandScoreEntriesEw = 0;
        g.rowWrittenMark = 0;
    }
}

void resetInferenceMemory(AGlobal& g) {
    for (std::size_t row = 1; row <= 4; ++row) clearShownOutRow(row);
    clearSignalSuits();
    g.trickEndValueA = 0;
    g.trickEndValueB = 0;
    g.trickEndValueD = 0;
    clearBestSuitMarks();
    clearSideValues();
    clearRuffMarks();
    clearShownOutMarks();
    clearSeatSuitSignalTable();
    clearSignalCardsAndNtInferences();
    clearSeatSuitMarksE();
    clearSeatShownSuit();
    resetSeatSuitMarksD();
    clearSeatLedSuit();
    clearSeatSuitMarksC();
    clearSeatSuitMarksF();
    clearSeatSuitPlayMemo();
    clearSeatSuitCounts();
    clearSeatSuitMarksB();
    clearPlayedCardsTable();
}

void resetPlayPlansAndMemos(AGlobal& g) {
    resetPlayTargets(5);
    clearPlanMemoA();
    clearPlanMemoB();
    clearPlanMemoC();
    clearPlanMemoD();
    clearSuitPreferenceMemo();
    clearCashPlan();
    clearEwPlayPair();
    g.chosenSuitMemo = 0;
    g.leadMemo = 0;
    resetNorthPlanRecord();
    clearEwSuitPairsFirst();
    clearEwSuitPairsSecond();
    g.leadPlanSuit = -1;
    g.ewPlayMemo = -1;
    for (std::int32_t* memo :
         {&g.playMemoE, &g.playMemoF, &g.playMemoG, &g.playMemoH, &g.playMemoI, &g.playMemoJ,
          &g.playMemoK, &g.playMemoL, &g.playMemoM, &g.playMemoSuitA, &g.playMemoSuitB,
          &g.playMemoSuitC, &g.playMemoSuitD, &g.plannedSuitB, &g.cardChoiceMemo,
          &g.cardChoiceMemoB, &g.defenceTarget, &g.planTrickMargin, &g.weakShortSuit}) {
        *memo = 0;
    }
    fillFromOne(g.declarerPlanPair, 0);
    for (Flag* flag : {&g.playFlagA, &g.playFlagB, &g.playFlagD, &g.playRuleFlagB, &g.playFlagE,
                       &g.playRuleFlagA, &g.playRuleFlagC, &g.moreTrumpsOutFlag, &g.drawTrumpsFlag,
                       &g.ntPlayFlag, &g.playRuleFlagE, &g.auctionFlagF, &g.playRuleFlagF,
                       &g.cardChoiceFlag, &g.trumpSafetyFlag, &g.northTreeFlag, &g.leadRuleFlag,
                       &g.declarerPlayNoteFlag}) {
        *flag = 0;
    }
    fillFromOne(g.playFlagsE, Flag{0});
    fillFromOne(g.trumpPlanFlags, Flag{0});
    fillFromOne(g.suitChoiceFlags, Flag{0});
    // The suits noted at the start of play as held A-K-Q-J between declarer's two hands are
    // this deal's: nothing else clears them, and a note left from an earlier deal would steer
    // this deal's leads and discards.
    fillFromOne(g.suitFlagsF, Flag{0});
    clearPlayNotes(g);
    g.playPhaseChar = kNoStrain;
    fillSeatSuits(g.defencePlanTable, Flag{0});
    clearDefencePlanMarks();
    fillFromOne(g.defenceSuitFlags, Flag{0});
    g.playMemoFlags = 0;
    clearRememberedSuits();
    clearSolidSuitRunNs();
    clearSolidSuitRunEw();
    clearSolidSuitRunBySeat();
    g.northTreeMemo[1] = 0;
    g.northTreeMemo[2] = 0;
    g.northTreeMemo[4] = 0;
    g.trumpFitLength = 0;
    g.strongTrumpFitFlag = 0;
    g.planSideSuit = 0;
}

}  // namespace

void resetForNewDeal() {
    AGlobal& g = sharedGlobal();
    resetContractAndCalls(g);
    resetSideMarks(g);
    resetBiddingMemory(g);
    resetTrickAndPlayCounters(g);
    resetInferenceMemory(g);
    resetPlayPlansAndMemos(g);
    clearHandsInPlay(g);
    clearHeldCounts(g);
    clearDummyAndChosenSuit(g);
}

void resetAuctionState() {
    AGlobal& g = sharedGlobal();
    g.trumpSuit = kNoSuit;
    g.nsTrumpsPlayed = 0;
    g.ewTrumpsPlayed = 0;
    blankCall(g.nsSavedCallA);
    blankCall(g.ewSavedCallA);
    g.ewNotrumpAuction = 0;
    g.nsNotrumpAuction = 0;
    g.nsCallStage = 0;
    g.ewCallStage = 0;
    g.westPassCount = 0;
    g.eastPassCount = 0;
    g.northPassCount = 0;
    g.southPassCount = 0;
    // A new auction, a rebid of the same deal included, is not over for any dealer yet.
    for (std::size_t dealer = 1; dealer <= 4; ++dealer) g.auctionOverByDealer[dealer] = 0;
    resetSlamAskStates();
    g.nsGameForcing = 0;
    g.ewGameForcing = 0;
    g.bidButtonsUsedMark = 0;
    g.playRuleFlagD = 0;
    setFirstRoundControls();
    setSecondRoundControls();
}

void resetForReplay() {
    AGlobal& g = sharedGlobal();
    // The play starts again: the hold that a claim put on the table is lifted, so that the
    // start of play deals the hands in again and the play-turn sequencer runs.
    g.tableHoldFlags[1] = 0;
    g.tableHoldFlags[2] = 0;
    // 1. The plans, memos and marks of the first play.
    g.playPhaseChar = kNoStrain;
    g.revokeUiFlag = 0;
    g.playRuleFlagE = 0;
    clearDeclarerControlledSuits();
    g.playMemoL = 0;
    g.playMemoM = 0;
    g.cardChoiceMemoB = 0;
    clearSuitPreferenceMemo();
    clearPlanMemoD();
    g.playFlagE = 0;
    clearCashPlan();
    g.playRuleFlagF = 0;
    g.callAlertFlags[kAlertUntitled17] = 0;
    g.slamAskFlag = 0;
    g.slamLetter = kNoStrain;
    g.northTreeFlag = 0;
    clearPlanMemoC();
    fillFromOne(g.suitChoiceFlags, Flag{0});
    g.playMemoK = 0;
    g.playMemoJ = 0;
    g.ewPlayMemo = -1;
    g.defenceTarget = 0;
    g.trumpSafetyFlag = 0;
    g.strongTrumpFitFlag = 0;
    g.planSideSuit = 0;
    fillFromOne(g.playFlagsE, Flag{0});
    clearSignalCardsAndNtInferences();
    g.playMemoG = 0;
    g.playMemoH = 0;
    clearSeatLedSuit();
    fillFromOne(g.trumpPlanFlags, Flag{0});
    clearSeatSuitMarksC();
    clearSeatSuitMarksF();
    clearBidAlertFlags();
    clearEwSuitPairsFirst();
    clearEwSuitPairsSecond();
    resetNorthPlanRecord();
    g.allowNewHand = 0;
    clearEwPlayPair();
    resetSeatSuitMarksD();
    clearDefencePlanMarks();
    g.playMemoF = 0;
    g.playRuleFlagC = 0;
    g.chosenSuitMemo = 0;
    clearPlayNotes(g);

    // 2. A lead remembered in the strain of partner's contract is kept for the replay.
    if (!(g.leadMemo > 0 && g.leadMemo == g.partnerContractStrain)) g.leadMemo = 0;

    // 3. The plan memos and the play targets.
    clearPlanMemoB();
    clearPlanMemoA();
    g.drawTrumpsFlag = 0;
    g.penaltyCardState = -1;
    g.playMemoI = 0;
    g.playFlagD = 0;
    g.playRuleFlagB = 0;
    g.playRuleFlagD = 0;
    resetPlayTargets(5);
    g.playMemoE = 0;
    clearSideValues();
    g.playRuleFlagA = 0;
    g.playMemoSuitD = 0;
    clearSeatSuitPlayMemo();
    clearSeatSuitSignalTable();
    clearBestSuitMarks();
    g.playMemoSuitA = 0;

    // 4. The suit noted by the auction flag I stays.
    if (!g.auctionFlagI) g.playMemoSuitB = 0;

    // 5. The cards: nothing played, no trick won, the penalty pile empty.
    clearRememberedSuits();
    g.cardChoiceMemo = 0;
    clearSolidSuitRunBySeat();
    clearSeatSuitMarksB();
    clearSignalSuits();
    clearRuffMarks();
    clearShownOutMarks();
    clearSeatSuitPlayTable();
    clearHonourPointsPlayed();
    clearPlayedCardsTable();
    clearCurrentTrick();
    g.trickPosition = 1;
    g.penaltyCard.rank = 0;
    g.penaltyCard.suit = 0;
    clearShownOutEast();
    clearShownOutSouth();
    clearShownOutWest();
    clearShownOutNorth();
    clearSolidSuitRunNs();
    clearSolidSuitRunEw();
    g.ewTrumpsPlayed = 0;
    g.nsTrumpsPlayed = 0;
    g.nsTricksWon = 0;
    fillFromOne(g.seatCardsPlayed, 0);
    g.newDealReady = 1;
    g.freshHandMark = 1;
}

void resetTrickCounters() {
    AGlobal& g = sharedGlobal();
    g.tricksPlayed = 0;
    g.nsTricksWon = 0;
    fillFromOne(g.seatCardsPlayed, 0);
    clearPlayedCard();
}

void resetCallEntryState() {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    g.doubleCallMark = 0;
    g.redoubleCallMark = 0;
    g.doubleStateMark = 0;
    g.doublerLetter = '0';
    fillFromOne(g.opponentLettersNoted, '0');
}

void clearCurrentTrick() {
    AGlobal& g = sharedGlobal();
    for (std::size_t position = 1; position <= 4; ++position) emptyCard(g.currentTrick[position]);
}

void clearTrickHistory() {
    AGlobal& g = sharedGlobal();
    for (std::size_t row = 0; row <= 13; ++row) {
        g.trickWinners[row] = 0;
        for (std::size_t position = 1; position <= 4; ++position) {
            emptyCard(g.trickHistory[row][position]);
        }
    }
}

void clearSeatHandBlocks() {
    AGlobal& g = sharedGlobal();
    if (g.curSeat < kNorth || g.curSeat > kWest) return;
    for (std::size_t suit = 1; suit <= 4; ++suit) {
        for (std::size_t slot = 1; slot <= 13; ++slot)
            emptyCard(g.handCards[g.curSeat][suit][slot]);
    }
}

void resetSlamAskStates() {
    AGlobal& g = sharedGlobal();
    g.nsSlamAskState = kBlank;
    g.ewSlamAskState = kBlank;
}

void clearHonourPointsPlayed() {
    fillFromOne(sharedGlobal().honourPointsPlayed, 0);
}

void clearSuitPreferenceMemo() {
    fillFromOne(sharedGlobal().suitPreferenceMemo, 0);
}

void clearPlanMemoD() {
    fillFromOne(sharedGlobal().planMemoD, 0);
}

void clearCashPlan() {
    fillFromOne(sharedGlobal().cashPlan, 0);
}

void clearPendingCard() {
    sharedGlobal().penaltyCard = TheDeckRec{};
}

void clearSideValues() {
    fillFromOne(sharedGlobal().sideValue, 0);
}

void resetNorthPlanRecord() {
    NorthPlanRecord& plan = sharedGlobal().northPlanRecord;
    plan.suit = 0;
    plan.seat = 0;
    plan.count = 0;
    plan.firstMark = kNoStrain;
    plan.secondMark = kNoStrain;
}

void clearEwSuitPairsFirst() {
    AGlobal& g = sharedGlobal();
    for (std::size_t row = 1; row <= 2; ++row) g.ewSuitPairs[row][1] = 0;
}

void clearEwSuitPairsSecond() {
    AGlobal& g = sharedGlobal();
    for (std::size_t row = 1; row <= 2; ++row) g.ewSuitPairs[row][2] = 0;
}

void clearSignalCardsAndNtInferences() {
    AGlobal& g = sharedGlobal();
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            for (std::size_t slot = 1; slot <= 2; ++slot) {
                g.signalCardTable[seat][suit][slot].rank = 0;
                g.signalCardTable[seat][suit][slot].suit = 0;
            }
        }
    }
    for (std::size_t i = 1; i <= 2; ++i) g.ntDefenceInference[i] = NtDefenceInference{};
}

void clearPlanMemoC() {
    fillFromOne(sharedGlobal().planMemoC, 0);
}

void clearBidAlertFlags() {
    AGlobal& g = sharedGlobal();
    for (std::size_t i = 1; i <= kCallAlertCount; ++i) {
        // The untitled flag 17 and the seat letters 42..45 keep their values.
        if (i == kAlertUntitled17) continue;
        if (i >= kAlertGambling3NtLetter && i <= kAlertGrandSlamForceLetter) continue;
        g.callAlertFlags[i] = 0;
    }
    g.callAlertFlags[kAlertGambling3NT] = kBlank;
    g.callAlertFlags[kAlertUntitled47] = 1;
    g.alertAskerLetters[1] = kBlank;
}

void clearEwPlayPair() {
    fillFromOne(sharedGlobal().ewPlayPair, 0);
}

void clearPlanMemoB() {
    sharedGlobal().planMemoB = PlanMemo{};
}

void clearPlanMemoA() {
    sharedGlobal().planMemoA = PlanMemo{};
}

void resetPlayTargets(std::int32_t which) {
    AGlobal& g = sharedGlobal();
    if (which == 1 || which == 5) {
        g.planSeat = 0;
        g.planSuit = 0;
        g.planFlag = 0;
    }
    if (which == 2 || which == 5) {
        g.defencePlanSeat = 0;
        g.defencePlanSuit = 0;
        g.defencePlanFlag = 0;
    }
}

void setFirstRoundControls() {
    fillFromOne(sharedGlobal().firstRoundControls, Flag{1});
}

void setSecondRoundControls() {
    fillFromOne(sharedGlobal().secondRoundControls, Flag{1});
}

void resetSeatSuitMarksD() {
    fillSeatSuits(sharedGlobal().seatSuitMarksD, '0');
}

void clearSeatLedSuit() {
    fillSeatSuits(sharedGlobal().seatLedSuit, Flag{0});
}

void clearSeatSuitMarksC() {
    fillSeatSuits(sharedGlobal().seatSuitMarksC, Flag{0});
}

void clearSeatSuitMarksF() {
    fillSeatSuits(sharedGlobal().seatSuitMarksF, Flag{0});
}

void clearSeatSuitMarksE() {
    fillSeatSuits(sharedGlobal().seatSuitMarksE, Flag{0});
}

void clearSeatShownSuit() {
    fillSeatSuits(sharedGlobal().seatShownSuit, Flag{0});
}

void clearSeatSuitMarksB() {
    fillSeatSuits(sharedGlobal().seatSuitMarksB, Flag{0});
}

void clearRuffMarks() {
    fillSeatSuits(sharedGlobal().seatSuitMarksA, Flag{0});
}

void clearShownOutMarks() {
    fillSeatSuits(sharedGlobal().trickShownOut, Flag{0});
}

void clearSeatSuitPlayMemo() {
    fillSeatSuits(sharedGlobal().seatSuitPlayMemo, 0);
}

void clearSeatSuitCounts() {
    fillSeatSuits(sharedGlobal().seatSuitCounts, 0);
}

void clearBestSuitMarks() {
    fillFromOne(sharedGlobal().bestSuitMarks, Flag{0});
}

void clearSeatSuitSignalTable() {
    AGlobal& g = sharedGlobal();
    for (std::size_t row = 1; row <= 4; ++row) {
        for (std::size_t cell = 1; cell <= 4; ++cell) {
            g.seatSuitSignalTable[row][cell].first = 0;
            g.seatSuitSignalTable[row][cell].second = 0;
        }
    }
}

void clearRememberedSuits() {
    AGlobal& g = sharedGlobal();
    g.rememberedSuitEw = 0;
    g.rememberedSuitNs = 0;
}

void clearDefencePlanMarks() {
    AGlobal& g = sharedGlobal();
    g.playMemoSuitC = 0;
    for (std::size_t row = 1; row <= 2; ++row) fillFromOne(g.defencePlanMarks[row], Flag{0});
}

void clearJumpShiftFlags() {
    fillFromOne(sharedGlobal().seatFlagG, Flag{0});
}

void clearSeatFlagJ() {
    fillFromOne(sharedGlobal().seatFlagJ, Flag{0});
}

void clearSignalSuits() {
    AGlobal& g = sharedGlobal();
    g.signalSuit = 0;
    fillFromOne(g.seatSignalSuit, 0);
}

void clearSolidSuitRunNs() {
    AGlobal& g = sharedGlobal();
    g.solidSuitRunNs = 0;
    fillFromOne(g.solidSuitRunNsBySuit, SidePlanEntry{});
}

void clearSolidSuitRunEw() {
    AGlobal& g = sharedGlobal();
    g.solidSuitRunEw = 0;
    fillFromOne(g.solidSuitRunEwBySuit, SidePlanEntry{});
    fillFromOne(g.solidSuitRunBySuit, Flag{0});
}

void clearSolidSuitRunBySeat() {
    fillFromOne(sharedGlobal().solidSuitRunBySeat, Flag{0});
}

void clearShownOutNorth() {
    clearShownOutRow(4);
}

void clearShownOutEast() {
    clearShownOutRow(1);
}

void clearShownOutSouth() {
    clearShownOutRow(2);
}

void clearShownOutWest() {
    clearShownOutRow(3);
}

void clearSeatSuitPlayTable() {
    AGlobal& g = sharedGlobal();
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            for (std::size_t slot = 1; slot <= 3; ++slot) {
                g.seatSuitPlayTable[seat][suit][slot].rank = 0;
                g.seatSuitPlayTable[seat][suit][slot].suit = 0;
            }
        }
    }
    // The cursor is left on the last cell cleared.
    g.curSeat = kWest;
    g.curSuit = kDiamonds;
    g.curCardIndex = 3;
}

void clearPlayedCardsTable() {
    AGlobal& g = sharedGlobal();
    for (std::size_t suit = 1; suit <= 4; ++suit) {
        for (std::size_t slot = 1; slot <= 13; ++slot) emptyCard(g.suitCardsOut[suit][slot]);
    }
    g.curSuit = kDiamonds;
    g.curCardIndex = 13;
}

void clearDeclarerControlledSuits() {
    fillFromOne(sharedGlobal().cardChoiceSuitFlags, Flag{0});
}
