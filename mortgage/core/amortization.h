#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "money.h"
#include "moneytable.h"
#include "mortgagebasics.h"

// Frequency list texts, exactly as the window's FreqPmt list holds them.
inline const QString kFreqMonthly = QStringLiteral("      Monthly");
inline const QString kFreqSemimonthly = QStringLiteral("  Semimonthly");
inline const QString kFreqTwoWeeks = QStringLiteral("      2 Weeks");
inline const QString kFreqOneWeek = QStringLiteral("      1 Week");
inline const QString kFreqBiweeklyAcc = QStringLiteral(" Biweekly(Acc)");
inline const QString kFreqWeeklyAcc = QStringLiteral("   Weekly(Acc)");
// Compounding list texts, exactly as the window's Comperiod list holds them.
inline const QString kCompMonthly = QStringLiteral("      Monthly");
inline const QString kCompBimonthly = QStringLiteral("    Bimonthly");
inline const QString kCompQuarterly = QStringLiteral("    Quarterly");
inline const QString kCompSemiannual = QStringLiteral("   Semiannual");
inline const QString kCompAnnual = QStringLiteral("       Annual");

// The six FreqPmt texts and the five Comperiod texts in list order.
const QStringList& frequencyTexts();
const QStringList& compoundingTexts();

// How often the interest is compounded, in Comperiod's order.
enum class Compounding { Monthly, Bimonthly, Quarterly, Semiannual, Annual };
// How often and how a payment is made, in FreqPmt's order.
enum class PaymentFrequency { Monthly, Semimonthly, TwoWeeks, OneWeek, BiweeklyAcc, WeeklyAcc };

// The choice a list text stands for, matched exactly (leading blanks included); none for a
// text the list does not hold.
std::optional<Compounding> compoundingFromText(const QString& text);
std::optional<PaymentFrequency> frequencyFromText(const QString& text);

// True when payment `payment` (from 1) opens a year of `paymentsPerYear` payments, by the
// single-precision test of the tables: (payment - 1) / n equals its whole part.
bool opensYear(int payment, int paymentsPerYear);

// One row of the additional payments: the year number shown for it and its amount (0: none).
struct AdditionalPayment {
    Money year;
    Money amount;
};

// What an amortization schedule is computed from.
struct ScheduleInputs {
    Money principal;
    Money ratePercent;          // 10.125 means 10.125 %
    Money termYears;            // a loan's months / 12, at four places
    bool loan = false;          // personal loan tables: the term limit is 480 months, not 40 years
    bool everyPayment = false;  // one row a payment; otherwise one row a year
    // None stands for a list text that matched no choice: the calculation then fails.
    std::optional<Compounding> compounding = Compounding::Monthly;
    std::optional<PaymentFrequency> frequency = PaymentFrequency::Monthly;
    // The days-in-year factors of two-weekly and weekly payments.
    double biweeklyFactor = 26.07142857;
    double weeklyFactor = 52.14285714;
    bool datesWanted = false;
    QDate firstDate;  // the first payment's date when dates are wanted; invalid fails
    // Rows 1 to 45 by year; row 0 is not used.
    std::array<AdditionalPayment, kScheduleYears + 1> additional{};
    // Non-zero amounts the additional-payments dialog counted; 0 lists none.
    int additionalCount = 0;
    // Rate changes by year; a year before 2 or past the term fails the calculation.
    std::vector<Renewal> renewals;
};

// An amortization schedule and its summary figures.
struct ScheduleResult {
    // 0, or the message that stopped the calculation: 5 (term above the limit) or 3.
    int msgNum = 0;
    // How far a stopped calculation came: the figures of the result fields known by then.
    bool ratesKnown = false;
    bool paymentKnown = false;

    int paymentsPerYear = 0;   // n; 0 while the frequency is not known
    double rateFactor = 0.0;   // the interest rate of one payment period
    double payment = 0.0;      // A, the payment of each period
    double normalTotal = 0.0;  // what the plain monthly schedule pays over the full term
    Money totalPaid;           // total interest plus total principal
    double savings = 0.0;      // normalTotal - totalPaid, 0 below 10
    float yearsToFinal = 0.0F;
    int scheduleRows = 0;  // the last payment row before any annual sums
    int lastRow = 0;       // the last row of the table (the year rows in annual mode)
    int graphPoints = 0;
    int appliedCount = 0;  // additional payments the schedule applied
    // The years of the applied additional payments, as listed in `additionalReport`.
    std::vector<int> listedYears;
    QString additionalReport;  // "Additional  Payments     Applied" and a line a year, CR LF
    std::vector<RenewalPeriod> renewalPeriods;  // the renewals reached, in order
    QString renewalReport;                      // "Renewals ..." and a line a renewal, CR LF
    MoneyTable table;   // rows 0 to 2100 by ScheduleColumn; row 0 stays zero
    MoneyTable annual;  // rows 0 to 45: the yearly sums, by ScheduleColumn
};

// Computes the schedule of `inputs`. Failures come back as msgNum, never as exceptions.
// The tables of `previous` are used again when they have the schedule's size (rows past the
// schedule then keep what they held), so a window that calculates again and again makes
// them once.
ScheduleResult calculateSchedule(const ScheduleInputs& inputs, ScheduleResult previous = {});

// The listing of the renewals reached: a heading, an empty line and one line each (CR LF);
// empty when there are none.
QString renewalReport(const std::vector<RenewalPeriod>& periods);
