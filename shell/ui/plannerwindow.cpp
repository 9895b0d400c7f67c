/*
 * Carries out the shared behaviour of a planner window: wiring entry boxes and buttons, clearing
 * results, printing, help, the caption, and leaving with unsaved work. A subclass registers its
 * controls through addEntry(), addButtons(), useGrid() and useHelpPanel(); their signals then come
 * back here, and the base calls the subclass's hooks at the right moments. Menu commands take the
 * same path, because perform() clicks the button registered for the command. Document work goes
 * through mFiles, which stays null in a planner without files, so the functions that can run
 * without a document test it first. Closing and exiting share readyToLeave() and mLeft, so the
 * tables are released once.
 */
#include "plannerwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <utility>

#include "entrybox.h"
#include "grid.h"
#include "messages.h"
#include "plannerdocument.h"
#include "printerheaderinput.h"
#include "printjob.h"
#include "printpreview.h"
#include "quickhelppanel.h"
#include "waitcursor.h"
#include "windowcontrols.h"

PlannerWindow::PlannerWindow(PersonalSettings& settings, PlannerHost& host, const char* objectName,
                             QWidget* parent)
    : QWidget(parent), mSettings(settings), mHost(host) {
    setObjectName(QString::fromLatin1(objectName));
    // Runs whenever mOwnFile reports a change, so the disk watch and the lock follow the file the
    // window shows.
    mOwnFile.setOnChange([this] { watchOwnFile(); });
}

PlannerWindow::~PlannerWindow() = default;

void PlannerWindow::useDocument(PlannerDocument& document) {
    // The lambda below keeps a reference to the document, which must therefore live as long as the
    // undo stack can signal. The stack's own destruction does not reach it, since PlannerUndo's
    // destructor blocks the signals.
    mFiles = std::make_unique<PlannerFiles>(*this, document);
    // Undo back to (or away from) the state last opened or saved.
    connect(&mUndo.stack(), &QUndoStack::cleanChanged, this, [this, &document](bool clean) {
        document.setSaved(clean);
        refreshCaption();
    });
}

QString PlannerWindow::captionFileName() const {
    return mFiles ? mFiles->document().fileName() : QString();
}

bool PlannerWindow::hasUnsavedWork() const { return mFiles && mFiles->document().hasUnsavedWork(); }

// The question is asked only when there is unsaved work; otherwise the window may be left at once.
bool PlannerWindow::readyToLeave() { return !hasUnsavedWork() || letUnsavedWorkGo(); }

bool PlannerWindow::saveWork() { return mFiles && mFiles->save(SaveTarget::OwnFile); }

void PlannerWindow::closeEvent(QCloseEvent* event) {
    // After exitToMenu() mLeft is already set, so the close that follows neither asks again nor
    // releases the tables a second time. An ignored event keeps the window open with its work.
    if (mFiles && !mLeft) {
        if (!readyToLeave()) {
            event->ignore();
            return;
        }
        releaseTables();
        mLeft = true;
    }
    QWidget::closeEvent(event);
}

void PlannerWindow::watchOwnFile() {
    if (mDiskWatch == nullptr) {
        mDiskWatch = new QFileSystemWatcher(this);
        connect(mDiskWatch, &QFileSystemWatcher::fileChanged, this,
                &PlannerWindow::ownFileChangedOnDisk);
    }
    // Qt drops a file from the watch once it is removed or renamed, so the list can be empty here
    // even though a path was added earlier. Qt prints a warning when removePaths() gets an empty
    // list.
    if (const QStringList watched = mDiskWatch->files(); !watched.isEmpty())
        mDiskWatch->removePaths(watched);
    // A save replaces the file by another one: the watch follows the name.
    if (!mOwnFile.isEmpty()) mDiskWatch->addPath(mOwnFile.path());
    // Opened anyway while another copy holds its lock: that copy keeps it.
    mLock.take(mOwnFile.path());
}

bool PlannerWindow::mayOpenFile(const QString& path) {
    const QString holder = mLock.otherHolder(path);
    if (holder.isEmpty()) return true;
    // The subject joins file name and holder: for "/data/loan.dat" held by "desk2" it is "loan.dat
    // (desk2)".
    return askQuestion(kAskOpenFileInUse,
                       QFileInfo(path).fileName() + QStringLiteral(" (") + holder + u')');
}

