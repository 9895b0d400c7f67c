#include "mortgagefile.h"

#include <QFileInfo>
#include <map>

#include "amortization.h"
#include "datafile.h"
#include "dates.h"
#include "filekinds.h"
#include "mortgagemode.h"

namespace {

// An amount as an entry box takes it: at most 12 digits before the point.
bool readAmount(const DataField& field, Money* out) {
    // `out` may hold the oversized amount after a false result, so a caller must drop what it was
    // filling, as the parser does.
    return readDataNumber(field, out) && out->fitsEntry();
}

// Units count kScale parts to one, so a remainder means decimals: 3.5 is refused and 3.0 gives 3.
// Both bounds are allowed, and `out` is written only on success, so a caller's default survives a
// refusal.
bool readWhole(const DataField& field, int low, int high, int* out) {
    Money value;
    if (!readDataNumber(field, &value) || value.units() % Money::kScale != 0) return false;
    const int64_t whole = value.wholePart();
    if (whole < low || whole > high) return false;
    *out = static_cast<int>(whole);
    return true;
}

// One of the days-in-year figures of the window's choices.
bool isDaysInYear(Money days) {
    // Comparing as Money rounds the table's floating figure to four decimals first, so a stored
    // 365.25 matches exactly.
    for (int choice = 0; choice <= 3; ++choice) {
        if (days == Money::fromDouble(daysInYearRow(choice).daysInYear)) return true;
    }
    return false;
}

MortgageFileRead failure(const QString& reason) {
    MortgageFileRead read;
    read.reason = reason;
    return read;
}

}  // namespace

