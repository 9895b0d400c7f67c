// .UMD and .ULD files: whatever the reader accepts, the planner calculates without an
// exception, and the file written back reads as the same record.
#include <QByteArray>

#include "amortization.h"
#include "fuzzcheck.h"
#include "mortgagefile.h"
#include "mortgageplan.h"

namespace {

// Compares field by field: a field missing from this list could change in the round trip without
// stopping the run, so one added to the record belongs here too.
bool sameRecord(const MortgageFileRecord& a, const MortgageFileRecord& b) {
    return a.principal == b.principal && a.rate == b.rate && a.term == b.term &&
           a.compounding == b.compounding && a.frequency == b.frequency &&
           a.firstPayDate == b.firstPayDate && a.showDates == b.showDates &&
           a.daysChoice == b.daysChoice && a.tableMode == b.tableMode &&
           a.prePayCount == b.prePayCount && a.mode == b.mode && a.daysInYear == b.daysInYear &&
           a.prePayRows == b.prePayRows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const MortgageFileRead read = parseMortgageFile(bytes);
    if (!read.record) {
        // A refused input is a good outcome as long as it says why; the run ends here because
        // everything below needs a record.
        fuzzCheck(!read.reason.isEmpty(), "a refusal without a reason");
        return 0;
    }
    const MortgageFileRecord& record = *read.record;
    // Only what a window could have saved is accepted.
    const Money entryLimit = Money::fromInt(1'000'000'000'000);
    fuzzCheck(compoundingFromText(record.compounding).has_value(), "a compounding not listed");
    fuzzCheck(frequencyFromText(record.frequency).has_value(), "a frequency not listed");
    // The limit itself is already too much: 999,999,999,999.99 passes, 1,000,000,000,000 stops the
    // run.
    fuzzCheck(record.principal < entryLimit && record.rate < entryLimit && record.term < entryLimit,
              "an input of more than 12 digits");
    for (const auto& [year, amount] : record.prePayRows) {
        fuzzCheck(year < entryLimit && amount < entryLimit, "a payment of more than 12 digits");
    }

    const MortgageFileRead again = parseMortgageFile(formatMortgageFile(record));
    // fuzzCheck aborts on false, so this has to stand before the next line dereferences the
    // record.
    fuzzCheck(again.record.has_value(), "the file written back is refused");
    fuzzCheck(sameRecord(*again.record, record), "the file written back reads otherwise");

    // The plan is given the record first, then calculates, and only then is its schedule looked
    // at. Nothing here catches, so an exception out of these calls ends the run as well.
    MortgagePlan plan;
    plan.setRecord(record);
    plan.calculate();
    const ScheduleResult& result = plan.schedule();
    fuzzCheck(result.msgNum == 0 || result.msgNum == 3 || result.msgNum == 5, "a message number");
    fuzzCheck(result.graphPoints >= 0 && result.graphPoints <= kScheduleRows + 1, "graph points");
    return 0;
}
