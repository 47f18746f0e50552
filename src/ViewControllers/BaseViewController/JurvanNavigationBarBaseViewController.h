#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QPointer>

// A screen with its own JVNavigationBar at the top of its view, holding the screen's title and the
// left button of leftNaviButtonType (set it before the view loads), or none when the screen is the
// root of a tab. The back button and the
// swipe-back both cancel the screen's active request before the screen leaves.
class JurvanNavigationBarBaseViewController : public JVBaseViewController
{
    Q_OBJECT

public:
    explicit JurvanNavigationBarBaseViewController(const QString &nibName = {}, QObject *parent = nullptr);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }

    // Also shown in the bar once it exists.
    void setTitle(const QString &title) override;

    // Back: cancels the request, then pops with animation. Screens override it for other
    // meanings of the left button (close a modal screen, open a menu).
    virtual void navigationLeftButtonTapped();
    // Cancels the active request.
    virtual void prepareForPopover();
    void viewDidBeginPopover() override;

protected:
    // The plain view, the skin's background "l", then the bar.
    void loadView() override;
    // Subclasses that add right buttons or a drop-down title call this first.
    virtual void loadNavigationBar();

private:
    QPointer<JVNavigationBar> m_navigationBar;
};
