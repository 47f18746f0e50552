#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "UICommon/Headers/JurvanAttributedHeaderFooterView.h"
#include "UICommon/Input/JVSDTextViewDelegate.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPointer>

#include <optional>

class JVSDTextView;
class JurvanHeaderFooterView;

namespace pf {
class Label;
} // namespace pf

// The base of the form screens (login, registration, binding, profile, editors, coupon forms):
// its own bar with a left button ("取消" by default) and a right button "发布", and below it one
// scroll view holding a vertical stack of rows that the form keeps laid out. It does not follow
// the keyboard.
//
// The row builders answer new views and add nothing; their width is the scroll view's, so they
// are used once it exists (in loadScrollSubviews and later).
class JurvanScrollViewController : public JVBaseViewController,
                                   public pf::ScrollViewDelegate,
                                   public JVSDTextViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 45;
    static constexpr qreal kContentTextHeight = 90;
    static inline const QString AgreementLinkText = QStringLiteral("《使用协议》");
    // The terms page's path on the platform's main host.
    static inline const QString TermsOfUsePath = QStringLiteral("/app/mp");

    explicit JurvanScrollViewController(const QString &nibName = {}, QObject *parent = nullptr);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    QList<pf::View *> scrollSubviews() const;

    void addCustomScrollSubview(pf::View *view);
    void removeCustomScrollSubview(pf::View *view);
    void insertScrollSubview(pf::View *view, int index);
    // Stacks the rows from the top and sizes the content to them.
    virtual void rearrangeScrollView();
    // Stacks the rows after the view from the origin's y (a row changed its height); nothing for
    // the last row or a view that is not a row.
    void rearrangeAfterSubview(pf::View *view, const QPointF &origin);

    // Headers. With a label: its text, alignment, colour and font, inside the insets (top, left,
    // bottom, right as QMarginsF(left, top, right, bottom)), sized to the screen's width and one
    // line. With a height: an empty band. With a title or an attributed text: bold 14 in skin
    // "b", insets (14, 15, 7, 0); an attributed text keeps the colours of its runs.
    JurvanHeaderFooterView *headerViewWithOrigin(const QPointF &origin, const pf::Label *titleLabel,
                                                 const QMarginsF &textInset);
    JurvanHeaderFooterView *headerViewWithOrigin(const QPointF &origin, qreal height);
    JurvanHeaderFooterView *headerViewWithOrigin(const QPointF &origin, const QString &title);
    JurvanAttributedHeaderFooterView *headerViewWithOrigin(const QPointF &origin, const AttributedText &attributedText);
    void loadHeaderViewWithHeight(qreal height);
    void loadHeaderViewWithTitle(const QString &title);

    // A white row: the text inset 10 points at both sides (27 when right-aligned, clear of the
    // arrow), an optional disclosure arrow and optional hairlines in skin "k" at top and bottom.
    pf::View *cellViewWithOrigin(const QPointF &origin, qreal height, const std::optional<AttributedText> &attributedText,
                                 pf::TextAlignment alignment, bool disclosureIndicator, bool separator);
    pf::View *cellViewWithAttributedText(const std::optional<AttributedText> &attributedText,
                                         pf::TextAlignment alignment, bool disclosureIndicator, bool separator);

    // Text fields as wide as the form, with the placeholder in 16 points of skin "c", flat
    // hairline borders, the form as delegate, and no keyboard following of their own.
    JVSDTextView *textViewWithOrigin(const QPointF &origin, qreal height, const QString &placeholder);
    JVSDTextView *textViewWithOrigin(const QPointF &origin, const QString &placeholder);
    JVSDTextView *contentTextViewWithOrigin(const QPointF &origin, const QString &placeholder);
    // A 45-point field that cannot be edited, covered by a clear button sending the action (a
    // field that opens a choice).
    JVSDTextView *actionTextViewWithOrigin(const QPointF &origin, const QString &placeholder,
                                           const pf::Control::Action &action);

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;

    // The terms-of-use line: the prefix and "的行为表明你同意", then the link "《使用协议》". The
    // inset is (top, left, bottom, right) as QMarginsF(left, top, right, bottom).
    pf::View *agreementViewWithOrigin(const QPointF &origin, pf::TextAlignment alignment, const QMarginsF &inset,
                                      const QFont &font, const QString &agreementPrefix);
    pf::View *agreementViewWithOrigin(const QPointF &origin);
    void loadAgreementView();
    // Pushes the terms-of-use page ("WebViewController" by name), titled "使用协议", no toolbar.
    void agreementLabelTapped();
    static QString termsOfUseAddress();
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
    // A screen that lists instead of stacking puts its table in the scroll view's place; the
    // old scroll view leaves the screen.
    void replaceScrollView(pf::ScrollView *scrollView);
    virtual void loadNavigationTitle();

private:
    void stackFrom(qsizetype first, qreal top);

    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::ScrollView> m_scrollView;
    QList<QPointer<pf::View>> m_scrollSubviews;
};
