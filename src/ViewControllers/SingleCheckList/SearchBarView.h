#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/SingleCheckList/SearchBarViewDelegate.h"

#include <QString>

namespace pf {
class Button;
} // namespace pf

class JurvanSearchBar;

// The list screen's search bar: a search field with a "取消" button at the left and a "搜索" button at
// the right that show while searching; the field runs 10 points under each shown button. Its
// delegate also hears the inner field's events. The field's rounded look and the bar's background
// follow the view's background colour.
class SearchBarView : public pf::View
{
    Q_OBJECT

public:
    explicit SearchBarView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanSearchBar *searchBar() const { return m_searchBar; }
    pf::Button *leftButton() const { return m_leftButton; }
    pf::Button *rightButton() const { return m_rightButton; }

    SearchBarViewDelegate *delegate() const { return m_delegate.get(); }
    // Also the inner bar's delegate.
    void setDelegate(SearchBarViewDelegate *delegate);
    bool showsLeftButton() const { return m_showsLeftButton; }
    void setShowsLeftButton(bool shows);
    bool showsRightButton() const { return m_showsRightButton; }
    void setShowsRightButton(bool shows);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    // Rebuilds the bar's background and the field's look from the colour.
    void setBackgroundColor(const QColor &color);

    void leftButtonTapped();
    void rightButtonTapped();
    bool becomeFirstResponder();
    bool resignFirstResponder();

protected:
    void layoutSubviews() override;

private:
    pf::Button *makeButton(const QString &title);
    void showButton(pf::Button *button, bool &flag, bool shows);

    JurvanSearchBar *m_searchBar;
    pf::Button *m_leftButton;
    pf::Button *m_rightButton;
    pf::DelegatePointer<SearchBarViewDelegate> m_delegate;
    bool m_showsLeftButton = false;
    bool m_showsRightButton = false;
};
