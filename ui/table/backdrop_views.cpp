#include "ui/table/backdrop_views.h"

#include "engine/core/global.h"
#include "engine/core/trick.h"
#include "ui/platform/canvas.h"
#include "ui/platform/sound.h"
#include "ui/platform/window_utilities.h"

namespace {

// A trick has been completed: the row of trickHistory numbered by the completed tricks
// holds a card.
bool completedTrickIsOnRecord(const AGlobal& record) {
    const std::int32_t count = completedTrickCount();
    if (count < 1 || count > 13) return false;
    for (std::size_t position = 1; position <= 4; ++position) {
        if (record.trickHistory[static_cast<std::size_t>(count)][position].rank != 0) return true;
    }
    return false;
}

}  // namespace

GameViewMouseDownView::GameViewMouseDownView(QWidget* parent) : platform::View(parent) {}

void GameViewMouseDownView::mouseDown(const QPointF&, QMouseEvent*) {
    AGlobal& record = sharedGlobal();
    // 1. A completed trick waits for the user: clear it and move the play on.
    if (completedTrickIsOnRecord(record) && record.cardViewFlag) {
        if (m_gameViewController) {
            QMetaObject::invokeMethod(m_gameViewController, "clickScreenToClear",
                                      Qt::DirectConnection);
        }
        record.cardViewFlag = 0;
        record.hintRequested = 0;
        return;
    }
    // 2. A stray click: a beep, and the reminder for the first two after a reset.
    platform::beep();
    if (record.strayClickCount <= 1) {
        alertWithMessageText(
            QStringLiteral("Hi Computer Buddy, would ya' be more careful in placing the cursor! "
                           "Kindly change your cursor position."),
            QStringLiteral("Follow the directions just above the bottom hand."),
            QStringLiteral("OK"), QString(), QString(), QString(), this);
    }
    ++record.strayClickCount;
}

WhiteBackgroundView::WhiteBackgroundView(QWidget* parent) : platform::View(parent) {}

void WhiteBackgroundView::drawRect(platform::Canvas& canvas, const QRectF& dirty) {
    canvas.fillRect(dirty, Qt::white);
}
