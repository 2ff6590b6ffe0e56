// Convention alerts: which conventions the alert names for the pending flags, which help
// page it offers, and the alert itself.
#include "ui/table/auction/convention_alerts.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/help.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace {

// Every set-up helper and row below writes to this one shared record, so values left by one case
// are still there for the next unless something puts them back.
AGlobal& g() {
    return sharedGlobal();
}

// No alert pending; South acts; no slam conversation.
void clearAlerts() {
    clearBidAlertFlags();
    // Element 1 names who asked for DOPI and element 2 who asked for Malowan, as the rows below
    // use them. A space names no seat, so neither title comes up.
    g().alertAskerLetters[1] = ' ';
    g().alertAskerLetters[2] = ' ';
    // The rows set this to 'E' or 'N' to say which side's Michaels fields count. Blank names no
    // side, and the row that raises the Michaels flag alone then gets the plain title.
    g().michaelsBidderLetter() = ' ';
    // 'b' means no seat letter in this pair and no suit in sideHighestSuitNamed.
    // northAsksWithSpadesAgreed overwrites one of each with 'N' and 's' to start a slam
    // conversation.
    g().auctionLetterPair[1] = 'b';
    g().auctionLetterPair[2] = 'b';
    // The seat and its letter have to agree. South acting is what makes an ask by 'N' partner's
    // and an ask by 'E' an opponent's in the DOPI rows.
    g().bidderSeat = kSouth;
    g().actingLetter = 'S';
    g().sideHighestSuitNamed[1] = 'b';
    g().sideHighestSuitNamed[2] = 'b';
}

// Adds to the flags already up, so callers clear first. It does not suit kAlertGambling3NT, whose
// element holds a seat letter and a space for none, not 1 and 0.
void raise(std::initializer_list<std::size_t> elements) {
    for (std::size_t element : elements) g().callAlertFlags[element] = 1;
}

// North asked for aces after North-South agreed spades at the four level. The slam
// conversation's letters name North second for a Blackwood ask, first for a Gerber ask.
void northAsksWithSpadesAgreed(std::size_t namedAt = 2) {
    g().auctionLetterPair[namedAt] = 'N';
    g().sideHighestSuitNamed[1] = 's';
    // The level matters to the key-card reading: with nsRkc at 1, spades at '4' give "RKC -
    // Blackwood", while the last part of the acting-seat test lowers this to '2' early in the
    // auction and gets plain Blackwood.
    g().nsLastBid[kCallLevel] = '4';
    g().nsLastBid[kCallStrain] = 's';
    g().nsLastBid[kCallLetter] = 'S';
}

// Ends in one space, and the padding of the second title is kept after it. With "     Game Try"
// (five spaces) that makes six spaces after "and", as the table in the next test writes out in
// full.
const QString kJoin = QStringLiteral("\n and ");

