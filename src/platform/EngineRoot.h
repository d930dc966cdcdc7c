#pragma once
// The embedded Firebird engine takes its settings from firebird.conf in its
// root folder only. The process gives the engine a root of its own, made of
// the installed root's entries and a firebird.conf that reads the installed
// one and then sets what the suite needs: a small in-memory sort space, so the
// memory of a large run does not grow with the sorts of its statements, and a
// page cache of 128 MB (16384 pages of 8 KB), so that a large month's writers
// read their look-ups from memory instead of the file.
#include <QString>

namespace platform {

// The line the root's firebird.conf adds after the installed settings.
inline constexpr const char *EngineRootSetting = "TempCacheLimit = 8M\nDefaultDbCachePages = 16384";

// The line a shared root adds after it: the engine opens a database without
// taking it for itself, so that other processes (the suite's other programs,
// a second copy of one) open it at the same time; each connection then keeps a
// page cache of its own.
inline constexpr const char *SharedEngineSetting = "ServerMode = SuperClassic";

// The installed engine's root: the first of the usual places holding a
// firebird.conf and a plugins folder; empty when none does.
QString installedEngineRoot();

// Fills the empty folder `target` as an engine root over `installed`: every
// entry linked, except firebird.conf (written: an include of the installed
// one, then the setting) and the character-set module, which the engine loads
// only as a file of the root's own intl folder (hard-linked, else copied).
// False, with the folder possibly half made, when a step fails.
// With `shared` the firebird.conf adds SharedEngineSetting too.
bool makeEngineRoot(const QString &installed, const QString &target, bool shared = false);

// The name of the lock file of a root: locked while its process lives.
inline constexpr const char *EngineRootLockName = "varneo.lock";

// Takes the root's lock for the rest of the process's life (the lock file
// appears already locked). False when it cannot.
bool lockEngineRoot(const QString &root);

// Removes the folders varneo-firebird-* under `temp` whose lock no process
// holds any longer (a program killed or ended without cleaning up). Folders
// without a lock file are left alone: they may be a root being made.
void removeAbandonedEngineRoots(const QString &temp);

// Once per process, before the client library's first use: points FIREBIRD at
// a root made as above in a private temporary folder, unless FIREBIRD is set
// already or no installed root is found; a failed step leaves the engine on
// its own root.
void prepareEmbeddedEngine();

// Called by a program before its first database use: the root made by
// prepareEmbeddedEngine is shared (SharedEngineSetting). Without it a process
// opens each embedded database for itself alone (the tests).
void shareEmbeddedDatabases();

}
