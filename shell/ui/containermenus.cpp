/*
 * Builds the container's menu bar and keeps its items in step with the open planner. Items made by
 * addCommand pass a command to the planner active at the moment they are triggered; the others go
 * to the container, the planner's undo history or the focused control. No planner is stored here:
 * activePlanner asks the container each time, and refresh uses the answer to enable and name the
 * items. That happens at construction, after an undo or redo from these menus, and whenever one of
 * the four top menus is about to open.
 */
#include "containermenus.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUndoStack>

#include "mdicontainer.h"
#include "recentfiles.h"

namespace {

// A control whose text the Copy and Select All keys work on.
bool takesEditKeys(const QWidget* w) {
    // qobject_cast gives null for a null widget, so the answer is false when nothing has the
    // focus.
    return qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractItemView*>(w) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
           qobject_cast<const QTextEdit*>(w) != nullptr;
}

// "&Undo Add Record": the item named with the change it acts on.
QString withCommand(const QString& item, const QString& command) {
    return command.isEmpty() ? item : item + u' ' + command;
}

}  // namespace

// The container owns this object as its QObject parent. Its recentFiles(), graph() and planner()
// must already be usable, because the constructor ends by calling fillRecent and refresh.
ContainerMenus::ContainerMenus(MDIContainer& container)
    : QObject(&container), mContainer(container) {
    using Command = PlannerWindow::Command;
    QMenuBar* bar = container.menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    mNew = add(file, "FileNew", tr("&New"), QKeySequence::New);
    connect(mNew, &QAction::triggered, &container, &MDIContainer::startPlannerAgain);
    addCommand(file, "FileOpen", tr("&Open..."), QKeySequence::Open, Command::Open);
    mRecent = file->addMenu(tr("Open &Recent"));
    mRecent->setObjectName(QStringLiteral("FileOpenRecentMenu"));
    mRecent->menuAction()->setObjectName(QStringLiteral("FileOpenRecent"));
    // Filled when File opens, not when the submenu does: an empty list disables the submenu's
    // entry, and a disabled entry cannot be opened to fill it again.
    connect(file, &QMenu::aboutToShow, this, &ContainerMenus::fillRecent);
    addCommand(file, "FileSave", tr("&Save"), QKeySequence::Save, Command::Save);
    // Every planner asks where to save: Save As is its Save.
    addCommand(file, "FileSaveAs", tr("Save &As..."), QKeySequence::SaveAs, Command::Save);
    file->addSeparator();
    addCommand(file, "FilePrint", tr("&Print..."), QKeySequence::Print, Command::Print);
    addCommand(file, "FilePrintPreview", tr("Print Pre&view..."), {}, Command::PrintPreview);
    file->addSeparator();
    addCommand(file, "FileClose", tr("&Close Planner"), QKeySequence::Close, Command::Close);
    QAction* quit = add(file, "FileQuit", tr("&Quit"), QKeySequence::Quit);
    // close() sends a close event, so the container can still refuse to quit.
    connect(quit, &QAction::triggered, &container, &QWidget::close);

    // The planners' buttons take every letter of Edit, View and Help: those menus are
    // reached from File with the arrow keys.
    QMenu* edit = bar->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    // The open planner's history; its entry boxes keep the keys while they have text of
    // their own to undo.
    mUndo = add(edit, "EditUndo", tr("&Undo"), QKeySequence::Undo);
    // Refreshed at once because the key works without opening a menu: after an undo by key, Redo
    // could otherwise stay disabled, and a disabled action ignores its shortcut.
    connect(mUndo, &QAction::triggered, this, [this] {
        if (PlannerWindow* planner = activePlanner()) planner->undoStack().undo();
        refresh();
    });
    mRedo = add(edit, "EditRedo", tr("&Redo"), QKeySequence::Redo);
    connect(mRedo, &QAction::triggered, this, [this] {
        if (PlannerWindow* planner = activePlanner()) planner->undoStack().redo();
        refresh();
    });
    edit->addSeparator();
    mCopy = add(edit, "EditCopy", tr("&Copy"), QKeySequence::Copy);
    connect(mCopy, &QAction::triggered, this, [this] { sendToFocus(QKeySequence::Copy); });
    mSelectAll = add(edit, "EditSelectAll", tr("Select &All"), QKeySequence::SelectAll);
    connect(mSelectAll, &QAction::triggered, this,
            [this] { sendToFocus(QKeySequence::SelectAll); });

    QMenu* view = bar->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    connect(add(view, "ViewZoomIn", tr("Zoom &In"), QKeySequence::ZoomIn), &QAction::triggered,
            &container, &MDIContainer::zoomIn);
    connect(add(view, "ViewZoomOut", tr("Zoom &Out"), QKeySequence::ZoomOut), &QAction::triggered,
            &container, &MDIContainer::zoomOut);
    connect(add(view, "ViewFit", tr("&Fit to Screen"), QKeySequence(Qt::CTRL | Qt::Key_0)),
            &QAction::triggered, &container, &MDIContainer::zoomToFit);

    QMenu* help = bar->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    connect(add(help, "HelpContents", tr("&Contents"), QKeySequence::HelpContents),
            &QAction::triggered, &container, &MDIContainer::showHelp);
    connect(add(help, "HelpAbout", tr("&About Kestrova"), {}), &QAction::triggered, &container,
            &MDIContainer::showAbout);

    for (QMenu* menu : {file, edit, view, help}) {
        connect(menu, &QMenu::aboutToShow, this, &ContainerMenus::refresh);
    }
    fillRecent();
    refresh();
}

