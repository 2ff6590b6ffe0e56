/*
 * Supplies the small steps that the lead rules share: committing a top card, writing the defence
 * plan, reading partner's kept cards as signals and checking bid levels. The actions work through
 * the shared global, so a successful lead also moves curSuit and chosenSuit. Ranks are codes in
 * which the two is 1, the five is 4 and an empty slot is 0.
 */
#include "engine/play/north_defence/defence_terms.h"

#include <cstddef>

#include "engine/core/auction_records.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace defence {

bool leadTop(Suit suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // A refusal comes before any write, so the cursor is unchanged and the caller can try its next
    // rule.
    if (!inSuitRange(suit) || ownLength(suit) == 0) return false;
    g.curSuit = suit;
    g.chosenSuit = suit;
    commitPlayDecision(decided);
    return true;
}

bool isSide(Suit suit) {
    return inSuitRange(suit) && suit != sharedGlobal().trumpSuit;
}

bool levelAtMost(char top) {
    const char level = sharedGlobal().callLevel;
    return level >= '1' && level <= top;
}

bool levelAtLeast(char level, char least) {
    return level >= least && level <= '7';
}

void planSuit(Suit suit) {
    // The flag is not touched, so one set by an earlier plan carries over to this suit.
    AGlobal& g = sharedGlobal();
    g.defencePlanSuit = suit;
    g.defencePlanSeat = g.curSeat;
}

void setPlan(Suit suit, Flag flag) {
    planSuit(suit);
    sharedGlobal().defencePlanFlag = flag;
}

void recordPlan(Suit suit) {
    setPlan(suit, 1);
}

bool playedByOurSide(Suit suit, int slot) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    const Seat seat = g.suitCardsOut[suit][slot].seat;
    return seat == g.curSeat || seat == partner();
}

Rank partnerKept(Suit suit, int slot) {
    const Seat p = partner();
    if (!inSeatRange(p) || !inSuitRange(suit) || slot < 1 || slot > 3) return kNoCard;
    return sharedGlobal().seatSuitPlayTable[p][suit][slot].rank;
}

bool partnerHighLow(Suit suit) {
    // The eight followed by the three is a high-low; with no card kept, 0 is not below 0 and the
    // answer is false.
    return partnerKept(suit, 2) < partnerKept(suit, 1);
}

bool partnerHighLowWithSecondCard(Suit suit) {
    return partnerKept(suit, 2) != kNoCard && partnerHighLow(suit);
}

bool partnerEncourages(Rank rank, bool reversed) {
    // The five, code 4, encourages under neither convention here.
    return reversed ? rank < 4 : rank >= 5 && rank <= kJack;
}

bool partnerSignalFiveOrLower(Rank rank) {
    return rank <= 4;  // the empty slot (kNoCard, rank 0) included
}

bool partnerEncouragesFiveOrLower(Rank rank, bool reversed) {
    return reversed ? partnerSignalFiveOrLower(rank) : rank >= 5 && rank <= kJack;
}

CallChars theirLastBidCopy() {
    CallChars call{};
    for (std::size_t part = kCallLevel; part <= kCallLetter; ++part) {
        call[part] = theirLastBid(static_cast<std::int32_t>(part));
    }
    return call;
}

int contractLevel() {
    const char level = sharedGlobal().callLevel;
    return level >= '1' && level <= '7' ? level - '0' : 0;
}

}  // namespace defence
