/*
 * Turns the figures of a plan's last calculation, and some of the plan's own inputs, into the
 * padded texts the window shows. Each function just reads the plan and returns fresh strings, so
 * they may be called in any order once the schedule holds the figures wanted. The currency symbol
 * is joined on before padding, so it counts towards the field width.
 */
#include "mortgagetexts.h"

#include "numberformat.h"
#include "rightalign.h"

MortgageSummaryTexts summaryTexts(const MortgagePlan& plan, const QString& symbol) {
    const ScheduleResult& schedule = plan.schedule();
    MortgageSummaryTexts t;
    const int n = schedule.paymentsPerYear;
    const float daysInYear = plan.days().daysInYear;
    // The day count is shown for frequencies other than 12 and 24. 365.25 is exact in binary, so
    // the float comparison below is reliable.
    if (n == 12 || n == 24) {
        t.InDays = QStringLiteral("Normal");
    } else {
        t.InDays =
            formatNumber(static_cast<double>(daysInYear),
                         daysInYear == 365.25F ? QStringLiteral("###.##") : QStringLiteral("###"));
    }
    t.PeriodicR = formatNumber(schedule.rateFactor, QStringLiteral("0.########"));
    t.NumPmtsYear = rightAlign(formatNumber(static_cast<long long>(n), QStringLiteral("###")), 12);
    t.InMonthPI =
        rightAlign(symbol + formatNumber(schedule.payment, QStringLiteral("###,,###.00")), 12);
    // Skipped for zero payments a year, which would divide by zero; the text then stays empty. 300
    // rows at 12 a year give 25.00, or 300.00 months for a loan.
    if (n > 0) {
        double toFinal = static_cast<double>(schedule.scheduleRows) / n;
        if (plan.isLoan()) toFinal *= 12;
        t.EndMortYear = rightAlign(formatNumber(toFinal, QStringLiteral("###.00")), 12);
    }
    t.AllPayments =
        rightAlign(symbol + formatNumber(schedule.totalPaid, QStringLiteral("###,,###.00")), 12);
    t.TotSavd =
        rightAlign(symbol + formatNumber(schedule.savings, QStringLiteral("###,,###.00")), 12);
    return t;
}

QStringList renewalTexts(const MortgagePlan& plan, const QString& symbol) {
    QStringList texts;
    for (const RenewalPeriod& period : plan.schedule().renewalPeriods) {
        // The two-argument arg fills %2 and %3 in one pass, so a percent sign inside the symbol is
        // not taken for a placeholder.
        texts << QStringLiteral("year %1, %2%, payment %3")
                     .arg(period.year)
                     .arg(formatNumber(period.ratePercent, QStringLiteral("###.000")).trimmed(),
                          symbol + formatNumber(period.payment, QStringLiteral("###,,###.00")));
    }
    return texts;
}

QString principalBoxText(const MortgagePlan& plan, const QString& symbol) {
    return rightAlign(symbol + formatNumber(plan.principal(), QStringLiteral("####,,###.00")), 16);
}

QString rateBoxText(const MortgagePlan& plan) {
    return rightAlign(formatNumber(plan.ratePercent(), QStringLiteral("###.000")), 14) + u'%';
}

QString termBoxText(const MortgagePlan& plan) {
    const Money term = plan.termYears() * (plan.isLoan() ? 12 : 1);
    return rightAlign(formatNumber(term, QStringLiteral("###")), 16);
}