// A title of one space, not an empty string, means that there is nothing to show, while a null
// anchor means that there is no help page. The two are checked separately because a convention can
// have a title and no page, as Stayman does.
TEST(ConventionAlertsTest, TitlesAndHelpPagesForThePendingFlags) {
    struct Case {
        const char* name;
        std::function<void()> pending;
        QString title;
        QString anchor;
    };
    const Case cases[] = {
        {"nothing pending", [] {}, QStringLiteral(" "), QString()},
        {"Stayman alone", [] { raise({kAlertStayman}); }, QStringLiteral("Stayman Response"),
         QString()},
        {"a limit raise and Stayman",
         [] {
             raise({kAlertLimitRaise, kAlertStayman});
         },
         QStringLiteral("    Limit Raise") + kJoin + QStringLiteral("Stayman Response"),
         QStringLiteral("LmtRInfo")},
        {"the last title that holds is the second",
         [] {
             // Three flags are up but only two titles show: Limit Raise keeps the first place,
             // Stayman ends in the second, and Jump Bid is dropped.
             raise({kAlertLimitRaise, kAlertJumpBid, kAlertStayman});
         },
         QStringLiteral("    Limit Raise") + kJoin + QStringLiteral("Stayman Response"),
         QStringLiteral("LmtRInfo")},
        {"the weak help-suit try comes with its game try", [] { raise({kAlertWeakHelpSuit}); },
         QStringLiteral("Weak[help] Suit") + kJoin + QStringLiteral("     Game Try"),
         QStringLiteral("HelpSuitInfo")},
        {"the anchor comes from any flag that has one",
         [] {
             // Stayman holds the first title but has no page, so the anchor is Negative Double's.
             // In the limit raise row the page belongs to the first title instead, so the place of
             // a title does not decide the anchor.
             raise({kAlertStayman, kAlertNegativeDouble});
         },
         QStringLiteral("Stayman Response") + kJoin + QStringLiteral("Negative Double"),
         QStringLiteral("NgDbInfo")},
        {"Michaels as Top & Bottom",
         [] {
             raise({kAlertMichaelsCueBid});
             g().michaelsBidderLetter() = 'E';
             // With East as the bidder and a bid at level '2', this value alone picks the name: 1
             // gives Top & Bottom here, and 0 gives the plain cue bid in the next row.
             g().ewMichaelsTopAndBottom = 1;
             g().ewLastBid[kCallLevel] = '2';
         },
         QStringLiteral("Top & Bottom Cue Bid"), QStringLiteral("MichaelsInfo")},
        {"Michaels as the plain cue bid",
         [] {
             raise({kAlertMichaelsCueBid});
             g().michaelsBidderLetter() = 'E';
             // Written out because the row before set it to 1 in the same shared record.
             g().ewMichaelsTopAndBottom = 0;
             g().ewLastBid[kCallLevel] = '2';
         },
         QStringLiteral("Michaels Cue Bid"), QStringLiteral("MichaelsInfo")},
        {"Gambling 3NT is a letter", [] { g().callAlertFlags[kAlertGambling3NT] = 'W'; },
         QStringLiteral("  Gambling 3NT"), QStringLiteral("Gambling3NTInfo")},
        {"DOPI asked by partner", [] { g().alertAskerLetters[1] = 'N'; },
         QStringLiteral("         DOPI"), QStringLiteral("DOPIInfo")},
        {"Malowan asked by the acting seat", [] { g().alertAskerLetters[2] = 'S'; },
         QStringLiteral("Malowan Six Club Force"), QStringLiteral("MalowanInfo")},
        {"an opponent's ask is not ours to explain", [] { g().alertAskerLetters[1] = 'E'; },
         QStringLiteral(" "), QString()},
        {"Blackwood without Roman Key Card",
         [] {
             raise({kAlertBlackwood});
             northAsksWithSpadesAgreed();
             g().nsRkc = 0;
         },
         QStringLiteral("    Blackwood"), QString()},
        {"Roman Key Card Blackwood takes the first place",
         [] {
             // The key-card title shows alone although Limit Raise is pending too: it replaces the
             // first title instead of joining it. The anchor is still LmtRInfo, since Blackwood
             // brings no page of its own and the raised Limit Raise flag does.
             raise({kAlertLimitRaise, kAlertBlackwood});
             northAsksWithSpadesAgreed();
             g().nsRkc = 1;
         },
         QStringLiteral("RKC - Blackwood"), QStringLiteral("LmtRInfo")},
        {"Gerber after another title is the second",
         [] {
             // No slam conversation is set up here, so Gerber reads as the plain ask and joins the
             // transfer title instead of replacing it.
             raise({kAlertTransferBid, kAlertGerber});
         },
         QStringLiteral("Transfer Bid") + kJoin + QStringLiteral("     Gerber"),
         QStringLiteral("TransfBdInfo")},
        {"a defence to 1NT needs no switch", [] { raise({kAlertLandy}); },
         QStringLiteral("  Landy Defense"), QStringLiteral("LandyInfo")},
    };
    for (const Case& c : cases) {
        // The two checks below serve all rows, so a failure needs the row's name to say which one
        // it came from.
        SCOPED_TRACE(c.name);
        // Must come before the row's own set-up. Without it a flag raised by one row would add its
        // title or its page to the next.
        clearAlerts();
        c.pending();
        EXPECT_EQ(ChoseAlert(), c.title);
        EXPECT_EQ(getMyAnchor(), c.anchor);
    }
}

