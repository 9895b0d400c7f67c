#pragma once

#include <array>

#include <QWidget>

#include "plannerhost.h"
#include "savingsdisplay.h"
#include "sharedstate.h"

class EntryBox;
class Grid;
class QComboBox;
class QuickHelpPanel;
class QPushButton;

// The savings and investment growth window (SavingsCalc): six entries, the
// year-by-year table, Quick Help, and the way to the year dialog, the printout
// and the graph.
class SavingsWindow : public QWidget {
    Q_OBJECT
public:
    SavingsWindow(SharedState& state, PlannerHost& host, QWidget* parent = nullptr);

    // Shows the annual amount (PlanInputs 2) in its box as after an edit.
    void showAnnualAmount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        SavingsBox box;
        size_t index;  // PlanInputs index
        QComboBox* combo;
        EntryBox* edit;
    };

    void buildControls();
    void load();
    void setupGrid();
    Entry& entryFor(QObject* watched);
    bool entryKey(Entry& entry, QKeyEvent* key);
    bool helpKey(QKeyEvent* key);
    void moveFocusOn(const Entry& entry);
    void storeEntry(Entry& entry);
    void clearResults();
    void calculate();
    void showRows();
    void toggleHelp();
    void print();
    void showGraph();
    void openYearDialog();
    void exitToMenu();

    SharedState& mState;
    PlannerHost& mHost;
    std::array<Entry, 6> mEntries;
    Grid* mGrid = nullptr;
    QuickHelpPanel* mHelpText = nullptr;
    QPushButton* mYear = nullptr;
    QPushButton* mExit = nullptr;
    QPushButton* mPrinter = nullptr;
    QPushButton* mGraphs = nullptr;
    QPushButton* mHelp = nullptr;
    QPushButton* mCalc = nullptr;
};

// The savings window for the container (PlannerFactories::savings).
QWidget* createSavingsWindow(SharedState& state, PlannerHost& host);
