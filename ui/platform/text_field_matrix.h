// A column of editable text fields, one per row (the saved-hand names).
//
// The selected row is the row whose field the user last clicked into or tabbed to, or the
// one chosen with selectRow(); -1 before any.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace platform {

class TextField;

class TextFieldMatrix : public QWidget {
    Q_OBJECT

public:
    explicit TextFieldMatrix(int rows, QWidget* parent = nullptr);

    int rows() const { return static_cast<int>(m_cells.size()); }
    TextField* cellAt(int row) const;
    QString stringValueAt(int row) const;
    void setStringValueAt(int row, const QString& text);

    int selectedRow() const { return m_selectedRow; }
    // Selects the row: its field takes the keyboard focus with its text selected.
    void selectRow(int row);

signals:
    void rowSelected(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<TextField*> m_cells;
    int m_selectedRow = -1;
};

}  // namespace platform
