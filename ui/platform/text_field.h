// Text fields: editable fields and labels.
//
// TextField is an editable one-line field; textDidChange() reports each edit the user
// makes (not changes made in code). Label shows text the program sets, on one or more
// lines, and lets clicks through to the view beneath (as the table's captions do). Both
// take a string value and a text colour; fonts sized in view units go through widgetFont()
// (fonts.h).
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace platform {

class TextField : public QLineEdit {
    Q_OBJECT

public:
    explicit TextField(QWidget* parent = nullptr);

    void setStringValue(const QString& text) { setText(text); }
    QString stringValue() const { return text(); }
    void setTextColor(const QColor& color);
    QColor textColor() const;

signals:
    // The user changed the text (typing, pasting, deleting).
    void textDidChange(const QString& text);
};

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    void setStringValue(const QString& text) { setText(text); }
    QString stringValue() const { return text(); }
    void setTextColor(const QColor& color);
    QColor textColor() const;
    // A filled background in this colour; an invalid colour draws none.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }

private:
    QColor m_background;
};

// Underlines a field's or a label's whole text, or removes the underline.
void setTextUnderlined(QWidget* field, bool underlined);
bool isTextUnderlined(const QWidget* field);

}  // namespace platform
