#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

#include "Platform/UI/Window.h"

// --screenshot: once the start-up call has ended (either way) and no splash covers the window,
// waits a moment for the first pictures, writes the window as a PNG at the screen's scale and
// quits the application. A start-up that takes too long does not keep it waiting: the picture is
// taken at the time limit. GUI thread.
class FirstScreenshot : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds SettleTime{1500};
    static constexpr std::chrono::milliseconds TimeLimit{45000};

    FirstScreenshot(pf::Window *window, QString path, QObject *parent = nullptr);

private:
    void startupEnded();
    void checkSettled();
    void write();

    QPointer<pf::Window> m_window;
    QString m_path;
    QTimer m_poll;
    QTimer m_limit;
    bool m_written = false;
};
