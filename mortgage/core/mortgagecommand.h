#pragma once

#include <QStringList>
#include <QTextStream>

// `kestrova mortgage [options]`: calculates a schedule from the options (the mortgage
// window's defaults where one is missing) and writes it as CSV, as the summary fields, as
// the printout or as the chart of its balances (--chart OUT.png [--3d] [--color]). `args` are the
// words after "mortgage". Returns 0, 1 when the calculation or a file was refused (the message text
// on `err`), 2 for a bad option.
int runMortgageCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `kestrova print FILE [--header TEXT] [--font courier|standard] [--pdf OUT.pdf]`: opens a
// mortgage or loan file, recalculates and prints its printout. Exit codes as above.
int runPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `kestrova compare A.UMD B.UMD [--csv]`: opens and recalculates two mortgage or loan files
// and writes their figures side by side with the difference of each. Exit codes as above.
int runCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err);
