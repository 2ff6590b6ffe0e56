#include "engine/play/declarer_modules/first_module.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/early_honour_suits.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_defence/suit_letter_marks.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// The seat of a card belongs to neither the seat on lead nor its partner.
bool playedByOpponent(const TheDeckRec& card) {
    const AGlobal& g = sharedGlobal();
    return card.seat != g.curSeat && card.seat != partnerOf(g.curSeat);
}

// Marks the suit for the leader of the last trick; the cursor suit is put back on W.
void markForLastLeader(Suit suit, const ModuleEntry& e) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    markSuitLedByLastLeader();
    g.curSuit = e.winnerSuit;
}

// Group A: marks written at entry from the last tricks; they never decide.
void writeEntryMarks(const ModuleEntry& e) {
    AGlobal& g = sharedGlobal();
    const Suit w = e.winnerSuit;
    if (!e.trumpsAccounted && e.tricks >= 2 && playedByOpponent(g.lastTrick[1])) {
        // 1. After an opponent's lead, a ruff in the trick before the last marks the suit led
        //    to it.
        if (w == e.trumps) {
            const auto& before = g.trickHistory[e.tricks - 1];
            const bool ruffed = before[2].suit == e.trumps || before[3].suit == e.trumps ||
                                before[4].suit == e.trumps;
            if (before[1].suit != e.trumps && ruffed) markForLastLeader(before[1].suit, e);
        }
        //    An encouraging card led marks W for its leader, and nothing more is read.
        if (lastLeadEncouraging()) {
            markForLastLeader(w, e);
            return;
        }
    }
    // 2. Early on with a thin fit, an opponent's high card covered in the last trick marks W;
    //    a live plan in W is then given up.
    if (e.tricks >= 2 && e.tricks <= 4 && g.trumpSafetyFlag && !e.trumpsAccounted &&
        g.trumpFitLength <= 9 && playedByOpponent(g.lastTrick[2]) &&
        g.lastTrick[4].rank >= kQueen && opponentsWouldSetWith(2, false)) {
        markForLastLeader(w, e);
        if (g.suitChoiceFlags[1] && g.chosenSuitMemo == w && g.planSuit == w) {
            g.chosenSuitMemo = 0;
            g.suitChoiceFlags[1] = 0;
            resetPlayTargets(1);
        }
    }
}

// Group B: at the twelfth trick, each hand with one side suit beside its trumps cashes it.
bool lastTwoTricks(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.tricks != 11 || !e.trumpsAccounted) return false;
    if (!onlyOneSideSuitLeft(true) || !onlyOneSideSuitLeft(false)) return false;
    return playTop(g.chosenSuit, decided);
}

// Group C with trumps accounted for: the trumps make the contract; the side suits go first
// where a ruff or a singleton asks for it.
bool trumpsCarryWithTrumpsDrawn(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const int seatTrumps = seatLengthIn(t);
    const int partnerTrumps = partnerLengthIn(t);
    // A singleton side suit opposite partner's void, partner with trumps: nothing here.
    if (onlyOneSideSuitLeft(false) && partnerLengthIn(g.chosenSuit) == 0 &&
        seatLengthIn(g.chosenSuit) == 1 && partnerTrumps > 0) {
        return false;
    }
    // 1. Partner without trumps and longer in the suit that runs: low towards partner.
    if (wouldMakeContractWith(seatTrumps) && !opponentsWouldSetWith(1, false) &&
        partnerTrumps == 0 && pickSuitSeatSingleton() && findSuitToCashOrEstablish(false)) {
        const Suit c = g.chosenSuit;
        if (sideAndPlayed(c) == 13 && partnerRankIn(c, seatLengthIn(c) + 1) != kNoCard &&
            playLowest(c, decided)) {
            return true;
        }
    }
    // 2. Either hand's trumps make it: the singleton first.
    if ((wouldMakeContractWith(seatTrumps) || wouldMakeContractWith(partnerTrumps)) &&
        !opponentsWouldSetWith(1, false) && pickSuitSeatSingleton() &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 3. The seat's last side suit, nearly all counted or ruffable by partner.
    if (onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        const bool counted = seatLengthIn(c) >= 2 && !opponentsWouldSetWith(1, false) &&
                             chosenSuitNearlyAllCounted();
        const bool ruffable = partnerLengthIn(c) == 0 && partnerTrumps >= seatLengthIn(c);
        if ((counted || ruffable) && playLowest(c, decided)) return true;
    }
    // 4. A side singleton below the master for partner, void there, to ruff.
    if (partnerTrumps > 0 && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) == 1 && partnerLengthIn(c) == 0 && !holdsMasterInSuit(c) &&
            playLowest(c, decided)) {
            return true;
        }
    }
    // 5. Otherwise the top trump.
    return playTop(t, decided);
}

