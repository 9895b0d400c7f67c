#pragma once

#include <QStringList>
#include <QTextStream>

// `kestrova print FILE.BGT [--period P] [--sort S] [--header TEXT] [--font courier|standard]
// [--pdf OUT.pdf] [--difference]`: opens the file as the budget window does (sorted by S,
// default names A to Z; period P, default annual; the gaps shown with --difference) and prints the
// budget statement on `out` as text, or into a PDF. Returns 0, 1 when the file or the printout is
// refused (the message on `err`), 2 for a bad option.
int runBudgetPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `kestrova export FILE.BGT --csv [--sort S] [--difference]`: both lists as CSV, one record
// a line with its annual figures and their stored decimals; --difference adds each
// record's difference and share of income. Exit codes as above.
int runBudgetExportCommand(const QStringList& args, QTextStream& out, QTextStream& err);
