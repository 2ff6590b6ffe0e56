#include "ui/table/auction/convention_alerts.h"

#include <array>
#include <cstddef>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"

namespace {

const QString kNone = QStringLiteral(" ");
const QString kMalowan = QStringLiteral("Malowan Six Club Force");
const QString kDopi = QStringLiteral("         DOPI");
const QString kTopAndBottom = QStringLiteral("Top & Bottom Cue Bid");
const QString kMichaels = QStringLiteral("Michaels Cue Bid");
const QString kWeakHelpSuit = QStringLiteral("Weak[help] Suit");
const QString kGameTry = QStringLiteral("     Game Try");
const QString kRkcBlackwood = QStringLiteral("RKC - Blackwood");
const QString kBlackwood = QStringLiteral("    Blackwood");
const QString kRkcGerber = QStringLiteral("RKC - Gerber");
const QString kGerber = QStringLiteral("     Gerber");

// One alert flag: its element of callAlertFlags, its title and its help anchor ("" none).
struct AlertRow {
    std::size_t element;
    const char* title;
    const char* anchor;
};

// The flags that follow the plain rule, in the order the titles are chosen. The asker
// letters come first, the Michaels, weak help-suit and slam-ask rows have rules of their own.
constexpr AlertRow kLimitRaise{kAlertLimitRaise, "    Limit Raise", "LmtRInfo"};
constexpr AlertRow kInvertedMinor{kAlertInvertedMinorRaise, "Inverted Minor Raise",
                                  "InvertedMinorInfo"};
constexpr AlertRow kGambling{kAlertGambling3NT, "  Gambling 3NT", "Gambling3NTInfo"};
constexpr AlertRow kIntermediateJump{kAlertIntermediateJumpOvercall, "Intm. Jump Overcall",
                                     "IntermediateJumpOvercallInfo"};
constexpr AlertRow kMichaelsRow{kAlertMichaelsCueBid, "Michaels Cue Bid", "MichaelsInfo"};
constexpr AlertRow kWeakJump{kAlertWeakJumpOvercall, "Weak Jump Overcall", "WkJpOvercallInfo"};
constexpr AlertRow kJumpBid{kAlertJumpBid, "     Jump Bid", ""};
constexpr AlertRow kForcing1NT{kAlertForcing1NT, "Forcing 1NT Response", "Forcing1NTInfo"};
constexpr AlertRow kNewMinor{kAlertNewMinorForcing, "New Minor Forcing", "NwMinorForceInfo"};
constexpr AlertRow kHelpSuit{kAlertWeakHelpSuit, "Weak[help] Suit", "HelpSuitInfo"};
constexpr AlertRow kJacoby2NT{kAlertJacoby2NT, "Jacoby 2NT Response", "Jacoby2NTRespInfo"};
constexpr AlertRow kCueBidding{kAlertCueBidding, " Cue Bidding", ""};
constexpr AlertRow kLandy{kAlertLandy, "  Landy Defense", "LandyInfo"};
constexpr AlertRow kRipstra{kAlertRipstra, "Ripstra Defense", "RipstraInfo"};
constexpr AlertRow kBecker{kAlertBecker, "Becker Defense", "BeckerInfo"};
constexpr AlertRow kAstro{kAlertAstro, "Pinpoint Astro Defense", "AstroInfo"};
constexpr AlertRow kBrozel{kAlertBrozel, "   Brozel Defense", "BrozelInfo"};
constexpr AlertRow kTransfersOver1NT{kAlertTransfersOver1NT, "Transfers over 1NT",
                                     "TransfOver1NTInfo"};
constexpr AlertRow kCappelletti{kAlertCappelletti, "Cappelletti Defense", "CappellettiInfo"};
constexpr AlertRow kDont{kAlertDont, "      D.O.N.T.", "DONTInfo"};
constexpr AlertRow kLebensohl{kAlertLebensohl, "Lebensohl Response", "LebensohlInfo"};
constexpr AlertRow kStayman{kAlertStayman, "Stayman Response", ""};
constexpr AlertRow kFourthSuit{kAlertFourthSuitForcing, "4th Suit Forcing",
                               "FourthSuitForcingInfo"};
constexpr AlertRow kTwoOverOne{kAlertTwoOverOne, "Two Over One Bid", ""};
constexpr AlertRow kPreempt{kAlertPreemptiveBid, "Pre-Emptive Bid", "Pre_emptInfo"};
constexpr AlertRow kNegativeDouble{kAlertNegativeDouble, "Negative Double", "NgDbInfo"};
constexpr AlertRow kSplinter{kAlertSplinterBid, "  Splinter Bid", "SplinterInfo"};
constexpr AlertRow kTransferBid{kAlertTransferBid, "Transfer Bid", "TransfBdInfo"};
constexpr AlertRow kUnusualNT{kAlertUnusualNotrump, "Unusual NT Bid", "UnusualNTInfo"};
constexpr AlertRow kTruscott{kAlertTruscott, "Truscott Response", "TruscottInfo"};
constexpr AlertRow kStrongTwo{kAlertStrongTwoOpening, "Strong Two Opening", "Strong2Info"};
constexpr AlertRow kTwoClubs{kAlertTwoClubGameForce, "Two Club Game Force", "TwoCGameFInfo"};
constexpr AlertRow kTwoDiamonds{kAlertTwoDiamondGameForce, "2 Diamond Game Force", "TwoDGameFInfo"};
constexpr AlertRow kDoubleNegative{kAlertDoubleNegative, "Double Negative", "DoubleNegInfo"};
constexpr AlertRow kHerbert{kAlertHerbertNegative, "Herbert Negative", "HerbInfo"};
constexpr AlertRow kWeakTwo{kAlertWeakTwoOpening, "Weak Two Opening", "Weak2Info"};
constexpr AlertRow kReverse{kAlertReverseBid, "  Reverse Bid", "RevInfo"};
constexpr AlertRow kGrandSlam{kAlertGrandSlamForce, "5NT Grand Slam Force", "GrandSlamInfo"};
constexpr AlertRow kConsultManual{kAlertConsultManual, "  Consult Manual", "ConsultMFInfo"};
constexpr AlertRow kDrury{kAlertReverseDrury, "  Reverse Drury", "DruryInfo"};
constexpr AlertRow kUnderJumpShift{kAlertUnderJumpShift, "\"Under Jump Shift\"", ""};
constexpr AlertRow kJumpShift{kAlertJumpShift, "Jump Shift Bid", ""};
constexpr AlertRow kSupportDouble{kAlertSupportDouble, " Support Double", "SupportDbInfo"};
constexpr AlertRow kMaximalDouble{kAlertMaximalOvercallDouble, "Maximal Overcall Double",
                                  "MaxOvercallDb"};
constexpr AlertRow kResponsiveDouble{kAlertResponsiveDouble, "Responsive Double", "RespDb"};
constexpr AlertRow kLeadDirecting{kAlertLeadDirectingDouble, "Lead-Directing Dbl.", ""};

// Title order, between the weak jump overcall and the slam asks (rows 10 to 48).
constexpr std::array kMiddleRows = {
    kJumpBid,        kForcing1NT,     kNewMinor,
    kHelpSuit,       kJacoby2NT,      kCueBidding,
    kLandy,          kRipstra,        kBecker,
    kAstro,          kBrozel,         kTransfersOver1NT,
    kCappelletti,    kDont,           kLebensohl,
    kStayman,        kFourthSuit,     kTwoOverOne,
    kPreempt,        kNegativeDouble, kSplinter,
    kTransferBid,    kUnusualNT,      kTruscott,
    kStrongTwo,      kTwoClubs,       kTwoDiamonds,
    kDoubleNegative, kHerbert,        kWeakTwo,
    kReverse,        kGrandSlam,      kConsultManual,
    kDrury,          kUnderJumpShift, kJumpShift,
    kSupportDouble,  kMaximalDouble,  kResponsiveDouble,
};

// Anchor order: after the asker letters, the first of these flags that is set gives the page.
constexpr std::array kAnchorRows = {
    kLimitRaise,    kInvertedMinor,
    kGambling,      kIntermediateJump,
    kMichaelsRow,   kWeakJump,
    kForcing1NT,    kNewMinor,
    kHelpSuit,      kJacoby2NT,
    kLandy,         kRipstra,
    kBecker,        kAstro,
    kBrozel,        kTransfersOver1NT,
    kCappelletti,   kDont,
    kLebensohl,     kFourthSuit,
    kPreempt,       kNegativeDouble,
    kSplinter,      kTransferBid,
    kUnusualNT,     kTruscott,
    kStrongTwo,     kTwoClubs,
    kTwoDiamonds,   kDoubleNegative,
    kHerbert,       kWeakTwo,
    kReverse,       kGrandSlam,
    kDrury,         kSupportDouble,
    kMaximalDouble, kResponsiveDouble,
    kConsultManual,
};

// A flag of the alert table is set. The Gambling 3NT element holds a letter, blank when clear.
bool flagSet(std::size_t element) {
    const char value = sharedGlobal().callAlertFlags[element];
    if (element == kAlertGambling3NT) return value != ' ' && value != '\0';
    return value != 0;
}

// The asker of a pending ace ask is the acting seat or its partner.
bool askerIsOurSide(char asker) {
    if (seatNumber(asker) == 0) return false;
    return asker == sharedGlobal().actingLetter || asker == partnerLetter();
}

bool malowanPending() {
    return askerIsOurSide(sharedGlobal().alertAskerLetters[2]);
}
bool dopiPending() {
    return askerIsOurSide(sharedGlobal().alertAskerLetters[1]);
}

// Michaels read as Top & Bottom: the cue-bidder's side plays it and its last bid was at the
// two level.
bool topAndBottomCueBid() {
    const AGlobal& g = sharedGlobal();
    if (!flagSet(kAlertMichaelsCueBid)) return false;
    const char bidder = g.michaelsBidderLetter();
    if (bidder == 'N' || bidder == 'S') {
        return g.nsMichaels2Higher && g.nsLastBid[kCallLevel] == '2';
    }
    if (bidder == 'E' || bidder == 'W') {
        return g.ewMichaelsTopAndBottom && g.ewLastBid[kCallLevel] == '2';
    }
    return false;
}

// The two titles being chosen.
struct Titles {
    QString first = kNone;
    QString second = kNone;

