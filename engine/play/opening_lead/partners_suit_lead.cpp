#include "engine/play/opening_lead/partners_suit_lead.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_card_by_holding.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

namespace {

Suit suitOfLetter(char strain) {
    const std::int32_t index = strainIndex(strain);
    return inSuitRange(index) ? index : 0;
}

bool holdsTrump() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && seatLengthIn(g.trumpSuit) > 0;
}

// Partner bid our side's last suit, we match the opponents' last strain, and partner carries
// the side's seat mark: partner's suit speaks for itself.
bool partnerBidTheirStrainWithMark(char theirStrain) {
    const CallChars ours = ourLastBidCopy();
    const char partner = partnerLetter();
    return ours[kCallStrain] == theirStrain && ours[kCallLetter] == partner &&
           ourSeatMark() == partner;
}

// Rule 6: from ace without the king (three at most) in partner's last suit, switch to the top
// of an unlisted honour sequence.
void switchFromAceInPartnersSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit lead = g.curSuit;
    if (!inSuitRange(lead)) return;
    const CallChars ours = ourLastBidCopy();
    if (ours[kCallLetter] != partnerLetter() || strainIndex(ours[kCallStrain]) != lead) return;
    if (seatRankIn(lead, 1) != kAce || seatRankIn(lead, 2) == kKing || seatLengthIn(lead) > 3 ||
        longestSuit() == 0) {
        return;
    }
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != lead && !isListedSuit(suit) && seatRankIn(suit, 1) >= kTen &&
            seatTopTwoTouch(suit)) {
            return setLead(suit, 1, decided);
        }
    }
}

// Rules 1 to 5.
void leadFirstRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = g.curSuit;
    const Suit trumps = g.trumpSuit;
    const char s1 = theirLastBid(kCallStrain);
    const char b1 = theirLastBid(kCallLetter);
    const char sA = theirSavedCallA(kCallStrain);
    const char bA = theirSavedCallA(kCallLetter);

    // 1. Partner doubled their game after our jump: a trump to cut the ruffs.
    if (inSuitRange(p) && s1 != sA && holdsTrump() && isGameContract() &&
        partnerHasDoubled() && g.callLevel <= '5' &&
        (ourSideMadeJumpBid() || partnerMadeJumpShift()) &&
        (rhoIsPassedHand() || lhoIsPassedHand())) {
        return setLead(trumps, seatLengthIn(trumps), decided);
    }
    // 2. Partner's suit by its holding; else a side ace doubleton beside the trump ace.
    if (inSuitRange(p)) {
        leadCardByHolding(decided);
        if (decided) return;
        const bool trumpAceGuarded = holdsTrump() && seatRankIn(trumps, 1) == kAce &&
                                     seatLengthIn(trumps) >= 2;
        if (seatRankIn(p, 1) != kAce && s1 != kNotrumpLetter && sA != kNotrumpLetter &&
            trumpAceGuarded && aceCount() >= 2 && findSideAceDoubleton()) {
            return setLead(g.chosenSuit, 1, decided);
        }
    }
    // 3. Their single suit raised: draw trumps from ace or king, planning to go on.
    const Rank t1 = seatRankIn(trumps, 1);
    const int tn = holdsTrump() ? seatLengthIn(trumps) : 0;
    const bool smallTrumpsUnderHonour = (tn == 2 || tn == 3) && seatRankIn(trumps, 2) <= kTen &&
                                        (t1 == kAce || (t1 == kKing && tn == 3));
    if (inSuitRange(p) && s1 != kNotrumpLetter && sA == s1 && ourHighestSuitBid() != kNoStrain &&
        bA != b1 && smallTrumpsUnderHonour && seatLengthIn(p) >= 3 &&
        !partnersSuitIsDoubletonWithTrump()) {
        setLead(trumps, t1 == kAce && tn == 2 ? 1 : 3, decided);
        g.defencePlanSuit = trumps;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        return;
    }
    // 4. Touching honours in partner's suit: the top.
    if (inSuitRange(p) && seatRankIn(p, 1) >= kTen && seatTopTwoTouch(p)) {
        return setLead(p, 1, decided);
    }
    // 5. Partner's suit by four small or the card in the suit; a singleton or an unbid
    // doubleton beside it first.
    choosePartnersSuitForLead();
    const Suit q = g.curSuit;
    if (!inSuitRange(q)) return;
    leadFromFourSmallCards(decided);
    if (decided) return;
    chooseLeadCardInSuit(decided);
    if (!decided) return;
    const int partnersCard = g.curCardIndex;
    const Rank q1 = t1;
    const bool goodTrumps = holdsTrump() &&
                            (q1 == kAce || (q1 == kKing && tn >= 2) ||
                             (q1 == kQueen && seatRankIn(trumps, 2) == kJack &&
                              seatRankIn(trumps, 3) == kTen));
    if (seatLengthIn(q) >= 2 && pickSideSingleton() && goodTrumps) {
        return setLead(g.chosenSuit, 1, decided);
    }
    const Suit doubleton = suitOfLetter(doubletonSuitChar());
    if (doubleton != 0 && strainChar(doubleton) != g.callStrain && !isListedSuit(doubleton) &&
        seatLengthIn(doubleton) > 0) {
        return setLead(doubleton, 1, decided);
    }
    setLead(q, partnersCard, decided);
}

