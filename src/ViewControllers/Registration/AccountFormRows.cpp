/*
 * Builds three kinds of form row as new, parentless views. Each caller receives a raw pointer and
 * has to place the view in its own form; nothing here keeps a reference to it.
 */
#include "ViewControllers/Registration/AccountFormRows.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"

pf::View *AccountFormRows::spacer(qreal width, qreal height, const QColor &color)
{
    auto *spacer = new pf::View(QRectF(0, 0, width, height));
    spacer->setBackgroundColor(color);
    return spacer;
}

JurvanHeaderFooterView *AccountFormRows::titleHeader(qreal width, const QString &title)
{
    auto *header = new JurvanHeaderFooterView(QRectF(0, 0, width, 0));
    header->textLabel()->setText(title);
    // The header starts with no height and is measured only after its text is set, since the
    // fitting height depends on the title at this width.
    header->setFrame(QRectF(QPointF(), header->sizeThatFits(QSizeF(width, 0))));
    return header;
}

JVSDTextView *AccountFormRows::textView(qreal width, const QString &placeholder, JVSDTextViewDelegate *delegate)
{
    auto *placeholderLabel = new pf::Label;
    placeholderLabel->setFont(pf::Font::system(16));
    placeholderLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c));
    placeholderLabel->setText(placeholder);
    auto *input = new JVSDTextView(QRectF(0, 0, width, kTextViewHeight), placeholderLabel);
    input->removeObserver();
    input->setTextFont(pf::Font::system(16));
    input->backgroundView()->setBackgroundColor(Qt::white);
    // An empty image replaces the input's border picture, so that just the white background set
    // above remains.
    input->borderImageView()->setImage(pf::Image());
    input->setDelegate(delegate);
    return input;
}
