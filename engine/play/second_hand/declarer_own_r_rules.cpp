// Declarer playing second to a defender's lead, the last rules: in notrump, when partner's top
// card is not winning, or when declarer follows suit, they settle covers and top cards. A few
// end with no card chosen; when none decides, the top card is played.
//
// The rules read the current suit, which is the suit led throughout: only a rule that decides
// moves the cursor (to a singleton, a long suit, trumps or the planned suit), and each suit
// finder a rule asks either sets the cursor back itself (the singleton finders of R15, the exit
// finder of R33) or is wrapped in atLed, which sets it back on the suit led as soon as the
// finder answers. So nothing puts the cursor back between the rules.
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/declarer_own_terms.h"
#include "engine/play/second_hand/second_hand_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_own {
namespace {

// Two ranks one apart.
bool adjacent(Rank a, Rank b) {
    return a == b + 1 || b == a + 1;
}

int sidePlusPlayed(const Terms& t) {
    sharedGlobal().curSuit = t.led;
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// R1 to R18. True when a rule decided or returned.
bool coverRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool b = t.canBeat();
    // R1. Ace-queen over partner's bare card with the king out: top card.
    if (t.tc && t.s(1) == kAce && t.s(2) == kQueen && t.p(1) != kKing && t.o(1) != kKing &&
        t.p(2) == kNoCard && t.p(1) != kNoCard && t.p(tr, 1) != kNoCard) {
        topCard(t);
        return true;
    }
    // R2. Trumps drawn, dummy short with trumps, touching top cards: top card.
    if (!t.basic() && t.w() < t.s(1) && t.tc && t.acc &&
        seatLengthIn(t.led) >= atLed(t, dummyHeldCount(true)) + 1 && dummyTrumpCount() > 0 &&
        atLed(t, holdsMasterCard()) && !atLed(t, ourSideHoldsTopCards(false)) &&
        t.s(1) == t.s(2) + 1) {
        topCard(t);
        return true;
    }
    // R3. The left-hand opponent marked, partner's bare card above the lead: win cheaply.
    if ((t.na() || t.ledIsTrumps()) && atLed(t, lhoSuitMark()) && t.w() < t.p(1) &&
        atLed(t, holdsMasterCard()) && t.p(2) == kNoCard && !atLed(t, ourSideHoldsTopCards(false)) &&
        t.s(2) != kNoCard &&
        (atLed(t, findSuitWithMasterForPlay(t.led)) > 0 || t.ledIsTrumps()) &&
        !atLed(t, findSuitWithMaster(true, false))) {
        winOrLow(t);
        return true;
    }
    // R4. The suit all but out, the left-hand opponent marked in the winning suit: win cheaply
    // over partner's card, else our second card noted as the winner and no card chosen.
    if (t.tc && (t.acc || t.ledIsTrumps()) && (t.w() < t.s(2) || t.w() < t.p(1)) &&
        (atLed(t, holdsMasterCard()) || atLed(t, ourSideHoldsTopCards(false))) &&
        t.p(2) == kNoCard && t.p(tr, 1) != kNoCard && atLed(t, lhoMarkInWinnerSuit()) &&
        sidePlusPlayed(t) == 12) {
        if (t.w() < t.p(1)) {
            winOrLow(t);
            return true;
        }
        g.curSuit = t.led;
        if (t.s(2) != kNoCard) {
            g.curCardIndex = 2;
            recordCardToPlay();
        }
        return true;
    }
    // R5. The master over partner's bare card with trumps: the chooser, unless the opening
    // lead of an ace came through the marked left-hand opponent.
    if (t.tc && t.w() < t.s(1) && atLed(t, holdsMasterCard()) && !adjacent(t.s(1), t.p(1)) &&
        t.p(2) == kNoCard && t.p(tr, 1) != kNoCard && !atLed(t, ourSideHoldsTopCards(false)) &&
        ((!t.openingLeadFromLho() && (!atLed(t, lhoSuitMark()) || lhoVoidInTrumps())) ||
         t.led != g.ledCardSuit || g.ledCardRank != kTwo || t.acc)) {
        g.curSuit = t.led;
        chooseCardInSuitLed(t.ctx.decided);
        return true;
    }
    // R6. Both void, partner with trumps: discard the low card of a side suit.
    if (t.tc && t.s(1) == kNoCard && t.p(1) == kNoCard && t.p(tr, 1) != kNoCard &&
        atLed(t, pickSuitAndLowestCard())) {
        takeChosenCard(t.ctx.decided);
        return true;
    }
    // R7. Partner's ace over our jack-ten, the lead below the jack: our ten.
    if (t.wSeat() != t.partner && t.w() < t.s(2) &&
        !(t.tc && atLed(t, lhoMarkInWinnerSuit()) && !t.acc) && t.p(1) == kAce &&
        t.s(2) == kJack && t.s(1) != kKing && t.p(2) != kNoCard && t.p(2) <= kTen &&
        t.o(1) != kKing) {
        g.curSuit = t.led;
        g.curCardIndex = 2;
        recordCardToPlay();
        t.ctx.decided = 1;
        return true;
    }
    // R8. King doubleton with the ace out, partner's honour third: top card.
    if (!t.basic() && !(t.tc && !t.acc) && t.s(3) == kNoCard && t.s(1) == kKing &&
        !isRankAccountedFor(kAce) && t.w() != kAce && t.p(1) > kTen && t.p(3) != kNoCard) {
        topCard(t);
        return true;
    }
    // R9. Void with trumps, partner without, our trump sequence: ruff.
    if (t.tc && t.led != tr && t.s(1) == kNoCard && t.s(tr, 1) != kNoCard &&
        t.p(tr, 1) == kNoCard && atLed(t, sideSuitMasterPartnerLow())) {
        g.curSuit = t.led;
        ruffWhenVoid(t.ctx.decided);
        return true;
    }
    // R10. Notrump, ace over middle cards both sides, six between the hands: top card.
    const auto middle = [](Rank r) { return r == kTen || r == kNine; };
    if (!t.tc && t.o(4) != kNoCard && t.s(1) == kAce && t.p(3) != kNoCard && t.s(3) != kNoCard &&
        middle(t.s(2)) && middle(t.p(1)) && lengthWithDummy() == 6) {
        topCard(t);
        return true;
    }
    if (!b) {
        // R11. Touching with partner, the suit nearly out: our first card.
        if (t.s(3) == kNoCard && adjacent(t.s(1), t.p(1)) && t.s(2) < t.p(1) &&
            t.p(3) != kNoCard && sidePlusPlayed(t) > 11) {
            playCardOf(t, t.led, 1);
            return true;
        }
        const bool sureWinner = atLed(t, cardToBeatIsSureWinner());
        const bool noTops = !atLed(t, ourSideHoldsTopCards(false));
        const bool touching = atLed(t, topCardTouchesPartners());
        // R12. Notrump, king doubleton with the ace out over a low lead: win cheaply.
        if (!t.tc && t.o(4) == kNoCard && t.w() <= kSix && t.s(1) == kKing &&
            t.s(3) == kNoCard && !atLed(t, holdsMasterCard()) && !sureWinner && noTops &&
            !touching) {
            winOrLow(t);
            return true;
        }
        // R13. A doubleton honour without the master, not equal to partner's: our first card.
        if (t.s(1) > kNine && t.w() < t.s(1) && !atLed(t, holdsMasterCard()) &&
            t.s(3) == kNoCard && !sureWinner && noTops && !touching &&
            !isEquivalentUp(t.s(1), t.p(1)) && !isEquivalentUp(t.p(1), t.s(1))) {
            playRecorded(t, 1);
            return true;
        }
    } else {
        // R14. The suit nearly out, the master without the top cards: top card.
        if ((t.na() || (t.o(8) == kNoCard && !atLed(t, opponentShowedOutOfCurrentSuit()))) &&
            sidePlusPlayed(t) > 11 && atLed(t, holdsMasterCard()) &&
            !atLed(t, ourSideHoldsTopCards(false))) {
            topCard(t);
            return true;
        }
    }
    // R15. Void with trumps: discard a singleton.
    if (t.tc && t.s(1) == kNoCard && t.s(tr, 1) != kNoCard &&
        !atLed(t, opponentsWouldSetWith(1, false)) &&
        (t.acc || !atLed(t, rhoTrumpMark()) || atLed(t, topTrumpBeatsOpponents(true)))) {
        g.curSuit = t.led;
        Suit single = kNoSuit;
        if (findLowSingletonToLead()) {
            single = g.curSuit;
        } else {
            g.curSuit = t.led;
            if (findHighSingletonSuit()) single = g.chosenSuit;
        }
        if (inSuitRange(single)) {
            playCardOf(t, single, 1);
            return true;
        }
    }
    // R16. Partner's queen to establish opposite our ace-king: top card, and no more rules.
    if (t.na() && atLed(t, noteAceKingDoubletonOppositeQueen())) {
        topCard(t);
        return true;
    }
    // R17. Our long suit planned round partner's singleton: top card.
    const Suit cls = t.cls();
    if (((t.w() < t.s(1) && atLed(t, holdsMasterCard())) ||
         (atLed(t, ourSideHoldsTopCards(false)) && t.w() < t.p(1) && t.p(1) == t.s(1) + 1)) &&
        t.na() && cls > 0 && inSuitRange(cls) && t.s(cls, 1) != kNoCard &&
        atLed(t, memoSingletonInDummyLongSuit())) {
        topCard(t);
        return true;
    }
    // R18. Notrump, trick three, our long suit with dummy: play our second card of it. The
    // card is a card of that suit, so the rule plays it only when the suit was led or the
    // seat has no card of the suit led to follow with.
    if (!t.tc && t.tricks == 2 && atLed(t, longestSuitTenWithDummy()) && cls > 0 &&
        inSuitRange(cls) && (cls == t.led || t.s(1) == kNoCard) && t.p(cls, 2) <= kNine &&
        t.s(cls, 2) != kNoCard && t.s(cls, 2) <= kTen && t.p(cls, 7) != kNoCard) {
        playCardOf(t, cls, 2);
        g.chosenSuitMemo = cls;
        markSuitSignalledBySide();
        return true;
    }
    return false;
}

// R19 to R38. True when a rule decided.
bool planAndMasterRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    // R19. Void, ten trumps, partner not winning: ruff with a low trump by its place.
    if (t.s(1) == kNoCard && t.tc && t.led != tr && t.tgt() > 8 &&
        !atLed(t, partnerTopIsWinner()) && !atLed(t, findSuitToCashOrEstablish(false)) &&
        g.trumpSafetyFlag) {
        if (t.s(tr, 5) == kTen && t.p(tr, 1) == kNine) {
            playCardOf(t, tr, 5);
            return true;
        }
        if (t.s(tr, 4) == kJack && t.o(tr, 1) == kTen && t.p(tr, 1) == kEight) {
            playCardOf(t, tr, t.s(tr, 5) == kTen ? 5 : 4);
            return true;
        }
    }
    const bool notTrumps = t.led != tr || !t.tc;
    // R20. Our planned suit, a doubleton under partner's card: top card.
    if (notTrumps && atLed(t, holdsMasterCard()) && atLed(t, sidePlannedCurrentSuit()) &&
        (atLed(t, partnerTopIsWinner()) || atLed(t, ourSideHoldsTopCards(false))) &&
        t.s(3) == kNoCard && t.s(2) < t.p(1) && atLed(t, nextCardIsSafe())) {
        topCard(t);
        return true;
    }
    const bool safeToCash = t.na() || (g.trumpSafetyFlag && t.tgt() > 8);
    // R21. King-queen third with the ace out and a void with winners: top card.
    if (safeToCash && notTrumps && t.o(2) == kNoCard && t.s(2) == kQueen && t.s(3) != kNoCard &&
        t.s(3) <= kTen && t.s(4) == kNoCard && !isRankAccountedFor(kAce) &&
        !atLed(t, sidePlannedCurrentSuit()) && !atLed(t, opponentsWouldSetWith(1, false)) &&
        atLed(t, sideSuitWinnersAfterVoid())) {
        topCard(t);
        return true;
    }
    // R22. A queen to guard: top card.
    if (safeToCash && notTrumps && t.o(5) == kNoCard && atLed(t, queenThirdCoverTest())) {
        topCard(t);
        return true;
    }
    // R23. A part score with trumps out, neither the master nor partner winning: top card.
    if (t.canBeat() && t.tc && !t.acc && g.trumpSafetyFlag && !atLed(t, sidePlannedCurrentSuit()) &&
        t.tgt() <= 8 && t.led != tr && !atLed(t, partnerTopIsWinner()) &&
        !atLed(t, ourSideHoldsTopCards(false)) && t.o(5) != kNoCard && t.o(7) == kNoCard &&
        t.s(2) != kNoCard && t.p(2) != kNoCard && !atLed(t, holdsMasterCard()) &&
        !isGameContract() && !atLed(t, ourSideHonoursAllWin()) &&
        !atLed(t, lhoMarkInWinnerSuit())) {
        topCard(t);
        return true;
    }
    // R24. King-queen early, partner without the ace or jack: top card.
    if (t.tricks <= 4 && t.s(2) == kQueen && t.s(1) == kKing && t.p(1) != kAce &&
        t.p(1) != kJack && t.o(1) != kAce && t.w() <= kQueen && atLed(t, partnerLacksCardAtCount())) {
        topCard(t);
        return true;
    }
    // R25. Four of a major, a passed right-hand opponent, the left-hand opponent's values
    // short in their suit: win cheaply.
    if (t.level == '4' && atLed(t, wouldMakeContractWith(10)) && t.s(1) > kQueen &&
        t.led != g.ledCardSuit && t.p(1) > kQueen && t.s(3) == kNoCard && t.s(2) > kNine &&
        t.p(2) > kNine && !isRankAccountedFor(kQueen) && rhoIsPassedHand() &&
        lastOpponentBidByLho() && theirLastBid(2) != 't' && theirLastBid(3) != 'D') {
        const Suit theirs = theirLastBidStrainIndex();
        if (inSuitRange(theirs) && playedSlotCount(theirs) == 0 &&
            seatSuitHcp(seatLetter(g.curSeat), theirs) + seatSuitHcp(seatLetter(t.partner), theirs) <
                8) {
            winOrLow(t);
            return true;
        }
    }
    // R26. Touching honours doubleton with partner's winning card: top card.
    if (t.s(1) > kTen && t.w() < t.s(1) && t.s(3) == kNoCard && adjacent(t.s(1), t.p(1)) &&
        t.p(2) > kNine && t.p(3) != kNoCard && atLed(t, partnerTopIsWinner())) {
        topCard(t);
        return true;
    }
    // R27. Partner winning, the suit well shared out: top card.
    if (t.na() && t.w() < t.s(1) && atLed(t, partnerTopIsWinner()) && sidePlusPlayed(t) > 9 &&
        !atLed(t, opponentShowedOutOfCurrentSuit())) {
        topCard(t);
        return true;
    }
    // R28. A promoted honour and every card counted: top card.
    if ((t.na() || (atLed(t, trumpsAllOut(1)) && atLed(t, trumpControlTest()))) &&
        atLed(t, findSuitWithPromotedHonour(false)) && t.w() < t.s(1) &&
        atLed(t, partnerTopIsWinner()) && t.s(1) != kNoCard &&
        !atLed(t, opponentShowedOutOfCurrentSuit()) && !atLed(t, opponentsWouldSetWith(1, false)) &&
        atLed(t, findSuitWithAllCardsCounted())) {
        topCard(t);
        return true;
    }
    // R29. Our doubleton honour under partner's ace: top card (unblock).
    if (t.s(1) > kTen && t.s(3) == kNoCard && t.p(3) != kNoCard && t.p(1) == kAce &&
        t.p(2) > kTen && t.s(2) != kKing && t.p(2) != kKing && t.o(4) == kNoCard) {
        topCard(t);
        return true;
    }
    // R30. The jack led round to our queen-ten under partner's ace: top card.
    if (t.w() == kJack && t.o(2) == kNoCard && t.s(1) == kQueen && t.s(2) == kTen &&
        t.p(1) == kAce && t.p(2) != kNoCard && t.p(2) < kTen) {
        topCard(t);
        return true;
    }
    // R31. Our honours do not all win, the suit not nearly out: our second card. A seat with
    // a single card of the suit has no second card to keep its top back with.
    if (t.w() < t.s(1) && t.s(2) != kNoCard && !atLed(t, ourSideHonoursAllWin()) &&
        !atLed(t, opponentShowedOutOfCurrentSuit()) && !atLed(t, ourSideHoldsTopCards(false)) &&
        sidePlusPlayed(t) <= 11) {
        done(t);
        return true;
    }
    // R32. The opening leader's honour continued below our card and partner's: top card.
    if (t.tc && t.tricks > 1 && t.led == g.ledCardSuit && t.led != tr && g.ledCardRank > kNine &&
        g.ledCardRank < t.s(1) && t.w() < t.s(1) && t.s(1) < t.p(1) && t.p(2) != kNoCard &&
        (t.acc || !atLed(t, lhoSuitMark()))) {
        topCard(t);
        return true;
    }
    // R33. Partner's bare winner with our top cards and an exit elsewhere: top card.
    if (t.w() < t.p(1) && t.p(2) == kNoCard && atLed(t, ourSideHoldsTopCards(false))) {
        g.curSuit = t.led;
        if (pickSuitForExit(false) && g.chosenSuit != t.led && atLed(t, holdsMasterCard())) {
            topCard(t);
            return true;
        }
    }
    if (t.tc) {
        // R34. Few trumps, a short fit with the master: top card.
        if (t.tgt() <= 8 && t.w() < t.s(1) && atLed(t, holdsMasterCard()) &&
            atLed(t, cardAfterCountIsLast()) && atLed(t, lengthWithDummy()) <= 6 &&
            t.p(1) <= kTen && t.s(2) != kNoCard && t.s(2) <= kJack && t.o(6) == kNoCard &&
            atLed(t, pickSuitHighOppositeLow())) {
            topCard(t);
            return true;
        }
        g.curSuit = t.led;
        // R36. A side singleton partner is void in: top card.
        if (atLed(t, holdsMasterCard()) && t.p(2) != kNoCard &&
            !atLed(t, ourSideHoldsTopCards(false)) && t.o(7) == kNoCard && t.w() < t.s(1) &&
            t.s(2) != kNoCard && t.s(2) <= kTen && t.o(2) > kTen && atLed(t, lengthWithDummy()) <= 6 &&
            atLed(t, pickSideSingleton())) {
            const Suit x = g.chosenSuit;
            g.curSuit = t.led;
            if (inSuitRange(x) && t.p(x, 1) == kNoCard && t.p(tr, 1) != kNoCard &&
                !holdsMasterInSuit(x) && !atLed(t, opponentShowedOutOfCurrentSuit())) {
                topCard(t);
                return true;
            }
        }
    } else {
        // R35. The right-hand opponent's suit opened, our middle card over a high one: top card.
        if (t.led == g.ledCardSuit && t.p(2) != kNoCard && t.p(1) > kTen && g.cardChoiceMemo == 0 &&
            t.o(5) != kNoCard && t.w() < t.s(1) && t.s(1) <= kTen && t.o(3) > kTen &&
            theirLastBidStrainIndex() == t.led &&
            theirLastBid(3) == seatLetter(rhoOf(g.curSeat))) {
            topCard(t);
            return true;
        }
    }
    // R37. Our card just over the lead, a tenace with three cards: top card.
    if (t.s(1) == t.w() + 1 && t.w() > kNine && t.p(2) != kNoCard &&
        atLed(t, ourSideHoldsTopCards(false)) && t.o(3) == kNoCard && t.s(1) == t.s(2) + 2 &&
        t.s(3) != kNoCard && t.o(1) > kNine && atLed(t, lengthWithDummy()) < 7) {
        topCard(t);
        return true;
    }
    // R38. Trumps led, one side suit with trumps, a suit to lead through: top card.
    if (t.ledIsTrumps() && atLed(t, onlySideSuitWithTrumps())) {
        const Suit x = g.chosenSuit;
        g.curSuit = t.led;
        if (inSuitRange(x) && t.s(x, 2) != kNoCard && !honoursAllWinChosen() &&
            atLed(t, holdsMasterCard()) && t.p(2) != kNoCard && t.s(2) != kNoCard &&
            t.p(3) == kNoCard && atLed(t, ourSideHoldsTopCards(false)) && t.sLow() < t.p(1) &&
            atLed(t, findSuitToLeadThrough())) {
            topCard(t);
            return true;
        }
    }
    return false;
}

