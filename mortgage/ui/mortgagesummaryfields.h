#pragma once

#include <QString>

#include "mortgagemode.h"
#include "mortgagetexts.h"

class QLabel;
class WindowControls;

// The seven result fields along the top of the mortgage and loan window, each under its
// caption and read out by it.
class MortgageSummaryFields {
public:
    explicit MortgageSummaryFields(WindowControls& controls);

    // The two captions that differ between mortgage and loan tables.
    void showModeCaptions(const MortgageModeTexts& mode);
    // Fields 1 and 2 when the rates are known, 3 and 4 with the payment, the rest with a
    // schedule.
    void show(const MortgageSummaryTexts& texts, bool rates, bool payment, bool schedule);
    void clear();

private:
    QLabel* mInDays;
    QLabel* mPeriodicR;
    QLabel* mNumPmtsYear;
    QLabel* mEndMortYear;
    QLabel* mInMonthPI;
    QLabel* mAllPayments;
    QLabel* mTotSavd;
    QLabel* mLabel8;
    QLabel* mLabel11;
};
