#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "amortization.h"
#include "money.h"
#include "moneytable.h"
#include "mortgagebasics.h"
#include "mortgagefile.h"
#include "plannerdocument.h"

// A mortgage or personal loan plan: the entries, the settings of the window and its dialogs,
// the additional payments and renewals, the schedule last calculated from them, and the file
// they were read from or saved to. The window owns one and every change goes through it; the
// commands build one from their options or a file. version() grows with every real change,
// so a view can tell whether what it shows is still current.
class MortgagePlan : public PlannerDocument {
public:
    // The plan a window of `mode` opens with: its opening entries, annual totals, no dates,
    // the first payment today, 365 days in the year, nothing calculated.
    explicit MortgagePlan(MortgageMode mode = MortgageMode::Mortgage);

    MortgageMode mode() const { return mMode; }
    bool isLoan() const { return mMode == MortgageMode::Loan; }

    // The entries.
    Money principal() const { return mPrincipal; }
    Money ratePercent() const { return mRate; }  // 10.125 means 10.125 %
    Money termYears() const { return mTerm; }    // a loan's months / 12, at four places
    void setPrincipal(Money principal);
    void setRatePercent(Money rate);
    void setTermYears(Money termYears);
    // The compounding and frequency list texts, leading blanks included.
    const QString& compoundingText() const { return mCompounding; }
    const QString& frequencyText() const { return mFrequency; }
    void setCompoundingText(const QString& text);
    void setFrequencyText(const QString& text);

    // The window's options and the settings of its dialogs.
    TableMode tableMode() const { return mTableMode; }
    bool everyPayment() const { return mTableMode == TableMode::EveryPayment; }
    void setTableMode(TableMode mode);
    bool showDates() const { return mShowDates; }
    void setShowDates(bool show);
    QDate firstPaymentDate() const { return mFirstDate; }
    void setFirstPaymentDate(const QDate& date);
    // 0: 365.25, 1: 365, 2: 364, 3: 363 days; any other choice is taken as 0.
    int daysChoice() const { return mDaysChoice; }
    DaysInYearRow days() const { return daysInYearRow(mDaysChoice); }
    void setDaysChoice(int choice);

    // The additional payments: rows 0 to 45 by PrePayColumn, the years the dialog showed
    // last (and a file holds), and the amounts above 0 when it was last closed.
    const MoneyTable& additionalPayments() const { return mAdditional; }
    int additionalYears() const { return mAdditionalYears; }
    int additionalCount() const { return mAdditionalCount; }
    // The dialog opening: the years are the term rounded (at most 45), and when year 1 holds
    // no amount the year numbers 1 to that go into the Year column.
    void openAdditionalPayments();
    // The amount of `year` (1 to 45), the year number beside it.
    void setAdditionalPayment(int year, Money amount);
    // The dialog's OK: the count is of the amounts above 0 in years 1 to `lastYear`.
    void acceptAdditionalPayments(int lastYear);
    // Amounts and years 0 and no count (the term changed, or Erase all when `keepYears`).
    void eraseAdditionalPayments(bool keepYears = false);

    // Rate changes by year, each year once.
    const std::vector<Renewal>& renewals() const { return mRenewals; }
    void setRenewals(std::vector<Renewal> renewals);

    // Calculates the schedule of the plan as it stands; returns its message (0: none).
    int calculate();
    // The last calculation, and whether it gave a schedule not cleared since.
    const ScheduleResult& schedule() const { return mSchedule; }
    bool hasSchedule() const { return mSchedule.msgNum == 0 && mSchedule.graphPoints != 0; }
    // The schedule no longer stands for the entries (its tables are kept for the next one).
    void clearSchedule();
    // The window leaves: the schedule and its tables are given back.
    void releaseSchedule();

    // The plan as a file holds it, and a read file put in its place (the mode included).
    // Putting one clears the schedule.
    MortgageFileRecord record() const;
    void setRecord(const MortgageFileRecord& record);

    // The file the plan was read from or last saved to; empty for none.
    const QString& filePath() const override { return mFilePath; }
    // True while the plan holds the same work as what it was last read from or saved to
    // (at first: what it opened with).
    bool isSaved() const;
    // The plan now is what `path` holds: read from it or written to it.
    void setSavedAs(const QString& path);
    int version() const { return mVersion; }

    // As the open/save flow sees it: the file kind of the mode; work is lost on leaving
    // when a schedule was calculated from entries no file holds; nothing calculated, nothing
    // to save; a file is read whole before it is put in place.
    int fileKind() const override;
    bool hasUnsavedWork() const override { return hasSchedule() && !isSaved(); }
    int saveRefusal() const override;
    int badNameMessage() const override;
    bool readFile(const QString& path, QString* reason) override;
    WriteOutcome saveFile(const QString& path) override;

private:
    template <typename T>
    void change(T& field, const T& value);

    MortgageMode mMode;
    Money mPrincipal;
    Money mRate;
    Money mTerm;
    QString mCompounding;
    QString mFrequency;
    TableMode mTableMode = TableMode::AnnualTotals;
    bool mShowDates = false;
    QDate mFirstDate;
    int mDaysChoice = 1;
    MoneyTable mAdditional;
    int mAdditionalYears = 0;
    int mAdditionalCount = 0;
    std::vector<Renewal> mRenewals;
    ScheduleResult mSchedule;
    QString mFilePath;
    MortgageFileRecord mSavedWork;
    int mVersion = 0;
};

// What the engine computes the schedule of the plan from.
ScheduleInputs scheduleInputs(const MortgagePlan& plan);
