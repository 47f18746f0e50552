#include "UICommon/Sheets/NSStringJurvanPSHoursView.h"

#include <QStringList>

namespace {

QString part(const QString &time, int index)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    return parts.size() == 2 ? parts.at(index) : QString();
}

} // namespace

QString NSStringJurvanPSHoursView::hourString(const QString &time)
{
    return part(time, 0);
}

QString NSStringJurvanPSHoursView::minuteString(const QString &time)
{
    return part(time, 1);
}
