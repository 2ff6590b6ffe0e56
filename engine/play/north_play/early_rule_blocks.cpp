#include "engine/play/north_play/early_rule_blocks.h"

#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/advanced_trump_leads.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestOfChosen;
using declarer_card::topOfCurrent;

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }
Rank eval(Suit suit, int slot) { return dealtRankIn(suit, slot); }

// The trumps remembered as the side's chosen suit.
void rememberTrumps() {
    declarer_card::noteChosenSuit(sharedGlobal().trumpSuit);
}

// The answer of partnerLongSuitsPattern, also put in chosenSuit.
bool partnersLongSuit(Suit& suit) {
    std::int32_t answer = 0;
    if (!partnerLongSuitsPattern(answer)) return false;
    suit = answer;
    sharedGlobal().chosenSuit = answer;
    return true;
}

// What the rows read once.
struct Blocks {
    Seat seat = kNoSeat;
    Seat partner = kNoSeat;
    Suit trumps = kNoSuit;
    int tricks = 0;
    bool declarer = false;
    char level = '0';
    std::int32_t target = 0;
    bool advanced = false;
};

enum class Go { Next, Return, BlockC };

// Block H: slam contracts.
Go slamRules(const Blocks& b, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = b.trumps;
    // H1. The seat out of trumps with the last one out: lead low in the suit to cash or set up,
    // always deciding once the suit is found.
    if (b.level >= '6' && !trumpControlTest() && trumpsAllOut(1) && s(t, 1) == kNoCard &&
        !chosenSuitSafeToLead() && findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        const Suit cash = g.chosenSuit;
        // (a) Early at the Advanced level, partner with trumps: cash the side's untouched
        // A-K-Q suit when there is a suit for partner to ruff.
        if (b.advanced && b.tricks <= 5 && sidePlannedTrumpSuit() && p(t, 2) != kNoCard &&
            findSideSuitWithAceKingQueen() && out(g.chosenSuit, 1) == kNoCard &&
            findSuitForPartnerRuff()) {
            commitTop(g.chosenSuit, decided);
            g.chosenSuitMemo = 0;
            return Go::Return;
        }
        g.chosenSuit = cash;
        // (b) The seat's second card under our top cards, partner's trump over the opponents'.
        if (out(cash, 1) == kNoCard && ourSideDealtTopHonours(cash, false) && trumpsAllOut(1) &&
            topTrumpBeatsOpponents(true) && !topTrumpBeatsOpponents(false) &&
            s(cash, 2) != kNoCard && ourSideHoldsTopCards(true) && lowestOfChosen(decided)) {
            return Go::Return;
        }
        if (planSuitFromFlags(0)) g.chosenCardIndex = 1;
        decided = 1;
        return Go::Return;
    }
    // H2. A slam on eight trumps with the last trump out and two long suits headed by the king
    // and jack: the trump plan decides which to play.
    if (b.level >= '6' && b.target == 8 && g.trumpSafetyFlag && sidePlannedTrumpSuit() &&
        !trumpControlTest() && trumpsAllOut(1) && pickLongerOfTwoKingJackSuits()) {
        planTrumpPlay(decided);
        return Go::BlockC;
    }
    // H3. A slam with eight or nine trumps, partner short in the seat's ace-king suit: no
    // plan for it while it is a five-card suit of top honours still untouched.
    const bool memoLacking = g.suitChoiceFlags[1] == 0 ||
                             (g.chosenSuitMemo > 0 && s(g.chosenSuitMemo, 1) == kNoCard);
    if (b.level >= '6' && (b.target == 8 || b.target == 9) && sidePlannedTrumpSuit() &&
        pickAceKingSuitPartnerShortWithTrumps() && memoLacking && clearPlanForFiveCardTops()) {
        return Go::BlockC;
    }
    // H4. Grand slam with eight trumps, the current suit solid and no loser: remember it and
    // cash declarer's long suit, or let the side's card rules decide.
    const Suit c = g.curSuit;
    if (b.level == '7' && inSuitRange(c) && c != t && ourSideDealtTopHonours(c, false) &&
        eval(c, 5) >= kNine && losingTrickCount() == 0 && b.target == 8 &&
        sidePlannedTrumpSuit() && g.trumpSafetyFlag && out(t, 1) >= kNine && p(t, 1) >= kNine &&
        !lhoVoidInTrumps() && opponentShowedOutOf(t)) {
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = c;
        g.suitChoiceFlags[1] = 1;
        const Suit h = handPlayEvaluation(true);
        const bool longSuitReady = b.declarer && inSuitRange(h) && h == g.countedLongestSuit &&
                                   ourSideDealtTopHonours(h, false) && s(h, 4) == kNoCard;
        const bool cashNow = longSuitReady && p(h, 1) < kJack && out(h, 1) == kNoCard &&
                             dummyOriginalLengthOf(h) >= currentSuitLengthAtDeal();
        if (cashNow) {
            commitTop(h, decided);
        } else {
            chooseDeclarerSideCard(decided);
        }
        return Go::BlockC;
    }
    return Go::Next;
}

