// Cue-bid controls: choosing and recording cue bids, and the control tests of the slam rules.
#include "engine/bidding/framework/cue_bid_controls.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/work_hand_cards.h"

namespace {

constexpr char kNoCue = '0';

// The suit a strain letter names; 0 for notrump and anything else.
Suit suitOf(char letter) {
    const std::int32_t index = strainIndex(letter);
    return inSuitRange(index) ? index : kNoSuit;
}

// The hand's holding in a suit named by its letter (every test is false for no suit).
bool aceOn(char letter) {
    const Suit suit = suitOf(letter);
    return suit != kNoSuit && workRank(suit, 1) == kAce;
}
// Fewer than two cards.
bool shortIn(char letter) {
    const Suit suit = suitOf(letter);
    return suit != kNoSuit && workLength(suit) < 2;
}
bool voidIn(char letter) {
    const Suit suit = suitOf(letter);
    return suit != kNoSuit && workLength(suit) == 0;
}
bool kingOn(char letter) {
    const Suit suit = suitOf(letter);
    return suit != kNoSuit && workRank(suit, 1) == kKing;
}
// A second-round control: the king on top or second, or at most one card.
bool secondRoundControl(char letter) {
    const Suit suit = suitOf(letter);
    return suit != kNoSuit && (kingOn(letter) || shortIn(letter) || workRank(suit, 2) == kKing);
}
// A first-round control: the ace, or at most one card.
bool firstRoundControl(char letter) {
    return aceOn(letter) || shortIn(letter);
}

// The control bytes, kept spades, hearts, diamonds, clubs; 0 for a letter that names no suit.
Flag firstFlag(char letter) {
    const Suit suit = suitOf(letter);
    return suit == kNoSuit ? 0 : sharedGlobal().firstRoundControls[suitIndexSHDC(suit)];
}
Flag secondFlag(char letter) {
    const Suit suit = suitOf(letter);
    return suit == kNoSuit ? 0 : sharedGlobal().secondRoundControls[suitIndexSHDC(suit)];
}

void raiseCueAlert() {
    AGlobal& g = sharedGlobal();
    if (g.alertCueB) g.callAlertFlags[kAlertCueBidding] = 1;
}

char agreedSuit() {
    return ourHighestSuitBid();
}
char ourLastCallStrain() {
    return ourLastCall(kCallStrain);
}

char ourLastBidStrain() {
    CallChars bid{};
    ourLastBid(bid);
    return bid[kCallStrain];
}

bool anyFirstRoundFlagSet() {
    return !allControlFlagsClear();
}

// Before choosing, clears the flags of suits the auction already shows controlled.
void clearKnownControls() {
    const AGlobal& g = sharedGlobal();
    // Our two-over-one auction: the suit this seat opened is controlled when it holds the ace.
    const char savedStrain = ourSavedCallA(kCallStrain);
    if (ourSideMadeTwoOverOne() && ourSavedCallA(kCallLetter) == g.actingLetter &&
        aceOn(savedStrain)) {
        clearSuitControlFlag(savedStrain);
    }
    const char agreed = agreedSuit();
    const bool agreedIsSuit = suitOf(agreed) != kNoSuit;
    // With two aces or more, the ace of the agreed suit is known.
    if (aceCount() > 1 && agreedIsSuit && aceOn(agreed)) clearSuitControlFlag(agreed);
    // With two aces or more, our last bid's suit beside the agreed one counts as controlled.
    const char lastBid = ourLastBidStrain();
    if (aceCount() > 1 && agreedIsSuit && agreed != lastBid && !isOurStrongTwoBid() &&
        !holdsAceOfPartnersNewSuit()) {
        clearSuitControlFlag(lastBid);
    }
}

// The second-round cue when no first-round control is left to show.
char secondRoundChoice() {
    const AGlobal& g = sharedGlobal();
    const char agreed = agreedSuit();
    const char cue = chooseSecondRoundCueBid();
    // 4.2 No second-round cue: the agreed suit, unless it is the current call.
    if (cue == kNoCue) return agreed == g.callStrain ? kNoCue : agreed;
    // 4.1 Cue below the six level, or at the five level and below the agreed suit.
    if (g.callStrain != kSpadeLetter && g.callLevel < '6') return cue;
    if (cue <= agreed || g.callLevel < '5') return cue;
    return agreed;
}

}  // namespace

