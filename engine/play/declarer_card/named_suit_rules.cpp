/*
 * Decides what becomes of the suit named in g.chosenSuitMemo: a card is chosen from it or from
 * another suit, the name is moved to trumps or cleared, or it is handed on as g.chosenSuit.
 * namedSuitRules runs the opening rules, then one of three paths (seat void in a named side suit,
 * a fresh plan, or trumps named), then a last test for a trump lead. c.decided is the stop signal
 * between these stages, and a stage can end without setting it. The steps also pass suits through
 * g.curSuit and g.chosenSuit, which the finders overwrite, so both are set or copied around such
 * calls and the order of tests matters.
 */
#include "engine/play/declarer_card/named_suit_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;

namespace {

using declarer_reads::rankPlayed;
using tree_terms::seatCard;

// Rules 1 to 3. Each ends the opening rules when it applies.
void openingRules(DeclarerCardChoice& c) {
    // Returning from here does not mean a card was chosen: rule 1 only clears the memo, and rule 3
    // can leave with nothing done. The caller therefore tests c.decided and reads chosenSuitMemo
    // again.
    AGlobal& g = sharedGlobal();
    const Suit named = g.chosenSuitMemo;
    // Rule 1: a named suit both hands are out of, or trumps once drawn, is cleared.
    if ((named > 0 && holdingLength(g.curSeat, named) == 0 && holdingLength(c.partner, named) == 0) ||
        (g.trumpContract && c.trumpsAccounted && g.chosenSuit == c.trumps)) {
        // With the memo at 0 the later rules that need a named suit all fail, and for a seat that
        // is not defending rule 18 copies the 0 to chosenSuit.
        g.chosenSuitMemo = 0;
        return;
    }
    // Rule 2: at Advanced level partner's single trump: a broken sequence to start.
    if (g.levelAdvanced && g.trumpContract && pickSuitWithPartnerSingleTrump()) {
        // The finder has put the side suit in chosenSuit; chosenSuitMemo is left alone, so if no
        // card is played the rules after this one still work on the old named suit.
        playTopCard(c, g.chosenSuit);
        return;
    }
    // Rule 3: trumps drawn: cash the plan suit, or the ace over the finesse card.
    const bool keepTrumping = named == c.trumps && !opponentsWouldSetWith(1, false) &&
                              trumpControlTest() && trumpsAllOut(1) &&
                              holdingLength(g.curSeat, c.trumps) >= 2 && g.playMemoF != 0;
    // Trumps stay named, so the cashing plays below are skipped and, above Basic level,
    // namedTrumpRules takes over.
    if (keepTrumping) return;
    // callLevel is a digit character, so the comparison works by character order. curSuit is
    // tested after planSuitFromFlags so that it is read as that call leaves it.
    if (g.callLevel <= '5' && named == c.trumps && trumpControlTest() && trumpsAllOut(1) &&
        planSuitFromFlags(0) && g.curSuit != c.trumps) {
        chooseCashingPlay(c.decided);
        return;
    }
    if (trumpControlTest() && trumpsAllOut(1) && g.planMemoB.flag == 0 &&
        g.planMemoB.seat == g.curSeat && aceOppositeFinesseCardOneHonourOut()) {
        // The test just made has already rejected an out-of-range planMemoB.suit, so it can be
        // used here without another check.
        playTopCard(c, g.planMemoB.suit);
    }
}

// Rules 5 to 8: a named side suit the seat is void in, partner holding it.
void seatVoidInNamedSuit(DeclarerCardChoice& c) {
    // Relies on the caller having checked that this is a trump contract with trumps not yet
    // accounted for, the seat void in the named suit and partner holding it.
    AGlobal& g = sharedGlobal();
    const Suit named = g.chosenSuitMemo;
    const Suit trumps = c.trumps;
    // Of the rules here only rule 7 sets this back to 0, whether or not it found a card; after
    // rule 6, rule 8 or no rule at all it stays 1.
    g.playRuleFlagB = 1;
    // Rule 6: a slam's trump lead for partner's void.
    if (g.callLevel == '6' && c.declarer && g.suitChoiceFlags[1] != 0 &&
        seatCard(trumps, 2) >= kQueen && partnerCard(c, trumps, 1) >= kQueen &&
        g.planSeat == c.partner && g.planSuit == named && named != trumps &&
        seatCard(trumps, 1) != kNoCard && ourSideHoldsTopTrumps() &&
        partnerFirstVoidSuit() != kNoSuit && g.countedLongestSuit != trumps &&
        g.countedLongestSuit == g.planSuit && !opponentsWouldSetWith(1, false)) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        // If no trump is played after this, rule 17 rejects trumps as the named suit and rule 18
        // hands them on as the suit to play.
        g.chosenSuitMemo = trumps;
        playTopCard(c, trumps);
        g.plannedSuitB = trumps;
        return;
    }
    // Rule 7: partner's plan with a void to ruff.
    const Suit partnerVoid = partnerFirstVoidSuit();
    if (g.suitChoiceFlags[1] != 0 && g.planSeat == c.partner && named == g.planSuit &&
        named != trumps && seatCard(trumps, 1) != kNoCard && partnerCard(c, trumps, 1) != kNoCard &&
        ourSideHoldsTopTrumps() && partnerVoid != kNoSuit) {
        bool done = false;
        if (g.callLevel == '7' && g.trumpSafetyFlag && g.planMemoC[1] == g.curSeat &&
            g.planMemoC[2] == trumps && pickSideSuitSeatIsVoidIn()) {
            // Kept for the tests only: the low card comes from whatever findSuitToCashOrEstablish
            // leaves in chosenSuit. The queen test reads the chosen suit too, so it has to come
            // before that search.
            const Suit v = g.chosenSuit;
            // Partner's best card and the best card played are both the king or higher, so one is
            // the ace and the other the king, for example partner's ace with the king gone.
            if (partnerCard(c, v, 1) >= kKing && playedRank(v, 1) >= kKing &&
                holdingLength(c.partner, v) >= 4 && !isRankAccountedForInChosen(kQueen) &&
                playedRank(trumps, 2) == kNoCard && findSuitToCashOrEstablish(false) &&
                playLowestCard(c, g.chosenSuit)) {
                done = true;
            }
        }
        if (!done) {
            // chooseSuitForSeat takes no suit argument, so partner's void is put in curSuit first;
            // rule 8 does the same with trumps.
            g.curSuit = partnerVoid;
            if (g.callLevel == '6' && g.playRuleFlagC == 0 && countHighTrumpsWithPartner() == 4 &&
                seatCard(trumps, 1) >= kQueen && seatCard(trumps, 2) == kNoCard &&
                holdingLength(g.curSeat, named) == 0 && partnerHoldsMasterIn(g.planSuit) &&
                partnerCard(c, g.planSuit, 2) != kNoCard && partnerCard(c, g.planSuit, 2) <= kTen &&
                chosenSuitHeldWithPartnerEntry() && playLowestCard(c, g.chosenSuit)) {
                // Noted only once the low card has been accepted, so a refused card leaves
                // planMemoD unchanged.
                g.planMemoD[1] = g.chosenSuit;
                g.planMemoD[2] = g.curSeat;
            } else if (chooseSuitForSeat(true) != 0) {
                c.decided = 1;
            }
        }
        g.playRuleFlagB = 0;
        return;
    }
    // Rule 8: a slam planned in the longest suit: a trump from the top trumps.
    if (g.suitChoiceFlags[1] != 0 && g.trumpSafetyFlag && g.callLevel == '6' && named != trumps &&
        named == g.planSuit && named == g.countedLongestSuit && g.planSeat == c.partner &&
        g.planFlag != 0 && ourSideHoldsTopTrumps()) {
        g.curSuit = trumps;
        if (chooseSuitForSeat(true) != 0) c.decided = 1;
    }
}

