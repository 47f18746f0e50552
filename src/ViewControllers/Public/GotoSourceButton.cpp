#include "ViewControllers/Public/GotoSourceButton.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

const QColor kBorderColor(0x19, 0x87, 0xB9);
const QColor kFillColor(0x56, 0xA9, 0xCF);
const QSizeF kLabelBox(GotoSourceButton::kWidth, 20);

} // namespace

GotoSourceButton::GotoSourceButton(QWidget *parent)
    : pf::View(QRectF(0, 0, kWidth, kHeight), parent),
      m_label(new pf::Label(this))
{
    setBorderWidth(1);
    setBorderColor(kBorderColor);
    setBackgroundColor(kFillColor);
    m_label->setFont(pf::Font::system(15));
    m_label->setTextColor(Qt::white);
    m_label->setBackgroundColor(Qt::transparent);
    m_label->setText(QStringLiteral("点击查看详细内容"));
}

void GotoSourceButton::layoutSubviews()
{
    pf::View::layoutSubviews();
    const QSizeF size = m_label->sizeThatFits(kLabelBox).boundedTo(kLabelBox);
    m_label->setFrame(QRectF(QPointF(0, 0), size));
    m_label->setCenter(bounds().center());
}
