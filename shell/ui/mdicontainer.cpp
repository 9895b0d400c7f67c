/*
 * Runs the main window: it swaps the menu and the planners inside an MDI area, opens the graph and
 * help windows, and handles F1 and the zoom keys. A signal of the menu leads to openPlanner(),
 * which replaces the menu with a window from a factory or with a placeholder; showMenu() goes the
 * other way. addChild() and removeChild() carry out these changes, and placeChild() positions a
 * child by WindowSizeClass, which resizeEvent() keeps up to date in the shared state.
 */
#include "mdicontainer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "filekinds.h"
#include "helpsections.h"
#include "helpwindow.h"
#include "messagebox.h"
#include "messages.h"
#include "placeholderwindow.h"
#include "placement.h"
#include "plannerwindow.h"
#include "readfailure.h"
#include "settingsfile.h"
#include "standardmessage.h"
#include "zoom.h"
#include "zoomsetting.h"
#include "zoomsteps.h"

namespace {

// Size of the container at load, in twips.
constexpr int kContainerWidth = 9630;
constexpr int kContainerHeight = 7230;

const QString kMenuTitle = QStringLiteral("Kestrova Menu");

struct PlannerSpec {
    const char* name;   // the window's name
    const char* title;  // the container's caption while it is open
};

// Loan and Mortgage share one window name and differ in the title; MortMode in the shared state
// tells them apart elsewhere.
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

MDIContainer::MDIContainer(SharedState& state, PersonalSettingsStore& store,
                           PlannerFactories factories, QWidget* parent)
    : QMainWindow(parent),
      mState(state),
      mStore(store),
      mFactories(std::move(factories)),
      mArea(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIContainer"));
    setWindowTitle(kMenuTitle);
    mArea->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mArea);
    move(0, 0);
    resize(twipsToPixels(kContainerWidth), twipsToPixels(kContainerHeight));
    // The menu's dialogs take placementContainer() as their parent, so this window registers
    // itself here and withdraws in the destructor.
    setPlacementContainer(this);
    connect(&zoomNotifier(), &ZoomNotifier::zoomChanged, this, &MDIContainer::zoomChanged);
    // The signal carries null when no child is active any more.
    connect(mArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* child) {
        if (child != nullptr) placeChild(child);
    });
    // A filter on the application sees the keys of every window, dialogs and the help window
    // included, not just those of this window.
    qApp->installEventFilter(this);
    showMenu();
}

