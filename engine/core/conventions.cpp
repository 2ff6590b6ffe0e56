/*
 * Answers whether a bidding convention is on for the acting side or its opponents, and switches a
 * side's slam conventions off and back on. Questions go through one key table whose entries point
 * at a North-South and an East-West flag in the shared global state, so each answer follows the
 * current bidderSeat or, without one, the declarer. Suspending copies a side's five slam switches
 * into slots and sets a mark; restoring copies them back for each marked side and clears the mark.
 * The notrump range tests at the end use the same questions to choose a point threshold.
 */
#include "engine/core/conventions.h"

#include <array>
#include <span>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace {

// A convention key and the switch it reads for each side.
struct ConventionKey {
    // Matched whole and case-sensitively, including the "my" prefix and any final "F" or "R"; a
    // near miss reads as off.
    std::string_view key;
    // Pointers to members, not values: the flag is read from the global state at each question, so
    // a suspended switch answers off at once.
    Flag AGlobal::*northSouth;
    Flag AGlobal::*eastWest;
};

// The size must match the rows. A missing row would leave an entry with an empty key and null
// member pointers, which a question with an empty key would then follow.
constexpr std::array<ConventionKey, 40> kConventionKeys = {{
    {"myJacoby2NT", &AGlobal::nsJacoby2NT, &AGlobal::ewJacoby2NT},
    {"myRKCF", &AGlobal::nsRkc, &AGlobal::ewRkc},
    {"myMichaels2HigherF", &AGlobal::nsMichaels2Higher, &AGlobal::ewMichaelsTopAndBottom},
    {"myT12_14", &AGlobal::nsT12To14, &AGlobal::ewNtRange12to14},
    {"myT15_17", &AGlobal::nsT15To17, &AGlobal::ewNtRange15to17},
    {"myT16_18", &AGlobal::nsT16To18, &AGlobal::ewNtRange16to18},
    {"myBlackWoodF", &AGlobal::nsBlackwood, &AGlobal::ewBlackwood},
    {"myGerberF", &AGlobal::nsGerber, &AGlobal::ewGerber},
    {"myZelInvMinorR", &AGlobal::nsZelInvMinorR, &AGlobal::ewZelInvertedMinors},
    {"myJTBF", &AGlobal::nsJtb, &AGlobal::ewJacobyTransfers},
    {"myMajOnly", &AGlobal::nsMajOnly, &AGlobal::ewTransfersMajorsOnly},
    {"myModernTkOutResponseF", &AGlobal::nsModernTkOutResponse, &AGlobal::ewModernTakeoutResponses},
    {"myTwoWeakBidF", &AGlobal::nsTwoWeakBid, &AGlobal::ewWeakTwoBids},
    {"myTwoStrongBidF", &AGlobal::nsTwoStrongBid, &AGlobal::ewStrongTwoBids},
    {"myint_OvercallF", &AGlobal::nsIntOvercall, &AGlobal::ewIntermediateOvercalls},
    {"myweak_OvercallF", &AGlobal::nsWeakOvercall, &AGlobal::ewWeakJumpOvercalls},
    {"myMichaelsCueBF", &AGlobal::nsMichaelsCueB, &AGlobal::ewMichaelsCueBid},
    {"myNwMinorF", &AGlobal::nsNwMinor, &AGlobal::ewNwMinor},
    {"myForcing1NTF", &AGlobal::nsForcing1NT, &AGlobal::ewForcing1NT},
    {"myDruryF", &AGlobal::nsDrury, &AGlobal::ewDrury},
    {"mySplinterF", &AGlobal::nsSplinter, &AGlobal::ewSplinter},
    {"myNegDblF", &AGlobal::nsNegDbl, &AGlobal::ewNegDbl},
    {"mySupportDbF", &AGlobal::nsSupportDb, &AGlobal::ewSupportDb},
    {"myLmtRF", &AGlobal::nsLmtR, &AGlobal::ewLimitRaises},
    {"myHelpSuitGF", &AGlobal::nsHelpSuitG, &AGlobal::ewHelpSuitG},
    {"myLebensohlF", &AGlobal::nsLebensohl, &AGlobal::ewLebensohl},
    {"myNaturalF", &AGlobal::nsNatural, &AGlobal::ewNatural},
    {"myLandyF", &AGlobal::nsLandy, &AGlobal::ewLandy},
    {"myRpstraF", &AGlobal::nsRpstra, &AGlobal::ewRpstra},
    {"myBeckerF", &AGlobal::nsBecker, &AGlobal::ewBecker},
    {"myAstroF", &AGlobal::nsAstro, &AGlobal::ewAstro},
    {"myBrozelF", &AGlobal::nsBrozel, &AGlobal::ewBrozel},
    {"myD_O_N_TF", &AGlobal::nsDont, &AGlobal::ewDont},
    {"myCappellettiF", &AGlobal::nsCappelletti, &AGlobal::ewCappelletti},
    {"myRevSignF", &AGlobal::nsRevSign, &AGlobal::ewReverseSignals},
    {"myTransf_overF", &AGlobal::nsTransfOver, &AGlobal::ewTransferOvercalls},
    {"myAmStdF", &AGlobal::nsAmStd, &AGlobal::ewAmericanStandard},
    {"myACOLF", &AGlobal::nsAcol, &AGlobal::ewAcol},
    {"myBenjF", &AGlobal::nsBenj, &AGlobal::ewBenjaminTwos},
    {"myHerbF", &AGlobal::nsHerbNeg, &AGlobal::ewHerbertNegatives},
}};

