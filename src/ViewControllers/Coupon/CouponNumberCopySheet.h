#pragma once

#include "Platform/UI/Controls/ActionSheetDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace pf {
class ActionSheet;
class View;
} // namespace pf

// "是否复制: <number>" with "确定" and "取消": "确定" puts the number on the general pasteboard
// and says "复制成功" over the page. The sheet owns its answerer.
class CouponNumberCopySheet : public QObject, public pf::ActionSheetDelegate
{
    Q_OBJECT

public:
    static inline const QString CopiedText = QStringLiteral("复制成功");

    // Nothing for an empty number.
    static pf::ActionSheet *show(const QString &number, pf::View *page);

    void clickedButtonAtIndex(pf::ActionSheet *sheet, int index) override;

private:
    CouponNumberCopySheet(const QString &number, pf::View *page);

    QString m_number;
    QPointer<pf::View> m_page;
};
