#include "ScreenAtlas.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/ViewRest.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace {

// Content arrives from the server in several rounds (the record, then its pictures), so the
// screen counts as drawn once it has stayed at rest this long; a screen that never rests is drawn
// as it is after the cap.
constexpr int kQuietMs = 300;
constexpr int kCapMs = 15000;

void waitUntilQuiet(const QWidget *root)
{
    QDeadlineTimer cap(kCapMs);
    QElapsedTimer quiet;
    quiet.start();
    while (!cap.hasExpired() && quiet.elapsed() < kQuietMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pf::LayoutScheduler::flush();
        if (!pf::ViewRest::isAtRest(root))
            quiet.restart();
        QThread::msleep(5);
    }
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

ScreenAtlas::ScreenAtlas(QString folder) : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
}

bool ScreenAtlas::render(const AtlasState &state)
{
    std::unique_ptr<QObject> made = ViewControllerRegistry::make({state.request});
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen)
        return false;
    made.release(); // the navigation stack owns it from here
    for (auto it = state.properties.cbegin(); it != state.properties.cend(); ++it)
        ScreenByName::set(screen, it.key().toUtf8().constData(), it.value());
    pf::Window window;
    window.setRootViewController(new JurvanNavigationController(screen));
    window.makeKeyAndVisible();
    waitUntilQuiet(&window);
    if (state.bring) {
        state.bring(screen);
        waitUntilQuiet(&window);
    }
    const QString file = state.name + QStringLiteral(".png");
    const bool written = pf::ViewRenderer::writePng(&window, QDir(m_folder).filePath(file));
    window.setRootViewController(nullptr); // the stack and its screen go before the next state
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!written)
        return false;
    m_pictures.append({state.request.className, file, state.caption});
    return true;
}

bool ScreenAtlas::writeIndex() const
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Screen atlas</title>\n<style>body{font-family:sans-serif}"
                                  "figure{display:inline-block;margin:8px;vertical-align:top}"
                                  "img{width:320px;border:1px solid #ccc}</style>\n</head>\n<body>\n");
    for (const QString &className : ViewControllerRegistry::classNames()) {
        html += QStringLiteral("<h2>%1</h2>\n").arg(escaped(className));
        bool any = false;
        for (const Picture &picture : m_pictures) {
            if (picture.className != className)
                continue;
            any = true;
            html += QStringLiteral("<figure><img src=\"%1\" alt=\"%2\"><figcaption>%2</figcaption></figure>\n")
                        .arg(escaped(picture.file), escaped(picture.caption));
        }
        if (!any)
            html += QStringLiteral("<p>No state drawn.</p>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return pf::AtomicFile::write(QDir(m_folder).filePath(QStringLiteral("index.html")), html.toUtf8());
}
