#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Tells once when a window has drawn its first frame: the first paint of the window or of any
// widget in it (a child that covers the window opaquely is painted without the window), reported
// on the turn after it, when the painted frame has been flushed. GUI thread.
class FirstFrameWatch : public QObject
{
    Q_OBJECT

public:
    FirstFrameWatch(QWidget *window, std::function<void()> drawn);
    ~FirstFrameWatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_drawn;
};