// Each convention alone, as the alert shows it: the lead-in, two line breaks, the title, and
// the help button of its page where it has one.
TEST(ConventionAlertsTest, EveryConventionAloneReadsAsItsTitle) {
    struct Case {
        const char* title;
        std::function<void()> pending;
        const char* anchor;
    };
    // The inner lambda runs long after flag() has returned, so it keeps its own copy of element; a
    // reference would point at a parameter that no longer exists.
    auto flag = [](std::size_t element) { return [element] { raise({element}); }; };
    // North's slam ask, read as key cards when North-South play Roman Key Card.
    auto slamAsk = [](std::size_t ask, std::size_t namedAt, Flag romanKeyCard) {
        // Copies its values for the same reason. For example, slamAsk(kAlertGerber, 1, 1) raises
        // Gerber, puts 'N' first in the letter pair and sets nsRkc to 1, which reads "RKC -
        // Gerber"; with 0 as the last value the title is the plain one.
        return [=] {
            raise({ask});
            northAsksWithSpadesAgreed(namedAt);
            g().nsRkc = romanKeyCard;
        };
    };
    // Leading spaces belong to the titles and are compared exactly. A row normally raises one
    // flag, but the weak help-suit flag brings two titles by itself, so its text holds the joining
    // words as well.
    const Case cases[] = {
        {"Malowan Six Club Force", [] { g().alertAskerLetters[2] = 'S'; }, "MalowanInfo"},
        {"         DOPI", [] { g().alertAskerLetters[1] = 'N'; }, "DOPIInfo"},
        {"    Limit Raise", flag(kAlertLimitRaise), "LmtRInfo"},
        {"Inverted Minor Raise", flag(kAlertInvertedMinorRaise), "InvertedMinorInfo"},
        {"  Gambling 3NT", [] { g().callAlertFlags[kAlertGambling3NT] = 'E'; }, "Gambling3NTInfo"},
        {"Intm. Jump Overcall", flag(kAlertIntermediateJumpOvercall),
         "IntermediateJumpOvercallInfo"},
        {"Top & Bottom Cue Bid",
         [] {
             raise({kAlertMichaelsCueBid});
             g().michaelsBidderLetter() = 'N';
             g().nsMichaels2Higher = 1;
             g().nsLastBid[kCallLevel] = '2';
         },
         "MichaelsInfo"},
        {"Michaels Cue Bid", flag(kAlertMichaelsCueBid), "MichaelsInfo"},
        {"Weak Jump Overcall", flag(kAlertWeakJumpOvercall), "WkJpOvercallInfo"},
        {"     Jump Bid", flag(kAlertJumpBid), ""},
        {"Forcing 1NT Response", flag(kAlertForcing1NT), "Forcing1NTInfo"},
        {"New Minor Forcing", flag(kAlertNewMinorForcing), "NwMinorForceInfo"},
        {"Weak[help] Suit\n and      Game Try", flag(kAlertWeakHelpSuit), "HelpSuitInfo"},
        {"Jacoby 2NT Response", flag(kAlertJacoby2NT), "Jacoby2NTRespInfo"},
        {" Cue Bidding", flag(kAlertCueBidding), ""},
        {"  Landy Defense", flag(kAlertLandy), "LandyInfo"},
        {"Ripstra Defense", flag(kAlertRipstra), "RipstraInfo"},
        {"Becker Defense", flag(kAlertBecker), "BeckerInfo"},
        {"Pinpoint Astro Defense", flag(kAlertAstro), "AstroInfo"},
        {"   Brozel Defense", flag(kAlertBrozel), "BrozelInfo"},
        {"Transfers over 1NT", flag(kAlertTransfersOver1NT), "TransfOver1NTInfo"},
        {"Cappelletti Defense", flag(kAlertCappelletti), "CappellettiInfo"},
        {"      D.O.N.T.", flag(kAlertDont), "DONTInfo"},
        {"Lebensohl Response", flag(kAlertLebensohl), "LebensohlInfo"},
        {"Stayman Response", flag(kAlertStayman), ""},
        {"4th Suit Forcing", flag(kAlertFourthSuitForcing), "FourthSuitForcingInfo"},
        {"Two Over One Bid", flag(kAlertTwoOverOne), ""},
        {"Pre-Emptive Bid", flag(kAlertPreemptiveBid), "Pre_emptInfo"},
        {"Negative Double", flag(kAlertNegativeDouble), "NgDbInfo"},
        {"  Splinter Bid", flag(kAlertSplinterBid), "SplinterInfo"},
        {"Transfer Bid", flag(kAlertTransferBid), "TransfBdInfo"},
        {"Unusual NT Bid", flag(kAlertUnusualNotrump), "UnusualNTInfo"},
        {"Truscott Response", flag(kAlertTruscott), "TruscottInfo"},
        {"Strong Two Opening", flag(kAlertStrongTwoOpening), "Strong2Info"},
        {"Two Club Game Force", flag(kAlertTwoClubGameForce), "TwoCGameFInfo"},
        {"2 Diamond Game Force", flag(kAlertTwoDiamondGameForce), "TwoDGameFInfo"},
        {"Double Negative", flag(kAlertDoubleNegative), "DoubleNegInfo"},
        {"Herbert Negative", flag(kAlertHerbertNegative), "HerbInfo"},
        {"Weak Two Opening", flag(kAlertWeakTwoOpening), "Weak2Info"},
        {"  Reverse Bid", flag(kAlertReverseBid), "RevInfo"},
        {"5NT Grand Slam Force", flag(kAlertGrandSlamForce), "GrandSlamInfo"},
        {"  Consult Manual", flag(kAlertConsultManual), "ConsultMFInfo"},
        {"  Reverse Drury", flag(kAlertReverseDrury), "DruryInfo"},
        {"\"Under Jump Shift\"", flag(kAlertUnderJumpShift), ""},
        {"Jump Shift Bid", flag(kAlertJumpShift), ""},
        {" Support Double", flag(kAlertSupportDouble), "SupportDbInfo"},
        {"Maximal Overcall Double", flag(kAlertMaximalOvercallDouble), "MaxOvercallDb"},
        {"Responsive Double", flag(kAlertResponsiveDouble), "RespDb"},
        {"RKC - Blackwood", slamAsk(kAlertBlackwood, 2, 1), ""},
        {"    Blackwood", slamAsk(kAlertBlackwood, 2, 0), ""},
        {"RKC - Gerber", slamAsk(kAlertGerber, 1, 1), ""},
        {"     Gerber", slamAsk(kAlertGerber, 1, 0), ""},
        {"Lead-Directing Dbl.", flag(kAlertLeadDirectingDouble), ""},
    };
    // One responder serves the whole loop and its list of alerts keeps growing, which is why each
    // row looks at the last record and the total is checked at the end.
    TestResponder responder;
    BidButtonsController box;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        clearAlerts();
        c.pending();
        // The answer has to be waiting before PlayBidAlert is called, because the alert is
        // answered inside that call.
        responder.answerNextAlert(QStringLiteral("OK"));
        box.PlayBidAlert();
        // Has to stop the test on failure: last() on an empty list is not allowed.
        ASSERT_FALSE(responder.alerts().isEmpty());
        const TestResponder::AlertRecord& shown = responder.alerts().last();
        EXPECT_EQ(shown.message, QStringLiteral("Bid[s] represent standard convention[s]...\n\n") +
                                     QString::fromUtf8(c.title));
        EXPECT_EQ(shown.informative, QString());
        EXPECT_EQ(shown.buttons, QStringList{"OK"});
        // Qt treats a null string and an empty one as equal, so "" in the table matches either way
        // of having no anchor.
        EXPECT_EQ(shown.helpAnchor, QString::fromUtf8(c.anchor));
    }
    // The loop reads only the newest record, so a row that raised two alerts could pass there. One
    // alert for each row in the total rules that out.
    EXPECT_EQ(responder.alerts().size(), static_cast<int>(std::size(cases)));
}

