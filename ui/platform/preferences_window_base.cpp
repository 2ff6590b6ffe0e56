/*
 * Builds a window with a toolbar above a scrolling area that holds the panes, of which
 * selectPane() shows one at a time. m_panes records each pane added, while m_items lists the
 * labels that have a button now, so a button can go while its pane stays. Changes to m_items are
 * followed by rebuildToolbar(), which makes the buttons afresh. Clicks, callers and the first
 * addPane() all switch panes through selectPane(), which also resizes the window.
 */
#include "ui/platform/preferences_window_base.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/platform/view_animation.h"

namespace platform {

namespace {

constexpr double kCrossFadeSeconds = 0.25;

}  // namespace

PreferencesWindowBase::PreferencesWindowBase(QWidget* parent) : Window(parent) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolbar = new QToolBar(content);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    column->addWidget(m_toolbar);
    // The panes scroll only when the screen is too small for the pane shown.
    auto* scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the pane area grow with the window; scroll bars appear only once the view is smaller
    // than the area's minimum.
    scroll->setWidgetResizable(true);
    m_paneArea = new QWidget;
    m_paneLayout = new QVBoxLayout(m_paneArea);
    m_paneLayout->setContentsMargins(16, 12, 16, 16);
    scroll->setWidget(m_paneArea);
    column->addWidget(scroll, 1);
    setContentView(content);
}

void PreferencesWindowBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close)) {
        close();
        return;
    }
    Window::keyPressEvent(event);
}

void PreferencesWindowBase::addPane(QWidget* view, const QString& label, const QIcon& icon) {
    // Labels must be unique, since lookups go by label. A refused view is not reparented, so it
    // stays with the caller.
    if (!view || paneView(label)) return;
    view->setParent(m_paneArea);
    // Hidden until selected, as visible panes would stack up in the column layout.
    view->hide();
    m_paneLayout->addWidget(view);
    m_panes.append(Pane{view, label, icon});
    m_items.append(label);
    rebuildToolbar();
    // The first pane is selected at once, without a fade, so paneSelected is emitted from inside
    // this call.
    if (m_selected.isEmpty()) selectPane(label, false);
}

QWidget* PreferencesWindowBase::paneView(const QString& identifier) const {
    for (const Pane& pane : m_panes) {
        // The view pointer turns null if the view is destroyed elsewhere, and the pane then counts
        // as unknown.
        if (pane.label == identifier) return pane.view;
    }
    return nullptr;
}

QStringList PreferencesWindowBase::toolbarItemIdentifiers() const {
    return m_items;
}

bool PreferencesWindowBase::hasToolbarItem(const QString& identifier) const {
    return m_items.contains(identifier);
}

void PreferencesWindowBase::removeToolbarItem(int index) {
    if (index < 0 || index >= m_items.size()) return;
    // Only the button goes. The pane stays selected if it was, and selectPane() can still show it.
    m_items.removeAt(index);
    rebuildToolbar();
}

void PreferencesWindowBase::insertToolbarItem(const QString& identifier, int index) {
    if (!paneView(identifier) || hasToolbarItem(identifier)) return;
    // With three items, index 9 becomes 3 and appends, and -1 becomes 0.
    m_items.insert(std::clamp(index, 0, static_cast<int>(m_items.size())), identifier);
    rebuildToolbar();
}

void PreferencesWindowBase::rebuildToolbar() {
    m_toolbar->clear();
    for (QAction* action : m_group->actions()) {
        m_group->removeAction(action);
        // Deletion is deferred because a rebuild can start inside an action's own triggered
        // signal: a click runs selectPane(), whose paneSelected signal may reach code that changes
        // the toolbar.
        action->deleteLater();
    }
    for (const QString& identifier : std::as_const(m_items)) {
        QIcon icon;
        for (const Pane& pane : std::as_const(m_panes)) {
            if (pane.label == identifier) icon = pane.icon;
        }
        QAction* item = m_toolbar->addAction(icon, identifier);
        item->setCheckable(true);
        // The new actions start unchecked, so the mark of the selected pane is put back here.
        item->setChecked(identifier == m_selected);
        item->setData(identifier);
        m_group->addAction(item);
        connect(item, &QAction::triggered, this, [this, identifier] { selectPane(identifier); });
    }
    // Every pane's button stays in sight: the window is never narrower than the toolbar.
    setMinimumWidth(m_toolbar->sizeHint().width());
}

void PreferencesWindowBase::selectPane(const QString& identifier, bool animate) {
    QWidget* next = paneView(identifier);
    if (!next) return;
    for (const Pane& pane : std::as_const(m_panes)) {
        // The others are hidden before the next pane is shown, so the layout never has to fit two
        // at once.
        if (pane.view && pane.view != next) pane.view->hide();
    }
    m_selected = identifier;
    // setChecked() doesn't emit triggered, so this can't call selectPane() again.
    for (QAction* item : m_group->actions()) item->setChecked(item->data() == identifier);
    next->show();
    if (animate && isVisible()) {
        auto* fade = new ViewAnimation(this);
        fade->addTarget(next, std::nullopt, ViewAnimation::Effect::FadeIn);
        fade->setDuration(kCrossFadeSeconds);
        // The fade is a child of the window and would otherwise pile up there, one for each
        // switch.
        connect(fade, &ViewAnimation::finished, fade, &QObject::deleteLater);
        fade->start();
    }
    // The window takes the pane's size under the toolbar, and stays on the screen.
    const QMargins margins = m_paneLayout->contentsMargins();
    // The margins add 32 to the width and 28 to the height. A 400 by 300 pane needs 432 by 328;
    // under a toolbar of 350 by 60 the window asks for 432 by 388.
    const QSize pane = next->sizeHint().expandedTo(next->minimumSize()).grownBy(margins);
    const QSize toolbar = m_toolbar->sizeHint();
    const QSize wanted(std::max(pane.width(), toolbar.width()), toolbar.height() + pane.height());
    resize(wanted.expandedTo(minimumSize()));
    if (isVisible()) {
        keepOnScreen(this);
        // A pane cut short by the screen scrolls: its scroll bar takes room beside it.
        if (height() < wanted.height()) {
            resize(width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), height());
            // The added width may have pushed the window over the screen's edge.
            keepOnScreen(this);
        }
    }
    // Emitted last, when the window has its new size, and also when the pane was already selected.
    emit paneSelected(identifier);
}

}  // namespace platform
