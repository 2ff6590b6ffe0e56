#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/play/following/fourth_hand_later_tricks.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/fourth_hand_terms.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace fourth_hand_terms;

namespace {

constexpr Rank kFive = 4;

int dummyLen(const FourthHand& f, Suit suit) {
    return holdingLength(f.dummy, suit);
}
bool between(Rank rank, Rank low, Rank high) {
    return rank >= low && rank <= high;
}

// Trumps are led in a trump contract.
bool trumpsLed(const FourthHand& f) {
    return f.trumpContract() && f.trumps == f.led;
}
bool sideSuitLed(const FourthHand& f) {
    return f.led != f.trumps;
}
// Neither the side's marked suit nor the side's last suit is the suit led.
bool freshSuit(const FourthHand& f) {
    return f.flaggedSuit != f.led && f.lastSide != f.led;
}
// Partner follows to the suit led, or cannot ruff it.
bool partnerFollowsOrNoTrumps(const FourthHand& f) {
    return partnerLen(f) > 0 || partnerLengthIn(f.trumps) == 0;
}

// D1. Notrump's first trick, the seat's second card below the winner: the marked card with
// honour combinations that keep a tenace, else win or hold up; the suit is remembered.
bool firstTrickBelowWinner(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender || !advanced() || f.tricks != 0 || !secondCardBelowWinner() ||
        (w() == kKing && p(f, 1) == kQueen) || f.level > '5' || f.lenWD >= 7 || !notrump(f) ||
        f.planned || !chosenFlag() || seatLen(f) == 0 || f.partnerWinning() || !freshSuit(f)) {
        return false;
    }
    g.curSuit = f.led;
    const bool few = played(f) < 4;
    const bool keep =
        // K-J and more over their queen.
        ((f.lenWD > 6 || f.accounted) && few && w() == kQueen && s(f, 1) == kKing &&
         s(f, 2) == kJack && s(f, 3) != kNoCard) ||
        // A-Q and more over their king.
        (few && w() == kKing && s(f, 1) == kAce && s(f, 2) == kQueen && s(f, 3) != kNoCard) ||
        // An honour third over their jack to king, partner low, in a short fit.
        (between(w(), kJack, kKing) && s(f, 1) != kAce && s(f, 1) > w() && seatLen(f) >= 3 &&
         p(f, 1) <= kTen && f.lenWD < 6) ||
        // Honours both sides over their queen, partner's jack second.
        (w() == kQueen && s(f, 1) > kQueen && p(f, 1) > kQueen && s(f, 3) != kNoCard &&
         p(f, 2) == kJack) ||
        // An honour over their jack, partner short and low.
        (w() == kJack && s(f, 1) > kQueen && p(f, 1) <= kTen && seatLen(f) <= 3 &&
         partnerLen(f) <= 2);
    if (keep) {
        playChosenIfFlagged(ctx.decided);
    } else {
        playWinningOrLow(ctx.decided);
    }
    g.curSuit = f.led;
    recordLastSuitBySide();
    return true;
}

