#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "worthcalculation.h"
#include "worthfile.h"

namespace {

// Texts a category box can hold: no double quote, no line break.
const QString kNameCharacters = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.-&'"
    "\u00E9\u00FC\u20AC");

// A sheet as a user may type it: names with values, names alone, Sub Total rows and gaps.
WorthSheet randomSheet(std::mt19937& random) {
    std::uniform_int_distribution<int> rows(0, kWorthRows);
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<int> length(1, 24);
    std::uniform_int_distribution<qsizetype> pick(0, kNameCharacters.size() - 1);
    // Values up to 10 digits, so that no total reaches the 12 digits a value may have.
    std::uniform_int_distribution<int64_t> cents(0, 999'999'999'999);
    WorthSheet sheet;
    for (int number = 1, last = rows(random); number <= last; ++number) {
        WorthRow& row = sheet.row(number);
        const int k = kind(random);
        if (k < 3) continue;  // an empty row
        if (k < 5) {
            row.name = QStringLiteral("Sub Total");
            continue;
        }
        QString name;
        for (int n = length(random); n > 0; --n) name += kNameCharacters[pick(random)];
        row.name = name;
        if (k >= 7) row.value = Money::fromUnits(cents(random) * 100);
    }
    return sheet;
}

}  // namespace

// Many random statements (fixed seeds), calculated, saved and opened again, calculate to
// the same sheets, totals and net worth.
TEST(WorthRoundTrip, RandomStatementsComeBackRowForRow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RANDOM.NWS"));
    std::mt19937 random(20261222);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        NetWorthStatement typed;
        typed.assets = randomSheet(random);
        typed.liabilities = randomSheet(random);
        const NetWorthStatement calculated = calculateWorth(typed);
        const WriteOutcome written = writeWorthFile(path, calculated);
        ASSERT_TRUE(written.ok) << written.reason.toStdString();

        const WorthFileRead read = readWorthFile(path);
        ASSERT_TRUE(read.statement.has_value()) << read.reason.toStdString();
        for (const WorthSide side : {WorthSide::Assets, WorthSide::Liabilities}) {
            for (int number = 1; number <= kWorthRows; ++number) {
                ASSERT_EQ(read.statement->sheet(side).row(number),
                          calculated.sheet(side).row(number))
                    << number;
            }
        }
        EXPECT_EQ(calculateWorth(*read.statement), calculated);
    }
}
