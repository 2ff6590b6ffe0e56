// Hosting a fixed-size content view so that it scales with its window.
//
// The table's content views are laid out for 1012 x 686 units. A ScaledHost shows one such
// view through a QGraphicsProxyWidget, scaled to fit the host as the full-screen table did:
// the smaller of the two ratios sets the scale, and the content is moved off the corner by a
// quarter of the room left over along the other axis (fitContent()). The host's background
// (the felt) fills the room around the content.
//
// Widgets inside the content receive clicks and keys as usual. Dialogs, alerts and sheets
// must be parented to the window on the screen (screenWindow()), never to a widget inside
// the content, or they would be drawn inside the scaled scene. Inside the content
// QWidget::window() answers the content view itself, so use screenWindow().
#pragma once

#include <QGraphicsView>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizeF>

class QGraphicsProxyWidget;

namespace platform {

class Image;

// The window on the screen that shows `widget`: its top-level window, or, for a widget inside
// a scaled host's content, the window of the view that shows the content. Null for null.
QWidget* screenWindow(QWidget* widget);
// Where `widget` stands on the screen, in screen pixels, scaled as its host shows it when it
// lies inside a scaled host's content. Empty for null.
QRect rectOnScreen(QWidget* widget);

// How content of `content` size fits into an area of `area` size, by the rules of the
// full-screen table: scale = min(rx, ry) with rx = W / w0 and ry = H / h0 in single
// precision; when rx > ry the content moves right by 0.25 x (W - w0 x ry), when ry > rx it
// moves up by 0.25 x (H - h0 x rx). `offset` is the content's lower-left corner, y-up, from
// the area's lower-left corner.
struct ContentFit {
    qreal scale = 1;
    QPointF offset;
};
ContentFit fitContent(const QSizeF& content, const QSizeF& area);

class ScaledHost : public QGraphicsView {
    Q_OBJECT

public:
    explicit ScaledHost(const QSize& designSize = QSize(1012, 686), QWidget* parent = nullptr);
    ~ScaledHost() override;

    QSize designSize() const { return m_designSize; }
    // A content view laid out for another size (a window that shows more or less of it).
    void setDesignSize(const QSize& size);
    // Shows `view` (resized to the design size) as the content; the host owns it while it is
    // the content. The previous content view is taken out, hidden and handed back without a
    // parent: whoever swapped it in owns it again.
    void setContentView(QWidget* view);
    QWidget* contentView() const { return m_content; }
    // The pattern drawn around and behind the content.
    void setBackgroundImage(const Image& tile);
    ContentFit currentFit() const { return m_fit; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refit();

    QSize m_designSize;
    QPointer<QWidget> m_content;
    QGraphicsProxyWidget* m_proxy = nullptr;
    ContentFit m_fit;
};

}  // namespace platform