// D2 to D15: trump leads, and the side suits of the first tricks.
bool trumpLeads(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const bool pw = f.partnerWinning();
    const Suit t = f.trumps;
    // D2. A slam, the defender's guarded honour over dummy's short trumps: win or duck.
    if (advanced() && dummyOriginalLengthOf(f.led) <= 3 && f.level >= '6' && f.defender &&
        trumpsLed(f) && chosenFlag() && !pw && w() > kTen && s(f, 1) > kJack &&
        s(f, 3) != kNoCard && played(f) < 8) {
        return winOrDuck(ctx, f);
    }
    // D3. Declarer's king second of trumps, partner ruffing the weak short suit: win or duck.
    if (trumpsLed(f) && advanced() && f.declarer && chosenFlag() && !pw && w() > kNine &&
        s(f, 2) == kKing && !f.planned && played(f) < 8 && !opponentsSet() &&
        weakShortSuitVoidTest()) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // D4. The second trick: the ace of trumps after partner's honour lead, another ace to
    // cash: the marked card.
    const Suit lead = openingLeadSuit();
    if (f.tricks == 1 && f.defender && chosenFlag() && trumpsLed(f) && s(f, 1) == kAce && !pw &&
        openingLeadRank() > kJack && openingLeaderLetter() == partnerLetter() &&
        seatLengthIn(lead) > 0 && findAceSuitOtherThanLead()) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    // D5. No void to ruff, a trump honour guarded exactly that the top card keeps a master
    // behind: the marked card.
    if (advanced() && !pickSideSuitSeatIsVoidIn() && f.defender && trumpsLed(f) && chosenFlag() &&
        seatLen(f) >= 2 && !pw && trumpHonourWithExactLength() && topCardLeavesSecondMaster()) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    // D6. The opening leader over dummy's trumps, its lead suit almost gone: the marked card,
    // planning the lead suit.
    if (f.tricks <= 4 && !pickSideSuitSeatIsVoidIn() && f.defender && trumpsLed(f) &&
        chosenFlag() && s(f, 1) > heldRank(f.dummy, t, 1) && !pw && trumpHonourWithExactLength() &&
        f.level <= '5' && g.bidderHcp > 12 && seatLengthIn(t) <= 2 && seatLengthIn(lead) > 0 &&
        openingLeaderLetter() == g.actingLetter && lead == g.lastTrick[1].suit &&
        playedCountOf(lead) >= 11 && lead != f.led) {
        g.curSuit = f.led;
        playChosenIfFlagged(ctx.decided);
        g.defencePlanSuit = lead;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        return true;
    }
    g.curSuit = f.led;
    // D7. No void, a guarded trump honour above dummy's: win or duck.
    if (!pickSideSuitSeatIsVoidIn() && f.defender && trumpsLed(f) && chosenFlag() &&
        s(f, 1) > heldRank(f.dummy, t, 1) && !pw && trumpHonourWithExactLength()) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // D8. Dummy without trumps, the seat with three and a void: win or duck a high trump.
    if (advanced() && f.trumpContract() && f.tricks < 4 && heldRank(f.dummy, t, 1) == kNoCard &&
        seatLengthIn(t) >= 3 && pickSideSuitSeatIsVoidIn() && f.defender && trumpsLed(f) &&
        chosenFlag() && !pw && w() > kTen) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // D9. Dummy's trump just above the seat's, dummy's long suit ready to run: win or duck.
    const Suit cls = f.cls;
    if (advanced() && f.defender && trumpsLed(f) && chosenFlag() && seatLen(f) >= 3 &&
        d(f, 1) == s(f, 1) + 1 && !pw && dummyHoldsMaster() &&
        findSuitWithMasterForPlay(f.led) == 0 && cls > 0 && dummyLen(f, cls) >= 5 &&
        dummyHoldsMasterIn(cls)) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // D10. A void to ruff against a game: the marked card.
    if (advanced() && pickSideSuitSeatIsVoidIn() && f.trumpContract() && chosenFlag() &&
        isGameContract() && f.defender && trumpsLed(f) && seatLen(f) > 0 && !pw) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    // D11. Ace-jack over their king, partner low: win or hold up.
    if (advanced() && f.level <= '5' && chosenFlag() && f.tricks == 0 && p(f, 1) <= kTen &&
        (notrump(f) || (partnerLen(f) > 0 && partnerLengthIn(t) > 0)) && aceJackOverKingTest() &&
        freshSuit(f)) {
        return winOrDuck(ctx, f);
    }
    // D12. A defender's ace over dummy's jack after dummy won the last trick: win or duck.
    if (f.defender && advanced() && !(f.trumpContract() && !f.accounted) && s(f, 1) == kAce &&
        f.led == cls && partnerLen(f) == 0 && g.lastTrickWinner.seat == f.dummy &&
        d(f, 1) == kJack && played(f) < 8 && !pw && freshSuit(f)) {
        return winOrDuck(ctx, f);
    }
    // D13. The ace of trumps with a ruff for partner to come: the marked card, planning the
    // suit partner is void in.
    if (f.trumpContract() && chosenFlag() && f.defender && trumpsLed(f) && s(f, 1) == kAce && !pw &&
        wouldSetContractWith(2) && !partnerTrumpMark() && pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (!opponentShowedOutOf(c)) {
            g.defencePlanSuit = c;
            g.curSuit = f.led;
            playChosenIfFlagged(ctx.decided);
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 1;
            return true;
        }
    }
    g.curSuit = f.led;
    // D14. The ace of trumps over dummy's king against a game, dummy short in trumps: win or
    // duck.
    if (f.trumpContract() && f.defender && chosenFlag() && heldRank(f.dummy, t, 1) == kKing &&
        isGameContract() && trumpsLed(f) && s(f, 1) == kAce && !pw && f.lenWD >= 4) {
        const bool theirSuit = theirLastBidStrainIndex() == f.led;
        const int dummyTrumps = dummyOriginalTrumpLength();
        if ((!theirSuit && dummyTrumps < 5) || (theirSuit && dummyTrumps < 4)) {
            return winOrDuck(ctx, f);
        }
    }
    g.curSuit = f.led;
    // D15. Their king led into the seat's ace third: win or hold up.
    if (f.trumpContract() && f.tricks == 0 && chosenFlag() && s(f, 1) == kAce &&
        openingLeadRank() == kKing && s(f, 2) <= kTen && p(f, 1) <= kTen && seatLen(f) >= 3 &&
        partnerLen(f) >= 2 && !pw && freshSuit(f) && g.overcallMark != lhoSeatLetter() &&
        (partnerLengthIn(t) < 7 || seatLengthIn(t) < 3 || isGameContract())) {
        return winOrDuck(ctx, f);
    }
    return false;
}

