#include "ViewControllers/Registration/PhoneBindingRows.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIFontItalicFont.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"

namespace {

QVariantMap colored(const QString &key)
{
    return {{AttributedText::ForegroundColorAttribute, skinColor(key)}};
}

void setTapEnabled(JurvanActionCellView *row, bool enabled)
{
    const auto recognizers = row->gestureRecognizers();
    if (!recognizers.isEmpty())
        recognizers.first()->setEnabled(enabled);
}

} // namespace

JurvanActionHeaderFooterView *PhoneBindingRows::agreement(qreal width, const QString &prefix, Action tapped)
{
    auto *agreement = new JurvanActionHeaderFooterView(QRectF(0, 0, width, 0));
    AttributedText text(prefix, colored(SkinPalette::b));
    const QString link = JurvanScrollViewController::AgreementLinkText;
    text.append(link, colored(SkinPalette::d));
    agreement->actionTextLabel()->setText(text);
    agreement->actionTextLabel()->setActionIdentifier(link);
    agreement->actionTextLabel()->setActionBlock([tapped = std::move(tapped)](JurvanActionLabel *) { tapped(); });
    QMarginsF inset = agreement->textInset();
    inset.setTop(inset.top() + 5);
    agreement->setTextInset(inset);
    agreement->sizeToFit();
    return agreement;
}

JurvanHeaderFooterView *PhoneBindingRows::warning(qreal width)
{
    auto *warning = new JurvanHeaderFooterView(QRectF(0, 0, width, 0));
    warning->textLabel()->setText(QStringLiteral("*其他人不会看到你的手机号*"));
    warning->textLabel()->setTextColor(skinColor(SkinPalette::e));
    QMarginsF inset = warning->textInset();
    inset.setTop(3.5);
    warning->setTextInset(inset);
    warning->sizeToFit();
    return warning;
}

JurvanActionCellView *PhoneBindingRows::getCodeRow(qreal width, Action tapped)
{
    auto *row = new JurvanActionCellView(QRectF(0, 0, width, 0));
    row->textLabel()->setTextAlignment(pf::TextAlignment::Center);
    row->textLabel()->setFont(pf::Font::system(17));
    row->setSeparatorHidden(false);
    row->setSeparatorInset(QMarginsF());
    row->sizeToFit();
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([tapped = std::move(tapped)](pf::GestureRecognizer *) { tapped(); });
    row->addGestureRecognizer(tap);
    row->setUserInteractionEnabled(true);
    return row;
}

void PhoneBindingRows::showCountdown(JurvanActionCellView *row, const QString &text)
{
    row->textLabel()->setText(text);
    row->textLabel()->setTextColor(skinColor(SkinPalette::b));
    setTapEnabled(row, false);
}

void PhoneBindingRows::showGetCode(JurvanActionCellView *row)
{
    row->textLabel()->setText(GetCodeText);
    row->textLabel()->setTextColor(skinColor(SkinPalette::f));
    setTapEnabled(row, true);
}

pf::View *PhoneBindingRows::prompt(qreal width, const QColor &background)
{
    auto *notice = new pf::View(QRectF(0, 0, width, 0));
    notice->setBackgroundColor(background);
    auto *label = new pf::Label(notice);
    label->setText(PromptText);
    label->setFont(UIFontItalicFont::italic(pf::Font::system(14)));
    label->setTextColor(skinColor(SkinPalette::c));
    label->setNumberOfLines(0);
    label->setBackgroundColor(background);
    const QSizeF size = PointRounding::up(label->sizeThatFits(QSizeF(width - 20, 0)));
    label->setFrame(QRectF(10, 5, size.width(), size.height()));
    notice->setFrame(QRectF(0, 0, width, 5 + size.height()));
    return notice;
}

JurvanActionHeaderFooterView *PhoneBindingRows::ownSMSLink(qreal width, const QColor &background, Action tapped)
{
    auto *link = new JurvanActionHeaderFooterView(QRectF(0, 0, width, 0));
    AttributedText text(QStringLiteral("收不到验证码怎么办？"), colored(SkinPalette::b));
    QVariantMap underlined = colored(SkinPalette::d);
    underlined.insert(AttributedText::UnderlineStyleAttribute, 1);
    text.append(OwnSMSLinkText, underlined);
    link->actionTextLabel()->setText(text);
    link->actionTextLabel()->setActionIdentifier(OwnSMSLinkText);
    link->actionTextLabel()->setActionBlock([tapped = std::move(tapped)](JurvanActionLabel *) { tapped(); });
    QMarginsF inset = link->textInset();
    inset.setBottom(inset.bottom() + 25);
    link->setTextInset(inset);
    link->sizeToFit();
    link->setBackgroundColor(background);
    return link;
}
