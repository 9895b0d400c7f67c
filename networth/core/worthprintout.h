#pragma once

#include "printer.h"
#include "printsetup.h"
#include "worthsheet.h"

// Prints the NET WORTH STATEMENT on one page: the header line, the assets
// and liabilities side by side for the row counts of the last calculation (the rows as
// they stand), the two totals and the net worth. The caller has asked for the header.
// False when the printer could not write the job.
bool printWorth(const NetWorthStatement& statement, const PrintSettings& settings,
                Printer& printer);
