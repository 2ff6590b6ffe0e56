#include "engine/play/suit_decider/declarer_suit_play.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/planned_suit/planned_suit_play.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_decider {

std::int32_t seatTrumpCount() { return trumpHeldCount(); }

Rank seatLowestTrump(const DeciderEntry& e) { return s(e.trumps, seatTrumpCount()); }

bool seatHoldsMasterOf(Suit suit) { return inSuitRange(suit) && holdsMasterInSuit(suit); }

bool noPlanRecord() { return sharedGlobal().northPlanRecord.suit == 0; }

std::int32_t countRule() { return sideLengthInCurrentSuit() + playedCountInSuit(true); }

bool resumeCard(bool keepSuit, Flag& decided) {
    if (!resumeFromLeader(keepSuit)) return false;
    decided = 1;
    return true;
}

bool seatCardInCurrent(Flag& decided) {
    if (chooseSuitForSeat(true) == 0) return false;
    decided = 1;
    return true;
}

void playLowestTrump(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = e.trumps;
    g.chosenCardIndex = seatTrumpCount();
    decided = 1;
}

DeciderEntry readDeciderEntry() {
    AGlobal& g = sharedGlobal();
    DeciderEntry e;
    e.opponentsHoldTrumps = !trumpsAccountedFor();
    e.oursLonger = trumpsOutstandingMore();
    e.trumps = g.trumpSuit;
    e.seat = g.curSeat;
    e.partner = partnerOf(g.curSeat);
    e.dummy = dummySeat();
    e.declarerOnPlay = isCurrentSeatDeclarer();
    e.tricks = completedTrickCount();
    e.theirLastStrain = theirLastBidStrainIndex();
    e.longest = longestSuit();
    CallChars ours{};
    ourLastBid(ours);
    e.ourBidLevel = ours[kCallLevel];
    e.ourBidStrain = ours[kCallStrain];
    e.lastWinningSuit = g.lastTrickWinner.suit;
    e.level = g.callLevel;
    e.trumpFit = g.planTrickTarget;
    g.curSuit = e.lastWinningSuit;
    return e;
}

}  // namespace suit_decider

namespace {

using namespace suit_decider;

constexpr int kMaxNesting = 4;

// Counts one level of nesting for as long as the decider runs.
struct NestingGuard {
    explicit NestingGuard(int& depth) : depth_(depth) { ++depth_; }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    int& depth_;
};

// Stage 1: the opening rules of the trump plan.
void runOpeningTrumpPlanRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const std::int32_t n8 = e.trumpFit;

    // 1. Partner void in the suit the opponents bid last, with ten trumps: a trump towards
    // partner's king when the left-hand opponent bid the suit and the trump ace is out.
    const Suit bid = e.theirLastStrain;
    if (!decided && p(t, 1) != kNoCard && inSuitRange(bid) && p(bid, 1) == kNoCard &&
        s(bid, 1) != kNoCard && n8 >= 10 && theirHighestSuitBid() != 'b') {
        g.curSuit = t;
        const bool played = !isRankAccountedFor(kAce) && lastOpponentBidByLho() &&
                            rhoIsPassedHand() && p(t, 1) == kKing && pickCardInCurrent(decided);
        if (!played) g.curSuit = e.lastWinningSuit;
    }

    // 2. Nine trumps and the remembered side suit runs to the contract: go on with the trump
    // plan.
    const bool memoPlanFit =
        n8 == 9 || (n8 >= 8 && g.trumpSafetyFlag && g.playMemoSuitC > 0);
    if (!decided && e.opponentsHoldTrumps && memoFlag() && memoPlanFit && memoIsSideSuit(e) &&
        memoSuitRunMakesContract()) {
        planTrumpPlay(decided);
    }
    // 3. Solid trumps, the trump plan remembered: go on with it.
    if (!decided && e.opponentsHoldTrumps && memoFlag() && g.playRuleFlagC && g.playRuleFlagB &&
        acting(t, 5) == kTen && memoSuit() == t && s(t, 1) != kNoCard) {
        planTrumpPlay(decided);
    }

