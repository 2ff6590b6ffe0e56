// The entry values of the defending side's second call over their 1NT, its endings, and the
// suit finders its rule groups share.
#include <cstdint>

#include "engine/bidding/contested_second/contested_second_call_rules.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/notrump_defence/defence_advance_locals.h"
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"

namespace {

// The contested-call rules are choosing the call on the defence's behalf.
bool handOverRunning = false;

}  // namespace

// Bid and call are kept apart because our side's last call may be a double or redouble, and then
// caller holds a mark instead of a seat letter. The object is a snapshot: nothing here refreshes
// it after a later call.
DefenceCallValues::DefenceCallValues() {
    const CallChars bid = ourLastBidCopy();
    bidLevel = bid[kCallLevel];
    bidStrain = bid[kCallStrain];
    bidder = bid[kCallLetter];
    callLevel = ourLastCall(kCallLevel);
    callStrain = ourLastCall(kCallStrain);
    caller = ourLastCall(kCallLetter);
    // Fills held and also moves the current suit, so constructing this object changes shared
    // state.
    selectOurLastCallSuit(held);
    longest = longestSuit();
    length = longestSuitLength();
    tricks = playingTricksLongSuit();
    // Needs longest to be set already.
    longLetter = longestSuitLetter(longest);
}

bool DefenceCallValues::partnerIsCaller() const {
    return caller == partnerLetter();
}

bool DefenceCallValues::actingIsBidder() const {
    return bidder == sharedGlobal().actingLetter;
}

DefenceAdvance::DefenceAdvance(Flag& passFlag, char& strainBuffer)
    : pass(passFlag),
      strain(strainBuffer),
      entryStrain(strainBuffer),
      theirStrain(theirLastBidStrain()) {}

// callBidder holds either a seat letter or the doubled or redoubled mark, so this turns false once
// partner's bid has been doubled.
bool partnerMadeCurrentBid() { return sharedGlobal().callBidder == partnerLetter(); }

bool currentCallDoubled() { return sharedGlobal().callBidder == kDoubledMark; }

bool currentCallRedoubled() { return sharedGlobal().callBidder == kRedoubledMark; }

bool theirNotrumpWeak() { return theirConvention("myT12_14"); }

bool theirRecordedCallBlank() { return theirSavedCallA(kCallLetter) == kUnset; }

char longerMinorDiamondsOnTie() {
    return lengthOf(kClubLetter) > lengthOf(kDiamondLetter) ? kClubLetter : kDiamondLetter;
}

namespace {


}  // namespace

void defenceBid(DefenceAdvance& a, char strain) {
    // A blank strain leaves the flag alone, since defencePlainBid then turns the bid into a pass.
    if (namesStrain(strain)) sharedGlobal().bidDecidedFlag = 1;
    defencePlainBid(a, strain);
}

void defenceBidAt(DefenceAdvance& a, char level, char strain) {
    // Written before the strain is tested, so the level stays set even when the bid ends as a
    // pass.
    sharedGlobal().newBidLevel = level;
    defenceBid(a, strain);
}

// Unlike defenceBid, this makes the call without raising bidDecidedFlag.
void defencePlainBid(DefenceAdvance& a, char strain) {
    // A rule that finds no suit to name passes rather than leave the seat without a call.
    if (!namesStrain(strain)) {
        defencePass(a);
        return;
    }
    a.strain = strain;
    makeCall(strain);
    recordContractAsSideBid();
    saveContract();
}

void defencePass(DefenceAdvance& a) { a.pass = 1; }

void defenceHandOver(DefenceAdvance& a, bool copyContract) {
    // Raised only around the nested rules, so code they reach can ask
    // notrumpDefenceHandOverRunning who is choosing.
    handOverRunning = true;
    contestedSecondCallRules(a.strain);
    handOverRunning = false;
    // The mark is read after the rules have run, so a value they leave there decides whether the
    // contract is saved.
    if (copyContract && !sharedGlobal().keepContractMark) saveContract();
}

bool notrumpDefenceHandOverRunning() { return handOverRunning; }

char fourCardSuitAvoidingTheirs() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t theirs = (g.auctionFlagC || g.auctionFlagB)
                                    ? theirRecordedStrainCode()
                                    : strainIndex(theirLastBidStrain());
    // Takes the first suit that qualifies, not the longest: with four clubs and six diamonds it
    // returns clubs, unless clubs are theirs.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != theirs && lengthOfSuit(suit) >= 4) return strainChar(suit);
    }
    return kNoStrain;
}

char equalTwoSuiterBidSuit() {
    const char top = equalTwoSuiterTopSuit();
    if (top == '0') return kNoStrain;
    const char theirs = theirLastBidStrain();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const char letter = strainChar(suit);
        // Strain letters sort in bidding order, so the comparison asks for a suit ranking above
        // theirs. The lower suit is tried first: with spades on top and good hearts, hearts are
        // named over their diamonds, but over their hearts the search falls through to spades.
        if (letter != top && lengthOfSuit(suit) >= 5 && workRank(suit, 1) >= kJack &&
            letter > theirs) {
            return letter;
        }
    }
    if (top > theirs && cardOf(top, 1) >= kJack) return top;
    return kNoStrain;
}

namespace {

// The first suit (spades, hearts, clubs, diamonds) other than `skipA` and `skipB` with four
// cards, else three, two, one; 'b' none.
char firstHeldSuitSkipping(char skipA, char skipB) {
    // Length counts only up to four: four spades win over six diamonds, while four clubs win over
    // three spades.
    for (std::int32_t least = 4; least >= 1; --least) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            const char letter = strainChar(suit);
            if (letter != skipA && letter != skipB && lengthOfSuit(suit) >= least) return letter;
        }
    }
    return kNoStrain;
}

}  // namespace

// Returns true when the call has been settled here, by a bid or a pass. False means the contested
// rules decided and the caller still has to bid the strain left in chosen.
bool newSuitOverPartnersThreeLevelCall(DefenceAdvance& a, char& chosen) {
    if (sharedGlobal().auctionFlagB) {
        defencePass(a);
        return true;
    }
    chosen = kNoStrain;
    contestedNewSuitOrNotrump(a.decided, chosen);
    if (a.decided) return false;
    // longest is 0 on a tie, so the explicit test keeps a tie from matching a strain whose index
    // is also 0.
    if (!(partnerMadeCurrentBid() && a.longest != 0 && strainIndex(a.callStrain) == a.longest)) {
        defencePass(a);
        return true;
    }
    a.decided = 1;
    // If no other suit is held, the finder returns no strain and defenceBid passes.
    defenceBid(a, firstHeldSuitSkipping(a.callStrain, a.theirStrain));
    return true;
}
