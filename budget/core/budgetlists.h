#pragma once

// The two record lists of the budget, as the window's panels and the files number them.
enum class BudgetList { Income = 1, Expense = 2 };

// Records a list holds at most.
constexpr int kBudgetCapacity = 500;
