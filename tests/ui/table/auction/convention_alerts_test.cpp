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

AGlobal& g() {
    return sharedGlobal();
}

// No alert pending; South acts; no slam conversation.
void clearAlerts() {
    clearBidAlertFlags();
    g().alertAskerLetters[1] = ' ';
    g().alertAskerLetters[2] = ' ';
    g().auctionLetterPair[1] = 'b';
    g().auctionLetterPair[2] = 'b';
    g().bidderSeat = kSouth;
    g().actingLetter = 'S';
    g().sideHighestSuitNamed[1] = 'b';
    g().sideHighestSuitNamed[2] = 'b';
}

void raise(std::initializer_list<std::size_t> elements) {
    for (std::size_t element : elements) g().callAlertFlags[element] = 1;
}

// North asked with Blackwood after North-South agreed spades at the four level.
void northAsksWithSpadesAgreed() {
    g().auctionLetterPair[2] = 'N';
    g().sideHighestSuitNamed[1] = 's';
    g().nsLastBid[kCallLevel] = '4';
    g().nsLastBid[kCallStrain] = 's';
    g().nsLastBid[kCallLetter] = 'S';
}

const QString kJoin = QStringLiteral("\n and ");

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
             raise({kAlertLimitRaise, kAlertJumpBid, kAlertStayman});
         },
         QStringLiteral("    Limit Raise") + kJoin + QStringLiteral("Stayman Response"),
         QStringLiteral("LmtRInfo")},
        {"the weak help-suit try comes with its game try", [] { raise({kAlertWeakHelpSuit}); },
         QStringLiteral("Weak[help] Suit") + kJoin + QStringLiteral("     Game Try"),
         QStringLiteral("HelpSuitInfo")},
        {"the anchor comes from any flag that has one",
         [] {
             raise({kAlertStayman, kAlertNegativeDouble});
         },
         QStringLiteral("Stayman Response") + kJoin + QStringLiteral("Negative Double"),
         QStringLiteral("NgDbInfo")},
        {"Michaels as Top & Bottom",
         [] {
             raise({kAlertMichaelsCueBid});
             g().michaelsBidderLetter() = 'E';
             g().ewMichaelsTopAndBottom = 1;
             g().ewLastBid[kCallLevel] = '2';
         },
         QStringLiteral("Top & Bottom Cue Bid"), QStringLiteral("MichaelsInfo")},
        {"Michaels as the plain cue bid",
         [] {
             raise({kAlertMichaelsCueBid});
             g().michaelsBidderLetter() = 'E';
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
             raise({kAlertLimitRaise, kAlertBlackwood});
             northAsksWithSpadesAgreed();
             g().nsRkc = 1;
         },
         QStringLiteral("RKC - Blackwood"), QStringLiteral("LmtRInfo")},
        {"Gerber after another title is the second",
         [] {
             raise({kAlertTransferBid, kAlertGerber});
         },
         QStringLiteral("Transfer Bid") + kJoin + QStringLiteral("     Gerber"),
         QStringLiteral("TransfBdInfo")},
        {"a defence to 1NT needs no switch", [] { raise({kAlertLandy}); },
         QStringLiteral("  Landy Defense"), QStringLiteral("LandyInfo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAlerts();
        c.pending();
        EXPECT_EQ(ChoseAlert(), c.title);
        EXPECT_EQ(getMyAnchor(), c.anchor);
    }
}

TEST(ConventionAlertsTest, UnderJumpShiftStandsForTheJumpShift) {
    clearAlerts();
    raise({kAlertUnderJumpShift, kAlertJumpShift});
    EXPECT_EQ(ChoseAlert(), QStringLiteral("\"Under Jump Shift\""));
    EXPECT_EQ(g().callAlertFlags[kAlertJumpShift], 0);
}

TEST(ConventionAlertsTest, TheRomanKeyCardTestPutsTheActingSeatBack) {
    clearAlerts();
    raise({kAlertBlackwood});
    northAsksWithSpadesAgreed();
    g().nsRkc = 1;
    EXPECT_TRUE(isRomanKeyCardAsk());
    EXPECT_EQ(g().bidderSeat, kSouth);
    // Spades agreed only at the two level, early in the auction: plain Blackwood.
    g().nsLastBid[kCallLevel] = '2';
    g().nsCallStage = 1;
    g().ewCallStage = 0;
    g().callBidder = 'S';
    EXPECT_FALSE(isRomanKeyCardAsk());
}

TEST(ConventionAlertsTest, TheAlertShowsTheTitleOffersHelpAndClearsTheFlags) {
    TestResponder responder;
    QStringList opened;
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
    EXPECT_EQ(responder.alerts().size(), 2);
}

TEST(ConventionAlertsTest, EveryHelpAnchorHasItsOwnPage) {
    const QStringList anchors = conventionHelpAnchors();
    EXPECT_EQ(anchors.size(), 41);
    for (const QString& anchor : anchors) {
        const QString page = QStringLiteral(":/help/%1.html").arg(anchor);
        ASSERT_TRUE(QFile::exists(page)) << anchor.toStdString();
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<h1>"))) << anchor.toStdString();
        EXPECT_EQ(platform::Help::urlForAnchor(anchor).toString(),
                  QStringLiteral("qrc:/help/%1.html").arg(anchor));
    }
}

}  // namespace
