/*
 * Gives editable fields and labels a shared way to set text colour and underline, by changing a
 * copy of the widget's palette or font and setting it back, so that their other attributes stay as
 * they were.
 */
#include "ui/platform/text_field.h"

namespace platform {

namespace {

void setForeground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    // Labels draw with WindowText and line edits with Text; setting both lets one helper serve the
    // two classes.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // textEdited, unlike textChanged, stays silent on setText(), so setStringValue() does not
    // trigger textDidChange().
    connect(this, &QLineEdit::textEdited, this, &TextField::textDidChange);
}

void TextField::setTextColor(const QColor& color) {
    setForeground(this, color);
}

QColor TextField::textColor() const {
    return palette().color(QPalette::Text);
}

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Markup in the text is shown literally instead of being interpreted.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::setTextColor(const QColor& color) {
    setForeground(this, color);
}

QColor Label::textColor() const {
    return palette().color(QPalette::WindowText);
}

void Label::setBackgroundColor(const QColor& color) {
    m_background = color;
    // Only the filling stops here; the palette keeps the last valid background colour.
    if (!color.isValid()) {
        setAutoFillBackground(false);
        return;
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setAutoFillBackground(true);
}

void setTextUnderlined(QWidget* field, bool underlined) {
    if (!field) return;
    QFont font = field->font();
    font.setUnderline(underlined);
    field->setFont(font);
}

bool isTextUnderlined(const QWidget* field) {
    return field && field->font().underline();
}

}  // namespace platform
