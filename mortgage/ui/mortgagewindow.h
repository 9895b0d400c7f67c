#pragma once

#include <optional>

#include "mortgagefile.h"
#include "mortgagestate.h"
#include "plancomparison.h"
#include "plannerwindow.h"
#include "savefilechoice.h"

class EntryBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The mortgage and loan window (`MortgageCalc`): five entries, seven result fields, the
// schedule grid or the Quick Help text, and the buttons of the window. MortMode decides
// between mortgage tables (1) and personal loan tables (2) when it opens.
class MortgageWindow : public PlannerWindow {
    Q_OBJECT
public:
    MortgageWindow(SharedState& state, PlannerHost& host, QWidget* parent = nullptr);

    MortgageState& mortgage() { return mMortgage; }
    // Runs the calculation and shows its results (the "&Calculate" button).
    void calculate() override;
    bool openNamedFile(const QString& path, QString* reason) override;

protected:
    QString helpText() const override;
    QString printJobName() const override;
    void printResults(Printer& printer, const PrintSettings& print) override;
    ChartPoints chartPoints() override;
    void blankResults() override;
    bool hasResults() const override { return mState.GraphPoints != 0; }
    void discardResults() override { mState.GraphPoints = 0; }
    void releaseTables() override;
    // Exit, Open and closing the container ask question 3 first when a schedule was
    // calculated from entries, days or additional payments not kept in a file.
    bool readyToLeave() override;
    QString captionFileName() const override;
    bool hasUnsavedWork() const override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    // The principal or the rate (MortgageInput) taken from its box, which is reformatted.
    void storeAmount(EntryBox* box, size_t input, QString (*shown)(const SharedState&));
    void storeTerm();
    void listPicked();
    void showSummary(bool rates, bool payment, bool schedule);
    void fillGrid();
    void setupGrid();
    void viewDates();
    void additionalPayments();
    void renewals();
    // Keeps the calculated plan as Plan A; message 15 when nothing is calculated.
    void keepPlanA();
    // Plan A and the calculated plan side by side; message 15 without either.
    void comparePlans();
    void daysInYear();
    void openFile();
    // Reads and shows the file `path` and calculates it; false, with the first fault
    // found, when the file is not one this window can show (nothing changes then).
    bool openPath(const QString& path, QString* reason);
    void showRecord(const MortgageFileRecord& record);
    // True when the schedule's file was written.
    bool saveFile(SaveTarget target = SaveTarget::Choose);
    bool saveWork() override { return saveFile(SaveTarget::OwnFile); }
    QString unsavedWorkName() const override;
    // LastMortFile or LastLoanFile, by the mode.
    QString& lastFileName();
    // The work of the window as a file holds it.
    MortgageFileRecord currentWork() const;
    // The work is what was last opened or saved now.
    void keepWork();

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

    MortgageState mMortgage;
    MortgageFileRecord mKeptWork;       // what was last opened or saved (at first: the opening)
    bool mLeft = false;                 // Exit has run: closing asks nothing more
    std::optional<PlanFigures> mPlanA;  // the plan kept to compare the current one with
    Snapshot mUndoBase;                 // the work as the last recorded change left it

    QLabel* mInDays = nullptr;
    QLabel* mPeriodicR = nullptr;
    QLabel* mNumPmtsYear = nullptr;
    QLabel* mEndMortYear = nullptr;
    QLabel* mInMonthPI = nullptr;
    QLabel* mAllPayments = nullptr;
    QLabel* mTotSavd = nullptr;
    QLabel* mLabel1 = nullptr;
    QLabel* mLabel2 = nullptr;
    QLabel* mLabel3 = nullptr;
    QLabel* mLabel8 = nullptr;
    QLabel* mLabel11 = nullptr;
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

// The factory the container uses for "Planning your &Mortgage" and "Planning your &Loans".
QWidget* createMortgageWindow(SharedState& state, PlannerHost& host);
