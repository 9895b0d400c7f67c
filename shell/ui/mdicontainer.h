#pragma once

#include <QMainWindow>
#include <QPointer>
#include <optional>

#include "menumain.h"
#include "personalsettings.h"
#include "plannerhost.h"

class ContainerMenus;
class HelpWindow;
class PersonalSettingsStore;
class RecentFiles;
class QKeyEvent;
class ZoomSetting;
class QMdiArea;
class QMdiSubWindow;

// The container window: one child at a time (the menu or a planner, with the graph
// window on top of the planner that opened it), the resize and activation rules, and
// the help window, which F1 opens from any window of the program.
class MDIContainer : public QMainWindow, public PlannerHost {
    Q_OBJECT
public:
    MDIContainer(PersonalSettings& settings, PersonalSettingsStore& store,
                 PlannerFactories factories, QWidget* parent = nullptr);
    ~MDIContainer() override;

    // Shows the menu again (its load steps run); closes any open planner first.
    void showMenu();
    // Opens the data file `path` (a .BGT, .NWS, .UMD or .ULD file, any letter case) in
    // its planner, as the menu command and Open would; a file the planner cannot read
    // brings the menu back with message 13 and the reason on its second line.
    void openNamedFile(const QString& path);
    // A data file dropped on the window: the open planner is left first as its Exit
    // button leaves it (question 3 where there is unsaved work), then the file opens as
    // with openNamedFile. Nothing happens when the user keeps the planner's work.
    void openDroppedFile(const QString& path);
    // The menu, the open planner and the graph window, or null.
    MenuMain* menu() const;
    QWidget* planner() const;
    QWidget* graph() const;
    HelpWindow* helpWindow() const;
    QMdiArea* area() const { return mArea; }
    // WindowSizeClass: 8670 once the container is taller than 8500 twips (its menu bar not
    // counted), else 6810; 0 until it has been sized on screen.
    long windowSizeClass() const { return mSizeClass; }

    void setTitle(const QString& title) override;
    void exitToMenu() override;
    void openGraph(const ChartPoints& points) override;
    void closeGraph() override;
    // Shows the help file at its contents.
    void showHelp() override;
    // Shows the help file at `section`, an anchor of the file.
    void showHelpSection(const QString& section);
    void showAbout();
    // File > New: the open planner left as its Exit button leaves it (question 3 where
    // there is unsaved work), then opened again empty.
    void startPlannerAgain();
    ContainerMenus* menus() const { return mMenus; }

    // Where the files opened and saved are listed (none: not listed).
    void setRecentFiles(RecentFiles* recent);
    RecentFiles* recentFiles() const { return mRecent; }
    // File > Open Recent and the menu's list of recent files: `path` opens as a dropped
    // file does; a file that is gone is said to be gone and taken off the list.
    void openRecentFile(const QString& path);

    // Where a zoom chosen with Ctrl++, Ctrl+- or Ctrl+0 is kept (none: not kept).
    void setZoomSetting(ZoomSetting* setting) { mZoomSetting = setting; }
    // The largest zoom step at which the container, with its frame, fits in its screen's
    // available area.
    double fittingZoom() const;
    // The zoom a start opens at: `commandLine` for this run when given, else the one the
    // user chose last, else the fitting one; never above the fitting one, so that a zoom
    // chosen on a larger screen does not put the window past the edges of this one.
    double startZoom(std::optional<double> commandLine) const;
    // The zoom one step up (only to a step that fits the screen), one step down, or the
    // fitting one; the choice is kept for the next start.
    void zoomIn();
    void zoomOut();
    void zoomToFit();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* addChild(QWidget* widget);
    void removeChild(QPointer<QMdiSubWindow>& child);
    void openPlanner(Planner planner);
    // The menu's list of recent files shown again from the kept list.
    void listRecentFilesOnMenu();
    void placeChild(QMdiSubWindow* child);
    // The help section of the window `object` belongs to (F1 opens it).
    QString helpSectionOf(const QObject* object) const;
    // Ctrl++ and Ctrl+- step the zoom (up only to steps that fit the screen), Ctrl+0 fits
    // it to the screen; false for other keys.
    bool zoomKey(const QKeyEvent* key);
    // The container and its children laid out for a new zoom.
    void zoomChanged();
    void useZoom(double zoom);
    // The container's size at the current zoom: its design size and the menu bar.
    QSize designSize() const;

    PersonalSettings& mSettings;
    PersonalSettingsStore& mStore;
    PlannerFactories mFactories;
    QMdiArea* mArea;
    QPointer<QMdiSubWindow> mMenu;
    QPointer<QMdiSubWindow> mPlanner;
    QPointer<QMdiSubWindow> mGraph;
    QPointer<HelpWindow> mHelp;
    ZoomSetting* mZoomSetting = nullptr;
    ContainerMenus* mMenus = nullptr;
    RecentFiles* mRecent = nullptr;
    std::optional<Planner> mPlannerKind;
    long mSizeClass = 0;
};
