#pragma once

#include <QString>

namespace devtools {

/// Makes the folder of the developer's files. When that fails, so do the writes, and they say why.
void MakeOutputFolder();

/// The file that one run of a generator appends to. A failed write loses its entry and the run goes on, but it does
/// not end as a success.
class OutputFile {
public:
    explicit OutputFile(const QString& name);

    void Append(const QString& text);
    /// Tells both logs how the run went. True when everything was written; only then is `word` logged.
    bool Finish(const QString& word = "finish") const;

private:
    QString path_;
    int failures_ = 0;
};

}  // namespace devtools
