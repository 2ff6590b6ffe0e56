// The table's status beside the cards: the compass that marks the seat to move (turned when
// North declares), the contract, the tricks won and lost by North-South, the vulnerability
// and the message line under the table.
#include <QPushButton>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "ui/platform/geometry.h"
#include "ui/platform/run_loop.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window_utilities.h"
#include "ui/table/play/game_view_controller.h"

namespace {

constexpr double kFlashRedAfter = 1.2;
constexpr double kFlashYellowAfter = 2.0;

// The compass label frames: North declaring turns the table, North at the bottom.
struct CompassFrames {
    QRectF north, east, south, west;
};
constexpr CompassFrames kNorthDeclares{
    {942, 557, 30, 29}, {910, 585, 30, 29}, {942, 617, 30, 29}, {975, 585, 30, 29}};
constexpr CompassFrames kOtherwise{
    {942, 617, 30, 29}, {975, 585, 30, 29}, {942, 557, 30, 29}, {910, 585, 30, 29}};

bool userDefault(const char* key) {
    return platform::UserDefaults::standard().boolForKey(QString::fromLatin1(key));
}

}  // namespace

platform::Label* GameViewController::positionLabel(int seat) const {
    switch (seat) {
        case kNorth:
            return m_northPositionTextField;
        case kEast:
            return m_eastPositionTextField;
        case kSouth:
            return m_southPositionTextField;
        case kWest:
            return m_westPositionTextField;
        default:
            return nullptr;
    }
}

void GameViewController::setPositionOnScreen() {
    AGlobal& g = sharedGlobal();
    // 1. Every label plain.
    resetPositionOnScreen();
    // 2. A fresh deal has no seat to move yet.
    if (g.newDealReady) {
        g.nextSeatUi = 0;
        g.newDealReady = 0;
    }
    // 3. The seat to mark: the leader of the next trick once a trick is complete, else the seat
    // after the one whose card went down last.
    int seat = g.curSeat;
    if (g.trickPosition > 4 || g.trickDisplayFlag) {
        seat = g.lastTrickWinner.seat;
    } else if (inSeatRange(g.nextSeatUi)) {
        seat = lhoOf(g.nextSeatUi);
    }
    // 4. Red on yellow.
    if (platform::Label* label = positionLabel(inSeatRange(seat) ? seat : 0)) {
        label->setTextColor(Qt::red);
        label->setBackgroundColor(Qt::yellow);
    }
    // The turned table is explained once the compass marks the seat to move, so that the seat
    // lit behind the notice is the one that plays next.
    showNorthDeclarerNotice();
}

void GameViewController::showNorthDeclarerNotice() {
    AGlobal& g = sharedGlobal();
    // Once a deal, when the play starts.
    if (g.contractDeclarer != kNorth || g.northDeclarerNoticeShown || g.penaltyCardState < 0) {
        return;
    }
    g.northDeclarerNoticeShown = 1;
    alertWithMessageText(QStringLiteral("South will be the Dummy at the top of your screen."),
                         QStringLiteral("The Declarer is North at the bottom of your screen."),
                         QStringLiteral("OK"), QString(), QString(), QString(), m_gameView);
}

void GameViewController::resetPositionOnScreen() {
    swapPositionRectsOnScreen();
    for (int seat = kNorth; seat <= kWest; ++seat) {
        platform::Label* label = positionLabel(seat);
        label->setTextColor(Qt::black);
        label->setBackgroundColor(Qt::transparent);
    }
}

void GameViewController::clearTurnMarks() {
    for (int seat = kNorth; seat <= kWest; ++seat) {
        platform::Label* label = positionLabel(seat);
        label->setTextColor(Qt::black);
        label->setBackgroundColor(Qt::transparent);
    }
    m_gameMsgTextField->setStringValue(QString());
}

void GameViewController::swapPositionRectsOnScreen() {
    const AGlobal& g = sharedGlobal();
    const bool northDeclares = g.contractDeclarer == kNorth;
    const CompassFrames& frames = northDeclares ? kNorthDeclares : kOtherwise;
    platform::setFrame(m_northPositionTextField, frames.north);
    platform::setFrame(m_eastPositionTextField, frames.east);
    platform::setFrame(m_southPositionTextField, frames.south);
    platform::setFrame(m_westPositionTextField, frames.west);
    m_bottomHandPositionLabel->setStringValue(northDeclares ? QStringLiteral("N")
                                                            : QStringLiteral("S"));
}

