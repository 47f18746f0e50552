#include "ViewControllers/Public/PublicTipHeader.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

pf::View *PublicTipHeader::tipView()
{
    auto *label = new pf::Label(QRectF(10, 0, 300, kHeight));
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(Qt::white);
    label->setFont(pf::Font::system(10));
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setNumberOfLines(2);
    label->setText(TipText);
    auto *header = new pf::View(QRectF(0, 0, kWidth, kHeight));
    header->setBackgroundColor(Qt::gray);
    header->addSubview(label);
    return header;
}
