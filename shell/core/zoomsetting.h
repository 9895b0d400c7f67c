#pragma once

#include <QString>
#include <memory>
#include <optional>

class QSettings;

// The zoom the user chose last, kept with QSettings in the user's configuration folder
// (never in the personal settings file, whose format stays as it is).
class ZoomSetting {
public:
    // The program's own settings (its organization and application names).
    ZoomSetting();
    // A file of its own, in the settings' INI format.
    explicit ZoomSetting(const QString& path);
    ~ZoomSetting();

    // The zoom kept; nothing when none is kept or it is not a factor from 1 to 3.
    std::optional<double> load() const;
    void save(double zoom);
    // Forgets the zoom kept, so the next start fits the window to its screen again.
    void clear();

private:
    std::unique_ptr<QSettings> mSettings;
};
