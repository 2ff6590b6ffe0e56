#include "engine/play/opening_lead/partner_bid_leads.h"

#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/equal_length_pair.h"
#include "engine/play/opening_lead/lead_card_by_holding.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/opening_lead/opponents_system_lead.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/start_of_play_notes.h"

namespace {

Suit suitOf(char strain) {
    const std::int32_t index = strainIndex(strain);
    return inSuitRange(index) ? index : 0;
}

bool isMinor(Suit suit) {
    return suit == kClubs || suit == kDiamonds;
}

// The top three cards run from the ten or better.
bool topRunFromTen(Suit suit) {
    return seatRankIn(suit, 1) >= kTen && seatTopInSequence(suit, 3);
}

bool aceKingOnTop(Suit suit) {
    return seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) == kKing;
}

void leadChosen(Suit suit, int slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    setLead(suit, slot, decided);
}

// Step 1: the suit partner showed.
Suit partnersShownSuit() {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const CallChars ours = ourLastBidCopy();
    const char bs = ours[kCallStrain];
    const char as = ourSavedCallA(kCallStrain);
    const char theirLast = theirLastBid(kCallStrain);
    // Partner's first call in another strain.
    if (as != bs && as != kUnset && bs != kUnset && ourSavedCallA(kCallLetter) == partner) {
        return suitOf(as);
    }
    // Our double of their first suit: that suit.
    if (ourLastCall(kCallLetter) == kDoubledMark && theirSavedCallA(kCallStrain) == bs) {
        return suitOf(bs);
    }
    // Partner's conventional call over their major: the other major.
    if (bs == kUnset && ours[kCallLetter] == partner &&
        (theirLast == kHeartLetter || theirLast == kSpadeLetter)) {
        return theirLast == kHeartLetter ? kSpades : kHearts;
    }
    // Partner's Michaels cue bid: the major (or majors) it shows.
    if (g.michaelsBidderLetter() == partner) {
        switch (theirLast) {
            case kDiamondLetter:
            case kHeartLetter:
                return kSpades;
            case kClubLetter:
                return ourConvention("myMichaels2HigherF") ? 0 : kSpades;
            case kSpadeLetter:
                return kHearts;
            default:
                return 0;
        }
    }
    // Their two minors: our longer major of four or more.
    const char theirFirst = theirSavedCallA(kCallStrain);
    const bool twoMinors = isMinorLetter(theirLast) && isMinorLetter(theirFirst) && theirLast != theirFirst;
    const int spades = g.workSuitLengths[kSpades];
    const int hearts = g.workSuitLengths[kHearts];
    if (ourSideBidFlag() && twoMinors && (spades >= 4 || hearts >= 4)) {
        return spades > hearts ? kSpades : kHearts;
    }
    return ourLastBidStrainIfNotMine();
}

}  // namespace

void chooseLeadAfterMichaelsHigher(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat)) return;
    const char partner = partnerLetter();
    const CallChars ours = ourLastBidCopy();
    const bool partnerBidLast = ours[kCallLetter] == partner;
    Suit p = partnersShownSuit();
    explainBidMeaning();
    const Suit longest = longestSuit();

    // 2. Partner bid after their two suits: the first unbid suit the leader holds.
    const char aBy = theirSavedCallA(kCallLetter);
    const char aStrain = theirSavedCallA(kCallStrain);
    if (p == 0 && partnerBidLast && ourSideBidFlag() && isSetLetter(aBy) && aBy != 'Z' &&
        isSuitLetter(aStrain) && aStrain != theirLastBid(kCallStrain) && !g.auctionFlagB) {
        for (Suit suit = 1; suit <= 4 && p == 0; ++suit) {
            if (!isListedSuit(suit) && seatLengthIn(suit) > 0) p = suit;
        }
    }
    // 3. Ace-king of five or more: the ace.
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if (aceKingOnTop(suit) && seatLengthIn(suit) >= 5) leadChosen(suit, 1, decided);
    }
    // 4. Partner's suit: an honour sequence elsewhere beside a minor or a singleton, else the
    // card by the holding.
    if (!decided && inSuitRange(p)) {
        if (isMinor(p) || seatLengthIn(p) <= 1) {
            for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
                if (!isListedSuit(suit) && (aceKingOnTop(suit) || (isMinor(p) && topRunFromTen(suit)))) {
                    leadChosen(suit, 1, decided);
                }
            }
        }
        if (!decided) {
            g.curSuit = p;
            leadCardByHolding(decided);
            if (!decided) leadFromFourSmallCards(decided);
            if (!decided) chooseLeadCardInSuit(decided);
        }
    }
    // 5. Partner's suit by length (a singleton minor only when nothing else leads).
    const auto byLength = [&] {
        if (decided || !inSuitRange(p) || seatLengthIn(p) == 0 || !partnerBidLast) return;
        if (ours[kCallStrain] == kClubLetter && !ourConvention("myACOLF")) return;
        g.curSuit = p;
        if (!chooseLeadCardByLength(decided)) return;
        g.chosenSuit = p;
        g.curCardIndex = g.chosenCardIndex;
        const bool doubletonToQueen = seatLengthIn(p) == 2 && seatRankIn(p, 1) <= kQueen;
        if (seatTopInSequence(p, 3) || doubletonToQueen) g.curCardIndex = 1;
    };
    const bool singletonMinor = isMinor(p) && seatLengthIn(p) == 1;
    if (!singletonMinor) byLength();
    // 6. A chosen lead from a run is its top; else two equal long suits, or a long run.
    if (decided) {
        g.chosenSuit = g.curSuit;
        if (seatTopInSequence(g.curSuit, 3)) {
            g.curCardIndex = 1;
            markSuitLedBySeat();
        }
    } else {
        if (hasEqualFiveOrSixCardPair()) chooseLeadFromEqualLongSuits(decided);
        if (!decided && inSuitRange(longest) && seatTopInSequence(longest, 3)) {
            leadChosen(longest, 1, decided);
        }
    }
    // 7. The long suit by its holding.
    bool toSingleton = false;
    if (!decided && inSuitRange(longest)) {
        g.curSuit = longest;
        leadCardByHolding(decided);
        if (decided) {
            g.chosenSuit = longest;
        } else {
            toSingleton = true;
        }
    }
    if (!decided && longest == 0 && singletonMinor) byLength();
    // 8. No long suit: the better of an equal pair.
    if (!decided && !toSingleton && longest == 0 && equalLengthSuitPair() != "xx") {
        const Suit s = chooseSuitOfEqualPair();
        const Rank s1 = seatRankIn(s, 1), s2 = seatRankIn(s, 2);
        if (inSuitRange(s) && seatLengthIn(s) > 0) {
            const bool interior = s1 >= kQueen && s2 >= kTen && s2 <= s1 - 2 &&
                                  seatRankIn(s, 3) == s2 - 1;
            leadChosen(s, interior ? 2 : 4, decided);
        }
    }
    // 9. Otherwise the lead by the opponents' system, which records its own card.
    if (!decided && !toSingleton) {
        chooseLeadByOpponentsSystem(decided);
        if (decided) return;
    }
    // 10. A singleton in partner's unbid suit.
    if (!decided && inSuitRange(p) && seatLengthIn(p) == 1 && !isListedSuit(p)) {
        leadChosen(p, 1, decided);
    }
    // 11. The lead is recorded.
    if (!decided) return;
    g.curSuit = g.chosenSuit;
    recordCardToPlay();
}

bool findNotedSuitHeld() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == keep.saved() || seatLengthIn(suit) == 0 || !g.suitFlagsF[suit]) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}
