#pragma once

#include "budgetwindow.h"
#include "graphsall.h"
#include "mortgagewindow.h"
#include "networthwindow.h"
#include "plannerhost.h"
#include "savingswindow.h"

// The planner windows the menu opens; an empty entry opens a stand-in window.
inline PlannerFactories plannerFactories() {
    PlannerFactories factories;
    factories.budget = createBudgetWindow;
    factories.savings = createSavingsWindow;
    factories.mortgage = createMortgageWindow;
    factories.loan = createLoanWindow;
    factories.netWorth = createNetWorthWindow;
    factories.graphs = createGraphsWindow;
    return factories;
}
