// The opening lead against a suit contract after partner's bidding or a conventional call:
// a long suit after a high auction, partner's suit, a singleton in it, a trump when the
// auction asks for one, honour sequences, and the lead by auction type when nothing fits.
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_by_auction.h"
#include "engine/play/opening_lead/lead_by_auction_rules.h"
#include "engine/play/opening_lead/lead_card_by_holding.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/partners_suit_lead.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"

namespace {

struct ConventionalView {
    char bl = ' ', bs = ' ', bb = ' ';  // our side's last bid
    char al = ' ', as = ' ', ab = ' ';  // our side's saved call A
    char tl = ' ', ts = ' ';            // their last bid
    Suit longest = 0;
    Suit partnersSuit = 0;  // the suit of our side's last bid, 0 for none
    bool partnerBid = false;
    bool leaderBid = false;
};

ConventionalView readView() {
    const AGlobal& g = sharedGlobal();
    ConventionalView v;
    CallChars ours{};
    ourLastBid(ours);
    v.bl = ours[kCallLevel];
    v.bs = ours[kCallStrain];
    v.bb = ours[kCallLetter];
    v.al = ourSavedCallA(kCallLevel);
    v.as = ourSavedCallA(kCallStrain);
    v.ab = ourSavedCallA(kCallLetter);
    v.tl = theirLastBid(kCallLevel);
    v.ts = theirLastBid(kCallStrain);
    v.longest = longestSuit();
    const std::int32_t last = ourLastBidStrainIndex();
    v.partnersSuit = inSuitRange(last) ? last : kNoSuit;
    v.partnerBid = v.bb == partnerLetter() && isSetLetter(v.bb);
    v.leaderBid = v.bb == g.actingLetter && isSetLetter(v.bb);
    return v;
}

// Card n of a suit the leader holds: the cursor and chosenSuit on it, decided.
bool lead(Suit suit, int slot, Flag& decided) {
    if (!inSuitRange(suit) || slot < 1 || seatRankIn(suit, slot) == kNoCard) return false;
    setLead(suit, slot, decided);
    sharedGlobal().chosenSuit = suit;
    return true;
}

int dealtLength(Suit suit) {
    return inSuitRange(suit) ? sharedGlobal().workSuitLengths[suit] : 0;
}

bool isTrumps(Suit suit) {
    return suit == sharedGlobal().trumpSuit;
}

bool belowSlam() {
    return sharedGlobal().callLevel < '6';
}

// Both sides bid high and partner's suit lies below our long suit: lead from the long suit,
// the second card from a queen or better.
void leadLongSuitAfterHighAuction(const ConventionalView& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit l = v.longest;
    const Suit p = v.partnersSuit;
    if (!isLevelChar(v.tl) || v.tl < '3' || !isLevelChar(v.bl) || v.bl < '3') return;
    if (!inSuitRange(l) || dealtLength(l) < 5 || !inSuitRange(p)) return;
    const auto midCard = [](Rank r) { return r >= kSeven - 1 && r <= kJack; };
    if (!midCard(g.workHand[l][1].rank) && !midCard(g.workHand[l][2].rank)) return;
    if (topOf(p) != kAce || seatRankIn(p, 2) > kJack) return;
    if (!(v.bs > suitStrainLetter(l))) return;
    lead(l, topOf(l) >= kQueen ? 2 : 1, decided);
}

// Our side named a suit: the lead in partner's suit; a doubled game the leader doubled after
// a strong auction is attacked through its trumps instead.
void leadInOurSuit(const ConventionalView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (ourHighestSuitBid() == kNoStrain) return;
    leadInPartnersSuitRules(decided);
    if (!decided) return;
    const bool strongAuction =
        (isLevelChar(v.al) && v.al > '2') ||
        (isSetLetter(ourSavedCallD(kCallLetter)) && isLevelChar(ourSavedCallD(kCallLevel)) &&
         ourSavedCallD(kCallLevel) > '3');
    if (g.callBidder == kDoubledMark && belowSlam() && contractIsGame() && hasDoubled() &&
        strongAuction) {
        lead(g.trumpSuit, lowestSlot(g.trumpSuit), decided);
    }
}

// Partner bid a suit the leader holds one card of: the partner's-suit rules.
void leadSingleCardOfPartnersSuit(const ConventionalView& v, Flag& decided) {
    if (isSuitLetter(v.bs) && v.partnerBid && dealtLength(v.partnersSuit) == 1) {
        leadInPartnersSuitRules(decided);
    }
}

// Partner's strong or pre-emptive suit, held as a singleton beside a trump: lead it.
void leadSingletonInPartnersSuit(const ConventionalView& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!v.partnerBid) return;
    const char partner = partnerLetter();
    const bool jumpShift = (v.bl == '2' || v.bl == '3') && ourSeatMark() == partner &&
                           partnerMadeJumpShift();
    const bool benjaminDiamonds = v.bs == kDiamondLetter && ourConvention("myBenjF");
    const bool overTheirTwo = v.bs != kClubLetter && theirSideFlagFBit() && !benjaminDiamonds;
    if (!jumpShift && g.weakJumpOvercallLetter() != partner && !overTheirTwo) return;
    if (dealtLength(v.partnersSuit) == 1 && dealtLength(g.trumpSuit) >= 1) {
        lead(v.partnersSuit, 1, decided);
    }
}

