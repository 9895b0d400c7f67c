#pragma once

#include "growthengine.h"
#include "printer.h"
#include "printsetup.h"

// Prints the investment growth table of the plan's last calculation: the header line, the
// title, the six entries, the year rows with a page number at each page break, and the
// totals. The caller has checked that there are results and asked for the header.
// False when the printer could not write the job.
bool printSavingsTable(const SavingsPlan& plan, const PrintSettings& settings, Printer& printer);
