#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/play/following/fourth_hand_honours.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/fourth_hand_terms.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

using namespace fourth_hand_terms;

namespace {

constexpr Rank kSix = 5;

bool basic() {
    return sharedGlobal().levelBasic != 0;
}
// The driver marked a card in advance and no second rule has claimed it.
bool preChosenReady() {
    const AGlobal& g = sharedGlobal();
    return g.ewCardChosenFlag && !g.ewCardChosenFlagB;
}
// The side's marked honour suit is the suit led, marked for this seat, and not yet planned.
bool flagged(const FourthHand& f) {
    return f.flaggedSuit == f.led && sharedGlobal().actingLetter == f.flaggedSeat && !f.planned;
}

// C2. Notrump game at the first trick, partner's ace bare or doubleton under the seat's honour
// over their jack or better: take or hold up.
bool overPartnerShortAce(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender || f.tricks != 0 || w() < kJack || f.partnerWinning() || !notrump(f) ||
        f.level < '3' || p(f, 1) != kAce || partnerLen(f) > 2 || p(f, 2) > kTen || s(f, 2) > kTen ||
        w() >= s(f, 1)) {
        return false;
    }
    g.curSuit = f.led;
    recordLastSuitBySide();
    // King third or longer opposite the bare ace: win or hold up.
    if (advanced() && lengthWithDummy() <= 5 && f.level <= '5' && partnerLen(f) == 1 &&
        s(f, 1) == kKing && s(f, 2) >= kTwo && s(f, 2) <= kTen && s(f, 3) != kNoCard) {
        return winOrDuck(ctx, f);
    }
    // Queen-ten and more in a six-card fit, dealt at most three.
    if (!basic() && lengthWithDummy() == 6 && f.level <= '5' && s(f, 1) == kQueen &&
        s(f, 2) == kTen && s(f, 3) != kNoCard && h(f, 4) == kNoCard && w() > kTen) {
        return winOrDuck(ctx, f);
    }
    // King or ace third opposite a low doubleton ace, unless dummy's long suit needs the entry.
    if (!basic() && f.level <= '5' && s(f, 1) > kQueen && s(f, 3) != kNoCard &&
        partnerLen(f) == 2 && p(f, 2) <= kNine && s(f, 2) <= kNine) {
        const Suit cls = f.cls;
        if (g.curSeat == f.dummy || cls < 1 || heldRank(f.dummy, cls, 6) == kNoCard ||
            heldRank(f.dummy, cls, 3) < kEight || seatRankIn(cls, 2) < kTen) {
            return winOrDuck(ctx, f);
        }
    }
    return preChosen(ctx, f);
}