// Block A: the Advanced playing level.
Go advancedRules(const Blocks& b, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = b.trumps;
    // C is the current suit as each rule tests it. Every question of A1 to A8 puts the current
    // suit back (the top-card test on the chosen suit too), and a failed top card from the
    // leader's hand moves the seat, not the suit; so c is the current suit at each test up to
    // A8's plan, which moves it, and A9 reads it where A8 left it.
    const Suit c = g.curSuit;
    if (!inSuitRange(c)) return Go::Next;
    const bool slam = b.level == '6';
    const bool adv = b.advanced;

    // A1. Small slam, nine trumps, partner void here: the short suit with two honours where
    // partner holds the king-queen and more.
    if (adv && slam && b.target == 9 && sidePlannedTrumpSuit() && p(c, 1) == kNoCard &&
        p(t, 1) != kNoCard && !sidePlannedCurrentSuit() && pickShortSuitWithTwoHonours(6)) {
        const Suit x = g.chosenSuit;
        if (eval(x, 2) == kNoCard && eval(x, 1) >= kQueen && p(x, 2) >= kQueen &&
            p(x, 4) != kNoCard && p(x, 3) <= kNine) {
            commitTop(x, decided);
            return Go::BlockC;
        }
    }
    // A2. Small slam, declarer's long suit beside partner's, the honours ours: cash it.
    if (slam && !holdsMasterCard() && g.trumpSafetyFlag && p(c, 1) == kNoCard && b.declarer &&
        g.countedLongestSuit > 0 && topTrumpBeatsOpponents(true) && trumpsAllOut(1)) {
        Suit x = kNoSuit;
        if (partnersLongSuit(x) && x == g.countedLongestSuit && ourSideDealtTopHonours(x, false) &&
            p(x, 2) >= kQueen && s(x, 1) >= kQueen && eval(x, 3) == kNoCard) {
            commitTop(x, decided);
            return Go::BlockC;
        }
    }
    // A3. Small slam, the seat's master where partner is void and partner's long suit not
    // ready: cash it from the leader's hand.
    if (adv && slam && p(c, 1) == kNoCard && !opponentShowedOutOfCurrentSuit() &&
        holdsMasterCard() && out(c, 9) == kNoCard && b.target >= 9 && g.trumpSafetyFlag &&
        sidePlannedTrumpSuit() && p(t, 1) != kNoCard && !sidePlannedCurrentSuit() &&
        findSuitWithMasterForPlay(c) > 0 && topTrumpBeatsOpponents(true)) {
        Suit x = kNoSuit;
        if (partnersLongSuit(x) && !holdsMasterInSuit(x) && !ourSideHoldsTopCards(true)) {
            if (topOfCurrent(decided)) return Go::Return;
        }
    }
    // A4. Declarer in a slam, the master where partner is void and five trump honours: the
    // trumps are remembered and the side's card rules decide.
    if (adv && b.declarer && b.level >= '6' && c != t && holdsMasterCard() &&
        p(c, 1) == kNoCard && p(t, 2) >= kJack && countHighTrumpsWithPartner() == 5 &&
        !sidePlannedCurrentSuit() && !onlyOneSideSuitLeft(true) && pickSideSuitSeatIsVoidIn() &&
        p(g.chosenSuit, 2) == kKing && b.target >= 9) {
        const std::int32_t master = findSideSuitWithMaster(c);
        if (master > 0 && s(master, 2) == kNoCard) {
            rememberTrumps();
            chooseDeclarerSideCard(decided);
            return Go::BlockC;
        }
    }
    // A5. Dummy in a slam with the trump honours and a side master in both hands: the same.
    const std::int32_t honours = countHighTrumpsWithPartner();
    if (adv && !b.declarer && b.level >= '6' && c != t && p(c, 1) == kNoCard &&
        (honours == 5 || (honours == 4 && out(t, 1) >= kJack)) && s(t, 2) != kNoCard &&
        s(t, 1) >= kQueen && !sidePlannedCurrentSuit() && !onlyOneSideSuitLeft(true) &&
        b.target >= 9) {
        const std::int32_t master = findSideSuitWithMaster(c);
        if (master > 0 && s(master, 1) >= kKing && p(master, 1) >= kKing &&
            p(master, 3) == kNoCard && pickSideSingleton() && g.chosenSuit != t &&
            p(g.chosenSuit, 3) == kQueen) {
            rememberTrumps();
            chooseDeclarerSideCard(decided);
            return Go::BlockC;
        }
    }
    // A6. The seat's master of a side suit partner can ruff: cash it.
    if (adv && c != t && holdsMasterCard() && p(c, 1) == kNoCard && p(t, 1) != kNoCard &&
        !sidePlannedCurrentSuit() && !onlyOneSideSuitLeft(true) && topOfCurrent(decided)) {
        return Go::Return;
    }
    // A7. Small slam, the last side suit all ours: the seat's lowest trump, at the slot of the
    // acting hand's count. That count is declarer's while dummy is on play; when dummy holds no
    // trump at that slot the rule does not apply.
    if (adv && c != t && slam && p(c, 1) == kNoCard && s(t, 1) != kNoCard &&
        !sidePlannedCurrentSuit() && out(c, 10) != kNoCard && onlyOneSideSuitLeft(true) &&
        ourSideHoldsTopCards(true) && partnerHonoursAllWinChosen() &&
        s(t, trumpHeldCount()) != kNoCard) {
        g.chosenSuit = t;
        g.chosenCardIndex = trumpHeldCount();
        decided = 1;
        return Go::Return;
    }
    // A8. Partner's last side suit untouched: from the leader's hand, the cashing play.
    if (adv && !holdsMasterCard() && sidePlannedTrumpSuit() && p(c, 1) == kNoCard &&
        onlyOneSideSuitLeft(true) && out(g.chosenSuit, 1) == kNoCard && planSuitFromFlags(1) &&
        resumeFromLeader(true)) {
        chooseCashingPlay(decided);
        return Go::BlockC;
    }
    // A9. Partner void in the suit with trumps to ruff: play it, unless the two hands hold
    // low cards in each other's voids. The current suit is where A8 left it: A8's plan may
    // have moved it to a suit the leader is void in, and then A9 looks at that suit.
    const Suit c9 = g.curSuit;
    const bool level = slam || (b.level <= '5' && p(t, 5) == kTen);
    if (adv && level && (!holdsMasterCard() || out(c9, 8) != kNoCard) &&
        (b.target == 8 || b.target == 9) && sidePlannedTrumpSuit() &&
        c9 != firstShownSuitOfSide() && p(c9, 1) == kNoCard && p(t, 1) != kNoCard &&
        !sidePlannedCurrentSuit()) {
        const bool crossVoids = pickSideSuitSeatIsVoidIn() && g.chosenSuit != t &&
                                p(g.chosenSuit, 3) != kNoCard && !ourSideHoldsTopCards(true) &&
                                pickSuitPartnerIsVoidIn() && s(g.chosenSuit, 3) != kNoCard &&
                                !ourSideHoldsTopCards(true);
        g.curSuit = c9;
        if (!crossVoids && chooserInCurrent(decided)) return Go::Return;
    }
    // A10. Below the slam level: cash a singleton honour.
    if (!g.levelBasic && b.level <= '5' && findSingletonHonourToCash()) {
        commitTop(g.chosenSuit, decided);
        return Go::BlockC;
    }
    // A11. Below the slam level with the trumps planned for partner: the trump plan decides.
    if (b.level <= '5' && g.plannedSuitB == t) {
        planTrumpPlay(decided);
        return Go::BlockC;
    }
    // A12. From the fourth trick, nine trumps: a short suit with a master sequence to develop
    // with partner is remembered and the side's card rules decide.
    if (adv && b.tricks >= 3 && b.level <= '5' && b.target >= 9 && shortSuitWithMasterSequence()) {
        g.chosenSuitMemo = g.chosenSuit;
        chooseDeclarerSideCard(decided);
        return Go::BlockC;
    }
    return Go::Next;
}