// D16 to D21: the defenders against dummy's long suit.
bool defenceAgainstDummy(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!f.defender || !chosenFlag()) return false;
    const bool pw = f.partnerWinning();
    const Suit cls = f.cls;
    // D16. The seat's master just over dummy's long suit: win or duck.
    if (notrump(f) && cls == f.led &&
        (d(f, 1) == s(f, 1) - 1 || (!pw && w() == kKing && d(f, 1) == kQueen)) &&
        holdsMasterCard() && played(f) < 4 && dummyLen(f, f.led) >= 6) {
        return winOrDuck(ctx, f);
    }
    // D17. The master over dummy's top card, a short major honour to lead: the marked card.
    if (notrump(f) && d(f, 1) == s(f, 1) - 1 && holdsMasterCard() &&
        findMajorWithQueenOrJackDoubleton()) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    const bool safe = notrump(f) || f.accounted;
    // D18. The ace with a low card against dummy's long suit, dummy with no other master:
    // win or duck.
    if (!pw && safe && s(f, 1) == kAce && between(s(f, 2), kTwo, kTen) && played(f) >= 7 &&
        f.led == cls && d(f, 2) > kTen && dummyMasterSuitOtherThan(f.led) == 0) {
        return winOrDuck(ctx, f);
    }
    // D19. The ace with dummy's second card above the seat's: the marked card.
    if (!pw && safe && s(f, 1) == kAce && played(f) >= 7 && s(f, 2) < d(f, 2) && d(f, 2) > kTen) {
        return preChosen(ctx, f);
    }
    // D20. The master just over dummy's top card, dummy's one master in its long suit: the
    // marked card.
    const bool masterOverDummy = safe && s(f, 1) > kQueen && s(f, 1) == d(f, 1) + 1;
    if (masterOverDummy && holdsMasterCard() && cls > 0 && cls != f.led && dummyLen(f, cls) >= 2 &&
        dummyHoldsMasterIn(cls) && dummyMasterSuitOtherThan(cls) == 0) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    // D21. The master just over dummy's top card when the trick does not set: win or duck.
    if (masterOverDummy && holdsMasterCard() && !wouldSetContractWith(1)) {
        return winOrDuck(ctx, f);
    }
    return false;
}

