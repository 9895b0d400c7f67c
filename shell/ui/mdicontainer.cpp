/*
 * Runs the main window, whose MDI area holds either the menu or a planner, with a graph window
 * beside the planner while one is open. The menu's signals open planners and files, and leaving a
 * planner leads back to showMenu, which builds a new menu each time. Children come in through
 * addChild and go out through removeChild, which keep mMenu, mPlanner and mGraph in step with the
 * area. resizeEvent works out the size class from which placeChild takes a child's position. An
 * event filter on the application handles F1 and the zoom keys.
 */
#include "mdicontainer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>

#include "aboutbox.h"
#include "containermenus.h"
#include "filekinds.h"
#include "helpwindow.h"
#include "messagebox.h"
#include "messages.h"
#include "modal.h"
#include "placeholderwindow.h"
#include "placement.h"
#include "plannerwindow.h"
#include "programname.h"
#include "recentfiles.h"
#include "standardmessage.h"
#include "zoom.h"

namespace {

const QString kMenuTitle = QStringLiteral("Kestrova Menu");

struct PlannerSpec {
    const char* name;   // the window's name
    const char* title;  // the container's caption while it is open
};

// Loan and Mortgage share a window name and differ only in title, so the name alone does not tell
// which of the two is open.
PlannerSpec specFor(Planner planner) {
    switch (planner) {
        case Planner::Budget:
            return {"Budget", "Budget Planner"};
        case Planner::Savings:
            return {"SavingsCalc", "Savings and Investment Growth"};
        case Planner::Loan:
            return {"MortgageCalc", "Personal Loan Tables"};
        case Planner::Mortgage:
            return {"MortgageCalc", "Mortgage Tables"};
        case Planner::NetWorth:
            return {"NetWorthCalc", "Net Worth Statement"};
    }
    return {"", ""};
}

}  // namespace

MDIContainer::MDIContainer(PersonalSettings& settings, PersonalSettingsStore& store,
                           PlannerFactories factories, QWidget* parent)
    : QMainWindow(parent),
      mSettings(settings),
      mStore(store),
      mFactories(std::move(factories)),
      mArea(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIContainer"));
    setWindowTitle(kMenuTitle);
    mArea->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mArea);
    // A .BGT, .NWS, .UMD or .ULD file dropped on the window opens in its planner.
    setAcceptDrops(true);
    move(0, 0);
    // Made before showMenu() adds the first child, because the activation handler below uses
    // mMenus without a null test.
    mMenus = new ContainerMenus(*this);
    resize(designSize());
    // The callback reads mSizeClass when it is called, so a later caller gets the class of the
    // latest resize.
    setPlacementContainer(this, [this] { return mSizeClass; });
    connect(&zoomNotifier(), &ZoomNotifier::zoomChanged, this, &MDIContainer::zoomChanged);
    connect(mArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* child) {
        if (child != nullptr) placeChild(child);
        mMenus->refresh();
    });
    connect(qApp, &QApplication::focusChanged, mMenus, &ContainerMenus::refresh);
    // Installed on the application, not on this window, so that keys pressed in dialogs and in the
    // help window pass through eventFilter too.
    qApp->installEventFilter(this);
    showMenu();
}

MDIContainer::~MDIContainer() {
    qApp->removeEventFilter(this);
    // Closing the windows below moves the focus and activates other children; by then the
    // container is no more, so neither may reach the menus or this object's handlers.
    disconnect(mArea, nullptr, this, nullptr);
    // Deleting the menus also ends their connection to focusChanged, which the closing windows
    // would still trigger.
    delete mMenus;
    mMenus = nullptr;
    if (placementContainer() == this) setPlacementContainer(nullptr);
    // A help window made without an owner has no parent to delete it; one owned by a dialog is
    // deleted with that dialog.
    if (mHelp != nullptr && mHelp->parentWidget() == nullptr) delete mHelp.data();
}

MenuMain* MDIContainer::menu() const {
    return mMenu != nullptr ? qobject_cast<MenuMain*>(mMenu->widget()) : nullptr;
}

QWidget* MDIContainer::planner() const {
    return mPlanner != nullptr ? mPlanner->widget() : nullptr;
}

QWidget* MDIContainer::graph() const { return mGraph != nullptr ? mGraph->widget() : nullptr; }

HelpWindow* MDIContainer::helpWindow() const { return mHelp.data(); }

// An open menu is removed as well, so a call from the menu itself replaces it with a new one,
// whose constructor loads the settings again.
void MDIContainer::showMenu() {
    removeChild(mGraph);
    removeChild(mPlanner);
    removeChild(mMenu);
    // Set before addChild, which gives this caption to a child that has no title of its own, as
    // the menu has none.
    setTitle(kMenuTitle);
    auto* menu = new MenuMain(mSettings, mStore);
    connect(menu, &MenuMain::plannerChosen, this, &MDIContainer::openPlanner);
    connect(menu, &MenuMain::helpChosen, this, &MDIContainer::showHelp);
    connect(menu, &MenuMain::exitChosen, this, &QWidget::close);
    // Opened once the list's key or click is done with: the list may be emptied meanwhile.
    connect(menu, &MenuMain::recentFileChosen, this, &MDIContainer::openRecentFile,
            Qt::QueuedConnection);
    mMenu = addChild(menu);
    listRecentFilesOnMenu();
}

