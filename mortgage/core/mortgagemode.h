#pragma once

#include <QString>
#include <QStringList>

#include "money.h"
#include "mortgagebasics.h"

// What the mortgage and loan window shows differently in its two modes.
struct MortgageModeTexts {
    QString title;    // the container's caption
    Money principal;  // the entries when the window opens
    Money rate;
    Money termYears;
    QString rateText;  // InRate and InTerm when the window opens
    QString termText;
    QStringList termList;
    QString principalCaption;  // Label1, Label2, Label3, Label8 and Label11
    QString rateCaption;
    QString termCaption;
    QString totalPaidCaption;
    QString finalPaymentCaption;
    QString firstHeading;  // grid heading of column 0 before the first calculation
    int termLimit;         // kMortgageTermLimitYears, or kLoanTermLimitMonths
};

const MortgageModeTexts& mortgageModeTexts(MortgageMode mode);

// The principal box when the window opens: three blanks, the currency symbol, the amount.
QString openingPrincipalText(MortgageMode mode, const QString& currencySymbol);

// The rate box's drop-down list.
const QStringList& rateList();

// The Quick Help text of a mode, its lines separated by CR LF.
QString quickHelpText(MortgageMode mode);

// The grid headings of columns 1 to 5 and of column 0 after a calculation.
const QStringList& scheduleHeadings();
QString firstColumnHeading(TableMode tableMode, bool showDates);