// D22 to D23: the declaring side's master in the opening lead's suit.
bool declarerMasters(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender) return false;
    const bool pw = f.partnerWinning();
    // D22. Their lead suit, low cards beside the master: win or duck; a king covered early by
    // the second hand marks the right-hand opponent.
    if (f.tricks < 4 && notrump(f) && seatLen(f) >= 2 && !pw && f.led == openingLeadSuit() &&
        h(f, 2) <= kNine && p(f, 1) <= kNine && freshSuit(f) && holdsMasterCard() && f.lenWD <= 6 &&
        !ourSideHonoursAllWin() && !ourSideHoldsTopCards(false) && !opponentsSet()) {
        g.curSuit = f.led;
        playWinningOrLow(ctx.decided);
        if (f.level <= '5' && f.lenWD <= 5 && o(f, 2) == kKing && trickCard(2).rank == kKing &&
            trickCard(1).rank <= kSeven) {
            g.playPhaseChar = rhoSeatLetter();
        }
        return true;
    }
    g.curSuit = f.led;
    // D23. A-K dealt without the queen, four played: win or duck.
    if (chosenFlag() && between(p(f, 1), kTwo, kQueen) && s(f, 2) <= kQueen && seatLen(f) > 0 &&
        !pw && f.flaggedSuit != f.led && holdsMasterCard() && f.lastSide != f.led &&
        !opponentsSet() && f.lenWD <= 5 && ourSideDealtTopHonours(f.led, true) &&
        !ourSideDealtTopHonours(f.led, false) && played(f) >= 4) {
        return winOrDuck(ctx, f);
    }
    return false;
}

// D24 to D26: the declaring side's first trick in a side suit.
bool declarerFirstTrick(PlayContext& ctx, const FourthHand& f) {
    if (f.defender || f.tricks != 0 || !chosenFlag() || !sideSuitLed(f)) return false;
    const bool pw = f.partnerWinning();
    const Suit t = f.trumps;
    // D24. Their king won by the third hand, the seat's master with the jack second opposite
    // partner's singleton: win or duck.
    if (f.trumpContract() && f.level <= '5' && w() == kKing &&
        sharedGlobal().trickWinningCard.seat == trickCard(3).seat && s(f, 2) == kJack &&
        partnerLen(f) == 1 && holdsMasterCard() && f.lenWD == 5 && partnerLengthIn(t) > 0) {
        return winOrDuck(ctx, f);
    }
    // D25. The master over their king with nines and better: win or duck.
    if (f.level <= '5' && played(f) < 4 && !pw && w() == kKing && between(s(f, 2), kTwo, kJack) &&
        between(p(f, 1), kTwo, kJack) && holdsMasterCard() && !opponentsSet() &&
        countPartnershipNinesOrBetter(f.led) >= 3 && f.lenWD >= 3 && f.lenWD <= 6) {
        if (notrump(f)) return winOrDuck(ctx, f);
        if (partnerFollowsOrNoTrumps(f) &&
            (partnerLengthIn(t) < 7 || seatLengthIn(t) < 3 || isGameContract())) {
            return winOrDuck(ctx, f);
        }
    }
    // D26. The ace doubleton over their queen or king, partner's singleton, long safe trumps:
    // win or duck.
    if (f.trumpContract() && f.level <= '5' && played(f) < 4 && !pw && s(f, 2) < w() &&
        w() > kJack && between(s(f, 2), kTwo, kJack) && partnerLen(f) == 1 && seatLen(f) == 2 &&
        s(f, 1) == kAce && sharedGlobal().trumpSafetyFlag && partnershipTrumpCount() > 8 &&
        h(f, 3) != kNoCard) {
        return winOrDuck(ctx, f);
    }
    return false;
}

// D27 to D30: the declaring side's masters on any trick.
bool declarerAnyTrick(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender || !chosenFlag()) return false;
    const bool pw = f.partnerWinning();
    const Suit t = f.trumps;
    const Suit cls = f.cls;
    const bool underHonour = f.level <= '5' && played(f) < 4 && sideSuitLed(f) && !pw &&
                             s(f, 2) < w() && w() > kJack && between(s(f, 2), kTwo, kJack) &&
                             between(p(f, 1), kTwo, kJack);
    // D27. The master over their queen or king, partner's singleton with trumps: the marked
    // card.
    if (underHonour && f.trumpContract() && holdsMasterCard() && f.lenWD <= 5 &&
        partnerLen(f) == 1 && partnerLengthIn(t) > 0) {
        return preChosen(ctx, f);
    }
    // D28. The master over their king, partner's ten, the jack played third: the marked card.
    if (played(f) < 4 && o(f, 3) == kJack && !pw && w() == kKing && p(f, 1) == kTen &&
        seatLen(f) >= 2 && holdsMasterCard()) {
        return preChosen(ctx, f);
    }
    // D29. Declarer's master beside dummy's long suit headed by the queen third: the marked
    // card.
    if (underHonour && f.declarer && holdsMasterCard() && f.lenWD <= 6 &&
        (notrump(f) || partnerFollowsOrNoTrumps(f)) && cls > 0 && cls != f.led &&
        dummyLen(f, cls) >= 5 && heldRank(f.dummy, cls, 3) == kQueen && seatLengthIn(cls) <= 1) {
        return preChosen(ctx, f);
    }
    // D30. Notrump, the middle of the suit played, our honours not all winners: win or duck.
    if (notrump(f) && f.tricks <= 4 && seatLen(f) > 0 && !pw && freshSuit(f) && !opponentsSet() &&
        holdsMasterCard() && played(f) >= 4 && played(f) < 8 && o(f, 3) <= kNine && f.lenWD <= 6 &&
        !ourSideHonoursAllWin() && !ourSideHoldsTopCards(false)) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    return false;
}

