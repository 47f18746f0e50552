#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QPointer>

// A thin container that shows one screen (in practice a feed screen) under a navigation bar of
// its own. Its creator hands the bar to the feed screen, which fills the title view and the right
// buttons; the container sets the title and the left button, leaves by a pop (dismiss type 1) or
// a dismissal, has the feed's request cancelled when the user leaves, opens the post editor on
// request, and publishes its swipe-back pan as PANGESTURE_FEEDVIEW. GUI thread.
class JVNavigationBarViewController : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewController READ controllerObject WRITE setControllerObject)
    Q_PROPERTY(QObject *navigationBar READ navigationBarObject)
    Q_PROPERTY(quint32 dismissType READ dismissType WRITE setDismissType)

public:
    static constexpr quint32 kDismissByPop = 1;
    static constexpr int kClearOnDismissDelayMs = 500;

    explicit JVNavigationBarViewController(pf::ViewController *child = nullptr, QObject *parent = nullptr);
    ~JVNavigationBarViewController() override;

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    void setNavigationBar(JVNavigationBar *bar);
    quint32 dismissType() const { return m_dismissType; }
    void setDismissType(quint32 type) { m_dismissType = type; }
    pf::ViewController *controller() const { return m_controller; }
    // Takes the child over; only before the view loads.
    void setController(pf::ViewController *controller);

    void setNavigationBarToDefaultStatus();
    void leftNavigationButtonTapped();
    Q_INVOKABLE void feedPostArticleButtonTapped();
    void viewDidEndPopover() override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QObject *controllerObject() const { return m_controller; }
    void setControllerObject(QObject *controller);
    QObject *navigationBarObject() const { return m_navigationBar; }

    QPointer<JVNavigationBar> m_navigationBar;
    quint32 m_dismissType = 0;
    QPointer<pf::ViewController> m_controller;
};