// R39 to R57. True when a rule decided or returned.
bool lastRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool safeFromRuff = !t.tc || !atLed(t, opponentShowedOutOfCurrentSuit());
    // R39. Small cards with the top cards, partner two or more: top card.
    if (t.w() < t.s(1) && !atLed(t, holdsMasterCard()) && t.s(1) <= kNine && t.o(6) == kNoCard &&
        atLed(t, ourSideHoldsTopCards(false)) && t.p(2) != kNoCard && safeFromRuff) {
        topCard(t);
        return true;
    }
    // R40. The master equal to partner's card, winners left after it: top card.
    if (t.w() < t.s(1) && atLed(t, holdsMasterCard()) && isEquivalentUp(t.p(1), t.s(2)) &&
        t.o(8) == kNoCard && atLed(t, ourSideHoldsTopCards(false)) &&
        atLed(t, ourSideWinnersAfterPlay()) && safeFromRuff) {
        topCard(t);
        return true;
    }
    // R41. A side-suit doubleton with the master, nothing shown out: top card.
    if (t.tc && t.led != tr && t.w() < t.s(1) && atLed(t, holdsMasterCard()) &&
        !atLed(t, ourSideHonoursAllWin()) && t.s(3) == kNoCard && t.o(8) == kNoCard &&
        !atLed(t, ourSideHoldsTopCards(false)) && !atLed(t, opponentShowedOutOfCurrentSuit())) {
        topCard(t);
        return true;
    }
    // R42. A low doubleton with the top cards opposite three: top card (unblock).
    if (t.s(3) == kNoCard && t.p(3) != kNoCard && t.s(2) != kNoCard && t.s(1) <= kJack &&
        t.ledRank() < t.s(1) && atLed(t, ourSideHoldsTopCards(false))) {
        topCard(t);
        return true;
    }
    // R43. The first card of the suit: partner's king over our low card, or both high.
    if (t.o(2) == kNoCard) {
        if (t.w() < t.s(1) && t.p(1) == kKing && t.s(1) <= kTen && t.s(3) != kNoCard &&
            t.p(3) != kNoCard) {
            topCard(t);
            return true;
        }
        if (t.s(1) > kQueen && t.p(1) > kQueen && t.d(3) == kNoCard && t.p(3) != kNoCard &&
            t.p(2) > kTen) {
            topCard(t);
            return true;
        }
    }
    // R44. All the outstanding cards of another suit in hand, equal to partner: top card.
    if (t.na() && atLed(t, pickSuitSeatHoldsAllOutstanding()) && g.chosenSuit != t.led &&
        t.p(2) != kNoCard && t.p(2) < t.s(1) && !atLed(t, holdsMasterCard()) &&
        atLed(t, ourSideHoldsTopCards(false)) && isEquivalentUp(t.p(1), t.s(1))) {
        topCard(t);
        return true;
    }
    // R45. Both hands high in a long fit, our nine fourth: the fourth card.
    if (t.o(2) == kNoCard && t.s(1) > kQueen && t.p(1) > kQueen && t.p(3) != kNoCard &&
        t.d(4) == kNine && t.ledRank() <= kJack && !isRankAccountedFor(kQueen) &&
        lengthWithDummy() > 8 && t.s(4) != kNoCard) {
        playRecorded(t, 4);
        return true;
    }
    // R46. Queen-jack or king-queen dealt, partner low: top card.
    if (t.o(2) == kNoCard && t.w() < t.s(1) && t.wSuit() != tr && t.p(1) <= kTen &&
        t.d(3) != kNoCard && t.d(3) <= kNine &&
        ((t.d(1) == kQueen && t.d(2) == kJack && t.p(2) != kNoCard) ||
         (t.d(1) == kKing && t.d(2) == kQueen && t.p(3) != kNoCard)) &&
        lengthWithDummy() < 7) {
        topCard(t);
        return true;
    }
    // R47. The ten led into both hands' high cards: our second card.
    if ((t.na() || t.o(2) == kNoCard) && t.w() < t.d(2) &&
        !ourSideDealtTopHonours(t.led, false) && t.wSuit() != tr && t.w() == kTen &&
        t.s(1) > kQueen && t.p(1) > kQueen && t.p(2) > kSeven && t.s(3) > kSeven &&
        atLed(t, lengthWithDummy()) > 6) {
        done(t);
        return true;
    }
    // R48. A low lead into a long fit, the ace out: top card.
    if (t.o(2) == kNoCard && t.w() <= kNine && lengthWithDummy() > 7 && t.d(4) == kNoCard &&
        t.d(1) > kTen && t.p(2) > kTen && !isRankAccountedFor(kAce)) {
        topCard(t);
        return true;
    }
    // R49. Trumps drawn, the planned suit untouched by the left: our second card.
    const Suit x = t.plannedA();
    if (t.level <= '5' && t.acc && t.s(tr, 1) != kNoCard && x > 0 && inSuitRange(x) &&
        !ourSideDealtTopHonours(x, true) && t.w() < t.s(2) && t.s(1) == kQueen &&
        t.p(1) == kAce && t.o(x, 8) != kNoCard && !lhoSuitMarkIn(x) && !lastOpponentBidByLho() &&
        honourPointsPlayedByLho() <= 5 && theirSeatMark() == kUnset) {
        done(t);
        return true;
    }
    // R50. Void with few trumps, neither hand the master of the planned suit: its low card.
    if (t.tc && !g.trumpSafetyFlag && t.tgt() <= 7 && t.o(2) == kNoCard && t.d(1) == kNoCard &&
        x > 0 && inSuitRange(x) && !holdsMasterInSuit(x) && !partnerHoldsMasterOf(x) &&
        t.p(x, 1) != kNoCard && t.s(x, 2) != kNoCard && t.wSuit() != tr && !isGameContract() &&
        atLed(t, pickSideSuitSeatIsVoidIn()) && g.chosenSuit != tr) {
        playCardOf(t, x, seatLengthIn(x));
        return true;
    }
    // R51. Short high holdings: top card. The holdings are read as dealt, so the seat must
    // still hold a card of the suit led: one that threw its short honour away has no top card.
    const bool holdsLed = t.s(1) != kNoCard;
    if (holdsLed && t.o(3) == kNoCard && t.d(3) == kNoCard && t.d(1) >= kQueen &&
        t.p(2) >= kQueen) {
        topCard(t);
        return true;
    }
    if (holdsLed && t.tc && t.tricks >= 1 && t.o(2) == kNoCard && t.w() <= kSix && t.led != tr &&
        t.d(4) == kNoCard && t.d(1) >= kQueen && t.p(1) <= kJack) {
        topCard(t);
        return true;
    }
    // R52. Ace over partner's queen, the opponents silent after our pre-empt: top card.
    if (t.tc && t.tricks < 4 && t.o(2) == kNoCard && t.led != tr && t.d(4) == kNoCard &&
        t.d(1) == kAce && t.d(2) <= kJack && t.p(1) == kQueen && t.s(tr, 1) == kQueen &&
        t.p(tr, 1) == kAce && t.o(tr, 1) == kNoCard && lastOpponentBidByRho() &&
        theirHighBidUnmarked() && theirSeatMark() == kUnset) {
        topCard(t);
        return true;
    }
    // R53. The left-hand opponent marked in the winning suit, partner higher: our lowest
    // card that beats the winner.
    if ((t.na() || t.ledIsTrumps() || lhoVoidInTrumps()) && atLed(t, lhoMarkInWinnerSuit()) &&
        t.s(1) < t.p(1) && atLed(t, lowestCardBeatingWinner())) {
        g.curSuit = t.led;
        updateTrickWinner();
        t.ctx.decided = 1;
        return true;
    }
    // R54. Trick four, partner's ace over our queen, the right-hand opponent's values shown.
    if (t.advanced() && t.o(2) == kNoCard && t.d(3) == kNoCard && t.tricks == 3 &&
        t.p(1) == kAce && t.s(2) != kNoCard && t.s(1) == kQueen && !isRankAccountedFor(kKing) &&
        atLed(t, opponentsWouldSetWith(1, false)) && g.ledCardSuit == g.lastTrickWinner.suit &&
        t.o(g.ledCardSuit, 12) != kNoCard && !lastOpponentBidByRho() &&
        honourPointsPlayedByOpponents() - honourPointsPlayedByLho() > 8) {
        winOrLow(t);
        return true;
    }
    // R55. Early, a doubleton below partner's card with a winner in it: top card.
    if ((t.na() || !atLed(t, lhoMarkInWinnerSuit())) && t.s(3) == kNoCard && t.s(1) < t.p(1) &&
        t.tricks < 4 && atLed(t, lowestCardBeatingWinner())) {
        topCard(t);
        return true;
    }
    // R56. Trumps out, the left-hand opponent marked in the winning suit: no card chosen.
    if (t.tc && !t.acc && atLed(t, lhoMarkInWinnerSuit())) return true;
    // R57. No card chosen unless early with top honours both sides in a long fit.
    if (t.s(4) != kNoCard || t.p(1) < kQueen || t.s(1) < kQueen || t.tricks > 3 ||
        !ourSideDealtTopHonours(t.led, true) || atLed(t, lengthWithDummy()) < 8) {
        return true;
    }
    topCard(t);
    return true;
}

}  // namespace

void declarerRRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    // The rules start on the suit led, as the following-suit rules hand it over.
    g.curSuit = t.led;
    if (coverRules(t) || planAndMasterRules(t) || lastRules(t)) return;
    topCard(t);
}

}  // namespace declarer_own
