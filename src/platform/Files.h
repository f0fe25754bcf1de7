#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

/// Why a file could not be written; nothing when all went well.
using FileError = std::optional<QString>;

/// The whole of a file or built-in asset (":/assets/…"); nothing when it can't be read.
std::optional<QByteArray> ReadFile(const QString& path);
/// Replaces a file atomically with one that only its owner can read, making its folder if need be. Success means that
/// the new contents are on the disk under the name: a power cut brings back neither the old file nor a part of the new.
/// A link at `path` is itself replaced; the file it points to is never written.
[[nodiscard]] FileError ReplaceFile(const QString& path, const QByteArray& contents);
/// Makes a folder and those missing above it for their owner alone, as the XDG base directory rules ask.
[[nodiscard]] FileError MakeFolder(const QString& folder);
/// Appends to a file, which is made when missing; its folder is not.
[[nodiscard]] FileError AppendToFile(const QString& path, const QByteArray& contents);

/// Moves a file that can't be read out of the way, to `path.unreadable`, or `path.unreadable2` and on: it is never
/// written over, nor deleted, except by `RemoveSetAside`. Answers the new name; nothing when the file stays.
std::optional<QString> SetAside(const QString& path);
/// Deletes all that `SetAside` has kept in a folder. False when some of it stays.
[[nodiscard]] bool RemoveSetAside(const QString& folder);

}  // namespace platform
