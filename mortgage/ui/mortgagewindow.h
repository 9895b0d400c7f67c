#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "mortgagefile.h"
#include "mortgageplan.h"
#include "plancomparison.h"
#include "plannerwindow.h"

class EntryBox;
class MortgageSummaryFields;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The captions of the dates button: what a click on it shows next.
inline const QString kViewDates = QStringLiteral("&View Payment dates");
inline const QString kViewNumbers = QStringLiteral("&View Payment No.");

// The mortgage and loan window (`MortgageCalc`): five entries, seven result fields, the
// schedule grid or the Quick Help text, and the buttons of the window, over the plan it
// owns. The plan's mode, given when it opens, decides between mortgage and personal loan
// tables.
class MortgageWindow : public PlannerWindow {
    Q_OBJECT
public:
    // `opening` is the plan it opens with, as MortgagePlan(mode) makes it (its first payment
    // today, unless it was given another day).
    MortgageWindow(PersonalSettings& settings, PlannerHost& host, MortgagePlan opening,
                   QWidget* parent = nullptr);
    ~MortgageWindow() override;

    MortgagePlan& plan() { return mPlan; }
    const MortgagePlan& plan() const { return mPlan; }
    // Runs the calculation and shows its results (the "&Calculate" button).
    void calculate() override;

protected:
    QString helpText() const override;
    QString printJobName() const override;
    void printResults(Printer& printer, const PrintSettings& print) override;
    ChartPoints chartPoints() override;
    void blankResults() override;
    void discardResults() override;
    bool hasResults() const override { return mPlan.hasSchedule(); }
    void releaseTables() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    // The principal or the rate taken from its box: `store` puts the amount into the plan
    // and gives the box's text for it.
    void storeAmount(EntryBox* box, const QString& change,
                     const std::function<QString(Money)>& store);
    void storeTerm();
    void listPicked();
    void viewDates();
    void additionalPayments();
    void renewals();
    // Keeps the calculated plan as Plan A; message 15 when nothing is calculated.
    void keepPlanA();
    // Plan A and the calculated plan side by side; message 15 without either.
    void comparePlans();
    void daysInYear();
    // An opened file is shown and calculated.
    void showOpenedDocument() override;
    // A file of the mode that could not be read is not offered again.
    void openFailed() override { files().letGo(); }
    // `record` put into the plan and shown; showPlan() shows the plan in the entries.
    void showRecord(const MortgageFileRecord& record);
    void showPlan();
    QString unsavedWorkName() const override;

    // The work as the undo history keeps it, and whether a schedule was shown for it. Two
    // are the same when they hold the same work.
    struct Snapshot {
        MortgageFileRecord work;
        bool calculated = false;
        bool operator==(const Snapshot& other) const { return holdsSameWork(work, other.work); }
    };
    Snapshot snapshot() const;
    // Records the change `text` made since the last one (if it changed the work).
    void noteChange(const QString& text);
    // Undo and redo: the work shown as an opened file is, and calculated again when it was
    // calculated or a schedule is shown now.
    void restore(const Snapshot& earlier);

    MortgagePlan mPlan;
    std::optional<PlanFigures> mPlanA;  // the plan kept to compare the current one with
    Snapshot mUndoBase;                 // the work as the last recorded change left it

    std::unique_ptr<MortgageSummaryFields> mSummary;
    QLabel* mLabel1 = nullptr;
    QLabel* mLabel2 = nullptr;
    QLabel* mLabel3 = nullptr;
    EntryBox* mInPrincipal = nullptr;
    QComboBox* mInRate = nullptr;
    EntryBox* mRateBox = nullptr;
    QComboBox* mInTerm = nullptr;
    EntryBox* mTermBox = nullptr;
    QComboBox* mComperiod = nullptr;
    QComboBox* mFreqPmt = nullptr;
    QPushButton* mDateNumber = nullptr;
    QRadioButton* mOption1 = nullptr;
    QRadioButton* mOption2 = nullptr;
};

// The factories the container uses for "Planning your &Mortgage" and "Planning your &Loans".
QWidget* createMortgageWindow(PersonalSettings& settings, PlannerHost& host);
QWidget* createLoanWindow(PersonalSettings& settings, PlannerHost& host);
