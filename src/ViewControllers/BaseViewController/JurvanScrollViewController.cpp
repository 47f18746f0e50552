#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <cmath>

namespace {

constexpr qreal kAlignmentNudge = 3.5;
constexpr qreal kCellTextInset = 10;
constexpr qreal kCellTextInsetRightAligned = 27;
constexpr qreal kDisclosureWidth = 11;
constexpr qreal kDisclosureHeight = 17;
constexpr qreal kDisclosureRight = 21;
constexpr qreal kHairline = 0.5;
const QMarginsF kTitleHeaderInset(15, 14, 0, 7);
const QRectF kRightButtonFrame(255, 6, 55, 31);
const QRectF kWideButtonFrame(10, 0, 300, 45);

qreal ceilWidth(const QString &text, const QFont &font)
{
    return std::ceil(NSStringSizeOfFonts::sizeOfFonts(text, font, 1, QSizeF()).width());
}

} // namespace

JurvanScrollViewController::JurvanScrollViewController(const QString &nibName, QObject *parent)
    : JVBaseViewController(nibName, parent)
{
    setLeftNaviButtonType(JVNavigationBar::Cancel);
}

QList<pf::View *> JurvanScrollViewController::scrollSubviews() const
{
    QList<pf::View *> rows;
    for (const QPointer<pf::View> &row : m_scrollSubviews) {
        if (row)
            rows.append(row);
    }
    return rows;
}

void JurvanScrollViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    loadNavigationBar();
    loadScrollView();
    loadScrollSubviews();
}

void JurvanScrollViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    loadNavigationTitle();
}

void JurvanScrollViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->frame().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    loadNavigationLeftButton();
    loadNavigationRightButton();
}

void JurvanScrollViewController::loadNavigationLeftButton()
{
    pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType());
    if (left)
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(left);
}

void JurvanScrollViewController::loadNavigationRightButton()
{
    auto *right = new pf::Button(kRightButtonFrame);
    right->setTitle(QStringLiteral("发布"));
    right->setTitleColor(skinColor(SkinPalette::i));
    right->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(right);
}

void JurvanScrollViewController::loadScrollView()
{
    const QRectF area = view()->bounds();
    const qreal top = m_navigationBar->frame().bottom();
    m_scrollView = new pf::ScrollView(QRectF(0, top, area.width(), area.height() - top));
    m_scrollView->setBackgroundColor(view()->backgroundColor());
    m_scrollView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_scrollView->setDelegate(this);
    view()->insertSubviewBelow(m_scrollView, m_navigationBar);
}

void JurvanScrollViewController::replaceScrollView(pf::ScrollView *scrollView)
{
    if (m_scrollView && m_scrollView != scrollView) {
        m_scrollView->removeFromSuperview();
        m_scrollView->deleteLater();
    }
    m_scrollView = scrollView;
}

void JurvanScrollViewController::loadNavigationTitle()
{
    m_navigationBar->setTitle(title());
}

void JurvanScrollViewController::dismiss()
{
    FramePresenter::leave(this);
}

void JurvanScrollViewController::addCustomScrollSubview(pf::View *view)
{
    if (!view)
        return;
    m_scrollView->addSubview(view);
    m_scrollSubviews.append(view);
}

void JurvanScrollViewController::removeCustomScrollSubview(pf::View *view)
{
    if (!view)
        return;
    view->removeFromSuperview();
    m_scrollSubviews.removeAll(view);
}

void JurvanScrollViewController::insertScrollSubview(pf::View *view, int index)
{
    if (!view)
        return;
    m_scrollView->insertSubview(view, index);
    m_scrollSubviews.insert(qBound(0, index, int(m_scrollSubviews.size())), view);
}

void JurvanScrollViewController::stackFrom(qsizetype first, qreal top)
{
    const QList<pf::View *> rows = scrollSubviews();
    qreal y = top;
    for (qsizetype i = first; i < rows.size(); ++i) {
        const QRectF frame = rows.at(i)->frame();
        rows.at(i)->setFrame(QRectF(frame.x(), y, frame.width(), frame.height()));
        y += frame.height();
    }
    m_scrollView->setContentSize(QSizeF(m_scrollView->frame().width(), y));
}

void JurvanScrollViewController::rearrangeScrollView()
{
    stackFrom(0, 0);
}

void JurvanScrollViewController::rearrangeAfterSubview(pf::View *view, const QPointF &origin)
{
    const QList<pf::View *> rows = scrollSubviews();
    const qsizetype index = rows.indexOf(view);
    if (index < 0 || index == rows.size() - 1)
        return;
    stackFrom(index + 1, origin.y());
}