    // The plain rule: the first title that holds, then the last other one. A convention read
    // one of two ways does not come second to its other reading.
    void offer(const QString& title, const QString& otherReading = QString()) {
        if (first == kNone) {
            first = title;
        } else if (first != title && first != otherReading) {
            second = title;
        }
    }
    void offer(const AlertRow& row) {
        if (flagSet(row.element)) offer(QString::fromUtf8(row.title));
    }
};

}  // namespace

QString ChoseAlert() {
    AGlobal& g = sharedGlobal();
    // Under Jump Shift stands for the jump shift: only it is shown.
    if (flagSet(kAlertJumpShift) && flagSet(kAlertUnderJumpShift)) {
        g.callAlertFlags[kAlertJumpShift] = 0;
    }

    Titles titles;
    // The ace asks of our side: Malowan, then DOPI.
    if (malowanPending()) titles.offer(kMalowan);
    if (dopiPending()) titles.offer(kDopi);
    titles.offer(kLimitRaise);
    titles.offer(kInvertedMinor);
    titles.offer(kGambling);
    titles.offer(kIntermediateJump);
    // Michaels as Top & Bottom, else plain Michaels; never both.
    if (topAndBottomCueBid()) titles.offer(kTopAndBottom);
    if (flagSet(kAlertMichaelsCueBid)) titles.offer(kMichaels, kTopAndBottom);
    titles.offer(kWeakJump);
    for (const AlertRow& row : kMiddleRows) {
        // The weak help-suit try is only ever the first title, and brings "Game Try" with it.
        if (row.element == kAlertWeakHelpSuit) {
            if (flagSet(row.element) && titles.first == kNone) {
                titles.first = kWeakHelpSuit;
                titles.second = kGameTry;
            }
            continue;
        }
        titles.offer(row);
    }

    // The slam asks: Roman Key Card Blackwood takes the first place outright.
    const bool blackwood = flagSet(kAlertBlackwood);
    const bool gerber = flagSet(kAlertGerber);
    const bool rkcOn = ourConvention("myRKCF");
    if (blackwood && isRomanKeyCardAsk()) titles.first = kRkcBlackwood;
    if (blackwood && titles.first == kNone && (!rkcOn || !isRomanKeyCardAsk())) {
        titles.first = kBlackwood;
    }
    if (gerber && titles.first == kNone && rkcOn && isRomanKeyCardAsk()) {
        titles.first = kRkcGerber;
    }
    if (gerber) titles.offer(kGerber, kRkcGerber);
    titles.offer(kLeadDirecting);

    if (titles.second == kNone) return titles.first;
    return titles.first + QStringLiteral("\n and ") + titles.second;
}

