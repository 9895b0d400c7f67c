/*
 * Keeps the zoom as text under one QSettings key and reads it back through parseZoom, so a stored
 * value outside the range counts as none.
 */
#include "zoomsetting.h"

#include <QSettings>

#include "zoomsteps.h"

namespace {

const QString kZoomKey = QStringLiteral("window/zoom");

}  // namespace

ZoomSetting::ZoomSetting() : mSettings(std::make_unique<QSettings>()) {}

ZoomSetting::ZoomSetting(const QString& path)
    : mSettings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the full type to
// delete it.
ZoomSetting::~ZoomSetting() = default;

std::optional<double> ZoomSetting::load() const {
    const QVariant value = mSettings->value(kZoomKey);
    if (!value.isValid()) return std::nullopt;
    return parseZoom(value.toString());
}

void ZoomSetting::save(double zoom) {
    mSettings->setValue(kZoomKey, QString::number(zoom));
    // Writes the change out now instead of at some later moment.
    mSettings->sync();
}

void ZoomSetting::clear() {
    mSettings->remove(kZoomKey);
    mSettings->sync();
}
