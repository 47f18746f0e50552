#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <cmath>

namespace {

constexpr qreal kAlignmentNudge = 3.5;
const QRectF kRightButtonFrame(255, 6, 55, 31);
const QRectF kWideButtonFrame(10, 0, 300, 45);

QColor skin(const char *key)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(QString::fromLatin1(key));
}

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
    root->setBackgroundColor(skin("l"));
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
    right->setTitleColor(skin("i"));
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

void JurvanScrollViewController::loadNavigationTitle()
{
    m_navigationBar->setTitle(title());
}

void JurvanScrollViewController::dismiss()
{
    if (FramePresenter::isPresented(this))
        dismissViewController(true);
    else if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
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
    firstLabel->setTextColor(skin("b"));
    firstLabel->setFont(font);
    container->addSubview(firstLabel);
    auto *link = new pf::Label(QRectF(firstLabel->frame().right(), content.top(), linkWidth, lineHeight));
    link->setBackgroundColor(container->backgroundColor());
    link->setText(AgreementLinkText);
    link->setTextColor(skin("d"));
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
    ScreenByName::set(page.get(), "orginURL", TermsOfUseAddress);
    ScreenByName::set(page.get(), "toolBarHidden", true);
    stack->pushViewController(page.release(), true);
}

pf::Button *JurvanScrollViewController::buttonWithTitle(const QString &title, const QColor &titleColor,
                                                        const QObject *target, const pf::Control::Action &action)
{
    auto *button = new pf::Button(kWideButtonFrame);
    button->setBackgroundColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::boldSystem(17));
    button->setCornerRadius(kWideButtonFrame.height() / 2);
    button->setBorderWidth(0.5);
    button->setBorderColor(skin("k"));
    button->setTitle(title);
    if (titleColor.isValid())
        button->setTitleColor(titleColor);
    if (target && action)
        button->addTarget(target, pf::Control::TouchUpInside, action);
    return button;
}
