#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "printer.h"

class QDateTime;

// A printer for a printout named `jobName`: the one the user chooses in the system's
// print dialog (with the number of copies), or a PDF in the user's documents folder when
// there is no printer (the user is told where when the document ends); null when the
// print dialog is cancelled. Tests replace it with setPrinterMaker.
std::unique_ptr<Printer> startPrintJob(const QString& jobName);

using PrinterMaker = std::function<std::unique_ptr<Printer>(const QString& jobName)>;
// Printers come from `maker` from now on; an empty maker restores the system printer.
void setPrinterMaker(PrinterMaker maker);

// Where a printout goes without a printer: "<jobName> <date and time>.pdf" in `folder`,
// with characters a file name cannot hold replaced, and a number added when taken.
QString savedPrintoutPath(const QString& folder, const QString& jobName, const QDateTime& when);
