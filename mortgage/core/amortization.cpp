#include "amortization.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "civildays.h"
#include "dates.h"
#include "messages.h"
#include "numberformat.h"
#include "rightalign.h"

namespace {

// How a payment rate and the run limit follow from the monthly figures.
enum class PaymentRate { Monthly, Half, TwelveOver26, TwelveOver52, Quarter };
enum class RunLimit { Months, Biweekly, Weekly };
enum class FactorKind { Twelve, TwentyFour, Biweekly, Weekly };

struct FrequencyRow {
    PaymentFrequency frequency;
    const QString* text;
    int paymentsPerYear;
    FactorKind periods;
    PaymentRate rate;
    RunLimit limit;
    bool monthUnit;
    int step;
};

using F = PaymentFrequency;
const FrequencyRow kFrequencies[] = {
    {F::Monthly, &kFreqMonthly, 12, FactorKind::Twelve, PaymentRate::Monthly, RunLimit::Months,
     true, 1},
    {F::Semimonthly, &kFreqSemimonthly, 24, FactorKind::TwentyFour, PaymentRate::Half,
     RunLimit::Biweekly, true, 1},
    {F::TwoWeeks, &kFreqTwoWeeks, 26, FactorKind::Biweekly, PaymentRate::TwelveOver26,
     RunLimit::Biweekly, false, 14},
    {F::OneWeek, &kFreqOneWeek, 52, FactorKind::Weekly, PaymentRate::TwelveOver52, RunLimit::Weekly,
     false, 7},
    {F::BiweeklyAcc, &kFreqBiweeklyAcc, 26, FactorKind::Biweekly, PaymentRate::Half,
     RunLimit::Biweekly, false, 14},
    {F::WeeklyAcc, &kFreqWeeklyAcc, 52, FactorKind::Weekly, PaymentRate::Quarter, RunLimit::Weekly,
     false, 7},
};

struct CompoundingRow {
    Compounding compounding;
    const QString* text;
    int periods;  // m, compounding periods a year
};

const CompoundingRow kCompoundings[] = {
    {Compounding::Monthly, &kCompMonthly, 12},    {Compounding::Bimonthly, &kCompBimonthly, 6},
    {Compounding::Quarterly, &kCompQuarterly, 3}, {Compounding::Semiannual, &kCompSemiannual, 2},
    {Compounding::Annual, &kCompAnnual, 1},
};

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

using C = ScheduleColumn;

// The Date column's day 0, 30 December 1899, in daysFromCivil.
constexpr int64_t kCellDayZero = daysFromCivil(1899, 12, 30);

class Calculation {
public:
    Calculation(const ScheduleInputs& in, ScheduleResult& out)
        : mIn(in), mOut(out), mTable(out.table) {}

    // The whole calculation; false after message 5. Throws WrongEntry and MoneyOverflow.
    bool run();

private:
    struct Rates {
        double monthly;  // i_m
        double factor;   // rho, the rate of one payment period
    };
    // The rates of `ratePercent` compounded m times a year, paid f times.
    static Rates ratesOf(double ratePercent, int m, double f);
    // 1 - V: one less the discount over `years`.
    static double annuityOf(double ratePercent, int m, Money years);
    // q, the share of the monthly rate one payment carries.
    double paymentRate(double monthlyRate) const;
    // L, the most rows a schedule over `years` has.
    int runLimit(Money years) const;
    // Takes up renewal `renewal` at payment `i`: the balance rounded as the table holds it,
    // the rate factor and the payment for the years left. Returns the new run limit.
    int renew(const Renewal& renewal, int i, int m, double f, double& B, double& rho, double& A);
    // The date of payment `counter` (from 1) as a Date column day count.
    Money paymentDate(int counter);
    // The day count of the first date plus `months` months, its day kept (or the month's
    // last day): what QDate::addMonths gives, without a QDate a row.
    int64_t monthsLater(int months) const;
    void trimLastRow(int k);
    int annualRows(int k);
    void listPrePayments(int yearRows);

