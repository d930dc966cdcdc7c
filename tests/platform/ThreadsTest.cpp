#include "platform/Threads.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

int niceOfThisThread()
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

}

// A process bound to fewer processors than the machine has (taskset, a
// container's share) counts only those: the helpers sized from it are what a
// machine of that many cores would open.
TEST(Threads, UsableCoresFollowTheProcesssAffinity)
{
    cpu_set_t antes;
    CPU_ZERO(&antes);
    ASSERT_EQ(sched_getaffinity(0, sizeof antes, &antes), 0);
    EXPECT_EQ(platform::usableCores(), unsigned(CPU_COUNT(&antes)));

    int primeira = 0;
    while (!CPU_ISSET(primeira, &antes))
        ++primeira;
    cpu_set_t uma;
    CPU_ZERO(&uma);
    CPU_SET(primeira, &uma);
    ASSERT_EQ(sched_setaffinity(0, sizeof uma, &uma), 0);
    const unsigned comUma = platform::usableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof antes, &antes), 0);
    EXPECT_EQ(comUma, 1u);
}

// Work done ahead yields to the run's thread: the helper thread runs at a
// lower priority and the thread that started it keeps its own.
TEST(Threads, ABackgroundThreadYieldsWithoutLoweringItsCreator)
{
    const int criador = niceOfThisThread();
    if (criador >= 19)
        GTEST_SKIP() << "already at the lowest priority";
    int ajudante = criador;
    std::thread t([&] {
        platform::runInBackground();
        ajudante = niceOfThisThread();
    });
    t.join();
    EXPECT_GT(ajudante, criador);
    EXPECT_EQ(niceOfThisThread(), criador);
}