// ---- The side's cue-bid flags, and recording a cue bid ---------------------------------------

void setSideCueBidMade() {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.bidderSeat))
        g.nsCueBidMade = 1;
    else if (isEastWest(g.bidderSeat))
        g.ewCueBidMade = 1;
    raiseCueAlert();
}

void clearSideCueBidMade() {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.bidderSeat))
        g.nsCueBidMade = 0;
    else if (isEastWest(g.bidderSeat))
        g.ewCueBidMade = 0;
}

void clearSecondRoundControlFlag(char letter) {
    const Suit suit = suitOf(letter);
    if (suit != kNoSuit) sharedGlobal().secondRoundControls[suitIndexSHDC(suit)] = 0;
}

void recordCueChoice(char& letter, bool clearFirst, Flag& decided, char& chosen) {
    decided = 1;
    chosen = letter;
    raiseCueAlert();
    if (clearFirst) clearSuitControlFlag(letter);
    letter = kSpadeLetter;
}

void recordSecondRoundCue(char& letter, char& chosen) {
    chosen = letter;
    raiseCueAlert();
    clearSecondRoundControlFlag(letter);
    letter = kNotrumpLetter;
}

// ---- Choosing the suit -----------------------------------------------------------------------

char chooseBidSuit(std::int32_t mode, bool clearFirst) {
    AGlobal& g = sharedGlobal();
    // 1. No cue alert yet, nothing chosen.
    g.callAlertFlags[kAlertCueBidding] = 0;
    std::int32_t state = 0;
    char chosen = kNoCue;
    Flag decided = 0;
    // 2. The controls the auction already shows are cleared first.
    if (clearFirst) clearKnownControls();

    // 4. Every first-round control shown: go on to the second-round controls.
    if (!anyFirstRoundFlagSet()) return secondRoundChoice();

    // 3. A first-round control is still to show.
    const char last = ourLastCallStrain();
    // 3.1 First the suits from our last call upwards.
    if (last < kNotrumpLetter) {
        for (char letter = last; letter <= kSpadeLetter; ++letter) {
            cueBidStep(mode, last, clearFirst, state, 1, letter, decided, chosen);
            if (decided) return chosen;
        }
    }
    // 3.2 Then every suit from clubs up, three times; after the first round only voids qualify.
    for (int sweep = 1; sweep <= 3; ++sweep) {
        for (char letter = kClubLetter; letter <= kSpadeLetter; ++letter) {
            cueBidStep(mode, last, clearFirst, state, 0, letter, decided, chosen);
            if (decided) return chosen;
        }
        state = 1;
    }
    // Nothing found: below game, cue the cheapest void or guarded king still to show.
    const bool belowGame =
        g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < kNotrumpLetter);
    char cheapest = cheapestKingOrVoidCue();
    if (belowGame && cheapest != kNoCue) recordCueChoice(cheapest, clearFirst, decided, chosen);
    return chosen;
}

void cueBidStep(std::int32_t mode, char last, bool clearFirst, std::int32_t& state,
                std::int32_t pass, char& letter, Flag& decided, char& chosen) {
    const AGlobal& g = sharedGlobal();
    const char agreed = agreedSuit();
    // 1. Only the four suits, and only while there is something to cue.
    if (!isStrainChar(letter) || (letter > 'i' && letter < 'r')) return;
    if (agreed == last && mode != 1) return;
    // 2. Without the ace only spades go on, on a later round with a king and room below six.
    if (state == 0 && !aceOn(letter)) {
        if (letter != kSpadeLetter || pass != 0 || kingCount() < 1 || g.callLevel > '5') return;
        const char cue = chooseSecondRoundCueBid();
        if (cue != last) {
            const bool aceWithoutKing = aceOn(cue) && workRank(suitOf(cue), 2) != kKing;
            const bool strongHolding = suitOf(cue) != kNoSuit && (aceWithoutKing || kingOn(cue));
            if (!strongHolding && ((cue <= agreed && g.callStrain <= cue) || g.callLevel != '5')) {
                chosen = cue;
                state = 1;
                return;
            }
        }
        // No second-round cue: sign off in the agreed suit.
        sharedGlobal().callAlertFlags[kAlertCueBidding] = 0;
        setSecondRoundControls();
        chosen = agreed;
        return;
    }
    // 3. On the later rounds only a void is cue-bid.
    if (state == 1 && !voidIn(letter)) return;
    // 4. A suit whose first-round control is still to show is cue-bid.
    if (!firstFlag(letter)) return;
    recordCueChoice(letter, clearFirst, decided, chosen);
}