void PlannerWindow::ownFileChangedOnDisk() {
    // Comes before any return below: if the file was replaced, Qt no longer watches it, and later
    // changes would go unnoticed.
    watchOwnFile();
    // Never over another dialog (asked once it closes), and only by a window on screen.
    if (QApplication::activeModalWidget() != nullptr) {
        // Several change signals during one dialog lead to a single pending timer. The flag is
        // cleared before the new check, so that if a dialog is still open the check can arm the
        // timer again, every 500 ms until none is.
        if (!mDiskCheckWaiting) {
            mDiskCheckWaiting = true;
            QTimer::singleShot(500, this, [this] {
                mDiskCheckWaiting = false;
                ownFileChangedOnDisk();
            });
        }
        return;
    }
    // The order matters: a hidden window returns before takeUntoldChange() is called, so it does
    // not use up the change without telling the user.
    if (!isVisible() || !mOwnFile.takeUntoldChange()) return;
    // A copy, because opening the file assigns mOwnFile again while the path is still needed for
    // the failure message.
    const QString path = mOwnFile.path();
    if (!askQuestion(kAskReloadChangedFile, QFileInfo(path).fileName())) return;
    QString reason;
    if (!openNamedFile(path, &reason)) {
        showReadFailure(path, reason);
    }
}

void PlannerWindow::clearResults() { clearResultsAndHelp(false); }

void PlannerWindow::clearResultsClosingHelp() { clearResultsAndHelp(true); }

// Typing in a box while the help is shown stops halfway: the result fields are blanked and the
// edit session runs, but the results are not discarded. Closing the help goes through the whole
// sequence.
void PlannerWindow::clearResultsAndHelp(bool closeHelp) {
    blankResults();
    mEdit.start();
    const bool helpShown = mHelpPanel != nullptr && mHelpPanel->isShown();
    if (helpShown && !closeHelp) return;  // the help text stays; the hidden grid is untouched
    // Also called when the panel is not shown; its answer alone decides whether the edit session
    // just started is ended again.
    if (mHelpPanel != nullptr && mHelpPanel->closeAndBlank()) mEdit.end();
    discardResults();
    refreshCaption();
}