MDIContainer::~MDIContainer() {
    qApp->removeEventFilter(this);
    // Another container may have registered since, and its registration must stay.
    if (placementContainer() == this) setPlacementContainer(nullptr);
    // A help window opened without an owner has no parent to delete it; one opened over a dialog
    // goes with that dialog.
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

// The graph goes before the planner it belongs to. The menu is built anew each time, because its
// constructor loads the settings again.
void MDIContainer::showMenu() {
    removeChild(mGraph);
    removeChild(mPlanner);
    removeChild(mMenu);
    setTitle(kMenuTitle);
    auto* menu = new MenuMain(mState, mStore);
    connect(menu, &MenuMain::plannerChosen, this, &MDIContainer::openPlanner);
    connect(menu, &MenuMain::helpChosen, this, &MDIContainer::showHelp);
    connect(menu, &MenuMain::exitChosen, this, &QWidget::close);
    mMenu = addChild(menu);
}

void MDIContainer::openPlanner(Planner planner) {
    const PlannerSpec planned = specFor(planner);
    // Loan and Mortgage both use the mortgage factory, so MortMode must be set before this call: 2
    // for a loan, 1 for a mortgage. The menu's buttons and openNamedFile() both do so.
    const PlannerFactory& factory = planner == Planner::Budget     ? mFactories.budget
                                    : planner == Planner::Savings  ? mFactories.savings
                                    : planner == Planner::NetWorth ? mFactories.netWorth
                                                                   : mFactories.mortgage;
    removeChild(mMenu);
    // A factory that is not set and one that returns null are treated alike: a placeholder takes
    // the planner's place.
    QWidget* window = factory ? factory(mState, *this) : nullptr;
    if (window == nullptr) {
        auto* placeholder =
            new PlaceholderWindow(QLatin1StringView(planned.name), QString::fromUtf8(planned.title),
                                  QStringLiteral("E&xit to Menu"));
        connect(placeholder, &PlaceholderWindow::exitClicked, this, &MDIContainer::exitToMenu);
        setTitle(QString::fromUtf8(planned.title));
        window = placeholder;
    }
    mPlanner = addChild(window);
}

// A file of unknown kind (0) leaves the open window alone and goes straight to the message. For a
// known kind the planner is opened first and then asked to read the file; if it fails, it fills in
// the reason and the menu returns before the message appears.
void MDIContainer::openNamedFile(const QString& path) {
    QString reason = QStringLiteral("not a budget, net worth, mortgage or loan file");
    const int kind = fileKindOfPath(path);
    if (kind != 0) {
        if (kind == kFileKindMortgage || kind == kFileKindLoan) {
            // Set before openPlanner(), since the factory gets the shared state and the two kinds
            // share one factory.
            mState.MortMode = kind == kFileKindLoan ? 2 : 1;
        }
        openPlanner(kind == kFileKindBudget     ? Planner::Budget
                    : kind == kFileKindNetWorth ? Planner::NetWorth
                    : kind == kFileKindLoan     ? Planner::Loan
                                                : Planner::Mortgage);
        // Null when the open window is not a PlannerWindow, and so has no way to read a file.
        auto* window = qobject_cast<PlannerWindow*>(planner());
        if (window == nullptr) {
            reason = QStringLiteral("this planner cannot open files yet");
        } else if (window->openNamedFile(path, &reason)) {
            return;
        }
        showMenu();
    }
    showMessage(mState, kMsgFileNotFound, readFailureLine(path, reason));
}

void MDIContainer::setTitle(const QString& title) { setWindowTitle(title); }

void MDIContainer::exitToMenu() { showMenu(); }

void MDIContainer::openGraph() {
    // There is one graph window at most; a second request brings the open one to the front.
    if (mGraph != nullptr) {
        mArea->setActiveSubWindow(mGraph);
        return;
    }
    QWidget* window = mFactories.graphs ? mFactories.graphs(mState, *this) : nullptr;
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
    // Activating the planner also places it again, through the subWindowActivated handler.
    if (mPlanner != nullptr) mArea->setActiveSubWindow(mPlanner);
}

void MDIContainer::showHelp() { showHelpSection(QLatin1StringView(kHelpContents)); }

// Climbs from the control through its parents, so F1 in an entry box finds the section of the
// window around it. MortMode goes along with the name because loan and mortgage windows can share
// one. Without a match the contents are shown.
QString MDIContainer::helpSectionOf(const QObject* object) const {
    // The nearest window around the control that has a section of its own.
    for (; object != nullptr; object = object->parent()) {
        const QString section = helpSectionFor(object->objectName(), mState.MortMode);
        if (!section.isEmpty()) return section;
    }
    return QLatin1StringView(kHelpContents);
}

void MDIContainer::showHelpSection(const QString& section) {
    const QString path = findHelpFile(mStore.folder());
    if (path.isEmpty()) {
        showStandardMessage(
            QStringLiteral("Help"),
            QStringLiteral("The help file %1 was not found in %2.")
                .arg(QLatin1StringView(kHelpFileName), QDir::toNativeSeparators(mStore.folder())));
        return;
    }
    // Over an open dialog the help window belongs to it, so that it can be used.
    QWidget* owner = QApplication::activeModalWidget();
    // The parent is fixed when the window is made, so a change of owner needs a new window; with
    // the same owner the open one is reused and loaded again.
    if (mHelp != nullptr && mHelp->parentWidget() != owner) {
        mHelp->close();
        // The window deletes itself on close, but only later, so the pointer is cleared by hand to
        // make the next line create a new one.
        mHelp = nullptr;
    }
    if (mHelp == nullptr) mHelp = new HelpWindow(owner);
    if (!mHelp->load(path)) {
        mHelp->close();
        mHelp = nullptr;
        showStandardMessage(QStringLiteral("Help"),
                            QStringLiteral("The help file %1 could not be read.")
                                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    mHelp->showMaximized();
    // Comes after load(), which supplies the anchors, and after showing; if maximizing resizes the
    // window later, HelpWindow repeats the scroll itself.
    mHelp->showSection(section);
    mHelp->raise();
    mHelp->activateWindow();
}

void MDIContainer::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Must come before the placeChild() calls below, which read the class.
    mState.WindowSizeClass = windowSizeClassFor(pixelsToTwips(frameGeometry().height()));
    if (QMdiSubWindow* active = mArea->activeSubWindow()) placeChild(active);
    // The graph may be the active child here, so the planner behind it is placed as well.
    if ((mState.GraphSource == 1 || mState.GraphSource == 4) && mPlanner != nullptr) {
        placeChild(mPlanner);
    }
}

void MDIContainer::closeEvent(QCloseEvent* event) {
    // A planner may keep the program open (for instance to save its data first).
    if (mPlanner != nullptr && !mPlanner->widget()->close()) {
        // The planner refused to close, so the container and the help window stay open too.
        event->ignore();
        return;
    }
    // A help window without an owner is a window of its own and would otherwise stay on the
    // screen.
    if (mHelp != nullptr) mHelp->close();
    event->accept();
}

double MDIContainer::fittingZoom() const {
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr) return kMinZoom;
    const double zoom = zoomFactor();
    // twipsToPixels() includes the current zoom, which is divided out to get the size at zoom 1,
    // rounded to whole pixels: 963 pixels at zoom 1.5 give 642.
    const QSize atOne(static_cast<int>(twipsToPixels(kContainerWidth) / zoom + 0.5),
                      static_cast<int>(twipsToPixels(kContainerHeight) / zoom + 0.5));
    // The leading colons pick the free function; without them the name would find this method.
    return ::fittingZoom(atOne, shown->availableSize());
}

double MDIContainer::startZoom(std::optional<double> commandLine) const {
    if (commandLine.has_value()) return *commandLine;
    const std::optional<double> kept =
        mZoomSetting != nullptr ? mZoomSetting->load() : std::nullopt;
    return kept.value_or(fittingZoom());
}

bool MDIContainer::zoomKey(const QKeyEvent* key) {
    // Shift is ignored because many keyboards need it to type a plus, and the keypad flag so that
    // its keys work too. Ctrl+Alt with the same keys is still refused.
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier) return false;
    double zoom = 0.0;
    switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoom = zoomStepUp(zoomFactor());
            break;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            zoom = zoomStepDown(zoomFactor());
            break;
        case Qt::Key_0:
            zoom = fittingZoom();
            break;
        default:
            return false;
    }
    if (mZoomSetting != nullptr) {
        // Ctrl+0 chooses the fitting size, which the next start works out for its screen.
        if (key->key() == Qt::Key_0)
            mZoomSetting->clear();
        else
            mZoomSetting->save(zoom);
    }
    setZoomFactor(zoom);
    // The key counts as handled even when the zoom stays the same, so it does not reach the
    // control with the focus.
    return true;
}