// D31: the item that chooses the card; false when none applies.
bool masterOrMarkedCard(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit cls = f.cls;
    const Suit longest = f.longest;
    const bool master = holdsMasterCard();
    const bool aceKing = ourSideDealtTopHonours(f.led, true);
    // 2. Their king over low cards, the long suit's king the only top card out. The length of
    // the long suit is the partnership's, the seat and partner together, as these rules count
    // a seat's length: nine or more cards between the two hands.
    if (notrump(f) && f.tricks == 0 && master && !aceKing && s(f, 2) <= kQueen &&
        p(f, 1) <= kQueen && w() == kKing && findSuitWithMasterForPlay(f.led) == 0 &&
        longestSuitLength() > 4 && sideLengthInSuit(longest) > 8 &&
        isRankAccountedForIn(longest, kAce) && isRankAccountedForIn(longest, kQueen) &&
        isRankAccountedForIn(longest, kJack) && !isRankAccountedForIn(longest, kKing)) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // 3. Their king, the long suit running with A-K-Q dealt and partner's doubleton.
    if (notrump(f) && f.tricks == 0 && master && !aceKing && s(f, 2) <= kJack &&
        partnerLen(f) > 0 && s(f, 2) < p(f, partnerSuitCount(false)) && w() == kKing &&
        longestSuitLength() > 4 && findSuitWithMasterForPlay(f.led) == longest &&
        ourSideDealtTopHonours(longest, false) && isRankAccountedForIn(longest, kJack) &&
        partnerLengthIn(longest) == 2 && partnerRankIn(longest, 2) > kTen && aceCount() <= 2 &&
        kingCount() < 3) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // 4. A short fit or the weak short suit, the contract not yet safe: win or duck.
    if (notrump(f) && master && !aceKing && seatLen(f) >= 3 &&
        (f.led == g.weakShortSuit || f.lenWD <= 4) && !opponentsSet() &&
        !wouldMakeContractWith(1) && sideLengthInCurrentSuit() + playedCountInSuit(false) < 12) {
        return winOrDuck(ctx, f);
    }
    // 5. The master below the winner: win or duck.
    if (master && s(f, 1) < w()) return winOrDuck(ctx, f);
    // 6. A short suit with a suit to run elsewhere, unless a slam's long suit in dummy needs
    // the trick.
    if (notrump(f) && played(f) < 4 && !aceKing && s(f, 2) <= kQueen && partnerLen(f) <= 1 &&
        findSuitWithMasterForPlay(f.led) > 0) {
        const bool slamLongSuit = f.level >= '6' && f.tricks <= 2 && cls > 0 && cls != f.led &&
                                  dummyLen(f, cls) >= 7 &&
                                  (g.curSeat == f.dummy || seatLengthIn(cls) > 0) &&
                                  lengthWithDummyOf(cls) > 8 && opponentsSet();
        if (!slamLongSuit && (f.tricks > 0 || w() >= s(f, 1) || partnerLen(f) > 0)) {
            return winOrDuck(ctx, f);
        }
    }
    g.curSuit = f.led;
    // 7. Seven played, partner out, a suit to run elsewhere: win or duck.
    if (notrump(f) && master && played(f) == 7 && !aceKing && s(f, 2) <= kQueen &&
        partnerLen(f) == 0 && findSuitWithMasterForPlay(f.led) > 0 && f.level <= '4' &&
        f.tricks <= 2 && f.lenWD <= 5) {
        return winOrDuck(ctx, f);
    }
    // 8. Otherwise the marked card.
    return preChosen(ctx, f);
}

