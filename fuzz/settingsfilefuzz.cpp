// Personal.ksp: whatever is read in full is written back as a line that reads the same.
#include <QByteArray>

#include "fuzzcheck.h"
#include "settingsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    PersonalSettings read;
    const SettingsReadResult result = parseSettingsFile(bytes, read);
    // These four bounds come before the test for a complete read, so they must hold for empty
    // input and for input that breaks off early too.
    fuzzCheck(result.fieldsRead >= 0 && result.fieldsRead <= 3, "fields read out of range");
    fuzzCheck(read.printerFontChoice == 0 || read.printerFontChoice == 1, "font choice");
    fuzzCheck(read.currencySymbol.size() <= 2, "symbol longer than two characters");
    fuzzCheck(read.userName.size() <= 97, "name longer than 97 characters");
    // A partial read is no failure, but only a full one has to survive the round trip.
    if (!result.complete()) return 0;

    // A fresh object, so that a field the second parse leaves alone cannot pass with the value
    // from `read`.
    PersonalSettings again;
    fuzzCheck(parseSettingsFile(settingsFileLine(read), again).complete(), "written line unread");
    fuzzCheck(again.currencySymbol == read.currencySymbol, "symbol changed by a round trip");
    fuzzCheck(again.printerFontChoice == read.printerFontChoice, "font changed by a round trip");
    fuzzCheck(again.userName == read.userName, "name changed by a round trip");
    return 0;
}
