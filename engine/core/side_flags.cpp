/*
 * Keeps the marks that bidding rules leave about the auction in the shared global state and reads
 * them back. A call typically works out the side or seat from the acting seat, finds the matching
 * member, and reads or writes through a pointer that is null when there is no such side or seat.
 * Setting or clearing a two-over-one, a jump bid or a jump shift can also change the call alerts,
 * which are one set shared by both sides, so these calls touch more than their own note.
 */
#include "engine/core/side_flags.h"

#include <cstdint>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_members.h"
#include "engine/core/seat_order.h"

namespace {

// The element of a two-element per-side table ([1] North-South, [2] East-West).
template <class T>
T* sideElement(std::int32_t side, Table1<T, 2>& table) {
    return side == 0 ? nullptr : &table[static_cast<std::size_t>(side)];
}

template <class T>
T valueOr(const T* member, T otherwise) {
    return member != nullptr ? *member : otherwise;
}

// Only the lowest bit counts, so a stored 2 reads as 0 here while valueOr would return 2.
Flag bitZero(const Flag* member) {
    return member != nullptr ? (*member & 1) : 0;
}

// Skips a null target, which lets the setters run without an acting seat and leave both sides'
// notes alone.
template <class T>
void write(T* member, T value) {
    if (member != nullptr) *member = value;
}

Flag* ourByte(Flag AGlobal::*ns, Flag AGlobal::*ew) {
    return sideMember(ourSide(), ns, ew);
}
Flag* theirByte(Flag AGlobal::*ns, Flag AGlobal::*ew) {
    return sideMember(theirSide(), ns, ew);
}

// The jump-shift flags keep the order N, E, W, S.
Flag* jumpShiftFlag(Seat seat) {
    return inSeatRange(seat)
               ? &sharedGlobal().seatFlagG[static_cast<std::size_t>(seatIndexNEWS(seat))]
               : nullptr;
}

// The acting seat's or a seat related to it: partner, left-hand or right-hand opponent.
Flag jumpShiftOf(Seat (*relation)(Seat)) {
    // The seat is checked before the relation is applied, so partnerOf, lhoOf and rhoOf are not
    // called with an out-of-range seat.
    const Seat seat = sharedGlobal().bidderSeat;
    return inSeatRange(seat) ? valueOr<Flag>(jumpShiftFlag(relation(seat)), 0) : 0;
}

void setAlert(std::size_t element, char value) {
    sharedGlobal().callAlertFlags[element] = value;
}

}  // namespace

Flag ourSideBidStayman() {
    return valueOr<Flag>(ourByte(&AGlobal::nsAskedStayman, &AGlobal::ewAskedStayman), 0);
}

Flag theirSideBidStayman() {
    return valueOr<Flag>(theirByte(&AGlobal::nsAskedStayman, &AGlobal::ewAskedStayman), 0);
}

void recordOurSeatMark() {
    write(sideElement(ourSide(), sharedGlobal().sideSeatLetterMark), sharedGlobal().actingLetter);
}

char ourSeatMark() {
    return valueOr(sideElement(ourSide(), sharedGlobal().sideSeatLetterMark), kUnset);
}

char theirSeatMark() {
    return valueOr(sideElement(theirSide(), sharedGlobal().sideSeatLetterMark), kUnset);
}

void setOurStrongOpeningMark() {
    write<Flag>(ourByte(&AGlobal::nsStrongOpeningMark, &AGlobal::ewStrongOpeningMark), 1);
}

bool theirStrongOpeningMark() {
    return bitZero(theirByte(&AGlobal::nsStrongOpeningMark, &AGlobal::ewStrongOpeningMark));
}

void setOurSideFlagB() {
    write<Flag>(ourByte(&AGlobal::nsStrongBidMark, &AGlobal::ewStrongBidMark), 1);
}

void clearOurSideFlagB() {
    write<Flag>(ourByte(&AGlobal::nsStrongBidMark, &AGlobal::ewStrongBidMark), 0);
}

Flag ourSideFlagB() {
    return valueOr<Flag>(ourByte(&AGlobal::nsStrongBidMark, &AGlobal::ewStrongBidMark), 0);
}

void setOurSideFlagC() {
    write<Flag>(ourByte(&AGlobal::nsNotrumpAuction, &AGlobal::ewNotrumpAuction), 1);
}

void clearOurSideFlagC() {
    write<Flag>(ourByte(&AGlobal::nsNotrumpAuction, &AGlobal::ewNotrumpAuction), 0);
}

bool ourNotrumpAuction() {
    return bitZero(ourByte(&AGlobal::nsNotrumpAuction, &AGlobal::ewNotrumpAuction));
}

Flag ourSideFlagF() {
    return valueOr<Flag>(ourByte(&AGlobal::nsSideMarkF, &AGlobal::ewSideMarkF), 0);
}

// Mark F is set on the side whose opponents opened at the two level, so a true result points to
// our own two-level opening; ourStrongOpeningForcesToGame() uses it that way.
bool theirSideFlagFBit() {
    return bitZero(theirByte(&AGlobal::nsSideMarkF, &AGlobal::ewSideMarkF));
}

// Copies the value as it stands, so a zero auctionFlagD clears a mark left earlier.
void copyBidFlagToOurSide() {
    write(ourByte(&AGlobal::nsBidRuleMark, &AGlobal::ewBidRuleMark), sharedGlobal().auctionFlagD);
}

Flag ourSideBidFlag() {
    return valueOr<Flag>(ourByte(&AGlobal::nsBidRuleMark, &AGlobal::ewBidRuleMark), 0);
}

