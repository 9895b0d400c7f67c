#pragma once

#include "printer.h"
#include "sharedstate.h"

// Prints the investment growth table of the last calculation: the header line
// (HeaderText), the title, the six entries of PlanInputs, the year rows of
// ResultTable with a page number at each page break, and the totals. The caller has
// checked that there are results (GraphPoints above 0) and asked for the header.
// False when the printer could not write the job.
bool PrintSavingsTable(SharedState& state, Printer& printer);
