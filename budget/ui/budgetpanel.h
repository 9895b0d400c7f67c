#pragma once

#include <QObject>

#include "budget.h"
#include "budgetentries.h"
#include "budgetrefresh.h"
#include "editsession.h"
#include "grid.h"

class EntryBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class WindowControls;

// The names and captions of one side of the budget window.
struct BudgetPanelSpec {
    BudgetList list;
    int left;  // twips from the window's left edge
    const char* frame;
    const char* frameCaption;
    const char* headingNames[4];
    const char* headings[4];
    const char* boxNames[4];
    const char* addName;
    const char* addCaption;
    const char* whatIfName;
    const char* whatIfCaption;
    const char* deleteName;
    const char* deleteCaption;
    const char* addChangedName;
    const char* grid;
    const char* gridHeadings[4];
    const char* totalCaptionName;
    const char* totalCaption;
    const char* totalName;
    const char* totalBudgetedName;
};

// The income side and the expense side.
const BudgetPanelSpec& incomePanelSpec();
const BudgetPanelSpec& expensePanelSpec();

// One side of the budget window: the frame, the four entry boxes under their headings,
// the record buttons, the grid of records and its totals line. It keeps the store rule
// of its boxes and empties an amount box clicked into; the window wires the boxes and
// runs the buttons.
class BudgetPanel : public QObject {
    Q_OBJECT
public:
    BudgetPanel(EditSession& edit, const BudgetPanelSpec& layout, WindowControls& controls,
                QWidget* window);

    BudgetList list() const { return mSpec.list; }
    // The controls in their keyboard order.
    QList<QWidget*> tabOrder() const;
    // The boxes in their Enter order, then the button Enter in the last box goes to: Add,
    // or Add Changed Record in change mode.
    QList<QWidget*> enterOrder() const;
    // The store rule of a box the user leaves: once the edit session started, the session
    // ends and an amount or payments box stores its figure in the panel's entry and shows
    // it formatted.
    void store(BudgetBox box);
    // The figures the boxes stored last, per payment: what Add and Add Changed Record take.
    const BudgetEntry& entry() const { return mEntry; }
    void setEntry(const BudgetEntry& entry) { mEntry = entry; }

    EntryBox* box(BudgetBox box) const;
    QPushButton* addButton() const { return mAdd; }
    QPushButton* whatIfButton() const { return mWhatIf; }
    QPushButton* deleteButton() const { return mDelete; }
    QPushButton* addChangedButton() const { return mAddChanged; }
    Grid* grid() const { return mGrid; }

    // The description and the payments box as the user left them.
    QString description() const;
    QString paymentsText() const;

    // Change mode: only Add Changed Record shown, over the three record buttons.
    void setChangeMode(bool on);
    bool inChangeMode() const;
    // Shows a record loaded for change in the four boxes and holds its entry.
    void showRecord(const RecordForChange& record);
    void emptyBoxes();
    // Grid rows, cells and the totals line from the list's records and the refresh's
    // figures; the grid reads `records` as it paints, so they must outlive the showing.
    // With the gaps shown, each record's difference and its share of `annualIncome` too.
    void showList(const std::vector<BudgetRecord>& records, const BudgetListFigures& figures,
                  int divisor, Money annualIncome = Money());
    // The grid's difference and share columns, after the budgeted column; hidden at first.
    void setGapsShown(bool shown);
    // Focus to the description box.
    void focusDescription();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupGrid();
    // Sets a box's text; its length limit grows for a longer figure and returns to the
    // typing limit with a shorter text.
    void showText(int index, const QString& text);

    EditSession& mEdit;
    const BudgetPanelSpec& mSpec;
    BudgetEntry mEntry;
    QGroupBox* mFrame = nullptr;
    EntryBox* mBoxes[4] = {};
    int mTypingLimits[4] = {32767, 32767, 32767, 32767};  // characters the user may type
    QPushButton* mAdd = nullptr;
    QPushButton* mWhatIf = nullptr;
    QPushButton* mDelete = nullptr;
    QPushButton* mAddChanged = nullptr;
    Grid* mGrid = nullptr;
    QLabel* mTotalCaption = nullptr;
    QLabel* mTotal = nullptr;
    QLabel* mTotalBudgeted = nullptr;
    // The grid's columns, the difference and the share last.
    std::vector<Grid::Column> mColumns;
};