// D31. The declaring side's masters: the card, then the top card instead of the second when
// the second would block partner or cannot be played.
bool masterWithUnblockCheck(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    // 1. Low cards in both hands with the contract safe: go on.
    if (!opponentsSet() && between(p(f, 1), kTwo, kNine) && between(s(f, 2), kTwo, kNine)) {
        return false;
    }
    masterOrMarkedCard(ctx, f);
    g.curSuit = f.led;
    if (g.curCardIndex == 2 && (f.accounted || notrump(f))) {
        const Rank pTop = p(f, 1);
        if (pTop < s(f, 1) && s(f, 2) < pTop && partnerLen(f) >= 3 &&
            plannedNoPartnerHonourSuitHeld()) {
            g.curCardIndex = 1;
        } else if (s(f, 1) < pTop && seatLen(f) == 1 &&
                   sideLengthInCurrentSuit() + playedCountInSuit(false) == 13) {
            g.curCardIndex = 1;
        }
    }
    return true;
}

// D32 to D37: the declaring side's closing rules before the choice is handed on.
bool declarerClosing(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const bool pw = f.partnerWinning();
    if (chosenFlag()) {
        // D32. Their bid suit other than clubs at the first trick, low cards both sides.
        if (f.level <= '5' && f.tricks == 0 && p(f, 1) <= kTen && s(f, 2) <= kTen && !pw &&
            ourSideFlagF() && f.led != kClubs && theirLastBidStrainIndex() == f.led) {
            return winOrDuck(ctx, f);
        }
        // D32. Declarer's nine-card trump fit with an honour out: win or duck.
        if (f.tricks < 3 && seatLen(f) >= 2 && !f.defender && f.declarer && !pw && trumpsLed(f) &&
            partnershipTrumpCount() == 9 && s(f, 1) > kJack && s(f, 2) <= kJack &&
            p(f, 1) <= kJack && o(f, 1) > kJack && o(f, 2) <= kJack && played(f) < 4) {
            return winOrDuck(ctx, f);
        }
    }
    // D33. The two led into declarer's ace third, no ruff to look for: win or duck.
    if (f.trumpContract() && chosenFlag() && seatLen(f) > 0 && !pw && trickCard(1).rank == kTwo &&
        !f.defender && !opponentsSet() && s(f, 1) == kAce && seatLen(f) >= 3 &&
        workHandLength(f.led) <= 3 && s(f, 2) <= kTen && p(f, 1) <= kNine && p(f, 2) != kNoCard &&
        played(f) < 4 && o(f, 2) < kQueen && f.declarer && longestSuitLength() <= 5 &&
        (f.cls == 0 || dummyOriginalLengthOf(f.cls) <= 5) && !pickSideSingleton() &&
        !partnerHasSingletonSideSuit()) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // D34. Tricks to spare, our top cards in both hands after the left-hand opponent's bid:
    // win or duck in the suit led.
    if (f.trumpContract() && g.planTrickMargin > 0 && chosenFlag()) {
        const bool ourTops = holdsMasterInSuit(f.led) ||
                             (ourSideHoldsTopCards(false) && isEquivalentUp(p(f, 1), s(f, 1)));
        if (ourTops && !f.defender && !pw && played(f) < 4 && f.lenWD <= 6 && seatLen(f) >= 2 &&
            partnerLen(f) >= 2 && lastOpponentBidByLho() && !partnerCanWinElsewhere(false) &&
            planSuitFromFlags(0)) {
            return winOrDuck(ctx, f);
        }
    }
    g.curSuit = f.led;
    // D35. A part score in notrump, a short fit with our honours not all winners: win or duck.
    if (chosenFlag() && f.level <= '4' && seatLen(f) >= 2 && !pw && !f.defender && notrump(f) &&
        !opponentsSet() && played(f) < 4 && f.lenWD <= 5 && !ourSideHonoursAllWin() &&
        !ourSideHoldsTopCards(false)) {
        return winOrDuck(ctx, f);
    }
    // D36. The first trick, a low card led into the ace third, a six-card fit: win or hold up,
    // unless a ruff in a side singleton is to come.
    if (f.tricks == 0 && chosenFlag() && trickCard(1).rank <= kFive && seatLen(f) == 3 &&
        s(f, 1) == kAce && f.trumpContract() && !pw && p(f, 1) <= kTen && f.lenWD == 6) {
        bool ruffToCome = false;
        if (partnershipTrumpCount() > 8 && countHighTrumpsWithPartner() == 5 &&
            pickSideSingleton()) {
            const Suit c = g.chosenSuit;
            ruffToCome = seatRankIn(c, 1) <= kJack && partnerRankIn(c, 1) <= kJack &&
                         partnerLengthIn(c) >= 4;
        }
        g.curSuit = f.led;
        // The length of the suit led is the partnership's, the seat and partner together, as
        // these rules count a seat's length: the seat alone holds three, so its own count
        // would always be below five.
        if (!ruffToCome && (theirSeatMark() == kUnset || theirLastBid(1) == '1' ||
                            theirLastBid(2) != strainChar(f.led) || sideLengthInSuit(f.led) < 5)) {
            return winOrDuck(ctx, f);
        }
    }
    g.curSuit = f.led;
    // D37. Notrump, the queen played second-highest, the seat's master: win or duck.
    if (chosenFlag() && f.tricks <= 4 && seatLen(f) > 0 && !f.defender && !pw && !opponentsSet() &&
        notrump(f) && played(f) < 8 && o(f, 2) == kQueen && f.lenWD <= 6 && holdsMasterCard()) {
        return winOrDuck(ctx, f);
    }
    return false;
}

