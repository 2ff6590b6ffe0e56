// The defender's third-hand rules when following suit: let partner's card hold, overtake or
// unblock, or win over declarer's card cheaply.
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/after_dummy_actions.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/notrump/lead_terms.h"
#include "engine/play/support/following.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand;

// Our top card of the suit is just above the winning card.
bool topJustAboveWinner(Suit suit) {
    return seatRankIn(suit, 1) == winner().rank + 1;
}
// Our second card is two below our top card: one card between them is out.
bool topTwoSplitByOne(Suit suit) {
    return seatRankIn(suit, 2) != kNoCard && seatRankIn(suit, 2) == seatRankIn(suit, 1) - 2;
}
// We hold one or two cards of the suit, the top the ten or higher and a second the nine or
// lower: an honour partner may want out of the way.
bool shortHonourOfTen(Suit suit) {
    return seatRankIn(suit, 1) >= kTen && seatLengthIn(suit) <= 2 && seatRankIn(suit, 2) <= kNine;
}
// An ace to cash in a suit other than this one; curSuit is kept.
bool aceToCashElsewhere(Suit excluded) {
    const CurSuitGuard keep;
    return findAceSuitToCash(excluded);
}
// Rules 51 to 54 end alike: win cheaply and lead the suit back later.
void overtakeAndNoteSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    playChosenIfFlagged(decided);
    g.leadMemo = suit;
    noteDefencePlan(suit, false);
}

// 33. Declarer's card wins and our touching top cards are the jack or lower in a short
// holding: the card within the suit is the suit-led chooser's.
bool shortTouchingCards(Flag& decided) {
    const Suit cur = sharedGlobal().curSuit;
    if (partnerWinning() || canBeat() || playedCountOf(cur) >= 4 || seatLength() > 3 ||
        seatRank(2) == kNoCard || seatRank(1) != seatRank(2) + 1 || seatRank(1) > kJack) {
        return false;
    }
    chooseCardInSuitLed(decided);
    return true;
}

// 34. Declarer ruffed: keep a high trump and discard, or lead through dummy's king for partner.
bool discardOverRuff(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || seatLength() != 0 || d.led == d.trumps || !trickRuffed(d)) {
        return false;
    }
    const Rank top = seatRankIn(d.trumps, 1);
    if (top != kAce && !(top >= kKing && seatLengthIn(d.trumps) >= 3)) return false;
    if (!chooseCardWhenVoidOrSignal()) return false;
    takeChosenCard(decided);
    const Suit recorded = partnerRecordedSuit();
    if (inSuitRange(recorded) && !d.trumpsCounted && dummyRankIn(recorded, 1) == kKing &&
        dummyRankIn(recorded, dummyLength(recorded)) <= kNine && seatLengthIn(recorded) >= 1 &&
        seatLengthIn(recorded) <= 2 && playedCountOf(recorded) == 0 &&
        !holdsMasterInSuit(recorded)) {
        g.curSuit = recorded;
        g.curCardIndex = 1;
        decided = 1;
        g.defencePlanSuit = recorded;
        g.defencePlanSeat = partner();
    }
    return true;
}

// Rules 35 to 39.
bool overtakeRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    // 35. Declarer's card wins and we cannot beat it: win cheaply or low.
    if (!partnerWinning() && !canBeat()) {
        playWinningOrLow(decided);
        return true;
    }
    // 36. Our top two of the suit over partner's card: take over and continue.
    if (g.levelAdvanced && partnerWinning() && canBeat() && topJustAboveWinner(d.led) &&
        holdsTopTwoOfWinnerSuit() &&
        (!trumpContract() || holdingLength(dummySeat(), d.trumps) == 0)) {
        playChosenIfFlagged(decided);
        return true;
    }
    g.curSuit = cur;
    // 37. We hold all the rest of the suit: take over.
    if ((notrumpOrCounted(d) || !lhoMarkInWinnerSuit()) && partnerWinning() && canBeat() &&
        seatLength() + playedCountInSuit(false) == 13 && seatLengthIn(d.led) >= 2) {
        playChosenIfFlagged(decided);
        return true;
    }
    g.curSuit = cur;
    if (partnerWinning()) {
        // 38.1 A tenace just above partner's card: overtake.
        if (notrumpOrCounted(d) && canBeat() && topJustAboveWinner(d.led) &&
            topTwoSplitByOne(d.led)) {
            playChosenIfFlagged(decided);
            return true;
        }
        // 38.2 A high doubleton just above partner's card and above dummy's: unblock.
        if (canBeat() && seatRankIn(cur, 1) > dummyRankIn(cur, 1) && topJustAboveWinner(d.led) &&
            seatRankIn(d.led, 1) >= kQueen && seatLengthIn(d.led) == 2 &&
            playedCountOf(d.led) < 4) {
            playChosenIfFlagged(decided);
            noteDefencePlan(cur, false);
            return true;
        }
    }
    // 39. Notrump, the master of a four-card suit over a split: win and run it.
    if (!trumpContract() && (playedCountOf(cur) == 5 || playedCountOf(cur) == 6) &&
        partnerWinning() && dummyCannotBeatWinner() && canBeat() && topTwoSplitByOne(d.led) &&
        holdsMasterCard() && workHandLength(d.led) == 4) {
        playWinningOrLow(decided);
        return true;
    }
    return false;
}