// C1 to C16: the first tricks in notrump with honours in both hands and the marked suit.
bool honoursEarly(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const bool pw = f.partnerWinning();

    // C1. Partner's ace over the seat's king and more: the card in the suit led.
    if (p(f, 1) == kAce && s(f, 1) == kKing && s(f, 2) != kNoCard && notePartnerLengthSuit()) {
        g.curSuit = f.led;
        chooseCardInSuitLed(ctx.decided);
        return true;
    }
    g.curSuit = f.led;
    // C2. Partner's short ace at the first trick.
    if (overPartnerShortAce(ctx, f)) return true;
    // C3. A long fit beside a solid suit: note the second suit and play the marked card.
    if (advanced() && f.level <= '3' && notrump(f) && f.tricks == 0 && !pw && s(f, 2) <= kJack &&
        !f.defender && p(f, 2) < kQueen && w() < s(f, 1) && f.lenWD >= 7 &&
        handPlayEvaluation(true) >= 1 && noteSecondSuitBesideSolidSuit()) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    // The declaring side's first trick in notrump over their jack or better.
    const bool firstTrickHonour = f.tricks == 0 && advanced() && !f.defender && w() > kTen && !pw &&
                                  notrump(f) && f.level >= '3' && f.level <= '6';
    // C4. Ace over partner's queen in a five-card fit, the top cards not all ours.
    if (firstTrickHonour && s(f, 1) == kAce && s(f, 2) <= kJack && p(f, 1) == kQueen &&
        !ourSideHoldsTopCards(false) && f.lenWD == 5) {
        return preChosen(ctx, f);
    }
    // C5. The ace in either hand with low cards beside it: win or hold up.
    if (firstTrickHonour && (s(f, 1) == kAce || p(f, 1) == kAce) && s(f, 2) <= kNine &&
        p(f, 2) <= kNine && !ourSideHoldsTopCards(false)) {
        return winOrDuck(ctx, f);
    }
    const bool markedSuit = advanced() && notrump(f) && f.level <= '5' && preChosenReady() &&
                            flagged(f) && o(f, 1) != kAce;
    // C6. The marked suit: their jack led and covered, the seat dealt the ace third or fourth.
    if (markedSuit && f.tricks == 0 && o(f, 2) == kJack && h(f, 1) == kAce && h(f, 5) == kNoCard &&
        h(f, 3) != kNoCard && trickCard(1).rank == kJack && trickCard(3).rank > kJack &&
        ourSideHoldsTopCards(false) && f.lenWD == 7) {
        return winOrDuck(ctx, f);
    }
    // C7. The marked suit with our side's top cards: the marked card.
    const bool eightPlayed = played(f) >= 8;
    if (markedSuit && !(eightPlayed && w() == kKing) && ourSideHoldsTopCards(false) &&
        (f.tricks > 0 || (f.lenWD > 6 && !pw))) {
        return preChosen(ctx, f);
    }
    // C8. Partner's bare queen, the seat's ten second over their jack: win or hold up.
    if (p(f, 1) == kQueen && partnerLen(f) == 1 && seatLen(f) >= 3 && s(f, 2) == kTen &&
        !f.defender &&
        (notrump(f) || f.tricks == 0 || f.accounted || !opponentShowedOutOfCurrentSuit()) &&
        f.level <= '5' && !f.planned && chosenFlag() && w() == kJack && !pw) {
        return winOrDuck(ctx, f);
    }
    // C9. A suit contract's first trick: the seat's ace with partner's ace in its void suit.
    if (!f.defender && f.trumpContract() && f.tricks == 0 && !f.planned && chosenFlag() &&
        s(f, 1) == kAce && partnerAceInSeatVoidSuit()) {
        return fourthHandIndexOf(ctx, f.led, 2);
    }
    g.curSuit = f.led;
    // C10. Their bid suit led low into the seat's ace with an honour out: win or hold up.
    if (f.tricks == 0 && !f.defender && notrump(f) && g.actingLetter == g.auctionCharC &&
        aceCount() <= 2 && !pw && lastOpponentBidByLho() && f.lenWD <= 6 &&
        theirLastBidStrainIndex() == f.led && trickCard(1).rank <= kSeven && s(f, 1) == kAce &&
        (!isRankAccountedFor(kKing) || !isRankAccountedFor(kQueen)) &&
        theirSavedCallA(1) == kUnset) {
        return winOrDuck(ctx, f);
    }
    // C11. Tens and better in both hands over their jack or better: the marked card.
    if (p(f, 1) > kNine && seatLen(f) >= 3 && s(f, 2) > kNine && !f.defender &&
        (notrump(f) || f.accounted || !opponentShowedOutOfCurrentSuit()) && f.level <= '5' &&
        !f.planned && chosenFlag() && w() > kTen && !pw &&
        (f.trumpContract() || f.lenWD > 6 || s(f, 2) > kTen || p(f, 1) > kTen)) {
        return preChosen(ctx, f);
    }
    const bool markedSafe = markedSuit && !opponentsSet();
    // C12. The marked suit with touching tops in the two hands: the marked card.
    if (markedSafe && !eightPlayed && (s(f, 1) == p(f, 1) + 1 || p(f, 1) == s(f, 1) + 1) &&
        (f.tricks > 0 || (f.lenWD > 6 && !pw))) {
        return preChosen(ctx, f);
    }
    // C13. Declarer at the third trick, the opening lead's suit again: plan partner's jack
    // finesse and play the marked card.
    // The rule also sets the opening lead's suit, as its number 1 to 4, against the rank
    // number of the third card of the trick, and goes on only when they differ. The numbers are
    // compared as they stand, the operands the rule names: only a third card from the two to
    // the five whose rank number matches the suit's number (the three of hearts on a heart
    // lead, say) stops the rule. Set against the third card's suit instead, the test would
    // stop the rule whenever the third hand follows, a change to the rule rather than a reading.
    const Suit lead = openingLeadSuit();
    if (markedSafe && !f.defender && f.tricks == 2 && eightPlayed && w() != kKing &&
        openingLeaderLetter() == lhoSeatLetter() && lead == g.curSuit &&
        lead != trickCard(3).rank && seatRankIn(lead, 1) == kAce &&
        seatRankIn(lead, 2) != kNoCard && partnerRankIn(lead, 1) == kNoCard &&
        workHandRank(lead, 2) <= kNine && f.declarer && partnershipHcp() > 26 &&
        g.actingLetter == ourSeatMark() && planPartnerJackFinesse()) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    // C14. The marked suit's master and partner's long suit with its ace out: the marked card,
    // remembering the long suit.
    const Suit cls = f.cls;
    if (markedSafe && f.tricks == 0 && cls > 0 && holdsMasterInSuit(g.curSuit) &&
        ourSideHoldsTopCards(false) && lacksMasterOutsideSuit(g.curSuit, false) &&
        partnerLengthIn(cls) >= 5 && partnerRankIn(cls, 4) > kSix && workHandRank(cls, 3) > kSix &&
        workHandRank(cls, 4) == kNoCard && !isRankAccountedForIn(cls, kAce)) {
        g.curSuit = f.led;
        playChosenIfFlagged(ctx.decided);
        g.chosenSuitMemo = cls;
        return true;
    }
    g.curSuit = f.led;
    // C15. The marked suit otherwise: win or hold up, unless the seat would waste a short
    // honour under partner's.
    if (markedSafe && (w() != kKing || !eightPlayed) &&
        (w() < kJack || pw || eightPlayed || w() >= s(f, 1) || p(f, 1) < kJack ||
         trickCard(2).rank <= kNine) &&
        (f.defender || f.declarer || cls < 1 || cls != g.chosenSuitMemo ||
         !holdsMasterInSuit(cls)) &&
        !shortHonourUnderPartnerTest()) {
        return winOrDuck(ctx, f);
    }
    g.curSuit = f.led;
    // C16. A notrump slam: both hands' honours over low cards in a six-card fit.
    if (!basic() && notrump(f) && f.declarer && chosenFlag() && f.tricks < 2 && !pw &&
        f.level >= '6' && s(f, 1) > kQueen && p(f, 1) > kQueen && s(f, 2) <= kNine &&
        p(f, 2) <= kNine && f.lenWD == 6 && h(f, 4) == kNoCard &&
        (cls == 0 || workHandRank(cls, 5) == kNoCard) && longestSuitLength() <= 4) {
        if (!seatHoldsKQx() || isRankAccountedForIn(g.chosenSuit, kAce)) {
            return winOrDuck(ctx, f);
        }
    }
    g.curSuit = f.led;
    return false;
}

