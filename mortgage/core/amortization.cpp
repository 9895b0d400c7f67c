#include "amortization.h"

#include <array>
#include <cmath>

#include "dates.h"
#include "messages.h"
#include "numberformat.h"
#include "rightalign.h"
#include "waitcursor.h"

namespace {

// How a payment rate and the run limit follow from the monthly figures.
enum class PaymentRate { Monthly, Half, TwelveOver26, TwelveOver52, Quarter };
enum class RunLimit { Months, Biweekly, Weekly };
enum class FactorKind { Twelve, TwentyFour, Biweekly, Weekly };

struct FrequencyRow {
    const QString* text;
    int paymentsPerYear;
    FactorKind periods;
    PaymentRate rate;
    RunLimit limit;
    bool monthUnit;
    int step;
};

const FrequencyRow kFrequencies[] = {
    {&kFreqMonthly, 12, FactorKind::Twelve, PaymentRate::Monthly, RunLimit::Months, true, 1},
    {&kFreqSemimonthly, 24, FactorKind::TwentyFour, PaymentRate::Half, RunLimit::Biweekly, true, 1},
    {&kFreqTwoWeeks, 26, FactorKind::Biweekly, PaymentRate::TwelveOver26, RunLimit::Biweekly, false,
     14},
    {&kFreqOneWeek, 52, FactorKind::Weekly, PaymentRate::TwelveOver52, RunLimit::Weekly, false, 7},
    {&kFreqBiweeklyAcc, 26, FactorKind::Biweekly, PaymentRate::Half, RunLimit::Biweekly, false, 14},
    {&kFreqWeeklyAcc, 52, FactorKind::Weekly, PaymentRate::Quarter, RunLimit::Weekly, false, 7},
};

int compoundingPeriods(const QString& text) {
    if (text == kCompMonthly) return 12;
    if (text == kCompBimonthly) return 6;
    if (text == kCompQuarterly) return 3;
    if (text == kCompSemiannual) return 2;
    if (text == kCompAnnual) return 1;
    return 0;
}

// A failure the calculation reports with message 3.
struct WrongEntry {};

double finite(double value) {
    if (!std::isfinite(value)) throw WrongEntry();
    return value;
}

// Rounds to the nearest whole number, halves to even.
int roundToInt(double value) {
    const double r = std::nearbyint(finite(value));
    if (r > 32767.0 || r < -32768.0) throw WrongEntry();
    return static_cast<int>(r);
}

class Calculation {
public:
    Calculation(SharedState& state, MortgageState& mortgage, ScheduleReporter& reporter)
        : mState(state), mMortgage(mortgage), mReporter(reporter), mTable(state.ResultTable) {}

    // Everything after the reset; false after message 5.
    bool run(const QString& compoundingText, const QString& frequencyText);

private:
    void checkCapacity() const;
    // The date of payment `counter` (from 1) as a column 7 day count.
    Money paymentDate(int counter);
    void trimLastRow(int k);
    int annualRows(int k);
    void listPrePayments(int yearRows);

