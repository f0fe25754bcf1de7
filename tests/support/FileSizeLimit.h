#pragma once

#include <sys/resource.h>

#include <csignal>

/// Makes this process's writes fail past `bytes` into any file, as a full disk does, until it goes out of scope. Run
/// it in a child process (`EXPECT_EXIT`), since the limit holds for every thread, and print nothing while it holds: a
/// stream that has failed to write stays failed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write then fails with EFBIG instead of ending the process
        Set(bytes);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { Set(RLIM_INFINITY); }

private:
    static void Set(rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};
