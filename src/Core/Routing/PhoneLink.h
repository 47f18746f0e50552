#pragma once

#include <QString>
#include <QUrl>

// Phone links read and made as text: "tel:" then the number, "tel://" alike. QUrl takes what
// follows "//" for a host and rewrites a number as an IPv4 address ("tel://10086" becomes
// "tel://0.0.39.102"), so a number never goes through a parsed URL, only through these.
class PhoneLink
{
public:
    PhoneLink() = delete;

    // Whether the text is a phone link ("tel:", in any case).
    static bool isPhoneLink(const QString &text);
    // The number of a phone link: what follows "tel:" and an optional "//", its percent-escapes
    // decoded and the white space around it trimmed. Text that is no phone link is the number.
    static QString number(const QString &text);
    // The link that dials the number: "tel:" with the number as the path, never as a host.
    // Empty for no number.
    static QUrl url(const QString &number);
};
