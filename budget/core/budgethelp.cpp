/*
 * Builds the Quick Help text by joining a fixed list of paragraphs and adding a closing mark.
 */
#include "budgethelp.h"

#include <QStringList>

QString budgetHelpText() {
    // The list is built on the first call and kept; the joined text is made anew each time.
    // Adjacent string pieces inside one QStringLiteral form a single paragraph, and the comma
    // after its closing bracket starts the next. No paragraph holds a line break of its own, so
    // wrapping is left to whatever shows the text.
    static const QStringList paragraphs{
        QStringLiteral(
            "Background Color: Input boxes are yellow, records white and results green."),
        QStringLiteral("    Annual Income or Annual Expenses"),
        QStringLiteral("Type your data in the four top row input boxes, then click the Add button, "
                       "data will move down to the spreadsheet."),
        QStringLiteral("Entries in the second input boxes should be your current income/expenses. "
                       "Third boxes, number of times each year the amounts were received/paid. "
                       "Fourth boxes, your adjusted budget figures."),
        QStringLiteral("To use either of the following two buttons, first click on row to select "
                       "record number."),
        QStringLiteral("What If? button: Record will show in top input boxes for change. Use to "
                       "alter a record or reduce an expense."),
        QStringLiteral("Delete button: Deletes a record from the spreadsheet."),
        QStringLiteral("Show for Period: Click down-arrow to open, then select period. Amounts "
                       "will be shown for that period. Totals text will also change."),
        QStringLiteral("Sort by: Click down-arrow to open, then select type of sort. Records will "
                       "be sorted."),
        QStringLiteral("Open File button: Opens a file from disk."),
        QStringLiteral("Save File button: Saves the current file to disk."),
        QStringLiteral("To Printer button: Sends the budget data to your printer."),
        QStringLiteral("All results shown rounded up or down to the nearest cent."),
        QStringLiteral("Open the Sample.BGT file and try out all the features."),
        QStringLiteral("Press the F1 key for more information."),
    };
    QString text;
    // The line ends follow the last paragraph too, which puts a blank line before "End".
    for (const QString& paragraph : paragraphs) text += paragraph + QStringLiteral("\r\n\r\n");
    return text + QString(25, u' ') + QStringLiteral("End");
}
