#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineUrlRequestJob;

namespace pf {

// The app's own scheme: serves the bytes the app hands it at "portal://local/<name>", so that a
// string document, which cannot reach file://, can refer to a cached style sheet, script or
// picture. The scheme counts as secure (usable from https pages) and answers cross-origin
// requests (web fonts); it serves GET only and answers an unknown name with "not found".
class WebResources : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    static constexpr const char *Scheme = "portal";
    static inline const QString Host = QStringLiteral("local");

    explicit WebResources(QObject *parent = nullptr);

    // Tells the engine about the scheme; WebEngineSetup::prepareProcess() calls it before the
    // application object exists, which the engine requires.
    static void registerScheme();
    // The address of a resource; the name may hold "/" (a folder-like name), which relative
    // references inside the resource then follow.
    static QUrl url(const QString &name);

    void setResource(const QString &name, const QByteArray &bytes, const QByteArray &mimeType);
    void removeResource(const QString &name);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    struct Resource {
        QByteArray bytes;
        QByteArray mimeType;
    };
    QHash<QString, Resource> m_resources;
};

} // namespace pf
