#pragma once

#include <QTextStream>

// Where engines, windows and commands report a message of the catalogue by its number
// (messages.h): the message window in the program, the error stream on the command line.
class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    virtual void report(int msgNum) = 0;
};

// The command line's reporter: each message's text as one line on `err`.
class StreamMessageReporter : public MessageReporter {
public:
    explicit StreamMessageReporter(QTextStream& err) : mErr(err) {}
    void report(int msgNum) override;
    // True once a message was reported.
    bool reported() const { return mReported; }

private:
    QTextStream& mErr;
    bool mReported = false;
};

// Keeps the last message reported, for a caller that shows it later (after the busy
// pointer is gone, or after it has filled what was computed so far).
class KeptMessage : public MessageReporter {
public:
    void report(int msgNum) override { mMsgNum = msgNum; }
    // The message kept; 0 for none.
    int msgNum() const { return mMsgNum; }

private:
    int mMsgNum = 0;
};
