#pragma once

#include <QStringList>
#include <QTextStream>

// `kestrova savings [--lump A] [--annual A] [--increase P] [--rate P] [--inflation P]
// [--years N] [--csv | --pdf OUT.pdf] [--header TEXT] [--font courier|standard]
// [--chart OUT.png [--3d] [--color]]`: the growth table as the printout's text, as CSV,
// as a PDF printout, or its chart as the graph window draws it. `args` are
// the words after "savings". Returns 0, 1 for a refusal (its message on `err`) or 2
// for bad options.
int runSavingsCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `kestrova yearsave --amount A --rate R [--monthly|--quarterly|--semiannually]`: the
// amount at the end of the year as the investments-during-the-year dialog shows it.
int runYearSaveCommand(const QStringList& args, QTextStream& out, QTextStream& err);