    // 4. Ruff-out test: the opponents' top honour gone in a six-card suit where the seat holds
    // the king or ace; the memo suit partner is void in is played from the leader's hand.
    const Suit s0 = g.curSuit;
    if (!decided && out(t, 2) == kNoCard && inSuitRange(s0) && out(s0, 1) >= kKing && s0 != t &&
        s(s0, 1) >= kKing && p(s0, 2) != kNoCard && lengthWithDummy() == 6 &&
        !isRankAccountedFor(kQueen) && n8 == 9 && pickSuitPartnerIsVoidIn() &&
        g.chosenSuit == memoSuit() && pickSideSingleton() && isEquivalentDown(kAce, 6, t)) {
        resumeCard(false, decided);
    }

    // 5. Back to trumps: the remembered side suit nearly run with no trump drawn, or partner's
    // long suit still to come: the trump plan takes over.
    if (!decided && e.opponentsHoldTrumps) {
        const Suit memo = memoSuit();
        bool switchToTrumps = memoFlag() && n8 == 9 && g.trumpSafetyFlag && memoIsSideSuit(e) &&
                              out(t, 3) == kNoCard && out(memo, 8) != kNoCard &&
                              memo != g.planSuit;
        std::int32_t longSuit = 0;
        if (!switchToTrumps && s(t, 1) != kNoCard && memoFlag() && memoIsSideSuit(e) &&
            partnerLongSuitsPattern(longSuit) && out(longSuit, 8) == kNoCard &&
            ourSideDealtTopHonours(longSuit, false)) {
            switchToTrumps = true;
        }
        if (switchToTrumps) {
            g.chosenSuitMemo = t;
            g.suitChoiceFlags[1] = 0;
            planTrumpPlay(decided);
            return;
        }
    }

    // 6. Grand slam with a six-card side suit half run: lead low in the suit the seat can void,
    // noting the long suit for partner's crossing.
    const Suit m = memoSuit();
    if (!decided && e.opponentsHoldTrumps && e.level == '7' && memoFlag() && n8 == 9 &&
        g.trumpSafetyFlag && g.playMemoSuitC > 0 && memoIsSideSuit(e) && out(t, 7) != kNoCard &&
        out(m, 5) == kNoCard && out(m, 4) != kNoCard && !opponentShowedOutOf(m) &&
        seatLengthIn(m) == 6 && ourSideDealtTopHonours(m, false) && acting(m, 1) > kJack &&
        acting(m, 6) != kNoCard && p(m, 1) > kJack && pickVoidableSideSuit() &&
        leadLowInChosen(decided)) {
        g.planMemoD[1] = m;
        g.planMemoD[2] = e.partner;
        return;
    }
    // 7. The remembered side suit still to run with nine trumps: the side's card rules decide.
    if (!decided && e.opponentsHoldTrumps && memoFlag() && memoPlanFit) {
        const Suit memo = memoSuit();
        const bool memoUnsuited = !inSuitRange(memo) || memo == t ||
                                  (out(t, 3) == kNoCard && out(memo, 8) != kNoCard) ||
                                  (e.level > '4' && out(memo, 8) != kNoCard);
        if (!memoUnsuited) chooseDeclarerSideCard(decided);
    }
}

