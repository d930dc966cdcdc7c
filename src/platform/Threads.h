#pragma once
// What a program's helper threads may take of the machine.

namespace platform {

// The processors this process may run on (its affinity, as a machine with
// that many cores would report), at least one.
unsigned usableCores();

// Lowers the calling thread's scheduling priority: work nobody waits on yet
// (progress counts, reads before their turn) yields the processor to the
// user's run and what it waits on; where cores are spare nothing changes.
void runInBackground();

}
