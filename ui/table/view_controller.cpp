/*
 * Links controller and view both ways; the default appearance hook only logs.
 */
#include "ui/table/view_controller.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcViewController, "trumpwell.viewcontroller", QtInfoMsg)

ViewController::ViewController(QObject* parent) : QObject(parent) {}

void ViewController::setView(QWidget* view) {
    if (view == m_view) return;
    m_view = view;
    // m_view is already set, so takeController can call view(); null fails the cast.
    if (auto* controlled = dynamic_cast<ControlledView*>(view)) controlled->takeController(this);
}

void ViewController::viewWillAppear(bool animated) {
    (void)animated;
    // Silent by default: the category starts at info.
    qCDebug(lcViewController, "-viewWillAppear:");
}
