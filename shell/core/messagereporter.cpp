/*
 * Writes each message as a flushed line and remembers that it did.
 */
#include "messagereporter.h"

#include "messages.h"

void StreamMessageReporter::report(int msgNum) {
    mErr << messageText(msgNum) << Qt::endl;
    mReported = true;
}