void MDIContainer::zoomChanged() {
    // The children first, and the minimum size they give: a larger child would keep the
    // container from shrinking.
    for (QMdiSubWindow* child : mArea->subWindowList()) child->adjustSize();
    // Drops the stored minimum size and works it out at once; otherwise resize() below would still
    // be held to the old one.
    layout()->invalidate();
    layout()->activate();
    // A maximized or full-screen window keeps its size, and just its children change.
    if (!isMaximized() && !isFullScreen()) {
        resize(twipsToPixels(kContainerWidth), twipsToPixels(kContainerHeight));
    }
    // Every child is placed here, because resizeEvent() handles the active one and at times the
    // planner, and does not run if the size stays the same.
    for (QMdiSubWindow* child : mArea->subWindowList()) placeChild(child);
}

bool MDIContainer::eventFilter(QObject* watched, QEvent* event) {
    // A key press also passes through a window object that is not a widget. Waiting for the widget
    // gives helpSectionOf() the control with the focus to start from.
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
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setObjectName(widget->objectName() + QStringLiteral("Frame"));
    // The frame takes the size of its content and its place before it is shown, so it does not
    // jump on the screen.
    child->adjustSize();
    placeChild(child);
    child->show();
    mArea->setActiveSubWindow(child);
    // The control the window chose for the focus, or the window itself.
    QWidget* focus = widget->focusWidget();
    (focus != nullptr ? focus : widget)->setFocus();
    return child;
}

// Takes the member itself and empties it before hiding, so code that runs during the removal
// already sees no child. No close event is sent, so a planner is not asked whether it may close,
// as it is in closeEvent().
void MDIContainer::removeChild(QPointer<QMdiSubWindow>& child) {
    if (child == nullptr) return;
    QMdiSubWindow* old = child;
    child = nullptr;
    old->hide();
    mArea->removeSubWindow(old);
    // Deleted later because the child may be the sender of the signal being handled: choosing a
    // planner removes the menu whose button was just clicked. The widget inside goes with its
    // frame.
    old->deleteLater();
}

void MDIContainer::placeChild(QMdiSubWindow* child) {
    const QPoint twips = childPositionTwips(mState.WindowSizeClass);
    const QPoint target(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
    // Positions are worked out in pixels at each call, so a new zoom or size class takes effect
    // here; a child already in place is not moved.
    if (child->pos() != target) child->move(target);
}