// The constructor has already shown a menu by the time this can be called, so that menu's list is
// filled here. The pointer is kept, not owned; null empties the list.
void MDIContainer::setRecentFiles(RecentFiles* recent) {
    mRecent = recent;
    listRecentFilesOnMenu();
}

void MDIContainer::listRecentFilesOnMenu() {
    if (MenuMain* shown = menu())
        shown->showRecentFiles(mRecent != nullptr ? mRecent->listed() : QStringList());
}

// Expects that no planner is open, since mPlanner is simply overwritten at the end; callers close
// the old one first. The menu is removed here.
void MDIContainer::openPlanner(Planner planner) {
    const PlannerSpec planned = specFor(planner);
    const PlannerFactory& factory = planner == Planner::Budget     ? mFactories.budget
                                    : planner == Planner::Savings  ? mFactories.savings
                                    : planner == Planner::NetWorth ? mFactories.netWorth
                                    : planner == Planner::Loan     ? mFactories.loan
                                                                   : mFactories.mortgage;
    removeChild(mMenu);
    // Read by startPlannerAgain to reopen the same kind and by helpSectionOf to tell a loan from a
    // mortgage. It keeps its value after the planner has gone, so planner() is the test for
    // whether one is open.
    mPlannerKind = planner;
    QWidget* window = factory ? factory(mSettings, *this) : nullptr;
    // Reached when no factory was given and also when the factory returned null.
    if (window == nullptr) {
        auto* placeholder =
            new PlaceholderWindow(QLatin1StringView(planned.name), QString::fromUtf8(planned.title),
                                  QStringLiteral("E&xit to Menu"));
        connect(placeholder, &PlaceholderWindow::exitClicked, this, &MDIContainer::exitToMenu);
        // Only the placeholder needs this: a real planner was handed this object as its host and
        // can call setTitle itself.
        setTitle(QString::fromUtf8(planned.title));
        window = placeholder;
    }
    if (auto* planned = qobject_cast<PlannerWindow*>(window)) {
        // mRecent is looked up at each signal, so a list set after the planner was opened is used
        // too.
        connect(planned, &PlannerWindow::fileUsed, this, [this](const QString& path) {
            if (mRecent != nullptr) mRecent->add(path);
        });
    }
    mPlanner = addChild(window);
}

// The reason starts as the text for an unknown file type and is replaced on a later failure. An
// unknown type leaves the open window as it is; a file that fails after its planner was opened
// brings back the menu first, so the message appears over the menu.
void MDIContainer::openNamedFile(const QString& path) {
    QString reason = QStringLiteral("not a budget, net worth, mortgage or loan file");
    const int kind = fileKindOfPath(path);
    if (kind != 0) {
        openPlanner(kind == kFileKindBudget     ? Planner::Budget
                    : kind == kFileKindNetWorth ? Planner::NetWorth
                    : kind == kFileKindLoan     ? Planner::Loan
                                                : Planner::Mortgage);
        auto* window = qobject_cast<PlannerWindow*>(planner());
        if (window == nullptr) {
            reason = QStringLiteral("this planner cannot open files yet");
        } else if (window->openNamedFile(path, &reason)) {
            return;
        }
        showMenu();
    }
    showReadFailure(path, reason);
}

// Does nothing while the menu, a placeholder or a graph is showing. The kind is copied before
// Close runs, because closing can call back into this object.
void MDIContainer::startPlannerAgain() {
    auto* window = qobject_cast<PlannerWindow*>(planner());
    if (window == nullptr || !mPlannerKind || graph() != nullptr) return;
    const Planner kind = *mPlannerKind;
    window->perform(PlannerWindow::Command::Close);
    // Left only when the planner agreed to go.
    if (planner() == nullptr) openPlanner(kind);
}

void MDIContainer::showAbout() {
    AboutBox box(this);
    showModal(box);
}

void MDIContainer::openDroppedFile(const QString& path) {
    if (mGraph != nullptr) closeGraph();
    if (mPlanner != nullptr) {
        auto* window = qobject_cast<PlannerWindow*>(planner());
        // A placeholder is no PlannerWindow and takes no Close command, so the menu simply
        // replaces it.
        if (window == nullptr) {
            showMenu();
        } else {
            window->perform(PlannerWindow::Command::Close);
            if (planner() != nullptr) return;  // the user kept the work
        }
    }
    openNamedFile(path);
}