JurvanHeaderFooterView *JurvanScrollViewController::headerViewWithOrigin(const QPointF &origin,
                                                                       const pf::Label *titleLabel,
                                                                       const QMarginsF &textInset)
{
    auto *header = new JurvanHeaderFooterView(QRectF(origin, QSizeF()));
    header->setTextInset(textInset);
    if (titleLabel) {
        pf::Label *label = header->textLabel();
        label->setText(titleLabel->text());
        label->setTextAlignment(titleLabel->textAlignment());
        label->setTextColor(titleLabel->textColor());
        label->setFont(titleLabel->font());
    }
    header->setFrame(QRectF(origin, header->sizeThatFits(QSizeF(0, 0))));
    return header;
}

JurvanHeaderFooterView *JurvanScrollViewController::headerViewWithOrigin(const QPointF &origin, qreal height)
{
    return headerViewWithOrigin(origin, nullptr, QMarginsF(15, height / 2, 15, height / 2));
}

JurvanHeaderFooterView *JurvanScrollViewController::headerViewWithOrigin(const QPointF &origin, const QString &title)
{
    pf::Label label;
    label.setText(title);
    label.setTextColor(skinColor(SkinPalette::b));
    label.setFont(pf::Font::boldSystem(14));
    return headerViewWithOrigin(origin, &label, kTitleHeaderInset);
}

JurvanAttributedHeaderFooterView *JurvanScrollViewController::headerViewWithOrigin(const QPointF &origin,
                                                                                 const AttributedText &attributedText)
{
    auto *header = new JurvanAttributedHeaderFooterView(QRectF(origin, QSizeF()));
    header->setTextInset(kTitleHeaderInset);
    header->setAttributedText(attributedText);
    header->setFrame(QRectF(origin, header->sizeThatFits(QSizeF(0, 0))));
    return header;
}

void JurvanScrollViewController::loadHeaderViewWithHeight(qreal height)
{
    addCustomScrollSubview(headerViewWithOrigin(QPointF(), height));
}

void JurvanScrollViewController::loadHeaderViewWithTitle(const QString &title)
{
    addCustomScrollSubview(headerViewWithOrigin(QPointF(), title));
}

pf::View *JurvanScrollViewController::cellViewWithOrigin(const QPointF &origin, qreal height,
                                                         const std::optional<AttributedText> &attributedText,
                                                         pf::TextAlignment alignment, bool disclosureIndicator,
                                                         bool separator)
{
    const qreal width = m_scrollView->bounds().width();
    auto *cell = new pf::View(QRectF(origin.x(), origin.y(), width, height));
    cell->setBackgroundColor(Qt::white);
    if (attributedText) {
        const qreal inset = alignment == pf::TextAlignment::Right ? kCellTextInsetRightAligned : kCellTextInset;
        auto *label = new RLBAttributedLabel(QRectF(inset, 0, width - 2 * inset, height));
        label->setBackgroundColor(cell->backgroundColor());
        label->setTextAlignment(alignment);
        label->setAttributedText(*attributedText);
        cell->addSubview(label);
    }
    if (disclosureIndicator) {
        auto *arrow = new pf::ImageView(QRectF(width - kDisclosureRight, (height - kDisclosureHeight) / 2,
                                               kDisclosureWidth, kDisclosureHeight));
        arrow->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator")));
        cell->addSubview(arrow);
    }
    if (separator) {
        auto *top = new pf::View(QRectF(0, 0, width, kHairline));
        top->setBackgroundColor(skinColor(SkinPalette::k));
        top->setAutoresizingMask(pf::View::FlexibleBottomMargin);
        cell->addSubview(top);
        auto *bottom = new pf::View(QRectF(0, height - kHairline, width, kHairline));
        bottom->setBackgroundColor(skinColor(SkinPalette::k));
        bottom->setAutoresizingMask(pf::View::FlexibleTopMargin);
        cell->addSubview(bottom);
    }
    return cell;
}

pf::View *JurvanScrollViewController::cellViewWithAttributedText(const std::optional<AttributedText> &attributedText,
                                                                 pf::TextAlignment alignment, bool disclosureIndicator,
                                                                 bool separator)
{
    return cellViewWithOrigin(QPointF(), kRowHeight, attributedText, alignment, disclosureIndicator, separator);
}

JVSDTextView *JurvanScrollViewController::textViewWithOrigin(const QPointF &origin, qreal height,
                                                            const QString &placeholder)
{
    auto *placeholderLabel = new pf::Label;
    placeholderLabel->setBackgroundColor(Qt::transparent);
    placeholderLabel->setText(placeholder);
    placeholderLabel->setTextColor(skinColor(SkinPalette::c));
    placeholderLabel->setFont(pf::Font::system(16));
    auto *field = new JVSDTextView(QRectF(origin.x(), origin.y(), m_scrollView->bounds().width(), height),
                                   placeholderLabel);
    field->setDelegate(this);
    field->setBorderInsets(QMarginsF());
    field->borderImageView()->setImage(JVSDTextView::resizableFlatBorderImageWith(placeholder));
    field->backgroundView()->setHidden(true);
    // A form scrolls itself; its fields keep still when the keyboard comes.
    field->removeObserver();
    return field;
}