// Both hands' top trumps beat the opponents' with one trump out, nine trumps and the plan on;
// partner's long suit beside the trumps in `suit`.
bool ruffReady(const Blocks& b, Suit& suit) {
    const AGlobal& g = sharedGlobal();
    std::int32_t answer = 0;
    if (!sidePlannedTrumpSuit() || !g.trumpSafetyFlag || b.target < 9 || !trumpsAllOut(1) ||
        !topTrumpBeatsOpponents(true) || !topTrumpBeatsOpponents(false) ||
        !partnerLongSuitsPattern(answer)) {
        return false;
    }
    suit = answer;
    return true;
}

// Block K, rows K3a to K3n.
Go rememberedSuitRows(const Blocks& b, Flag& decided, Flag entryFlagA) {
    AGlobal& g = sharedGlobal();
    const Suit t = b.trumps;
    const Suit c = g.curSuit;

    // K3a. The remembered side suit, dummy on play with ten trumps: its card in it.
    const Suit memo = g.chosenSuitMemo;
    if (g.suitChoiceFlags[1] && inSuitRange(memo) && memo != t && !b.declarer &&
        s(memo, 1) != kNoCard && p(t, 1) != kNoCard && b.target >= 10) {
        g.curSuit = memo;
        return chooserInCurrent(decided) ? Go::Return : Go::BlockC;
    }
    // K3b. Ruff-ready, partner's long suit the only side suit left with its king out and the
    // side's honours there: remember it and let the side's card rules decide.
    Suit readySuit = kNoSuit;
    if (ruffReady(b, readySuit) && onlySideSuitWithTrumps() && readySuit == g.chosenSuit) {
        const Suit x = g.chosenSuit;
        g.curSuit = c;
        if (sidePlannedChosenSuit() && !isRankAccountedForIn(x, kKing) &&
            out(x, 4) != kNoCard && s(x, 1) != kNoCard && countTopHonours() > 2 &&
            isRankAccountedFor(kAce)) {
            g.chosenSuitMemo = x;
            g.suitChoiceFlags[1] = 1;
            chooseDeclarerSideCard(decided);
            return Go::BlockC;
        }
    }
    // K3c. Ruff-ready with partner's long suit the only side suit left: draw trumps.
    Suit longSuit = kNoSuit;
    if (ruffReady(b, longSuit) && onlySideSuitWithTrumps() && longSuit == g.chosenSuit) {
        commitTop(t, decided);
        return Go::BlockC;
    }
    // K3d. Ruff-ready, partner without a side master: lead low in the only side suit, unless
    // the seat holds its master.
    if (ruffReady(b, longSuit)) {
        g.chosenSuit = longSuit;
        if (!lacksMasterOutsideSuit(t, false) && onlySideSuitWithTrumps()) {
            const Suit x = g.chosenSuit;
            const std::int32_t master = findSideSuitWithMaster(x);
            if (!holdsMasterInSuit(x) && (master <= 0 || p(master, 1) != kNoCard) &&
                lowestOfChosen(decided)) {
                return Go::Return;
            }
        }
    }
    // K3e. Nine trumps and the last side suit runs: the side's card rules decide.
    if (sidePlannedTrumpSuit() && g.trumpSafetyFlag && b.target >= 9 && lastSideSuitWinnersTest()) {
        chooseDeclarerSideCard(decided);
        return Go::BlockC;
    }
    // K3f. Grand slam without a void, no trump drawn: cash the master where partner is void.
    if (b.level == '7' && sidePlannedTrumpSuit() && b.target >= 9 && b.tricks <= 4 && !hasVoid() &&
        out(t, 2) == kNoCard && partnerHasSingletonSideSuit() && g.chosenSuit != t &&
        !ourSideHoldsTopCards(true) && pickSuitPartnerIsVoidIn()) {
        const Suit x = g.chosenSuit;
        if (holdsMasterInSuit(x) && out(x, 8) == kNoCard && !opponentShowedOutOf(x)) {
            commitTop(x, decided);
            return Go::BlockC;
        }
    }
    // K3g. Grand slam without a void: a suit to ruff or set up goes to the side's card rules.
    if (b.level == '7' && sidePlannedTrumpSuit() && b.target >= 9 && !hasVoid() &&
        findSuitToRuffOrEstablish()) {
        chooseDeclarerSideCard(decided);
        return Go::BlockC;
    }
    // K3h. The remembered suit partner can ruff, the contract safe and our winners short:
    // lead low in it.
    if (sidePlannedTrumpSuit() && b.target >= 8 && g.trumpSafetyFlag && g.chosenSuitMemo > 0 &&
        p(t, 1) != kNoCard && !opponentsWouldSetWith(1, false) && !countWinnersWithPartner(0) &&
        pickMemoSuitAfterLastCard() && lowestOfChosen(decided)) {
        return Go::Return;
    }
    // K3i. The seat's planned ace of a seven-card suit, partner short, the left-hand opponent
    // out of trumps: cash it and plan the suit.
    const PlanMemo& planB = g.planMemoB;
    g.curSuit = c;
    if (sidePlannedCurrentSuit() && b.target >= 9 && g.trumpSafetyFlag && c != t &&
        inSuitRange(c) && trumpsAllOut(1) && planB.seat == b.seat && planB.suit == c &&
        planB.flag && p(t, 1) != kNoCard && s(c, 1) == kAce && p(c, 2) == kNoCard &&
        out(c, 6) == kNoCard && lengthWithDummy() >= 7 && lhoVoidInTrumps() &&
        !ourSideDealtTopHonours(c, false) && resumeFromLeader(true)) {
        decided = 1;
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = c;
        g.planSuit = c;
        g.planSeat = g.curSeat;
        return Go::Return;
    }
    // K3j. Small slam, the seat's bare master trump and two out: partner's ace of a suit for
    // the seat's singleton. The seat leads its top card of that suit, so it must hold one: the
    // suit of partner's singleton ace may be one the seat is void in (dummy's pick is partner's
    // singleton suit alone), and its top card is then an empty slot.
    g.curSuit = c;
    if (b.level == '6' && c == t && s(t, 2) == kNoCard && ourSideHoldsTopCards(false) &&
        ourSideWinnersAfterPlay() && nextCardIsSafe() && p(t, partnerTrumpCount()) < s(t, 1) &&
        trumpsAllOut(2) && findSuitPartnerSingleton() && lengthWithDummyOfChosen() <= 4 &&
        out(g.chosenSuit, 8) == kNoCard && !opponentShowedOutOf(g.chosenSuit)) {
        const Suit v = choosePlaySuit(true);
        if (inSuitRange(v) && p(v, 1) == kAce && s(v, 1) != kNoCard) {
            commitTop(v, decided);
            return Go::BlockC;
        }
    }
    // K3k. Game with eight trumps and five honours: lead low in partner's void for the ruff,
    // and plan it.
    g.curSuit = c;
    const std::int32_t partnerTrumps = partnerTrumpCount();
    if (b.tricks <= 4 && c == t && g.playRuleFlagB && b.level <= '5' && isGameContract() &&
        sidePlannedTrumpSuit() && b.target == 8 && countHighTrumpsWithPartner() == 5 &&
        g.trumpSafetyFlag && p(t, 2) != kNoCard && s(t, 2) > p(t, partnerTrumps - 1) &&
        findSuitPartnerShortOrLow() && pickSuitPartnerIsVoidIn() && g.chosenSuit != t) {
        const Suit x = g.chosenSuit;
        if (!lacksMasterOutsideSuit(x, true) && out(x, 1) == kNoCard && p(x, 4) == kNine) {
            g.chosenSuit = x;
            if (lowestOfChosen(decided)) {
                g.playMemoI = x;
                g.planSeat = b.seat;
                g.planSuit = x;
                g.planFlag = 1;
                g.playRuleFlagA = 1;
                return Go::Return;
            }
        }
    }
    // K3l. Grand slam with the planned suit led at trick one: the lowest card of the seat's
    // side singleton, the trumps planned for partner.
    g.curSuit = c;
    const Suit e = g.planSuit;
    const Suit a = g.countedLongestSuit;
    if ((b.tricks == 3 || b.tricks == 4) && b.level == '7' && g.planFlag && inSuitRange(e) &&
        e != t && e == g.ledCardSuit && !opponentShowedOutOf(e) && b.declarer && b.target == 8 &&
        eval(t, 7) == kEight && inSuitRange(a) && s(a, 1) >= kKing && p(a, 1) >= kKing &&
        p(a, 6) != kNoCard && a != e && s(a, 3) != kNoCard && s(e, 1) == kNoCard &&
        p(e, 1) > 0 && p(e, 1) <= kJack && planB.seat == 0 && pickSideSingleton() &&
        p(g.chosenSuit, 1) == kNoCard && p(t, 1) != kNoCard) {
        g.chosenCardIndex = heldCountOfChosenSuit();
        decided = 1;
        g.planMemoC[1] = b.partner;
        g.planMemoC[2] = t;
        g.plannedSuitB = t;
        return Go::Return;
    }
    // K3m. Declarer with the last trump out and partner's long suit: lead low in the seat's
    // singleton where partner is void, holding a master elsewhere.
    const Suit longest = g.countedLongestSuit;
    if ((b.tricks == 3 || b.tricks == 4) && b.level <= '5' && g.planSuit == 0 &&
        p(t, 1) != kNoCard && trumpsAllOut(1) && b.declarer && p(t, 2) == kNoCard &&
        inSuitRange(longest) && p(longest, 1) >= kKing && planB.seat == 0 && pickSideSingleton()) {
        const Suit x = g.chosenSuit;
        if (!holdsMasterInSuit(x) && p(x, 1) == kNoCard && holdsMasterInAnySuit(true) &&
            lowestOfChosen(decided)) {
            return Go::Return;
        }
    }
    // K3n. Otherwise the Advanced trump leads.
    g.playRuleFlagA = entryFlagA;
    advancedTrumpLeadRules(decided);
    return Go::BlockC;
}

