#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

namespace platform {

// What one download brought: the answer's body, or why there is none.
struct DownloadResult
{
    QByteArray data;
    QString error; // empty when the whole answer arrived

    bool ok() const { return error.isEmpty(); }
};

// Fetches an http or https address whole into memory. Redirects are followed, except from an
// encrypted address to a plain one. Only a complete answer with a success status counts: a
// refused connection, an error status, an answer larger than `maxBytes` or one that has not
// arrived within `timeoutMs` gives an error and no data.
// Returns only when the download has ended, but runs a local event loop meanwhile, so the windows
// keep painting and timers keep running. User input is handled too: the caller disables the
// controls that must not be used while it waits.
DownloadResult downloadUrl(const QUrl& url, int timeoutMs, qint64 maxBytes);

} // namespace platform
