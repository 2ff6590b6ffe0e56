// Our own alert dialog, run modally or as a sheet on a window.
//
// Buttons answer 1000, 1001, 1002 ... in the order they are added. Return presses the first
// button; Escape presses a button titled "Cancel" (and nothing when there is none). With a
// help anchor the alert shows a help button that opens the anchor's help page (help.h)
// without closing the alert.
//
//   platform::Alert alert;
//   alert.setMessageText("A name is required.");
//   alert.addButton("OK");
//   alert.runModal();  // 1000
//
//   auto sheet = std::make_unique<platform::Alert>();
//   ...
//   platform::Alert::beginSheet(std::move(sheet), mainWindow, [this](int response) { ... });
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QHBoxLayout;

namespace platform {

class Alert : public QDialog {
    Q_OBJECT

public:
    enum class Style { Warning, Informational, Critical };

    explicit Alert(QWidget* parent = nullptr);
    ~Alert() override;

    void setMessageText(const QString& text);
    QString messageText() const { return m_message; }
    void setInformativeText(const QString& text);
    QString informativeText() const { return m_informative; }
    void setAlertStyle(Style style) { m_style = style; }
    Style alertStyle() const { return m_style; }

    // Adds a button; its response is 1000 + the number of buttons added before it.
    QPushButton* addButton(const QString& title);
    QStringList buttonTitles() const;
    // An anchor shows the help button; an empty one hides it.
    void setHelpAnchor(const QString& anchor);
    QString helpAnchor() const { return m_helpAnchor; }
    bool showsHelp() const { return !m_helpAnchor.isEmpty(); }

    // A view the alert must not hide (the calls it explains): run modally, the alert opens
    // beside it rather than over it (placeWindowClearOf()).
    void setKeepClear(QWidget* view) { m_keepClear = view; }
    // Runs the alert application-modally (a modal session) and returns the response.
    int runModal();
    // Shows the alert as a sheet on `window`'s top-level window and returns at once; the
    // alert is kept until it ends, then `completion` gets the response and the alert goes.
    static void beginSheet(std::unique_ptr<Alert> alert, QWidget* window,
                           std::function<void(int)> completion);

    // As the user would: presses the button of that response (ends the alert), or the help
    // button (opens the help page; the alert stays).
    void pressButton(int response);
    void pressHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();

    QString m_message;
    QString m_informative;
    QString m_helpAnchor;
    Style m_style = Style::Warning;
    QList<QPushButton*> m_buttons;
    QPointer<QWidget> m_keepClear;
    QLabel* m_messageLabel = nullptr;
    QLabel* m_informativeLabel = nullptr;
    QPushButton* m_helpButton = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    std::function<void(int)> m_completion;
};

}  // namespace platform