void GameViewController::updateVulnerability() {
    const AGlobal& g = sharedGlobal();
    m_vulnerabilityNS->setVisible(g.nsVulnerable != 0);
    m_vulnerabilityEW->setVisible(g.ewVulnerable != 0);
}

QString GameViewController::contractText(int* redTail) {
    const AGlobal& g = sharedGlobal();
    const char level = g.finalContract[kCallLevel];
    const char strain = g.finalContract[kCallStrain];
    const QString strainText = strain == kNotrumpLetter
                                   ? QStringLiteral("NT")
                                   : QString(QChar::fromLatin1(strain)).toUpper();
    QString text = QString(QChar::fromLatin1(level)) + strainText;
    int tail = 0;
    // The doubled mark follows a space, as the bidding box writes a double.
    if (g.doubleFactor == 4) {
        text += QStringLiteral(" RDb");
        tail = 4;
    } else if (g.doubleFactor == 2) {
        text += QStringLiteral(" Db");
        tail = 3;
    }
    if (redTail) *redTail = tail;
    return text;
}

void GameViewController::updateGameScore() {
    const AGlobal& g = sharedGlobal();
    // 1. The vulnerability.
    updateVulnerability();
    // 2. and 3. The contract, a doubled or redoubled mark in red 16-point type.
    int tail = 0;
    const QString text = contractText(&tail);
    const QString head = text.left(text.size() - tail).toHtmlEscaped();
    QString html = head;
    if (tail > 0) {
        html += QStringLiteral("<span style=\"color:red; font-size:16pt\">%1</span>")
                    .arg(text.right(tail).toHtmlEscaped());
    }
    m_gameScoreContract->setStringValue(html);
    // 4. The tricks North-South have won and lost.
    m_gameScoreWon->setStringValue(QString::number(g.nsTricksWon));
    const int lost = g.tricksPlayed - g.nsTricksWon;
    m_gameScoreLost->setStringValue(QString::number(lost > 0 ? lost : 0));
}

void GameViewController::userDefaultsDidChange() {
    const bool shown = userDefault("TWTricks");
    for (platform::Label* field : {m_gameScoreWon, m_gameScoreLost, m_gameScoreWonLabel,
                                   m_gameScoreLostLabel, m_gameScoreWonLine, m_gameScoreLostLine}) {
        field->setVisible(shown);
    }
}

void GameViewController::messageColour(const QColor& colour) {
    m_gameMsgTextField->setTextColor(colour);
}

void GameViewController::flashGameMsg(bool flash) {
    AGlobal& g = sharedGlobal();
    // 1. A card may not be chosen while the message changes.
    g.hintRequestedB = 1;
    g.cardSelectUiFlag = 1;
    // 2. What to do next.
    if (flash) {
        m_gameMsgTextField->setStringValue(
            QStringLiteral("Use cursor to select a card and press the mouse button."));
    } else {
        m_gameMsgTextField->setStringValue(
            QStringLiteral("Press the mouse button or enter key to continue."));
        g.menuEnabled["Hint"] = false;
    }
    // 3. "Dit" during the first two tricks.
    if (userDefault("TWPlaySounds") && g.trickHistory[2][1].rank == 0) {
        if (platform::Sound* dit = platform::Sound::named(QStringLiteral("Dit"))) {
            dit->setDelegate(this, [](platform::Sound*, bool) {});
            dit->play();
        }
        messageColour(Qt::yellow);
    }
    // 4. and 5. The flash in red, or the message in yellow.
    if (userDefault("TWAlertBeep")) {
        g.menuEnabled["Hint"] = false;
        platform::RunLoop::main().performAfter(kFlashRedAfter, m_gameMsgTextField,
                                               [this] { messageColour(Qt::red); });
        platform::RunLoop::main().performAfter(kFlashYellowAfter, m_gameMsgTextField,
                                               [this] { messageColour(Qt::yellow); });
    } else {
        messageColour(Qt::yellow);
    }
    g.hintRequestedB = 0;
    if (flash) {
        g.menuEnabled["Hint"] = true;
        g.cardSelectUiFlag = 0;
    }
}