// Stage 2: the rules with one trump still out. Answers true when the decider ends here.
bool runOneTrumpOutRules(const DeciderEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.trumps;
    const std::int32_t n8 = e.trumpFit;

    // 1. Two more tricks would set us and our top trump is high: lead low in the suit where
    // both hands hold a singleton.
    bool fired = false;
    if (!decided && g.levelAdvanced && opponentsWouldSetWith(2, false) &&
        topTrumpBeatsOpponents(false) && findBothSingletonSuit()) {
        fired = leadLowInChosen(decided);
    }
    // 2. One trump out below our top trump and partner short in a side suit: draw it (this
    // replaces an earlier answer).
    if (!fired && !g.levelBasic && trumpsAllOut(1) && topTrumpBeatsOpponents(false) &&
        findSuitForPartnerShortness()) {
        commitSuit(t, decided);
        fired = true;
    }
    // 3. One trump out and no side suit to play: the seat's honour doubleton beside partner's
    // four with two honours is cashed.
    if (!fired && !decided && !g.levelBasic && g.playMemoSuitC > 0 && trumpsAllOut(1) &&
        planSuitFromFlags(0) && !chooseSideSuitForPlay(false)) {
        const Suit x = g.curSuit;
        if (inSuitRange(x) && out(x, 6) == kNoCard && s(x, 1) > kNine &&
            s(x, 3) == kNoCard && p(x, 4) != kNoCard && p(x, 3) > kNine) {
            commitSuit(x, decided);
            g.playMemoI = x;
        } else {
            g.curSuit = e.lastWinningSuit;
        }
    }
    if (decided) return true;

    // 4. One trump out and partner void in a side suit the seat holds two of.
    bool toRule5 = false;
    if (!g.levelBasic && trumpsAllOut(1) && pickSuitPartnerIsVoidIn()) {
        const Suit u = g.chosenSuit;
        if (s(u, 2) != kNoCard) {
            g.curSuit = u;
            const Suit recorded = g.playMemoSuitD;
            // 4.1a Below the five level, without the master there: draw trumps and plan the
            // suit the seat recorded for partner.
            if (e.level <= '5' && !holdsMasterCard() && !trumpControlTest() &&
                s(t, 1) != kNoCard && findSuitByLength(1, false) && inSuitRange(recorded) &&
                s(recorded, 1) != kNoCard) {
                g.curSuit = t;
                g.chosenSuit = t;
                if (holdsMasterCard()) {
                    commitSuit(t, decided);
                } else {
                    leadLowInChosen(decided);
                }
                rememberMemoSuit(recorded);
                g.playRuleFlagB = 0;
                g.planSuit = recorded;
                g.planSeat = e.partner;
                toRule5 = true;
            }
            // 4.1b Below the five level with trump control: lead the suit low for partner
            // to ruff.
            if (!toRule5 && e.level <= '5' && !holdsMasterInSuit(u) &&
                !opponentsWouldSetWith(1, false) && trumpControlTest() && leadLowIn(u, decided)) {
                toRule5 = true;
            }
            // 4.2 The seat's master where both hands hold a singleton: draw the last trump
            // first when ours is longer, else cash the master.
            if (!toRule5 && holdsMasterInSuit(u) && pickSuitBothSingletons()) {
                if (e.opponentsHoldTrumps && e.oursLonger) {
                    g.curSuit = t;
                    g.chosenSuit = t;
                    if (ourSideHoldsTopCards(false)) {
                        leadLowInChosen(decided);
                    } else if (holdsMasterCard()) {
                        commitSuit(t, decided);
                    }
                    g.playRuleFlagB = 1;
                } else {
                    commitSuit(u, decided);
                }
                toRule5 = true;
            }
            // 4.3a Small slam, declarer on play with partner's long suit ready: the seat's
            // lowest trump, keeping the master of the suit partner is void in.
            const Suit q = g.countedLongestSuit;
            const Suit c = g.chosenSuit;
            if (!toRule5 && holdsMasterInSuit(u) && !honoursAllWinChosen() &&
                out(u, 1) == kNoCard && e.level == '6' && memoSuit() == t && g.playRuleFlagB &&
                e.declarerOnPlay && inSuitRange(q) && q != t && seatLowestTrump(e) < p(t, 1) &&
                onlyOneSideSuitLeft(false) && inSuitRange(c) && p(c, 1) == kNoCard &&
                seatHoldsMasterOf(c) && partnerHoldsMasterIn(q) &&
                heldCountOfChosenSuit() == holdingLength(e.dummy, q) + 1 &&
                isEquivalentDown(p(q, 1), p(q, 2), q)) {
                playLowestTrump(e, decided);
                toRule5 = true;
            }
            // 4.3b Without the master there, or the suit worn down: with partner's single
            // trump and the right-hand opponent out of trumps, lead low where an opponent
            // has shown out.
            // 4.3c Otherwise cash the master of the suit partner is void in.
            if (!toRule5) {
                const bool worn = !holdsMasterInSuit(u) || out(u, 8) != kNoCard ||
                                  opponentShowedOutOf(u) || partnerCanWinElsewhere(false) ||
                                  partnerCanFollowBelowTopCard();
                if (worn) {
                    const Suit chosen = g.chosenSuit;
                    const bool ledLow =
                        p(t, 1) != kNoCard && p(t, 2) == kNoCard && !seatHoldsMasterOf(chosen) &&
                        rhoVoidInTrumps() && !lhoSuitMarkInChosen() &&
                        opponentShowedOutOf(chosen) &&
                        heldCountOfChosenSuit() + playedCountInChosenSuit() <= 12 &&
                        leadLowInChosen(decided);
                    if (!ledLow) g.curSuit = e.lastWinningSuit;
                } else {
                    commitSuit(u, decided);
                }
            }
        }
    }

    // 5. In a slam with five trump honours between the hands: lead low in the seven-card suit
    // headed by the ace and king where the seat holds the jack second, and remember it.
    if (decided) return true;
    if (g.curSuit != t && e.level > '5' && n8 == 8 && countHighTrumpsWithPartner() == 5 &&
        pickSuitWorkJackSecondSevenCards() && leadLowInChosen(decided)) {
        rememberMemoSuit(g.chosenSuit);
        g.playRuleFlagB = 0;
        return true;
    }
    g.curSuit = t;
    g.chosenSuit = t;
    return false;
}

