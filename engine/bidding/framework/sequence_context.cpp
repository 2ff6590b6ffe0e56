#include "engine/bidding/framework/sequence_context.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// A recorded call as level and strain, for comparing with a written call such as "2D".
bool isCall(char level, char strain, char wantLevel, char wantStrain) {
    return level == wantLevel && strain == wantStrain;
}

bool isLevelFiveOrHigher(char level) { return level >= '5' && level <= '9'; }

bool savedCallAIs(char level, char strain) {
    return isCall(ourSavedCallA(kCallLevel), ourSavedCallA(kCallStrain), level, strain);
}

}  // namespace

bool twoClubOpeningContext() {
    const bool theyOpenedTwoClubs =
        isCall(theirLastBid(kCallLevel), theirLastBid(kCallStrain), '2', 'c');
    if (theyOpenedTwoClubs && savedCallAIs('2', 'd')) return true;
    return theirLastBid(kCallStrain) != 'c' && savedCallAIs('2', 'c');
}

bool partnerBidMeaning() {
    const bool benjamin = ourConvention("myBenjF");
    // Benjamin twos: 2D was the game force, answered in the waiting way.
    if (isBenjaminTwoDiamondContext()) return true;
    // Benjamin twos and our last bid in clubs: the 2C was the Acol-style two.
    if (benjamin && ourLastBidCopy()[kCallStrain] == 'c') return false;
    // Saved call A has no caller while the opponents have a seat mark.
    if (ourSavedCallA(kCallLetter) == kUnset && theirSeatMark() != kUnset) return true;
    // Without Benjamin twos 2D is the waiting reply to 2C.
    if (!benjamin && savedCallAIs('2', 'd')) return true;
    // With Benjamin twos 2H is the waiting reply to 2D.
    if (benjamin && savedCallAIs('2', 'h')) return true;
    // Any other call that is not in diamonds carries its natural meaning.
    if (ourSavedCallA(kCallStrain) != 'd') return false;
    // 2D, then 3C and 3NT: the waiting reply followed by a natural sequence.
    return savedCallAIs('2', 'd') &&
           isCall(ourSavedCallE(kCallLevel), ourSavedCallE(kCallStrain), '3', 't') &&
           isCall(ourSavedCallD(kCallLevel), ourSavedCallD(kCallStrain), '3', 'c');
}

bool isStepAboveOurTwoBid() {
    switch (ourLastBidCopy()[kCallStrain]) {
        case 'd': return savedCallAIs('2', 'h');
        case 'h': return savedCallAIs('2', 's');
        case 's': return savedCallAIs('3', 'c');
        default: return false;
    }
}

char herbertStepStrain() {
    AGlobal& g = sharedGlobal();
    if (g.alertHerbNegB) g.callAlertFlags[kAlertHerbertNegative] = 1;
    switch (ourLastCall(kCallStrain)) {
        case 'd': return 'h';
        case 'h': return 's';
        default: return 'c';
    }
}

bool threeSuitsThenNotrump() {
    const char a = ourSavedCallA(kCallStrain);
    const char d = ourSavedCallD(kCallStrain);
    const char last = ourLastBidCopy()[kCallStrain];
    if (!isSuitLetter(a) || !isSuitLetter(d) || !isSuitLetter(last)) return false;
    if (a == d || a == last || d == last) return false;

    const AGlobal& g = sharedGlobal();
    const bool fifthCall = ourStage() == 4;  // four calls made: this is the fifth
    const bool bidNotrump = g.newBidStrain == 't';
    if (ourSavedCallE(kCallStrain) == 't') {
        const char levelE = ourSavedCallE(kCallLevel);
        // Our 2NT with the opponents in our second suit: a suit bid at the three level on
        // the fifth call leaves notrump.
        if (d == theirLastBidStrain() && levelE == '2' && fifthCall && !bidNotrump &&
            g.newBidLevel <= '3') {
            return false;
        }
        // The fifth call bids notrump itself, at the three level or below.
        if (fifthCall && bidNotrump && g.newBidLevel < '4') return false;
        // Notrump came below the four level.
        return levelE < '4';
    }
    // No notrump yet: the fifth call bids it now, at the three level or below.
    return fifthCall && bidNotrump && g.newBidLevel <= '3';
}

bool partnerNewStrainAfterRepeat() {
    if (!partnerMadeOurLastBid()) return false;
    const char a = ourSavedCallA(kCallStrain);
    const char d = ourSavedCallD(kCallStrain);
    const char e = ourSavedCallE(kCallStrain);
    const char last = ourLastBidCopy()[kCallStrain];
    // Saved calls D and F repeat a strain only when they name one: two blank calls repeat
    // nothing.
    return namesStrain(d) && d == ourSavedCallF(kCallStrain) && a != d && d != e && last != a &&
           last != d && last != e;
}


char theirLevelFiveOrHigher() {
    for (char level : {theirLastBid(kCallLevel), theirSavedCallA(kCallLevel),
                       theirSavedCallD(kCallLevel)}) {
        if (isLevelFiveOrHigher(level)) return level;
    }
    return '0';
}
