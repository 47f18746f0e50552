#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWheelEvent;
class QWidget;

namespace pf {

// Watches the input that reaches the engine's widgets inside a web view. It remembers the
// user's last touch, click or key, which makes the next navigation the page starts within five
// seconds a link click (the engine's own rule of user activation). When asked, it passes the
// wheel to the views around the web view, nearest first, instead of the page.
class WebInputWatcher : public QObject
{
public:
    static constexpr qint64 ActivationMilliseconds = 5000;

    // Watches the widget and every widget later made inside it; wheel events go to the
    // ancestors of `wheelTarget`'s parent.
    WebInputWatcher(QWidget *watched, QWidget *wheelTarget);

    // Answers whether the user acted within the activation time, and uses that action up.
    bool takeUserActivation();
    void setPassesWheel(bool passes) { m_passesWheel = passes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *object);
    bool passWheel(QWidget *source, QWheelEvent *event);

    QWidget *m_wheelTarget;
    QElapsedTimer m_sinceActivation;
    bool m_passesWheel = false;
};

} // namespace pf