void MDIContainer::openRecentFile(const QString& path) {
    // isFile() is false for a folder of that name as well as for a missing file.
    if (!QFileInfo(path).isFile()) {
        if (mRecent != nullptr) mRecent->remove(path);
        listRecentFilesOnMenu();
        showStandardMessage(programName(),
                            QStringLiteral("The file %1 is no longer there. It is taken off the "
                                           "list of recent files.")
                                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openDroppedFile(path);
}

namespace {

// The one data file a drag carries, or empty.
QString droppedDataFile(const QMimeData* data) {
    // Two files at once are refused. A link that is not a local file gives an empty path, and so
    // an empty answer whatever its kind.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QString path = data->urls().constFirst().toLocalFile();
    return fileKindOfPath(path) != 0 ? path : QString();
}

}  // namespace

void MDIContainer::dragEnterEvent(QDragEnterEvent* event) {
    // Without this acceptance Qt sends no drop event for the drag.
    if (!droppedDataFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MDIContainer::dropEvent(QDropEvent* event) {
    const QString path = droppedDataFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    openDroppedFile(path);
}

void MDIContainer::setTitle(const QString& title) { setWindowTitle(title); }

void MDIContainer::exitToMenu() { showMenu(); }

// One graph at a time: a call while a graph is open brings it forward and leaves the new points
// unused.
void MDIContainer::openGraph(const ChartPoints& points) {
    if (mGraph != nullptr) {
        mArea->setActiveSubWindow(mGraph);
        return;
    }
    QWidget* window = mFactories.graphs ? mFactories.graphs(*this, points) : nullptr;
    if (window == nullptr) {
        auto* placeholder = new PlaceholderWindow(QStringLiteral("GraphsAll"),
                                                  QStringLiteral("Graph"), QStringLiteral("E&xit"));
        connect(placeholder, &PlaceholderWindow::exitClicked, this, &MDIContainer::closeGraph);
        window = placeholder;
    }
    mGraph = addChild(window);
}

void MDIContainer::closeGraph() {
    removeChild(mGraph);
    if (mPlanner != nullptr) mArea->setActiveSubWindow(mPlanner);
}

void MDIContainer::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The size class counts the window without its menu bar, as designed.
    mSizeClass = windowSizeClassFor(pixelsToTwips(frameGeometry().height() - menuBar()->height()));
    if (QMdiSubWindow* active = mArea->activeSubWindow()) placeChild(active);
    // The active child may be the graph, so the planner behind it is moved to the new position as
    // well.
    if (mGraph != nullptr && mPlanner != nullptr) {
        placeChild(mPlanner);
    }
}

void MDIContainer::closeEvent(QCloseEvent* event) {
    // A planner may keep the program open (for instance to save its data first).
    if (mPlanner != nullptr && !mPlanner->widget()->close()) {
        event->ignore();
        return;
    }
    // Closed only once the planner has agreed, so that a refused exit leaves the help on screen.
    if (mHelp != nullptr) mHelp->close();
    event->accept();
}

bool MDIContainer::eventFilter(QObject* watched, QEvent* event) {
    // Before a key is matched to a menu item, each item is enabled by what the planner
    // can do now (a button may have been disabled since the focus last moved).
    if (event->type() == QEvent::ShortcutOverride && mMenus != nullptr) mMenus->refresh();
    // Qt gives a key press to the native window object before the focus widget. Waiting for the
    // widget gives helpSectionOf the control itself to start from.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            showHelpSection(helpSectionOf(watched));
            return true;
        }
        if (zoomKey(key)) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QMdiSubWindow* MDIContainer::addChild(QWidget* widget) {
    // The frame is read by its window's title: the container's caption when it has none.
    if (widget->windowTitle().isEmpty()) widget->setWindowTitle(windowTitle());
    QMdiSubWindow* child = mArea->addSubWindow(widget, Qt::FramelessWindowHint);
    // The frame owns the window inside it, so closing the frame deletes both, and the guarded
    // pointer kept for it turns null by itself.
    child->setAttribute(Qt::WA_DeleteOnClose);
    // For example, the menu's frame is named MenuMainFrame.
    child->setObjectName(widget->objectName() + QStringLiteral("Frame"));
    child->adjustSize();
    placeChild(child);
    child->show();
    mArea->setActiveSubWindow(child);
    // The control the window chose for the focus, or the window itself.
    QWidget* focus = widget->focusWidget();
    (focus != nullptr ? focus : widget)->setFocus();
    return child;
}

// Clears the caller's pointer before anything else, so that handlers run by the hiding and removal
// below already find no such child.
void MDIContainer::removeChild(QPointer<QMdiSubWindow>& child) {
    if (child == nullptr) return;
    QMdiSubWindow* old = child;
    child = nullptr;
    old->hide();
    mArea->removeSubWindow(old);
    // Deleted later, not now: the call often comes from the very window being removed, as when a
    // placeholder's exit click leads to showMenu, and that window's code must still be able to
    // return.
    old->deleteLater();
}

// Moves only when the position differs, so it can be called at each activation and resize without
// needless moves.
void MDIContainer::placeChild(QMdiSubWindow* child) {
    const QPoint twips = childPositionTwips(mSizeClass);
    const QPoint target(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
    if (child->pos() != target) child->move(target);
}
