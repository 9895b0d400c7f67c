#include "loadedlibrary.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The program's own folder; no application object exists yet when the windows are asked
// for, so it is read from the process itself.
QString programDirectory() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString libraryPath(ProgramLibrary library) {
    const char* file =
        library == ProgramLibrary::Windows ? KESTROVA_WINDOWS_LIBRARY : KESTROVA_PRINTOUTS_LIBRARY;
    return QDir::cleanPath(programDirectory() + QStringLiteral("/" KESTROVA_LIBRARY_DIR "/") +
                           QLatin1StringView(file));
}

}  // namespace

void* libraryEntry(ProgramLibrary library, const char* name, QString* error) {
    // Loaded once and never unloaded: the application and its windows come from there.
    // Local, so that each library keeps to its own copies of the program's code.
    static void* loaded[2] = {nullptr, nullptr};
    void*& handle = loaded[library == ProgramLibrary::Windows ? 1 : 0];
    if (handle == nullptr) {
        handle =
            dlopen(QFile::encodeName(libraryPath(library)).constData(), RTLD_LAZY | RTLD_LOCAL);
    }
    void* entry = handle != nullptr ? dlsym(handle, name) : nullptr;
    if (entry == nullptr) *error = QString::fromLocal8Bit(dlerror());
    return entry;
}
