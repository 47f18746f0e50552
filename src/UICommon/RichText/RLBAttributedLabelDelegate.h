#pragma once

#include "UICommon/RichText/TextCheckingResult.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QVariantMap>

class RLBAttributedLabel;

// What the attributed label tells its delegate when a link is tapped (the finger lifted on the
// link it went down on). Each kind has its operation; one that answers false (the default: not
// implemented) passes the link on to attributedLabelDidSelectLinkWithTextCheckingResult. A date
// with a time zone goes first to the operation with time zone and duration, then to the plain
// date one.
class RLBAttributedLabelDelegate
{
public:
    virtual ~RLBAttributedLabelDelegate() = default;

    // Tells the operation of the link's kind, falling back as described above.
    void didSelectLink(RLBAttributedLabel *label, const TextCheckingResult &link);

    virtual bool attributedLabelDidSelectLinkWithURL(RLBAttributedLabel *label, const QUrl &url)
    {
        Q_UNUSED(label);
        Q_UNUSED(url);
        return false;
    }
    virtual bool attributedLabelDidSelectLinkWithAddress(RLBAttributedLabel *label, const QVariantMap &components)
    {
        Q_UNUSED(label);
        Q_UNUSED(components);
        return false;
    }
    virtual bool attributedLabelDidSelectLinkWithPhoneNumber(RLBAttributedLabel *label, const QString &phoneNumber)
    {
        Q_UNUSED(label);
        Q_UNUSED(phoneNumber);
        return false;
    }
    virtual bool attributedLabelDidSelectLinkWithDate(RLBAttributedLabel *label, const QDateTime &date)
    {
        Q_UNUSED(label);
        Q_UNUSED(date);
        return false;
    }
    virtual bool attributedLabelDidSelectLinkWithDateTimeZoneDuration(RLBAttributedLabel *label, const QDateTime &date,
                                                                      const QTimeZone &timeZone, double duration)
    {
        Q_UNUSED(label);
        Q_UNUSED(date);
        Q_UNUSED(timeZone);
        Q_UNUSED(duration);
        return false;
    }
    virtual bool attributedLabelDidSelectLinkWithTransitInformation(RLBAttributedLabel *label,
                                                                    const QVariantMap &components)
    {
        Q_UNUSED(label);
        Q_UNUSED(components);
        return false;
    }
    virtual void attributedLabelDidSelectLinkWithTextCheckingResult(RLBAttributedLabel *label,
                                                                    const TextCheckingResult &result)
    {
        Q_UNUSED(label);
        Q_UNUSED(result);
    }
};
