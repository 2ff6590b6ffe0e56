#include "ui/table/lazy_layout_view.h"

void LazyLayoutView::setNeedsLayout() {
    m_needsLayout = true;
    setNeedsDisplay();
    if (m_layoutQueued) return;
    m_layoutQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_layoutQueued = false;
            // A hidden view lays out when it is next drawn, as drawing lays it out.
            if (!isHidden()) layoutIfNeeded();
        },
        Qt::QueuedConnection);
}

void LazyLayoutView::layoutIfNeeded() {
    if (!m_needsLayout || holdsLayoutBack()) return;
    m_needsLayout = false;
    layoutSubviews();
}
