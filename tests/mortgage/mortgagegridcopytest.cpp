/*
 * Checks what Ctrl+C on the schedule grid puts on the clipboard: cells parted by tabs, rows by
 * line breaks. Each test opens the window, calculates, selects by key presses, and clears the
 * clipboard so that an earlier text cannot pass for the new copy. The text then goes through
 * clipboardLines() and is compared with worked figures and with the grid's own cells, trimmed.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QStringList>

#include "mortgagewindowfixture.h"

namespace {

QStringList clipboardLines() {
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, which is removed here. An empty clipboard
    // also passes this check and gives an empty list, so callers must check the size before they
    // index.
    EXPECT_EQ(lines.takeLast(), QString());  // every line ends with a line break
    return lines;
}

}  // namespace

TEST_F(MortgageWindowTest, CopyTableGivesTheWholeScheduleOneFigurePerCell) {
    open(1);
    calculate();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = clipboardLines();
    ASSERT_EQ(lines.size(), 28);  // headings, 25 years, a blank line, the totals
    EXPECT_EQ(lines[0],
              u"Payment Year\tInterest Payment\tPrincipal Payment\tRemaining Balance\t"
              u"Cumulative Interest\tCumulative Principal"_qs);
    EXPECT_EQ(lines[1].split(u'\t').size(), 6);
    EXPECT_EQ(lines[1].split(u'\t')[0], u"1"_qs);
    EXPECT_EQ(lines[25].split(u'\t')[0], u"25"_qs);
    EXPECT_EQ(lines[25].split(u'\t')[3], u".00"_qs);
    // Five tabs part six empty cells, so the blank line keeps the column count of the others.
    EXPECT_EQ(lines[26], u"\t\t\t\t\t"_qs);
    EXPECT_EQ(lines[27].split(u'\t')[0], u"Total:"_qs);
    EXPECT_EQ(lines[27].split(u'\t')[5], u"$100,000.00"_qs);
    // Each figure as the grid shows it, without the blanks that align it.
    for (int row = 1; row <= 25; ++row) {
        const QStringList cells = lines[row].split(u'\t');
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(cells[column], cell(row, column).trimmed()) << row << ',' << column;
        }
    }
}

TEST_F(MortgageWindowTest, CtrlCCopiesTheSelectedPaymentsUnderTheirHeadings) {
    open(1);
    find<QRadioButton>("Option1")->click();
    calculate();
    grid()->setFocus();
    grid()->selectCell(1, 1);
    // Shift with Down and Right stretches the selection from the one cell to rows 1 to 2 and
    // columns 1 to 2, hence a heading line and two rows below.
    QTest::keyClick(grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_Right, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = clipboardLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], u"Interest Payment\tPrincipal Payment"_qs);
    // First month's interest: 100,000 x 0.10125 / 12 = 843.75.
    EXPECT_EQ(lines[1], u"843.75\t"_qs + cell(1, 2).trimmed());
    EXPECT_EQ(lines[2], cell(2, 1).trimmed() + u'\t' + cell(2, 2).trimmed());
    EXPECT_EQ(cell(1, 2).trimmed(), u"73.78"_qs);  // 917.53 - 843.75
}
