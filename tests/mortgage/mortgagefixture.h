#pragma once

#include <QString>
#include <ostream>
#include <vector>

#include "amortization.h"
#include "dates.h"
#include "mortgagestate.h"
#include "qstringprinter.h"
#include "recordingreporter.h"
#include "sharedstate.h"

// A mortgage or loan planner as its window opens, with the inputs a test sets.
struct MortgageFixture {
    MortgageFixture() {
        sizeMortgageTables(state, mortgage);
        state.settings.currencySymbol = QStringLiteral("$");
        state.MortMode = 1;
        state.SubMode = 2;
        state.FirstPayDate = formatShortDate(QDate::currentDate());  // as the menu leaves it
        setInputs("100000", "10.125", "25");
    }

    void setInputs(const char* principal, const char* rate, const char* years) {
        Money::parse(QString::fromLatin1(principal), &state.PlanInputs[1]);
        Money::parse(QString::fromLatin1(rate), &state.PlanInputs[2]);
        Money::parse(QString::fromLatin1(years), &state.PlanInputs[3]);
    }
    // Loan mode with the term in months, held as months / 12 at four places.
    void setLoan(const char* principal, const char* rate, int months) {
        state.MortMode = 2;
        setInputs(principal, rate, "0");
        state.PlanInputs[3] = Money::fromDouble(months / 12.0);
    }
    void setExtra(int year, const char* amount) {
        mortgage.PrePayTable.at(year, 1) = Money::fromInt(year);
        Money::parse(QString::fromLatin1(amount), &mortgage.PrePayTable.at(year, 2));
        mortgage.PrePayCount = 0;
        for (int y = 1; y <= kScheduleYears; ++y) {
            if (mortgage.PrePayTable.at(y, 2) > Money()) ++mortgage.PrePayCount;
        }
    }

    bool calculate(const QString& frequency = kFreqMonthly,
                   const QString& compounding = kCompMonthly) {
        reporter = RecordingReporter();
        // The list texts become choices here, as in the window.
        return CalculateSchedule(state, mortgage, compoundingFromText(compounding),
                                 frequencyFromText(frequency), reporter);
    }

    Money cell(int row, int column) const { return state.ResultTable.at(row, column); }
    QString fixed(int row, int column) const { return cell(row, column).toFixed4(); }

    SharedState state;
    MortgageState mortgage;
    RecordingReporter reporter;
};
