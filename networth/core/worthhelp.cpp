/*
 * Builds the help text by joining a fixed list of paragraphs with CR LF line ends.
 */
#include "worthhelp.h"

#include <QStringList>

// The paragraph list is static, so it is built on the first call and reused by later ones; the
// joined text is put together anew for each caller.
QString worthHelpText() {
    // The wording is the program's own and is kept letter for letter.
    static const QStringList kParagraphs = {
        QStringLiteral("Open File from disk or start a new file. Load NetSampl.NWS to try out the "
                       "various features."),
        QStringLiteral("To start new file, Click on either spreadsheet, choose cell by clicking on "
                       "it or use arrow keys. Selected Cell will show dotted line around it, enter "
                       "your data."),
        QStringLiteral("Place catagory names in first column and values in the second column. "
                       "Delete an entry with the Backspace key."),
        QStringLiteral("Enter the exact words Sub Total in first column at the end of each group "
                       "where you want it to appear."),
        QStringLiteral("Empty rows are not allowed, for a blank row enter a space in column one. "
                       "(It's no longer empty). To remove a row, delete all entries in that row "
                       "then Calculate."),
        QStringLiteral("Column two will only accept figures and the period key as the decimal "
                       "separator. Names or Values can be changed at any time."),
        QStringLiteral("To insert a row, Click the row where it is required then Insert Blank Line "
                       "button, OK."),
        QStringLiteral("You must Calculate after any changes, to reformat the spreadsheet and "
                       "Totals."),
    };
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = lineEnd;
    // The first line end closes the paragraph and the second makes the blank line. Paragraphs hold
    // no breaks of their own, so wrapping is left to whatever shows the text.
    for (const QString& paragraph : kParagraphs) text += paragraph + lineEnd + lineEnd;
    // With the two line ends of the last paragraph, four stand in a row before the 90 spaces and
    // the closing word.
    text += lineEnd + lineEnd + QString(90, u' ') + QStringLiteral("End");
    return text;
}
