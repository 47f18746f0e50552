/*
 * Builds the subject, body and mail link of a share and opens the link. mailLink shortens only the
 * text, never the subject or the shared link, and returns an empty URL when even a body without
 * text is too long. open relies on that empty URL to choose its alert.
 */
#include "ViewControllers/Shared/Share/ShareMailContent.h"

#include "Core/Utilities/GraphemeBoundaries.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

namespace {

const QString ellipsis = QStringLiteral("…");

QString cutText(const QString &text, qsizetype length)
{
    // The cut moves back to a grapheme boundary, so a joined character is not split and the result
    // may be shorter than asked.
    return text.left(GraphemeBoundaries::atOrBefore(text, length)) + ellipsis;
}

} // namespace

QString ShareMailContent::subject(const QString &text, const QString &appName)
{
    QString subject;
    // One place is kept for the ellipsis, so a cut text stays within kSubjectLimit; the app name
    // suffix comes on top.
    if (!text.isEmpty())
        subject = text.size() < kSubjectLimit ? text : cutText(text, kSubjectLimit - 1);
    return subject + QStringLiteral(" 分享自 %1").arg(appName);
}

QString ShareMailContent::body(const QString &text, const QString &link, const QString &appName)
{
    const QString tail = QStringLiteral("%1\n\n--\n分享自 %2\n--").arg(link, appName);
    return text.isEmpty() ? tail : text + QStringLiteral("\n\n") + tail;
}

QUrl ShareMailContent::linkOf(const QString &subject, const QString &body)
{
    // Encoding each part on its own keeps an & or a line break in the text from ending the field.
    // fromEncoded then takes the bytes as already encoded.
    const QByteArray query = "subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(MailLinkPrefix.toUtf8() + query);
}

QUrl ShareMailContent::mailLink(const QString &subject, const QString &text, const QString &link, const QString &appName)
{
    const auto fits = [](const QUrl &url) { return url.toEncoded().size() <= kLinkLimit; };
    const QUrl whole = linkOf(subject, body(text, link, appName));
    if (fits(whole))
        return whole;
    if (!fits(linkOf(subject, body(QString(), link, appName))))
        return {};
    // The longest cut of the text that still fits.
    qsizetype kept = 0;
    // Halving search: kept is a length that fits, with 0 standing for no text, and tooLong one
    // that does not. For 10 characters of which 6 fit, it tries 5, 7 and 6, and stops with kept at
    // 6.
    qsizetype tooLong = text.size();
    while (tooLong - kept > 1) {
        const qsizetype middle = (kept + tooLong) / 2;
        if (fits(linkOf(subject, body(cutText(text, middle), link, appName))))
            kept = middle;
        else
            tooLong = middle;
    }
    return linkOf(subject, body(kept > 0 ? cutText(text, kept) : QString(), link, appName));
}

bool ShareMailContent::open(const QUrl &mailLink)
{
    // An empty link never reaches the opener; it means the mail was too long, while a refused link
    // is reported as a lack of a mail program.
    if (!mailLink.isEmpty() && pf::UrlOpener::shared().openUrl(mailLink))
        return true;
    JVSDUtilitiesAlerts::alertErrorMessage(mailLink.isEmpty() ? TooLongText : NoMailProgramText);
    return false;
}
