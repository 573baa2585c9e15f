// A child process for the tests of the process table, the monitor and signalling, in
// one of three shapes:
//   test_child spin        keeps one processor busy
//   test_child threads N   starts N more threads that wait, so N + 1 in all
//   test_child wait        waits
// Each writes "ready" on standard output once it has that shape, then runs until a
// signal ends it (the default actions: SIGTERM and SIGKILL end it), or until the test
// that started it ends, however it ends.
#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

static void ready()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

int main(int argc, char **argv)
{
    const pid_t test = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != test)
        return 1;
    const char *shape = argc > 1 ? argv[1] : "wait";
    if (std::strcmp(shape, "spin") == 0) {
        ready();
        volatile unsigned long counter = 0;
        for (;;)
            counter = counter + 1;
    }
    std::vector<std::thread> threads;
    if (std::strcmp(shape, "threads") == 0 && argc > 2) {
        for (int i = std::atoi(argv[2]); i > 0; --i)
            threads.emplace_back([] {
                for (;;)
                    ::pause();
            });
    }
    ready();
    for (;;)
        ::pause();
}
