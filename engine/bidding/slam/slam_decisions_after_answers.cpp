// The asker's slam decisions after partner's 5NT or six-level bid and after partner's answer to
// our ace ask over an opponent's intervention, and the choice of the slam's strain they fall
// back on. Each rule list is taken in order; the first rule that holds decides.
#include "engine/bidding/slam/slam_decisions_after_answers.h"

#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The values the rules read once at the start of the turn, for the acting seat's side.
struct AnswerValues {
    char agreed = kNoStrain;     // I: the agreed suit, 'b' none
    char partnerLevel = kUnset;  // partner's last call: level and strain (w, 'b' after a pass)
    char partnerStrain = kNoStrain;
    bool partnerDoubled = false;  // partner's last call was a double
    CallChars lastBid{};          // LB: our side's last bid (level, strain, bidder)
    std::int32_t aces = 0;        // a
    std::int32_t kings = 0;       // kings first or second in a suit
};

AnswerValues readAnswerValues() {
    AnswerValues v;
    v.agreed = ourHighestSuitBid();
    v.partnerLevel = ourLastCall(kCallLevel);
    v.partnerStrain = ourLastCall(kCallStrain);
    v.partnerDoubled = ourLastCall(kCallLetter) == kDoubledMark;
    v.lastBid = ourLastBidCopy();
    v.aces = aceCount();
    v.kings = kingCount();
    return v;
}

bool lastBidByPartner(const AnswerValues& v) {
    return isSeatLetter(v.lastBid[kCallLetter]) && v.lastBid[kCallLetter] == partnerLetter();
}

bool lastBidByActingSeat(const CallChars& lastBid) {
    return isSeatLetter(lastBid[kCallLetter]) &&
           lastBid[kCallLetter] == sharedGlobal().actingLetter;
}

// The acting seat asked the last 4NT.
bool actingSeatAskedFourNotrump() {
    const AGlobal& g = sharedGlobal();
    return isSeatLetter(g.auctionLetterPair[2]) && g.auctionLetterPair[2] == g.actingLetter;
}

// The queen of the agreed suit, or more trumps than the auction has shown.
bool queenOrLength() {
    return holdsAgreedSuitQueen() || holdsExtraAgreedSuitLength(9);
}

// The king first or second in the suit of partner's last call (never in notrump).
bool kingInPartnersSuit(const AnswerValues& v) {
    return isSuitLetter(v.partnerStrain) && kingFirstOrSecond(strainIndex(v.partnerStrain));
}

// The strictly longest suit as a letter; 'b' when the longest length is shared.
char longSuitLetter() {
    const std::int32_t longest = longestSuit();
    return longest == 0 ? kNoStrain : strainChar(longest);
}

// Seven of the agreed suit as it stood at the start, ending the conversation. With no suit
// agreed the grand slam is in the strain of partner's 5NT or six-level bid, so that the call is
// a real one.
void bidSeven(const AnswerValues& v, Flag& decided, char& strain) {
    sharedGlobal().newBidLevel = '7';
    strain = v.agreed != kNoStrain ? v.agreed : v.partnerStrain;
    endSlamConversation(decided);
}

// Two aces facing partner's 5NT or six-level bid.
void overFiveNotrumpWithTwoAces(const AnswerValues& v, Flag& decided, Flag& pass, char& strain) {
    const AGlobal& g = sharedGlobal();
    // 2.1. Partner's 5NT, the trump queen (or extra length) and four kings, or three with a
    // singleton: seven.
    if (v.partnerStrain == kNotrumpLetter && queenOrLength() &&
        (v.kings == 4 || (v.kings == 3 && hasSingleton()))) {
        bidSeven(v, decided, strain);
        return;
    }
    // 2.2. Partner's strong hand bid six clubs under Roman Key Card: the trump queen without
    // the king, and three kings, or two with none in partner's suit: seven.
    if (lastBidByPartner(v) && g.bidderHcp >= 20 && v.partnerLevel == '6' &&
        v.partnerStrain == kClubLetter && queenOrLength() && !holdsKingInOurHighestSuit() &&
        (v.kings >= 3 || (v.kings == 2 && !kingInPartnersSuit(v))) && ourConvention("myRKCF")) {
        bidSeven(v, decided, strain);
        return;
    }
    // 2.3. Otherwise the strain of the slam.
    placeSlamStrain(pass, decided, strain);
}

