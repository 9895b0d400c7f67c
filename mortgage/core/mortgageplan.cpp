/*
 * Keeps one mortgage or loan while it is edited: its entries, additional payments, renewals, last
 * schedule, file path and a copy of the work as last saved. Setters go through change, which
 * raises mVersion when a value really differs, but they neither recalculate nor drop the schedule.
 * calculate collects the entries with scheduleInputs and stores what the engine returns. Files
 * pass through record and setRecord, and isSaved compares the present record with the saved copy.
 */
#include "mortgageplan.h"

#include <algorithm>
#include <cmath>

#include "filekinds.h"
#include "messages.h"
#include "mortgagemode.h"

// The table has one row more than the years, since rows are addressed by line number from 1 and
// row 0 stays unused.
MortgagePlan::MortgagePlan(MortgageMode mode)
    : mMode(mode),
      mPrincipal(mortgageModeTexts(mode).principal),
      mRate(mortgageModeTexts(mode).rate),
      mTerm(mortgageModeTexts(mode).termYears),
      mCompounding(kCompMonthly),
      mFrequency(kFreqMonthly),
      mFirstDate(QDate::currentDate()),
      mAdditional(kScheduleYears + 1, PrePayColumn::Amount + 1) {
    // Taken once the members are set, so a new plan counts as saved.
    mSavedWork = record();
}

template <typename T>
void MortgagePlan::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ++mVersion;
}

void MortgagePlan::setPrincipal(Money principal) { change(mPrincipal, principal); }
void MortgagePlan::setRatePercent(Money rate) { change(mRate, rate); }
void MortgagePlan::setTermYears(Money termYears) { change(mTerm, termYears); }
void MortgagePlan::setCompoundingText(const QString& text) { change(mCompounding, text); }
void MortgagePlan::setFrequencyText(const QString& text) { change(mFrequency, text); }
void MortgagePlan::setTableMode(TableMode mode) { change(mTableMode, mode); }
void MortgagePlan::setShowDates(bool show) { change(mShowDates, show); }
void MortgagePlan::setFirstPaymentDate(const QDate& date) { change(mFirstDate, date); }

void MortgagePlan::setDaysChoice(int choice) {
    change(mDaysChoice, choice < 0 || choice > 3 ? 0 : choice);
}

void MortgagePlan::openAdditionalPayments() {
    const double years = mTerm.toDouble();
    // lround takes halves away from zero: a term of 4.5 years opens 5 lines, one of 0.25 years
    // none.
    change(mAdditionalYears, std::clamp(static_cast<int>(std::lround(years)), 0, kScheduleYears));
    if (mAdditional.at(1, PrePayColumn::Amount) != Money()) return;
    for (int y = 1; y <= mAdditionalYears; ++y)
        change(mAdditional.at(y, PrePayColumn::Year), Money::fromInt(y));
}

// A year outside the table is ignored. The count is left alone until acceptAdditionalPayments.
void MortgagePlan::setAdditionalPayment(int year, Money amount) {
    if (year < 1 || year > kScheduleYears) return;
    change(mAdditional.at(year, PrePayColumn::Amount), amount);
    change(mAdditional.at(year, PrePayColumn::Year), Money::fromInt(year));
}

void MortgagePlan::acceptAdditionalPayments(int lastYear) {
    int count = 0;
    for (int y = 1; y <= std::min(lastYear, kScheduleYears); ++y) {
        // Amounts 500, 0 and 200 in the first three rows give 2, or 1 when lastYear is 2.
        if (mAdditional.at(y, PrePayColumn::Amount) > Money()) ++count;
    }
    change(mAdditionalCount, count);
}

void MortgagePlan::eraseAdditionalPayments(bool keepYears) {
    for (int y = 1; y <= kScheduleYears; ++y) {
        if (keepYears && y > mAdditionalYears) break;
        change(mAdditional.at(y, PrePayColumn::Amount), Money());
        // The number of lines stays, so record() then still writes them, with year 0 and amount 0.
        if (!keepYears) change(mAdditional.at(y, PrePayColumn::Year), Money());
    }
    change(mAdditionalCount, 0);
}

void MortgagePlan::setRenewals(std::vector<Renewal> renewals) { change(mRenewals, renewals); }

// The old result is moved into the call, so scheduleInputs must not read mSchedule: the order in
// which the two arguments are evaluated is not fixed.
int MortgagePlan::calculate() {
    // The engine fills the tables of the last schedule again, sized once.
    mSchedule = calculateSchedule(scheduleInputs(*this), std::move(mSchedule));
    // A refused calculation leaves no yearly sums.
    if (mSchedule.msgNum != 0) mSchedule.annual.clear();
    ++mVersion;
    return mSchedule.msgNum;
}

void MortgagePlan::clearSchedule() {
    if (mSchedule.graphPoints == 0) return;
    // The tables stay in place for the next calculation to fill; releaseSchedule replaces them.
    mSchedule.graphPoints = 0;
    ++mVersion;
}

