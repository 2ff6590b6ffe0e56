#include "engine/play/declarer_rules/suit_choice_predicates.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/lead_bidding_reads.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/suit_plans.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_pick_loop.h"

namespace {

Rank s(Suit suit, int slot) {
    return seatRankIn(suit, slot);
}
Rank p(Suit suit, int slot) {
    return partnerRankIn(suit, slot);
}
Rank e(Suit suit, int slot) {
    return workHandRank(suit, slot);
}
Rank o(Suit suit, int slot) {
    return playedRank(suit, slot);
}
Rank d(Suit suit, int slot) {
    return dummyRankIn(suit, slot);
}
bool out(Rank rank) {
    return !isRankAccountedFor(rank);
}

// Puts curSeat and bidderSeat back when the scope ends.
class SeatsGuard {
public:
    SeatsGuard() : seat_(sharedGlobal().curSeat), bidder_(sharedGlobal().bidderSeat) {}
    ~SeatsGuard() {
        sharedGlobal().curSeat = seat_;
        sharedGlobal().bidderSeat = bidder_;
    }
    SeatsGuard(const SeatsGuard&) = delete;
    SeatsGuard& operator=(const SeatsGuard&) = delete;

private:
    Seat seat_;
    Seat bidder_;
};

}  // namespace

bool findUnplayedSuitShortOppositeLength() {
    return pickFirstSuit([](Suit c) {
        return o(c, 1) == kNoCard && p(c, 2) >= 8 && p(c, 3) >= 1 && p(c, 3) <= 7 && s(c, 2) >= 8 &&
               s(c, 3) == kNoCard && out(kAce) && out(kQueen);
    });
}

bool planSuitMissingAceWithQueen() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit c) {
        if (!out(kAce)) return false;
        const bool partnerLong = (p(c, 2) == kQueen || p(c, 2) == kKing) && p(c, 3) >= kTen &&
                                 p(c, 4) != kNoCard && nextCardIsSafe() && s(c, 2) != kNoCard;
        if (partnerLong) return true;
        return s(c, 2) == kQueen && s(c, 3) >= kTen && s(c, 4) != kNoCard &&
               partnerLacksCardAtCount() && p(c, 2) != kNoCard;
    });
    if (!found) return false;
    g.planSuit = g.chosenSuit;
    g.planSeat = p(g.chosenSuit, 2) == kQueen ? partnerOf(g.curSeat) : g.curSeat;
    return true;
}

bool partnerTenaceInChosen() {
    const Suit c = sharedGlobal().chosenSuit;
    if (!inSuitRange(c)) return false;
    return (p(c, 1) == s(c, 1) + 2 && p(c, 2) != s(c, 1) + 1) ||
           (p(c, 1) == p(c, 2) + 2 && p(c, 1) != s(c, 1) + 1);
}

bool chosenKingJackWithLedSuitStopped() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit led = g.ledCardSuit;
    if (!inSuitRange(c) || !inSuitRange(led)) return false;
    CurSuitGuard keep;
    g.curSuit = led;
    return lengthWithDummy() <= 5 && !holdsMasterInSuit(led) && leadHandStopsSuit(led) &&
           o(c, 1) == kNoCard && p(led, 1) <= kTen && s(led, 1) >= kQueen && s(led, 2) <= kTen &&
           p(c, 1) >= kKing && p(c, 2) == kJack && s(c, 1) >= kKing;
}

bool someShortWeakSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        g.curSuit = c;
        if (o(c, 4) == kNoCard && lengthWithDummy() <= 5 && !ourSideHasMasterSequence() &&
            (s(c, 1) < kJack || p(c, 1) <= kTen) && s(c, 2) <= kTen && p(c, 2) < kJack) {
            return true;
        }
    }
    return false;
}

bool findShortSuitOnlyAceOut() {
    return pickFirstSuit([](Suit) {
        return out(kAce) && !out(kKing) && !out(kQueen) && !out(kJack) && lengthWithDummy() <= 6;
    });
}

bool holdsQueenOrKingDoubletonIn(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    return o(suit, 3) == kNoCard && o(suit, 1) <= kJack && s(suit, 3) == kNoCard &&
           s(suit, 2) != kNoCard && (s(suit, 1) == kQueen || s(suit, 1) == kKing);
}

bool findMajorWithFourthCardNoAce() {
    for (Suit c : {kSpades, kHearts}) {
        if (s(c, 1) != kAce && s(c, 4) >= 8) {
            sharedGlobal().chosenSuit = c;
            return true;
        }
    }
    return false;
}

bool findUnplannedSuitBothHighMissingQueen() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit c) {
        return s(c, 1) >= kKing && s(c, 2) >= 8 && s(c, 3) != kNoCard && p(c, 1) >= kKing &&
               p(c, 2) >= 8 && o(c, 2) == kNoCard && out(kQueen) && !sidePlannedCurrentSuit();
    });
    if (!found) return false;
    g.playMemoI = g.chosenSuit;
    g.playRuleFlagF = 1;
    return true;
}

