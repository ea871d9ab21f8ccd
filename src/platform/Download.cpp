#include "Download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

constexpr int maxRedirects = 10;

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

} // namespace

DownloadResult downloadUrl(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    if (!isWebAddress(url))
        return {{}, QStringLiteral("Keine Internetadresse: %1").arg(url.toString())};

    // Declared before the reply's owner, so they outlive every signal the reply may still send.
    bool timedOut = false;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer deadline;
    QNetworkAccessManager manager;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    // A cached answer would tell an old state of the server.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.get(request);

    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();

    const auto tooLargeText = [&] {
        return QStringLiteral("Die Antwort von %1 ist größer als %2 Bytes").arg(url.toString()).arg(maxBytes);
    };
    DownloadResult result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut)
        result.error = QStringLiteral("Keine Antwort von %1 innerhalb von %2 Sekunden")
                           .arg(url.toString())
                           .arg(timeoutMs / 1000.0);
    else if (tooLarge)
        result.error = tooLargeText();
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    else if (status < 200 || status > 299)
        result.error = QStringLiteral("%1 antwortet mit dem Status %2").arg(url.toString()).arg(status);
    else
        result.data = reply->readAll();
    if (result.data.size() > maxBytes) {
        result.data.clear();
        result.error = tooLargeText();
    }
    delete reply;
    return result;
}

} // namespace platform
