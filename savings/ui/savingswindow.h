#pragma once

#include <array>

#include "growthengine.h"
#include "plannerwindow.h"
#include "savingsdisplay.h"

class EntryBox;
class QComboBox;
class QPushButton;

// The savings and investment growth window (SavingsCalc): six entries, the
// year-by-year table, Quick Help, and the way to the year dialog, the printout
// and the graph.
class SavingsWindow : public PlannerWindow {
    Q_OBJECT
public:
    SavingsWindow(PersonalSettings& settings, PlannerHost& host, QWidget* parent = nullptr);

    // The entries and the table of the last calculation.
    const SavingsPlan& plan() const { return mPlan; }
    // The years of the calculation the window shows; 0 while it shows none.
    int resultYears() const { return mPlan.years; }
    bool hasResults() const override { return mPlan.years != 0; }
    // Shows the annual amount in its box as after an edit.
    void showAnnualAmount();

protected:
    void calculate() override;
    QString helpText() const override;
    QString printJobName() const override;
    void printResults(Printer& printer, const PrintSettings& print) override;
    ChartPoints chartPoints() override;
    void discardResults() override { mPlan.years = 0; }
    // Exit: the plan is let go.
    void releaseTables() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        SavingsBox box;
        QComboBox* combo;
        EntryBox* edit;
    };

    void buildControls();
    void load();
    void setupGrid();
    bool entryKey(Entry& entry, QKeyEvent* key);
    void storeEntry(Entry& entry);
    void showRows();
    void openYearDialog();
    // Records the change `text` made to the entries since `before`.
    void recordChange(const QString& text, GrowthInputs before);
    // Undo and redo: the entries shown as stored, the results blanked as after an edit.
    void restore(const GrowthInputs& inputs);

    SavingsPlan mPlan;
    std::array<Entry, 6> mEntries;
};

// The savings window for the container (PlannerFactories::savings).
QWidget* createSavingsWindow(PersonalSettings& settings, PlannerHost& host);
