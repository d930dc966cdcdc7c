#pragma once
// Every event handler runs inside runHandler: a silent abort ends it quietly,
// any other failure shows the standard error box and ends only that handler.
#include <functional>

class QString;

namespace platform {

// Runs the handler; true when it ran to its end.
bool runHandler(const std::function<void()> &handler);

// Ends the running handler without a message.
[[noreturn]] void silentAbort();

}
