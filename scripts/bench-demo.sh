#!/usr/bin/env bash
# The demo's benchmark: VarneoDemo (what scripts/run.sh runs on a first start)
# on a fresh VARNEO_ROOT, its wall time against its own processor time, and
# against the same build with the engine's synchronous writes made no-ops (a
# preloaded library whose fsync, fdatasync and O_SYNC/O_DSYNC opens do not wait
# for the disk). The two are measured alternately, K times each (default 3): each
# pair's ratios and, as the headline, their medians.
#   scripts/bench-demo.sh [K]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" VarneoDemo)"
vezes="${1:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/semsync.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/types.h>

#define SEM_SYNC(flags) ((flags) & ~(O_SYNC | O_DSYNC))
int fsync(int fd) { (void)fd; return 0; }
int fdatasync(int fd) { (void)fd; return 0; }
int sync_file_range(int fd, off_t o, off_t n, unsigned int f) { (void)fd; (void)o; (void)n; (void)f; return 0; }
#define ABRE(nome, ...)                                                            \
    int nome(__VA_ARGS__, int flags, ...)                                          \
    {                                                                              \
        va_list a;                                                                 \
        va_start(a, flags);                                                        \
        mode_t modo = (mode_t)va_arg(a, int);                                      \
        va_end(a);
ABRE(open, const char *p)
    static int (*real)(const char *, int, ...);
    if (!real) real = dlsym(RTLD_NEXT, "open");
    return real(p, SEM_SYNC(flags), modo);
}
ABRE(open64, const char *p)
    static int (*real)(const char *, int, ...);
    if (!real) real = dlsym(RTLD_NEXT, "open64");
    return real(p, SEM_SYNC(flags), modo);
}
ABRE(openat, int d, const char *p)
    static int (*real)(int, const char *, int, ...);
    if (!real) real = dlsym(RTLD_NEXT, "openat");
    return real(d, p, SEM_SYNC(flags), modo);
}
ABRE(openat64, int d, const char *p)
    static int (*real)(int, const char *, int, ...);
    if (!real) real = dlsym(RTLD_NEXT, "openat64");
    return real(d, p, SEM_SYNC(flags), modo);
}
int fcntl(int fd, int cmd, ...)
{
    static int (*real)(int, int, ...);
    if (!real) real = dlsym(RTLD_NEXT, "fcntl");
    va_list a;
    va_start(a, cmd);
    void *arg = va_arg(a, void *);
    va_end(a);
    if (cmd == F_SETFL)
        return real(fd, cmd, SEM_SYNC((int)(long)arg));
    return real(fd, cmd, arg);
}
C
cc -shared -fPIC -O2 -o "$work/semsync.so" "$work/semsync.c" -ldl

# One VarneoDemo on an empty root: "wall user system" in seconds.
mede() {
    local raiz="$work/raiz"
    rm -rf "$raiz"
    mkdir -p "$raiz"
    VARNEO_ROOT="$raiz" QT_QPA_PLATFORM=offscreen LD_PRELOAD="${1:-}" \
        /usr/bin/time -f "%e %U %S" -o "$work/tempo" "$build/src/VarneoDemo" > "$work/demo.log" 2>&1 ||
        { cat "$work/demo.log"; exit 1; }
    cat "$work/tempo"
}
mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
: > "$work/com"
: > "$work/sem"
for i in $(seq "$vezes"); do
    mede >> "$work/com"
    mede "$work/semsync.so" >> "$work/sem"
    echo "  vez $i: $(tail -n 1 "$work/com") | sem gravação síncrona: $(tail -n 1 "$work/sem")"
done
# Each pair (a run and the one without synchronous writes right after it): its
# ratios; the headline their medians.
paste -d ' ' "$work/com" "$work/sem" > "$work/pares"
parede=$(awk '{ print $1 }' "$work/pares" | mediana)
processador=$(awk '{ print $2 + $3 }' "$work/pares" | mediana)
piso=$(awk '{ print $4 }' "$work/pares" | mediana)
rProc=$(awk '{ print $1 / ($2 + $3) }' "$work/pares" | mediana)
rPiso=$(awk '{ print $1 / $4 }' "$work/pares" | mediana)
awk -v p="$parede" -v c="$processador" -v f="$piso" -v a="$rProc" -v b="$rPiso" 'BEGIN {
    printf "VarneoDemo: %.1f s de parede, %.1f s de processador (medianas)\n", p, c
    printf "sem gravação síncrona: %.1f s\n", f
    printf "parede/processador: %.2fx   parede/sem gravação síncrona: %.2fx (medianas dos pares)\n", a, b
}'