// C17 to C20: slams and the later tricks of a notrump contract after a weak auction.
bool honoursSlamAndWeakAuction(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const bool pw = f.partnerWinning();
    // C17. A slam: the seat's top card just above partner's.
    if (advanced() && chosenFlag() && !f.defender && f.tricks < 2 && !pw && f.level >= '6' &&
        s(f, 1) == p(f, 1) + 1) {
        return topCard(ctx, f);
    }
    const bool weakAuction = !f.defender && g.auctionCharD == 'b' && f.tricks > 0 && notrump(f) &&
                             chosenFlag() && !pw && f.flaggedSuit != f.led && !f.planned;
    // C18. Queen doubleton over their king in a short suit: the queen.
    if (weakAuction && advanced() && w() == kKing && seatLen(f) == 2 && s(f, 2) == kQueen &&
        firstShortCombinedSuit(false) && !suitCardsAllPlacedTest()) {
        return topCard(ctx, f);
    }
    g.curSuit = f.led;
    // C19. The seat's top card just above the winner, a gap below it: the top card.
    if (weakAuction && advanced() && !opponentsSet() && firstShortCombinedSuit(false) &&
        !suitCardsAllPlacedTest() && s(f, 1) == s(f, 2) + 2 && s(f, 1) == w() + 1) {
        return topCard(ctx, f);
    }
    g.curSuit = f.led;
    // C20. The ace over their king with tens and better beside it: the ace.
    if (weakAuction && w() == kKing && s(f, 1) == kAce &&
        (p(f, 2) > kNine || (p(f, 1) > kNine && p(f, 2) != kNoCard && s(f, 2) > kNine)) &&
        !suitCardsAllPlacedTest()) {
        return topCard(ctx, f);
    }
    g.curSuit = f.led;
    return false;
}

