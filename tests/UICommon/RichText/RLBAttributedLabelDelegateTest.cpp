#include "UICommon/RichText/RLBAttributedLabelDelegate.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using T = TextCheckingResult;

// Implements the date operations and the fallback only.
class DateDelegate : public RLBAttributedLabelDelegate
{
public:
    QStringList calls;
    bool takesTimeZones = false;

    bool attributedLabelDidSelectLinkWithDate(RLBAttributedLabel *, const QDateTime &) override
    {
        calls.append("date");
        return true;
    }
    bool attributedLabelDidSelectLinkWithDateTimeZoneDuration(RLBAttributedLabel *, const QDateTime &,
                                                              const QTimeZone &, double duration) override
    {
        if (takesTimeZones)
            calls.append("date+zone " + QString::number(duration));
        return takesTimeZones;
    }
    void attributedLabelDidSelectLinkWithTextCheckingResult(RLBAttributedLabel *, const T &result) override
    {
        calls.append("result " + QString::number(result.resultType));
    }
};

TEST(RLBAttributedLabelDelegateTest, EachKindGoesToItsOperationOrFallsBack)
{
    const QDateTime date(QDate(2024, 5, 1), QTime(9, 30));
    const QTimeZone zone("Asia/Shanghai");
    struct Case
    {
        T link;
        bool takesTimeZones;
        QString expected;
    };
    const Case cases[] = {
        {T::dateResult({0, 2}, date), true, "date"},
        {T::dateResult({0, 2}, date, zone, 3600), true, "date+zone 3600"},
        {T::dateResult({0, 2}, date, zone, 3600), false, "date"},
        {T::addressResult({0, 2}, {{"City", "杭州"}}), true, "result 16"},
        {T::linkResult({0, 2}, QUrl("http://a.cn")), true, "result 32"},
        {T::transitInformationResult({0, 2}, {}), true, "result 4096"},
    };
    for (const Case &c : cases) {
        DateDelegate delegate;
        delegate.takesTimeZones = c.takesTimeZones;
        delegate.didSelectLink(nullptr, c.link);
        EXPECT_EQ(delegate.calls, QStringList{c.expected}) << c.expected.toStdString();
    }
}

} // namespace