enum class Side { None, NorthSouth, EastWest };

// The switch of the key for the side; off for a key outside the list.
bool switchOn(std::string_view key, Side side) {
    if (side == Side::None) return false;
    const AGlobal& g = sharedGlobal();
    for (const ConventionKey& entry : kConventionKeys) {
        if (entry.key == key) {
            return g.*(side == Side::NorthSouth ? entry.northSouth : entry.eastWest) != 0;
        }
    }
    return false;
}

// Slots of the slam switches in startupConventionCopy and savedConventionSwitches.
constexpr std::size_t kSlotSplinter = 1;
constexpr std::size_t kSlotRkc = 2;
constexpr std::size_t kSlotSlamConventionsOn = 3;
constexpr std::size_t kSlotGerber = 4;
constexpr std::size_t kSlotBlackwood = 5;
// A mark rather than a switch, used only in savedConventionSwitches; North-South's mark is the
// separate field conventionsSaved.
constexpr std::size_t kSlotEastWestSaved = 6;

// One side's slam switches and where they are kept while suspended.
struct SlamSwitches {
    // References into the global state, so suspend and restore can take this struct by value and
    // still change the real switches.
    Flag& splinter;
    Flag& rkc;
    Flag& slamConventionsOn;
    Flag& gerber;
    Flag& blackwood;
    std::span<Flag> slots;  // slots 1..5 as above
    Flag& savedMark;
    char highestSuitNamed;
};

// The order of the values must follow the fields of SlamSwitches: the five switches share one
// type, so a swapped pair would compile and be saved in the wrong slot.
SlamSwitches northSouthSwitches(AGlobal& g) {
    return {g.nsSplinter,          g.nsRkc,
            g.nsSlamConventionsOn, g.nsGerber,
            g.nsBlackwood,         g.startupConventionCopy,
            g.conventionsSaved,    g.sideHighestSuitNamed[1]};
}

SlamSwitches eastWestSwitches(AGlobal& g) {
    return {g.ewSplinter,
            g.ewRkc,
            g.ewSlamConventionsOn,
            g.ewGerber,
            g.ewBlackwood,
            g.savedConventionSwitches,
            g.savedConventionSwitches[kSlotEastWestSaved],
            g.sideHighestSuitNamed[2]};
}

// Leaves the side with Gerber on and splinters, Blackwood and the general slam switch off. Key
// cards stay as they were if a suit has been named.
void suspend(SlamSwitches side, char actingLetter, char& suspenderLetter) {
    // Keep the side's own settings: a second suspension before the restore must not save the
    // already-suspended switches over them.
    if (!side.savedMark) {
        side.slots[kSlotRkc] = side.rkc;
        side.slots[kSlotSplinter] = side.splinter;
        side.slots[kSlotBlackwood] = side.blackwood;
        side.slots[kSlotGerber] = side.gerber;
        side.slots[kSlotSlamConventionsOn] = side.slamConventionsOn;
    }
    side.splinter = 0;
    side.blackwood = 0;
    // Turned on even for a side that does not play it; the side's own setting comes back from its
    // slot.
    side.gerber = 1;
    suspenderLetter = actingLetter;
    side.slamConventionsOn = 0;
    // Set only after the test above, which would otherwise skip the first save and leave restore
    // with old slot values.
    side.savedMark = 1;
    // Key cards need an agreed suit: with no suit named yet the side asks for plain aces.
    if (side.highestSuitNamed == kNoStrain) side.rkc = 0;
}

// Copies without looking at the mark, so the caller must test it first; otherwise old slot
// contents would replace the current settings.
void restore(SlamSwitches side) {
    side.blackwood = side.slots[kSlotBlackwood];
    side.splinter = side.slots[kSlotSplinter];
    side.gerber = side.slots[kSlotGerber];
    side.slamConventionsOn = side.slots[kSlotSlamConventionsOn];
    side.rkc = side.slots[kSlotRkc];
    side.savedMark = 0;
}

}  // namespace

