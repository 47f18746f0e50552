/*
 * Sets a search field between two text buttons and reports to one delegate. The constructor builds
 * the inner bar and both buttons, hidden at first. Showing or hiding a button flips its flag and
 * asks for a layout, and layoutSubviews turns the two flags into frames through
 * SingleCheckListArrangement. The delegate is handed on to the inner bar, so the field's events
 * reach it from there, while button taps go through leftButtonTapped and rightButtonTapped.
 */
#include "ViewControllers/SingleCheckList/SearchBarView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "UICommon/Search/JurvanSearchBarStyle.h"
#include "ViewControllers/SingleCheckList/SingleCheckListArrangement.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The field as the list's search bar draws it: white, radius 2.5, a hairline in "k".
constexpr qreal kFieldCornerRadius = 2.5;
constexpr qreal kFieldBorderWidth = 0.5;
// Room before the text, where the phone's field draws its magnifier.
constexpr int kFieldTextMargin = 8;

} // namespace

// The inner bar is made before the buttons, so that they stack above it and cover the strip of
// field that runs under them.
SearchBarView::SearchBarView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_searchBar(new JurvanSearchBar(bounds(), this)),
      m_leftButton(makeButton(QStringLiteral("取消"))), m_rightButton(makeButton(QStringLiteral("搜索")))
{
    setClipsToBounds(true);
    pf::TextField *field = m_searchBar->searchField();
    field->setCornerRadius(kFieldCornerRadius);
    field->setBorderWidth(kFieldBorderWidth);
    field->setBorderColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    field->editor()->setTextMargins(kFieldTextMargin, 0, kFieldTextMargin, 0);
    // Needs m_searchBar to exist already, because this class's version colours the inner bar too.
    setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    m_leftButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { leftButtonTapped(); });
    m_rightButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { rightButtonTapped(); });
}

pf::Button *SearchBarView::makeButton(const QString &title)
{
    auto *button = new pf::Button(this);
    button->titleLabel()->setFont(pf::Font::system(17));
    button->setTitle(title);
    button->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
    // Must agree with the show flags, which start false: showButton returns early on an equal flag
    // and would not hide a button that began visible.
    button->setHidden(true);
    return button;
}

void SearchBarView::setDelegate(SearchBarViewDelegate *delegate)
{
    if (delegate == m_delegate.get())
        return;
    m_delegate = delegate;
    // Kept equal to m_delegate, or typing and button taps would reach different receivers.
    m_searchBar->setDelegate(delegate);
}

void SearchBarView::showButton(pf::Button *button, bool &flag, bool shows)
{
    if (flag == shows)
        return;
    flag = shows;
    button->setHidden(!shows);
    // The field's width depends on both flags, so showing one button moves the field as well.
    setNeedsLayout();
}

void SearchBarView::setShowsLeftButton(bool shows)
{
    showButton(m_leftButton, m_showsLeftButton, shows);
}

void SearchBarView::setShowsRightButton(bool shows)
{
    showButton(m_rightButton, m_showsRightButton, shows);
}

QString SearchBarView::placeholder() const
{
    return m_searchBar->placeholder();
}

void SearchBarView::setPlaceholder(const QString &placeholder)
{
    m_searchBar->setPlaceholder(placeholder);
}

void SearchBarView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_searchBar->setBackgroundColor(color);
    m_searchBar->searchBar()->setImage(JurvanSearchBarStyle::resizableImageWithFillColor(color));
}

void SearchBarView::leftButtonTapped()
{
    if (SearchBarViewDelegate *delegate = m_delegate.get())
        delegate->searchBarViewLeftButtonTapped(this);
}

void SearchBarView::rightButtonTapped()
{
    if (SearchBarViewDelegate *delegate = m_delegate.get())
        delegate->searchBarViewRightButtonTapped(this);
}

bool SearchBarView::becomeFirstResponder()
{
    return m_searchBar->searchField()->becomeFirstResponder();
}

bool SearchBarView::resignFirstResponder()
{
    return m_searchBar->resignFirstResponder();
}

void SearchBarView::layoutSubviews()
{
    const SingleCheckListArrangement::SearchBar frames = SingleCheckListArrangement::searchBar(
        bounds().width(), bounds().height(), m_showsLeftButton, m_showsRightButton);
    const auto place = [](pf::View *view, const QRectF &frame) {
        if (view->frame() != frame)
            view->setFrame(frame);
    };
    place(m_leftButton, frames.leftButton);
    place(m_rightButton, frames.rightButton);
    // The inner bar keeps its own height, centred, so that its field sits in the middle.
    const qreal spare = std::max<qreal>(0, (frames.searchBar.height() - JurvanSearchBar::BarHeight) / 2);
    // With a frame 6 points higher than BarHeight, spare is 3 and the bar is inset by 3 at top and
    // bottom. A frame lower than BarHeight gives spare 0, so the bar takes the whole frame instead
    // of growing past it.
    place(m_searchBar, frames.searchBar.adjusted(0, spare, 0, -spare));
}
