#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "Platform/UI/View.h"
#include "UICommon/Search/JurvanSearchBarDelegate.h"

namespace pf {
class Button;
class ImageView;
class TextField;
} // namespace pf

// A search field framed by two text buttons that fade in while searching: "取消" on the left
// and "搜索" on the right. Passes the field's events on to its delegate, adding three rules:
// Return can end editing, a text over 100 UTF-16 units is cut (at a character boundary) with
// an alert before the delegate hears of it, and editing begins only when the delegate allows it.
// The style sets the background colour of the whole bar. GUI thread.
class JurvanSearchBar : public pf::View, private pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static constexpr qreal ButtonWidth = 50;
    static constexpr qreal ButtonHeight = 43;
    static constexpr qreal BarHeight = 43;
    static constexpr double ButtonFadeDuration = 0.3;

    explicit JurvanSearchBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    quint64 searchBarStyle() const { return m_style; }
    void setSearchBarStyle(quint64 style);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    QString text() const;
    void setText(const QString &text);
    bool showsCancelButton() const { return m_showsCancelButton; }
    void setShowsCancelButton(bool shows, bool animated = false);
    bool showsSearchButton() const { return m_showsSearchButton; }
    void setShowsSearchButton(bool shows, bool animated = false);
    JurvanSearchBarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanSearchBarDelegate *delegate) { m_delegate = delegate; }

    // The inner bar (its background image) and the field it holds.
    pf::ImageView *searchBar() const { return m_searchBar; }
    pf::TextField *searchField() const { return m_searchField; }
    pf::Button *cancelButton() const { return m_cancelButton; }
    pf::Button *searchButton() const { return m_searchButton; }

    bool resignFirstResponder();
    bool isFirstResponder() const;

    void cancelButtonTapped();
    void searchButtonTapped();

protected:
    void layoutSubviews() override;

private:
    pf::Button *makeButton(const QString &title, const QMarginsF &titleInsets);
    void showButton(pf::Button *button, bool &flag, bool shows, bool animated);
    void searchTextDidChange();
    bool shouldChangeText(const pf::TextChange &change);

    bool textFieldShouldBeginEditing(pf::TextField *field) override;
    void textFieldDidBeginEditing(pf::TextField *field) override;
    bool textFieldShouldEndEditing(pf::TextField *field) override;
    void textFieldDidEndEditing(pf::TextField *field) override;
    bool textFieldShouldChangeCharacters(pf::TextField *field, const pf::TextChange &change) override;
    bool textFieldShouldReturn(pf::TextField *field) override;

    quint64 m_style = 1;
    bool m_showsCancelButton = false;
    bool m_showsSearchButton = false;
    pf::DelegatePointer<JurvanSearchBarDelegate> m_delegate;
    pf::ImageView *m_searchBar = nullptr;
    pf::TextField *m_searchField = nullptr;
    pf::Button *m_cancelButton = nullptr;
    pf::Button *m_searchButton = nullptr;
};
