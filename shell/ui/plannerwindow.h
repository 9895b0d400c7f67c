#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "editsession.h"
#include "filelock.h"
#include "messagebox.h"
#include "ownfile.h"
#include "personalsettings.h"
#include "plannerfiles.h"
#include "plannerhost.h"
#include "plannerundo.h"
#include "printsetup.h"

class EntryBox;
class Grid;
class PlannerDocument;
class Printer;
class QFileSystemWatcher;
class QKeyEvent;
class QPushButton;
class QuickHelpPanel;

// The base of every planner window: it owns the references to the personal settings and the
// container, the window's grid, its Quick Help panel and its button strip, and does once
// what every planner does the same way: ClearResults, the Quick Help toggle (keys typed
// into the panel are refused with a beep, Enter goes back to the first entry), refusing
// print and graph with messages 1 and 2 while nothing is calculated, storing an entry when
// it loses the focus, the Enter order, and leaving for the menu (the grid emptied before
// the planner's tables are released).
//
// A new planner subclasses it like this:
//   1. Its constructor passes the window's control name and builds the controls with
//      WindowControls (windowcontrols.h), in the order of its layout table:
//        - entry boxes, each given to addEntry() with the function that stores it;
//        - its grid, given to useGrid() (a planner with two grids or none may give none
//          and blank its own grids in blankResults());
//        - the buttons from a table of ButtonSpec given to addButtons(); a button whose
//          role is Calculate, QuickHelp, Print, Graph or Exit is wired to the base, an
//          Own button to its own handler (Open, Save, Year, ...);
//        - its Quick Help panel, given to useHelpPanel() once the buttons exist (a planner
//          whose help panel works otherwise overrides toggleHelp());
//        - setEnterOrder() with its boxes in their Enter order, the main button last.
//      A planner that keeps its document in files hands it to useDocument() (see
//      PlannerDocument) and gives its Open and Save buttons the roles Open and Save,
//      which run files().open() and files().save(); it shows an opened document in
//      showOpenedDocument().
//      Then it runs its load steps (tables sized, start values shown).
//   2. It supplies its calculation (calculate(), which starts with
//      clearResultsClosingHelp()), whether it has results to print or chart
//      (hasResults(), from its own document), its help text (helpText()), its printout
//      (printJobName(), printResults()) and, with a Graph button, its chart (chartPoints()).
//   3. Where its rules differ from the common ones it overrides a hook: blankResults()
//      for its own result fields, discardResults() for the results an edit makes
//      outdated, releaseTables() for its own tables (a planner with a document calls
//      files().letGo() there when the next window of its kind should offer no name),
//      disabledWhileHelpShown().
// A subclass that filters events itself passes what it does not take to
// PlannerWindow::eventFilter.
class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    // The part a button of the strip plays.
    // Open and Save go through the window's document (useDocument()).
    enum class Role { Calculate, QuickHelp, Print, Graph, Exit, Open, Save, Own };
    // The container's menu items that press a button of the strip (Open, Save and Print
    // press the button of that role, Close the Exit button, unless a button names them
    // itself).
    enum class Command { None, Open, Save, Print, PrintPreview, Close };
    // One button of the window's layout table (place in twips).
    struct ButtonSpec {
        const char* name;
        QString caption;
        int left;
        int top;
        int width;
        int height;
        Role role;
        std::function<void()> onClick = {};  // the handler of an Own button
        Command command = Command::None;     // the menu item that presses it
    };

    PlannerWindow(PersonalSettings& settings, PlannerHost& host, const char* objectName,
                  QWidget* parent = nullptr);
    ~PlannerWindow() override;

    // ClearResults: the result fields blanked and the edit session started; unless the help
    // text is shown, the grid blanked, the help closed (the edit session ended then) and
    // the results discarded.
    void clearResults();
    // Whether print and graph have something to show: the planner's last calculation, or
    // its records.
    virtual bool hasResults() const = 0;

    // Opens the data file `path`, named from outside the program (its command line, a
    // file manager), as if it had been chosen with Open. False, with the first fault
    // found in `reason`, when the file cannot be read or is not of this planner's kind:
    // then the window is left as it was and no message is shown (the caller shows
    // message 13). A planner that keeps no files answers false; one with a document opens
    // it through its files(). (Virtual for the container's tests, which stand in for a
    // planner.)
    virtual bool openNamedFile(const QString& path, QString* reason);

    // Whether the menu item `command` can act now: the button it presses is there, shown
    // and enabled. perform() presses it, as a click would; Print Preview presses the
    // Print button with the printout going to the preview instead of the printer.
    bool canPerform(Command command) const;
    void perform(Command command);

    // The window's undo history, which Edit > Undo and Redo act on.
    QUndoStack& undoStack() { return mUndo.stack(); }
    // The edit session of the window's entry boxes.
    EditSession& editSession() { return mEdit; }

Q_SIGNALS:
    // The data file `path` was opened or saved (for the list of recent files).
    void fileUsed(const QString& path);

