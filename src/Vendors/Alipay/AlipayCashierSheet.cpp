#include "Vendors/Alipay/AlipayCashierSheet.h"

#include "Platform/UI/Controls/AlertView.h"
#include "Vendors/Alipay/AlipayResult.h"

#include <QStringList>

void AlipayCashierSheet::ask(const QString &orderString, std::function<void(int status)> answer)
{
    auto *sheet = new pf::AlertView(Title, messageFor(orderString), nullptr, CancelButtonTitle, {PayButtonTitle});
    const int payIndex = sheet->firstOtherButtonIndex();
    sheet->setDismissHandler([answer = std::move(answer), payIndex](int index) {
        answer(index == payIndex ? AlipayResult::StatusPaid : AlipayResult::StatusCancelled);
    });
    sheet->show();
}

QString AlipayCashierSheet::messageFor(const QString &orderString)
{
    // An order string is the result text the platform answers with, before its verdict.
    const AlipayResult order(QVariantMap{{QStringLiteral("result"), orderString}});
    QStringList lines;
    if (const QString subject = order.valueForKey(QStringLiteral("subject")); !subject.isEmpty())
        lines.append(subject);
    if (const QString amount = order.valueForKey(QStringLiteral("total_fee")); !amount.isEmpty())
        lines.append(amount + QStringLiteral("元"));
    return lines.join(QLatin1Char('\n'));
}
