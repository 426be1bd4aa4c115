/*
 * Runs a function in a forked child, so that a crash or hang there leaves the fuzzer alive, and
 * brings the child's coverage counters back through shared memory. Two clocks watch the child:
 * processor time first asks the window to close and then aborts, while real time aborts at once.
 */
#include "fuzz/isolation.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fuzz/write_guard.h"
#include "support/headless.h"

// libFuzzer's counters. Other builds have none.
extern "C" __attribute__((weak)) std::uint8_t __start___sancov_cntrs, __stop___sancov_cntrs;

namespace quendral::fuzz {
namespace {

// Processor time, so that a busy machine makes no findings.
constexpr timeval longest_frame{.tv_sec = 3};
constexpr timeval longest_closing{.tv_sec = 10};

constexpr int longest_stall_seconds = 100;  // in real time, for a deadlock
constexpr long most_growth_kilobytes = 512L * 1024;

volatile std::sig_atomic_t closing = 0;

void report_hang(int /*signal*/) {
    constexpr std::string_view finding = "FINDING: the window cannot be closed\n";
    // A signal handler may not use stdio, but write is allowed there.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, finding.data(), finding.size());
    std::abort();
}

void lose_patience(int signal) {
    if (closing != 0) report_hang(signal);
    closing = 1;
    headless::request_close();
}

long peak_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void run_watched(const std::function<void()>& function) {
    // The peak never falls, so the difference is what the function added to it.
    const long before = peak_kilobytes();
    std::signal(SIGPROF, lose_patience);
    std::signal(SIGALRM, report_hang);
    await_next_frame();
    function();
    const long growth = peak_kilobytes() - before;
    if (growth > most_growth_kilobytes) fail(fmt::format("{} MiB of memory", growth / 1024));
}

std::span<std::uint8_t> shared_memory(std::size_t size) {
    void* memory =
        mmap(nullptr, size + 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) fail("no memory to share");
    return {static_cast<std::uint8_t*>(memory), size};
}

}  // namespace

bool run_isolated(const std::function<void()>& function) {
    const std::span counters(&__start___sancov_cntrs, &__stop___sancov_cntrs);
    // Mapped once, before the first fork, so that parent and children share the same pages.
    static const std::span child_counters = shared_memory(counters.size());

    // Otherwise the child would inherit buffered text and could print it again.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) fail("no process to play in");
    if (child == 0) {
        // An exception that escapes ends the child here, and cannot unwind into its copy of the
        // fuzzer.
        [&]() noexcept { run_watched(function); }();
        std::ranges::copy(counters, child_counters.begin());
        // Skips the exit handlers, which are the parent's to run.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // A child that failed has not copied its counters, and the memory may still hold an earlier
    // child's.
    if (status == 0) std::ranges::copy(child_counters, counters.begin());
    return status == 0;
}

void await_next_frame() {
    // Once closing has begun, further frames must not put off the abort.
    if (closing != 0) return;
    // Fires after 3 seconds without a new frame, then again 10 seconds later, when lose_patience
    // finds closing set.
    const itimerval timer{.it_interval = longest_closing, .it_value = longest_frame};
    setitimer(ITIMER_PROF, &timer, nullptr);
    alarm(longest_stall_seconds);
}

}  // namespace quendral::fuzz