// Rules 10 to 16: the named suit is trumps at Intermediate or Advanced level.
void namedTrumpRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = c.trumps;
    g.curSuit = trumps;
    // Counted once while curSuit is trumps; rules 10, 12 and 14 add it to our holding and compare
    // with the 13 cards of the suit.
    const std::int32_t trumpsPlayed = playedCountInSuit(true);
    // Rule 10: ace-jack with two trumps out: the ace.
    if (seatCard(trumps, 1) == kAce && seatCard(trumps, 2) == kJack &&
        partnerCard(c, trumps, 1) <= kTen && playedRank(trumps, 2) < kJack) {
        const std::int32_t ours = c.declarer ? trumpHeldCount() + dummyHeldCount(true)
                                             : partnerSuitCount(false) + dummyHeldCount(true);
        g.curSuit = trumps;
        // Eight trumps held and three played make 11, so two are out. As partner has nothing above
        // the ten and at most one of the king and queen has been played, at least one of those
        // honours is among the two.
        if (ours + trumpsPlayed == 11 && playTopCard(c, trumps)) return;
    }
    g.curSuit = trumps;
    // Rule 11: a solid trump holding from the queen down: the top.
    if (!g.levelBasic && !isRankAccountedFor(kAce) && !isRankAccountedFor(kJack) &&
        seatCard(trumps, 2) == kQueen && seatCard(trumps, 3) == kTen &&
        seatCard(trumps, 4) == kNine && g.workSuitLengths[trumps] >= 6 && lengthWithDummy() >= 8) {
        // With the queen second the top card is the ace or king, and the ten and nine leave only
        // the jack as a gap. The rule ends here even if no card is played, so rules 12 to 16 are
        // not tried.
        playTopCard(c, trumps);
        return;
    }
    // Rules 12 to 14 at Advanced level.
    if (g.levelAdvanced) {
        // Rule 12: one trump out and an entry in partner's hand.
        if (!ourSideHasMasterSequence() && sideLengthInCurrentSuit() + trumpsPlayed == 12 &&
            seatCard(trumps, 1) != kNoCard && chosenSuitHeldWithPartnerEntry() &&
            playedRank(g.chosenSuit, 8) == kNoCard) {
            const Suit entry = g.chosenSuit;
            // Touching means partner's top card is just above the seat's, such as the queen
            // opposite the king.
            const bool touching = seatCard(entry, 1) + 1 == partnerCard(c, entry, 1);
            const bool master = holdsMasterInAnySuit(false);
            if ((wouldMakeContractWith(3) && (touching || master)) ||
                (!master && wouldMakeContractWith(2))) {
                // The finder is called again so that chosenSuit is set afresh after the calls in
                // between, and both tests are repeated on that suit. If it fails, no card is
                // chosen but rules 13 to 16 are still skipped.
                if (chosenSuitHeldWithPartnerEntry()) {
                    const Suit suit = g.chosenSuit;
                    if (seatCard(suit, 1) + 1 == partnerCard(c, suit, 1) ||
                        holdsMasterInAnySuit(false)) {
                        playTopCard(c, suit);
                    } else if (playLowestCard(c, suit) && findVoidForRuff()) {
                        // findVoidForRuff leaves its suit in chosenSuit. That suit becomes
                        // partner's plan, and chosenSuit goes back to the suit the low card was
                        // played from.
                        g.planSuit = g.chosenSuit;
                        g.planSeat = c.partner;
                        g.chosenSuit = suit;
                    }
                }
                g.playRuleFlagB = 0;
                return;
            }
        }
        g.curSuit = trumps;
        // Rule 13: cash from a tenace.
        const Rank top = seatCard(trumps, 1);
        // An example is the ace opposite partner's jack, with the queen accounted for and the king
        // not. The card is then played from the suit findSuitToCashOrEstablish picks, not
        // necessarily from trumps.
        if (g.trumpFitLength <= 8 && holdsMasterCard() && top == partnerCard(c, trumps, 1) + 3 &&
            isRankAccountedFor(top - 2) && !isRankAccountedFor(top - 1) &&
            g.planMemoB.seat == g.curSeat && g.planMemoB.suit == trumps &&
            !opponentsWouldSetWith(1, false) && findSuitToCashOrEstablish(false)) {
            playByCardChooser(c, g.chosenSuit);
            g.playRuleFlagG() = 1;
            return;
        }
        g.curSuit = trumps;
        // Rule 14: enough trumps for the plan.
        const std::int32_t ours = sideLengthInCurrentSuit();
        // The right side is the number of trumps out: with seven ours and two played, 13 - 7 - 2 =
        // 4, and 7 is enough. Four ours against four out still passes. playMemoF is used as a suit
        // below, hence the test above 0.
        if (sidePlannedTrumpSuit() && ours >= 13 - ours - trumpsPlayed && g.playMemoF > 0) {
            if (holdingLength(g.curSeat, g.playMemoF) == 0) {
                g.chosenSuitMemo = trumps;
            } else if (!c.defender && !c.trumpsAccounted && g.chosenSuitMemo == trumps &&
                       canDrawOutstandingTrumps()) {
                if (findSuitToCashOrEstablish(false)) {
                    // Trumps are given up as the named suit here; they stay named only when the
                    // seat is void in the playMemoF suit or their top card is led from a master
                    // holding.
                    g.chosenSuitMemo = 0;
                } else if (holdsMasterInAnySuit(true)) {
                    g.playRuleFlagB = 1;
                    playTopCard(c, trumps);
                } else {
                    g.chosenSuitMemo = 0;
                }
            } else {
                g.chosenSuitMemo = 0;
            }
            return;
        }
    }
    g.curSuit = trumps;
    // Rule 15: draw trumps against the setting trick.
    if (g.playRuleFlagC != 0 && seatCard(trumps, 1) != kNoCard && opponentsWouldSetWith(1, false) &&
        ((!trumpControlTest() && trumpsAllOut(1)) ||
         (seatCard(trumps, 2) == kKing && trumpsAllOut(2))) &&
        playTopCard(c, trumps)) {
        // When the setting trick threatens but no card is played, rule 16 does not clear the name,
        // since it needs the opposite answer from opponentsWouldSetWith.
        return;
    }
    // Rule 16: at Advanced level without the trump majority the named suit is dropped.
    if (g.levelAdvanced && !c.trumpMajority && !opponentsWouldSetWith(1, false)) {
        g.chosenSuitMemo = 0;
    }
}

}  // namespace

