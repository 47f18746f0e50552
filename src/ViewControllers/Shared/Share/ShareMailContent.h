#pragma once

#include <QString>
#include <QUrl>

// A share by mail as the mail link the desktop's mail program takes. The body of a mail link is
// plain text and mail programs refuse long links, so the message carries the text and the link,
// never an inline picture, and the text is cut short ("…") where the whole link would pass
// kLinkLimit characters.
class ShareMailContent
{
public:
    static constexpr int kSubjectLimit = 50;
    // Some mail programs take no longer link.
    static constexpr int kLinkLimit = 2000;
    // A placeholder recipient: the user fills in the real one in the mail program.
    static inline const QString MailLinkPrefix = QStringLiteral("mailto:share@example.invalid?");
    static inline const QString NoMailProgramText = QStringLiteral("没有可以发送邮件的程序，请先设置邮件账户");
    static inline const QString TooLongText = QStringLiteral("分享的链接过长，无法用邮件发送");

    ShareMailContent() = delete;

    // Nothing, the text, or its first 49 characters and "…"; then " 分享自 <app>".
    static QString subject(const QString &text, const QString &appName);
    // The text (when there is one), the link and "分享自 <app>" between two "--" lines.
    static QString body(const QString &text, const QString &link, const QString &appName);
    // The mail link of the subject and the body made of the text, the link and the app's name,
    // the text cut to keep the link within kLinkLimit. Empty when even without the text it would
    // not fit (a link or subject that long).
    static QUrl mailLink(const QString &subject, const QString &text, const QString &link, const QString &appName);
    // Hands the link to the mail program; an alert says why when there is no link (TooLongText)
    // or no program takes it (NoMailProgramText). Answers whether a program took it.
    static bool open(const QUrl &mailLink);

private:
    static QUrl linkOf(const QString &subject, const QString &body);
};
