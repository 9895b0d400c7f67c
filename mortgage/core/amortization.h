#pragma once

#include <QString>

#include "mortgagestate.h"
#include "sharedstate.h"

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

// True when payment `payment` (from 1) opens a year of `paymentsPerYear` payments, by the
// single-precision test of the tables: (payment - 1) / n equals its whole part.
bool opensYear(int payment, int paymentsPerYear);

// What the calculation tells its caller while it runs. The window fills its result
// fields from the hooks and shows messages with the message window; the command
// line writes messages on stderr.
class ScheduleReporter {
public:
    virtual ~ScheduleReporter() = default;
    // At the start: the results are blanked (the window's ClearResults; HelpOpen is 0 by then).
    virtual void clearResults() {}
    // Days in year and interest rate factor are known (result fields 1 and 2).
    virtual void ratesKnown() {}
    // Payments per year and the payment are known (result fields 3 and 4).
    virtual void paymentKnown() {}
    // Message 5 (term above the limit) or 3 (wrong or missing entry); the calculation ends.
    virtual void showMessage(int msgNum) = 0;
};

// Runs the amortization of PlanInputs 1 to 3 with the given list texts and the planner's
// settings: fills ResultTable, MortgageState's results, PaymentsPerYear, YearsToFinal,
// GraphPoints and GraphTitle. The tables must have been sized (sizeMortgageTables).
// Returns false after reporting message 5 or 3; GraphPoints is then 0.
bool CalculateSchedule(SharedState& state, MortgageState& mortgage, const QString& compoundingText,
                       const QString& frequencyText, ScheduleReporter& reporter);