// Partner's penalty double of a high contract, or a strong hand or auction on our side: a
// trump, the second from two or three, the fourth from four or more.
void leadTrumpWhenTheAuctionAsks(const ConventionalView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char eLevel = ourSavedCallE(kCallLevel);
    const bool partnersStrongE =
        isLevelChar(eLevel) && eLevel > '2' && ourSavedCallE(kCallLetter) == partnerLetter();
    const bool applies =
        (partnerHasDoubled() && g.callLevel >= '4') ||
        (g.bidderHcp >= 15 && ((isLevelChar(v.al) && v.al > '2') || partnersStrongE)) ||
        ((isOurStrongTwoBid() || ourStrongOpeningMark()) && g.callLevel > '3') ||
        (isSetLetter(v.ab) && isSetLetter(theirSavedCallA(kCallLetter)) &&
         isMajorLetter(g.callStrain) && g.callLevel == '5');
    const int trumps = dealtLength(g.trumpSuit);
    if (!applies || trumps < 2 || !belowSlam()) return;
    const bool cueBid = ourConvention("myMichaelsCueBF") && v.bl == '2' && v.tl == '1' &&
                        v.bs == v.ts;
    if (cueBid && ourHighestSuitBid() != kNoStrain) return;
    if (lead(g.trumpSuit, trumps >= 4 ? 4 : 2, decided)) {
        g.leadMemo = g.trumpSuit;
        g.defencePlanSuit = g.trumpSuit;
    }
}

// The leader's own notrump below their bid, the auction marked: the suit a transfer in our
// first call showed, by the lead-card table.
void leadTransferSuitOverOurNotrump(const ConventionalView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool ourNotrump = v.leaderBid && v.bs == kNotrumpLetter && (v.bl == '1' || v.bl == '2');
    if (!ourNotrump || !g.auctionFlagB || !isLevelChar(v.tl) || v.bl > v.tl) return;
    const Suit suit = suitOfStrainLetter(nextHigherSuitLetter());
    if (!inSuitRange(suit) || seatLengthIn(suit) == 0) return;
    g.curSuit = suit;
    leadCardByHolding(decided);
    if (!decided) leadFromFourSmallCards(decided);
    if (!decided) chooseLeadCardInSuit(decided);
}

// Partner's suit when the leader holds a card of it.
void leadPartnersSuit(const ConventionalView& v, Flag& decided) {
    if (isSuitLetter(v.bs) && v.partnerBid && dealtLength(v.partnersSuit) >= 1) {
        leadInPartnersSuitRules(decided);
    }
}

// What the honour-sequence step found, for the steps after it.
struct SequenceTake {
    Suit sequenceSuit = 0;  // the unbid suit headed by three in sequence
    Rank sequenceTop = 0;
    bool fromSequence = false;  // the lead is the sequence or the king-queen of their suit
    bool moved = false;         // moved to the singleton of partner's first suit
};

// Honour sequences: the top of three in sequence in an unbid suit, else the king from
// king-queen in their suit; a singleton of partner's first suit is preferred; else the ace
// from ace-king in an unbid suit.
SequenceTake leadHonourSequence(const ConventionalView& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    SequenceTake take;
    for (Suit suit = 1; suit <= 4 && take.sequenceSuit == 0; ++suit) {
        if (isListedSuit(suit) || isTrumps(suit)) continue;
        if (topOf(suit) >= kJack && seatTopInSequence(suit, 3)) {
            take.sequenceSuit = suit;
            take.sequenceTop = topOf(suit);
            lead(suit, 1, decided);
        }
    }
    if (take.sequenceTop != kAce && (take.sequenceSuit == 0 || take.sequenceTop <= kQueen)) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (suit == take.sequenceSuit || isTrumps(suit) || !isListedSuit(suit)) continue;
            if (topOf(suit) == kKing && seatRankIn(suit, 2) == kQueen) {
                lead(suit, 1, decided);
                break;
            }
        }
    }
    take.fromSequence = decided;
    if (decided) {
        const Suit first = suitOfStrainLetter(v.as);
        if (v.leaderBid && v.ab == partnerLetter() && inSuitRange(first) &&
            seatLengthIn(g.trumpSuit) > 0 && seatLengthIn(first) == 1) {
            take.moved = lead(first, 1, decided);
        }
        return take;
    }
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isListedSuit(suit) || isTrumps(suit)) continue;
        if (topOf(suit) == kAce && seatRankIn(suit, 2) == kKing) {
            lead(suit, 1, decided);
            break;
        }
    }
    return take;
}