    const ScheduleInputs& mIn;
    ScheduleResult& mOut;
    MoneyTable& mTable;
    const FrequencyRow* mFrequency = nullptr;
    QDate mFirstDate;
    int64_t mFirstDay = 0;  // mFirstDate as a day count
    int mFirstYear = 0;     // its year, month and day
    int mFirstMonth = 0;
    int mFirstDayOfMonth = 0;
    int64_t mPreviousDay = 0;  // the remembered date of the last payment
    int mDateOffset = 0;
    int mDateStep = 0;
    bool mMonthUnit = true;
    std::array<bool, kScheduleYears + 1> mApplied{};
};

Calculation::Rates Calculation::ratesOf(double ratePercent, int m, double f) {
    const double base = 1.0 + ratePercent / 100.0 / m;
    return {finite(std::pow(base, m / 12.0) - 1.0), finite(std::pow(base, m / f) - 1.0)};
}

double Calculation::annuityOf(double ratePercent, int m, Money years) {
    const double base = 1.0 + ratePercent / 100.0 / m;
    const double discount = 1.0 / finite(std::pow(base, (years * Money::fromInt(m)).toDouble()));
    const double annuity = 1.0 - discount;
    if (annuity == 0.0) throw WrongEntry();
    return annuity;
}

double Calculation::paymentRate(double monthlyRate) const {
    switch (mFrequency->rate) {
        case PaymentRate::Monthly:
            break;
        case PaymentRate::Half:
            return monthlyRate / 2.0;
        case PaymentRate::TwelveOver26:
            return monthlyRate * 12.0 / 26.0;
        case PaymentRate::TwelveOver52:
            return monthlyRate * 12.0 / 52.0;
        case PaymentRate::Quarter:
            return monthlyRate / 4.0;
    }
    return monthlyRate;
}

int Calculation::runLimit(Money years) const {
    const double months = (years * Money::fromInt(12)).toDouble();
    switch (mFrequency->limit) {
        case RunLimit::Months:
            break;
        case RunLimit::Biweekly:
            return roundToInt(months / 12.0 * 26.0 + 50.0);
        case RunLimit::Weekly:
            return roundToInt(months / 12.0 * 52.0 + 50.0);
    }
    return roundToInt(months);
}

int Calculation::renew(const Renewal& renewal, int i, int m, double f, double& B, double& rho,
                       double& A) {
    // A renewal is a new loan of the balance owing, as the table shows it, over the years left.
    const Money owing = Money::fromDouble(B);
    const Money yearsLeft = mIn.termYears - Money::fromInt(renewal.year - 1);
    const double R = renewal.ratePercent.toDouble();
    B = owing.toDouble();
    const Rates rates = ratesOf(R, m, f);
    rho = rates.factor;
    A = finite(B * paymentRate(rates.monthly) / annuityOf(R, m, yearsLeft));
    mOut.renewalPeriods.push_back({renewal.year, renewal.ratePercent, rho, A});
    return i - 1 + runLimit(yearsLeft);
}

Money Calculation::paymentDate(int counter) {
    if (mFrequency->paymentsPerYear == 24 && counter % 2 == 0) {
        return Money::fromInt(mPreviousDay + 14);
    }
    const int units = mDateStep + mDateOffset;
    // Calendar days are added to the day count itself; months go through the calendar.
    mPreviousDay = mMonthUnit ? monthsLater(units) : mFirstDay + units;
    mDateOffset += mDateStep;
    return Money::fromInt(mPreviousDay);
}

int64_t Calculation::monthsLater(int months) const {
    const int64_t total = int64_t{mFirstYear} * 12 + (mFirstMonth - 1) + months;
    if (mFirstYear < 1 || total < 12) {
        // Before year 1 QDate has no year 0; its own arithmetic decides.
        return dateToCell(addMonthsKeepingDay(mFirstDate, months)).wholePart();
    }
    const int64_t year = total / 12;
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(mFirstDayOfMonth, daysInMonth(year, month));
    return daysFromCivil(year, month, day) - kCellDayZero;
}

void Calculation::trimLastRow(int k) {
    // The last principal is exactly the balance left before it, so the balance ends at 0.
    const Money before = k == 1 ? mIn.principal : mTable.at(k - 1, C::Balance);
    const Money interestBefore = k == 1 ? Money() : mTable.at(k - 1, C::SumInterest);
    mTable.at(k, C::Principal) = before;
    mTable.at(k, C::SumInterest) = mTable.at(k, C::Interest) + interestBefore;
    mTable.at(k, C::SumPrincipal) = mTable.at(k, C::Balance) + mTable.at(k, C::SumPrincipal);
    mTable.at(k, C::Balance) = before - mTable.at(k, C::Principal);
}

int Calculation::annualRows(int k) {
    const int n = mFrequency->paymentsPerYear;
    const int yearRows = roundToInt(static_cast<double>(mOut.yearsToFinal) + 0.49);
    if (yearRows > kScheduleYears) throw WrongEntry();
    MoneyTable& annual = mOut.annual;
    bool paidOff = false;
    for (int y = 1; y <= yearRows && !paidOff; ++y) {
        Money interest;
        Money principal;
        const int last = std::min(y * n, k);
        for (int row = (y - 1) * n + 1; row <= last; ++row) {
            interest += mTable.at(row, C::Interest);
            principal += mTable.at(row, C::Principal);
            for (int c = C::Balance; c <= C::SumPrincipal; ++c) annual.at(y, c) = mTable.at(row, c);
            if (mTable.at(row, C::Balance) <= Money()) {
                paidOff = true;
                break;
            }
        }
        annual.at(y, C::Payment) = Money::fromInt(y);
        annual.at(y, C::Interest) = interest;
        annual.at(y, C::Principal) = principal;
    }
    for (int y = 1; y <= yearRows; ++y) {
        mTable.at(y, C::Year) = Money();
        for (int c = C::Payment; c <= C::SumPrincipal; ++c) mTable.at(y, c) = annual.at(y, c);
        mTable.at(y, C::Date) =
            mIn.datesWanted ? Money::fromInt(monthsLater(12 * (y - 1))) : Money();
    }
    return yearRows;
}

void Calculation::listPrePayments(int yearRows) {
    if (mIn.additionalCount <= 0) return;
    QString report = QStringLiteral("Additional  Payments     Applied\r\n\r\n");
    int listed = 0;
    for (int y = 1; y <= yearRows && y <= kScheduleYears; ++y) {
        if (listed >= mOut.appliedCount) break;
        if (!mApplied[y]) continue;
        const AdditionalPayment& extra = mIn.additional[y];
        report += QStringLiteral(" Year   ") +
                  rightAlign(formatNumber(extra.year, QStringLiteral("###")), 3) +
                  QStringLiteral("          ") +
                  rightAlign(formatNumber(extra.amount, QStringLiteral("###,,###.00")), 12) +
                  QStringLiteral("\r\n");
        mOut.listedYears.push_back(y);
        ++listed;
    }
    mOut.additionalReport = report;
}

bool Calculation::run() {
    const double P = mIn.principal.toDouble();
    const double R = mIn.ratePercent.toDouble();
    const Money Y = mIn.termYears;

    // Frequency and the interest periods per year it stands for.
    double f = 0.0;
    for (const FrequencyRow& row : kFrequencies) {
        if (mIn.frequency == row.frequency) mFrequency = &row;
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
                f = mIn.biweeklyFactor;
                break;
            case FactorKind::Weekly:
                f = mIn.weeklyFactor;
                break;
        }
        mOut.paymentsPerYear = mFrequency->paymentsPerYear;
        mMonthUnit = mFrequency->monthUnit;
        mDateStep = mFrequency->step;
    }
    const bool everyPayment = mIn.everyPayment;
    if (!everyPayment) {
        mMonthUnit = true;
        mDateStep = 12;
    }
    mDateOffset = -mDateStep;
    int m = 0;
    for (const CompoundingRow& row : kCompoundings) {
        if (mIn.compounding == row.compounding) m = row.periods;
    }