TEST(ConventionAlertsTest, UnderJumpShiftStandsForTheJumpShift) {
    clearAlerts();
    raise({kAlertUnderJumpShift, kAlertJumpShift});
    EXPECT_EQ(ChoseAlert(), QStringLiteral("\"Under Jump Shift\""));
    // ChoseAlert changes the flags as well as reading them: it lowers the jump-shift flag, so the
    // same bid is not named twice.
    EXPECT_EQ(g().callAlertFlags[kAlertJumpShift], 0);
}

TEST(ConventionAlertsTest, TheRomanKeyCardTestPutsTheActingSeatBack) {
    clearAlerts();
    raise({kAlertBlackwood});
    northAsksWithSpadesAgreed();
    g().nsRkc = 1;
    EXPECT_TRUE(isRomanKeyCardAsk());
    // clearAlerts made South the acting seat, and a question about North's ask must leave that as
    // the caller had it.
    EXPECT_EQ(g().bidderSeat, kSouth);
    // Spades agreed only at the two level, early in the auction: plain Blackwood.
    g().nsLastBid[kCallLevel] = '2';
    // Spades are still agreed and nsRkc is still 1, so the changed answer comes from the lower
    // level and the early stage of the auction, not from the convention being off.
    g().nsCallStage = 1;
    g().ewCallStage = 0;
    g().callBidder = 'S';
    EXPECT_FALSE(isRomanKeyCardAsk());
}