// Group C: the side's trumps carry the contract.
bool trumpsCarryContract(const ModuleEntry& e, Flag& decided) {
    if (!trumpTricksMakeContract()) return false;
    // 1. Trumps still out: the top trump.
    if (!e.trumpsAccounted) return playTop(e.trumps, decided);
    // 2. Trumps drawn.
    return trumpsCarryWithTrumpsDrawn(e, decided);
}

// Group D: partner's last side suit is ours from the top and the seat is void in it.
bool partnersLastSideSuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (e.trumpsAccounted || !onlyOneSideSuitLeft(true)) return false;
    if (seatLengthIn(g.chosenSuit) != 0 || g.chosenSuit != g.chosenSuitMemo ||
        !ourSideHoldsTopCards(true) || holdsMasterInAnySuit(true) || !ourSideHoldsTopTrumps()) {
        return false;
    }
    g.curSuit = t;
    // 1. A small slam with a live plan in another suit the seat leads low for partner's ruff.
    const Suit memo = g.chosenSuitMemo;
    const Suit plan = g.planSuit;
    if (g.callLevel == '6' && g.playMemoSuitC >= 2 && g.ledCardSuit != t && inSuitRange(memo) &&
        memo != t && g.trumpSafetyFlag && seatRankIn(t, 1) >= kQueen && g.planSeat == g.curSeat &&
        memo != plan && g.planFlag && inSuitRange(plan) && seatLengthIn(plan) > 0 &&
        !holdsMasterInSuit(plan) && partnerLengthIn(plan) == 0 && playLowest(plan, decided)) {
        return true;
    }
    // 2. A small slam on an eight-card fit headed by the king: the top trump, partner's suit
    //    all counted.
    if (g.callLevel == '6' && g.trumpFitLength == 8 && workHandRank(t, 1) >= kKing &&
        sideAndPlayed(g.chosenSuit) == 13 && resumeFromLeader(true)) {
        decided = 1;
        return true;
    }
    // 3. The twelfth trick with the master trump: the seat's last side suit.
    if (e.tricks == 11 && onlyOneSideSuitLeft(false) && onlySideSuitOf(true) != kNoSuit &&
        holdsMasterInTrumps() && ourSideHoldsTopTrumps() && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 4. Otherwise a trump by the chooser.
    return playByChooser(t, decided);
}

// Group E: the seat's last side suit runs to the contract with the trumps drawn behind it.
bool runLastSideSuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.trumpsAccounted || !holdsMasterInTrumps() || !ourSideHoldsTopTrumps() ||
        !onlyOneSideSuitLeft(false) || holdsMasterInAnySuit(true) ||
        !chosenSuitRuffsMakeContract()) {
        return false;
    }
    return sideAndPlayed(g.chosenSuit) <= 12 && playLowest(g.chosenSuit, decided);
}

