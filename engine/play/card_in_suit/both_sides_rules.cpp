// Steps 11 and 12 of chooseCardInSuitLed: the rules for both sides and the closing rules.
#include "engine/core/auction_records.h"
#include "engine/play/support/following.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_in_suit/suit_led_steps.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_winners.h"

namespace suit_led {

namespace {

bool master(const Terms& t) {
    sharedGlobal().curSuit = t.led;
    return holdsMasterCard();
}

bool secondCardPlayed() {
    return sharedGlobal().currentTrick[2].rank != kNoCard;
}

// The declaring side's plan in the suit noted for the opponents' winning honour (playMemoI):
// partner is not winning. True when it decided or cashed.
bool notedSuitOpponentWins(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (cashMasterOrFollowLow(t.decided)) return true;
    g.curSuit = t.led;
    // Whichever card the plan plays now, the note is spent, as when partner is winning: a note
    // left standing would bring every later trick of the suit back into this plan.
    g.playMemoI = 0;
    // The ten under a played top honour: take the trick and plan the suit for the seat.
    if (s(2) == kTen && s(1) >= kKing && played(1) >= kKing && played(2) <= kNine &&
        t.trumpsSafe) {
        play(t, 1);
        g.planSuit = t.led;
        g.planSeat = g.curSeat;
        return true;
    }
    // The high cards are all seen, or the suit's top tricks stand, or partner ruffs: the top.
    if (fiveHighCardsAccounted() || (topTricksInSuit(false) && !g.playRuleFlagF) ||
        (trumpContract() && partnerLength() == 0 && seatLengthIn(trumps) == 0 &&
         partnerLengthIn(trumps) >= 3)) {
        play(t, 1);
        return true;
    }
    g.curSuit = t.led;
    // The master just over the winner, or the king over a queen at third hand: the top.
    if ((master(t) && s(1) == w() + 1 && (w() == s(2) + 1 || w() == p(1) + 1)) ||
        (pos() == 3 && w() == kQueen && s(1) == kKing)) {
        play(t, 1);
        return true;
    }
    // Late, in a trump contract, short of honours or of a long suit: the second card.
    const Suit longest = strictlyLongestSuit();
    g.curSuit = t.led;
    if (t.tricks > 3 || trumpContract() || pos() != 3 || w() < kTen || s(1) < kKing ||
        p(1) < kKing || playedCount() >= 3 || longest == kNoSuit) {
        play(t, 2);
        return true;
    }
    // Another long suit held with honours: the top.
    if (longest != t.led && seatLengthIn(longest) > 0 && lengthWithDummy() >= 7 &&
        countHighCards(true, false)) {
        play(t, 1);
        return true;
    }
    play(t, 2);
    return true;
}

// The same plan when partner is winning: every outcome closes the note.
void notedSuitPartnerWins(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const auto done = [&](int slot) {
        play(t, slot);
        g.playMemoI = 0;
    };
    g.playMemoI = 0;
    if (sideCount() >= 12) return done(1);
    if (w() <= kNine && ourSideHoldsTopCards(false)) return done(1);
    if (trumpContract() && t.accounted && partnerCanRuffCurrentSuit()) return done(1);
    g.curSuit = t.led;
    if (w() >= kNine && kingWithAceQueenOutAndBacking()) {
        followLowest(t);
        g.playMemoI = 0;
        return;
    }
    if (trumpContract() && t.accounted && holdsOnlyTrumps(true)) return done(1);
    g.curSuit = t.led;
    if (t.trumpsSafe && master(t) &&
        (12 - t.tricks == partnerLengthIn(trumps) || (tenaceOverTrickWinner() && rhoSuitMark()))) {
        return done(1);
    }
    g.curSuit = t.led;
    const bool allWin = ourSideHonoursAllWin();
    g.curSuit = t.led;
    if (trumpContract() && t.accounted && master(t) && partnerLength() == 0 && s(2) != kNoCard &&
        partnerLengthIn(trumps) > 0 && !allWin) {
        return done(1);
    }
    if (t.trumpsSafe && master(t) && s(2) != kNoCard && !allWin &&
        opponentsWouldSetWith(1, false) && rhoSuitMark() && !ourSideHoldsTopCards(false)) {
        return done(1);
    }
    g.curSuit = t.led;
    if (t.trumpsSafe && master(t) && s(2) != kNoCard && !allWin && !ourSideHoldsTopCards(false) &&
        rhoSuitMark() && !acc(s(1) - 1) && p(1) == s(1) - 2 && findSuitToCashOrEstablish(false)) {
        return done(1);
    }
    g.curSuit = t.led;
    if (w() <= kNine) return done(2);
    // Partner's ten or better wins: overtake only to unblock for a ruff or the side's masters.
    const bool unblock =
        trumpContract() && t.led != trumps && s(1) == kAce && workHandLength(t.led) <= 2 &&
        p(2) >= kTen && acc(kQueen) && acc(kJack) && !acc(kKing) && wsu() == t.led &&
        playedCount() < 4 && lengthWithDummy() == 5 &&
        ((!lacksMasterOutsideSuit(t.led, true) && lacksMasterOutsideSuit(g.chosenSuit, true)) ||
         (topTrumpBeatsOpponents(true) && lacksMasterOutsideSuit(trumps, false)));
    g.curSuit = t.led;
    if (unblock) return done(1);
    followLowest(t);
    g.playMemoI = 0;
}

// The Advanced level's timing rules. True when it decided.
bool advancedTimingRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Rank second = g.currentTrick[2].rank;
    // 11.4.1 King-nine over partner's jack after the ace has gone: duck with the nine.
    if (!opponentsWouldSetWith(1, false) && secondCardPlayed() && g.playMemoSuitC > 0 &&
        !t.made0 && w() <= kEight && !t.defender && played(1) == kAce && s(1) == kKing &&
        s(2) == kNine && p(1) >= kJack && p(2) <= kTen) {
        g.curSuit = t.led;
        const bool allWin = ourSideHonoursAllWin();
        g.curSuit = t.led;
        const bool topCards = ourSideHoldsTopCards(false);
        if ((!master(t) || sideCount() < 11 || (!allWin && !topCards)) &&
            ((trumpContract() && (!t.accounted || ledIsTrumps(t))) || g.callLevel < '6' ||
             s(2) == kNoCard || !topCards)) {
            if (cashMasterOrFollowLow(t.decided)) return true;
            g.playMemoI = 0;
            play(t, 2);
            return true;
        }
    }
    g.curSuit = t.led;
    // 11.4.2 Notrump, partner's planned suit: cash or duck with the second card.
    if (secondCardPlayed() && g.playMemoSuitC > 0 && !t.made0 && s(2) > second &&
        !trumpContract() && !t.defender && g.planMemoB.suit == t.led &&
        g.planMemoB.seat == t.partner) {
        cashOrDuck(t, 2);
        return true;
    }
    // 11.4.3 Late in the play, two tricks short of the contract: keep the ace over low cards.
    if (t.trumpsSafe && t.tricks >= 10 && !t.made0 && !made(1) && made(2) && w() <= kTen &&
        p(1) <= kTen && s(1) == kAce && (s(2) == kJack || s(2) == kQueen)) {
        cashOrDuck(t, 2);
        return true;
    }
    return false;
}

// Ace-queen over partner's small cards in a short fit. True when it decided.
bool aceQueenShortFit(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (t.defender || s(1) != kAce || s(2) != kQueen || p(1) > kNine || seatLength() > 3 ||
        sideLengthInCurrentSuit() > 6 || playedCount() >= 4 || played(1) == kKing) {
        return false;
    }
    std::int32_t a = kNoSuit, b = kNoSuit;
    const bool pair = longSuitsPattern(a, b);
    g.curSuit = t.led;
    if (pair && (suitRunMarked(a) || suitRunMarked(b))) return false;
    if (!trumpContract()) {
        play(t, made(1) ? 1 : 2);
        return true;
    }
    if (g.planTrickTarget >= 10 && lengthWithDummy() <= 4) {
        play(t, 1);
        return true;
    }
    if (s(3) != kNoCard && partnerLacksCardAtCount() && t.tricks < 5) {
        play(t, 3);
        return true;
    }
    if (!t.accounted) {
        play(t, 2);
        return true;
    }
    play(t, made(1) ? 1 : 2);
    return true;
}

}  // namespace

void bothSidesRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Rank ledRank = g.currentTrick[1].rank;
    // 11.1 The queen led and covered by the king: the ace.
    if (pos() >= 3 && !partnerWins(t) && ledRank == kQueen && w() == kKing && s(1) == kAce) {
        play(t, 1);
        return;
    }
    const bool planned = !t.defender && !g.levelBasic && !t.made0 && pos() >= 3 &&
                         g.playMemoI == t.led;
    // 11.2 The suit noted for the opponents' honour, an opponent winning.
    if (planned && !partnerWins(t)) {
        notedSuitOpponentWins(t);
        return;
    }
    // 11.3 The same suit with partner winning.
    if (planned && !made(1) && partnerWins(t)) {
        notedSuitPartnerWins(t);
        return;
    }
    g.curSuit = t.led;
    // 11.4 The Advanced level's timing rules.
    if (g.levelAdvanced && advancedTimingRules(t)) return;
    g.curSuit = t.led;
    // 11.5 Ace-queen over partner's small cards in a short fit.
    if (g.levelAdvanced && !t.decided && aceQueenShortFit(t)) return;
    g.curSuit = t.led;
    // 11.6 One card out, the second card beats the winner and the plan allows: the second card.
    if (!t.decided && !t.defender && sideCount() == 12 && s(2) > w() &&
        !(trumpContract() && !t.accounted && ledIsTrumps(t)) && !lhoMarkInWinnerSuit() &&
        followSuitPlan()) {
        play(t, 2);
        return;
    }
    g.curSuit = t.led;
    // 11.7 Ace-queen over the right-hand opponent's bid suit with the king out: finesse.
    if (g.levelAdvanced && !t.decided && !t.defender && s(1) == kAce && s(2) == kQueen &&
        !acc(kKing) && theirLastBidStrainIndex() == t.led && lastOpponentBidByRho()) {
        play(t, s(3) == kTen && !acc(kJack) ? 3 : 2);
    }
}

void closingRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    // 12.1 The trick has been ruffed: leave the card to the caller.
    if (trumpContract() && wsu() == trumps && t.led != trumps) return;
    // 12.2 Partner wins just below the seat's top sequence: the lowest card.
    const Rank sequenceBottom = topSequenceOfSeat();
    g.curSuit = t.led;
    if (partnerWins(t) && sequenceBottom != kNoCard && w() == sequenceBottom - 1 &&
        partnerLength() > 0) {
        followLowest(t);
        return;
    }
    if (!t.defender) {
        // 12.3 Queen-ten under partner's ace with king and jack out: the ten.
        if (s(1) == kQueen && s(2) == kTen && !acc(kKing) && !acc(kJack) && p(1) == kAce &&
            playedCount() < 4) {
            play(t, 2);
            return;
        }
        // A run shared with partner: the third card. The seat must hold a third card: with
        // partner's two under a doubleton the empty slot is not the card below the two.
        if (s(1) == s(2) + 1 && p(1) == s(2) - 1 && s(3) != kNoCard && s(3) == p(1) - 1 &&
            !t.made0) {
            play(t, 3);
            return;
        }
    } else {
        // 12.4 Two ranks over the third card: low from a run in notrump, else the third card.
        if (s(3) != kNoCard && s(1) == s(3) + 2 && !t.made0) {
            const int n = seatLength();
            if (playedCount() < 3 && n >= 4 && !trumpContract() && s(3) - s(n) == n - 3) {
                playLow(t);
            } else {
                play(t, 3);
            }
            return;
        }
        // Touching cards over dummy with partner winning: low.
        if (trumpContract() && s(3) != kNoCard && wsu() == t.led && s(1) == s(2) + 1 &&
            !t.made0 && s(2) == d(2) + 1 && partnerWins(t) && !master(t)) {
            playLow(t);
            return;
        }
    }
    g.curSuit = t.led;
    // 12.5 Touching top cards: the lower of them.
    if (s(2) != kNoCard && (t.tricks >= 1 || !partnerWins(t)) && !t.made0 && s(1) == s(2) + 1) {
        play(t, 2);
        return;
    }
    if (t.defender) {
        const Rank second = g.currentTrick[2].rank;
        const Suit secondSuit = g.currentTrick[2].suit;
        const int dummyLength = holdingLength(dummySeat(), t.led);
        // 12.6 The master with the last outstanding card: cash it.
        if (pos() >= 3 && t.trumpsSafe && wsu() == t.led && master(t) && dummyLength <= 1 &&
            (secondSuit != t.led || second < s(1)) &&
            heldCountOfCurrentSuit() + playedCount() == 12) {
            play(t, 1);
            return;
        }
        // The master over dummy's next card with the card below: the lower.
        if (pos() >= 3 && s(1) > w() && wsu() == t.led && master(t) && d(1) == s(1) - 1 &&
            s(2) == s(1) - 2 && (d(2) != kNoCard || playedCount() >= 4)) {
            play(t, 2);
            return;
        }
        // Partner wins over dummy's tenace around the seat's top card.
        const bool secondByDummy = g.currentTrick[2].seat == dummySeat();
        if (s(2) != kNoCard && (pos() == 4 || (pos() == 3 && secondByDummy)) && partnerWins(t) &&
            wsu() == t.led && d(1) == s(1) + 1 && d(2) == s(1) - 1 && isEquivalentCard(w(), d(2))) {
            if (t.tricks == 0 && g.callLevel >= '6' && wsu() != trumps &&
                heldCountOfCurrentSuit() + dummyHeldCount(true) + 2 > 10) {
                play(t, 1);
            } else {
                playLow(t);
            }
            return;
        }
        play(t, 1);
        return;
    }
    // 12.7 Declaring side: the top, or in trumps the second card when the top must wait.
    g.curSuit = t.led;
    if (trumpContract() && ledIsTrumps(t) && !t.accounted && pos() >= 3 && master(t) &&
        g.planTrickTarget >= 9 && !partnerWins(t) && s(2) > w()) {
        if (g.callLevel > '5' || t.tricks > 2 || !trumpsAllOut(2) || !topTrumpBeatsOpponents(false) ||
            ourSideHonoursAllWin()) {
            play(t, 2);
        } else {
            play(t, topTrumpBeatsOpponents(true) ? 1 : 2);
        }
        return;
    }
    play(t, 1);
}

}  // namespace suit_led
