#pragma once

#include <QString>

#include "mortgageplan.h"
#include "printer.h"
#include "printsetup.h"

enum class PrintOutcome {
    Printed,
    NoData,      // nothing calculated since the last change: the caller shows message 1
    NotWritten,  // printed, but the printer could not finish the job (a PDF not written)
};

// Prints the last calculated schedule as the " Mortgage Table" or " Personal Loan Table":
// the header, the entries (with the two list texts), the result fields, the table with its
// page breaks and repeated headings, the "Total:" line and the listings of the applied
// additional payments and the renewals, in the font and currency of `print`. The caller
// asks for the header first.
PrintOutcome printSchedule(const MortgagePlan& plan, const PrintSettings& print, Printer& printer);
