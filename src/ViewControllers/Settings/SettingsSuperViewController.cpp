/*
 * Builds the bar and the table, and makes the controller both data source and delegate of that
 * table. Subclasses override the table's questions and call the bar helpers once loadView has run,
 * since those helpers do nothing without a bar. The swipe that pops the screen is given priority
 * over the table's own pan.
 */
#include "ViewControllers/Settings/SettingsSuperViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"

namespace {
constexpr int kBackButtonType = 1;
} // namespace

SettingsSuperViewController::SettingsSuperViewController(QObject *parent) : JVBaseViewController(QString(), parent) {}

SettingsSuperViewController::~SettingsSuperViewController()
{
    // The table may outlive the controller and would then call through dangling pointers, so both
    // links are cut. If the table was destroyed first, the QPointer is already null.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void SettingsSuperViewController::loadView()
{
    JVBaseViewController::loadView();
    pf::View *root = view();
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    const QRectF area = root->bounds();
    const qreal barHeight = FrameMetrics::kNavigationBarHeight;
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), barHeight));
    root->addSubview(m_navigationBar);
    // The table begins where the bar ends and loses the bar's height: with an area 480 high and a
    // bar of 44, it would start at 44 and be 436 high.
    m_tableView = new pf::TableView(QRectF(0, barHeight, area.width(), area.height() - barHeight), pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    root->insertSubviewBelow(m_tableView, m_navigationBar);
}

void SettingsSuperViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    pf::PanGestureRecognizer *swipeBack = panGestureRecognizerForPopViewController();
    if (!swipeBack)
        return;
    // Only the first pan recognizer is made to wait for the swipe back to fail; otherwise a drag
    // could be taken as scrolling first. The table is used unchecked, so loadView must have
    // created it.
    for (pf::GestureRecognizer *recognizer : m_tableView->gestureRecognizers()) {
        if (qobject_cast<pf::PanGestureRecognizer *>(recognizer)) {
            recognizer->requireGestureRecognizerToFail(swipeBack);
            break;
        }
    }
}

void SettingsSuperViewController::setNavigationLeftButtonToBackButton()
{
    if (!m_navigationBar)
        return;
    if (pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(kBackButtonType)) {
        back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { leftNavigationButtonTapped(); });
        m_navigationBar->setLeftButton(back);
    }
}

void SettingsSuperViewController::setNavigationBarTitle(const QString &title)
{
    if (m_navigationBar)
        m_navigationBar->setTitle(title);
}

void SettingsSuperViewController::leftNavigationButtonTapped()
{
    if (pf::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

SettingsViewSectionView *SettingsSuperViewController::defaultSectionView() const
{
    auto *section = new SettingsViewSectionView(QRectF(0, 0, 305, kSectionHeight));
    // The bar's superview is the root view, so this yields the screen's colour. Before the bar
    // exists the colour is an invalid QColor.
    section->setBackgroundColor(m_navigationBar ? m_navigationBar->superview()->backgroundColor() : QColor());
    return section;
}

qreal SettingsSuperViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

qreal SettingsSuperViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionHeight;
}

qreal SettingsSuperViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionHeight;
}