// Does nothing if a card is already decided. Otherwise it ends with c.decided set, or with
// chosenSuit and chosenSuitMemo showing what is left for the next rules.
void namedSuitRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) return;
    openingRules(c);
    if (c.decided) return;

    // Rule 4: a side suit (or Basic level) takes rules 5 to 9, trumps rules 10 to 16.
    const Suit named = g.chosenSuitMemo;
    // The test for 0 matters when c.trumps is 0 as well: the two would match and the trump rules
    // would run without a suit. On this path a 0 falls through both branches.
    if (g.levelBasic || named != c.trumps || named == 0) {
        if (g.trumpContract && !c.trumpsAccounted && named > 0 &&
            holdingLength(g.curSeat, named) == 0 && holdingLength(c.partner, named) > 0) {
            seatVoidInNamedSuit(c);
        } else if (named > 0 && (g.suitChoiceFlags[1] == 0 || named == c.trumps) &&
                   g.trumpContract && !c.trumpsAccounted && !ourSideHasMasterSequence() &&
                   (holdingLength(c.partner, named) > 0 ||
                    holdingLength(c.partner, c.trumps) == 0)) {
            // Rule 9: an unsettled side suit without a master sequence: the suit decider
            // plans again.
            replanWithSuitDecider(c);
        }
    } else {
        namedTrumpRules(c);
    }
    if (c.decided) return;

    // Rule 17: a trump lead for a ruff in the named suit.
    const Suit now = g.chosenSuitMemo;
    // The void finder sets chosenSuit, which the partner length test then reads, so together they
    // ask for a side suit both hands are out of. Their order must be kept.
    if (!c.defender && g.drawTrumpsFlag == 0 && g.trumpContract && g.callLevel <= '5' &&
        sidePlannedCurrentSuit() && now > 0 && now != c.trumps && holdingLength(g.curSeat, now) >= 2 &&
        !c.trumpsAccounted && sidePlannedTrumpSuit() && pickSideSuitSeatIsVoidIn() &&
        holdingLength(c.partner, g.chosenSuit) == 0 && ourSideDealtTopHonours(now, false)) {
        // pickSideSingleton replaces the void suit in chosenSuit, which is harmless only because
        // the void tests are finished and rule 18 overwrites chosenSuit if this rule fails.
        const bool singleton = [&] {
            if (!pickSideSingleton()) return false;
            const Suit s = g.chosenSuit;
            return holdingLength(c.partner, s) <= 1 &&
                   (holdsMasterInSuit(s) || ourSideHoldsTopCards(true));
        }();
        if (singleton && trumpsAllOut(2) && !trumpControlTest() &&
            opponentsWouldSetWith(1, false)) {
            // The name moves to trumps before the side card is chosen, and the return skips rule
            // 18, so chosenSuit stays as chooseDeclarerSideCard leaves it.
            g.chosenSuitMemo = c.trumps;
            g.playRuleFlagB = 1;
            chooseDeclarerSideCard(c.decided);
            return;
        }
    }
    // Rule 18: the named suit is the suit to play.
    if (!c.defender && !c.decided) g.chosenSuit = g.chosenSuitMemo;
}