    SharedState& mState;
    MortgageState& mMortgage;
    ScheduleReporter& mReporter;
    MoneyTable& mTable;
    const FrequencyRow* mFrequency = nullptr;
    QDate mFirstDate;
    int64_t mFirstDay = 0;     // mFirstDate as a day count
    int64_t mPreviousDay = 0;  // the remembered date of the last payment
    int mDateOffset = 0;
    int mDateStep = 0;
    bool mMonthUnit = true;
    std::array<bool, kScheduleYears + 1> mApplied{};
};

void Calculation::checkCapacity() const {
    if (mTable.rows() < kScheduleRows + 1 || mTable.columns() < 8 ||
        mMortgage.AnnualTable.rows() < kScheduleYears + 1 || mMortgage.AnnualTable.columns() < 7 ||
        mMortgage.PrePayTable.rows() < kScheduleYears + 1 || mMortgage.PrePayTable.columns() < 3 ||
        mState.PlanInputs.size() < 4) {
        throw WrongEntry();
    }
}

Money Calculation::paymentDate(int counter) {
    if (mFrequency->paymentsPerYear == 24 && counter % 2 == 0) {
        return Money::fromInt(mPreviousDay + 14);
    }
    const int units = mDateStep + mDateOffset;
    // Calendar days are added to the day count itself; months go through the calendar.
    mPreviousDay = mMonthUnit ? dateToCell(addMonthsKeepingDay(mFirstDate, units)).wholePart()
                              : mFirstDay + units;
    mDateOffset += mDateStep;
    return Money::fromInt(mPreviousDay);
}

void Calculation::trimLastRow(int k) {
    // The last principal is exactly the balance left before it, so the balance ends at 0.
    const Money before = k == 1 ? mState.PlanInputs[1] : mTable.at(k - 1, 4);
    const Money interestBefore = k == 1 ? Money() : mTable.at(k - 1, 5);
    mTable.at(k, 3) = before;
    mTable.at(k, 5) = mTable.at(k, 2) + interestBefore;
    mTable.at(k, 6) = mTable.at(k, 4) + mTable.at(k, 6);
    mTable.at(k, 4) = before - mTable.at(k, 3);
}

int Calculation::annualRows(int k) {
    const int n = mFrequency->paymentsPerYear;
    const int yearRows = roundToInt(static_cast<double>(mState.YearsToFinal) + 0.49);
    if (yearRows > kScheduleYears) throw WrongEntry();
    MoneyTable& annual = mMortgage.AnnualTable;
    bool paidOff = false;
    for (int y = 1; y <= yearRows && !paidOff; ++y) {
        Money interest;
        Money principal;
        const int last = std::min(y * n, k);
        for (int row = (y - 1) * n + 1; row <= last; ++row) {
            interest += mTable.at(row, 2);
            principal += mTable.at(row, 3);
            for (int c = 4; c <= 6; ++c) annual.at(y, c) = mTable.at(row, c);
            if (mTable.at(row, 4) <= Money()) {
                paidOff = true;
                break;
            }
        }
        annual.at(y, 1) = Money::fromInt(y);
        annual.at(y, 2) = interest;
        annual.at(y, 3) = principal;
    }
    const bool dates = mMortgage.ShowDates == 1;
    for (int y = 1; y <= yearRows; ++y) {
        mTable.at(y, 0) = Money();
        for (int c = 1; c <= 6; ++c) mTable.at(y, c) = annual.at(y, c);
        mTable.at(y, 7) =
            dates ? dateToCell(addMonthsKeepingDay(mFirstDate, 12 * (y - 1))) : Money();
    }
    return yearRows;
}

void Calculation::listPrePayments(int yearRows) {
    if (mMortgage.PrePayCount <= 0) return;
    QString report = QStringLiteral("Additional  Payments     Applied\r\n\r\n");
    for (int y = 1; y <= yearRows && y <= kScheduleYears; ++y) {
        if (mMortgage.PrePayListed >= mMortgage.AppliedPrePays) break;
        if (!mApplied[y]) continue;
        report +=
            QStringLiteral(" Year   ") +
            RightAlign(formatNumber(mMortgage.PrePayTable.at(y, 1), QStringLiteral("###")), 3) +
            QStringLiteral("          ") +
            RightAlign(formatNumber(mMortgage.PrePayTable.at(y, 2), QStringLiteral("###,,###.00")),
                       12) +
            QStringLiteral("\r\n");
        ++mMortgage.PrePayListed;
    }
    mMortgage.PrePayReport = report;
}

bool Calculation::run(const QString& compoundingText, const QString& frequencyText) {
    checkCapacity();
    const double P = mState.PlanInputs[1].toDouble();
    const double R = mState.PlanInputs[2].toDouble();
    const Money Y = mState.PlanInputs[3];

    // Frequency and the interest periods per year it stands for.
    double f = 0.0;
    for (const FrequencyRow& row : kFrequencies) {
        if (*row.text == frequencyText) mFrequency = &row;
    }
    if (mFrequency != nullptr) {
        switch (mFrequency->periods) {
            case FactorKind::Twelve:
                f = 12.0;
                break;
            case FactorKind::TwentyFour:
                f = 24.0;
                break;
            case FactorKind::Biweekly:
                f = mMortgage.BiweeklyFactor;
                break;
            case FactorKind::Weekly:
                f = mMortgage.WeeklyFactor;
                break;
        }
        mState.PaymentsPerYear = mFrequency->paymentsPerYear;
        mMonthUnit = mFrequency->monthUnit;
        mDateStep = mFrequency->step;
    }
    const bool everyPayment = mState.SubMode == 2;
    if (!everyPayment) {
        mMonthUnit = true;
        mDateStep = 12;
    }
    mDateOffset = -mDateStep;
    const int m = compoundingPeriods(compoundingText);

    // The window's term limits: 40 years, or 480 months for a loan.
    if ((mState.MortMode != 2 && Y >= Money::fromInt(41)) ||
        (mState.MortMode == 2 && Y * 12 > Money::fromInt(480))) {
        mReporter.showMessage(kMsgFortyYearLimit);
        return false;
    }
    if (f == 0.0 || m == 0 || mFrequency == nullptr) throw WrongEntry();

    const double r = R / 100.0;
    const double base = 1.0 + r / m;
    const double monthlyRate = finite(std::pow(base, m / 12.0) - 1.0);
    const double rho = finite(std::pow(base, m / f) - 1.0);
    mMortgage.RateFactor = rho;
    mReporter.ratesKnown();

    const double discount = 1.0 / finite(std::pow(base, (Y * Money::fromInt(m)).toDouble()));
    const double annuity = 1.0 - discount;
    if (annuity == 0.0) throw WrongEntry();
    mMortgage.NormalTotal = finite((P * monthlyRate / annuity) * 12.0 * Y.toDouble());
    double q = monthlyRate;
    switch (mFrequency->rate) {
        case PaymentRate::Monthly:
            break;
        case PaymentRate::Half:
            q = monthlyRate / 2.0;
            break;
        case PaymentRate::TwelveOver26:
            q = monthlyRate * 12.0 / 26.0;
            break;
        case PaymentRate::TwelveOver52:
            q = monthlyRate * 12.0 / 52.0;
            break;
        case PaymentRate::Quarter:
            q = monthlyRate / 4.0;
            break;
    }
    const double A = finite(P * q / annuity);
    mMortgage.Payment = A;
    mReporter.paymentKnown();

    const double months = (Y * Money::fromInt(12)).toDouble();
    int limit = 0;
    switch (mFrequency->limit) {
        case RunLimit::Months:
            limit = roundToInt(months);
            break;
        case RunLimit::Biweekly:
            limit = roundToInt(months / 12.0 * 26.0 + 50.0);
            break;
        case RunLimit::Weekly:
            limit = roundToInt(months / 12.0 * 52.0 + 50.0);
            break;
    }

    const bool dates = mMortgage.ShowDates == 1;
    if (dates) {
        mFirstDate = parseShortDate(mState.FirstPayDate);
        if (!mFirstDate.isValid()) throw WrongEntry();
        mFirstDay = dateToCell(mFirstDate).wholePart();
    }
    const bool paymentDates = dates && everyPayment;
    const int n = mFrequency->paymentsPerYear;
    const MoneyTable& prePay = mMortgage.PrePayTable;

    double B = P;
    double I = rho * P;
    double Q = A - I;
    double sumInterest = 0.0;
    double sumPrincipal = 0.0;
    int year = 1;
    int untilYearStarts = 1;
    int counter = 0;
    int k = 0;
    for (int i = 1; i <= limit; ++i) {
        // A year starts when i - 1 is a multiple of n. The tables always tested this with
        // single-precision quotients; within 2100 rows and 52 payments a year that test and
        // this count agree exactly (opensYear), and the count spares a division a row.
        if (--untilYearStarts == 0) {
            untilYearStarts = n;
            const float quotient = static_cast<float>(i - 1) / static_cast<float>(n);
            year = static_cast<int>(quotient) + 1;
            if (year > kScheduleYears) throw WrongEntry();
            const Money extra = prePay.at(year, 2);
            if (extra < Money::fromDouble(B) - mTable.at(i - 1, 3)) {
                Q = (Money::fromDouble(Q) + extra).toDouble();
                if (extra > Money()) {
                    ++mMortgage.AppliedPrePays;
                    mApplied[year] = true;
                }
            }
        }
        const double interest = I;
        const double principal = Q;
        B -= Q;
        I = rho * B;
        Q = A - I;
        if (interest < 0.0) break;
        if (i > kScheduleRows) throw WrongEntry();  // a row the table cannot hold
        sumInterest += interest;
        sumPrincipal += principal;
        Money* row = &mTable.at(i, 0);
        row[1] = Money::fromInt(i);
        row[2] = Money::fromDouble(interest);
        row[3] = Money::fromDouble(principal);
        row[4] = Money::fromDouble(B);
        row[5] = Money::fromDouble(sumInterest);
        row[6] = Money::fromDouble(sumPrincipal);
        if (paymentDates) {
            row[0] = Money();
            row[7] = paymentDate(++counter);
        } else {
            row[0] = everyPayment ? Money::fromInt(year) : Money();
            row[7] = Money();
        }
        k = i;
    }
    if (k == 0) throw WrongEntry();
    // Every schedule ends at exactly 0, also when the run limit ended it with a balance left.
    trimLastRow(k);
    mMortgage.ScheduleRows = k;
    mState.YearsToFinal = static_cast<float>(static_cast<double>(k) / n);

    const int yearRows = roundToInt(static_cast<double>(mState.YearsToFinal) + 0.49);
    if (!everyPayment) k = annualRows(k);
    mMortgage.LastRow = k;
    mState.GraphPoints = everyPayment ? k + 1 : k;

    mMortgage.TotalPaid = mTable.at(k, 5) + mTable.at(k, 6);
    const double savings = mMortgage.NormalTotal - mMortgage.TotalPaid.toDouble();
    mMortgage.Savings = savings < 10.0 ? 0.0 : savings;
    listPrePayments(yearRows);
    mState.GraphTitle = mState.MortMode == 2
                            ? QStringLiteral("Personal Loan balance at start of each Year")
                            : QStringLiteral("Mortgage balance at start of each Year");
    return true;
}

}  // namespace

