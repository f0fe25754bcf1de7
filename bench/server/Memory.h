#pragma once

#include <QFile>

// What a benchmark reads of its own process's memory, in megabytes of a million bytes.

namespace bench {

/// A line of the process's status: "VmRSS:" the resident set now, "VmHWM:" its peak since `ResetPeak`.
inline double Megabytes(const char* line) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& entry : status.readAll().split('\n')) {
        if (entry.startsWith(line))
            return entry.mid(qstrlen(line)).trimmed().split(' ').value(0).toDouble() * 1024 / 1e6;
    }
    return 0;
}

/// Lowers the peak to the resident set of now.
inline void ResetPeak() {
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

}  // namespace bench