    // The window's term limits; a mortgage's term counts from 41 years on.
    if ((!mIn.loan && Y >= Money::fromInt(kMortgageTermLimitYears + 1)) ||
        (mIn.loan && Y * 12 > Money::fromInt(kLoanTermLimitMonths))) {
        mOut.msgNum = kMsgFortyYearLimit;
        return false;
    }
    if (f == 0.0 || m == 0 || mFrequency == nullptr) throw WrongEntry();

    const Rates rates = ratesOf(R, m, f);
    const double monthlyRate = rates.monthly;
    const double rho = rates.factor;
    mOut.rateFactor = rho;
    mOut.ratesKnown = true;
    // Nothing borrowed is a missing entry, as a rate or term of 0 is: no table of ".00" rows.
    if (mIn.principal <= Money()) throw WrongEntry();

    const double annuity = annuityOf(R, m, Y);
    mOut.normalTotal = finite((P * monthlyRate / annuity) * 12.0 * Y.toDouble());
    double A = finite(P * paymentRate(monthlyRate) / annuity);
    mOut.payment = A;
    mOut.paymentKnown = true;
    int limit = runLimit(Y);

    if (mIn.datesWanted) {
        mFirstDate = mIn.firstDate;
        if (!mFirstDate.isValid()) throw WrongEntry();
        mFirstDay = dateToCell(mFirstDate).wholePart();
        mFirstYear = mFirstDate.year();
        mFirstMonth = mFirstDate.month();
        mFirstDayOfMonth = mFirstDate.day();
    }
    const bool paymentDates = mIn.datesWanted && everyPayment;
    const int n = mFrequency->paymentsPerYear;

