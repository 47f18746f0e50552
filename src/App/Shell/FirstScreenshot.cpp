/*
 * Waits for the start-up to end and the splash to go, then writes the window to a file and quits.
 * The finish or failure notification starts a poll, the poll starts a settling delay, and the
 * delay calls write. A separate limit timer calls write whatever stage has been reached.
 */
#include "App/Shell/FirstScreenshot.h"

#include "Core/Config/StartupNotifications.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/RootInterface/SplashView.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

constexpr std::chrono::milliseconds kPollInterval{100};

// Looks only at the window's direct subviews.
bool splashShown(pf::Window *window)
{
    for (pf::View *subview : window->subviews()) {
        if (qobject_cast<SplashView *>(subview))
            return true;
    }
    return false;
}

} // namespace

FirstScreenshot::FirstScreenshot(pf::Window *window, QString path, QObject *parent)
    : QObject(parent), m_window(window), m_path(std::move(path))
{
    auto &center = pf::NotificationCenter::defaultCenter();
    for (const QString &name : {JurvanAppDelegateDidFinishStartupNotification, JurvanAppDelegateDidFailedStartupNotification})
        center.addObserver(this, name, [this](const pf::Notification &) { startupEnded(); });
    m_poll.setInterval(kPollInterval);
    connect(&m_poll, &QTimer::timeout, this, &FirstScreenshot::checkSettled);
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &FirstScreenshot::write);
    // Counts from construction, so it also covers a start-up that never reports an end.
    m_limit.start(TimeLimit);
}

void FirstScreenshot::startupEnded()
{
    // Either notification is enough; a later start-up must not start the poll again.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    m_poll.start();
}

void FirstScreenshot::checkSettled()
{
    // A window that is gone also ends the wait, and write then reports the failure. If the splash
    // is first found gone at 4.1 s, the picture is written at about 5.6 s.
    if (m_window && splashShown(m_window))
        return;
    m_poll.stop();
    QTimer::singleShot(SettleTime, this, &FirstScreenshot::write);
}

void FirstScreenshot::write()
{
    // The settling delay and the limit can both fire, and the second one must do nothing.
    if (m_written)
        return;
    m_written = true;
    QTextStream out(stdout);
    if (m_window && pf::ViewRenderer::writePng(m_window, m_path))
        out << "portal-app: wrote the first screen to " << m_path << Qt::endl;
    else
        out << "portal-app: could not write the first screen to " << m_path << Qt::endl;
    QCoreApplication::quit();
}
