// A preferences window: a toolbar of panes that cross-fade.
//
// Add each pane's view with its label; the label is also the toolbar item's identifier.
// Clicking an item shows its pane (fading it in) and fits the window to it. Toolbar items
// can be removed and put back by identifier while the panes stay known.
#pragma once

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ui/platform/window.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QToolBar;
class QVBoxLayout;

namespace platform {

class PreferencesWindowBase : public Window {
    Q_OBJECT

public:
    explicit PreferencesWindowBase(QWidget* parent = nullptr);

    // Adds a pane and its toolbar item at the end. The window owns the view.
    void addPane(QWidget* view, const QString& label, const QIcon& icon = QIcon());
    QWidget* paneView(const QString& identifier) const;

    // The toolbar's items, by identifier, in order.
    QStringList toolbarItemIdentifiers() const;
    bool hasToolbarItem(const QString& identifier) const;
    void removeToolbarItem(int index);
    // Puts the item of a known pane back at `index` (clamped); nothing when it is there.
    void insertToolbarItem(const QString& identifier, int index);

    // Shows a pane; `animate` cross-fades it in.
    void selectPane(const QString& identifier, bool animate = true);
    QString selectedPane() const { return m_selected; }

signals:
    void paneSelected(const QString& identifier);

protected:
    // Escape or the close key closes the window, as a settings window does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Pane {
        QPointer<QWidget> view;
        QString label;
        QIcon icon;
    };
    void rebuildToolbar();

    QToolBar* m_toolbar = nullptr;
    QActionGroup* m_group = nullptr;
    QWidget* m_paneArea = nullptr;
    QVBoxLayout* m_paneLayout = nullptr;
    QList<Pane> m_panes;
    QStringList m_items;
    QString m_selected;
};

}  // namespace platform
