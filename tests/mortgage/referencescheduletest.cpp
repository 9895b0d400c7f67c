#include <gtest/gtest.h>

#include "amortization.h"
#include "qstringprinter.h"
#include "referenceschedule.h"

namespace {

// The benchmark's reference loops do the engine's work, no less: the same figures in every
// cell of every row, dates included.
TEST(ReferenceSchedule, GivesTheEnginesFigures) {
    struct Case {
        PaymentFrequency frequency;
        int paymentsPerYear;
        int years;
        QDate firstDate;
    };
    const Case cases[] = {
        {PaymentFrequency::OneWeek, 52, 40, QDate()},
        {PaymentFrequency::OneWeek, 52, 40, QDate(2026, 1, 15)},
        // Month ends, a leap day and a turn of the century: the day is kept or the month's
        // last day taken, as QDate::addMonths does.
        {PaymentFrequency::Monthly, 12, 25, QDate(2026, 1, 31)},
        {PaymentFrequency::Monthly, 12, 25, QDate(2024, 2, 29)},
        {PaymentFrequency::Monthly, 12, 25, QDate(2087, 8, 30)},
        {PaymentFrequency::Monthly, 12, 25, QDate(1899, 12, 31)},
        {PaymentFrequency::Monthly, 12, 25, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paymentsPerYear);
        SCOPED_TRACE(c.firstDate.toString(Qt::ISODate).toStdString());
        ScheduleInputs in;
        in.principal = Money::fromInt(100000);
        Money::parse(QStringLiteral("10.125"), &in.ratePercent);
        in.termYears = Money::fromInt(c.years);
        in.everyPayment = true;
        in.frequency = c.frequency;
        in.datesWanted = c.firstDate.isValid();
        in.firstDate = c.firstDate;
        const ScheduleResult engine = calculateSchedule(in);
        ASSERT_EQ(engine.msgNum, 0);

        ReferenceCase reference;
        reference.years = c.years;
        reference.paymentsPerYear = c.paymentsPerYear;
        reference.firstDate = c.firstDate;
        MoneyTable table(kScheduleRows + 1, ScheduleColumn::Date + 1);
        ASSERT_EQ(referenceSchedule(reference, table), engine.lastRow);
        for (int row = 1; row <= engine.lastRow; ++row) {
            for (int column = 0; column <= ScheduleColumn::Date; ++column) {
                ASSERT_EQ(table.at(row, column), engine.table.at(row, column))
                    << "row " << row << " column " << column;
            }
        }
    }
}

}  // namespace
