/*
 * Shows one fixed-size content widget through a graphics scene so that it scales with its host,
 * and maps widgets inside it back to the real screen. fitContent() works out scale and offset, and
 * refit() turns them into the view's transform and scene rect at construction, on a resize and on
 * a change of design size. screenWindow() and rectOnScreen() walk the other way, from a widget out
 * through each proxy.
 */
#include "ui/platform/scaled_host.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>

#include "ui/platform/images.h"

namespace platform {

// Content of 1012 x 686 in an area of 1112 x 686 gives ry = 1 and a larger rx, so the scale is 1
// and the offset is x = 0.25 x 100 = 25. An empty content or area gets the default fit, scale 1
// without offset, which also keeps the divisions below from dividing by zero.
ContentFit fitContent(const QSizeF& content, const QSizeF& area) {
    ContentFit fit;
    if (content.isEmpty() || area.isEmpty()) return fit;
    const float rx = static_cast<float>(area.width() / content.width());
    const float ry = static_cast<float>(area.height() / content.height());
    fit.scale = std::min(rx, ry);
    if (rx > ry) {
        fit.offset.setX(0.25 * (area.width() - content.width() * ry));
    } else if (ry > rx) {
        fit.offset.setY(0.25 * (area.height() - content.height() * rx));
    }
    return fit;
}

QWidget* screenWindow(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    // Climb out of each proxy to the view that draws it.
    while (window && window->graphicsProxyWidget()) {
        const QGraphicsScene* scene = window->graphicsProxyWidget()->scene();
        // A proxy that no view draws ends the climb, and the window reached so far is the answer.
        if (!scene || scene->views().isEmpty()) break;
        window = scene->views().first()->window();
    }
    return window;
}

QRect rectOnScreen(QWidget* widget) {
    if (!widget) return {};
    QRectF rect(QPointF(0, 0), QSizeF(widget->size()));
    QWidget* inner = widget;
    // Out of each proxy, through the scale of the view that draws it, to the screen.
    for (;;) {
        QWidget* top = inner->window();
        rect.translate(inner->mapTo(top, QPointF(0, 0)));
        QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
        const QGraphicsScene* scene = proxy ? proxy->scene() : nullptr;
        if (!scene || scene->views().isEmpty()) {
            return rect.translated(top->mapToGlobal(QPointF(0, 0))).toAlignedRect();
        }
        const QGraphicsView* view = scene->views().first();
        // The rectangle is now in viewport coordinates, so the next round starts from the viewport
        // and handles a host that is itself embedded.
        rect = QRectF(view->mapFromScene(proxy->mapToScene(rect)).boundingRect());
        inner = view->viewport();
    }
}

ScaledHost::ScaledHost(const QSize& designSize, QWidget* parent)
    : QGraphicsView(parent), m_designSize(designSize) {
    setScene(new QGraphicsScene(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_proxy = new QGraphicsProxyWidget;
    scene()->addItem(m_proxy);
    refit();
}

ScaledHost::~ScaledHost() = default;

void ScaledHost::setContentView(QWidget* view) {
    if (view == m_content) return;
    QWidget* previous = m_content;
    // The proxy lets go of the old widget without deleting it, so this must come before the widget
    // is handed back.
    m_proxy->setWidget(nullptr);
    if (previous) {
        previous->hide();
        previous->setParent(nullptr);
    }
    m_content = view;
    if (view) {
        // A proxy accepts only a widget without a parent, and owns it once it is set.
        view->setParent(nullptr);
        view->resize(m_designSize);
        // The content is laid on the felt: it paints no window background of its own.
        QPalette palette = view->palette();
        palette.setBrush(QPalette::Window, Qt::transparent);
        view->setPalette(palette);
        view->setAutoFillBackground(false);
        m_proxy->setWidget(view);
        m_proxy->setOpacity(1);
        view->show();
    }
}

void ScaledHost::setDesignSize(const QSize& size) {
    if (size == m_designSize || size.isEmpty()) return;
    m_designSize = size;
    if (m_content) m_content->resize(size);
    refit();
}

void ScaledHost::setBackgroundImage(const Image& tile) {
    if (tile.isNull()) return;
    setBackgroundBrush(QBrush(tile.render()));
}

void ScaledHost::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    refit();
}

void ScaledHost::refit() {
    const QSizeF area = viewport()->size();
    m_fit = fitContent(QSizeF(m_designSize), area);
    const qreal scale = m_fit.scale > 0 ? m_fit.scale : 1;
    // The content's top-left corner on screen, from the y-up offset of its lower-left one.
    const qreal left = m_fit.offset.x();
    // With a 1012 x 786 area the scale is 1 and the offset y is 25, so top = 786 - 25 - 686 = 75:
    // 75 units stay free above the content and 25 below.
    const qreal top = area.height() - m_fit.offset.y() - m_designSize.height() * scale;
    // scale() multiplies the current transform, so without the reset each resize would add to the
    // last.
    resetTransform();
    QGraphicsView::scale(scale, scale);
    setSceneRect(QRectF(-left / scale, -top / scale, area.width() / scale, area.height() / scale));
}

}  // namespace platform
