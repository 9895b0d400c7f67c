/*
 * Walks the arguments once from left to right and collects them in one StartOptions. Help, version
 * and the first error return at once, so what follows them is not looked at, while values gathered
 * before them stay in the result. A repeated --home or --zoom replaces the earlier value, but a
 * second file is refused.
 */
#include "startoptions.h"

#include "filekinds.h"
#include "zoomsteps.h"

StartOptions readStartOptions(const QStringList& args) {
    StartOptions options;
    // Works on the function's own options by reference and returns a copy of them, so a caller can
    // refuse in one return statement.
    const auto refuse = [&options](const QString& error) {
        options.request = StartOptions::Request::Refused;
        options.error = error;
        return options;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--help") {
            options.request = StartOptions::Request::Help;
            return options;
        }
        if (arg == u"--version") {
            options.request = StartOptions::Request::Version;
            return options;
        }
        if (arg == u"--home") {
            if (i + 1 >= args.size())
                return refuse(QStringLiteral("option '--home' needs a folder"));
            // Takes the next argument whatever it looks like, so "--home --help" names a folder
            // "--help". The increment keeps the loop from reading it again.
            options.home = args[++i];
        } else if (arg.startsWith(u"--home=") && arg.size() > 7) {
            // 7 is the length of "--home=". With nothing after the equals sign the condition
            // fails, and the argument ends as an unknown option.
            options.home = arg.mid(7);
        } else if (arg == u"--zoom" || arg.startsWith(u"--zoom=")) {
            const bool joined = arg != u"--zoom";
            if (!joined && i + 1 >= args.size())
                return refuse(QStringLiteral("option '--zoom' needs a factor from 1 to 3"));
            const QString value = joined ? arg.mid(7) : args[++i];
            // An empty value, as in "--zoom=", is no number and is refused here as well.
            options.zoom = parseZoom(value);
            if (!options.zoom) {
                return refuse(QStringLiteral("option '--zoom' needs a factor from 1 to 3, not '%1'")
                                  .arg(value));
            }
        } else if (arg == u"--quit-after-show") {
            options.quitAfterShow = true;
        } else if (arg.startsWith(u'-')) {
            // Tested before the file kind, so a file name that begins with "-" counts as an
            // option.
            return refuse(QStringLiteral("unknown option '%1'").arg(arg));
        } else if (fileKindOfPath(arg) == 0) {
            return refuse(QStringLiteral("unknown command '%1'").arg(arg));
        } else if (!options.file.isEmpty()) {
            return refuse(QStringLiteral("only one file can be opened, not also '%1'").arg(arg));
        } else {
            options.file = arg;
        }
    }
    return options;
}