// D38. Hand the choice on, or play the marked card.
bool handOnOrMarkedCard(PlayContext& ctx, const FourthHand& f) {
    if (!chosenFlag() || seatLen(f) == 0 || f.partnerWinning()) return false;
    // A defender plays the marked card when the trick sets the contract; otherwise the
    // partner-winning rules take over from their second rule.
    if (f.defender) {
        if (fourthHandHandsOnPastFirstPartnerRule(f)) return false;
        return preChosen(ctx, f);
    }
    // The declaring side plays it unless both hands hold low cards and the contract is safe.
    if (opponentsSet() || partnerLen(f) == 0 || p(f, 1) > kNine || seatLen(f) == 1 ||
        s(f, 2) >= kTen) {
        return preChosen(ctx, f);
    }
    return false;
}

}  // namespace

bool fourthHandHandsOnPastFirstPartnerRule(const FourthHand& f) {
    return f.defender && chosenFlag() && seatLen(f) > 0 && !f.partnerWinning() &&
           !wouldSetContractWith(1);
}

bool fourthHandLaterTrickRules(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    g.curSuit = f.led;
    // D1. Notrump's first trick below the winner.
    if (firstTrickBelowWinner(ctx, f)) return true;
    g.curSuit = f.led;
    // D2 to D15. Trump leads and the first tricks' side suits.
    if (trumpLeads(ctx, f)) return true;
    g.curSuit = f.led;
    // D16 to D21. The defenders against dummy's long suit.
    if (defenceAgainstDummy(ctx, f)) return true;
    g.curSuit = f.led;
    // D22 to D23. The declaring side's master in the lead suit.
    if (declarerMasters(ctx, f)) return true;
    g.curSuit = f.led;
    // D24 to D26. The declaring side's first trick.
    if (declarerFirstTrick(ctx, f)) return true;
    g.curSuit = f.led;
    // D27 to D30. The declaring side on any trick.
    if (declarerAnyTrick(ctx, f)) return true;
    g.curSuit = f.led;
    // D31. The declaring side's masters, with the unblocking check.
    if (!f.defender && advanced() && chosenFlag() && seatLen(f) > 0 && !f.partnerWinning() &&
        freshSuit(f) && masterWithUnblockCheck(ctx, f)) {
        return true;
    }
    g.curSuit = f.led;
    // D32 to D37.
    if (declarerClosing(ctx, f)) return true;
    g.curSuit = f.led;
    // D38. Hand on to the rules that follow, or the marked card.
    return handOnOrMarkedCard(ctx, f);
}
