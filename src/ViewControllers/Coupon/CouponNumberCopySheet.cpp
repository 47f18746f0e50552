/*
 * Asks whether to copy a coupon number and copies it on confirmation; show ties the answering
 * object to the sheet, which calls it back with the chosen index.
 */
#include "ViewControllers/Coupon/CouponNumberCopySheet.h"

#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "UIUtils/JVSDUtilitiesToast.h"

namespace {

constexpr int kConfirmIndex = 0;

} // namespace

CouponNumberCopySheet::CouponNumberCopySheet(const QString &number, pf::View *page) : m_number(number), m_page(page) {}

pf::ActionSheet *CouponNumberCopySheet::show(const QString &number, pf::View *page)
{
    if (number.isEmpty() || !page)
        return nullptr;
    auto *answerer = new CouponNumberCopySheet(number, page);
    auto *sheet = new pf::ActionSheet(QStringLiteral("是否复制: %1").arg(number), answerer, QStringLiteral("取消"),
                                      QString(), {QStringLiteral("确定")});
    // The sheet's constructor takes the answerer, so the answerer is made first and parented
    // afterwards; it is then deleted with the sheet.
    answerer->setParent(sheet);
    sheet->showInView(page);
    return sheet;
}

void CouponNumberCopySheet::clickedButtonAtIndex(pf::ActionSheet *, int index)
{
    if (index != kConfirmIndex)
        return;
    pf::Pasteboard::general().setString(m_number);
    // The copy is already done; only the toast depends on the page still existing.
    if (m_page)
        JVSDUtilitiesToast::showToastInView(m_page, CopiedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}
