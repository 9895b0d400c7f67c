#include "mortgagetexts.h"

#include "numberformat.h"
#include "rightalign.h"

MortgageSummaryTexts summaryTexts(const SharedState& state, const MortgageState& mortgage) {
    MortgageSummaryTexts t;
    const int n = state.PaymentsPerYear;
    if (n == 12 || n == 24) {
        t.InDays = QStringLiteral("Normal");
    } else {
        t.InDays = formatNumber(
            static_cast<double>(mortgage.DaysInYear),
            mortgage.DaysInYear == 365.25F ? QStringLiteral("###.##") : QStringLiteral("###"));
    }
    t.PeriodicR = formatNumber(mortgage.RateFactor, QStringLiteral("0.########"));
    t.NumPmtsYear = RightAlign(formatNumber(static_cast<long long>(n), QStringLiteral("###")), 12);
    const QString& symbol = state.settings.currencySymbol;
    t.InMonthPI =
        RightAlign(symbol + formatNumber(mortgage.Payment, QStringLiteral("###,,###.00")), 12);
    if (n > 0) {
        double toFinal = static_cast<double>(mortgage.ScheduleRows) / n;
        if (state.MortMode == 2) toFinal *= 12;
        t.EndMortYear = RightAlign(formatNumber(toFinal, QStringLiteral("###.00")), 12);
    }
    t.AllPayments =
        RightAlign(symbol + formatNumber(mortgage.TotalPaid, QStringLiteral("###,,###.00")), 12);
    t.TotSavd =
        RightAlign(symbol + formatNumber(mortgage.Savings, QStringLiteral("###,,###.00")), 12);
    return t;
}

QStringList renewalTexts(const SharedState& state, const MortgageState& mortgage) {
    QStringList texts;
    for (const RenewalPeriod& period : mortgage.RenewalPeriods) {
        texts << QStringLiteral("year %1, %2%, payment %3")
                     .arg(period.year)
                     .arg(formatNumber(period.ratePercent, QStringLiteral("###.000")).trimmed(),
                          state.settings.currencySymbol +
                              formatNumber(period.payment, QStringLiteral("###,,###.00")));
    }
    return texts;
}

namespace {

Money input(const SharedState& state, size_t index) { return planInput(state.PlanInputs, index); }

}  // namespace

QString principalBoxText(const SharedState& state) {
    return RightAlign(
        state.settings.currencySymbol +
            formatNumber(input(state, MortgageInput::Principal), QStringLiteral("####,,###.00")),
        16);
}

QString rateBoxText(const SharedState& state) {
    return RightAlign(formatNumber(input(state, MortgageInput::Rate), QStringLiteral("###.000")),
                      14) +
           u'%';
}

QString termBoxText(const SharedState& state) {
    const Money term = input(state, MortgageInput::Term) * (state.MortMode == 2 ? 12 : 1);
    return RightAlign(formatNumber(term, QStringLiteral("###")), 16);
}