char chooseSecondRoundCueBid() {
    const AGlobal& g = sharedGlobal();
    if (agreedSuit() == g.callStrain) return kNoCue;
    for (const char letter : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (!secondRoundControl(letter)) continue;
        clearSecondRoundControlFlag(letter);
        raiseCueAlert();
        return letter;
    }
    return kNoCue;
}

char cheapestKingOrVoidCue() {
    const AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const char strain = g.callStrain;
    // Each suit only while it can still be bid below game.
    const bool room[] = {level <= '3', level <= '3' || strain < kDiamondLetter,
                         level < '4' || strain <= 'g', level < '4' || strain <= 'r'};
    const char letters[] = {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter};
    for (int i = 0; i < 4; ++i) {
        const char letter = letters[i];
        if (!room[i] || suitControlFlagByLetter(letter) == 0) continue;
        const Suit suit = suitOf(letter);
        const bool guardedKing = kingOn(letter) && workRank(suit, 2) != kNoCard;
        if (voidIn(letter) || guardedKing) return letter;
    }
    return kNoCue;
}

char firstKingOrShortSuit() {
    if (agreedSuit() == sharedGlobal().callStrain) return kNoCue;
    for (const char letter : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (secondRoundControl(letter)) return letter;
    }
    return kNoCue;
}

char bestOtherSuit() {
    const char last = ourLastCallStrain();
    char chosen = kNoCue;
    for (char letter : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (letter == last || !secondRoundControl(letter) || !secondFlag(letter)) continue;
        recordSecondRoundCue(letter, chosen);
        break;
    }
    return chosen;
}

char controlSuitToShow() {
    const bool fc = firstFlag(kClubLetter);
    const bool fd = firstFlag(kDiamondLetter);
    switch (ourLastCallStrain()) {
        case kSpadeLetter:
            if (fd && !aceOn(kDiamondLetter)) return fc ? kClubLetter : kDiamondLetter;
            if (fc && !aceOn(kClubLetter)) return kClubLetter;
            if (aceOn(kHeartLetter)) return kNoStrain;
            if (fc) return kClubLetter;
            return fd ? kDiamondLetter : kHeartLetter;
        case kHeartLetter:
            if ((fc && !aceOn(kClubLetter)) || !aceOn(kDiamondLetter)) {
                return fc ? kClubLetter : kDiamondLetter;
            }
            return kNoStrain;
        case kDiamondLetter:
            return aceOn(kClubLetter) ? kNoStrain : kClubLetter;
        default:
            return kNoStrain;
    }
}

char controlSuitToShowB() {
    const bool fs = firstFlag(kSpadeLetter);
    const bool fh = firstFlag(kHeartLetter);
    const bool fc = firstFlag(kClubLetter);
    const bool fd = firstFlag(kDiamondLetter);
    const bool clubAce = fc && aceOn(kClubLetter);
    const bool diamondAce = fd && aceOn(kDiamondLetter);
    const bool heartAce = fh && aceOn(kHeartLetter);
    const bool spadeAce = fs && aceOn(kSpadeLetter);
    const char minorToShow = fc ? kClubLetter : kDiamondLetter;
    switch (ourLastCallStrain()) {
        case kClubLetter:
            if (diamondAce) return minorToShow;
            if (clubAce) return kClubLetter;
            if (!heartAce && !spadeAce) return kNoStrain;
            if (fc) return kClubLetter;
            if (fd) return kDiamondLetter;
            return fh ? kHeartLetter : kSpadeLetter;
        case kDiamondLetter:
            return clubAce ? kClubLetter : kNoStrain;
        case kHeartLetter:
            return clubAce || diamondAce ? minorToShow : kNoStrain;
        case kSpadeLetter:
            if (diamondAce) return minorToShow;
            if (clubAce) return kClubLetter;
            if (!heartAce) return kNoStrain;
            if (fc) return kClubLetter;
            return fd ? kDiamondLetter : kHeartLetter;
        default:
            return kNoStrain;
    }
}