// A menu's object name must be set before its items are added, since the test for "ViewMenu"
// decides whether an item's key is merely shown. The menu owns the action.
QAction* ContainerMenus::add(QMenu* menu, const char* name, const QString& text,
                             QKeySequence keys) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1StringView(name));
    action->setShortcut(keys);
    // F1 and the zoom keys are the container's own in every window; the items show them.
    if (keys == QKeySequence(QKeySequence::HelpContents) || menu->objectName() == u"ViewMenu")
        action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

// The pair put in mCommands is what refresh goes through to enable the item. Two items may carry
// the same command, as Save and Save As do; they then act alike and are enabled together.
QAction* ContainerMenus::addCommand(QMenu* menu, const char* name, const QString& text,
                                    QKeySequence keys, PlannerWindow::Command command) {
    QAction* action = add(menu, name, text, keys);
    mCommands.emplace_back(action, command);
    connect(action, &QAction::triggered, this, [this, command] {
        if (PlannerWindow* planner = activePlanner()) planner->perform(command);
    });
    return action;
}

// Searches the menus below the bar as well, and gives null when no action has the name. Recent
// files share the name "RecentFile", so asking for it gives just one of them.
QAction* ContainerMenus::action(const QString& objectName) const {
    return mContainer.menuBar()->findChild<QAction*>(objectName);
}

PlannerWindow* ContainerMenus::activePlanner() const {
    // Under the graph window the planner waits: the items act on neither.
    if (mContainer.graph() != nullptr) return nullptr;
    // Also null when no planner is open or the container's planner is not a PlannerWindow, so
    // callers check before use.
    return qobject_cast<PlannerWindow*>(mContainer.planner());
}

void ContainerMenus::fillRecent() {
    mRecent->clear();
    const RecentFiles* recent = mContainer.recentFiles();
    if (recent != nullptr) {
        for (int kind : RecentFiles::kListedKinds) {
            const QStringList files = recent->files(kind);
            // A kind without files adds nothing, so separators stand only between groups: files of
            // two kinds give one separator.
            if (files.isEmpty()) continue;
            if (!mRecent->isEmpty()) mRecent->addSeparator();
            // The item's handler copies the path, because the queued call runs after this loop has
            // ended and must not depend on the list or the item.
            for (const QString& path : files) {
                // An "&" in a name is shown, not taken as an Alt letter.
                QAction* item = mRecent->addAction(
                    QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&")));
                item->setObjectName(QStringLiteral("RecentFile"));
                item->setData(path);
                // Opened after the menu has closed, as a dropped file is.
                connect(
                    item, &QAction::triggered, &mContainer,
                    [this, path] { mContainer.openRecentFile(path); }, Qt::QueuedConnection);
            }
        }
    }
    mRecent->menuAction()->setEnabled(!mRecent->isEmpty());
}

void ContainerMenus::refresh() {
    PlannerWindow* planner = activePlanner();
    for (const auto& [action, command] : mCommands) {
        action->setEnabled(planner != nullptr && planner->canPerform(command));
    }
    mNew->setEnabled(planner != nullptr && planner->canPerform(PlannerWindow::Command::Close));
    // Without a planner both history items are disabled and lose the name of the change. Copy and
    // Select All depend on the focused control alone, so they may be enabled even then.
    QUndoStack* history = planner != nullptr ? &planner->undoStack() : nullptr;
    mUndo->setEnabled(history != nullptr && history->canUndo());
    mUndo->setText(withCommand(tr("&Undo"), history != nullptr ? history->undoText() : QString()));
    mRedo->setEnabled(history != nullptr && history->canRedo());
    mRedo->setText(withCommand(tr("&Redo"), history != nullptr ? history->redoText() : QString()));
    const bool editable = takesEditKeys(QApplication::focusWidget());
    mCopy->setEnabled(editable);
    mSelectAll->setEnabled(editable);
}

// Replays the key as a press on the focused control, which then applies its own copying or
// selecting. The sequence is empty where the platform binds no key to the action, and there would
// be nothing to send.
void ContainerMenus::sendToFocus(const QKeySequence& keys) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || keys.isEmpty()) return;
    const QKeyCombination combination = keys[0];
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QCoreApplication::sendEvent(focus, &press);
}