JVSDTextView *JurvanScrollViewController::textViewWithOrigin(const QPointF &origin, const QString &placeholder)
{
    return textViewWithOrigin(origin, kRowHeight, placeholder);
}

JVSDTextView *JurvanScrollViewController::contentTextViewWithOrigin(const QPointF &origin, const QString &placeholder)
{
    return textViewWithOrigin(origin, kContentTextHeight, placeholder);
}

JVSDTextView *JurvanScrollViewController::actionTextViewWithOrigin(const QPointF &origin, const QString &placeholder,
                                                                  const pf::Control::Action &action)
{
    JVSDTextView *field = textViewWithOrigin(origin, kRowHeight, placeholder);
    field->setEditable(false);
    auto *cover = new pf::Button(field->bounds());
    cover->setBackgroundColor(Qt::transparent);
    cover->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    if (action)
        cover->addTarget(this, pf::Control::TouchUpInside, action);
    field->addSubview(cover);
    return field;
}

bool JurvanScrollViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *)
{
    return true;
}

void JurvanScrollViewController::jurvanTextViewDidReturn(JVSDTextView *) {}

pf::View *JurvanScrollViewController::agreementViewWithOrigin(const QPointF &origin, pf::TextAlignment alignment,
                                                              const QMarginsF &inset, const QFont &font,
                                                              const QString &agreementPrefix)
{
    const qreal width = m_scrollView->bounds().width();
    const qreal lineHeight = std::ceil(float(pf::Font::lineHeight(font)));
    auto *container = new pf::View(QRectF(origin.x(), origin.y(), width, lineHeight + inset.top() + inset.bottom()));
    container->setBackgroundColor(m_scrollView->backgroundColor());
    const QRectF content(inset.left(), inset.top(), width - inset.left() - inset.right(), lineHeight);
    const QString first = agreementPrefix + QStringLiteral("的行为表明你同意");
    const qreal firstWidth = ceilWidth(first, font);
    const qreal linkWidth = ceilWidth(AgreementLinkText, font);
    qreal x = 0;
    switch (alignment) {
    case pf::TextAlignment::Left:
        x = content.left();
        break;
    case pf::TextAlignment::Right:
        x = content.right() - (firstWidth + linkWidth) + kAlignmentNudge;
        break;
    case pf::TextAlignment::Center:
        x = content.left() + (content.width() - (firstWidth + linkWidth)) / 2 + kAlignmentNudge;
        break;
    default:
        break;
    }
    auto *firstLabel = new pf::Label(QRectF(x, content.top(), firstWidth, lineHeight));
    firstLabel->setBackgroundColor(container->backgroundColor());
    firstLabel->setText(first);
    firstLabel->setTextColor(skinColor(SkinPalette::b));
    firstLabel->setFont(font);
    container->addSubview(firstLabel);
    auto *link = new pf::Label(QRectF(firstLabel->frame().right(), content.top(), linkWidth, lineHeight));
    link->setBackgroundColor(container->backgroundColor());
    link->setText(AgreementLinkText);
    link->setTextColor(skinColor(SkinPalette::d));
    link->setFont(font);
    link->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { agreementLabelTapped(); });
    link->addGestureRecognizer(tap);
    container->addSubview(link);
    return container;
}

pf::View *JurvanScrollViewController::agreementViewWithOrigin(const QPointF &origin)
{
    return agreementViewWithOrigin(origin, pf::TextAlignment::Left, QMarginsF(15, 12, 15, 0), pf::Font::system(15),
                                   QStringLiteral("绑定账号"));
}

void JurvanScrollViewController::loadAgreementView()
{
    addCustomScrollSubview(agreementViewWithOrigin(QPointF()));
}

void JurvanScrollViewController::agreementLabelTapped()
{
    auto page = ScreenByName::make(QStringLiteral("WebViewController"));
    pf::NavigationController *stack = navigationController();
    if (!page || !stack)
        return;
    page->setTitle(QStringLiteral("使用协议"));
    ScreenByName::set(page.get(), "orginURL", termsOfUseAddress());
    ScreenByName::set(page.get(), "toolBarHidden", true);
    stack->pushViewController(page.release(), true);
}

QString JurvanScrollViewController::termsOfUseAddress()
{
    return QStringLiteral("http://%1%2").arg(WelmAppHostInfo::info().mainHost(), TermsOfUsePath);
}

pf::Button *JurvanScrollViewController::buttonWithTitle(const QString &title, const QColor &titleColor,
                                                        const QObject *target, const pf::Control::Action &action)
{
    auto *button = new pf::Button(kWideButtonFrame);
    button->setBackgroundColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::boldSystem(17));
    button->setCornerRadius(kWideButtonFrame.height() / 2);
    button->setBorderWidth(0.5);
    button->setBorderColor(skinColor(SkinPalette::k));
    button->setTitle(title);
    if (titleColor.isValid())
        button->setTitleColor(titleColor);
    if (target && action)
        button->addTarget(target, pf::Control::TouchUpInside, action);
    return button;
}
