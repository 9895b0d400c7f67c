#pragma once

#include <array>

#include "plannerwindow.h"
#include "worthdocument.h"
#include "worthsheet.h"
#include "worthtyping.h"

class Grid;
class QLabel;
class QPushButton;

// The net worth window (`NetWorthCalc`): the assets sheet on the left and the liabilities
// sheet on the right, each a grid typed into directly, with a button under it to insert
// a blank line; the net worth, the pending-changes note, and the window's buttons. The
// sheets, their calculation and their typing rules live in the net worth core; this
// window turns the grids' keys and the buttons into those operations and shows the
// result.
class NetWorthWindow : public PlannerWindow {
    Q_OBJECT
public:
    NetWorthWindow(PersonalSettings& settings, PlannerHost& host, QWidget* parent = nullptr);

    const NetWorthStatement& statement() const { return mDocument.statement(); }
    // The statement with its file and whether it is saved.
    const NetWorthDocument& document() const { return mDocument; }

protected:
    // Calculate (`NCalc`): the sheets calculated and shown; a statement edited since it was
    // opened or saved counts as changed until it is saved.
    void calculate() override;
    QString helpText() const override;
    QString printJobName() const override;
    void printResults(Printer& printer, const PrintSettings& print) override;
    // The statement prints even with both sheets empty.
    bool hasResults() const override { return true; }
    // The help panel closes itself when it loses the focus (see the window's file).
    void toggleHelp() override;
    void releaseTables() override;
    // An opened statement is shown calculated.
    void showOpenedDocument() override { showCalculated(); }
    // Printing stays possible while the help is read.
    QList<QWidget*> disabledWhileHelpShown() const override { return {}; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One sheet on screen: its grid, its insert button and where it is typed into.
    struct SheetView {
        explicit SheetView(WorthSide sheetSide) : side(sheetSide) {}
        WorthSide side;
        Grid* grid = nullptr;
        QPushButton* insert = nullptr;
        WorthCursor cursor;
    };

    void buildControls();
    void load();
    // The net worth label as wide as its text and 300 twips high.
    void sizeNetLabel();
    // Both sheets compacted and totalled, the grids and the net worth shown again.
    void showCalculated();
    void refill(SheetView& view);
    void cellChanged(SheetView& view, int row, int column);
    void keyPressed(SheetView& view, int qtKey);
    void typeKey(SheetView& view, QChar key);
    void edited();
    // Insert blank line: the line asked for, then the sheet calculated again.
    void insertLine(SheetView& view);
    // Records the change `text` made to the statement since `before`; `run` joins it to
    // the change before it of the same run.
    void recordChange(const QString& text, NetWorthStatement before, int run = -1);
    // Undo and redo: the statement shown as an opened one is.
    void restore(const NetWorthStatement& statement);
    QString unsavedWorkName() const override { return QStringLiteral("The net worth statement"); }

    NetWorthDocument mDocument;
    std::array<SheetView, 2> mSheets{SheetView(WorthSide::Assets),
                                     SheetView(WorthSide::Liabilities)};
    QLabel* mNet = nullptr;
    QLabel* mNetInfo = nullptr;
    bool mHelpClosed = false;  // the help panel closed itself; the next click only notes it
    int mTypingRun = 0;        // the keys typed into one cell, undone together
};

// The net worth window for the container (PlannerFactories::netWorth).
QWidget* createNetWorthWindow(PersonalSettings& settings, PlannerHost& host);