// Group F, rule 3: a solid long suit established through partner's short honours.
bool slamLongSuitThroughPartner(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c) || playedSlotCount(c) != 0 || g.trumpFitLength != 9 || !g.trumpSafetyFlag ||
        !isRankAccountedForIn(t, kJack) || !ourSideDealtTopHonours(c, false) ||
        seatLengthIn(c) < 4 || workHandRank(c, 2) < kQueen || !partnerHoldsTrump() ||
        partnerLengthIn(c) > 2 || partnerRankIn(c, 1) < kQueen || seatRankIn(c, 3) > kTen ||
        isRankAccountedForIn(c, kJack) || opponentShowedOutOf(c) ||
        !lacksMasterOutsideSuit(c, false) || !playLowest(c, decided)) {
        return false;
    }
    g.chosenSuitMemo = c;
    g.planSuit = c;
    g.planSeat = e.partner;
    g.playRuleFlagB = 0;
    g.suitChoiceFlags[1] = 1;
    g.planFlag = 1;
    return true;
}

// Group F, rule 5: declarer, with a trump over dummy's that does not merely touch partner's,
// leads low in the planner's suit that partner, down to one trump, can ruff.
bool slamSuitForPartnersLastTrump(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (g.curSuit != t || !seatHoldsTrump() || seatIsDummy() || !lowestCardOverDummyTop(true) ||
        chosenCardTouchesPartner() || seatSequenceMeetsPartnerTop() ||
        !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    const Rank top = seatRankIn(c, 1);
    return c == g.planSideSuit && partnerLengthIn(t) == 1 && seatLengthIn(c) >= 3 &&
           (top == kKing || top == kAce) && seatRankIn(c, 2) <= kJack &&
           !opponentShowedOutOf(c) && playLowest(c, decided);
}

// Group F: at a slam with the best trump ours and one side suit left.
bool slamWithOneSideSuit(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (e.trumpsAccounted || g.callLevel <= '5' || trumpControlTest() ||
        !onlyOneSideSuitLeft(false) || holdsMasterInAnySuit(true) || !partnerTrumpWinnerTest()) {
        return false;
    }
    // 1. One trump out: low in the suit partner ruffs, nearly all counted.
    if (partnerHoldsTrump() && trumpsAllOut(1) && pickSuitSeatSecondPartnerVoid() &&
        chosenSuitNearlyAllCounted() && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 2. Partner's top trump wins on an eight-card fit: the live plan suit continues.
    const Suit memo = g.chosenSuitMemo;
    if (topTrumpBeatsOpponents(true) && g.trumpFitLength == 8 && g.trumpSafetyFlag &&
        seatLengthIn(t) >= 2 && partnerLengthIn(t) >= 2 && inSuitRange(memo) && memo != t &&
        seatLengthIn(memo) > 0 && memo == g.planSuit && g.planSeat == g.curSeat && g.planFlag &&
        g.suitChoiceFlags[1] && playLowest(memo, decided)) {
        g.playRuleFlagA = 1;
        return true;
    }
    // 3. A solid long suit established through partner's short honours.
    if (slamLongSuitThroughPartner(e, decided)) return true;
    // 4. The seat's last side suit, partner void, the set near: its top card.
    if (onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        const Suit partnerSide = onlySideSuitOf(true);
        if (partnerLengthIn(c) == 0 && !holdsMasterInSuit(c) && ourSideHoldsTopTrumps() &&
            opponentsWouldSetWith(1, false) &&
            (partnerSide == kNoSuit || partnerSide == c || !partnerHoldsAnySideMaster()) &&
            playTop(c, decided)) {
            return true;
        }
    }
    // 5. Partner's single trump over dummy's: low in the planner's suit partner is void in,
    //    the seat's king or ace over small cards.
    if (slamSuitForPartnersLastTrump(e, decided)) return true;
    // 6. Drawing trumps, partner's singleton beside two high tops: low in it.
    if (g.drawTrumpsFlag && onlyOneSideSuitLeft(true)) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 1 && seatRankIn(c, 1) >= kKing && partnerRankIn(c, 1) >= kKing &&
            ourSideHoldsTopTrumps() && !opponentsWouldSetWith(1, false) && playLowest(c, decided)) {
            return true;
        }
    }
    //    Otherwise the trumps, noted as the chosen suit: low when the next one is not safe.
    g.chosenSuit = t;
    g.chosenSuitMemo = t;
    g.suitChoiceFlags[1] = 1;
    if (ourSideHoldsTopTrumps() && !nextCardIsSafeInSuit(t) && playLowest(t, decided)) return true;
    return playTop(t, decided);
}