MortgageFileRead parseMortgageFile(const QByteArray& bytes, std::optional<MortgageMode> expected) {
    // Callers may pass bytes that never went through readMortgageFile, so the size is checked here
    // too, before the text is split.
    if (bytes.size() > kMortgageFileMaxBytes)
        return failure(QStringLiteral("the file is too large"));
    const std::optional<QStringList> text = dataFileLines(bytes);
    if (!text) return failure(QStringLiteral("the file is not text"));
    const QStringList& lines = *text;

    std::vector<DataField> f;
    if (lines.isEmpty() || (lines.size() == 1 && lines[0].isEmpty()))
        return failure(QStringLiteral("the file is empty"));
    if (!splitDataFields(lines[0], f))
        return failure(QStringLiteral("line 1 has a text whose quotes are not closed"));
    if (f.size() != 15 && f.size() != 16) {
        return failure(QStringLiteral("line 1 has %1 fields, not 15").arg(f.size()));
    }
    const auto bad = [](const char* what) { return failure(QStringLiteral("line 1: ") + what); };
    MortgageFileRecord r;
    // What the window cannot produce is refused: amounts beyond the boxes' 12 digits, a
    // term beyond 40 years (480 months), choices and counts out of their ranges.
    if (!readAmount(f[0], &r.principal)) return bad("the principal is not a valid amount");
    if (!readAmount(f[1], &r.rate)) return bad("the interest rate is not a valid amount");
    if (!readAmount(f[2], &r.term)) return bad("the term is not a valid amount");
    // The list texts are items of their lists: a window could not save another text.
    if (!f[3].quoted) return bad("the compounding is not in quotes");
    if (!compoundingFromText(f[3].text)) return bad("the compounding is not one of its list");
    r.compounding = f[3].text;
    if (!f[4].quoted) return bad("the payment frequency is not in quotes");
    if (!frequencyFromText(f[4].text)) return bad("the payment frequency is not one of its list");
    r.frequency = f[4].text;
    if (!f[5].quoted) return bad("the date of the first payment is not in quotes");
    r.firstPayDate = parseFileDate(f[5].text);
    if (!r.firstPayDate.isValid()) return bad("the date of the first payment is not a date");
    if (!readWhole(f[6], 0, 1, &r.showDates)) return bad("the dates setting is not 0 or 1");
    // 4 is kept in the record as it stands; MortgagePlan::setRecord takes it as 0, and
    // holdsSameWork treats the two as equal.
    if (!readWhole(f[7], 0, 4, &r.daysChoice)) return bad("the days-in-year choice is not 0 to 4");
    int tableMode = 1;
    if (!readWhole(f[8], 1, 2, &tableMode)) return bad("the display mode is not 1 or 2");
    r.tableMode = tableMode == 2 ? TableMode::EveryPayment : TableMode::AnnualTotals;
    int prePayYears = 0;
    if (!readWhole(f[9], 0, kScheduleYears, &prePayYears))
        return bad("the number of additional payment lines is not 0 to 45");
    // The count is of the non-zero amounts among the lines.
    if (!readWhole(f[10], 0, prePayYears, &r.prePayCount))
        return bad("the count of additional payments is more than the lines");
    int mode = 1;
    if (!readWhole(f[11], 1, 2, &mode)) return bad("the mode is not 1 or 2");
    r.mode = mode == 2 ? MortgageMode::Loan : MortgageMode::Mortgage;
    const bool loan = r.mode == MortgageMode::Loan;
    // Checked before the term, so a file of the other mode gets this reason even when its term is
    // too long as well.
    if (expected && r.mode != *expected) {
        return failure(loan ? QStringLiteral("the file holds a personal loan")
                            : QStringLiteral("the file holds a mortgage"));
    }
    // The term box's limit: 40 years, or 480 months for a loan.
    const Money termInBoxUnits = loan ? r.term * 12 : r.term;
    // The record keeps years in both modes. For a loan 40 years gives 480 and passes, while
    // 40.0001 gives 480.0012 and is refused.
    if (termInBoxUnits > Money::fromInt(mortgageModeTexts(r.mode).termLimit)) {
        return bad(loan ? "the term is longer than 480 months"
                        : "the term is longer than 40 years");
    }
    Money days;
    if (!readDataNumber(f[12], &days) || !isDaysInYear(days))
        return bad("the days in year are not 365.25, 365, 364 or 363");
    r.daysInYear = static_cast<float>(days.toDouble());
    if (!f[13].quoted) return bad("field 14 is not in quotes");
    Money ignored;
    if (!readDataNumber(f[14], &ignored)) return bad("field 15 is not a number");
    // A file without renewals has no sixteenth field: one that counts none is not written.
    int renewals = 0;
    if (f.size() == 16 && !readWhole(f[15], 1, kScheduleYears - 1, &renewals))
        return bad("the number of renewal lines is not 1 to 44");

    // Additional payment i stands on line i + 1.
    for (int i = 1; i <= prePayYears; ++i) {
        const int line = i + 1;
        // The empty text after the last line end is no line either.
        if (i >= lines.size() || lines[i].trimmed().isEmpty()) {
            return failure(QStringLiteral("line %1 is missing: line 1 announces %2 additional "
                                          "payment lines")
                               .arg(line)
                               .arg(prePayYears));
        }
        if (!splitDataFields(lines[i], f) || f.size() != 2) {
            return failure(QStringLiteral("line %1 has %2 fields, not 2").arg(line).arg(f.size()));
        }
        int year = 0;
        Money amount;
        // Year 0 has to pass: erasing the payments in MortgagePlan can set the year numbers to 0
        // while their lines are still written.
        if (!readWhole(f[0], 0, kScheduleYears, &year)) {
            return failure(QStringLiteral("line %1: the year is not 0 to 45").arg(line));
        }
        if (!readAmount(f[1], &amount)) {
            return failure(QStringLiteral("line %1: the amount is not a valid amount").arg(line));
        }
        r.prePayRows.emplace_back(Money::fromInt(year), amount);
    }
    // Renewal j stands on the line after the additional payments and the renewals before it.
    for (int j = 1; j <= renewals; ++j) {
        const int index = prePayYears + j;
        const int line = index + 1;
        if (index >= lines.size() || lines[index].trimmed().isEmpty()) {
            return failure(QStringLiteral("line %1 is missing: line 1 announces %2 renewal lines")
                               .arg(line)
                               .arg(renewals));
        }
        if (!splitDataFields(lines[index], f) || f.size() != 2) {
            return failure(QStringLiteral("line %1 has %2 fields, not 2").arg(line).arg(f.size()));
        }
        // Years in order, after the first and within the term; a rate above 0.
        Renewal renewal;
        // The first renewal can start in year 2 and each later one a year after the one before, so
        // repeated years are refused. After a renewal in year 45 the lower bound is 46, above the
        // upper one, and no further line can pass.
        const int after = r.renewals.empty() ? 2 : r.renewals.back().year + 1;
        if (!readWhole(f[0], after, kScheduleYears, &renewal.year) ||
            !renewalYearInTerm(renewal.year, r.term)) {
            return failure(
                QStringLiteral("line %1: the renewal year is not after the last one and within "
                               "the term")
                    .arg(line));
        }
        if (!readAmount(f[1], &renewal.ratePercent) || renewal.ratePercent <= Money()) {
            return failure(QStringLiteral("line %1: the renewal rate is not above 0").arg(line));
        }
        r.renewals.push_back(renewal);
    }
    // The record is handed over only here, once all announced lines have passed, so a caller never
    // gets a half-read one. Lines after the last announced one are not looked at.
    MortgageFileRead read;
    read.record = std::move(r);
    return read;
}