    // Tables of the right size are used again: every row read below is written first, and
    // row 0 (the row before the first payment) is zero.
    if (mTable.rows() != kScheduleRows + 1 || mTable.columns() != C::Date + 1) {
        mTable.resize(kScheduleRows + 1, C::Date + 1);
    } else {
        for (int c = 0; c <= C::Date; ++c) mTable.at(0, c) = Money();
    }
    if (mOut.annual.rows() != kScheduleYears + 1 || mOut.annual.columns() != C::Date + 1) {
        mOut.annual.resize(kScheduleYears + 1, C::Date + 1);
    } else {
        mOut.annual.clear();
    }
    // Each renewal falls within the term, after the first year, in the order of its years.
    int lastRenewed = 1;
    for (const Renewal& renewal : mIn.renewals) {
        if (renewal.year <= lastRenewed || renewal.ratePercent <= Money() ||
            !renewalYearInTerm(renewal.year, Y)) {
            throw WrongEntry();
        }
        lastRenewed = renewal.year;
    }
    auto nextRenewal = mIn.renewals.begin();
    double rateFactor = rho;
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
            // A renewed loan starts afresh: no principal paid on it before.
            Money paidBefore = mTable.at(i - 1, C::Principal);
            if (nextRenewal != mIn.renewals.end() && nextRenewal->year == year) {
                limit = renew(*nextRenewal++, i, m, f, B, rateFactor, A);
                I = rateFactor * B;
                Q = A - I;
                paidBefore = Money();
            }
            const Money extra = mIn.additional[static_cast<size_t>(year)].amount;
            if (extra < Money::fromDouble(B) - paidBefore) {
                Q = (Money::fromDouble(Q) + extra).toDouble();
                if (extra > Money()) {
                    ++mOut.appliedCount;
                    mApplied[static_cast<size_t>(year)] = true;
                }
            }
        }
        const double interest = I;
        const double principal = Q;
        B -= Q;
        I = rateFactor * B;
        Q = A - I;
        if (interest < 0.0) break;
        if (i > kScheduleRows) throw WrongEntry();  // a row the table cannot hold
        sumInterest += interest;
        sumPrincipal += principal;
        Money* row = &mTable.at(i, 0);
        row[C::Payment] = Money::fromInt(i);
        row[C::Interest] = Money::fromDouble(interest);
        row[C::Principal] = Money::fromDouble(principal);
        row[C::Balance] = Money::fromDouble(B);
        row[C::SumInterest] = Money::fromDouble(sumInterest);
        row[C::SumPrincipal] = Money::fromDouble(sumPrincipal);
        if (paymentDates) {
            row[C::Year] = Money();
            row[C::Date] = paymentDate(++counter);
        } else {
            row[C::Year] = everyPayment ? Money::fromInt(year) : Money();
            row[C::Date] = Money();
        }
        k = i;
    }
    if (k == 0) throw WrongEntry();
    // The last row takes what is left, so the balance ends at exactly 0: the overshoot
    // when the stop rule ended the run, or the rounding of a short loan's term when the
    // run limit did. A regular payment or more still owed at the limit means the loan
    // cannot be paid down in these figures (its principal parts round to nothing), and
    // forcing it into the last row would be a wrong table.
    if (mTable.at(k, C::Balance) >= Money::fromDouble(A)) throw WrongEntry();
    trimLastRow(k);
    mOut.scheduleRows = k;
    mOut.yearsToFinal = static_cast<float>(static_cast<double>(k) / n);

    const int yearRows = roundToInt(static_cast<double>(mOut.yearsToFinal) + 0.49);
    if (!everyPayment) k = annualRows(k);
    mOut.lastRow = k;
    mOut.graphPoints = everyPayment ? k + 1 : k;

    mOut.totalPaid = mTable.at(k, C::SumInterest) + mTable.at(k, C::SumPrincipal);
    const double savings = mOut.normalTotal - mOut.totalPaid.toDouble();
    mOut.savings = savings < 10.0 ? 0.0 : savings;
    listPrePayments(yearRows);
    mOut.renewalReport = renewalReport(mOut.renewalPeriods);
    return true;
}

}  // namespace