// Rules 40 to 42: dummy can beat partner's card, and the second trick.
bool aboveDummyRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    // 40. Dummy's one card can beat partner's but not our master: the card is the suit-led
    // chooser's.
    if ((notrumpOrCounted(d) || playedCountOf(cur) < 8) && partnerWinning() &&
        !dummyCannotBeatWinner() && canBeat() && !trickRuffed(d) &&
        seatRankIn(d.led, 1) > dummyRankIn(d.led, 1) && dummyLength(d.led) <= 1 &&
        holdsMasterCard()) {
        chooseCardInSuitLed(decided);
        return true;
    }
    g.curSuit = cur;
    // 41. Dummy can beat partner's card but not our second: win with the second card.
    if ((notrumpOrCounted(d) || cur == d.trumps || dummyHolds(cur) ||
         holdingLength(dummySeat(), d.trumps) == 0) &&
        partnerWinning() && dummyRankIn(cur, 1) < seatRankIn(cur, 2) && canBeat() &&
        !dummyCannotBeatWinner() && holdsMasterCard()) {
        g.curCardIndex = 2;
        commit(decided);
        return true;
    }
    if (d.tricks != 1) return false;
    const Suit lastSuit = g.lastTrickWinner.suit;
    const bool freshSuit = cur != lastSuit && d.trumps != lastSuit && cur != d.trumps;
    // 42.1 Ace-queen-ten over partner's jack at game: the queen, and lead the suit back.
    if (trumpContract() && seatRank(1) == kAce && seatRank(2) == kQueen && seatRank(3) == kTen &&
        playedCountOf(cur) < 3 && freshSuit && partnerWinning() && winner().rank == kJack &&
        canBeat() && !trickRuffed(d) && dummyRankIn(cur, 1) <= kTen &&
        dummyLength(cur) >= 3 && ourSeatMark() == kUnset && g.callLevel >= '4' &&
        otherSuitHeadedByAce() == 0) {
        g.curCardIndex = 2;
        noteDefencePlan(cur, false);
        g.leadMemo = cur;
        commit(decided);
        return true;
    }
    // 42.2 Our master over dummy's low cards: win or play low.
    if ((notrumpOrCounted(d) || playedCountOf(cur) < 8) && freshSuit && partnerWinning() &&
        canBeat() && !trickRuffed(d) && dummyRankIn(cur, 1) < winner().rank &&
        dummyLength(cur) >= 3 && seatLength() >= 3 && holdsMasterCard()) {
        playWinningOrLow(decided);
        return true;
    }
    // 42.3 Partner's king won the last trick in a suit dummy cannot top: cash our master.
    const TheDeckRec& last = g.lastTrickWinner;
    if (trumpContract() && partnerWinning() && canBeat() && !trickRuffed(d) &&
        inSuitRange(lastSuit) && cur != lastSuit && d.trumps != lastSuit && last.rank == kKing &&
        dummyRankIn(lastSuit, 1) != kAce && dummyLength(lastSuit) >= 2 && holdsMasterCard() &&
        workHandLength(lastSuit) <= 2 && seatLengthIn(lastSuit) > 0 &&
        workHandLength(d.trumps) >= 1) {
        playTopCard(decided);
        return true;
    }
    return false;
}

