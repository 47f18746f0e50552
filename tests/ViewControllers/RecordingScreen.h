#pragma once

#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QStringList>

#include <memory>

// A screen that writes its appearance calls and swipe hooks, with its name, into a shared log.
class RecordingScreen : public JurvanNavigationBarBaseViewController
{
    Q_OBJECT

public:
    RecordingScreen(const QString &name, std::shared_ptr<QStringList> log) : m_name(name), m_log(std::move(log))
    {
        setTitle(name);
    }

    void viewDidBeginPopover() override
    {
        JurvanNavigationBarBaseViewController::viewDidBeginPopover();
        write("beginPopover");
    }
    void viewDidEndPopover() override
    {
        JurvanNavigationBarBaseViewController::viewDidEndPopover();
        write("endPopover");
    }

protected:
    void viewDidLoad() override
    {
        JurvanNavigationBarBaseViewController::viewDidLoad();
        write("didLoad");
    }
    void viewWillAppear(bool) override { write("willAppear"); }
    void viewDidAppear(bool) override { write("didAppear"); }
    void viewWillDisappear(bool) override { write("willDisappear"); }
    void viewDidDisappear(bool) override { write("didDisappear"); }

private:
    void write(const char *what) { m_log->append(m_name + QLatin1Char(' ') + QLatin1String(what)); }

    QString m_name;
    std::shared_ptr<QStringList> m_log;
};
