/*
 * Grows a yearly investment into a table of years and totals, and copies that table into the
 * savings plan. growInvestment works on its own result and reports a refusal as a message number;
 * calculatePlan writes to the plan only when that number is 0. The chart is then read from the
 * stored table and year count.
 */
#include "growthengine.h"

#include <cmath>

#include "messages.h"
#include "savingsdisplay.h"

Money interestFor(double balance, float rate) {
    return Money::fromDouble(balance * static_cast<double>(rate));
}

GrowthResult growInvestment(const GrowthInputs& in) {
    GrowthResult result;
    // The time is a whole number of years; rounding as a 16-bit integer would.
    const double yearsEntry = std::nearbyint(in.years.toDouble());
    // Checked after rounding and before the narrowing to int: in the default rounding mode 50.5
    // becomes 50 and passes, while 50.6 becomes 51 and is refused.
    if (yearsEntry > kGrowthYearLimit) {
        result.msgNum = kMsgFiftyYearLimit;
        return result;
    }
    if (yearsEntry < 0) {
        result.msgNum = kMsgWrongEntry;
        return result;
    }
    const int years = static_cast<int>(yearsEntry);

    // The rate is narrowed to single precision after the division; each year's
    // interest is figured from that narrowed value (20% is 0.2000000029802...).
    const auto rate = static_cast<float>(in.ratePercent.toDouble() / 100.0);
    const double inflation = in.inflationPercent.toDouble() / 100.0;
    const double increase = in.increasePercent.toDouble() / 100.0;

    try {
        // Year 1 stands outside the loop because it alone takes the lump sum, and it is made even
        // for a time of 0. With 1000 a year at 20% and no inflation, it gives interest 200 and
        // value 1200; year 2 starts from 2200 and ends at 2640.
        const Money firstInvestment = in.lumpSum + in.annual;
        Money interest = interestFor(firstInvestment.toDouble(), rate);
        Money totalInvested = in.annual + in.lumpSum;
        // The value is carried unrounded; only the table's copy is rounded.
        double value = (interest + in.annual + in.lumpSum).toDouble();
        value = value - value * inflation;
        result.years.push_back(
            {Money::fromInt(1), firstInvestment, interest, Money::fromDouble(value)});

        // Starts from the annual amount without the lump sum, so the increase applies to that
        // alone: 1000 at 10% becomes 1100, then 1210.
        Money yearInvestment = in.annual;
        for (int n = 2; n <= years; ++n) {
            yearInvestment =
                Money::fromDouble(yearInvestment.toDouble() + yearInvestment.toDouble() * increase);
            const double balance = value + yearInvestment.toDouble();
            interest = interestFor(balance, rate);
            value = balance + interest.toDouble();
            value = value - value * inflation;
            totalInvested += yearInvestment;
            result.years.push_back(
                {Money::fromInt(n), yearInvestment, interest, Money::fromDouble(value)});
        }

        const Money finalValue = Money::fromDouble(value);
        // The interest total is value minus invested, not the sum of the column: one year of 1000
        // at 20% with 10% inflation ends at 1080 and shows 80, though the year's interest is 200.
        result.totals = {Money::fromInt(static_cast<int64_t>(result.years.size())), totalInvested,
                         finalValue - totalInvested, finalValue};
    } catch (const MoneyOverflow&) {
        // Drops the years added before the overflow, so a refused calculation carries no rows.
        result = GrowthResult();
        result.msgNum = kMsgWrongEntry;
        return result;
    }
    result.graphPoints = years;
    return result;
}

bool calculatePlan(SavingsPlan& plan, MessageReporter& reporter) {
    const GrowthResult result = growInvestment(plan.inputs);
    if (result.msgNum != 0) {
        reporter.report(result.msgNum);
        return false;
    }
    MoneyTable& table = plan.table;
    if (table.rows() < kSavingsTableRows || table.columns() < kSavingsTableColumns) {
        table.resize(kSavingsTableRows, kSavingsTableColumns);
    }
    auto writeRow = [&table](int row, const GrowthRow& r) {
        table.at(row, GrowthColumn::Year) = r.year;
        table.at(row, GrowthColumn::Invested) = r.invested;
        table.at(row, GrowthColumn::Interest) = r.interest;
        table.at(row, GrowthColumn::Value) = r.value;
    };
    int row = 1;
    // At most 50 years are written, so the totals land in row 51 at the latest. Rows after them
    // keep what they held, so readers must go by the year count.
    for (const GrowthRow& r : result.years) writeRow(row++, r);
    writeRow(row, result.totals);
    plan.years = result.graphPoints;
    return true;
}

ChartPoints savingsChartPoints(const SavingsPlan& plan) {
    return tableChartPoints(plan.table, plan.years, GrowthColumn::Year, GrowthColumn::Value,
                            kGrowthGraphTitle);
}