QString renewalReport(const std::vector<RenewalPeriod>& periods) {
    if (periods.empty()) return {};
    QString report = QStringLiteral("Renewals         Rate       Payment\r\n\r\n");
    for (const RenewalPeriod& period : periods) {
        report += QStringLiteral(" Year   ") +
                  rightAlign(
                      formatNumber(static_cast<long long>(period.year), QStringLiteral("###")), 3) +
                  rightAlign(formatNumber(period.ratePercent, QStringLiteral("###.000")), 9) +
                  QStringLiteral("%") +
                  rightAlign(formatNumber(period.payment, QStringLiteral("###,,###.00")), 14) +
                  QStringLiteral("\r\n");
    }
    return report;
}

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

std::optional<Compounding> compoundingFromText(const QString& text) {
    for (const CompoundingRow& row : kCompoundings) {
        if (*row.text == text) return row.compounding;
    }
    return std::nullopt;
}

std::optional<PaymentFrequency> frequencyFromText(const QString& text) {
    for (const FrequencyRow& row : kFrequencies) {
        if (*row.text == text) return row.frequency;
    }
    return std::nullopt;
}

ScheduleResult calculateSchedule(const ScheduleInputs& inputs, ScheduleResult previous) {
    ScheduleResult result;
    result.table = std::move(previous.table);
    result.annual = std::move(previous.annual);
    Calculation calculation(inputs, result);
    try {
        if (calculation.run()) return result;
    } catch (const WrongEntry&) {
        result.msgNum = kMsgWrongEntry;
    } catch (const MoneyOverflow&) {
        result.msgNum = kMsgWrongEntry;
    }
    result.graphPoints = 0;
    return result;
}
