/*
 * Stacks text fields in a column and tracks which row is selected. Selection changes by two
 * routes, selectRow() in code and focus events caught by eventFilter(), and both update
 * m_selectedRow before emitting rowSelected().
 */
#include "ui/platform/text_field_matrix.h"

#include <QEvent>
#include <QVBoxLayout>

#include "ui/platform/text_field.h"

namespace platform {

TextFieldMatrix::TextFieldMatrix(int rows, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (int row = 0; row < rows; ++row) {
        auto* cell = new TextField(this);
        cell->installEventFilter(this);
        column->addWidget(cell);
        m_cells.append(cell);
    }
}

TextField* TextFieldMatrix::cellAt(int row) const {
    return row >= 0 && row < rows() ? m_cells.at(row) : nullptr;
}

QString TextFieldMatrix::stringValueAt(int row) const {
    const TextField* cell = cellAt(row);
    return cell ? cell->text() : QString();
}

void TextFieldMatrix::setStringValueAt(int row, const QString& text) {
    if (TextField* cell = cellAt(row)) cell->setText(text);
}

void TextFieldMatrix::selectRow(int row) {
    TextField* cell = cellAt(row);
    if (!cell) return;
    // Set before setFocus(), so that the focus event finds the row already selected and
    // rowSelected() is emitted once, below. That emit also happens when the row was selected
    // before.
    m_selectedRow = row;
    cell->setFocus(Qt::OtherFocusReason);
    cell->selectAll();
    emit rowSelected(row);
}

bool TextFieldMatrix::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The cast pointer is only compared with the cells; an object that is not a cell gives -1.
        const int row = static_cast<int>(m_cells.indexOf(static_cast<TextField*>(watched)));
        if (row >= 0 && row != m_selectedRow) {
            m_selectedRow = row;
            emit rowSelected(row);
        }
    }
    // The event is passed on, so the field still handles its own focus.
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
