#pragma once

#include <QString>
#include <QStringList>

#include "mortgageplan.h"

// The seven result fields as the window shows them after a calculation.
struct MortgageSummaryTexts {
    QString InDays;       // "Normal", or the days in year ("365", "365.25")
    QString PeriodicR;    // interest rate factor, "0.########"
    QString NumPmtsYear;  // payments per year, right-aligned in 12
    QString EndMortYear;  // years (loan: months) to the final payment, right-aligned in 12
    QString InMonthPI;    // currency symbol and payment, right-aligned in 12
    QString AllPayments;  // currency symbol and total paid, right-aligned in 12
    QString TotSavd;      // currency symbol and total interest savings, right-aligned in 12
};

// The result field texts of the plan's last calculation. Fields 1 and 2 need only the
// rates, 3 and 4 the payment, the rest a schedule.
MortgageSummaryTexts summaryTexts(const MortgagePlan& plan, const QString& currencySymbol);

// One text for each renewal the last calculation reached, as the summary lists it:
// "year 6, 6.500%, payment $702.84".
QStringList renewalTexts(const MortgagePlan& plan, const QString& currencySymbol);

// Entry box texts after an edit or an Open: the principal right-aligned in 16 with the
// currency symbol, the rate right-aligned in 14 followed by "%", the term in 16 (years,
// or months in loan mode).
QString principalBoxText(const MortgagePlan& plan, const QString& currencySymbol);
QString rateBoxText(const MortgagePlan& plan);
QString termBoxText(const MortgagePlan& plan);