// Rules 43 to 50: partner winning, cash a master or overtake to unblock.
bool partnerWinningRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    // 43. Notrump, late: ace-queen fourth while dummy's long suit is good and we are void in it.
    if (d.tricks >= 4 && !trumpContract() && playedCountOf(cur) < 3 && partnerWinning() &&
        dummyCannotBeatWinner() && canBeat() && seatRankIn(d.led, 1) == kAce &&
        seatRankIn(d.led, 2) == kQueen && seatLengthIn(d.led) == 4 && pickSideSuitSeatIsVoidIn()) {
        const Suit voidSuit = g.chosenSuit;
        if (voidSuit == g.countedLongestSuit &&
            dummyHeldCountOfSuit(voidSuit) + playedSlotCount(voidSuit) == 13 &&
            dummyHolds(voidSuit) && dummyMasterSuitOtherThan(voidSuit) != 0) {
            g.curSuit = cur;
            playWinningOrLow(decided);
            return true;
        }
    }
    g.curSuit = cur;
    // 44. Short in trumps, partner's signalled suit to lead: cash our master first.
    if (trumpContract() && d.tricks <= 5 && workHandLength(d.trumps) <= 1 &&
        playedCountOf(cur) < 4 && partnerWinning() && canBeat() && !trickRuffed(d) &&
        !partnerTrumpMark() && holdsMasterCard()) {
        const Suit recorded = partnerRecordedSuit();
        if (inSuitRange(recorded) && seatLengthIn(recorded) > 0 && !opponentShowedOutOf(d.led)) {
            playTopCard(decided);
            return true;
        }
    }
    g.curSuit = cur;
    // 45. Late, our long master suit against dummy's three: win or play low.
    if (d.tricks >= 8 && playedCountOf(cur) < 3 && partnerWinning() && canBeat() &&
        !trickRuffed(d) && topTwoSplitByOne(d.led) && workHandLength(cur) <= 4 &&
        seatLengthIn(d.led) >= 4 && dummyLength(d.led) >= 3 && dummyOriginalLength() == 3 &&
        !opponentShowedOutOf(cur) && !seatFlagAtCurrentSuit() && holdsMasterCard()) {
        playWinningOrLow(decided);
        return true;
    }
    g.curSuit = cur;
    // 46. A master over a split: overtake cheaply.
    if ((notrumpOrCounted(d) || playedCountOf(cur) < 8) && partnerWinning() && canBeat() &&
        !trickRuffed(d) && topTwoSplitByOne(d.led) && holdsMasterCard()) {
        playChosenIfFlagged(decided);
        return true;
    }
    g.curSuit = cur;
    // 47. Partner bid the suit and led it: a short honour of ours, our master, is the suit-led
    // chooser's to play.
    if (partnerWinning() && playedCountOf(cur) >= 6 && notrumpOrCounted(d) &&
        d.led == g.ledCardSuit && ourLastBidByPartner(d) && winner().rank >= kTen &&
        holdsMasterCard() && shortHonourOfTen(d.led)) {
        chooseCardInSuitLed(decided);
        return true;
    }
    g.curSuit = cur;
    // 48. We and dummy hold the rest and declarer is marked out: overtake.
    if (partnerWinning() && notrumpOrCounted(d) && canBeat() && seatRank(1) > winner().rank &&
        dummyHolds(cur) && dummyRankIn(cur, 1) < seatRank(2) &&
        seatLength() + dummyLength(cur) + playedCountInSuit(false) == 13 && rhoSuitMark()) {
        playChosenIfFlagged(decided);
        return true;
    }
    // 49. Partner's low card holds: win it ourselves to lead partner's signalled suit.
    const Suit recorded = partnerRecordedSuit();
    if (partnerCardHoldsOverDummy() && winner().rank <= kJack && inSuitRange(recorded) &&
        seatLengthIn(recorded) > 0 && playedCountOf(recorded) == 0 &&
        seatRank(1) > winner().rank) {
        playChosenIfFlagged(decided);
        return true;
    }
    g.curSuit = cur;
    // 50. A long suit headed by our king after the ace and queen have gone: unblock partner.
    const Rank dummyTop = dummyRankIn(cur, 1);
    if (notrumpOrCounted(d) && partnerWinning() && winner().rank >= kQueen && canBeat() &&
        playedRank(cur, 2) == kQueen && playedCountOf(cur) < 7 && seatRank(1) >= kKing &&
        dummyLength(cur) <= 1 && dummyTop <= kNine && dummyTop < seatRank(2) &&
        workHandLength(cur) >= 5 && workHandRank(cur, 4) >= kSeven &&
        findSuitWithMasterForPlay(cur) != 0) {
        g.curSuit = cur;
        playChosenIfFlagged(decided);
        noteDefencePlan(cur, false);
        return true;
    }
    g.curSuit = cur;
    return false;
}

