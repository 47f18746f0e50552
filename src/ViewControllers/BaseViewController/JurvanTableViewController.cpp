#include "ViewControllers/BaseViewController/JurvanTableViewController.h"

#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/TableViewCell.h"

JurvanTableViewController::JurvanTableViewController(pf::TableView::Style style, QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent), m_style(style)
{
}

JurvanTableViewController::~JurvanTableViewController()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void JurvanTableViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    loadTableView();
    m_dismissTapGesture = new pf::TapGestureRecognizer;
    m_dismissTapGesture->addAction([this](pf::GestureRecognizer *) { handleDismissTapGesture(); });
    m_dismissTapGesture->setEnabled(false);
    view()->addGestureRecognizer(m_dismissTapGesture);
}

void JurvanTableViewController::loadTableView()
{
    pf::View *root = view();
    const QRectF area = root->bounds();
    const qreal barHeight = navigationBar()->frame().height();
    m_tableView = new pf::TableView(QRectF(0, barHeight, area.width(), area.height() - barHeight), m_style);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    root->insertSubviewBelow(m_tableView, navigationBar());
}

void JurvanTableViewController::handleDismissTapGesture()
{
    pf::FirstResponder::endEditing(view(), true);
}

int JurvanTableViewController::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return 0;
}

pf::TableViewCell *JurvanTableViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                             const pf::IndexPath &indexPath)
{
    Q_UNUSED(indexPath);
    pf::TableViewCell *cell = tableView->dequeueReusableCell(DefaultCellIdentifier);
    return cell ? cell : new pf::TableViewCell(DefaultCellIdentifier);
}
