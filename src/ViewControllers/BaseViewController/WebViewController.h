#pragma once

#include "ViewControllers/BaseViewController/WebBaseViewController.h"

#include <QString>
#include <QUrl>

// The generic in-app web page: the caller sets its address as text (`orginURL`), a title and
// whether the toolbar shows, then pushes it.
class WebViewController : public WebBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orginURL READ orginURL WRITE setOrginURL)
    Q_PROPERTY(bool toolBarHidden READ toolBarHidden WRITE setToolBarHidden)

public:
    explicit WebViewController(QObject *parent = nullptr);

    // "http://" is put in front of a text that starts with neither "http://" nor "https://".
    static QUrl addressFromText(const QString &text);

    QString orginURL() const { return m_orginURL; }
    // Loads the page (once the view exists).
    void setOrginURL(const QString &text);
    bool toolBarHidden() const { return isToolbarHidden(); }
    void setToolBarHidden(bool hidden) { setToolbarHidden(hidden, false); }

private:
    QString m_orginURL;
};