void setOurSideGameForcing(Flag value) {
    write(ourByte(&AGlobal::nsGameForcing, &AGlobal::ewGameForcing), value);
}

// The return value and out carry the same note. A caller that reads out must initialise it first,
// since the early return leaves it unwritten.
Flag ourSideGameForcing(char& out) {
    const Flag* forcing = ourByte(&AGlobal::nsGameForcing, &AGlobal::ewGameForcing);
    if (forcing == nullptr) return 0;
    out = static_cast<char>(*forcing);
    return *forcing;
}

void setOurTwoOverOne() {
    AGlobal& g = sharedGlobal();
    write<Flag>(sideElement(ourSide(), g.sideFlagH), 1);
    // Under the forcing 1NT convention a two-over-one response forces to game, except from a
    // passed hand, or a two-club response after our last bid was in diamonds.
    if (ourConvention("myForcing1NTF")) {
        // Example: 2C after our 1D sets the two-over-one note but not game forcing, whereas 2H
        // over our 1S by an unpassed hand sets both under the convention.
        const bool clubsOverOurDiamonds =
            g.newBidStrain == kClubLetter && ourLastBidStrainIndex() == kDiamonds;
        if (!isPassedHand() && !clubsOverOurDiamonds) setOurSideGameForcing(1);
    }
    if (g.alertTwoOver1) setAlert(kAlertTwoOverOne, 1);
}

void clearOurTwoOverOne() {
    AGlobal& g = sharedGlobal();
    write<Flag>(sideElement(ourSide(), g.sideFlagH), 0);
    if (g.alertTwoOver1) setAlert(kAlertTwoOverOne, 0);
    // Drops the game force without asking which rule raised it, so a force noted through
    // setOurSideGameForcing() for another reason goes too.
    if (ourConvention("myForcing1NTF")) setOurSideGameForcing(0);
}

Flag ourSideMadeTwoOverOne() {
    return valueOr<Flag>(sideElement(ourSide(), sharedGlobal().sideFlagH), 0);
}

bool theirTwoOverOneBit() {
    return bitZero(sideElement(theirSide(), sharedGlobal().sideFlagH));
}

void setOurJumpBid() {
    AGlobal& g = sharedGlobal();
    write<Flag>(sideElement(ourSide(), g.sideFlagE), 1);
    if (g.alertJumpB) setAlert(kAlertJumpBid, 1);
}

void clearOurJumpBid() {
    AGlobal& g = sharedGlobal();
    Flag* ours = sideElement(ourSide(), g.sideFlagE);
    // Without an acting seat nothing changes, the alert included. The return also protects the
    // unchecked dereference of the other side's element below, which relies on theirSide() naming
    // a side whenever ourSide() does.
    if (ours == nullptr) return;
    *ours = 0;
    // The alert stays while the other side's jump bid stands.
    if (*sideElement(theirSide(), g.sideFlagE) == 0) setAlert(kAlertJumpBid, 0);
}

Flag ourSideMadeJumpBid() {
    return valueOr<Flag>(sideElement(ourSide(), sharedGlobal().sideFlagE), 0);
}

bool theirSideMadeJumpBid() {
    return bitZero(sideElement(theirSide(), sharedGlobal().sideFlagE));
}

void setJumpShift(char strain) {
    AGlobal& g = sharedGlobal();
    // Marked per seat, not per side, so partner and each opponent can be asked about separately. A
    // jump in notrump sets the flag too; only its alert is held back.
    write<Flag>(jumpShiftFlag(g.bidderSeat), 1);
    // A jump in notrump shifts to no suit: no alert.
    if (g.alertJumpShift && strain != kNotrumpLetter) setAlert(kAlertJumpShift, 1);
}

void clearJumpShift() {
    Flag* flag = jumpShiftFlag(sharedGlobal().bidderSeat);
    if (flag == nullptr) return;
    *flag = 0;
    setAlert(kAlertJumpShift, 0);
}

Flag madeJumpShift() {
    return valueOr<Flag>(jumpShiftFlag(sharedGlobal().bidderSeat), 0);
}

Flag partnerMadeJumpShift() {
    return jumpShiftOf(partnerOf);
}

bool anOpponentMadeJumpShift() {
    return jumpShiftOf(lhoOf) != 0 || jumpShiftOf(rhoOf) != 0;
}

bool eitherOpponentMadeJumpShift() {
    return anOpponentMadeJumpShift();
}

Flag sideCueBidMade() {
    const AGlobal& g = sharedGlobal();
    return isNorthSouth(g.bidderSeat) ? g.nsCueBidMade : g.ewCueBidMade;
}

Flag theirCueBidMade() {
    const AGlobal& g = sharedGlobal();
    return isEastWest(g.bidderSeat) ? g.nsCueBidMade : g.ewCueBidMade;
}

// The fallback '0' equals the state of a side that has asked nothing, so callers cannot tell the
// two apart.
char ourSlamAskState() {
    return valueOr(sideMember(ourSide(), &AGlobal::nsSlamAskState, &AGlobal::ewSlamAskState), '0');
}

char theirSlamAskState() {
    return valueOr(sideMember(theirSide(), &AGlobal::nsSlamAskState, &AGlobal::ewSlamAskState),
                   '0');
}

void resetOurSlamAskState() {
    write(sideMember(ourSide(), &AGlobal::nsSlamAskState, &AGlobal::ewSlamAskState), '0');
}

bool ourSideSeatFlagHSet() {
    return false;
}