// One ace facing partner's 5NT or six-level bid.
void overFiveNotrumpWithOneAce(const AnswerValues& v, Flag& decided, Flag& pass, char& strain) {
    AGlobal& g = sharedGlobal();
    const char longSuit = longSuitLetter();
    const std::int32_t longLength = longestSuitLength();
    // 1.1. Partner's 5NT, two kings, a singleton, and the trump king with the queen (or extra
    // length): seven.
    if (v.partnerStrain == kNotrumpLetter && v.kings >= 2 && hasSingleton() &&
        holdsKingInOurHighestSuit() && queenOrLength()) {
        bidSeven(v, decided, strain);
        return;
    }
    // 1.2. Partner's six of the agreed suit and our seven-card trump suit with its king, two
    // kings and a singleton: seven of it.
    const char lastBidStrain = v.lastBid[kCallStrain];
    const bool minorOrNone =
        isMinorLetter(lastBidStrain) || !isSetLetter(lastBidStrain) || lastBidStrain == kNoStrain;
    if (v.partnerStrain == v.agreed &&
        (minorOrNone || lastBidStrain != v.partnerStrain || longLength >= 8 ||
         ourConvention("myACOLF")) &&
        longSuit == v.partnerStrain && longLength >= 7 && v.kings >= 2 && hasSingleton() &&
        holdsKingInOurHighestSuit()) {
        g.newBidLevel = '7';
        strain = v.partnerStrain;
        endSlamConversation(decided);
        return;
    }
    // 1.3. Partner's 5NT over our 4NT, and a long suit of our own worth ten tricks with the ten
    // fifth and a singleton beside it: six of our suit.
    if (v.partnerLevel == '5' && v.partnerStrain == kNotrumpLetter &&
        actingSeatAskedFourNotrump() && hasSingleton() && longLength >= 6 &&
        longLength + playingTricksLongSuit() > 10 && cardOf(longSuit, 5) == kTen &&
        longSuit != v.agreed && theirSideFlagFBit() && g.bidderPoints > 14) {
        g.newBidLevel = '6';
        strain = longSuit;
        endSlamConversation(decided);
        return;
    }
    // 1.4. Otherwise the strain of the slam.
    placeSlamStrain(pass, decided, strain);
}

// Three or four aces facing partner's 5NT or six-level bid.
void overFiveNotrumpWithThreeOrFourAces(const AnswerValues& v, Flag& decided, Flag& pass,
                                        char& strain) {
    const char lastBidStrain = v.lastBid[kCallStrain];
    const std::int32_t stage = ourStage();
    // 3.1. Partner's suit bid, three kings, and our first singleton not in partner's suit: at
    // stage 3 partner's suit becomes the agreed suit; then seven with the king second in it, or
    // with the trump king and queen; otherwise the strain of the slam.
    if (v.kings >= 3 && lastBidStrain != kNotrumpLetter && lastBidByPartner(v) &&
        (stage == 3 || v.agreed != kNoStrain) && suitWithLength(1) != v.partnerStrain) {
        if (stage == 3) raiseOurHighestSuitBid(lastBidStrain);
        if (cardOf(lastBidStrain, 2) == kKing ||
            (holdsKingInOurHighestSuit() && holdsAgreedSuitQueen())) {
            bidSeven(v, decided, strain);
            return;
        }
        placeSlamStrain(pass, decided, strain);
        return;
    }
    // 3.2. Seven with all four kings; with three, the trump queen (or extra length) and no king
    // in partner's suit or a singleton while our first void is elsewhere; or with four aces in
    // a two-over-one auction where our own bid stands.
    const bool threeKingsWithQueen =
        v.kings == 3 && queenOrLength() &&
        (!kingInPartnersSuit(v) || (hasSingleton() && suitWithLength(0) != v.partnerStrain));
    const bool fourAcesTwoOverOne = v.aces == 4 && v.agreed != kNoStrain &&
                                    ourSideMadeTwoOverOne() && lastBidByActingSeat(v.lastBid);
    if (v.kings == 4 || threeKingsWithQueen || fourAcesTwoOverOne) {
        bidSeven(v, decided, strain);
        return;
    }
    placeSlamStrain(pass, decided, strain);
}

