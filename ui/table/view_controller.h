// ViewController: the small base of the table's controllers that serve one view (the hand
// controllers, the trick-pile controller, the play-phase controller). It ties the controller
// and its view to each other and carries the delegate told of the controller's events.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class ViewController;

// A view that takes its controller when the controller is given the view.
class ControlledView {
public:
    virtual ~ControlledView() = default;
    // The view's controller becomes `controller` (a view ignores a kind it does not serve).
    virtual void takeController(ViewController* controller) = 0;
};

class ViewController : public QObject {
    Q_OBJECT

public:
    explicit ViewController(QObject* parent = nullptr);

    QWidget* view() const { return m_view; }
    // Keeps a different view and, when the view takes controllers, makes this its controller.
    void setView(QWidget* view);
    // The object told of the controller's events (for the table's hand controllers, the
    // play-phase controller).
    QObject* delegate() const { return m_delegate; }
    void setDelegate(QObject* delegate) { m_delegate = delegate; }

    // The view is about to be shown; controllers that prepare their view replace this.
    virtual void viewWillAppear(bool animated);

private:
    QPointer<QWidget> m_view;
    QPointer<QObject> m_delegate;
};