// The stages in order; a decision made by a stage's end point ends the run. Answers false
// when the decider ends without its ending.
bool runStages(const DeciderEntry& e, Flag& decided) {
    runOpeningTrumpPlanRules(e, decided);
    if (runOneTrumpOutRules(e, decided)) return true;

    // Stage 3: the trump holdings; its plan-record rule ends the cashing rules at once.
    if (runTrumpHoldingRules(e, decided) == AfterTrumpRules::StepO) return true;
    // Stage 4: the plan-record rules, while undecided; their decisions end the decider.
    if (!decided) {
        if (runPlanRecordRules(e, decided) == AfterTrumpRules::StepO || decided) return true;
    }
    // Stage 5: cashing and establishing; some rules replace a trump-holding answer.
    runCashingRules(e, decided);
    // Stage 6: the side-suit rules; a decision made by now ends the decider.
    runSideSuitRules(e, decided);
    if (decided) return true;
    // Stage 7: the slam honour rules; a decision goes past the rules of stage 8.
    runSlamHonourRules(e, decided);
    if (decided) return true;
    // Stage 8: trumps the suit being established.
    runTrumpEstablishRules(e, decided);
    runTrumpControlRules(e, decided);
    runTrumpLeadRules(e, decided);
    // Stage 9 and the first trump leads of stage 10; one rule ends without the ending.
    switch (runLateSlamAndTrumpLeadRules(e, decided)) {
        case LeadRulesEnd::ReturnWithoutEnding:
            return false;
        case LeadRulesEnd::Return:
            return true;
        case LeadRulesEnd::StepT:
            // Straight to the last leads, past the choice of trump.
            runLastLeadRules(e, decided);
            return true;
        case LeadRulesEnd::StepX:
            break;
    }
    // Stages 10 and 11: which trump, the hand-over to partner's long suit, the last leads.
    runClosingRules(e, decided);
    return true;
}

}  // namespace

void chooseDeclarerSuitPlay(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return;
    // The decider and the declaring side's card choice call each other; a plan that keeps
    // handing the choice back and forth gives up after a few rounds, leaving it undecided.
    static int nesting = 0;
    if (nesting >= kMaxNesting) return;
    const NestingGuard guard(nesting);
    const DeciderEntry e = readDeciderEntry();
    if (decided) return;
    // Without the side's trump plan, or when declarer can ruff safely, no rule of the stages
    // applies.
    if (!notSideSuitStatC() && !declarerCanRuffSafely() && !runStages(e, decided)) return;
    // Nothing decided: the play of the planned suit chooses the card.
    if (!decided) playDeclarerSuitFromPlan(decided);
}
