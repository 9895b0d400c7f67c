/*
 * Lays out the schedule grid and later connects it to a calculated plan, whose cell texts are
 * produced on request rather than stored in the grid.
 */
#include "schedulegrid.h"

#include <vector>

#include "grid.h"
#include "mortgagemode.h"
#include "schedulegridtexts.h"

void setUpScheduleGrid(Grid& grid, int rows) {
    static constexpr int kWidthDeltas[] = {520, 550, 650, 700, 700, 700};
    std::vector<Grid::Column> columns = {{kWidthDeltas[0], Qt::AlignHCenter}};
    // Headings are counted from column 1, so column 1 takes heading 0. Column 0 gets its heading
    // separately.
    for (int column = 1; column < ScheduleGridTexts::kColumns; ++column) {
        columns.push_back(
            {kWidthDeltas[column], Qt::AlignRight, scheduleHeadings().at(column - 1)});
    }
    grid.setColumns(columns);
    grid.setRowCount(rows);
    grid.setHeadingHeightTwips(500);
}

void fillScheduleGrid(Grid& grid, const MortgagePlan& plan, const QString& currencySymbol) {
    const ScheduleGridTexts texts(plan, currencySymbol);
    grid.setRowCount(texts.rowCount());
    grid.setText(0, 0, texts.heading(0));
    // Captured by value, because the grid calls this after the function has returned and the local
    // texts are gone.
    grid.setBodySource([texts](int row, int column) { return texts.text(row, column); });
    grid.selectCell(1, 0);
}
