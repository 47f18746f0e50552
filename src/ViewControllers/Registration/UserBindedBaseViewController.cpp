/*
 * Builds a stack of cells and serves it to a flow view as that view's data source. loadView
 * creates the flow view, then viewDidLoad calls reloadFlowView, which rebuilds the cells through
 * the virtual reloadCellViews and only then tells the flow view to reload. The count and the index
 * lookup both go through cellViews, so they agree on the same list. Phone, avatar and name are
 * read while the cells are built; a value set later shows up only after another reloadFlowView.
 */
#include "ViewControllers/Registration/UserBindedBaseViewController.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "ViewControllers/Registration/UserBindedCellView.h"
#include "ViewControllers/Registration/UserBindedUserInfoCellView.h"
#include "UICategories/JurvanSeparator.h"

UserBindedBaseViewController::UserBindedBaseViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setTitle(QStringLiteral("已绑定账号"));
}

void UserBindedBaseViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    const qreal top = navigationBar()->frame().height();
    const QRectF area = view()->bounds();
    m_flowView = new JurvanFlowView(QRectF(0, top, area.width(), area.height() - top));
    m_flowView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_flowView->setBackgroundColor(Qt::transparent);
    m_flowView->setDataSource(this);
    // Goes below the bar in stacking order, so the bar stays on top where the two meet.
    view()->insertSubviewBelow(m_flowView, navigationBar());
}

void UserBindedBaseViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    reloadFlowView();
}

QList<pf::View *> UserBindedBaseViewController::cellViews() const
{
    QList<pf::View *> views;
    // Entries are QPointers and turn null when a view is destroyed elsewhere; skipping them keeps
    // null out of both the count and the lookup.
    for (const auto &view : m_cellViews) {
        if (view)
            views.append(view);
    }
    return views;
}

// The view must already have its final size, because the size is copied into the offset frame
// here; callers therefore run sizeToFit first.
void UserBindedBaseViewController::appendCellView(pf::View *view, const QPointF &offset)
{
    UIViewFlowView::setOffsetFrame(view, QRectF(offset, view->frame().size()));
    m_cellViews.append(view);
}

void UserBindedBaseViewController::reloadCellViews()
{
    for (pf::View *old : cellViews()) {
        // Detached at once but deleted later, so a cell whose own tap started the rebuild still
        // exists until control returns to the event loop.
        old->removeFromSuperview();
        old->deleteLater();
    }
    // Deferred deletion leaves the old QPointers non-null for now, so without this cellViews would
    // go on returning the removed cells.
    m_cellViews.clear();
    const qreal width = m_flowView->bounds().width();

    auto *header = new JurvanCellView(QRectF(0, 0, width, 0));
    header->setBackgroundColor(Qt::transparent);
    header->setContentInsets(QMarginsF(10, 10, 10, 10));
    header->topSeparator()->setHidden(true);
    header->bottomSeparator()->setHidden(true);
    header->textLabel()->setTextColor(skinColor(SkinPalette::b));
    header->textLabel()->setFont(pf::Font::system(13));
    // Without a phone the header stays in the stack with no text, so the later cells keep their
    // indexes.
    if (!m_phone.isEmpty())
        header->textLabel()->setText(QStringLiteral("%1%2").arg(m_phone, QStringLiteral("已绑定账号")));
    header->sizeToFit();
    appendCellView(header, QPointF(0, 0));

    auto *account = new UserBindedUserInfoCellView(QRectF(0, 0, width, 0));
    account->setImage(m_avatar.isEmpty() ? JurvanImageSource() : JurvanImageSource(m_avatar));
    account->setName(m_name);
    account->sizeToFit();
    appendCellView(account, QPointF(0, 10));

    // The button is the last base cell, which puts whatever a subclass appends after calling this
    // method underneath it.
    reloadButton();
}

void UserBindedBaseViewController::reloadButton()
{
    // The 18 points taken off the width match the x offset of 9 used below: on a 320-point flow
    // view the button runs from 9 to 311. The radius of 22.5 is half the height of 45, giving
    // fully round ends.
    auto *button = new pf::Button(QRectF(0, 0, m_flowView->bounds().width() - 18, 45));
    button->setCornerRadius(22.5);
    button->setClipsToBounds(true);
    button->setBackgroundColor(skinColor(SkinPalette::f));
    button->setTitle(titleForButton());
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::system(18));
    button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
    m_button = button;
    appendCellView(button, QPointF(9, 30));
}

// The returned view has no place in the stack until the caller passes it to appendCellView; only
// then does the next rebuild remove it.
pf::View *UserBindedBaseViewController::promptCellView(const QString &text, const QString &colorKey, const QString &detail)
{
    auto *prompt = new UserBindedCellView(QRectF(0, 0, m_flowView->bounds().width(), 0));
    prompt->setBackgroundColor(Qt::transparent);
    prompt->topSeparator()->setHidden(true);
    prompt->bottomSeparator()->setHidden(true);
    prompt->setContentInsets(QMarginsF(10, 0, 10, 0));
    for (RLBAttributedLabel *label : {prompt->textLabel(), prompt->detailTextLabel()}) {
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setFont(pf::Font::system(12));
    }
    prompt->textLabel()->setTextColor(skinColor(colorKey));
    prompt->textLabel()->setText(text);
    prompt->detailTextLabel()->setTextColor(skinColor(SkinPalette::d));
    prompt->detailTextLabel()->setText(detail);
    prompt->sizeToFit();
    prompt->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleRebindTap(); });
    prompt->addGestureRecognizer(tap);
    return prompt;
}

// Callable only once loadView has run, as both steps use m_flowView.
void UserBindedBaseViewController::reloadFlowView()
{
    reloadCellViews();
    m_flowView->reload();
}

void UserBindedBaseViewController::goBack()
{
    navigationLeftButtonTapped();
}

qint64 UserBindedBaseViewController::numberOfViewsInFlowView(JurvanFlowView *)
{
    return cellViews().size();
}

pf::View *UserBindedBaseViewController::flowViewViewAtIndex(JurvanFlowView *, qint64 index)
{
    const QList<pf::View *> views = cellViews();
    // An index outside the list gives nullptr: with four cells, 3 is the last valid one.
    return index >= 0 && index < views.size() ? views.at(index) : nullptr;
}
