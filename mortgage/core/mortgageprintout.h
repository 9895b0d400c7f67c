#pragma once

#include <QString>

#include "mortgagestate.h"
#include "printer.h"
#include "sharedstate.h"

enum class PrintOutcome {
    Printed,
    NoData,      // nothing calculated since the last change: the caller shows message 1
    Cancelled,   // the header is "1": the header dialog was cancelled, nothing printed
    NotWritten,  // printed, but the printer could not finish the job (a PDF not written)
};

// Prints the last calculated schedule as the " Mortgage Table" or " Personal Loan Table":
// `header`, the inputs (with the two list texts the window shows), the result fields,
// the table with its page breaks and repeated headings, the "Total:" line and the listing
// of the applied additional payments. The caller asks for the header first.
PrintOutcome PrintSchedule(SharedState& state, const MortgageState& mortgage,
                           const QString& compoundingText, const QString& frequencyText,
                           Printer& printer, const QString& header);