// 5NT asking for kings, noting the aces the side now counts on.
void askForKings(std::int32_t acesShown, Flag& decided, char& strain) {
    sharedGlobal().newBidLevel = '5';
    strain = kNotrumpLetter;
    setAcesShown(acesShown);
    decided = 1;
    setSlamAskStep1();
}

// Six of the agreed suit, ending the conversation.
void sixOfAgreedSuit(char agreed, Flag& decided, char& strain) {
    sharedGlobal().newBidLevel = '6';
    strain = agreed;
    endSlamConversation(decided);
}

// The suit two above the opponents' suit, stepping over notrump: partner's answer showing three
// aces (c to h, d to s, h to c, s to d); 'b' when they bid no suit.
char twoSuitsAbove(char suit) {
    return nextSuitUp(nextSuitUp(suit));
}

// The first void or the first singleton (spades, hearts, clubs, diamonds) is in `suit`.
bool firstShortnessIn(char suit) {
    return suit == suitWithLength(0) || suit == suitWithLength(1);
}

// One ace over the intervention.
void interferenceWithOneAce(const AnswerValues& v, char theirs, Flag& decided, char& strain) {
    // 1.1. Partner showed three aces with the suit two above theirs, and we hold shortness:
    // ask for kings, noting partner's three aces.
    const char twoAbove = twoSuitsAbove(theirs);
    if (isSuitLetter(twoAbove) && v.partnerStrain == twoAbove && !v.partnerDoubled &&
        shortSomewhere()) {
        askForKings(3, decided, strain);
        return;
    }
    // 1.2. Partner bid, our trump king and our shortness in their suit: six of our suit.
    if (v.agreed != kNoStrain && v.partnerStrain != kNoStrain && holdsKingInOurHighestSuit() &&
        !v.partnerDoubled && firstShortnessIn(theirs)) {
        sharedGlobal().newBidLevel = '6';
        strain = v.agreed;
        decided = 1;
    }
}

// Two aces over the intervention.
void interferenceWithTwoAces(const AnswerValues& v, char theirs, Flag& decided, char& strain) {
    // 2.1. Partner bid a suit (one ace or more): ask for kings, counting four aces.
    if (v.partnerStrain != kNoStrain && !v.partnerDoubled) {
        askForKings(4, decided, strain);
        return;
    }
    // 2.2. Partner doubled (no ace) and we have no shortness: two aces between us.
    if (v.partnerDoubled && !shortSomewhere()) {
        setAcesShown(2);
        return;
    }
    // 2.3. Partner passed, or doubled while we are short: with a singleton below the ace in
    // their suit facing the double two aces between us; otherwise six of our suit.
    if (v.partnerDoubled && v.aces < 3 && isSetLetter(theirs) && suitWithLength(1) == theirs &&
        cardOf(theirs, 1) != kAce) {
        setAcesShown(2);
        return;
    }
    setAcesShown(3);
    sixOfAgreedSuit(v.agreed, decided, strain);
}

// Three aces over the intervention.
void interferenceWithThreeAces(const AnswerValues& v, char theirs, Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    const bool partnerPassed = v.partnerStrain == kNoStrain && !v.partnerDoubled;
    // 3.1. Partner passed with one ace after his own bid: every ace between us, 22 points, at
    // most one card in their suit, the king and queen of trumps in our long suit worth four
    // tricks: seven.
    if (lastBidByPartner(v) && partnerPassed && g.combinedPoints > 21 && v.agreed != kNoStrain &&
        isSetLetter(theirSeatMark()) && lengthOf(theirs) <= 1 && holdsKingInOurHighestSuit() &&
        holdsAgreedSuitQueen() && longSuitLetter() == v.agreed && playingTricksLongSuit() > 3) {
        setAcesShown(3);
        bidSeven(v, decided, strain);
        return;
    }
    // 3.2. Partner passed with one ace: ask for kings, counting four aces.
    if (partnerPassed) {
        askForKings(4, decided, strain);
        return;
    }
    // 3.3. No shortness: six of our suit when partner made our last bid and we have 20 points
    // between us; otherwise nothing yet.
    if (!shortSomewhere()) {
        if (lastBidByPartner(v) && g.combinedPoints >= 20 && v.agreed != kNoStrain) {
            setAcesShown(3);
            sixOfAgreedSuit(v.agreed, decided, strain);
        }
        return;
    }
    // 3.4. A void or a singleton: ask for kings, counting three aces.
    askForKings(3, decided, strain);
}

}  // namespace