protected:
    // What every planner supplies.
    virtual void calculate() = 0;
    virtual QString helpText() const = 0;
    // The name of the print job ("Mortgage Table", ...).
    virtual QString printJobName() const = 0;
    // Prints the results on an open job with the header the user typed and the user's
    // settings; print() has checked that there are results.
    virtual void printResults(Printer& printer, const PrintSettings& print) = 0;
    // The chart of the last calculation that the Graph button hands the graph window.
    virtual ChartPoints chartPoints() { return {}; }

    // Hooks, with what most planners do.
    // Blanks the planner's own result fields (the first step of ClearResults).
    virtual void blankResults() {}
    // Forgets that the results shown were calculated (the last step of ClearResults), so
    // that print and graph refuse until the next calculation.
    virtual void discardResults() {}
    // Quick Help shown or closed; closing runs ClearResults.
    virtual void toggleHelp();
    // Asked before Exit, Open and closing; false keeps the window as it is. Question 3
    // while hasUnsavedWork().
    bool readyToLeave();
    // The name of the data file the window shows (empty: none), and whether its work
    // differs from that file (or, without one, from what it opened with): both shown in
    // the container's caption. The document's file and its answer.
    QString captionFileName() const;
    bool hasUnsavedWork() const;
    // Exit: the planner's tables are released.
    virtual void releaseTables() {}
    // The controls disabled while Quick Help is shown: the Print and Graph buttons.
    virtual QList<QWidget*> disabledWhileHelpShown() const;

    // Building the window.
    EntryBox* addEntry(EntryBox* box, std::function<void()> store);
    QList<QPushButton*> addButtons(const std::vector<ButtonSpec>& specs);
    void useGrid(Grid* grid);
    void useHelpPanel(QuickHelpPanel* panel);
    // Enter in one of `order` moves the focus to the next; an entry box inside a
    // drop-down list counts as the list.
    void setEnterOrder(const QList<QWidget*>& order);
    void moveFocusOn(QWidget* from);
    // Tab and Shift+Tab go through `order` in turn.
    void setTabChain(const QList<QWidget*>& order);

    // ClearResults that closes the help text when it is shown: the first step of a
    // calculation.
    void clearResultsClosingHelp();

    // The shared commands.
    void print();
    void showGraph();
    void exitToMenu();
    // True when hasResults(); otherwise message `refusalMsgNum` is shown (print 1,
    // graph 2, save 15).
    bool resultsOrRefuse(int refusalMsgNum);
    // Shows message `msgNum` in the message window, naming `subject` where it names one.
    void report(int msgNum, const QString& subject = QString());
    // Question 3 about the work in memory, named by its file or else by unsavedWorkName():
    // true when the window may be left, because the work was saved (Save, and the save
    // went through) or let go (Don't Save); Cancel, Escape and closing the question keep
    // the window with its work.
    bool letUnsavedWorkGo();
    // Saves the work as the Save button does, but straight to the window's own file when
    // it has one; true when the file was written.
    bool saveWork();
    // The planner's document, kept in files through the shared open/save flow; handed
    // once, from the constructor. files() is that flow.
    void useDocument(PlannerDocument& document);
    PlannerFiles& files() const { return *mFiles; }
    // A file was read into the document: the planner shows it (its undo history is
    // started afresh after this).
    virtual void showOpenedDocument() {}
    // Open chose a file that could not be read (message 13 has said why).
    virtual void openFailed() {}
    // Closing the window (its close box, the container) leaves the document as Exit does,
    // asking question 3 first; a window without a document just closes.
    void closeEvent(QCloseEvent* event) override;
    // What question 3 calls work that has no file yet ("The budget").
    virtual QString unsavedWorkName() const { return QStringLiteral("The work"); }
    // The container's caption: `caption` ("Mortgage Tables"), then " - " and the file's
    // name (or "Untitled") when a file is open or the work is unsaved, with "*" after it
    // while it is unsaved. Planners call refreshCaption when either may have changed.
    void setPlannerCaption(const QString& caption);
    void refreshCaption();

    // Each change to the window's document is recorded here (see PlannerUndo); while an
    // entry box has text of its own to undo, the undo keys are the box's.
    PlannerUndo& undo() { return mUndo; }

    Grid* grid() const { return mGrid; }
    QuickHelpPanel* helpPanel() const { return mHelpPanel; }
    // The first button of `role`; nullptr when the window has none.
    QPushButton* button(Role role) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    PersonalSettings& mSettings;
    PlannerHost& mHost;

private:
    friend class PlannerFiles;

    // The data file the window last opened or saved (files() assigns it the path after
    // each open and save). While the window shows it, a change someone else makes to it
    // on disk is said once, with the offer to open it again, and a lock beside it tells
    // other running copies that it is open here.
    OwnFile mOwnFile;
    // Asked before files() reads `path`: when another running copy has it open, question
    // 7 names that copy; false when the user answers No (the window then stays as it
    // was, and nothing more is said).
    bool mayOpenFile(const QString& path);

    void clearResultsAndHelp(bool closeHelp);
    bool helpKey(QKeyEvent* key);
    // Whether the box, not the window's history, takes the undo or redo key `key`.
    static bool boxTakesUndoKey(const EntryBox* box, const QKeyEvent* key);
    void watchOwnFile();
    void ownFileChangedOnDisk();

    PlannerUndo mUndo;
    EditSession mEdit;
    bool mPreviewNext = false;  // the next print() shows the preview
    QString mCaption;           // the planner's own part of the container's caption
    Grid* mGrid = nullptr;
    QuickHelpPanel* mHelpPanel = nullptr;
    QList<EntryBox*> mEntries;
    QList<QWidget*> mEnterOrder;
    // The button the menu item presses, or null.
    QPushButton* commandButton(Command command) const;

    std::vector<std::pair<Role, QPushButton*>> mButtons;
    std::vector<std::pair<Command, QPushButton*>> mCommandButtons;
    QFileSystemWatcher* mDiskWatch = nullptr;
    DataFileLock mLock;
    bool mDiskCheckWaiting = false;  // a check waits for a dialog to close
    std::unique_ptr<PlannerFiles> mFiles;
    bool mLeft = false;  // left by Exit: closing asks nothing more
};
