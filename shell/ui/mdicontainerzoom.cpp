#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "mdicontainer.h"
#include "placement.h"
#include "zoom.h"
#include "zoomsetting.h"
#include "zoomsteps.h"

// The container's zoom: its keys, the steps that fit the screen, and laying the windows
// out again at a new zoom.

namespace {

// Size of the container at zoom 1, in twips.
constexpr int kContainerWidth = 9630;
constexpr int kContainerHeight = 7230;

}  // namespace

double MDIContainer::fittingZoom() const {
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr) return kMinZoom;
    const double zoom = zoomFactor();
    const QSize design = designSize();
    const QSize atOne(static_cast<int>(design.width() / zoom + 0.5),
                      static_cast<int>(design.height() / zoom + 0.5));
    // The window manager's frame is known once the container is shown.
    const QSize frame = frameGeometry().size() - geometry().size();
    return ::fittingZoom(atOne, shown->availableSize(), frame.expandedTo(QSize(0, 0)));
}

double MDIContainer::startZoom(std::optional<double> commandLine) const {
    const std::optional<double> kept =
        mZoomSetting != nullptr ? mZoomSetting->load() : std::nullopt;
    return std::min(commandLine.value_or(kept.value_or(kMaxZoom)), fittingZoom());
}

void MDIContainer::useZoom(double zoom) {
    if (mZoomSetting != nullptr) mZoomSetting->save(zoom);
    setZoomFactor(zoom);
}

void MDIContainer::zoomIn() {
    // A step past the screen's edges is skipped, and so are all above it.
    useZoom(std::max(zoomFactor(), std::min(zoomStepUp(zoomFactor()), fittingZoom())));
}

void MDIContainer::zoomOut() { useZoom(zoomStepDown(zoomFactor())); }

void MDIContainer::zoomToFit() {
    // The fitting size, which the next start works out for its screen.
    if (mZoomSetting != nullptr) mZoomSetting->clear();
    setZoomFactor(fittingZoom());
}

bool MDIContainer::zoomKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier) return false;
    switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomIn();
            return true;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            zoomOut();
            return true;
        case Qt::Key_0:
            zoomToFit();
            return true;
        default:
            return false;
    }
}

QSize MDIContainer::designSize() const {
    return {twipsToPixels(kContainerWidth),
            twipsToPixels(kContainerHeight) + menuBar()->sizeHint().height()};
}

void MDIContainer::zoomChanged() {
    // The children first, and the minimum size they give: a larger child would keep the
    // container from shrinking.
    for (QMdiSubWindow* child : mArea->subWindowList()) child->adjustSize();
    layout()->invalidate();
    layout()->activate();
    if (!isMaximized() && !isFullScreen()) resize(designSize());
    for (QMdiSubWindow* child : mArea->subWindowList()) placeChild(child);
}
