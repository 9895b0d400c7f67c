#pragma once

#include <vector>

#include "messagereporter.h"

// Keeps the message numbers a calculation reports, in order.
class RecordingReporter : public MessageReporter {
public:
    void report(int msgNum) override { messages.push_back(msgNum); }

    std::vector<int> messages;
};
