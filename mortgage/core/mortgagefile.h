#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "datafile.h"
#include "money.h"
#include "mortgagebasics.h"
#include "safefilewriter.h"

// The inputs and settings a mortgage (.UMD) or personal loan (.ULD) file holds.
struct MortgageFileRecord {
    Money principal;
    Money rate;           // percent
    Money term;           // years (loans: months / 12)
    QString compounding;  // the Comperiod text, leading blanks included
    QString frequency;    // the FreqPmt text
    QDate firstPayDate;
    int showDates = 0;
    int daysChoice = 1;                             // 0 to 3; 4 reads as 0
    TableMode tableMode = TableMode::AnnualTotals;  // in the file: 1, or 2 every payment
    int prePayCount = 0;
    MortgageMode mode = MortgageMode::Mortgage;  // in the file: 1, or 2 personal loan
    float daysInYear = 365.0F;
    // The additional payments of the years the dialog showed: the year number and the amount.
    std::vector<std::pair<Money, Money>> prePayRows;
    // Rate changes by year. Only a file that has some holds them: a sixteenth field on line 1
    // counts them, and one line each (year, rate) follows the additional-payment lines.
    std::vector<Renewal> renewals;
};

// What reading a file gives: the record, or nothing and the reason.
struct MortgageFileRead {
    std::optional<MortgageFileRecord> record;
    QString reason;
};

// Largest file that is read: anything bigger is not a mortgage or loan file.
constexpr qint64 kMortgageFileMaxBytes = kDataFileMaxBytes;

// Checks a whole file's text. An expected mode refuses a file of the other mode; none takes
// either.
MortgageFileRead parseMortgageFile(const QByteArray& bytes,
                                   std::optional<MortgageMode> expected = std::nullopt);
// Reads a regular file of at most 1 MiB and checks it all; nothing is changed on failure.
MortgageFileRead readMortgageFile(const QString& path,
                                  std::optional<MortgageMode> expected = std::nullopt);

// The file text: line 1 with its fifteen fields (sixteen with renewals), then the
// additional-payment lines and the renewal lines, CR LF.
QByteArray formatMortgageFile(const MortgageFileRecord& record);
// Writes through the safe writer: `path` is replaced only when the whole file is written;
// a file name holding "*" or "?" is refused. When not ok, the old file is unchanged and the
// outcome gives the system's reason.
WriteOutcome writeMortgageFile(const QString& path, const MortgageFileRecord& record);

// True when two records hold the same work: the entries (principal, rate, term, the two
// list texts), the date of the first payment, the days-in-year choice and the additional
// payments and renewals by year. How the table is shown (dates, annual totals) is no part of it.
bool holdsSameWork(const MortgageFileRecord& a, const MortgageFileRecord& b);
