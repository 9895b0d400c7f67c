#pragma once

#include <QString>

#include "sharedstate.h"

// The text of message `MsgNum`, with the shared texts some entries append; empty
// for a number outside the catalogue.
QString messageText(int msgNum, const SharedState& state);
// The text of yes/no question `YesNo` (1 to 4); empty for any other number.
QString questionText(int yesNo, const SharedState& state);

// The answer the confirmation window leaves in YesNo for Yes.
constexpr int kAnswerYes = 6;
