#include "UICommon/Search/JurvanSearchBar.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Search/JurvanSearchBarStyle.h"
#include "UIUtils/UISearchBarExtension.h"

namespace {

// The rounded field inside the bar, as the platform's search bar draws it.
constexpr qreal FieldInsetX = 8;
constexpr qreal FieldHeight = 28;
constexpr qreal FieldCornerRadius = 5;

} // namespace

JurvanSearchBar::JurvanSearchBar(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setClipsToBounds(true);
    m_searchBar = new pf::ImageView(this);
    m_searchField = new pf::TextField(m_searchBar);
    m_searchField->setBackgroundColor(Qt::white);
    m_searchField->setCornerRadius(FieldCornerRadius);
    m_searchField->setClipsToBounds(true);
    m_searchField->setFont(pf::Font::system(14));
    m_searchField->setReturnKeyType(pf::ReturnKeyType::Search);
    m_searchField->setDelegate(this);
    m_searchField->addTarget(this, pf::Control::EditingChanged, [this](pf::Control *) { searchTextDidChange(); });
    m_cancelButton = makeButton(QStringLiteral("取消"), QMarginsF(9, 0, 0, 0));
    m_cancelButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { cancelButtonTapped(); });
    m_searchButton = makeButton(QStringLiteral("搜索"), QMarginsF(0, 0, 7, 0));
    m_searchButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { searchButtonTapped(); });
    setSearchBarStyle(0);
}

pf::Button *JurvanSearchBar::makeButton(const QString &title, const QMarginsF &titleInsets)
{
    auto *button = new pf::Button(this);
    button->setBackgroundColor(Qt::transparent);
    button->setAlpha(0);
    button->setTitleEdgeInsets(titleInsets);
    button->setTitle(title);
    button->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
    return button;
}

void JurvanSearchBar::setSearchBarStyle(quint64 style)
{
    if (style == m_style)
        return;
    m_style = style;
    const QColor color = JurvanSearchBarStyle::colorForStyle(style);
    setBackgroundColor(color);
    m_searchBar->setImage(JurvanSearchBarStyle::resizableImageWithFillColor(color));
}

QString JurvanSearchBar::placeholder() const
{
    return m_searchField->placeholder();
}

void JurvanSearchBar::setPlaceholder(const QString &placeholder)
{
    m_searchField->setPlaceholder(placeholder);
}

QString JurvanSearchBar::text() const
{
    return m_searchField->text();
}

void JurvanSearchBar::setText(const QString &text)
{
    m_searchField->setText(text);
}

void JurvanSearchBar::setShowsCancelButton(bool shows, bool animated)
{
    showButton(m_cancelButton, m_showsCancelButton, shows, animated);
}

void JurvanSearchBar::setShowsSearchButton(bool shows, bool animated)
{
    showButton(m_searchButton, m_showsSearchButton, shows, animated);
}

void JurvanSearchBar::showButton(pf::Button *button, bool &flag, bool shows, bool animated)
{
    if (flag == shows)
        return;
    flag = shows;
    const auto change = [this, button, shows] {
        button->setAlpha(shows ? 1 : 0);
        setNeedsLayout();
        layoutIfNeeded();
    };
    if (animated)
        pf::ViewAnimation::animate(ButtonFadeDuration, change);
    else
        change();
}

void JurvanSearchBar::layoutSubviews()
{
    const qreal width = bounds().width();
    const qreal height = bounds().height();
    m_cancelButton->setFrame(QRectF(0, height - ButtonHeight, ButtonWidth, ButtonHeight));
    m_searchButton->setFrame(QRectF(width - ButtonWidth, height - ButtonHeight, ButtonWidth, ButtonHeight));
    const qreal x = m_showsCancelButton ? ButtonWidth : 0;
    const qreal barWidth = width - ButtonWidth * (int(m_showsCancelButton) + int(m_showsSearchButton));
    // Its lowest half point lies outside the bar and is clipped.
    m_searchBar->setFrame(QRectF(x, height - (BarHeight - 0.5), barWidth, BarHeight));
    m_searchField->setFrame(QRectF(FieldInsetX, (BarHeight - FieldHeight) / 2, qMax<qreal>(0, barWidth - 2 * FieldInsetX),
                                   FieldHeight));
}

bool JurvanSearchBar::resignFirstResponder()
{
    return m_searchField->resignFirstResponder();
}

bool JurvanSearchBar::isFirstResponder() const
{
    return m_searchField->isFirstResponder();
}

void JurvanSearchBar::cancelButtonTapped()
{
    if (m_delegate)
        m_delegate->searchBarCancelButtonClicked(this);
}

void JurvanSearchBar::searchButtonTapped()
{
    if (m_delegate)
        m_delegate->searchBarSearchButtonClicked(this);
}

void JurvanSearchBar::searchTextDidChange()
{
    UISearchBarExtension::trimSearchTextWithAlertIfNeeded(m_searchField);
    // The delegate hears the text the field holds, after the cut.
    if (m_delegate)
        m_delegate->searchBarTextDidChange(this, m_searchField->text());
}

bool JurvanSearchBar::shouldChangeText(const pf::TextChange &change)
{
    if (!m_delegate)
        return true;
    if (change.replacement == QStringLiteral("\n")) {
        if (const std::optional<bool> ends = m_delegate->searchBarShouldReturn(this)) {
            if (*ends) {
                m_searchField->resignFirstResponder();
                return false;
            }
        }
    }
    return m_delegate->searchBarShouldChangeText(this, change).value_or(true);
}

bool JurvanSearchBar::textFieldShouldBeginEditing(pf::TextField *)
{
    return m_delegate ? m_delegate->searchBarShouldBeginEditing(this).value_or(false) : false;
}

void JurvanSearchBar::textFieldDidBeginEditing(pf::TextField *)
{
    if (m_delegate)
        m_delegate->searchBarTextDidBeginEditing(this);
}

bool JurvanSearchBar::textFieldShouldEndEditing(pf::TextField *)
{
    return m_delegate ? m_delegate->searchBarShouldEndEditing(this).value_or(true) : true;
}

void JurvanSearchBar::textFieldDidEndEditing(pf::TextField *)
{
    if (m_delegate)
        m_delegate->searchBarTextDidEndEditing(this);
}

bool JurvanSearchBar::textFieldShouldChangeCharacters(pf::TextField *, const pf::TextChange &change)
{
    return shouldChangeText(change);
}

bool JurvanSearchBar::textFieldShouldReturn(pf::TextField *)
{
    // The Return key reaches the bar as the new line the phone's search field reports.
    const int end = int(m_searchField->text().size());
    shouldChangeText(pf::TextChange{end, 0, QStringLiteral("\n")});
    return false;
}
