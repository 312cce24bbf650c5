// Starts a program and watches it from outside, for tools/bench-app.sh:
//
//   zorva_probe --out FILE [--every MS] [--stop-after S] [--also PID] -- PROGRAM [ARGS...]
//
// FILE gets, one record a line, every time on CLOCK_MONOTONIC in nanoseconds:
//   ticks HZ                      the unit of the CPU times below
//   exec NS                       taken in the child just before it execs PROGRAM
//   sample NS CPU RSS HWM         every MS milliseconds (default 1000): user + system
//                                 CPU time of all its threads in ticks, VmRSS and
//                                 VmHWM in kB, from /proc
//   exit NS STATUS MAXRSS         when it ended, its exit status (128 + N for signal N)
//                                 and its peak RSS in kB as the kernel counted it
//   also NS CPU                   with each sample, the CPU time of process PID (the
//                                 X server that shows PROGRAM's window, say)
// PROGRAM keeps the probe's standard input and output. With --stop-after it gets
// SIGTERM after S seconds, and SIGKILL 5 s later; the probe passes on SIGINT and
// SIGTERM. The probe exits with PROGRAM's status.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr long long kPollNs = 10'000'000;  // how often the probe looks whether the program ended
constexpr long long kKillGraceNs = 5'000'000'000;

volatile std::sig_atomic_t passOn = 0;

long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

void SleepUntil(long long ns) {
    timespec t{static_cast<time_t>(ns / 1'000'000'000LL), static_cast<long>(ns % 1'000'000'000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

// utime + stime from /proc/PID/stat; the fields after the name, which may hold spaces.
bool CpuTicks(pid_t pid, long long& ticks) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atoll(field.c_str());
        if (i == 15) stime = std::atoll(field.c_str());
    }
    if (!fields) return false;
    ticks = utime + stime;
    return true;
}

// VmRSS and VmHWM in kB from /proc/PID/status. False once the process has exited
// and is waiting to be reaped: a zombie still has a stat file but no memory lines.
bool Memory(pid_t pid, long long& rss, long long& hwm) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atoll(line.c_str() + 6), found = true;
        if (line.rfind("VmHWM:", 0) == 0) hwm = std::atoll(line.c_str() + 6);
    }
    return found;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: zorva_probe --out FILE [--every MS] [--stop-after S] [--also PID] -- PROGRAM "
        "[ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    long long everyNs = 1'000'000'000LL, stopNs = 0;
    pid_t also = 0;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) return Usage();
        if (a == "--out")
            out = argv[++i];
        else if (a == "--every")
            everyNs = static_cast<long long>(std::atof(argv[++i]) * 1e6);
        else if (a == "--stop-after")
            stopNs = static_cast<long long>(std::atof(argv[++i]) * 1e9);
        else if (a == "--also")
            also = static_cast<pid_t>(std::atol(argv[++i]));
        else
            return Usage();
    }
    if (out.empty() || i >= argc || everyNs <= 0) return Usage();
    std::FILE* log = std::fopen(out.c_str(), "w");
    if (!log) {
        std::fprintf(stderr, "zorva_probe: cannot write %s: %s\n", out.c_str(),
                     std::strerror(errno));
        return 1;
    }

    // The child sends its stamp through a pipe, then execs; the pipe closes on exec.
    int stamp[2];
    if (pipe2(stamp, O_CLOEXEC) != 0) return 1;
    pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        long long now = MonotonicNs();
        if (write(stamp[1], &now, sizeof now) != sizeof now) _exit(127);
        execvp(argv[i], argv + i);
        std::fprintf(stderr, "zorva_probe: cannot run %s: %s\n", argv[i], std::strerror(errno));
        _exit(127);
    }
    close(stamp[1]);
    long long execNs = 0;
    if (read(stamp[0], &execNs, sizeof execNs) != sizeof execNs) execNs = MonotonicNs();
    close(stamp[0]);
    std::fprintf(log, "ticks %ld\nexec %lld\n", sysconf(_SC_CLK_TCK), execNs);

    struct sigaction forward {};
    forward.sa_handler = [](int) { passOn = 1; };
    sigaction(SIGINT, &forward, nullptr);
    sigaction(SIGTERM, &forward, nullptr);

    long long nextSample = execNs + everyNs;
    long long termAt = stopNs > 0 ? execNs + stopNs : 0, killAt = 0;
    int status = 0;
    rusage usage{};
    while (true) {
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        long long now = MonotonicNs();
        if (now >= nextSample) {
            long long ticks = 0, rss = 0, hwm = 0;
            // A sample of the other process goes with each sample of the program, so
            // the two stay in step when the program exits between them.
            if (CpuTicks(pid, ticks) && Memory(pid, rss, hwm)) {
                std::fprintf(log, "sample %lld %lld %lld %lld\n", now, ticks, rss, hwm);
                if (also > 0 && CpuTicks(also, ticks))
                    std::fprintf(log, "also %lld %lld\n", now, ticks);
            }
            while (nextSample <= now)
                nextSample += everyNs;
        }
        if ((termAt && now >= termAt) || passOn) {
            kill(pid, SIGTERM);
            termAt = 0;
            passOn = 0;
            if (!killAt) killAt = now + kKillGraceNs;
        }
        if (killAt && now >= killAt) {
            kill(pid, SIGKILL);
            killAt = 0;
        }
        long long wake = std::min(nextSample, now + kPollNs);
        SleepUntil(wake);
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::fprintf(log, "exit %lld %d %ld\n", MonotonicNs(), code, usage.ru_maxrss);
    std::fclose(log);
    return code;
}