// ---- Control tests ---------------------------------------------------------------------------

bool allControlFlagsClear() {
    const auto& flags = sharedGlobal().firstRoundControls;
    return !flags[1] && !flags[2] && !flags[3] && !flags[4];
}

std::int32_t countClearedControlFlags() {
    const char agreed = agreedSuit();
    std::int32_t count = 0;
    for (const char letter : {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter}) {
        if (letter != agreed && !firstFlag(letter)) ++count;
    }
    return count;
}

bool doubletonSuitControlShown() {
    const char doubleton = doubletonSuitChar();
    return suitOf(doubleton) != kNoSuit && !firstFlag(doubleton);
}

bool holdsAceAboveOurLastCall() {
    switch (ourLastCallStrain()) {
        case kClubLetter:
            return aceOn(kDiamondLetter) || aceOn(kHeartLetter) || aceOn(kSpadeLetter);
        case kDiamondLetter:
            return aceOn(kHeartLetter) || aceOn(kSpadeLetter);
        case kHeartLetter:
            return aceOn(kSpadeLetter);
        case kSpadeLetter:
            return aceOn(kDiamondLetter) || aceOn(kClubLetter) || aceOn(kHeartLetter);
        default:
            return false;
    }
}

bool holdsAceOfPartnersNewSuit() {
    if (!partnerMadeOurLastBid()) return false;
    const char strain = ourLastBidStrain();
    return strain != kNotrumpLetter && aceOn(strain) && agreedSuit() != strain;
}

std::int32_t ourLastBidSuitLength() {
    AGlobal& g = sharedGlobal();
    g.curSuit = strainIndex(ourLastBidStrain());
    if (!inSuitRange(g.curSuit)) return 0;
    std::int32_t length = 0;
    for (g.curCardIndex = 1; g.curCardIndex <= 13; ++g.curCardIndex) {
        if (workRank(g.curSuit, g.curCardIndex) != kNoCard) ++length;
    }
    g.curCardIndex = 13;
    return length;
}

bool controlCheckA() {
    const bool fs = firstFlag(kSpadeLetter);
    const bool fh = firstFlag(kHeartLetter);
    const bool fd = firstFlag(kDiamondLetter);
    const bool fc = firstFlag(kClubLetter);
    const bool clubs = firstRoundControl(kClubLetter);
    const bool diamonds = firstRoundControl(kDiamondLetter);
    const bool hearts = firstRoundControl(kHeartLetter);
    // 1. Everything shown, or only clubs left and controlled.
    if (allControlFlagsClear() || (!fs && !fh && !fd && clubs)) return true;
    // 2. Hearts shown: with spades still to show only a spade control will do; otherwise the
    // minors controlled. Hearts and spades both to show: no.
    bool spadePath = false;
    if (!fh && fs) {
        // Spades still to show: only a spade control will do.
        spadePath = true;
    } else {
        if (!fh && clubs && diamonds) return true;
        if (fh && fs) return false;
        // 3. The minors and hearts all controlled.
        if (diamonds && clubs && hearts) return true;
    }
    // 4. Only spades left, or (hearts shown or held) only hearts left.
    if (!fd && !fh && !fc && firstRoundControl(kSpadeLetter)) return true;
    if (!spadePath && !fd && !fc && hearts) return true;
    // 5. Hearts or spades still to show.
    if (fh || spadePath) return false;
    // 6. Clubs to show: controlled, and diamonds shown.
    if (fc) return fd ? false : clubs;
    // 7. Clubs shown: the diamonds controlled, or shown and clubs controlled.
    if (aceOn(kDiamondLetter) || shortIn(kDiamondLetter)) return true;
    if (fd) return false;
    return clubs;
}

