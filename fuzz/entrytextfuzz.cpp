// The texts typed or pasted into entry boxes: dates and amounts are read without a crash,
// and what is read is shown again as a text that reads the same.
#include <QDate>
#include <QString>

#include "dates.h"
#include "fuzzcheck.h"
#include "money.h"
#include "mortgageentries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzzBytes(data, size));

    const QDate date = parseShortDate(text, QLocale(), QDate(2024, 6, 15));
    if (date.isValid()) {
        fuzzCheck(parseShortDate(formatShortDate(date)) == date, "a date shown reads otherwise");
    }

    Money amount;
    if (Money::parse(text, &amount)) {
        Money shown;
        fuzzCheck(Money::parse(amount.toPlainString(), &shown) && shown == amount,
                  "an amount shown reads otherwise");
        fuzzCheck(Money::parse(amount.toFixed4(), &shown) && shown == amount,
                  "an amount with four decimals reads otherwise");
    }
    const Money leading = Money::leadingNumber(text);
    Money shownLeading;
    fuzzCheck(Money::parse(leading.toPlainString(), &shownLeading) && shownLeading == leading,
              "a leading number shown reads otherwise");

    for (const int mode : {1, 2}) {
        const TermEntry term = termFromText(mode, text);
        fuzzCheck(term.termYears <= Money::fromInt(40), "a term above its limit");
    }
    return 0;
}
