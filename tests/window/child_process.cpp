/*
 * Runs a command with its output and errors caught in two memory files, so they can be read while
 * it runs or after it ends. running() alone collects the exit status, and the signals, waits and
 * destructor all go through it.
 */
#include "window/child_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendral {
namespace {

std::string contents_of(int file) {
    struct stat about {};
    fstat(file, &about);
    std::string text(about.st_size, '\0');
    // pread leaves the file offset alone. The child shares that offset, and moving it would
    // misplace its next write.
    if (pread(file, text.data(), text.size(), 0) < 0) return "";
    return text;
}

}  // namespace

bool eventually(const std::function<bool()>& condition, double seconds) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so it gets at least one try.
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

ChildProcess::ChildProcess(CommandLine command)
    : output_file(memfd_create("output", MFD_CLOEXEC)),
      error_file(memfd_create("errors", MFD_CLOEXEC)) {
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + command.front());
    if (pid > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The duplicates lack the close-on-exec flag and survive execvp, while the originals close.
    dup2(output_file, STDOUT_FILENO);
    dup2(error_file, STDERR_FILENO);
    execvp(argv.front(), argv.data());
    // Reached only if execvp fails. _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    send_signal(SIGTERM);
    if (!eventually([this] { return !running(); }, 10)) {
        send_signal(SIGKILL);
        await_exit();
    }
    close(output_file);
    close(error_file);
}

void ChildProcess::send_signal(int number) {
    // Once the child has been waited for, its pid may belong to another process.
    if (running()) kill(pid, number);
}

bool ChildProcess::running() {
    int ending = 0;
    if (!status && waitpid(pid, &ending, WNOHANG) == pid) {
        // Death by a signal counts as 128 plus its number, so SIGTERM (15) gives 143.
        status = WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending);
    }
    return !status;
}

std::optional<int> ChildProcess::await_exit() {
    return eventually([this] { return !running(); }) ? status : std::nullopt;
}

std::string ChildProcess::output() const {
    return contents_of(output_file);
}

std::string ChildProcess::errors() const {
    return contents_of(error_file);
}

std::string output_of(CommandLine command) {
    ChildProcess child(std::move(command));
    // A failure or a timeout also gives an empty string.
    return child.await_exit() == 0 ? child.output() : "";
}

}  // namespace quendral