bool findWorkQueenSuitPartnerJackThird() {
    return pickFirstSuit([](Suit c) {
        return e(c, 2) == kQueen && e(c, 1) != kAce && p(c, 1) == kJack && p(c, 3) != kNoCard &&
               o(c, 1) == kNoCard;
    });
}

bool planSuitDoubletonHonoursOppositeJack() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit c) {
        return isSideSuit(c) && s(c, 2) >= kQueen && s(c, 3) == kNoCard && p(c, 2) == kJack &&
               (sidePlannedCurrentSuit() || isSuitNoted());
    });
    if (!found) return false;
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    return true;
}

bool mastersWouldSetContract() {
    AGlobal& g = sharedGlobal();
    std::int32_t total = 0;
    {
        CurSuitGuard keep;
        for (Suit c = kSpades; c <= kDiamonds; ++c) {
            g.curSuit = c;
            if (!holdsMasterCard()) continue;
            total += ourSideHonoursAllWin() ? 2 + (compareCardWithDummy() ? 1 : 0) : 1;
        }
    }
    return wouldSetContractWith(total);
}

bool dummyStrongForNotrumpRange() {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = seatNumber(g.dummyLetter);
    if (!inSeatRange(dummy)) return false;
    const std::int32_t points = g.seatHcp[dummy];
    return (points >= 11 && theirConvention("myT15_17")) ||
           (points >= 10 && theirConvention("myT16_18"));
}

bool chosenSuitUnbidOthersPlayed() {
    const AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    for (int k = 1; k <= 4; ++k) {
        if (g.auctionSuits[k] == c) return false;
    }
    int played = 0;
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        if (other != c && o(other, 4) != kNoCard) ++played;
    }
    return played >= 2;
}

bool findAceJackSuitOverWeakDummy() {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    const bool found = pickFirstSuitDirect([current](Suit c) {
        return c != current && s(c, 1) == kAce && s(c, 2) == kJack && s(c, 3) != kNoCard &&
               d(c, 1) <= 8 && d(c, 3) == kNoCard;
    });
    if (!found) return false;
    g.defencePlanSuit = g.chosenSuit;
    g.defencePlanSeat = g.curSeat;
    return true;
}

bool partnerBidLastOrSavedCall() {
    CallChars last{};
    ourLastBid(last);
    const char partner = partnerLetter();
    return last[kCallLetter] == partner || ourSavedCallA(3) == partner;
}

bool aceJackOverDummyKingTest() {
    const Suit c = sharedGlobal().curSuit;
    if (!inSuitRange(c)) return false;
    if (s(c, 1) != kAce || s(c, 3) != kJack || s(c, 4) == kNoCard) return false;
    if (d(c, 1) != kKing || d(c, 2) == kNoCard) return false;
    if (aceCount() != 1 || kingCount() > 1) return false;
    return partnerBidLastOrSavedCall();
}

bool findSecondAceKingSuit(std::int32_t& outSuit) {
    AGlobal& g = sharedGlobal();
    outSuit = 0;
    CurSuitGuard keep;
    {
        SeatsGuard seats;
        const Seat partner = partnerOf(g.curSeat);
        g.curSeat = partner;
        g.bidderSeat = partner;
        for (Suit c = kSpades; c <= kDiamonds && outSuit == 0; ++c) {
            g.curSuit = c;
            if (lengthWithDummy() == 7 && e(c, 3) == kNoCard && !sidePlannedCurrentSuit() &&
                ourSideDealtTopHonours(c, true)) {
                outSuit = c;
            }
        }
    }
    if (outSuit <= 0) return false;
    const Suit first = outSuit;
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        if (c == first) continue;
        g.curSuit = c;
        if (e(c, 6) != kNoCard && lengthWithDummy() >= 8 && !sidePlannedCurrentSuit() &&
            ourSideDealtTopHonours(c, true)) {
            g.chosenSuit = c;
            return true;
        }
    }
    return false;
}

bool findQueenThirdSuitNineCards() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit c) {
        return s(c, 3) == kQueen && s(c, 5) != kNoCard && s(c, 6) == kNoCard &&
               o(c, 1) == kNoCard && lengthWithDummy() == 9 && out(kJack) && s(c, 4) > p(c, 4) &&
               !partnerCanWinElsewhere(false);
    });
    if (!found) return false;
    g.chosenSuitMemo = g.chosenSuit;
    g.planMemoC[1] = partnerOf(g.curSeat);
    g.planMemoC[2] = g.chosenSuit;
    return true;
}

