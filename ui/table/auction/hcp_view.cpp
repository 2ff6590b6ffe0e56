#include "ui/table/auction/hcp_view.h"

#include <QPainter>

#include "ui/platform/canvas.h"
#include "ui/platform/user_defaults.h"

namespace {

const QColor kLightGrey = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
constexpr qreal kFieldInset = 4;

}  // namespace

HCPCtView::HCPCtView(QWidget* parent) : platform::Label(parent) {
    setAlignment(Qt::AlignCenter);
    setTextColor(Qt::blue);
    connect(&platform::UserDefaults::standard(), &platform::UserDefaults::didChange, this,
            [this](const QString&) { userDefaultsDidChange(); });
}

void HCPCtView::userDefaultsDidChange() {
    setHidden(!platform::UserDefaults::standard().boolForKey(QStringLiteral("TWShowHCPs")));
}

// 1. A 1-point frame round the bounds, the field 4 in filled light grey, then the points drawn
// as usual in blue.
void HCPCtView::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        platform::Canvas canvas(&painter, height());
        const QRectF bounds(0, 0, width(), height());
        canvas.frameRect(bounds, 1, Qt::black);
        canvas.fillRect(bounds.adjusted(kFieldInset, kFieldInset, -kFieldInset, -kFieldInset),
                        kLightGrey);
    }
    // The points, blue (set once: a palette change would ask for another redraw).
    QLabel::paintEvent(event);
}