// Takes the first side suit, from kSpades up to kDiamonds, that passes the sequence test.
// chosenSuit is written only on success, and curSuit is the same afterwards whatever the answer.
bool pickSuitWithPartnerSingleTrump() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps) || holdingLength(partnerSeat(), trumps) != 1 ||
        opponentsWouldSetWith(1, false)) {
        return false;
    }
    // The sequence test sets curSuit to each suit it tries, so the old value has to be put back on
    // both ways out.
    const Suit saved = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == trumps || !chosenSuitBrokenSequenceTest(suit)) continue;
        g.curSuit = saved;
        g.chosenSuit = suit;
        return true;
    }
    g.curSuit = saved;
    return false;
}

// Leaves curSuit on the tested suit, even when the answer is false, so a caller that needs the old
// value must save it.
bool chosenSuitBrokenSequenceTest(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    g.curSuit = suit;
    const Rank top = seatCard(suit, 1);
    // Ranks fall from slot to slot, so a third card two below the top means three in a row, as
    // king, queen, jack. A fourth card is required behind them.
    if (top == kNoCard || seatCard(suit, 3) + 2 != top || seatCard(suit, 4) == kNoCard) {
        return false;
    }
    if (!(trumpsAccountedFor() || playedRank(suit, 8) == kNoCard)) return false;
    return countHighCards(false, false);
}

// Answers for planMemoB.suit only, with partner's ace as the fixed half of the pattern and the
// seat's top card deciding which honours are counted.
bool aceOppositeFinesseCardOneHonourOut() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.planMemoB.suit;
    if (!inSuitRange(suit) || heldRank(partnerSeat(), suit, 1) != kAce) return false;
    const Rank own = seatCard(suit, 1);
    const bool king = rankPlayed(suit, kKing);
    const bool queen = rankPlayed(suit, kQueen);
    const bool jack = rankPlayed(suit, kJack);
    if (own == kTen) {
        // True when exactly two of the three higher honours have been played: with the king and
        // jack gone, only the queen is left. All three played, or fewer than two, gives false.
        return (!king && queen && jack) || (!queen && king && jack) || (!jack && queen && king);
    }
    // Under the jack only the king and queen count, and the inequality is true when just one of
    // them has been played.
    if (own == kJack) return king != queen;
    return false;
}
