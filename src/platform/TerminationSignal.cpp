/*
 * Carries a termination signal out of its handler into the Qt event loop through a socket pair.
 * The handler writes one byte to the first end, and a notifier on the second drains it and runs
 * the close callback. The pair must exist before the handler is installed.
 */
#include "TerminationSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

int g_pipe[2] = {-1, -1};
bool g_requested = false;
std::atomic<bool> g_installed = false;   // read by the database layer's threads too

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
}

void installHandler()
{
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sinal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sinal, &action, nullptr);
}

}

void closeOnTerminationSignals(std::function<void()> close)
{
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [close = std::move(close)] {
        char bytes[16];
        // The socket is non-blocking, so the loop ends once it is drained, and several signals
        // collapse into one request.
        while (::read(g_pipe[1], bytes, sizeof bytes) > 0) {
        }
        if (g_requested)
            return;
        // Set before close runs, so a nested event loop sees the request and a second signal does
        // not call close again.
        g_requested = true;
        close();
    });
    installHandler();
    g_installed = true;
}

void reclaimTerminationSignals()
{
    if (g_installed)
        installHandler();
}

bool terminationRequested()
{
    return g_requested;
}

}
