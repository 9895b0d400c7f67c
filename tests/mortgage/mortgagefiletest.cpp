/*
 * Takes planners through the mortgage file and back, and checks which files the reader opens and
 * with what reason it refuses others. A round trip prepares one fixture, calculates, writes its
 * record, opens the file in a second fixture and compares the inputs, then calculates there and
 * compares the schedules. The refusals mostly start from one good line changed in one place, and
 * the planner must stay as it was. Further tests cover saves that fail, the largest figures, and
 * dates under several locales. Files lie in temporary folders, except where the text goes straight
 * to parseMortgageFile.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "dates.h"
#include "filebytes.h"
#include "localescope.h"
#include "lockedfolder.h"
#include "mortgagefile.h"
#include "mortgagefixture.h"
#include "mortgageprintout.h"
#include "mortgagetexts.h"
#include "textprinter.h"

namespace {

// Everything a file can change in a planner, as texts.
QStringList snapshot(const MortgagePlan& p) {
    // One flat list lets two planners be compared with a single EXPECT_EQ. A setting that the file
    // must keep needs an entry here, or its loss goes unnoticed by the round trips and by the
    // refused files.
    QStringList v;
    for (const Money entry : {p.principal(), p.ratePercent(), p.termYears()}) v << entry.toFixed4();
    v << formatShortDate(p.firstPaymentDate()) << QString::number(p.showDates())
      << QString::number(p.daysChoice())
      << QString::number(static_cast<double>(p.days().daysInYear))
      << QString::number(p.days().biweeklyFactor) << QString::number(p.everyPayment())
      << QString::number(p.additionalYears()) << QString::number(p.additionalCount())
      << QString::number(p.isLoan());
    // Both columns are taken from year 0 to kScheduleYears inclusive, so an amount that opening
    // moves to another year or leaves behind beyond the term shows up as a difference.
    for (int y = 0; y <= kScheduleYears; ++y) {
        v << p.additionalPayments().at(y, 1).toFixed4()
          << p.additionalPayments().at(y, 2).toFixed4();
    }
    // Renewals come last because their number varies: one too many or too few changes the length
    // of the list and fails the comparison.
    for (const Renewal& renewal : p.renewals())
        v << QString::number(renewal.year) << renewal.ratePercent.toFixed4();
    return v;
}

// A planner that has calculated and saved, and a fresh one that opens what it saved.
struct RoundTrip : ::testing::Test {
    // The test sets up `saved` before the call; the frequency and compounding are arguments
    // because calculate takes them apart from the plan. A failed ASSERT leaves this method only,
    // so a caller that goes on afterwards has to ask HasFatalFailure.
    void saveAndOpen(const QString& frequency = kFreqMonthly,
                     const QString& compounding = kCompMonthly) {
        ASSERT_TRUE(saved.calculate(frequency, compounding));
        path = dir.filePath(saved.plan.isLoan() ? QStringLiteral("LOAN.ULD")
                                                : QStringLiteral("HOUSE.UMD"));
        const WriteOutcome written = writeMortgageFile(path, saved.plan.record());
        ASSERT_TRUE(written.ok) << written.reason.toStdString();
        QString reason;
        const auto record = opened.open(path, saved.plan.isLoan() ? 2 : 1, &reason);
        ASSERT_TRUE(record.has_value()) << reason.toStdString();
        EXPECT_EQ(record->compounding, compounding);
        EXPECT_EQ(record->frequency, frequency);
        // Opening loads inputs and calculates nothing, so there are no graph points until
        // calculate runs below.
        EXPECT_EQ(opened.result().graphPoints, 0);
        EXPECT_EQ(snapshot(opened.plan), snapshot(saved.plan));
        // Calculates with the texts read from the file, not with the arguments, so the file alone
        // must be enough to rebuild the schedule.
        ASSERT_TRUE(opened.calculate(record->frequency, record->compounding));
        EXPECT_EQ(opened.result().graphPoints, saved.result().graphPoints);
        // Compares the schedule cell by cell, with the payment dates in column 7. ASSERT stops at
        // the first difference, as one wrong payment would make the rows after it differ too.
        for (int row = 1; row <= saved.result().lastRow; ++row) {
            for (int c = 0; c <= 7; ++c)
                ASSERT_EQ(opened.cell(row, c), saved.cell(row, c)) << row << c;
        }
        const MortgageSummaryTexts a = summaryTexts(saved.plan, u"$"_qs);
        const MortgageSummaryTexts b = summaryTexts(opened.plan, u"$"_qs);
        EXPECT_EQ(a.AllPayments, b.AllPayments);
        EXPECT_EQ(a.EndMortYear, b.EndMortYear);
        EXPECT_EQ(opened.result().additionalReport, saved.result().additionalReport);
        EXPECT_EQ(opened.result().renewalReport, saved.result().renewalReport);
    }

    QTemporaryDir dir;
    QString path;
    MortgageFixture saved;
    MortgageFixture opened;
};

// Many random mortgages and loans (fixed seed), saved and opened again, give the same
// inputs, settings and schedule.
TEST_F(RoundTrip, RandomInputsComeBackWithTheSameSchedule) {
    // The constant seed makes a failing round come back on the next run; the trace below gives its
    // number. The distribution is left to the standard library, so another library may draw other
    // figures from the same seed.
    std::mt19937 random(20261222);
    // Both ends are included: between(0, 2) gives 0, 1 or 2.
    const auto between = [&random](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // New fixtures for each round keep extras, renewals and results of the last one out, and
        // saveAndOpen expects `opened` to have no graph points before it calculates.
        saved = MortgageFixture();
        opened = MortgageFixture();
        // A unit is a ten-thousandth, so the factor 100 * 100 gives whole amounts from 1,000 to
        // 2,000,000. The rate below runs from 250 * 10 = 2,500 units, which is 0.25, up to 25.
        const Money principal = Money::fromUnits(between(1'000, 2'000'000) * 100 * 100);
        const Money rate = Money::fromUnits(between(250, 25'000) * 10);  // three decimals
        // About one round in three is a loan, of 6 to 480 months. Its principal and rate of "0"
        // are replaced just below, where both kinds get the random figures.
        if (between(0, 2) == 0) {
            saved.setLoan("0", "0", static_cast<int>(between(6, 480)));
        } else {
            saved.plan.setTermYears(Money::fromInt(between(1, 40)));
        }
        saved.plan.setPrincipal(principal);
        saved.plan.setRatePercent(rate);
        saved.setEveryPayment(between(1, 2) == 2);
        saved.plan.setShowDates(between(0, 1) == 1);
        // Day 20000 falls in October 2054, so the range takes in month ends and leap days.
        saved.plan.setFirstPaymentDate(
            QDate(2000, 1, 1).addDays(static_cast<int>(between(0, 20000))));
        saved.plan.setDaysChoice(static_cast<int>(between(0, 3)));
        // Comes before the loop, which draws its years from additionalYears. The max keeps the
        // upper end at 1 or more, since a distribution whose low end is above its high end is
        // undefined.
        saved.plan.openAdditionalPayments();
        for (int extra = static_cast<int>(between(0, 3)); extra > 0; --extra) {
            const int year =
                static_cast<int>(between(1, std::max(1, saved.plan.additionalYears())));
            // The same year can be drawn twice, so the number of years with an amount may be lower
            // than the number of passes.
            saved.setExtra(year,
                           QByteArray::number(static_cast<int>(between(1, 50'000))).constData());
        }
        const QString frequency = frequencyTexts()[static_cast<int>(between(0, 5))];
        const QString compounding = compoundingTexts()[static_cast<int>(between(0, 4))];
        saveAndOpen(frequency, compounding);
        // The ASSERTs in saveAndOpen return from that method only; without this line the loop
        // would go on after a failed round and bury its message under later ones.
        if (HasFatalFailure()) return;
    }
}

TEST_F(RoundTrip, DefaultMortgageIsOneLine) {
    saved.setEveryPayment(false);
    saved.plan.setFirstPaymentDate(QDate(2026, 12, 22));
    // Gives the second planner other inputs first, so the matching snapshots prove that opening
    // replaces them and not that both began with the same defaults.
    opened.setInputs("1", "2", "3");
    saveAndOpen();
    // With neither additional payments nor renewals the file is a single line of fifteen fields.
    // The tenth, the number of additional payment lines, is 0.
    EXPECT_EQ(readAll(path), QByteArray("100000,10.125,25,\"      Monthly\",\"      Monthly\","
                                        "\"12/22/2026\",0,1,1,0,0,1,365,\"O\",0\r\n"));
}

TEST_F(RoundTrip, LoanOfFiftyMonths) {
    saved.setLoan("20000", "10.125", 50);
    saved.setEveryPayment(false);
    saveAndOpen();
    // The file holds the term in years with four decimals even for a loan: 50 / 12 = 4.1667.
    // Turned back, 4.1667 * 12 = 50.0004, which the term box must show as 50 months.
    EXPECT_TRUE(readAll(path).startsWith("20000,10.125,4.1667,"));
    EXPECT_EQ((opened.plan.isLoan() ? 2 : 1), 2);
    EXPECT_EQ(termBoxText(opened.plan).trimmed(), QStringLiteral("50"));
}

TEST_F(RoundTrip, EveryPaymentWithDates) {
    saved.setEveryPayment(true);
    saved.plan.setShowDates(true);
    saved.plan.setFirstPaymentDate(parseShortDate(QStringLiteral("1/31/2025")));
    saved.plan.setDaysChoice(0);
    saveAndOpen(kFreqBiweeklyAcc);
    // After the date come 1 for shown dates, 0 for the days choice and 2 for every payment; days
    // choice 0 puts 365.25 in the thirteenth field.
    EXPECT_TRUE(readAll(path).contains("\" Biweekly(Acc)\",\"1/31/2025\",1,0,2,0,0,1,365.25,"));
    EXPECT_EQ((opened.plan.everyPayment() ? 2 : 1), 2);
    EXPECT_EQ((opened.plan.showDates() ? 1 : 0), 1);
    // Row 2 is the second payment, two weeks after the first: 31 January 2025 plus 14 days is 14
    // February.
    EXPECT_EQ(cellToDate(opened.cell(2, 7)), QDate(2025, 2, 14));
}

TEST_F(RoundTrip, AdditionalPayments) {
    saved.setEveryPayment(true);
    saved.plan.openAdditionalPayments();
    saved.plan.setAdditionalPayment(2, MortgageFixture::money("10000"));
    saved.plan.setAdditionalPayment(7, MortgageFixture::money("1234.56"));
    // Accepting follows the two amounts, and the count checked next must be 2, the years that have
    // one.
    saved.plan.acceptAdditionalPayments(saved.plan.additionalYears());
    ASSERT_EQ(saved.plan.additionalCount(), 2);
    saveAndOpen();
    const QByteArray bytes = readAll(path);
    // The tenth field announces 25 lines and the eleventh counts 2 amounts. Years without an
    // amount are written too, as "1,0", so the file has 1 + 25 = 26 line ends.
    EXPECT_TRUE(bytes.contains(",0,1,2,25,2,1,365,\"O\",0\r\n1,0\r\n2,10000\r\n3,0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n7,1234.56\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n25,0\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 26);
    EXPECT_EQ(static_cast<int>(opened.result().listedYears.size()), 2);
}

TEST_F(RoundTrip, RenewalsFollowTheAdditionalPaymentsAndCountInASixteenthField) {
    saved.setEveryPayment(true);
    saved.plan.setFirstPaymentDate(QDate(2026, 12, 22));
    // A file of two additional-payment lines, the second of them 5000.
    MortgageFileRecord twoLines = saved.plan.record();
    // The first row is year 0 with amount 0 and the second is year 2 with 5000, so two lines are
    // announced but one payment is counted.
    twoLines.prePayRows = {{Money(), Money()}, {Money::fromInt(2), Money::fromInt(5000)}};
    twoLines.prePayCount = 1;
    saved.plan.setRecord(twoLines);
    // Set after setRecord, so that loading the record cannot replace them.
    saved.plan.setRenewals({{5, Money::fromDouble(6.5)}, {10, Money::fromDouble(7.125)}});
    saveAndOpen();
    const QByteArray bytes = readAll(path);
    // The additional payment lines come first and the renewal lines after them. A reader finds the
    // border from the tenth field, here 2, and the number of renewals from the sixteenth, also 2.
    EXPECT_EQ(bytes.toStdString(),
              std::string("100000,10.125,25,\"      Monthly\",\"      Monthly\","
                          "\"12/22/2026\",0,1,2,2,1,1,365,\"O\",0,2\r\n"
                          "0,0\r\n2,5000\r\n5,6.5\r\n10,7.125\r\n"));
    EXPECT_EQ(opened.plan.renewals(), saved.plan.renewals());
    EXPECT_EQ(opened.result().renewalPeriods.size(), 2U);
    // A reader of the plain format takes fifteen fields only: it refuses this file.
    EXPECT_EQ(bytes.left(bytes.indexOf("\r\n")).count(','), 15);
}

// The eighth field is 4 and opens as choice 0. That choice decides the days: the planner gets
// 365.25 although the thirteenth field says 365.
TEST(MortgageFile, DaysChoiceFourOpensWith365AndAQuarter) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OLD.UMD"));
    ASSERT_TRUE(writeBytes(path,
                           "100000,10.125,25,\"      Monthly\",\"      2 Weeks\",\"3/1/2024\","
                           "0,4,1,0,0,1,365,\"O\",0\r\n"));
    MortgageFixture f;
    const auto record = f.open(path, 1);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(f.plan.daysChoice(), 0);
    EXPECT_EQ(f.plan.days().daysInYear, 365.25F);
    // The factor is 365.25 / 14 cut to eight decimals. The comparison is exact, so the unrounded
    // quotient would not pass.
    EXPECT_EQ(f.plan.days().biweeklyFactor, 26.08928571);
    EXPECT_EQ((f.plan.everyPayment() ? 2 : 1), 1);
}

TEST(MortgageFile, ReadingToleratesLineFeedsBlanksAndOtherDateForms) {
    // The cases cover line feeds without carriage returns, blanks around fields, a year of two
    // digits (26 is 2026), an ISO date, a last line without an end, and an empty line after the
    // data.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"100000 , 10.125,25 ,\"      Monthly\",\"      "
         "Monthly\",\"1/5/26\",0,1,1,1,1,1,365,\"O\",0\n"
         " 2 , 500 \n",
         {2026, 1, 5}},
        {"100000,10.125,25,\"      Monthly\",\"      "
         "Monthly\",\"2030-07-04\",0,1,1,0,0,1,365,\"O\",0",
         {2030, 7, 4}},
        {"100000,10.125,25,\"      Monthly\",\"      "
         "Monthly\",\"12/31/1999\",0,1,1,0,0,1,365,\"O\",0\r\n"
         "\r\n",
         {1999, 12, 31}},
    };
    for (const auto& c : cases) {
        const MortgageFileRead read = parseMortgageFile(c.text, MortgageMode::Mortgage);
        ASSERT_TRUE(read.record.has_value()) << c.text << " " << read.reason.toStdString();
        EXPECT_EQ(read.record->firstPayDate, c.date);
        EXPECT_EQ(read.record->principal, Money::fromInt(100000));
        EXPECT_EQ(read.record->term, Money::fromInt(25));
    }
    const MortgageFileRead first = parseMortgageFile(cases[0].text, MortgageMode::Mortgage);
    ASSERT_EQ(first.record->prePayRows.size(), 1U);
    EXPECT_EQ(first.record->prePayRows[0].second, Money::fromInt(500));
}

// A refused save must leave the old bytes and no second file. Hidden files are listed as well, so
// a leftover temporary file would be found.
TEST(MortgageFile, FailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/HOUSE.UMD");
    ASSERT_TRUE(writeBytes(path, "old contents\r\n"));
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());
    const MortgageFileRecord record = f.plan.record();
    {
        LockedFolder lock(folder);
        ASSERT_TRUE(lock.locked()) << "the folder could not be made read-only";
        const WriteOutcome refused = writeMortgageFile(path, record);
        EXPECT_FALSE(refused.ok);
        // Root meets the immutable flag, anyone else the missing write permission.
        EXPECT_TRUE(refused.reason == QStringLiteral("Operation not permitted") ||
                    refused.reason == QStringLiteral("Permission denied"))
            << refused.reason.toStdString();
    }
    EXPECT_EQ(readAll(path), QByteArray("old contents\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"HOUSE.UMD"});

    // A Unix file system would take * and ? in a name, so these refusals have to come from
    // writeMortgageFile itself.
    EXPECT_FALSE(writeMortgageFile(dir.filePath(QStringLiteral("MY*.UMD")), record).ok);
    EXPECT_FALSE(writeMortgageFile(dir.filePath(QStringLiteral("MY?.UMD")), record).ok);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("MY*.UMD"))));
    EXPECT_EQ(writeMortgageFile(dir.filePath(QStringLiteral("none/HOUSE.UMD")), record).reason,
              QStringLiteral("No such file or directory"));
    // The same path and record succeed once the lock is gone, which shows that the locked folder
    // caused the first refusal.
    EXPECT_TRUE(writeMortgageFile(path, record).ok);
    EXPECT_TRUE(readAll(path).startsWith("100000,10.125,25,"));
}

// In order: principal, rate, term in years, compounding, frequency, first date, dates shown (0 or
// 1), days choice, display mode (1 or 2), number of additional payment lines, count of additional
// payments, kind (1 mortgage, 2 loan) and days in year, then two more fields. It announces two
// lines that it does not contain, so users of this text append them.
const QByteArray kGoodLine =
    "100000,10.125,25,\"      Monthly\",\"      Monthly\",\"1/1/2026\",0,1,2,2,1,1,365,\"O\",0\r\n";

// Writes the good line with `from` replaced by `to`, and its two additional-payment lines.
std::function<void(const QString&)> goodLineWith(const char* from, const char* to) {
    // The lambda keeps the bare pointers and runs long after this call, so pass string literals.
    // QByteArray::replace changes all matches, hence the long patterns such as ",0,1,2,2,": a bare
    // ",1," would hit several fields. A pattern that matches nothing leaves a good file, and the
    // test then fails.
    return [from, to](const QString& p) {
        writeBytes(p, QByteArray(kGoodLine).replace(from, to) + "1,0\r\n2,5\r\n");
    };
}

// The name becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores. The reason is compared whole with what opening reports.
struct BadFile {
    const char* name;
    const char* reason;  // the first fault found, as the second line of message 13 names it
    std::function<void(const QString& path)> make;
};

const BadFile kBadFiles[] = {
    {"tooFewFields", "line 1 has 4 fields, not 15",
     [](const QString& p) { writeBytes(p, "100000,10.125,25,\"      Monthly\"\r\n"); }},
    {"tooManyFields", "line 1 has 17 fields, not 15",
     [](const QString& p) { writeBytes(p, kGoodLine.chopped(2) + ",1,7\r\n1,0\r\n2,5\r\n"); }},
    {"renewalsCountedZero", "line 1: the number of renewal lines is not 1 to 44",
     [](const QString& p) { writeBytes(p, kGoodLine.chopped(2) + ",0\r\n1,0\r\n2,5\r\n"); }},
    {"renewalLineMissing", "line 5 is missing: line 1 announces 2 renewal lines",
     [](const QString& p) {
         writeBytes(p, kGoodLine.chopped(2) + ",2\r\n1,0\r\n2,5\r\n5,6.5\r\n");
     }},
    {"renewalInYearOne", "line 4: the renewal year is not after the last one and within the term",
     [](const QString& p) { writeBytes(p, kGoodLine.chopped(2) + ",1\r\n1,0\r\n2,5\r\n1,6\r\n"); }},
    {"renewalsOutOfOrder", "line 5: the renewal year is not after the last one and within the term",
     [](const QString& p) {
         writeBytes(p, kGoodLine.chopped(2) + ",2\r\n1,0\r\n2,5\r\n9,6\r\n4,7\r\n");
     }},
    {"renewalBeyondTheTerm",
     "line 4: the renewal year is not after the last one and within the term",
     [](const QString& p) {
         // The term is 25 years, so a renewal in year 26 lies outside it.
         writeBytes(p, kGoodLine.chopped(2) + ",1\r\n1,0\r\n2,5\r\n26,6\r\n");
     }},
    {"renewalRateZero", "line 4: the renewal rate is not above 0",
     [](const QString& p) { writeBytes(p, kGoodLine.chopped(2) + ",1\r\n1,0\r\n2,5\r\n5,0\r\n"); }},
    {"fieldTenAbove45", "line 1: the number of additional payment lines is not 0 to 45",
     [](const QString& p) {
         // All 46 announced lines are written, so the limit of 45 is the one thing that can refuse
         // this file.
         QByteArray b =
             "100000,10.125,25,\"      Monthly\",\"      "
             "Monthly\",\"1/1/2026\",0,1,2,46,1,1,365,\"O\",0\r\n";
         for (int i = 1; i <= 46; ++i) b += QByteArray::number(i) + ",0\r\n";
         writeBytes(p, b);
     }},
    {"truncatedPrePayments", "line 3 is missing: line 1 announces 2 additional payment lines",
     [](const QString& p) { writeBytes(p, kGoodLine + "1,0\r\n"); }},
    {"badPrePaymentLine", "line 3: the amount is not a valid amount",
     [](const QString& p) { writeBytes(p, kGoodLine + "1,0\r\n2,\"x\"\r\n"); }},
    {"binaryJunk", "the file is not text",
     [](const QString& p) {
         QByteArray b;
         // 7919 is odd, so the products run through all 256 byte values, zero included, before
         // they repeat; the junk is the same on each run.
         for (int i = 0; i < 4096; ++i) b += static_cast<char>((i * 7919) % 256);
         writeBytes(p, b);
     }},
    {"empty", "the file is empty", [](const QString& p) { writeBytes(p, ""); }},
    {"badDate", "line 1: the date of the first payment is not a date",
     goodLineWith("1/1/2026", "soon")},
    {"textForNumber", "line 1: the interest rate is not a valid amount",
     goodLineWith("10.125", "\"10.125\"")},
    {"negativePrincipal", "line 1: the principal is not a valid amount",
     [](const QString& p) { writeBytes(p, "-" + kGoodLine + "1,0\r\n2,5\r\n"); }},
    {"unclosedQuote", "line 1 has a text whose quotes are not closed",
     [](const QString& p) { writeBytes(p, QByteArray(kGoodLine).replace("\"O\"", "\"O")); }},
    {"loanFileAsMortgage", "the file holds a personal loan", goodLineWith(",1,365,", ",2,365,")},
    {"showDatesTwo", "line 1: the dates setting is not 0 or 1",
     goodLineWith(",0,1,2,2,", ",2,1,2,2,")},
    {"tooLarge", "the file is too large",
     [](const QString& p) {
         // Empty lines after the data are otherwise accepted, so the size, just over 1 MiB, is the
         // only fault here.
         writeBytes(p, kGoodLine + "1,0\r\n2,5\r\n" + QByteArray(1024 * 1024, '\n'));
     }},
    // What the window cannot produce.
    {"principalOf15Digits", "line 1: the principal is not a valid amount",
     goodLineWith("100000,", "810000000000000,")},
    {"principalInExponentForm", "line 1: the principal is not a valid amount",
     goodLineWith("100000,", "8.1e14,")},
    {"rateOf13Digits", "line 1: the interest rate is not a valid amount",
     goodLineWith("10.125", "1000000000000")},
    {"termOf41Years", "line 1: the term is longer than 40 years", goodLineWith(",25,", ",41,")},
    {"negativeYear", "line 1: the date of the first payment is not a date",
     goodLineWith("1/1/2026", "1/31/-2024")},
    {"isoYearZero", "line 1: the date of the first payment is not a date",
     goodLineWith("1/1/2026", "0000-01-31")},
    {"displayModeThree", "line 1: the display mode is not 1 or 2",
     goodLineWith(",0,1,2,2,", ",0,1,3,2,")},
    {"displayMode32767", "line 1: the display mode is not 1 or 2",
     goodLineWith(",0,1,2,2,", ",0,1,32767,2,")},
    {"moreCountedThanLines", "line 1: the count of additional payments is more than the lines",
     goodLineWith(",2,2,1,1,", ",2,2,3,1,")},
    {"daysInYear366", "line 1: the days in year are not 365.25, 365, 364 or 363",
     goodLineWith(",365,", ",366,")},
    {"unlistedCompounding", "line 1: the compounding is not one of its list",
     goodLineWith("\"      Monthly\",\"      Monthly\"", "\"Monthly\",\"      Monthly\"")},
    {"unlistedFrequency", "line 1: the payment frequency is not one of its list",
     goodLineWith("\"      Monthly\",\"1/1", "\"      Daily\",\"1/1")},
    {"prePaymentYear46", "line 3: the year is not 0 to 45",
     [](const QString& p) { writeBytes(p, kGoodLine + "1,0\r\n46,5\r\n"); }},
    {"prePaymentOf13Digits", "line 3: the amount is not a valid amount",
     [](const QString& p) { writeBytes(p, kGoodLine + "1,0\r\n2,1000000000000\r\n"); }},
    {"directory", "not a regular file", [](const QString& p) { QDir().mkdir(p); }},
    {"pipe", "not a regular file",
     [](const QString& p) { ::mkfifo(p.toLocal8Bit().constData(), 0644); }},
    {"missing", "the file does not exist", [](const QString&) {}},
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

// The planner gets settings that differ from the bad file's and a finished calculation before the
// attempt. A reader that stored fields as it went and then failed on a later line would change the
// snapshot.
TEST_P(BadFiles, LeaveThePlannerAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BAD.UMD"));
    GetParam().make(path);
    MortgageFixture f;
    f.setExtra(3, "777");
    f.plan.openAdditionalPayments();  // the 25 years of the term
    f.plan.setShowDates(true);
    f.plan.setFirstPaymentDate(parseShortDate(QStringLiteral("6/30/2024")));
    f.plan.setDaysChoice(3);
    // Needed for the last check: without results there would be nothing that a failed opening
    // could clear.
    ASSERT_TRUE(f.calculate(kFreqTwoWeeks));
    const QStringList before = snapshot(f.plan);
    QString reason;
    EXPECT_FALSE(f.open(path, 1, &reason).has_value());
    EXPECT_EQ(reason, QLatin1StringView(GetParam().reason));
    EXPECT_EQ(snapshot(f.plan), before);
    EXPECT_GT(f.result().graphPoints, 0);  // the results stay
}

INSTANTIATE_TEST_SUITE_P(MortgageFile, BadFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The upper counterpart of the refused figures in kBadFiles: twelve digits before the point open,
// thirteen do not, and a term of 40 years opens where 41 is refused.
TEST(MortgageFile, TheLargestFiguresTheWindowTakesOpen) {
    const QByteArray line =
        "999999999999.99,999999999999.999,40,\"      Monthly\",\"      Monthly\",\"1/1/9999\","
        "1,4,1,1,1,1,365.25,\"O\",0\r\n1,999999999999.99\r\n";
    const MortgageFileRead read = parseMortgageFile(line, MortgageMode::Mortgage);
    ASSERT_TRUE(read.record.has_value()) << read.reason.toStdString();
    EXPECT_EQ(read.record->principal.toPlainString(), u"999999999999.99"_qs);
    EXPECT_EQ(read.record->firstPayDate, QDate(9999, 1, 1));
    // A loan of 480 months holds 40 years.
    const MortgageFileRead loan = parseMortgageFile(
        QByteArray(kGoodLine).replace(",25,", ",40,").replace(",1,365,", ",2,365,") +
            "1,0\r\n2,5\r\n",
        MortgageMode::Loan);
    EXPECT_TRUE(loan.record.has_value()) << loan.reason.toStdString();
}

TEST(MortgageFile, DatesOfOtherLocalesOpen) {
    // The last form has a blank inside the quotes, which must not spoil the date.
    for (const char* date : {"12/22/2026", "2026-12-22", "22.12.2026", "12/22/2026 "}) {
        SCOPED_TRACE(date);
        const MortgageFileRead read =
            parseMortgageFile(QByteArray(kGoodLine).replace("1/1/2026", date) + "1,0\r\n2,5\r\n",
                              MortgageMode::Mortgage);
        ASSERT_TRUE(read.record.has_value()) << read.reason.toStdString();
        EXPECT_EQ(read.record->firstPayDate, QDate(2026, 12, 22));
    }
    // A German short date reads its own form, and the American one too.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(parseFileDate(u"22.12.2026"_qs, german), QDate(2026, 12, 22));
    EXPECT_EQ(parseFileDate(u"12/22/2026"_qs, german), QDate(2026, 12, 22));
    // Refused are a year of two digits in the dotted form, a month 13, 31 February, a negative
    // year and a year of five digits.
    for (const char* bad : {"22.12.26", "13/13/2026", "31.2.2026", "12/22/-2026", "1/2/99999"}) {
        EXPECT_FALSE(parseFileDate(QString::fromLatin1(bad)).isValid()) << bad;
    }
}

// A schedule with dates saved under one locale opens under every other with the same
// dates: the file holds M/d/yyyy whatever the locale, and the planner and its printout
// show the opening locale's short form.
TEST(MortgageFile, DatesMeanTheSameUnderEveryLocale) {
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale::c(),
    };
    const QDate first(2027, 3, 5);  // 5 March: day and month can be taken for each other
    QTemporaryDir dir;
    for (const QLocale& saving : locales) {
        // One file per saving locale; each is then opened under all four, which makes sixteen
        // pairs.
        const QString path = dir.filePath(saving.name() + QStringLiteral(".UMD"));
        MortgageFixture saved;
        {
            // The guard lives in this inner block, so the saving locale has ended before the loop
            // below sets the opening one.
            const LocaleScope guard(saving);
            saved.setEveryPayment(true);
            saved.plan.setShowDates(true);
            saved.plan.setFirstPaymentDate(first);  // as the window holds it
            ASSERT_TRUE(saved.calculate());
            ASSERT_TRUE(writeMortgageFile(path, saved.plan.record()).ok);
        }
        EXPECT_TRUE(readAll(path).contains(",\"3/5/2027\",1,")) << saving.name().toStdString();
        for (const QLocale& opening : locales) {
            SCOPED_TRACE((saving.name() + QStringLiteral(" to ") + opening.name()).toStdString());
            const LocaleScope guard(opening);
            MortgageFixture opened;
            ASSERT_TRUE(opened.open(path, 1).has_value());
            EXPECT_EQ(formatShortDate(opened.plan.firstPaymentDate()),
                      formatShortDate(first, opening));
            ASSERT_TRUE(opened.calculate());
            ASSERT_EQ(opened.result().graphPoints, saved.result().graphPoints);
            // The second monthly payment tells whether day and month were swapped: 5 March leads
            // to 5 April, whereas 3 May would lead to 3 June.
            EXPECT_EQ(cellToDate(opened.cell(2, 7)), QDate(2027, 4, 5));
            for (int row = 1; row <= saved.result().lastRow; ++row) {
                // The cells must be equal whatever the two locales are, so a cell cannot hold a
                // date in a locale's own form; that form appears on display.
                ASSERT_EQ(opened.cell(row, 7), saved.cell(row, 7)) << row;
            }
            TextPrinter printer;
            ASSERT_EQ(printSchedule(opened.plan, {QStringLiteral("Dates"), 0, u"$"_qs}, printer),
                      PrintOutcome::Printed);
            // The blanks on both sides make sure the date stands alone and is not part of a longer
            // text.
            EXPECT_TRUE(printer.text().contains(u' ' + formatShortDate(first, opening) + u' '));
        }
    }
}

// Found by fuzzing: a loan term of 15 digits overflowed when it was turned into months,
// and the exception ended the program.
TEST(MortgageFile, ALoanTermBeyondTheBoxIsRefusedNotThrown) {
    // Twelve times this term is about 2.7e15 months, so the size of the number has to be checked
    // before the conversion.
    const QByteArray bytes =
        "210000200060,552.2,222222222222225,\"   Semiannual\",\" Biweekly(Acc)\","
        "\"2027-01-15\",0,0,1,01,1,2,365,\"\xD0O\",0\r\n2,0\r";
    for (const int mode : {0, 2}) {
        MortgageFileRead read;
        EXPECT_NO_THROW(read = parseMortgageFile(bytes, MortgageFixture::modeOf(mode)));
        EXPECT_FALSE(read.record.has_value());
        EXPECT_EQ(read.reason, QStringLiteral("line 1: the term is not a valid amount"));
    }
}

// The control for kBadFiles: the unchanged line with its two additional payment lines opens, so a
// refusal there comes from the change made to it.
TEST(MortgageFile, TheGoodLineItselfOpens) {
    const MortgageFileRead read =
        parseMortgageFile(kGoodLine + "1,0\r\n2,5\r\n", MortgageMode::Mortgage);
    ASSERT_TRUE(read.record.has_value()) << read.reason.toStdString();
    EXPECT_EQ(read.record->prePayRows.size(), 2U);
    EXPECT_EQ(read.record->tableMode, TableMode::EveryPayment);
    // Two rows but a count of 1, since the row "1,0" has no amount.
    EXPECT_EQ(read.record->prePayCount, 1);
}

}  // namespace