void decideOverFiveNotrumpOrSix(Flag& decided, Flag& pass, char& strain) {
    pass = 0;
    const AnswerValues v = readAnswerValues();
    switch (v.aces) {
        case 2:
            overFiveNotrumpWithTwoAces(v, decided, pass, strain);
            return;
        case 1:
            overFiveNotrumpWithOneAce(v, decided, pass, strain);
            return;
        case 3:
        case 4:
            overFiveNotrumpWithThreeOrFourAces(v, decided, pass, strain);
            return;
        default:
            placeSlamStrain(pass, decided, strain);
            return;
    }
}

void placeSlamStrain(Flag& pass, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char agreed = ourHighestSuitBid();
    const char partners = ourLastCall(kCallStrain);
    const CallChars lastBid = ourLastBidCopy();
    const char longSuit = longSuitLetter();
    const std::int32_t longLength = longestSuitLength();
    const std::int32_t longTricks = longLength + playingTricksLongSuit();
    // 1. After our strong two, with partner's answer not the strong one and saved call A in a
    // longer suit than saved call E: A's strain at the cheapest level, nothing decided.
    const char callA = ourSavedCallA(kCallStrain);
    const char callE = ourSavedCallE(kCallStrain);
    if (agreed != kNoStrain && lastBidByActingSeat(lastBid) && isOurStrongTwoBid() &&
        !partnerBidMeaning() && callA != callE &&
        suitLengthByLetter(callA) > suitLengthByLetter(callE)) {
        strain = callA;
        g.newBidLevel = '1';
        return;
    }
    // 2. Partner's call is in the agreed suit, or, with none agreed, in our long suit at stage 3
    // with at most one ace: pass.
    if (partners == agreed || (agreed == kNoStrain && longSuit != kNoStrain &&
                               longSuit == partners && ourStage() == 3 && aceCount() <= 1)) {
        pass = 1;
        return;
    }
    // 3. No agreed suit: our own seven-card suit worth ten tricks at the cheapest level.
    if (agreed == kNoStrain) {
        if (longLength < 7 || longTricks < 10) return;
        strain = longSuit;
        g.newBidLevel = '1';
        decided = 1;
        return;
    }
    // 4. The asker's own long suit worth twelve tricks, or a seven-card suit outside partner's
    // worth ten with the jack or better third, becomes the agreed suit (the level is the
    // caller's); otherwise the agreed suit at the cheapest level ends the conversation.
    const bool longSuitPlays =
        longTricks >= 12 || (longLength >= 7 && longSuit != partners && longTricks >= 10 &&
                             cardOf(longSuit, 3) >= kJack);
    if (actingSeatAskedFourNotrump() && longSuit != kNoStrain && longSuit != agreed &&
        longSuitPlays) {
        strain = longSuit;
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(longSuit);
        decided = 1;
        return;
    }
    strain = agreed;
    g.newBidLevel = '1';
    endSlamConversation(decided);
}

void decideAfterAnswerOverInterference(Flag& decided, Flag& pass, char& strain) {
    pass = 0;
    const AnswerValues v = readAnswerValues();
    const char theirs = theirLastBidStrain();
    switch (v.aces) {
        case 1:
            interferenceWithOneAce(v, theirs, decided, strain);
            break;
        case 2:
            interferenceWithTwoAces(v, theirs, decided, strain);
            break;
        case 3:
            interferenceWithThreeAces(v, theirs, decided, strain);
            break;
        case 4:
            // Four aces: ask for kings, whatever partner showed.
            askForKings(4, decided, strain);
            break;
        default:
            break;
    }
    if (decided) return;
    // Nothing decided: after partner's double pass when our suit ranks below theirs; otherwise
    // our suit at the cheapest level.
    const bool theirStrainAbove = isSuitLetter(v.agreed) &&
                                  namesStrain(theirs) &&
                                  v.agreed < theirs;
    if (v.partnerDoubled && theirStrainAbove) {
        pass = 1;
        return;
    }
    strain = v.agreed;
    sharedGlobal().newBidLevel = '1';
    decided = 1;
    setSlamAskStep1();
}
