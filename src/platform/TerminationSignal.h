#pragma once
// The end a session gives a program (SIGTERM at logout, SIGHUP when its
// terminal goes, SIGINT from it): the program closes as its own exit does.
#include <functional>

namespace platform {

// From now on those signals call close once, in the event loop (a nested one
// of a dialog or of a long run's processing of events included), never in
// the signal handler itself. Called once per program, after its application.
void closeOnTerminationSignals(std::function<void()> close);

// True once such a signal arrived and close was called: the long runs stop
// quietly at their next processing of events, and a program that had not yet
// entered its event loop does not enter it.
bool terminationRequested();

}