// Group G, rule 2: the seat holds a side master and a hand is down to one short side suit.
bool lastSideSuitWithMaster(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = e.winnerSuit;
    // 1. Both hands down to one side suit, partner void in the seat's: low in it.
    if (onlyOneSideSuitLeft(true) && onlyOneSideSuitLeft(false) &&
        partnerLengthIn(g.chosenSuit) == 0 && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 2. Partner down to one side suit: the seat's first side master.
    if (onlyOneSideSuitLeft(true) && findMasterSuit(true) && playTop(g.chosenSuit, decided)) {
        return true;
    }
    // 3. Partner short in its last side suit, not ours from the top: low to a suit it wins.
    if (onlyOneSideSuitLeft(true) && partnerLengthIn(g.chosenSuit) <= 1 && seatHoldsTrump() &&
        !ourSideHoldsTopCards(true) && findSuitPartnerCanWin() &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 4. The last trick's suit held with our master sequence: continue it.
    if (seatLengthIn(w) > 0 && ourSideHasMasterSequence()) {
        if (partnerRankIn(w, 1) < seatRankIn(w, 1)) return playTop(g.curSuit, decided);
        return playByChooser(g.curSuit, decided);
    }
    // 5. Otherwise in C: partner's ruff, else the seat's master, else back to W.
    g.curSuit = g.chosenSuit;
    const Suit c = g.curSuit;
    if (!ourSideHasMasterSequence() && onlyOneSideSuitLeft(true) && findSuitToGiveRuff() &&
        g.chosenSuit != e.trumps && playTop(g.chosenSuit, decided)) {
        return true;
    }
    if (holdsMasterInSuit(c) && playTop(c, decided)) return true;
    g.curSuit = w;
    return false;
}

// Group G: trumps drawn and a side suit to finish.
bool lastSideSuitTrumpsDrawn(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!e.trumpsAccounted) return false;
    // 1. The twelfth trick with a side master: low in the last side suit.
    if (e.tricks == 11 && holdsMasterInAnySuit(true) && onlyOneSideSuitLeft(false) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 2. A side master with a hand down to one short side suit.
    if (!holdsMasterInAnySuit(true)) return false;
    const bool partnerShort = onlyOneSideSuitLeft(true) && partnerLengthIn(g.chosenSuit) <= 1 &&
                              chooseSuitByHonourStructure();
    const bool seatShort =
        !partnerShort && onlyOneSideSuitLeft(false) && seatLengthIn(g.chosenSuit) <= 1;
    if (!partnerShort && !seatShort) return false;
    return lastSideSuitWithMaster(e, decided);
}

// Group H: one trump out, the seat's last side suit the only suit partner holds.
bool partnersOnlySuitOneTrumpOut(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (e.trumpsAccounted || !trumpsAllOut(1) || trumpControlTest() ||
        !onlyOneSideSuitLeft(false) || !sidePlannedChosenSuit() ||
        partnersOnlySuit() != g.chosenSuit) {
        return false;
    }
    // A trick short with the set not near: the suit missing only its ace goes to the side's
    // card choice.
    if (!opponentsWouldSetWith(1, false) && !wouldMakeContractWith(1) &&
        onlyOneSideSuitLeft(false) && planSuitMissingOnlyAce()) {
        g.chosenSuitMemo = g.chosenSuit;
        chooseDeclarerSideCard(decided);
        return decided != 0;
    }
    // Otherwise the top trump draws the last one.
    return playTop(e.trumps, decided);
}

// Group I: trumps drawn, a suit of partner's master the seat can reach: low to it.
bool reachPartnersMaster(const ModuleEntry& e, Flag& decided) {
    return e.trumpsAccounted && pickPartnerRunningSuit() &&
           playLowest(sharedGlobal().chosenSuit, decided);
}

// Group J: below a slam, the last trump out and a master of the seat's in partner's void:
// partner's one side suit, long between the hands and headed by partner's ace with the king
// and queen out, is led from the seat's top card. The master suit is only asked for (the finder
// leaves it under the cursor); the suit led is partner's, left in chosenSuit.
bool masterSuitOppositeVoid(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '5' || !onlyOneSideSuitLeft(true)) return false;
    const Suit c = g.chosenSuit;
    if (!trumpsAllOut(1) || opponentsWouldSetWith(1, false) || !findMasterSuitPartnerVoid()) {
        return false;
    }
    if (playedSlotCount(c) == 0 && topTrumpBeatsOpponents(false) &&
        lengthWithDummyOfChosen() >= 8 && partnerRankIn(c, 1) == kAce &&
        partnerRankIn(c, 3) >= kSeven && seatRankIn(c, 1) >= kJack && seatRankIn(c, 3) >= kSeven &&
        !isRankAccountedForIn(c, kKing) && !isRankAccountedForIn(c, kQueen) &&
        playTop(c, decided)) {
        g.playMemoI = c;
        return true;
    }
    g.curSuit = e.winnerSuit;
    return false;
}

// Group K: partner holds nothing but trumps.
void partnerHoldsOnlyTrumps(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    if (!seatHoldsTrump() || partnersOnlySuit() != t) return;
    // 1. Partner's ace-jack over the king out, the left-hand opponent void: the chooser's trump
    //    while the plan suit waits.
    if (!e.trumpsAccounted && partnerRankIn(t, 1) == kAce && partnerRankIn(t, 2) >= kJack &&
        playedSlotCount(t) < 6 && !isRankAccountedForIn(t, kKing) && lhoVoidInTrumps() &&
        inSuitRange(g.planSuit) && g.planSuit == g.chosenSuitMemo && !g.playRuleFlagB &&
        g.suitChoiceFlags[1] && !opponentsWouldSetWith(1, false) && playByChooser(t, decided)) {
        return;
    }
    // 2. Otherwise the trump plan decides.
    planTrumpPlay(decided);
}

}  // namespace