// C21. Declarer's weak short suit in a trump contract: the top card or the lowest.
bool weakShortSuitInTrumps(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const bool pw = f.partnerWinning();
    if (f.defender || !advanced() || f.level > '5' || !chosenFlag() || !f.trumpContract() ||
        f.tricks >= 4 || partnershipTrumpCount() > 8 || g.weakShortSuit == 0 ||
        g.weakShortSuit != f.led || s(f, 2) > kTen || s(f, 3) == kNoCard || p(f, 1) > kTen ||
        (partnerLen(f) == 0 && partnerLengthIn(t) != 0)) {
        return false;
    }
    g.curSuit = f.led;
    // 1. Later, with partner short and low: the top card.
    if (!(pw || f.tricks == 0 || isGameContract() || played(f) >= 4 || w() >= s(f, 1) ||
          partnerLen(f) >= 2 || p(f, 1) > kTen)) {
        return topCard(ctx, f);
    }
    // 2. Partner short with two trumps and a singleton honour to unblock: the top card.
    if (partnerLen(f) <= 1 && partnerLengthIn(t) == 2 && planSuitWithSingletonHonour()) {
        return topCard(ctx, f);
    }
    g.curSuit = f.led;
    // 3. The first trick, nobody ruffing.
    const TheDeckRec& win = g.trickWinningCard;
    if (f.tricks == 0 && !pw && win.suit != t) {
        const bool thirdFollowed = trickCard(3).suit == f.led;
        if (!thirdFollowed) return preChosen(ctx, f);
        if (o(f, 3) == kJack && s(f, 1) == kAce &&
            (h(f, 2) == kTen || (h(f, 2) > kEight && h(f, 3) != kNoCard))) {
            return topCard(ctx, f);
        }
        if (trickCard(1).rank <= kTen && ((w() == kKing && kKing < s(f, 1) && h(f, 2) <= kNine &&
                                           h(f, 3) != kNoCard && d(f, 2) == kNoCard) ||
                                          partnerLen(f) <= 1)) {
            return topCard(ctx, f);
        }
    }
    // 4. The top card beats the winner.
    if (!pw && w() < s(f, 1)) return topCard(ctx, f);
    // 5. Otherwise the lowest card.
    return fourthHandLowestOf(ctx, f.led);
}

// C21 to C23: the declaring side's branch by playing level.
bool declaringSideBranch(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender) return false;
    if (advanced()) {
        // C21. The weak short suit in a trump contract.
        if (f.level < '6' && chosenFlag() && weakShortSuitInTrumps(ctx, f)) return true;
        g.curSuit = f.led;
        // C22. Notrump's first trick, low cards both sides after a marked auction: the marked
        // card, remembering the suit.
        if (notrump(f) && chosenFlag() && f.tricks == 0 && p(f, 1) <= kTen && s(f, 2) <= kTen &&
            g.auctionFlagG) {
            playChosenIfFlagged(ctx.decided);
            g.curSuit = f.led;
            recordLastSuitBySide();
            return true;
        }
    }
    // C23. Their suit led by the right-hand opponent, the leader's jack winning, partner's ten
    // third and the seat's honour doubleton: win or hold up.
    if (chosenFlag() && notrump(f) && !f.partnerWinning() && h(f, 1) > kJack && played(f) < 4 &&
        p(f, 1) == kTen && partnerLen(f) == 3 && workHandLength(f.led) == 2 && w() == kJack &&
        g.trickWinningCard.seat == trickCard(1).seat && theirSeatMark() == rhoSeatLetter() &&
        theirLastBidStrainIndex() == f.led) {
        return winOrDuck(ctx, f);
    }
    return false;
}

