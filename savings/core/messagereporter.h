#pragma once

// Where the savings calculations report a message number of the catalogue: the
// message window in the program, the error stream on the command line.
class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    virtual void report(int msgNum) = 0;
};
