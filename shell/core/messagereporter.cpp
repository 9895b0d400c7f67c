#include "messagereporter.h"

#include "messages.h"

void StreamMessageReporter::report(int msgNum) {
    mErr << (mState != nullptr ? messageText(msgNum, *mState) : messageText(msgNum)) << Qt::endl;
    mReported = true;
}
