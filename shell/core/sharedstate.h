#pragma once

#include <QString>
#include <vector>

#include "money.h"
#include "moneytable.h"
#include "personalsettings.h"

// The columns the graph window reads of each point's row: of GraphValues, and of the
// savings planner's ResultTable, whose year column is the label.
struct ChartColumn {
    enum : int { Label = 1, Value = 5 };
};

// GraphSource values of the planners that open the graph window.
constexpr int kGraphFromSavings = 1;
constexpr int kGraphFromBudget = 2;
constexpr int kGraphFromMortgage = 4;

// The values the windows talk through. The application owns one instance and
// hands it to every window; tests make a fresh one each. All start at 0 or empty.
struct SharedState {
    PersonalSettings settings;  // read from the settings file at every menu load
    int PageLen = 0;            // printable lines per page: 58 or 53

    // Window coordination.
    long WindowSizeClass = 0;  // 8670 when the container is taller than 8500 twips, else 6810
    int MortMode = 0;          // 1 mortgage, 2 personal loan
    int SubMode = 0;
    QString FirstPayDate;  // short date text of the first mortgage/loan payment
    int EditStarted = 0;
    int HelpOpen = 0;
    QString FilterText;
    int FilterDecimals = 0;

    // Dialog protocol.
    int MsgNum = 0;
    int YesNo = 0;         // question in, 6 = Yes out
    QString LastMortFile;  // the last mortgage (.UMD) file opened or saved in this run
    QString LastLoanFile;  // the same for personal loan (.ULD) files
    QString HeaderText;    // "1" = printout cancelled
    int RecNum = 0;        // 0 = cancelled
    int RecNumList = 0;    // 1 income, 2 expense
    int RecNumDelete = 0;
    QString InputValue;  // "" = cancelled
    int SelRow = 0;

    // The open planner's figures and the hand-over to the graph window.
    std::vector<Money> PlanInputs;
    MoneyTable ResultTable;
    int GraphPoints = 0;  // rows of the last successful calculation; 0 = none
    QString GraphTitle;
    int GraphSource = 0;  // 1 savings, 4 mortgage/loan, 0 none
    MoneyTable GraphValues;
    int PaymentsPerYear = 0;
    float YearsToFinal = 0.0F;
};

// Entry `index` of PlanInputs; 0 past the entries the open planner sized.
inline Money planInput(const std::vector<Money>& planInputs, size_t index) {
    return index < planInputs.size() ? planInputs[index] : Money();
}

// Empties the open planner's tables and hand-over values when its window closes.
inline void releasePlannerTables(SharedState& state) {
    state.ResultTable.release();
    state.GraphValues.release();
    state.PlanInputs.clear();
    state.GraphPoints = 0;
    state.GraphSource = 0;
    state.SubMode = 0;
}