void MortgagePlan::releaseSchedule() {
    mSchedule = ScheduleResult();
    ++mVersion;
}

MortgageFileRecord MortgagePlan::record() const {
    MortgageFileRecord r;
    r.principal = mPrincipal;
    r.rate = mRate;
    r.term = mTerm;
    r.compounding = mCompounding;
    r.frequency = mFrequency;
    // The file reader refuses an invalid date, so today stands in for one.
    r.firstPayDate = mFirstDate.isValid() ? mFirstDate : QDate::currentDate();
    r.showDates = mShowDates ? 1 : 0;
    r.daysChoice = mDaysChoice;
    r.tableMode = mTableMode;
    r.prePayCount = mAdditionalCount;
    r.mode = mMode;
    r.daysInYear = days().daysInYear;
    r.renewals = mRenewals;
    for (int i = 1; i <= std::min(mAdditionalYears, kScheduleYears); ++i) {
        r.prePayRows.emplace_back(mAdditional.at(i, PrePayColumn::Year),
                                  mAdditional.at(i, PrePayColumn::Amount));
    }
    return r;
}

void MortgagePlan::setRecord(const MortgageFileRecord& r) {
    mMode = r.mode;
    mPrincipal = r.principal;
    mRate = r.rate;
    mTerm = r.term;
    mCompounding = r.compounding;
    mFrequency = r.frequency;
    mFirstDate = r.firstPayDate;
    mShowDates = r.showDates == 1;
    mDaysChoice = r.daysChoice < 0 || r.daysChoice > 3 ? 0 : r.daysChoice;
    mTableMode = r.tableMode;
    mAdditionalYears = std::min(static_cast<int>(r.prePayRows.size()), kScheduleYears);
    mAdditionalCount = r.prePayCount;
    // Without this, rows beyond the new record would keep the former plan's amounts, and
    // scheduleInputs passes on all rows.
    mAdditional.clear();
    for (int i = 1; i <= mAdditionalYears; ++i) {
        mAdditional.at(i, PrePayColumn::Year) = r.prePayRows[static_cast<size_t>(i - 1)].first;
        mAdditional.at(i, PrePayColumn::Amount) = r.prePayRows[static_cast<size_t>(i - 1)].second;
    }
    mRenewals = r.renewals;
    // The old schedule belongs to the entries just replaced.
    mSchedule.graphPoints = 0;
    ++mVersion;
}

// Changing a value back by hand makes the plan count as saved again, as contents are compared and
// not versions.
bool MortgagePlan::isSaved() const { return holdsSameWork(record(), mSavedWork); }

void MortgagePlan::setSavedAs(const QString& path) {
    mFilePath = path;
    mSavedWork = record();
}

int MortgagePlan::fileKind() const { return isLoan() ? kFileKindLoan : kFileKindMortgage; }

int MortgagePlan::saveRefusal() const { return hasSchedule() ? 0 : kMsgNoRecords; }

int MortgagePlan::badNameMessage() const {
    return isLoan() ? kMsgBadLoanName : kMsgBadMortgageName;
}

bool MortgagePlan::readFile(const QString& path, QString* reason) {
    const MortgageFileRead read = readMortgageFile(path, mMode);
    if (!read.record) {
        if (reason != nullptr) *reason = read.reason;
        return false;
    }
    // setSavedAs copies the current entries as the saved work, so the record must be in place
    // first.
    setRecord(*read.record);
    setSavedAs(path);
    return true;
}

WriteOutcome MortgagePlan::saveFile(const QString& path) {
    const WriteOutcome outcome = writeMortgageFile(path, record());
    // After a failed write the path and the saved copy stay as they were, so unsaved changes still
    // show as unsaved.
    if (outcome.ok) setSavedAs(path);
    return outcome;
}

ScheduleInputs scheduleInputs(const MortgagePlan& plan) {
    ScheduleInputs in;
    in.principal = plan.principal();
    in.ratePercent = plan.ratePercent();
    in.termYears = plan.termYears();
    in.loan = plan.isLoan();
    in.everyPayment = plan.everyPayment();
    // The list texts become the engine's choices here.
    in.compounding = compoundingFromText(plan.compoundingText());
    in.frequency = frequencyFromText(plan.frequencyText());
    in.biweeklyFactor = plan.days().biweeklyFactor;
    in.weeklyFactor = plan.days().weeklyFactor;
    in.datesWanted = plan.showDates();
    if (in.datesWanted) in.firstDate = plan.firstPaymentDate();
    const MoneyTable& additional = plan.additionalPayments();
    // Rows beyond those shown are passed too; element 0 is left at its default.
    for (int y = 1; y <= kScheduleYears; ++y) {
        in.additional[static_cast<size_t>(y)] = {additional.at(y, PrePayColumn::Year),
                                                 additional.at(y, PrePayColumn::Amount)};
    }
    in.additionalCount = plan.additionalCount();
    in.renewals = plan.renewals();
    return in;
}