// A singleton in partner's suit after a sequence headed by the king or lower, or nothing.
void leadSingletonOfPartnersSuit(const SequenceTake& take, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool modestSequence = take.fromSequence && !take.moved &&
                                topOf(g.chosenSuit) >= kJack && topOf(g.chosenSuit) <= kKing;
    if (!modestSequence && decided) return;
    const Suit kept = g.chosenSuit;
    if (pickSideSingleton() && ourLastBidStrainIfNotMine() == g.chosenSuit &&
        lead(g.chosenSuit, 1, decided)) {
        rememberLeadRankBySeatAndSuit();
        return;
    }
    g.chosenSuit = kept;
}

// Trump control and length in partner's suit: ruff the side singleton in an unbid suit.
void leadSingletonWithTrumpControl(const ConventionalView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const bool control = topOf(t) == kAce || (topOf(t) == kKing && seatLengthIn(t) >= 2);
    if (!belowSlam() || !control || seatLengthIn(v.partnersSuit) < 3) return;
    const Suit kept = g.chosenSuit;
    if (pickSideSingleton() && !isListedSuit(g.chosenSuit) && lead(g.chosenSuit, 1, decided)) {
        g.signalSuit = g.chosenSuit;
        recordSeatSuit();
        return;
    }
    g.chosenSuit = kept;
}

// They competed to three or more in the contract strain over our one-level bid: a low trump.
void leadLowTrumpAgainstTheirCompetition(const ConventionalView& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!belowSlam() || decided) return;
    const bool partnerCalled =
        v.ab == partnerLetter() ||
        ((g.callLevel == '1' || g.callLevel == '2') && ourSideBidFlag() && !isSetLetter(v.ab));
    const Suit t = g.trumpSuit;
    if (partnerCalled && seatLengthIn(t) >= 2 && seatRankIn(t, 2) <= kTen && isLevelChar(v.tl) &&
        v.tl >= '3' && v.ts == g.callStrain && v.bl == '1') {
        lead(t, lowestSlot(t), decided);
    }
}

}  // namespace

void chooseLeadAfterConventionalBid(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    g.chosenSuit = 0;
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return;
    g.trumpContract = 1;
    const ConventionalView v = readView();

    // A long suit after a high auction.
    leadLongSuitAfterHighAuction(v, decided);
    // Our side's suit by the partner's-suit rules; a trump against a doubled strong game.
    if (!decided) leadInOurSuit(v, decided);
    // One card of partner's suit.
    if (!decided) leadSingleCardOfPartnersSuit(v, decided);
    // A singleton in partner's strong or pre-emptive suit.
    if (!decided) leadSingletonInPartnersSuit(v, decided);
    // A trump when the auction asks for one.
    if (!decided) leadTrumpWhenTheAuctionAsks(v, decided);
    // The transfer suit over the leader's own notrump.
    if (!decided) leadTransferSuitOverOurNotrump(v, decided);
    // Partner's suit.
    if (!decided) leadPartnersSuit(v, decided);
    // Honour sequences.
    SequenceTake take;
    if (!decided) take = leadHonourSequence(v, decided);
    // A singleton in partner's suit rather than a modest sequence.
    leadSingletonOfPartnersSuit(take, decided);
    // A side singleton to ruff with trump control.
    leadSingletonWithTrumpControl(v, decided);
    // A low trump against their competition.
    leadLowTrumpAgainstTheirCompetition(v, decided);

    // A jack-headed sequence, or no lead yet: partner's suit is asked again.
    const bool jackSequence = take.sequenceSuit != 0 && take.sequenceTop == kJack;
    if (jackSequence || !decided) {
        decided = 0;
        leadInPartnersSuitRules(decided);
        if (decided) {
            if (jackSequence && seatLengthIn(take.sequenceSuit) >= 4 &&
                seatLengthIn(g.curSuit) <= 3) {
                lead(take.sequenceSuit, 1, decided);
            }
        } else if (jackSequence) {
            lead(take.sequenceSuit, 1, decided);
        } else {
            chooseOpeningLeadByAuction(decided);
            return;
        }
    }
    if (!decided) return;
    g.chosenSuit = g.curSuit;
    recordCardToPlay();
}