// Rules 51 to 56: the early tricks in notrump, overtaking partner's card to run our suit.
bool secondTrickOvertakes(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Rank w = winner().rank;
    // Another suit we can run afterwards.
    auto entryElsewhere = [&](Suit excluded) {
        const bool found = findSuitWithMasterForPlay(excluded) != 0;
        g.curSuit = cur;
        return found;
    };
    const bool notrump = !trumpContract();
    // 51. K over partner's queen after the ace, our dealt suit of five with the nine-eight.
    if (notrump && d.tricks == 1 && partnerWinning() && w == kQueen && canBeat() &&
        seatRankIn(d.led, 1) == kKing && playedRank(cur, 1) == kAce && playedRank(cur, 3) >= kTen &&
        leaderMadeOpeningLead() && workHandLength(cur) >= 5 && workHandRank(cur, 2) == kNine &&
        workHandRank(cur, 3) == kEight && entryElsewhere(cur) && dummyOriginalLength() == 2) {
        overtakeAndNoteSuit(decided);
        return true;
    }
    // 52. K-10-8 of our long suit over partner's queen after the ace.
    if (notrump && d.tricks == 1 && partnerWinning() && canBeat() && seatRank(1) == kKing &&
        seatRank(2) == kTen && seatRank(3) >= kEight && workHandLength(cur) >= 5 &&
        playedRank(cur, 1) == kAce && leaderMadeOpeningLead() && w == kQueen &&
        dummyLength(cur) <= 1 && dummyRankIn(cur, 1) <= kNine && entryElsewhere(cur)) {
        overtakeAndNoteSuit(decided);
        return true;
    }
    // 53. Partner's queen after an ace was led to the last trick: overtake with the king.
    if (partnerWinning() && w == kQueen && d.tricks >= 1 && playedCountOf(cur) < 7 && canBeat() &&
        seatRankIn(d.led, 1) == kKing && workHandLength(d.led) <= 4 && dummyLength(d.led) >= 2 &&
        dummyOriginalLength() <= 3 && d.tricks <= 13 &&
        g.trickHistory[d.tricks][1].rank == kAce) {
        overtakeAndNoteSuit(decided);
        return true;
    }
    // 54. Low contract, dummy's nine or ten against the ten or nine played: keep our length.
    const Rank dummyTop = dummyRankIn(d.led, 1);
    const Rank thirdPlayed = playedRank(d.led, 3);
    if (notrump && d.tricks == 1 && g.callLevel < '4' && partnerWinning() && canBeat() &&
        ((dummyTop == kNine && thirdPlayed == kTen) ||
         (dummyTop == kTen && thirdPlayed == kNine)) &&
        seatRankIn(d.led, 2) == kEight && seatRankIn(d.led, 3) == kSeven &&
        workHandLength(d.led) >= 5 && entryElsewhere(d.led)) {
        overtakeAndNoteSuit(decided);
        return true;
    }
    // 55. Our long suit just above partner's card after the high cards have gone: the card is
    // the suit-led chooser's.
    const Rank second = seatRankIn(d.led, 2);
    if (notrump && d.tricks <= 2 && g.callLevel < '6' && partnerWinning() && canBeat() &&
        topJustAboveWinner(d.led) && playedRank(d.led, 2) >= kJack && playedCountOf(d.led) >= 6 &&
        (second == kEight ||
         (second == kNine && seatRankIn(d.led, 3) == kSeven && dummyTop == kEight)) &&
        workHandLength(d.led) >= 5 && dummyCannotBeatWinner() && entryElsewhere(cur)) {
        chooseCardInSuitLed(decided);
        return true;
    }
    g.curSuit = cur;
    // 56. Our ace over partner's king in the suit we opened low, dummy's cards between ours:
    // the card is the suit-led chooser's.
    const Rank third = seatRankIn(d.led, 3);
    const bool thirdKeepsNine =
        third == kNine || (third >= kEight && cardHeldOrPlayed(false, 2, kNine));
    if (g.levelAdvanced && notrump && d.tricks == 1 && partnerWinning() && canBeat() &&
        seatRankIn(d.led, 1) == kAce && w == kKing && workHandLength(d.led) >= 5 &&
        workHandRank(d.led, 2) == kTen && dummyTop > second && dummyLength(d.led) >= 3 &&
        third > dummyRankIn(d.led, 3) && thirdKeepsNine && leaderMadeOpeningLead() &&
        g.ledCardSuit == d.led && g.ledCardRank <= kFiveRank && g.lastTrickWinner.rank >= kQueen &&
        entryElsewhere(cur)) {
        chooseCardInSuitLed(decided);
        return true;
    }
    g.curSuit = cur;
    return false;
}