Flag declarerFirstModule(Flag& decided) {
    const ModuleEntry e = readModuleEntry();
    if (!inSuitRange(e.trumps) || !inSeatRange(e.partner)) return decided;

    // Entry marks, whatever the flag.
    writeEntryMarks(e);

    // The last tricks and the trumps that carry the contract.
    if (!decided && lastTwoTricks(e, decided)) return decided;
    if (!decided && trumpsCarryContract(e, decided)) return decided;
    if (!decided && partnersLastSideSuit(e, decided)) return decided;
    if (!decided && runLastSideSuit(e, decided)) return decided;

    // The last side suit, with trumps out at a slam or with trumps drawn.
    if (!decided && slamWithOneSideSuit(e, decided)) return decided;
    if (!decided && lastSideSuitTrumpsDrawn(e, decided)) return decided;

    // Partner's only suit with one trump out; partner's master with trumps drawn.
    if (!decided && partnersOnlySuitOneTrumpOut(e, decided)) return decided;
    if (!decided && reachPartnersMaster(e, decided)) return decided;

    // Below a slam, a master suit opposite partner's void; partner down to trumps.
    if (!decided && masterSuitOppositeVoid(e, decided)) return decided;
    if (!decided) partnerHoldsOnlyTrumps(e, decided);

    // The opponents down to one trump.
    if (!decided) oneTrumpOutRules(e, decided);

    // Trumps drawn, with the sure tricks counted.
    if (!decided) sureTricksRules(e, decided);

    // The plans with trumps drawn, and the trump target with trumps out.
    if (!decided) drawnTrumpPlanRules(e, decided);

    // Trumps drawn and the winners counted with partner's enough for the contract.
    if (!decided) countedWinnersRules(e, decided);

    // Plans of the other lead modules carried on.
    if (!decided) planContinuationRules(e, decided);

    // The early tricks while the side draws trumps.
    if (!decided) earlyTrickRules(e, decided);
    return decided;
}