MortgageFileRead readMortgageFile(const QString& path, std::optional<MortgageMode> expected) {
    const DataFileBytes read = readDataFile(path, kMortgageFileMaxBytes);
    if (!read.bytes) return failure(read.reason);
    return parseMortgageFile(*read.bytes, expected);
}

// Both line counts come from the sizes of the vectors written below, so they match the lines that
// follow; prePayCount is a separate figure and is written as the record gives it.
QByteArray formatMortgageFile(const MortgageFileRecord& r) {
    const auto quoted = [](const QString& text) { return u'"' + text + u'"'; };
    // Position is meaning here: the parser takes these by index, f[0] the principal up to f[14]
    // the closing 0.
    const QStringList fields{
        r.principal.toPlainString(),
        r.rate.toPlainString(),
        r.term.toPlainString(),
        quoted(r.compounding),
        quoted(r.frequency),
        quoted(formatFileDate(r.firstPayDate)),
        QString::number(r.showDates),
        QString::number(r.daysChoice),
        QString::number(r.tableMode == TableMode::EveryPayment ? 2 : 1),
        QString::number(r.prePayRows.size()),
        QString::number(r.prePayCount),
        QString::number(r.mode == MortgageMode::Loan ? 2 : 1),
        Money::fromDouble(r.daysInYear).toPlainString(),
        quoted(QStringLiteral("O")),
        QStringLiteral("0"),
    };
    QString text = fields.join(u',');
    // A 0 must not be written: the parser accepts 1 to 44 in this field.
    if (!r.renewals.empty()) text += u',' + QString::number(r.renewals.size());
    text += QStringLiteral("\r\n");
    for (const auto& [year, amount] : r.prePayRows) {
        text += year.toPlainString() + u',' + amount.toPlainString() + QStringLiteral("\r\n");
    }
    for (const Renewal& renewal : r.renewals) {
        text += QString::number(renewal.year) + u',' + renewal.ratePercent.toPlainString() +
                QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

WriteOutcome writeMortgageFile(const QString& path, const MortgageFileRecord& record) {
    const QString name = QFileInfo(path).fileName();
    if (isBadSaveName(name)) return {false, QStringLiteral("Not a file name")};
    return writeDataFile(path, formatMortgageFile(record));
}

bool holdsSameWork(const MortgageFileRecord& a, const MortgageFileRecord& b) {
    // The additional payments by year; rows without an amount count as none.
    const auto payments = [](const MortgageFileRecord& r) {
        // Keyed by year, so the order of the rows does not matter, and of two amounts for one year
        // the later row wins. Rows (1, 0) and (2, 500) compare equal to a single row (2, 500).
        std::map<int64_t, Money> byYear;
        for (const auto& [year, amount] : r.prePayRows) {
            if (amount != Money()) byYear[year.wholePart()] = amount;
        }
        return byYear;
    };
    return a.principal == b.principal && a.rate == b.rate && a.term == b.term &&
           a.compounding == b.compounding && a.frequency == b.frequency &&
           a.firstPayDate == b.firstPayDate && a.daysChoice % 4 == b.daysChoice % 4 &&
           payments(a) == payments(b) && a.renewals == b.renewals;
}
