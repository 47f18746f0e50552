#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPointer>

// The base of the form screens (login, registration, binding, profile, editors, coupon forms):
// its own bar with a left button ("取消" by default) and a right button "发布", and below it one
// scroll view holding a vertical stack of rows that the form keeps laid out. It does not follow
// the keyboard.
//
// The row builders answer new views and add nothing. The header and text-field builders and the
// row with attributed text come with the display and input widgets they are made of.
class JurvanScrollViewController : public JVBaseViewController, public pf::ScrollViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 45;
    static inline const QString AgreementLinkText = QStringLiteral("《使用协议》");
    static inline const QString TermsOfUseAddress = QStringLiteral("http://www.example.com/app/terms");

    explicit JurvanScrollViewController(const QString &nibName = {}, QObject *parent = nullptr);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    QList<pf::View *> scrollSubviews() const;

    void addCustomScrollSubview(pf::View *view);
    void removeCustomScrollSubview(pf::View *view);
    void insertScrollSubview(pf::View *view, int index);
    // Stacks the rows from the top and sizes the content to them.
    void rearrangeScrollView();
    // Stacks the rows after the view from the origin's y (a row changed its height); nothing for
    // the last row or a view that is not a row.
    void rearrangeAfterSubview(pf::View *view, const QPointF &origin);

    // The terms-of-use line: the prefix and "的行为表明你同意", then the link "《使用协议》". The
    // inset is (top, left, bottom, right) as QMarginsF(left, top, right, bottom).
    pf::View *agreementViewWithOrigin(const QPointF &origin, pf::TextAlignment alignment, const QMarginsF &inset,
                                      const QFont &font, const QString &agreementPrefix);
    pf::View *agreementViewWithOrigin(const QPointF &origin);
    void loadAgreementView();
    // Pushes the terms-of-use page ("WebViewController" by name), titled "使用协议", no toolbar.
    void agreementLabelTapped();
    // A wide round button, 300 x 45 at x 10: white, bold 17, a hairline border in skin "k".
    pf::Button *buttonWithTitle(const QString &title, const QColor &titleColor, const QObject *target,
                                const pf::Control::Action &action);

    // Closes the form: dismissed when presented, popped when pushed. No request is cancelled.
    void dismiss();
    virtual void navigationLeftButtonTapped() { dismiss(); }
    virtual void navigationRightButtonTapped() {}

protected:
    // Builds everything itself: the view, the bar, the scroll view, then the rows.
    void loadView() override;
    void viewDidLoad() override;
    virtual void loadNavigationBar();
    virtual void loadNavigationLeftButton();
    // "发布" at (255, 6, 55, 31); forms override it for another title or none.
    virtual void loadNavigationRightButton();
    virtual void loadScrollView();
    // Forms build their rows here, then call rearrangeScrollView().
    virtual void loadScrollSubviews() {}
    virtual void loadNavigationTitle();

private:
    void stackFrom(qsizetype first, qreal top);

    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::ScrollView> m_scrollView;
    QList<QPointer<pf::View>> m_scrollSubviews;
};