// The acting seat decides first. With no acting seat and South as declarer, East-West's switches
// answer; with no declarer either, every key is off.
bool ourConvention(std::string_view key) {
    const AGlobal& g = sharedGlobal();
    switch (g.bidderSeat) {
        case kNorth:
        case kSouth:
            return switchOn(key, Side::NorthSouth);
        case kEast:
        case kWest:
            return switchOn(key, Side::EastWest);
        default:
            break;
    }
    // No acting seat: once the contract is known, the defenders' switches answer.
    if (g.contractDeclarer == kNoSeat) return false;
    return switchOn(key, isNorthSouth(g.contractDeclarer) ? Side::EastWest : Side::NorthSouth);
}

bool theirConvention(std::string_view key) {
    const AGlobal& g = sharedGlobal();
    switch (g.bidderSeat) {
        case kNorth:
        case kSouth:
            return switchOn(key, Side::EastWest);
        case kEast:
        case kWest:
            return switchOn(key, Side::NorthSouth);
        default:
            break;
    }
    // The mirror of ourConvention: with no acting seat, declarer's side answers here, so the two
    // functions still read opposite sides.
    if (g.contractDeclarer == kNoSeat) return false;
    return switchOn(key, isEastWest(g.contractDeclarer) ? Side::NorthSouth : Side::EastWest);
}

// Fills the same slots that suspend uses for North-South and clears their mark. It must run while
// their switches are not suspended, or the reduced set would be kept as their own and restore
// would pass them over.
void saveStartupConventionSwitches() {
    AGlobal& g = sharedGlobal();
    g.startupConventionCopy[kSlotSplinter] = g.nsSplinter;
    g.startupConventionCopy[kSlotRkc] = g.nsRkc;
    g.startupConventionCopy[kSlotSlamConventionsOn] = g.nsSlamConventionsOn;
    g.startupConventionCopy[kSlotGerber] = g.nsGerber;
    g.startupConventionCopy[kSlotBlackwood] = g.nsBlackwood;
    g.conventionsSaved = 0;
    g.savedHandFocus = 1;
    // Sets only the range text; the range switches behind "myT15_17" are not touched.
    g.nsStrongNtRange = "T15_17";
    g.ewStrongNtRange = "T15_17";
}

// Suspends only the acting side. Both sides write their letter to the same element, so the latest
// suspension is the one remembered there.
void suspendConventionSwitches() {
    AGlobal& g = sharedGlobal();
    switch (g.bidderSeat) {
        case kNorth:
        case kSouth:
            suspend(northSouthSwitches(g), g.actingLetter, g.auctionLetterPair[1]);
            break;
        case kEast:
        case kWest:
            suspend(eastWestSwitches(g), g.actingLetter, g.auctionLetterPair[1]);
            break;
        default:
            break;
    }
    // Outside the switch, so the alert is raised even when there is no acting seat.
    if (g.alertGerb) g.callAlertFlags[kAlertGerber] = 1;
}

// True when either side is suspended, whichever seat is acting.
bool conventionSwitchesSuspended() {
    const AGlobal& g = sharedGlobal();
    return g.conventionsSaved || g.savedConventionSwitches[6];
}

void restoreConventionSwitches() {
    AGlobal& g = sharedGlobal();
    // Each side gets back what it saved; a side that suspended nothing keeps its switches.
    if (g.conventionsSaved) restore(northSouthSwitches(g));
    if (g.savedConventionSwitches[kSlotEastWestSaved]) restore(eastWestSwitches(g));
    // The alert and the letter are cleared even when neither side had anything to restore.
    g.callAlertFlags[kAlertGerber] = 0;
    g.auctionLetterPair[1] = kNoStrain;
}

namespace {

using ConventionAsk = bool (*)(std::string_view);

// The threshold a always counts, so b and c matter only when they are lower. With 11, 8 and 7, a
// value of 7 passes only if the 16-18 switch is on, 8 passes with either switch, and 11 passes
// with none. The function passed in decides whose switches are read.
bool rangeAtLeast(ConventionAsk side, int value, int a, int b, int c) {
    return value >= a || (side("myT15_17") && value >= b) || (side("myT16_18") && value >= c);
}

// Below the threshold of the range in force: the value reaches none of the thresholds the
// side's switches bring in, so that 9 points are "below 11/8/7" for a 12-14 notrump but not for
// a 15-17 one.
bool rangeBelow(ConventionAsk side, int value, int a, int b, int c) {
    return !rangeAtLeast(side, value, a, b, c);
}

}  // namespace

// With neither an acting seat nor a declarer, both range switches read off and only a counts.
bool ourRangeAtLeast(int value, int a, int b, int c) {
    return rangeAtLeast(ourConvention, value, a, b, c);
}
bool ourRangeBelow(int value, int a, int b, int c) {
    return rangeBelow(ourConvention, value, a, b, c);
}
// Tests the value against the opponents' notrump range, for example 8 against 11, 8 and 7 when
// they play 15-17: true.
bool theirRangeAtLeast(int value, int a, int b, int c) {
    return rangeAtLeast(theirConvention, value, a, b, c);
}
