#pragma once

#include <QFile>
#include <memory>

/// Text files in the app's data folder, readable by their owner only. A failure is logged and ends nothing.
namespace client::FileExtensions {

QString BasePath();
/// The full path of a file under the base, which gains ".txt" when it holds none.
QString FullPath(const QString& path);

/// `path` is relative to the base, and gains ".txt" when it holds none.
bool WriteTextFile(const QString& path, const QString& text);
/// Empty when there is no such file or it can't be read.
QString ReadTextFile(const QString& path);

/// Opens the file at a full path, making it and its folder if need be. With `force`, an existing one is replaced.
std::unique_ptr<QFile> CreateFile(const QString& path, bool force = true);

}  // namespace client::FileExtensions
