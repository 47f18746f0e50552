#pragma once

#include <QStringList>
#include <QUrl>

class OnlinePay;
class QQApiInterfaceDelegate;
class WXApiDelegate;

// The URLs other applications open this one with (the platform's "open URL" of the application
// delegate). The application's own scheme ("comwelmapp<app id>") is accepted without routing,
// except a payment result the payment platform hands back through it; a WeChat, QQ or microblog
// answer goes to that platform's library, which hands it to the delegate given here or to the
// one its request set. Each answer reaches the completion kept for its request, once.
// On a desktop the URL opener stands in for the system: registerSchemes() has it bring every
// scheme this application answers to handleOpenURL. GUI thread.
class OpenURLBridge
{
public:
    OpenURLBridge(WXApiDelegate &weChat, QQApiInterfaceDelegate &qq, OnlinePay &payment);
    ~OpenURLBridge();
    OpenURLBridge(const OpenURLBridge &) = delete;
    OpenURLBridge &operator=(const OpenURLBridge &) = delete;

    // Whether the URL was this application's to take.
    bool handleOpenURL(const QUrl &url);

    // The application's scheme and those of the platforms it is registered with (the
    // configuration's WeChat key, "tencent<QQ app id>", "wb<microblog app key>" of vendor 11).
    static QStringList schemes();
    // Registers them with the URL opener; again after the keys change.
    void registerSchemes();

private:
    WXApiDelegate &m_weChat;
    QQApiInterfaceDelegate &m_qq;
    OnlinePay &m_payment;
    QStringList m_registered;
};
