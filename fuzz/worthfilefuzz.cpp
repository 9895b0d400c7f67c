// .NWS files: whatever the reader accepts is calculated without an exception, and the
// file written back reads as the same sheets.
#include <QByteArray>

#include "fuzzcheck.h"
#include "worthcalculation.h"
#include "worthfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WorthFileRead read = parseWorthFile(fuzzBytes(data, size));
    if (!read.statement) {
        fuzzCheck(!read.reason.isEmpty(), "a refusal without a reason");
        return 0;
    }
    const WorthFileRead again = parseWorthFile(formatWorthFile(*read.statement));
    fuzzCheck(again.statement.has_value(), "the file written back is refused");
    fuzzCheck(*again.statement == *read.statement, "the file written back reads otherwise");

    const NetWorthStatement calculated = calculateWorth(*read.statement);
    const WorthFileRead saved = parseWorthFile(formatWorthFile(calculated));
    fuzzCheck(saved.statement.has_value(), "a calculated statement cannot be read back");
    fuzzCheck(calculateWorth(*saved.statement) == calculated,
              "a calculated statement reads back as another one");
    return 0;
}