QString getMyAnchor() {
    if (malowanPending()) return QStringLiteral("MalowanInfo");
    if (dopiPending()) return QStringLiteral("DOPIInfo");
    for (const AlertRow& row : kAnchorRows) {
        if (flagSet(row.element)) return QString::fromUtf8(row.anchor);
    }
    return QString();
}

bool isRomanKeyCardAsk() {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedBidder = g.bidderSeat;

    // 1. The asker: the Malowan asker, else the slam conversation's letters.
    char asker = g.alertAskerLetters[2];
    if (asker == ' ') asker = g.auctionLetterPair[2];
    if (asker == 'b') asker = g.auctionLetterPair[1];
    g.bidderSeat = seatNumber(asker);

    // 2. The suit agreed and the level reached: our side's when our side is in the slam
    // conversation, else the opponents'.
    char suit = 'b';
    char level = ' ';
    if ((flagSet(kAlertBlackwood) && g.auctionLetterPair[2] != 'b') ||
        g.auctionLetterPair[1] != 'b') {
        suit = ourHighestSuitBid();
        CallChars lastBid{};
        ourLastBid(lastBid);
        level = lastBid[kCallLevel];
    } else {
        suit = theirHighestSuitBid();
        level = theirLastBid(1);
    }

    bool answer = false;
    const bool rkc = ourConvention("myRKCF");
    if (suit != 'b' && rkc && (ourStage() > 2 || level > '2')) {
        // 3. A suit agreed after the first rounds, or above the two level.
        answer = true;
    } else if (suit != 'b' && rkc && ourConvention("myJTBF") && g.auctionFlagB && ourStage() == 2) {
        // 4. A transfer sequence that agreed the suit.
        answer = true;
    } else if (g.callBidder == partnerLetter()) {
        // 5. Partner's own bid is asked over: not key cards.
        answer = false;
    } else {
        answer = theirStage() > 2;
    }

    g.bidderSeat = savedBidder;
    return answer;
}

QStringList conventionHelpAnchors() {
    QStringList anchors = {QStringLiteral("MalowanInfo"), QStringLiteral("DOPIInfo")};
    for (const AlertRow& row : kAnchorRows) anchors.append(QString::fromUtf8(row.anchor));
    return anchors;
}

QString conventionAlertMessage(const QString& title) {
    return QStringLiteral("Bid[s] represent standard convention[s]...\n\n%1").arg(title);
}