bool controlCheckB() {
    const bool fs = firstFlag(kSpadeLetter);
    const bool fh = firstFlag(kHeartLetter);
    const bool fd = firstFlag(kDiamondLetter);
    const bool fc = firstFlag(kClubLetter);
    const bool clubAce = aceOn(kClubLetter);
    const bool diamondAce = aceOn(kDiamondLetter);
    // 1. One minor still to show, and its ace held.
    if (!fd && fc && clubAce) return true;
    if (fd && !fc && diamondAce) return true;
    bool a = fd;
    bool b = fc;
    // 2. Hearts shown: both minor aces, or with spades shown the ace of a minor to show.
    if (!fh) {
        if (a && b && clubAce && diamondAce) return true;
        if (!fs && ((b && clubAce) || (a && diamondAce))) return true;
    }
    // 3. Spades to show with the minors shown: a major's ace decides. Spades shown: the ace
    // of any suit still to show.
    char major = 0;
    if (fs) {
        if (!a && !b) major = fh ? kHeartLetter : kSpadeLetter;
    } else {
        if ((a && diamondAce) || (b && clubAce) || (fh && aceOn(kHeartLetter))) return true;
    }
    // 4. Hearts to show with the minors shown: the heart ace decides.
    if (major == 0 && fh && !a && !b) major = kHeartLetter;
    // 5. The ace of that major.
    if (major != 0) {
        if (aceOn(major)) return true;
        a = b = false;
    }
    // 6. Both majors to show: the spade ace.
    return fh && fs && !a && !b && aceOn(kSpadeLetter);
}

bool controlCheckC() {
    const bool fs = firstFlag(kSpadeLetter);
    const bool fh = firstFlag(kHeartLetter);
    const bool fd = firstFlag(kDiamondLetter);
    const bool fc = firstFlag(kClubLetter);
    const char agreed = agreedSuit();
    auto aceWith = [&](char ace, char suit) { return aceOn(ace) && agreed == suit; };
    // 1. Spades shown: the ace of the one other suit still to show beside the agreed one.
    if (!fs) {
        if (!fh && (aceWith(kDiamondLetter, kClubLetter) || aceWith(kClubLetter, kDiamondLetter))) {
            return true;
        }
        if (!fd && (aceWith(kHeartLetter, kClubLetter) || aceWith(kClubLetter, kHeartLetter))) {
            return true;
        }
        if (!fc &&
            (aceWith(kDiamondLetter, kHeartLetter) || aceWith(kHeartLetter, kDiamondLetter))) {
            return true;
        }
    }
    // 2. Diamonds to show: no.
    if (fd) return false;
    // 3. Hearts shown: the black ace beside a black agreed suit.
    if (!fh && (aceWith(kSpadeLetter, kClubLetter) || aceWith(kClubLetter, kSpadeLetter))) {
        return true;
    }
    // 4. Clubs to show: no.
    if (fc) return false;
    // 5. The major ace beside an agreed major.
    return aceWith(kSpadeLetter, kHeartLetter) || aceWith(kHeartLetter, kSpadeLetter);
}

bool secondRoundControlCheck() {
    const bool f2s = secondFlag(kSpadeLetter);
    const bool f2h = secondFlag(kHeartLetter);
    const bool f2d = secondFlag(kDiamondLetter);
    const bool clubs = secondRoundControl(kClubLetter);
    const bool diamonds = secondRoundControl(kDiamondLetter);
    const bool hearts = secondRoundControl(kHeartLetter);
    // 1. Only clubs left, and controlled.
    if (!f2d && !f2s && !f2h && firstRoundControl(kClubLetter)) return true;
    // 2. The majors shown, clubs held and diamonds controlled.
    if (!f2h && !f2s && clubs && firstRoundControl(kDiamondLetter)) return true;
    // 3. Spades shown, the other three held.
    if (!f2s && diamonds && clubs && hearts) return true;
    // 4. All four held.
    return clubs && diamonds && hearts && secondRoundControl(kSpadeLetter);
}