// Block K: the suit remembered in playMemoSuitB.
Go rememberedSuitRules(const Blocks& b, Flag& decided, Flag& skipToFallback, Flag entryFlagA) {
    AGlobal& g = sharedGlobal();
    const Suit t = b.trumps;
    const Suit m = g.playMemoSuitB;

    // K1. The remembered suit low in the seat's hand with partner void: trumps, or the suit.
    if (b.advanced && b.tricks >= 3 && b.level <= '5' && inSuitRange(m) && s(m, 1) > 0 &&
        s(m, 1) <= kTen && p(m, 1) == kNoCard && p(t, 1) != kNoCard) {
        g.curSuit = t;
        // a. Twelve trumps counted and partner holding only trumps: the master or a low trump.
        if (s(t, 1) != kNoCard && !trumpControlTest() &&
            sideLengthInCurrentSuit() + playedCountInSuit(false) == 12 && holdsOnlyTrumps(true)) {
            decided = 1;
            if (holdsMasterCard()) {
                g.chosenSuit = t;
                g.chosenCardIndex = 1;
            } else {
                chooseLowestOrTopInSuit();
            }
            return Go::Return;
        }
        // b. Nine trumps with partner's trumps outlasting the opponents' and the seat's master:
        // remember trumps and let the side's card rules decide.
        if (s(t, 1) != kNoCard && g.trumpSafetyFlag && b.target >= 9 && !trumpControlTest() &&
            13 - sideLengthInSuit(t) - playedCountInSuit(true) < partnerTrumpCount() &&
            p(t, trumpHeldCount()) == kNoCard && holdsMasterInSuit(t) &&
            opponentsWouldSetWith(1, false)) {
            g.chosenSuitMemo = t;
            g.playRuleFlagB = 1;
            chooseDeclarerSideCard(decided);
            return Go::BlockC;
        }
        // c. Otherwise the remembered suit.
        g.curSuit = m;
        return chooserInCurrent(decided) ? Go::Return : Go::BlockC;
    }
    // K2. Four trumps gone on nine with both hands' trumps high: the ace of the seat's ace
    // doubleton opposite partner's five low cards, planned for the seat.
    if (out(t, 4) != kNoCard && out(t, 5) == kNoCard && g.trumpSafetyFlag &&
        b.target >= 9 && p(t, 2) >= kJack && s(t, 1) >= kQueen && s(t, 4) != kNoCard &&
        findSuitPartnerShortOrLow() && pickSuitAceDoubletonPartnerFiveLow()) {
        commitTop(g.chosenSuit, decided);
        return Go::BlockC;
    }
    // K3 applies below the Advanced level, without a remembered suit, or with only one side
    // suit left beside the trumps; otherwise K4.
    if (!b.advanced || m == 0 || onlySideSuitWithTrumps()) {
        return rememberedSuitRows(b, decided, entryFlagA);
    }
    // K4. Play on in the remembered suit.
    if (!inSuitRange(m)) {
        skipToFallback = 1;
        return Go::BlockC;
    }
    g.curSuit = m;
    const Suit c = m;
    // a. The side holds its top cards: the card in it.
    if (ourSideHoldsTopCards(false) && chooserInCurrent(decided)) return Go::Return;
    // b. The seat's queen after the ace and king: wait for the continuation suit.
    g.curSuit = c;
    if (b.level <= '5' && out(c, 6) == kNoCard && out(c, 1) >= kKing && c == g.chosenSuitMemo &&
        s(c, 1) == kQueen && s(c, 2) != kNoCard && p(c, 2) == kNoCard && p(t, 1) != kNoCard &&
        !holdsMasterCard() && pickSideSingleton()) {
        const Suit x = g.chosenSuit;
        if (p(x, 2) == kNoCard && p(x, 1) != kNoCard && !holdsMasterInSuit(x) &&
            !ourSideHoldsTopCards(true) && chooseSuitToContinue()) {
            return Go::BlockC;
        }
    }
    // c. Partner holds the suit: a suit to cash or set up instead.
    g.curSuit = c;
    if (p(c, 1) != kNoCard && findSuitToCashOrEstablish(false)) {
        g.curSuit = g.chosenSuit;
        return chooserInCurrent(decided) ? Go::Return : Go::BlockC;
    }
    // d. Nothing: only the fallback modules remain.
    skipToFallback = 1;
    return Go::BlockC;
}

}  // namespace

bool runSlamAdvancedAndMemoBlocks(Flag& decided, Flag& skipToFallback, Flag entryFlagA) {
    AGlobal& g = sharedGlobal();
    Blocks b;
    b.seat = g.curSeat;
    b.partner = partnerOf(g.curSeat);
    b.trumps = g.trumpSuit;
    b.tricks = completedTrickCount();
    b.declarer = isCurrentSeatDeclarer();
    b.level = g.callLevel;
    b.target = g.planTrickTarget;
    b.advanced = g.levelAdvanced != 0;

    Go go = slamRules(b, decided);
    if (go == Go::Next) go = advancedRules(b, decided);
    if (go == Go::Next) go = rememberedSuitRules(b, decided, skipToFallback, entryFlagA);
    return go == Go::Return;
}
