#include "UIUtils/UISearchBarExtension.h"

#include "Core/Utilities/GraphemeBoundaries.h"
#include "Platform/UI/Controls/TextField.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

bool UISearchBarExtension::alertAndTrimToLength(pf::TextField *searchField, qint64 maximumLength)
{
    if (!searchField)
        return false;
    const QString text = searchField->text();
    if (text.size() <= maximumLength)
        return false;
    const qsizetype cut = GraphemeBoundaries::atOrBefore(text, qMax<qint64>(0, maximumLength));
    searchField->setText(text.left(cut));
    JVSDUtilitiesAlerts::alertErrorMessage(QStringLiteral("输入文字超过长度限制"));
    return true;
}

bool UISearchBarExtension::trimSearchTextWithAlertIfNeeded(pf::TextField *searchField)
{
    return alertAndTrimToLength(searchField, kDefaultMaximumLength);
}
