// The windows library: the container, its menu and planners.
#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include "accessiblename.h"
#include "applicationname.h"
#include "keyboardrules.h"
#include "libraryentries.h"
#include "mdicontainer.h"
#include "nativepath.h"
#include "personalsettings.h"
#include "plannerfactories.h"
#include "plannerhost.h"
#include "programfolder.h"
#include "quitafterpaint.h"
#include "recentfiles.h"
#include "safefilewriter.h"
#include "settingsfile.h"
#include "standardmessage.h"
#include "startoptions.h"
#include "windowcontrols.h"
#include "zoom.h"
#include "zoomsetting.h"

namespace {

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
    // Names given as bytes that are not UTF-8 open the very file the user named; this
    // library keeps its own list of them.
    rememberGivenNames(*argc, argv);
    // Named against the folder the program was started in, before the menu makes the
    // program's folder current.
    const QString file =
        options->file.isEmpty() ? QString() : QFileInfo(options->file).absoluteFilePath();

    QApplication app(*argc, argv);
    installAccessibleReadings();
    installKeyboardRules();
    useInterfaceFont();
    nameApplication();
    PersonalSettings settings;
    PersonalSettingsStore store(programFolder(options->home));
    // Said once, at start: otherwise the user learns it only when Personalize cannot save.
    const QString homeFault =
        options->home.isEmpty() ? QString() : folderUnusableReason(store.folder());
    if (!homeFault.isEmpty()) {
        QTextStream(stderr) << "kestrova: " << unusableHomeText(store.folder(), homeFault) << '\n';
    }
    removeLeftOverTemporaries(store.folder());
    MDIContainer container(settings, store, plannerFactories());
    ZoomSetting zoomSetting;
    container.setZoomSetting(&zoomSetting);
    RecentFiles recentFiles;
    container.setRecentFiles(&recentFiles);
    setZoomFactor(container.startZoom(options->zoom));
    if (options->quitAfterShow && file.isEmpty()) quitAfterFirstWindow(container, false);
    container.show();
    if (!homeFault.isEmpty()) {
        QTimer::singleShot(0, &container, [&store, homeFault] {
            showStandardMessage(QStringLiteral("Personalize"),
                                unusableHomeText(store.folder(), homeFault));
        });
    }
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