TEST(ConventionAlertsTest, TheAlertShowsTheTitleOffersHelpAndClearsTheFlags) {
    TestResponder responder;
    QStringList opened;
    // Collects the anchors passed to the hook, so that the limit raise step can check that
    // pressing help asked for "LmtRInfo" and nothing else.
    platform::Help::setHook([&opened](const QString& anchor) { opened.append(anchor); });
    BidButtonsController box;

    // Stayman alone: no help button.
    clearAlerts();
    raise({kAlertStayman});
    responder.answerNextAlert(QStringLiteral("OK"));
    box.PlayBidAlert();
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message,
              QStringLiteral("Bid[s] represent standard convention[s]...\n\nStayman Response"));
    EXPECT_EQ(responder.alerts()[0].buttons, QStringList{"OK"});
    EXPECT_TRUE(responder.alerts()[0].helpAnchor.isEmpty());
    EXPECT_EQ(ChoseAlert(), QStringLiteral(" "));
    // The cleared value of this element is a space, not 0, because it holds a seat letter.
    EXPECT_EQ(g().callAlertFlags[kAlertGambling3NT], ' ');

    // A limit raise: the help button opens its page, and the alert stays until "OK".
    raise({kAlertLimitRaise});
    responder.pressHelpThenAnswer(QStringLiteral("OK"));
    box.PlayBidAlert();
    ASSERT_EQ(responder.alerts().size(), 2);
    EXPECT_EQ(responder.alerts()[1].helpAnchor, QStringLiteral("LmtRInfo"));
    EXPECT_EQ(opened, QStringList{"LmtRInfo"});
    EXPECT_EQ(ChoseAlert(), QStringLiteral(" "));

    // Nothing pending: no alert at all.
    box.PlayBidAlert();
    // No answer is queued for this call, and the count stays at the two alerts already shown.
    EXPECT_EQ(responder.alerts().size(), 2);
}

TEST(ConventionAlertsTest, EveryHelpAnchorHasItsOwnPage) {
    const QStringList anchors = conventionHelpAnchors();
    // The fixed count keeps an anchor from dropping out of the list unnoticed. Adding one means
    // changing this number and supplying its page.
    EXPECT_EQ(anchors.size(), 41);
    for (const QString& anchor : anchors) {
        const QString page = QStringLiteral(":/help/%1.html").arg(anchor);
        ASSERT_TRUE(QFile::exists(page)) << anchor.toStdString();
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<h1>"))) << anchor.toStdString();
        // ":/help/LmtRInfo.html" for QFile and "qrc:/help/LmtRInfo.html" as a URL name the same
        // built-in resource, so the page read above is the one the help button leads to.
        EXPECT_EQ(platform::Help::urlForAnchor(anchor).toString(),
                  QStringLiteral("qrc:/help/%1.html").arg(anchor));
    }
}

}  // namespace
