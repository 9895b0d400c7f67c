#pragma once

#include <QString>
#include <vector>

#include "money.h"
#include "moneytable.h"
#include "personalsettings.h"

// The columns of GraphValues that the mortgage planner's chart points are read from.
struct ChartColumn {
    enum : int { Label = 1, Value = 5 };
};

// The values the windows talk through. The application owns one instance and
// hands it to every window; tests make a fresh one each. All start at 0 or empty.
struct SharedState {
    PersonalSettings settings;  // read from the settings file at every menu load

    // Window coordination.
    int MortMode = 0;  // 1 mortgage, 2 personal loan
    int SubMode = 0;
    QString FirstPayDate;  // short date text of the first mortgage/loan payment

    // Dialog protocol.
    QString LastMortFile;  // the last mortgage (.UMD) file opened or saved in this run
    QString LastLoanFile;  // the same for personal loan (.ULD) files

    // The open planner's figures and the hand-over to the graph window.
    std::vector<Money> PlanInputs;
    MoneyTable ResultTable;
    int GraphPoints = 0;  // rows of the last successful calculation; 0 = none
    QString GraphTitle;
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
    state.SubMode = 0;
}