// Rules 57 to 64: partner winning, the last choices.
bool partnerCardStands(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit cur = g.curSuit;
    const Rank w = winner().rank;
    if (partnerWinning()) {
        // 57.1 Our top card just above partner's: win or play low.
        if (canBeat() && topJustAboveWinner(d.led)) {
            playWinningOrLow(decided);
            return true;
        }
        // 57.2 Early, partner's bid suit led and holding: a short honour of ours is the
        // suit-led chooser's to play.
        if (d.tricks <= 4 && d.led == g.ledCardSuit && ourLastBidByPartner(d) && w >= kTen &&
            !canBeat() && dummyCannotBeatWinner() && shortHonourOfTen(d.led)) {
            chooseCardInSuitLed(decided);
            return true;
        }
    }
    // 58. Our top card just under partner's queen or higher, a short holding: the card is the
    // suit-led chooser's, unless it is our queen under the king already played.
    if (partnerWinning() && w >= kQueen && !canBeat() && dummyCannotBeatWinner() &&
        seatRankIn(d.led, 1) == w - 1 && seatLengthIn(d.led) <= 2 &&
        (!trumpContract() || dummyLength(d.trumps) == 0) &&
        !(seatRank(1) == kQueen && playedAt(2) == kKing)) {
        chooseCardInSuitLed(decided);
        return true;
    }
    // 59. Our own low opening lead, partner's card holds over our honour: the card is the
    // suit-led chooser's.
    if (!g.levelBasic && partnerWinning() && !canBeat()) {
        const bool planned = followSuitPlan();
        g.curSuit = cur;
        if (!planned && g.ledCardRank <= kSixRank && g.ledCardSuit == cur &&
            leaderMadeOpeningLead() && seatLength() >= 2 && seatRank(1) < w &&
            seatRank(1) >= kTen && dummyCannotBeatWinner()) {
            chooseCardInSuitLed(decided);
            return true;
        }
    }
    // 60. Second trick after our honour lead, partner's card holds: finish by count.
    if (d.tricks == 1 && g.callLevel < '6' && seatLength() > 0 && g.ledCardRank >= kJack &&
        g.ledCardSuit == d.led && leaderMadeOpeningLead() && partnerWinning() && !canBeat() &&
        dummyCannotBeatWinner()) {
        finishCardChoiceForLedSuit(decided);
        return true;
    }
    // 61. Dealt three small cards of the suit: the card is the suit-led chooser's.
    if (workHandRank(cur, 1) <= kNine && workHandLength(cur) == 3 && seatLength() > 0) {
        chooseCardInSuitLed(decided);
        return true;
    }
    // 62. Notrump, partner's card holds and we hold the rest of the suit with an ace to cash
    // elsewhere: show the suit we want, then follow.
    if (!trumpContract() && seatLength() >= 2 && partnerWinning() && dummyCannotBeatWinner() &&
        seatLength() + playedCountInSuit(false) == 13 && aceToCashElsewhere(cur)) {
        showSuitAndFollow(decided);
        return true;
    }
    // 63. Partner's king holds after the ace of the suit won the last trick, with an ace to cash
    // elsewhere: show the suit we want, then follow.
    if (trumpContract() && cur != d.trumps && seatLength() > 0 && partnerWinning() && w == kKing &&
        g.lastTrickWinner.rank == kAce && g.lastTrickWinner.suit == cur &&
        dummyCannotBeatWinner() && aceToCashElsewhere(cur)) {
        showSuitAndFollow(decided);
        return true;
    }
    // 64. Partner's card holds: low.
    if (partnerWinning() && !canBeat() && dummyCannotBeatWinner()) {
        playWinningOrLow(decided);
        return true;
    }
    return false;
}

}  // namespace

bool defenderFollowingRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    if (shortTouchingCards(decided)) return true;
    g.curSuit = d.led;
    if (discardOverRuff(d, decided)) return true;
    g.curSuit = d.led;
    if (overtakeRules(d, decided)) return true;
    g.curSuit = d.led;
    if (aboveDummyRules(d, decided)) return true;
    g.curSuit = d.led;
    if (partnerWinningRules(d, decided)) return true;
    g.curSuit = d.led;
    if (secondTrickOvertakes(d, decided)) return true;
    g.curSuit = d.led;
    return partnerCardStands(d, decided);
}
