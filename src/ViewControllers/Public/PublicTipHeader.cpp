/*
 * Builds the grey tip band and the sentence it shows, quoting the block button's own text so that
 * the two cannot drift apart.
 */
#include "ViewControllers/Public/PublicTipHeader.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Shared/UserParts/OtherUserHomeSections.h"

QString PublicTipHeader::tipText()
{
    return QStringLiteral("管理员提示：如果对方的消息对你造成骚扰，你可以点击头像前往个人主页，在页面底端点击\"")
           + OtherUserHomeSections::BlockText + QStringLiteral("\"");
}

pf::View *PublicTipHeader::tipView()
{
    // At x 10 the 300-wide label leaves 10 on each side of the 320-wide band.
    auto *label = new pf::Label(QRectF(10, 0, 300, kHeight));
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(Qt::white);
    label->setFont(pf::Font::system(10));
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setNumberOfLines(2);
    label->setText(tipText());
    auto *header = new pf::View(QRectF(0, 0, kWidth, kHeight));
    header->setBackgroundColor(Qt::gray);
    header->addSubview(label);
    return header;
}
