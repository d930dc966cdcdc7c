#pragma once
// What a program's helper threads may take of the machine.

namespace platform {

// The processors this process may run on (its affinity, as a machine with
// that many cores would report), at least one.
unsigned usableCores();

// Lowers the calling thread's scheduling priority: work done ahead of need
// (reads ahead, progress counts) yields the processor to the thread that
// waits on the user's run; where cores are spare nothing changes.
void runInBackground();

}
