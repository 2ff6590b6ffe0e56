// A matrix of radio buttons: one exclusive choice among rows x columns cells.
//
// Cells are numbered by row and column from 0; a matrix's value is row x columns + column
// (one-column matrices: the row). selectCell() and selectValue() only change what is shown;
// a click by the user selects the cell and emits activated(), the matrix's action.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace platform {

class RadioMatrix : public QWidget {
    Q_OBJECT

public:
    RadioMatrix(int rows, int columns, QWidget* parent = nullptr);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // The cell's button (for its title and enabled state), or null outside the matrix.
    QRadioButton* cellAt(int row, int column) const;
    void setCellTitle(int row, int column, const QString& title);
    void setCellEnabled(int row, int column, bool enabled);
    bool isCellEnabled(int row, int column) const;

    // The selected cell, or -1 when no cell is selected.
    int selectedRow() const;
    int selectedColumn() const;
    int selectedValue() const;
    void selectCell(int row, int column);
    // Selects the cell of a value; a value outside the matrix selects no cell.
    void selectValue(int value);
    void deselectAllCells();

signals:
    // The user clicked a cell (after it is selected).
    void activated(int row, int column);

private:
    int m_rows = 0;
    int m_columns = 0;
    QList<QRadioButton*> m_cells;  // row by row
    QButtonGroup* m_group = nullptr;
};

}  // namespace platform
