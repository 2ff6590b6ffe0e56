// Radio matrices, text-field matrices, text fields and labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/support/qt_printers.h"
#include "ui/platform/radio_matrix.h"
#include "ui/platform/text_field.h"
#include "ui/platform/text_field_matrix.h"

namespace {

using platform::RadioMatrix;

// A cell's value is row * columns + column. With two columns, cell (2, 1) has value 2 * 2 + 1 = 5,
// and value 8 leads back to row 4, column 0. No selection reads as -1, and a position outside the
// grid gives a null cell.
TEST(RadioMatrixTest, CellsAreNumberedRowByRow) {
    RadioMatrix matrix(5, 2);
    EXPECT_EQ(matrix.selectedValue(), -1);
    matrix.selectCell(2, 1);
    EXPECT_EQ(matrix.selectedRow(), 2);
    EXPECT_EQ(matrix.selectedColumn(), 1);
    EXPECT_EQ(matrix.selectedValue(), 5);
    matrix.selectValue(8);
    EXPECT_EQ(matrix.selectedRow(), 4);
    EXPECT_EQ(matrix.selectedColumn(), 0);
    matrix.deselectAllCells();
    EXPECT_EQ(matrix.selectedRow(), -1);
    EXPECT_EQ(matrix.cellAt(5, 0), nullptr);
    EXPECT_EQ(matrix.cellAt(0, -1), nullptr);
}

// Selecting from code stays silent, while a click emits activated once with the cell's value. In a
// single column the value equals the row, hence 2.
TEST(RadioMatrixTest, OnlyTheUsersClickIsAnAction) {
    RadioMatrix matrix(3, 1);
    QSignalSpy activated(&matrix, &RadioMatrix::activated);
    matrix.selectCell(1, 0);
    EXPECT_TRUE(activated.isEmpty());
    matrix.cellAt(2, 0)->click();
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.first().at(0).toInt(), 2);
    EXPECT_EQ(matrix.selectedRow(), 2);  // one choice at a time
    EXPECT_FALSE(matrix.cellAt(1, 0)->isChecked());
}

// Disabling one cell leaves its neighbour enabled, and a new title shows on the button itself.
TEST(RadioMatrixTest, CellsCanBeDisabledOneByOne) {
    RadioMatrix matrix(3, 1);
    matrix.setCellEnabled(0, 0, false);
    EXPECT_FALSE(matrix.isCellEnabled(0, 0));
    EXPECT_TRUE(matrix.isCellEnabled(1, 0));
    matrix.setCellTitle(1, 0, "15-17");
    EXPECT_EQ(matrix.cellAt(1, 0)->text(), "15-17");
}

TEST(TextFieldMatrixTest, TheSelectedRowFollowsTheFocus) {
    QWidget window;
    // The window owns the matrix and deletes it when the test ends.
    auto* matrix = new platform::TextFieldMatrix(6, &window);
    window.show();
    EXPECT_EQ(matrix->selectedRow(), -1);
    matrix->setStringValueAt(3, "Slam try");
    matrix->selectRow(3);
    EXPECT_EQ(matrix->selectedRow(), 3);
    EXPECT_EQ(matrix->stringValueAt(3), "Slam try");
    matrix->cellAt(5)->setFocus();
    QCoreApplication::processEvents();
    // The platform may not grant the focus in a headless run, so the row is checked just when the
    // focus has really moved.
    if (QApplication::focusWidget() == matrix->cellAt(5)) {
        EXPECT_EQ(matrix->selectedRow(), 5);
    }
    EXPECT_EQ(matrix->cellAt(6), nullptr);
}

// Setting the text from code emits nothing; one typed key emits one signal and adds its letter
// after the existing text.
TEST(TextFieldTest, OnlyTheUsersEditsAreReported) {
    platform::TextField field;
    QSignalSpy changed(&field, &platform::TextField::textDidChange);
    field.setStringValue("as");
    EXPECT_TRUE(changed.isEmpty());
    QTest::keyClicks(&field, "h");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(field.stringValue(), "ash");
}

// The underline is kept apart from the string, which still reads "S" after it goes on and off. The
// label lets mouse events through to whatever lies beneath it.
TEST(TextFieldTest, UnderliningKeepsTheText) {
    platform::Label label("S");
    platform::setTextUnderlined(&label, true);
    EXPECT_TRUE(platform::isTextUnderlined(&label));
    platform::setTextUnderlined(&label, false);
    EXPECT_FALSE(platform::isTextUnderlined(&label));
    EXPECT_EQ(label.stringValue(), "S");
    label.setTextColor(Qt::red);
    EXPECT_EQ(label.textColor(), QColor(Qt::red));
    EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
