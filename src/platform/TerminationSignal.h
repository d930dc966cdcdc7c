#pragma once
// The end a session gives a program (SIGTERM at logout, SIGHUP when its
// terminal goes, SIGINT from it): the program closes as its own exit does.
#include <functional>

namespace platform {

// From now on those signals call close once, in the event loop (a nested one
// of a dialog or of a long run's processing of events included), never in
// the signal handler itself. Called once per program, after its application.
void closeOnTerminationSignals(std::function<void()> close);

// The database client library puts a handler of its own in front of SIGTERM
// and SIGINT at the process's first attachment (it shuts the engine down
// from a thread of its own while the program still uses it, and the program
// may crash as it ends). The database layer calls this after attaching: the
// program's own close stays the only answer to those signals.
void reclaimTerminationSignals();

// True once such a signal arrived and close was called: the long runs stop
// quietly at their next processing of events, and a program that had not yet
// entered its event loop does not enter it.
bool terminationRequested();

}
