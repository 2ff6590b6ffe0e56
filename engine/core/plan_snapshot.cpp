/*
 * Copies a fixed set of play plans, memos and marks from the shared global state into three
 * snapshot records held in that same state, and copies them back on request. There is one set of
 * records, so a second save overwrites the first. A restore puts back whatever the records hold,
 * so it needs an earlier save in the same play to mean anything.
 */
#include "engine/core/trick.h"

#include "engine/core/global.h"

// Every field copied here has its counterpart in restoreNorthPlanSnapshot. A field added to one
// list alone would either keep its later value after a restore or be overwritten with a value that
// was not saved.
void saveNorthPlanSnapshot() {
    AGlobal& g = sharedGlobal();
    UndoPlanSnapshot& a = g.undoSnapshotA;
    a.playRuleFlagB = g.playRuleFlagB;
    a.playFlagE = g.playFlagE;
    a.playMemoL = g.playMemoL;
    a.playMemoM = g.playMemoM;
    a.suitPreferenceMemo = g.suitPreferenceMemo;
    a.planMemoD = g.planMemoD;
    a.defencePlanSuit = g.defencePlanSuit;
    a.defencePlanFlag = g.defencePlanFlag;
    a.planFlag = g.planFlag;
    a.defencePlanSeat = g.defencePlanSeat;
    a.planSeat = g.planSeat;
    a.planSuit = g.planSuit;
    a.playRuleFlagF = g.playRuleFlagF;
    a.playMemoI = g.playMemoI;
    a.chosenSuitMemo = g.chosenSuitMemo;
    a.leadMemo = g.leadMemo;
    // Of this table just element 1 is kept; the other elements hold whatever the play wrote later,
    // even after a restore.
    a.suitChoiceFlag1 = g.suitChoiceFlags[1];
    a.planMemoB = g.planMemoB;
    a.planMemoA = g.planMemoA;
    a.planMemoC = g.planMemoC;
    a.ewPlayPair = g.ewPlayPair;
    a.cashPlan = g.cashPlan;
    a.rememberedSuitEw = g.rememberedSuitEw;
    a.rememberedSuitNs = g.rememberedSuitNs;
    g.undoSnapshotB.seatSuitMarksB = g.seatSuitMarksB;
    g.undoSnapshotB.seatSuitCounts = g.seatSuitCounts;
    UndoChoiceSnapshot& c = g.undoSnapshotC;
    c.cardChoiceSuitFlags = g.cardChoiceSuitFlags;
    c.playDecisionFlagA = g.playDecisionFlagA;
    c.playRuleFlagA = g.playRuleFlagA;
    c.defenceTarget = g.defenceTarget;
}

void restoreNorthPlanSnapshot() {
    AGlobal& g = sharedGlobal();
    // The records are read and not emptied, so the same saved position can be restored more than
    // once.
    const UndoPlanSnapshot& a = g.undoSnapshotA;
    g.playRuleFlagB = a.playRuleFlagB;
    g.playFlagE = a.playFlagE;
    g.playMemoL = a.playMemoL;
    g.playMemoM = a.playMemoM;
    g.suitPreferenceMemo = a.suitPreferenceMemo;
    g.planMemoD = a.planMemoD;
    g.defencePlanSuit = a.defencePlanSuit;
    g.defencePlanFlag = a.defencePlanFlag;
    g.planFlag = a.planFlag;
    g.defencePlanSeat = a.defencePlanSeat;
    g.planSeat = a.planSeat;
    g.planSuit = a.planSuit;
    g.playRuleFlagF = a.playRuleFlagF;
    g.playMemoI = a.playMemoI;
    g.chosenSuitMemo = a.chosenSuitMemo;
    g.leadMemo = a.leadMemo;
    g.suitChoiceFlags[1] = a.suitChoiceFlag1;
    g.planMemoB = a.planMemoB;
    g.planMemoA = a.planMemoA;
    g.planMemoC = a.planMemoC;
    g.ewPlayPair = a.ewPlayPair;
    g.cashPlan = a.cashPlan;
    g.rememberedSuitEw = a.rememberedSuitEw;
    g.rememberedSuitNs = a.rememberedSuitNs;
    g.seatSuitMarksB = g.undoSnapshotB.seatSuitMarksB;
    g.seatSuitCounts = g.undoSnapshotB.seatSuitCounts;
    const UndoChoiceSnapshot& c = g.undoSnapshotC;
    g.cardChoiceSuitFlags = c.cardChoiceSuitFlags;
    g.playDecisionFlagA = c.playDecisionFlagA;
    g.playRuleFlagA = c.playRuleFlagA;
    g.defenceTarget = c.defenceTarget;
}
