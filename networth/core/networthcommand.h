#pragma once

#include <QStringList>
#include <QTextStream>

// `kestrova print FILE.NWS [--header TEXT] [--font courier|standard] [--pdf OUT.pdf]`:
// opens a net worth file as the window does (recalculating it) and prints the statement
// as text on `out`, or as a PDF. Returns 0, 1 when the file was refused (the message on
// `err`), 2 for a bad option.
int runNetWorthPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `kestrova export FILE.NWS --csv`: the calculated rows of both sheets as CSV
// (sheet,row,name,value), then the two totals and the net worth. Exit codes as above.
int runNetWorthExportCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// True for a file name with the net worth extension (.NWS in any case).
bool isNetWorthFileName(const QString& path);
