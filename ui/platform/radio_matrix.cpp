/*
 * Lays out a grid of radio buttons of which at most one is checked. Each cell's number is row *
 * columns + column, which serves both as its id in the button group and as its index in m_cells.
 * The selection lives only in the button group; rows and columns are worked out from the checked
 * id.
 */
#include "ui/platform/radio_matrix.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace platform {

// Negative sizes become zero, which gives a matrix without cells.
RadioMatrix::RadioMatrix(int rows, int columns, QWidget* parent)
    : QWidget(parent), m_rows(std::max(0, rows)), m_columns(std::max(0, columns)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            auto* cell = new QRadioButton(this);
            grid->addWidget(cell, row, column);
            // With 3 columns, row 1 column 2 gets id 5; back again, 5 / 3 is 1 and 5 % 3 is 2.
            m_group->addButton(cell, row * m_columns + column);
            m_cells.append(cell);
        }
    }
    // idClicked comes from clicks and not from setChecked(), so selecting a cell in code doesn't
    // emit activated.
    connect(m_group, &QButtonGroup::idClicked, this,
            [this](int id) { emit activated(id / m_columns, id % m_columns); });
}

QRadioButton* RadioMatrix::cellAt(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return nullptr;
    return m_cells.at(row * m_columns + column);
}

void RadioMatrix::setCellTitle(int row, int column, const QString& title) {
    if (QRadioButton* cell = cellAt(row, column)) cell->setText(title);
}

void RadioMatrix::setCellEnabled(int row, int column, bool enabled) {
    if (QRadioButton* cell = cellAt(row, column)) cell->setEnabled(enabled);
}

bool RadioMatrix::isCellEnabled(int row, int column) const {
    const QRadioButton* cell = cellAt(row, column);
    // Also false while the whole matrix is disabled, since Qt counts a child of a disabled widget
    // as disabled.
    return cell && cell->isEnabled();
}

int RadioMatrix::selectedValue() const {
    return m_group->checkedId();
}

int RadioMatrix::selectedRow() const {
    const int value = selectedValue();
    // No selection is -1 and needs its own case: -1 / 3 is 0 in C++, which would pass for the
    // first row. It also keeps a matrix without columns from dividing by zero.
    return value < 0 ? -1 : value / m_columns;
}

int RadioMatrix::selectedColumn() const {
    const int value = selectedValue();
    return value < 0 ? -1 : value % m_columns;
}

void RadioMatrix::selectCell(int row, int column) {
    QRadioButton* cell = cellAt(row, column);
    if (!cell) {
        // A position outside the grid clears the selection instead of leaving the old one.
        deselectAllCells();
        return;
    }
    cell->setChecked(true);
}

void RadioMatrix::selectValue(int value) {
    if (m_columns == 0 || value < 0 || value >= m_rows * m_columns) {
        deselectAllCells();
        return;
    }
    selectCell(value / m_columns, value % m_columns);
}

void RadioMatrix::deselectAllCells() {
    // An exclusive group won't let its checked button be unchecked, so the rule is lifted for the
    // loop and then restored.
    m_group->setExclusive(false);
    for (QRadioButton* cell : std::as_const(m_cells)) cell->setChecked(false);
    m_group->setExclusive(true);
}

}  // namespace platform