bool opensYear(int payment, int paymentsPerYear) {
    const float quotient = static_cast<float>(payment - 1) / static_cast<float>(paymentsPerYear);
    const float whole =
        std::trunc(static_cast<float>(payment - 1) / static_cast<float>(paymentsPerYear));
    return quotient == whole;
}

const QStringList& frequencyTexts() {
    static const QStringList texts{kFreqMonthly, kFreqSemimonthly, kFreqTwoWeeks,
                                   kFreqOneWeek, kFreqBiweeklyAcc, kFreqWeeklyAcc};
    return texts;
}

const QStringList& compoundingTexts() {
    static const QStringList texts{kCompMonthly, kCompBimonthly, kCompQuarterly, kCompSemiannual,
                                   kCompAnnual};
    return texts;
}

bool CalculateSchedule(SharedState& state, MortgageState& mortgage, const QString& compoundingText,
                       const QString& frequencyText, ScheduleReporter& reporter) {
    WaitCursor wait;
    mortgage.AnnualTable.clear();
    state.HelpOpen = 0;
    reporter.clearResults();
    state.EditStarted = 0;
    state.GraphPoints = 0;
    mortgage.PrePayListed = 0;
    mortgage.PrePayReport.clear();
    mortgage.AppliedPrePays = 0;
    mortgage.LastRow = 0;
    mortgage.ScheduleRows = 0;
    mortgage.Payment = 0.0;
    mortgage.RateFactor = 0.0;
    mortgage.NormalTotal = 0.0;
    mortgage.TotalPaid = Money();
    mortgage.Savings = 0.0;
    Calculation calculation(state, mortgage, reporter);
    try {
        if (calculation.run(compoundingText, frequencyText)) return true;
    } catch (const WrongEntry&) {
        state.GraphPoints = 0;
        reporter.showMessage(kMsgWrongEntry);
        return false;
    } catch (const MoneyOverflow&) {
        state.GraphPoints = 0;
        reporter.showMessage(kMsgWrongEntry);
        return false;
    }
    state.GraphPoints = 0;
    return false;
}