bool planQueenDoubletonOppositeTen() {
    AGlobal& g = sharedGlobal();
    Seat planned = kNoSeat;
    const bool found = pickFirstSuit([&planned, &g](Suit c) {
        if (!out(kAce) || lengthWithDummy() < 6) return false;
        if (p(c, 2) == kQueen && p(c, 3) == kNoCard && partnerLacksCardAtCount() &&
            s(c, 2) == kTen) {
            planned = partnerOf(g.curSeat);
            return true;
        }
        if (s(c, 2) == kQueen && s(c, 3) == kNoCard && nextCardIsSafe() && p(c, 2) == kTen) {
            planned = g.curSeat;
            return true;
        }
        return false;
    });
    if (!found) return false;
    g.planSuit = g.chosenSuit;
    g.planSeat = planned;
    return true;
}

void playWinnerSuitContinuation(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit x = keep.saved();
    const Suit w = g.lastTrickWinner.suit;
    g.curSuit = w;
    // The suit we have been running as the lead suit is left to its own rules.
    if (g.notrumpLeadSuit == w || !inSuitRange(w)) return;
    // Early in the suit with its master: cash it.
    if (o(w, 6) == kNoCard && holdsMasterCard()) {
        g.chosenSuit = w;
        commitPlayDecision(decided);
        return;
    }
    if (o(w, 6) == kNoCard || !opponentShowedOutOfCurrentSuit()) return;
    const bool rhoMarked = rhoSuitMark();
    const bool lhoMarked = lhoSuitMark();
    // The right-hand opponent is marked in it: play through it towards the seat's honours.
    const bool seatHonours =
        s(x, 1) >= kKing && (s(x, 2) == kJack || (s(x, 2) == kTen && p(x, 2) == kJack) ||
                             s(x, 3) == kJack || (s(x, 3) == kTen && p(x, 1) == kJack));
    if (rhoMarked && seatHonours && p(x, 1) != kNoCard && findSuitToCashOrEstablish(false) &&
        chooseLowestCardOfChosenSuit()) {
        decided = 1;
        g.playMemoI = x;
        g.chosenSuitMemo = x;
        g.suitChoiceFlags[1] = 1;
        return;
    }
    // The left-hand opponent is marked: lead the lead suit towards partner's honours.
    const bool partnerHonours =
        p(x, 1) >= kKing && (p(x, 2) == kJack || (p(x, 2) == kTen && s(x, 2) == kJack) ||
                             p(x, 3) == kJack || (p(x, 3) == kTen && s(x, 1) == kJack));
    if (lhoMarked && partnerHonours) {
        g.chosenSuit = g.notrumpLeadSuit;
        if (chooseLowestCardOfChosenSuit()) {
            g.playMemoI = x;
            g.chosenSuitMemo = x;
            g.suitChoiceFlags[1] = 1;
            decided = 1;
        }
    }
}

bool findSuitDummyWeakSeatHigh() {
    AGlobal& g = sharedGlobal();
    const Suit lastLed = g.lastTrick[1].suit;
    const Suit led = g.ledCardSuit;
    if (!inSuitRange(lastLed) || !inSuitRange(led) || lastLed == led) return false;
    Suit rest[2] = {kNoSuit, kNoSuit};
    int n = 0;
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        if (c != lastLed && c != led) rest[n++] = c;
    }
    for (int k = 0; k < 2; ++k) {
        const Suit strong = rest[k];
        const Suit weak = rest[1 - k];
        if (d(strong, 1) >= kKing && d(weak, 1) <= kJack && s(weak, 1) >= kKing &&
            s(weak, 2) != kNoCard) {
            g.chosenSuit = weak;
            return true;
        }
    }
    return false;
}

bool dummyTricksReachContract() {
    AGlobal& g = sharedGlobal();
    SeatsGuard seats;
    CurSuitGuard keep;
    const Suit x = keep.saved();
    const Suit longest = g.countedLongestSuit;
    g.curSeat = dummySeat();
    // Dummy's length in a suit it holds with the queen third.
    auto lengthOfSuit = [&g](Suit c) {
        g.curSuit = c;
        return dummyHeldCount(true);
    };
    std::int32_t count = 0;
    if (inSuitRange(longest) && longest != x && d(longest, 3) == kQueen) {
        count = lengthOfSuit(longest);
    }
    for (Suit c = kSpades; c <= kDiamonds; ++c) {
        const bool examined = (count == 0 && c != x) || (count > 0 && c != longest);
        if (!examined) continue;
        if (d(c, 3) == kQueen) {
            count = lengthOfSuit(c);
        } else if (d(c, 1) == kAce || d(c, 2) == kKing) {
            ++count;
        }
        if (d(c, 2) != kNoCard && d(c, 1) == kKing) ++count;
        if (d(c, 3) != kNoCard && d(c, 2) == kQueen) ++count;
        if (d(c, 4) != kNoCard) {
            if (d(c, 2) == kJack) ++count;
            if (d(c, 3) == kTen && d(c, 1) == kAce) ++count;
        }
    }
    return count + 1 >= g.callLevel - '0' + 6;
}