bool PlannerWindow::letUnsavedWorkGo() {
    const QString name = captionFileName();
    switch (askToSaveChanges(name.isEmpty() ? unsavedWorkName() : name)) {
        case SaveAnswer::Save:
            // A save that fails or is given up returns false, which keeps the window and its work.
            return saveWork();
        case SaveAnswer::DontSave:
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

void PlannerWindow::setPlannerCaption(const QString& caption) {
    mCaption = caption;
    refreshCaption();
}

void PlannerWindow::refreshCaption() {
    // Until setPlannerCaption() has given a text, the container's title is left alone.
    if (mCaption.isEmpty()) return;
    const QString name = captionFileName();
    const bool unsaved = hasUnsavedWork();
    QString caption = mCaption;
    // With the caption "Loan": no file and nothing unsaved gives "Loan", unsaved work without a
    // file "Loan - Untitled*", a saved file "Loan - a.dat", and the same file after a change "Loan
    // - a.dat*".
    if (!name.isEmpty() || unsaved) {
        caption += QStringLiteral(" - ") + (name.isEmpty() ? QStringLiteral("Untitled") : name);
    }
    if (unsaved) caption += u'*';
    mHost.setTitle(caption);
}

bool PlannerWindow::openNamedFile(const QString& path, QString* reason) {
    if (mFiles) return mFiles->openNamed(path, reason);
    if (reason != nullptr) *reason = QStringLiteral("this planner keeps no files");
    return false;
}

void PlannerWindow::toggleHelp() {
    // The panel is used without a null test, so a window with a Quick Help button must have called
    // useHelpPanel() or override this method.
    if (mHelpPanel->isShown()) {
        clearResultsClosingHelp();  // closing blanks the results: they must be calculated again
        return;
    }
    mHelpPanel->showHelp(helpText());
}

QList<QWidget*> PlannerWindow::disabledWhileHelpShown() const {
    QList<QWidget*> disabled;
    for (QPushButton* b : {button(Role::Print), button(Role::Graph)}) {
        if (b != nullptr) disabled.append(b);
    }
    return disabled;
}

EntryBox* PlannerWindow::addEntry(EntryBox* box, std::function<void()> store) {
    mEntries.append(box);
    connect(box, &EntryBox::userEdited, this, &PlannerWindow::clearResults);
    connect(box, &EntryBox::enterPressed, this, [this, box] { moveFocusOn(box); });
    // The clipboard is left alone: pasted text passes the key rules like typed text.
    connect(box, &EntryBox::editEnded, this, std::move(store));
    // Lets eventFilter() see the box's keys before the box does, which the Delete and undo rules
    // there depend on.
    box->installEventFilter(this);
    return box;
}

QList<QPushButton*> PlannerWindow::addButtons(const std::vector<ButtonSpec>& specs) {
    WindowControls c(this);
    QList<QPushButton*> made;
    for (const ButtonSpec& entry : specs) {
        QPushButton* b =
            c.button(entry.caption, entry.name, entry.left, entry.top, entry.width, entry.height);
        b->setAutoDefault(true);  // Enter presses the button that has the focus
        mButtons.emplace_back(entry.role, b);
        // A command named in the table wins over the one the role implies. An Own button with
        // Command::Open, for instance, answers the Open menu item, while a Graph button that names
        // none is not registered for any item.
        const Command command = entry.command != Command::None ? entry.command
                                : entry.role == Role::Open     ? Command::Open
                                : entry.role == Role::Save     ? Command::Save
                                : entry.role == Role::Print    ? Command::Print
                                : entry.role == Role::Exit     ? Command::Close
                                                               : Command::None;
        if (command != Command::None) mCommandButtons.emplace_back(command, b);
        made.append(b);
        switch (entry.role) {
            case Role::Calculate:
                connect(b, &QPushButton::clicked, this, [this] { calculate(); });
                break;
            case Role::QuickHelp:
                connect(b, &QPushButton::clicked, this, [this] { toggleHelp(); });
                break;
            case Role::Print:
                connect(b, &QPushButton::clicked, this, &PlannerWindow::print);
                break;
            case Role::Graph:
                connect(b, &QPushButton::clicked, this, &PlannerWindow::showGraph);
                break;
            case Role::Exit:
                connect(b, &QPushButton::clicked, this, &PlannerWindow::exitToMenu);
                break;
            case Role::Open:
                // files() dereferences mFiles, so a window with an Open or Save button must have
                // called useDocument() before the button can be clicked.
                connect(b, &QPushButton::clicked, this, [this] { files().open(); });
                break;
            case Role::Save:
                connect(b, &QPushButton::clicked, this, [this] { files().save(); });
                break;
            case Role::Own:
                if (entry.onClick) connect(b, &QPushButton::clicked, this, entry.onClick);
                break;
        }
    }
    return made;
}

QPushButton* PlannerWindow::button(Role role) const {
    for (const auto& [r, b] : mButtons) {
        if (r == role) return b;
    }
    return nullptr;
}

QPushButton* PlannerWindow::commandButton(Command command) const {
    // The preview has no button of its own; perform() passes the difference on in mPreviewNext.
    if (command == Command::PrintPreview) command = Command::Print;
    for (const auto& [c, b] : mCommandButtons) {
        if (c == command) return b;
    }
    return nullptr;
}

bool PlannerWindow::canPerform(Command command) const {
    const QPushButton* b = commandButton(command);
    // isVisibleTo() ignores whether the window itself is on screen and asks only whether the
    // button is hidden within it. Since Print is disabled while the help is shown, its menu items
    // are refused then too.
    return b != nullptr && b->isEnabled() && b->isVisibleTo(this);
}

void PlannerWindow::perform(Command command) {
    if (!canPerform(command)) return;
    mPreviewNext = command == Command::PrintPreview;
    // click() runs the handlers before it returns, so print() finds the flag set. The reset
    // afterwards covers a button whose handler never reaches print(). The window must still exist
    // at that point, so the host may not delete it inside exitToMenu().
    commandButton(command)->click();
    mPreviewNext = false;
}

void PlannerWindow::useGrid(Grid* grid) { mGrid = grid; }

void PlannerWindow::useHelpPanel(QuickHelpPanel* panel) {
    mHelpPanel = panel;
    // The button, the grid and the list are looked up now and not again: call this after useGrid()
    // and addButtons(), or the panel gets null pointers and an empty list.
    panel->attach(button(Role::QuickHelp), mGrid, disabledWhileHelpShown());
    panel->installEventFilter(this);
}

void PlannerWindow::setEnterOrder(const QList<QWidget*>& order) { mEnterOrder = order; }

void PlannerWindow::setTabChain(const QList<QWidget*>& order) {
    // Links neighbours only: three widgets make two links, and a list of one or none makes no
    // link.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void PlannerWindow::moveFocusOn(QWidget* from) {
    qsizetype at = mEnterOrder.indexOf(from);
    // The text box of a drop-down list is not in the order itself, but its parent is. In the order
    // A, list, B, Enter in the list's box finds the list at 1 and moves to B. After the last
    // widget, or from an unknown one, the focus stays.
    if (at < 0 && from->parentWidget() != nullptr) at = mEnterOrder.indexOf(from->parentWidget());
    if (at >= 0 && at + 1 < mEnterOrder.size()) {
        mEnterOrder[at + 1]->setFocus(Qt::TabFocusReason);
    }
}

void PlannerWindow::print() {
    // Taken and cleared before any return, so a refused or cancelled preview cannot turn the next
    // printout into one.
    const bool preview = std::exchange(mPreviewNext, false);
    if (!resultsOrRefuse(kMsgNoPrintData)) return;
    const std::optional<QString> header = askPrintHeader();
    if (!header) return;
    const PrintSettings settings = printSettings(*header, mSettings);
    if (preview) {
        // The callback holds a reference to the local settings, so it may be called only until
        // print() returns.
        previewPrintout(printJobName(),
                        [this, &settings](Printer& pages) { printResults(pages, settings); });
        return;
    }
    std::unique_ptr<Printer> printer = startPrintJob(printJobName());
    if (!printer) return;
    WaitCursor busy;
    printResults(*printer, settings);
}

void PlannerWindow::showGraph() {
    if (!resultsOrRefuse(kMsgNoGraphData)) return;
    mHost.openGraph(chartPoints());
}

void PlannerWindow::exitToMenu() {
    if (!readyToLeave()) return;
    if (mGrid != nullptr) mGrid->clearBody();  // before the tables its texts come from go
    releaseTables();
    // Set before the host closes the window, so that closeEvent() finds the leaving already done.
    mLeft = true;
    if (mHelpPanel != nullptr) mHelpPanel->clear();
    mHost.exitToMenu();
}

bool PlannerWindow::resultsOrRefuse(int refusalMsgNum) {
    if (hasResults()) return true;
    report(refusalMsgNum);
    return false;
}

void PlannerWindow::report(int msgNum, const QString& subject) {
    showMessage(msgNum, QString(), subject);
}

bool PlannerWindow::boxTakesUndoKey(const EntryBox* box, const QKeyEvent* key) {
    if (key->matches(QKeySequence::Undo)) return box->isUndoAvailable();
    if (key->matches(QKeySequence::Redo)) return box->isRedoAvailable();
    return true;
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event before it tries shortcuts; a box that accepts it gets the key itself.
    // Ignoring it and returning true keeps the box from claiming it: Ctrl+Z in a box with nothing
    // to undo undoes the last recorded change of the document.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* box = qobject_cast<EntryBox*>(watched);
        if (box != nullptr && mEntries.contains(box) &&
            !boxTakesUndoKey(box, static_cast<QKeyEvent*>(event))) {
            event->ignore();  // the key goes on to Edit > Undo or Redo
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == mHelpPanel) return helpKey(key);
    // Delete blanks the results first, then deletes as usual.
    if (key->key() == Qt::Key_Delete && mEntries.contains(qobject_cast<EntryBox*>(watched)))
        clearResults();
    return QWidget::eventFilter(watched, event);
}

bool PlannerWindow::helpKey(QKeyEvent* key) {
    // Enter is swallowed even when no Enter order is set. Only the focus moves; the help stays
    // shown.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!mEnterOrder.isEmpty()) mEnterOrder.first()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const bool edits = isTypingKey(key) || key->key() == Qt::Key_Backspace ||
                       key->key() == Qt::Key_Delete || key->matches(QKeySequence::Paste) ||
                       key->matches(QKeySequence::Cut);
    if (edits) {
        QApplication::beep();
        return true;
    }
    return false;  // moving and selecting keys still scroll the text
}
