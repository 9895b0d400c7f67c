#pragma once

#include <QString>
#include <optional>
#include <ostream>
#include <vector>

#include "amortization.h"
#include "dates.h"
#include "mortgageplan.h"
#include "qstringprinter.h"
#include "recordingreporter.h"

// A mortgage or loan plan as its window opens, with the inputs a test sets.
struct MortgageFixture {
    MortgageFixture() {
        plan.setTableMode(TableMode::EveryPayment);
        setInputs("100000", "10.125", "25");
    }

    // 1 mortgage, 2 loan, 0 either.
    static std::optional<MortgageMode> modeOf(int mortMode) {
        if (mortMode == 0) return std::nullopt;
        return mortMode == 2 ? MortgageMode::Loan : MortgageMode::Mortgage;
    }
    static Money money(const char* text) {
        Money value;
        Money::parse(QString::fromLatin1(text), &value);
        return value;
    }
    void setInputs(const char* principal, const char* rate, const char* years) {
        plan.setPrincipal(money(principal));
        plan.setRatePercent(money(rate));
        plan.setTermYears(money(years));
    }
    // Mortgage (1) or loan (2) tables, the rest of the plan as it was.
    void setMode(int mortMode) {
        MortgageFileRecord record = plan.record();
        record.mode = mortMode == 2 ? MortgageMode::Loan : MortgageMode::Mortgage;
        plan.setRecord(record);
    }
    // Loan mode with the term in months, held as months / 12 at four places.
    void setLoan(const char* principal, const char* rate, int months) {
        setMode(2);
        setInputs(principal, rate, "0");
        plan.setTermYears(Money::fromDouble(months / 12.0));
    }
    void setEveryPayment(bool every) {
        plan.setTableMode(every ? TableMode::EveryPayment : TableMode::AnnualTotals);
    }
    void setExtra(int year, const char* amount) {
        plan.setAdditionalPayment(year, money(amount));
        plan.acceptAdditionalPayments(kScheduleYears);
    }

    // Reads the file of a mortgage (1) or loan (2) into the plan as Open does; none, and the
    // reason, when it is refused (the plan is left as it was).
    std::optional<MortgageFileRecord> open(const QString& path, int mortMode,
                                           QString* reason = nullptr) {
        MortgageFileRead read = readMortgageFile(path, modeOf(mortMode));
        if (!read.record) {
            if (reason != nullptr) *reason = read.reason;
            return std::nullopt;
        }
        plan.setRecord(*read.record);
        return read.record;
    }

    bool calculate(const QString& frequency = kFreqMonthly,
                   const QString& compounding = kCompMonthly) {
        reporter = RecordingReporter();
        plan.setFrequencyText(frequency);
        plan.setCompoundingText(compounding);
        const int msgNum = plan.calculate();
        if (msgNum != 0) reporter.report(msgNum);
        return msgNum == 0;
    }

    const ScheduleResult& result() const { return plan.schedule(); }
    Money cell(int row, int column) const { return result().table.at(row, column); }
    QString fixed(int row, int column) const { return cell(row, column).toFixed4(); }

    MortgagePlan plan;
    RecordingReporter reporter;
};
