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
    SavingsWindow(SharedState& state, PlannerHost& host, QWidget* parent = nullptr);

    // The entries and the table of the last calculation.
    const SavingsPlan& plan() const { return mPlan; }
    // Shows the annual amount in its box as after an edit.
    void showAnnualAmount();

protected:
    void calculate() override;
    QString helpText() const override;
    QString printJobName() const override;
    void printResults(Printer& printer, const PrintSettings& print) override;
    int graphSource() const override { return kGraphFromSavings; }
    ChartPoints chartPoints() override;
    // Exit: the plan is let go with the shared values.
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
QWidget* createSavingsWindow(SharedState& state, PlannerHost& host);
