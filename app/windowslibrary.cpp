// The windows library: the container, its menu and planners.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "accessiblename.h"
#include "applicationname.h"
#include "budgetwindow.h"
#include "graphsall.h"
#include "keyboardrules.h"
#include "libraryentries.h"
#include "mdicontainer.h"
#include "mortgagewindow.h"
#include "networthwindow.h"
#include "plannerhost.h"
#include "programfolder.h"
#include "quitafterpaint.h"
#include "recentfiles.h"
#include "savingswindow.h"
#include "settingsfile.h"
#include "sharedstate.h"
#include "startoptions.h"
#include "windowcontrols.h"
#include "zoom.h"
#include "zoomsetting.h"

namespace {

// The planner windows the menu opens; an empty entry opens a stand-in window.
PlannerFactories plannerFactories() {
    PlannerFactories factories;
    factories.budget = createBudgetWindow;
    factories.savings = createSavingsWindow;
    factories.mortgage = createMortgageWindow;
    factories.netWorth = createNetWorthWindow;
    factories.graphs = createGraphsWindow;
    return factories;
}

// With --quit-after-show the run ends once the first window is painted: the planner of
// a named file, which opens after the menu, or else the menu.
void quitAfterFirstWindow(MDIContainer& container, bool named) {
    QWidget* window = named ? container.planner() : nullptr;
    // A file that could not be opened leaves the menu.
    if (window == nullptr) window = container.menu();
    if (window != nullptr) window->installEventFilter(new QuitAfterPaint(qApp));
}

}  // namespace

extern "C" {

int kestrovaRunWindows(int* argc, char** argv, const StartOptions* options) {
    // Named against the folder the program was started in, before the menu makes the
    // program's folder current.
    const QString file =
        options->file.isEmpty() ? QString() : QFileInfo(options->file).absoluteFilePath();

    QApplication app(*argc, argv);
    installAccessibleReadings();
    installKeyboardRules();
    useInterfaceFont();
    nameApplication();
    SharedState state;
    PersonalSettingsStore store(programFolder(options->home));
    MDIContainer container(state, store, plannerFactories());
    ZoomSetting zoomSetting;
    container.setZoomSetting(&zoomSetting);
    RecentFiles recentFiles;
    container.setRecentFiles(&recentFiles);
    setZoomFactor(container.startZoom(options->zoom));
    if (options->quitAfterShow && file.isEmpty()) quitAfterFirstWindow(container, false);
    container.show();
    // Once the container is on screen, so that message 13 of a bad file stands over it.
    if (!file.isEmpty()) {
        const bool quit = options->quitAfterShow;
        QTimer::singleShot(0, &container, [&container, file, quit] {
            container.openNamedFile(file);
            if (quit) quitAfterFirstWindow(container, true);
        });
    }
    return QApplication::exec();
}
}
