#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

namespace pf {

// Opens URLs the way the phone hands them to other applications. tel:, sms:, mailto:, http: and
// https: go to the desktop's handler; the application's own scheme, and schemes that stand-ins
// for other applications register, go to their in-process handler. Any other scheme is refused.
// In recording mode (tests) nothing reaches the desktop: every opened URL is recorded instead.
// Turning recording on starts an empty record, so that what an earlier user of this process-wide
// opener left recorded never counts. GUI thread only.
class UrlOpener
{
public:
    // Answers whether the URL was taken.
    using Handler = std::function<bool(const QUrl &url)>;

    static UrlOpener &shared();

    void registerScheme(const QString &scheme, Handler handler);
    void unregisterScheme(const QString &scheme);

    bool canOpenUrl(const QUrl &url) const;
    bool openUrl(const QUrl &url);

    void setRecording(bool recording);
    bool isRecording() const { return m_recording; }
    const QList<QUrl> &recordedUrls() const { return m_recorded; }
    void clearRecordedUrls() { m_recorded.clear(); }

private:
    static bool isDesktopScheme(const QString &scheme);

    QHash<QString, Handler> m_handlers;
    bool m_recording = false;
    QList<QUrl> m_recorded;
};

} // namespace pf