// Rules 7 to 12, tried when the first rules gave no lead.
void leadLaterRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit p = g.curSuit;
    const Suit trumps = g.trumpSuit;
    const char s1 = theirLastBid(kCallStrain);
    const int pn = inSuitRange(p) ? seatLengthIn(p) : 0;
    const Rank p1 = inSuitRange(p) ? seatRankIn(p, 1) : kNoCard;

    // 7. Ace-headed strength in partner's suit; partner's doubleton when we hold no master.
    if (inSuitRange(p)) {
        if (p1 == kAce && pn >= 3 && seatRankIn(p, 2) >= kJack) return setLead(p, 1, decided);
        if (doubletonSuitChar() == strainChar(p) && strainChar(p) != g.callStrain &&
            p1 <= kQueen && !isListedSuit(p) && !findSuitWithMaster(false, false)) {
            return setLead(p, 1, decided);
        }
    }
    // 8. Q-J-T or A-K elsewhere; a singleton while holding a trump.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != p && suit != trumps && seatRankIn(suit, 1) == kQueen &&
            seatTopInSequence(suit, 3)) {
            return setLead(suit, 1, decided);
        }
    }
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != p && suit != trumps && seatRankIn(suit, 1) == kAce &&
            seatRankIn(suit, 2) == kKing) {
            return setLead(suit, 1, decided);
        }
    }
    {
        const Suit saved = g.chosenSuit;
        if (pickSideSingleton() && g.chosenSuit != p && holdsTrump()) {
            return setLead(g.chosenSuit, 1, decided);
        }
        g.chosenSuit = saved;
    }
    if (!inSuitRange(p)) return;
    // 9. Partner's long suit beside four trumps to the ace; partner's doubleton with a trump.
    if (pn >= 4 && p1 >= kQueen && workHandLength(trumps) >= 4 && workHandRank(trumps, 1) == kAce &&
        g.trumpContract) {
        return setLead(p, 1, decided);
    }
    const bool partnerSpeaksForSuit = partnerBidTheirStrainWithMark(s1);
    if (pn > 0 && p1 != kAce && !partnerSpeaksForSuit && partnersSuitIsDoubletonWithTrump()) {
        return setLead(g.chosenSuit, 1, decided);
    }
    // 10. The queen from a short holding after partner's one-level overcall of their suit.
    const CallChars ours = ourLastBidCopy();
    if (ours[kCallLevel] == '1' && p1 == kQueen && pn <= 3 && s1 == g.callStrain &&
        ours[kCallLetter] == partnerLetter() && theirSavedCallD(kCallStrain) == s1 &&
        theirSeatMark() == rhoSeatLetter() && theirSavedCallA(kCallStrain) == kNotrumpLetter &&
        theirSavedCallA(kCallLevel) >= '2' && isLevelChar(theirSavedCallA(kCallLevel))) {
        return setLead(p, 1, decided);
    }
    // 11. Partner's suit by length.
    const Suit ourHighest = strainIndex(ourHighestSuitBid());
    const bool ownFiveLevelSacrifice =
        theirSavedCallA(kCallLetter) == kUnset && g.callLevel == '5' && inSuitRange(ourHighest) &&
        seatLengthIn(ourHighest) >= 5 && ourSavedCallA(kCallLevel) == '4' &&
        ourSavedCallA(kCallStrain) == ourHighestSuitBid();
    if (pn > 0 && p1 != kAce && !partnerSpeaksForSuit && !ownFiveLevelSacrifice &&
        !hasOtherShortTenHighSuit() && chooseLeadCardByLength(decided)) {
        g.curCardIndex = g.chosenCardIndex;
        const bool threeSmall = pn == 3 && p1 <= kNine;
        const bool strongLong = pn >= 5 && p1 >= kKing && ours[kCallLevel] >= '2' &&
                                isLevelChar(ours[kCallLevel]) && g.bidderHcp <= 5 &&
                                ourSeatMark() == partnerLetter();
        if (p == ourHighest && (threeSmall || strongLong)) g.curCardIndex = 1;
        g.curSuit = p;
        return;
    }
    // 12. The ace of an ace-headed suit with a second card.
    if (p1 == kAce && pn >= 2) setLead(p, 1, decided);
}

}  // namespace

void leadInPartnersSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    const bool decidedOnEntry = decided != 0;
    if (!decidedOnEntry) {
        choosePartnersSuitForLead();
        g.chosenSuit = g.curSuit;
        leadFirstRules(decided);
    }
    if (decided) {
        // 6. After the first rules only.
        switchFromAceInPartnersSuit(decided);
    } else {
        leadLaterRules(decided);
    }
    if (decided) {
        g.chosenSuit = g.curSuit;
        g.chosenCardIndex = g.curCardIndex;
    }
}

void choosePartnersSuitForLead() {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const CallChars ours = ourLastBidCopy();
    const char str = ours[kCallStrain];
    const char by = ours[kCallLetter];
    char a2 = ourSavedCallA(kCallStrain);
    char a3 = ourSavedCallA(kCallLetter);
    const char x = g.michaelsBidderLetter();
    const bool sideBid = ourSideBidFlag() != 0;

    Suit result = -1;  // -1 until a rule answers
    // 1. Without a first call of ours, read our saved call D.
    if (a2 == kUnset && isStrainChar(str) && sideBid) {
        a2 = ourSavedCallD(kCallStrain);
        a3 = ourSavedCallD(kCallLetter);
    }
    if (str == kUnset) {
        // 2. A conventional last bid: partner's first suit, or the major over their highest.
        const char highest = theirHighestSuitBid();
        if (sideBid && a3 == partner) {
            result = suitOfLetter(a2);
        } else if (sideBid && by == partner && (highest == kHeartLetter || highest == kSpadeLetter)) {
            result = highest == kSpadeLetter ? kHearts : kSpades;
        }
    }
    if (result < 0 && x == kUnset && str == kNotrumpLetter && a3 != by && a3 == partner &&
        ourSideBidStayman() &&
        (ourSavedCallD(kCallLetter) == kUnset || ourSavedCallD(kCallLetter) == kDoubledMark)) {
        result = g.curSuit;  // 3. after our Stayman: keep the suit
    }
    const bool aAndStrSet = a2 != str && a2 != kUnset && str != kUnset;
    if (result < 0 && x != g.actingLetter && aAndStrSet && a3 != by && a3 == partner) {
        result = suitOfLetter(a2);  // 4. partner's first suit
    }
    if (result < 0 && g.auctionCharsA[3] == partner) {
        result = suitOfLetter(g.auctionCharsA[2]);  // 5. partner's marked suit
    }
    if (result < 0 && aAndStrSet && a3 == by && str != kNotrumpLetter &&
        seatLengthIn(suitOfLetter(str)) == 0) {
        result = suitOfLetter(a2);  // 6. void in our last suit: our first
    }
    if (result < 0) {
        // 7. The Michaels bidder's first suit, else partner's last suit.
        if (x == g.actingLetter) {
            result = a2 == kUnset ? g.curSuit : suitOfLetter(a2);
        } else {
            result = ourLastBidStrainIfNotMine();
        }
    }
    // 8. Our side's highest suit when nothing else names one.
    if (result <= 0 && ourHighestSuitBid() != kNoStrain) result = ourHighestSuitBidIndex();
    g.curSuit = inSuitRange(result) ? result : 0;
}

bool findSideAceDoubleton() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        if (seatLengthIn(suit) == 2 && seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) <= kJack) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool hasUnbidSuitTopTouchingFromQueen() {
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        sharedGlobal().curSuit = suit;
        if (!isListedSuit(suit) && seatRankIn(suit, 1) >= kQueen && seatTopTwoTouch(suit)) {
            return true;
        }
    }
    return false;
}