// C24 to C37: honour doubletons, the defenders' long suits, the ace and the jack.
bool honoursLate(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const bool pw = f.partnerWinning();
    const Suit cls = f.cls;
    // C24. Ten trumps and top honours both sides at the first trick: win or hold up.
    if (advanced() && f.level <= '5' && f.trumpContract() && chosenFlag() && f.tricks == 0 &&
        !findSuitToCashOrEstablish(true) && topTrumpBeatsOpponents(true) && !pw &&
        seatLen(f) <= 2 && s(f, 1) > kQueen && p(f, 1) > kQueen && partnershipTrumpCount() == 10 &&
        aceCount() <= 1 && pickSuitBothHoldMaster()) {
        const Suit c = g.chosenSuit;
        if (workHandRank(c, 3) == kNoCard && workHandRank(c, 1) == kAce &&
            partnerRankIn(c, 4) == kNoCard && partnerRankIn(c, 1) <= kJack &&
            findSuitPartnerShortOrLow()) {
            return winOrDuck(ctx, f);
        }
    }
    g.curSuit = f.led;
    // C25. The first trick, a short holding without the ace under the winner: the top card.
    if (chosenFlag() && f.tricks == 0 && !pw && seatLen(f) <= 2 && s(f, 1) != kAce &&
        s(f, 2) < w()) {
        return topCard(ctx, f);
    }
    const bool freshSuit = f.flaggedSuit != f.led && f.lastSide != f.led;
    // C26. The first trick in notrump, a weak suit led low and enough winners: the marked card.
    if (f.tricks == 0 && !f.defender && notrump(f) && chosenFlag() && seatLen(f) > 0 && !pw &&
        freshSuit && weakSuitLedLowTest() && countWinnersWithPartner(0)) {
        return preChosen(ctx, f);
    }
    g.curSuit = f.led;
    // C27. Honours both sides over their eight to jack: hold up with a six-card fit, else
    // the top card.
    if (f.tricks == 0 && notrump(f) && !f.defender && chosenFlag() && s(f, 1) > kJack &&
        p(f, 1) > kJack && !pw && freshSuit && w() >= kEight && w() <= kJack) {
        if (s(f, 1) > kQueen && p(f, 1) > kQueen && s(f, 2) <= kTen && p(f, 2) <= kTen &&
            s(f, 3) != kNoCard && f.lenWD <= 6) {
            g.ewPlayPair[1] = f.led;
            return winOrDuck(ctx, f);
        }
        return topCard(ctx, f);
    }
    // C28. A defender over dummy's long suit, every card placed: the marked card.
    if (advanced() && chosenFlag() && f.defender &&
        (notrump(f) || f.accounted || (f.trumps != f.led && g.trickWinningCard.suit != f.trumps))) {
        if (heldCountOfCurrentSuit() + playedCountInSuit(false) + dummyHeldCount(true) == 13 &&
            f.led == cls && d(f, 1) < s(f, 1) && (w() < s(f, 1) || (pw && d(f, 1) < w())) &&
            findDummyAceSuit(0, false) == 0) {
            return preChosen(ctx, f);
        }
    }
    g.curSuit = f.led;
    // C29. A defender under dummy's long suit, partner out of it: win or hold up.
    if (f.defender && advanced() && chosenFlag() && (notrump(f) || f.accounted) && !pw &&
        f.led == cls && s(f, 2) < d(f, 2) && !wouldSetContractWith(1) &&
        opponentShowedOutOfCurrentSuit() && partnerLen(f) == 0) {
        g.curSuit = f.led;
        if (w() >= s(f, 1)) return winOrDuck(ctx, f);
        if (heldCountOfCurrentSuit() + playedCountInSuit(false) + dummyHeldCount(false) != 13) {
            return winOrDuck(ctx, f);
        }
    }
    g.curSuit = f.led;
    // C30. The queen second without the ace, the ace still out: the marked card.
    if (!pw && s(f, 3) < w() && seatLen(f) <= 3 && s(f, 1) != kAce && s(f, 2) == kQueen &&
        o(f, 1) != kAce && (f.defender || !isRankAccountedFor(kAce)) &&
        (f.accounted || notrump(f))) {
        return preChosen(ctx, f);
    }
    // C31. Their jack led and covered with the king, honours both sides: win or hold up.
    if (f.tricks == 0 && chosenFlag() && !pw && s(f, 1) > kJack && p(f, 1) > kJack &&
        w() == kKing && trickCard(1).rank == kJack && f.lenWD > 6) {
        return winOrDuck(ctx, f);
    }
    // C32. The third hand winning in the weak short suit: the seat's top card.
    if (advanced() && !f.defender && f.tricks == 0 &&
        g.trickWinningCard.seat == trickCard(3).seat && trickCard(1).rank > kNine && !pw &&
        s(f, 1) > kTen && f.led == g.weakShortSuit && seatLen(f) <= 2 && p(f, 2) > kEight) {
        return fourthHandIndexOf(ctx, f.led, 1);
    }
    // C33. The first trick, one or two cards without the ace: the marked card. Later, in a
    // trump contract with trumps out, go on to the ace over their king.
    const bool trumpsOut = f.trumpContract() && !f.accounted;
    if (f.tricks == 0 && chosenFlag() && !pw && seatLen(f) >= 1 && seatLen(f) <= 2 &&
        s(f, 1) != kAce) {
        return preChosen(ctx, f);
    }
    if (f.tricks == 0 || !trumpsOut) {
        // C34. Ace-jack over their queen or king with a high card played: the marked card.
        if (s(f, 1) == kAce && s(f, 2) == kJack && !pw && !sidePlannedCurrentSuit() &&
            w() > kJack && o(f, 2) > kJack) {
            return preChosen(ctx, f);
        }
    }
    // C35. The ace over their king with the queen out: the marked card, remembering the suit.
    const bool trumpsSafe = f.tricks == 0 ? (f.trumpContract() || f.accounted) : f.accounted;
    if (!f.defender && trumpsSafe && w() == kKing && s(f, 1) == kAce &&
        !isRankAccountedFor(kQueen) && s(f, 2) >= kTen && p(f, 1) > kNine &&
        (seatLen(f) >= 3 || partnerLen(f) >= 2)) {
        playChosenIfFlagged(ctx.decided);
        g.curSuit = f.led;
        recordLastSuitBySide();
        markSuitSignalledBySide();
        return true;
    }
    g.curSuit = f.led;
    // C36. A middle spot led with three higher cards out and partner void: win or duck.
    if (!basic() && !f.defender && f.tricks == 0 && seatLen(f) > 0 && threeHigherCardsOut()) {
        g.curSuit = f.led;
        const int k = heldCountOfCurrentSuit();
        const Rank led = trickCard(1).rank;
        if (led < s(f, k) && led >= kSix && led <= kEight && !pw && s(f, 1) != kAce &&
            partnerLen(f) == 0 && s(f, k) < w()) {
            g.curSuit = f.led;
            playWinningOrLow(ctx.decided);
            recordLastSuitBySide();
            markSuitSignalledBySide();
            return true;
        }
    }
    g.curSuit = f.led;
    // C37. The first trick, the seat's second card below the winner: the marked card,
    // remembering the suit.
    if (advanced() && !f.defender && f.tricks == 0 && secondCardBelowWinner()) {
        const bool holding =
            p(f, 2) != kKing ? s(f, 1) <= kQueen && f.lenWD < 7 && s(f, 3) != kNoCard && !f.planned
                             : f.lenWD < 7 && !f.planned;
        if (holding && chosenFlag() && !pw && w() < s(f, 1)) {
            g.curSuit = f.led;
            playChosenIfFlagged(ctx.decided);
            recordLastSuitBySide();
            return true;
        }
    }
    g.curSuit = f.led;
    return false;
}

}  // namespace

bool fourthHandHonourRules(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    g.curSuit = f.led;
    // C1 to C16.
    if (honoursEarly(ctx, f)) return true;
    g.curSuit = f.led;
    // C17 to C20.
    if (honoursSlamAndWeakAuction(ctx, f)) return true;
    g.curSuit = f.led;
    // C21 to C23.
    if (declaringSideBranch(ctx, f)) return true;
    g.curSuit = f.led;
    // C24 to C37.
    if (honoursLate(ctx, f)) return true;
    g.curSuit = f.led;
    return false;
}
