#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/JurvanActivityIndicatorView.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

namespace pf {
class ScrollView;
class TableView;
} // namespace pf

class JVDragFooterViewDelegate;

inline const QString JVDragFooterViewCustomTextKeyNormal = QStringLiteral("JVDragFooterViewCustomTextKeyNormal");
inline const QString JVDragFooterViewCustomTextKeyPulling = QStringLiteral("JVDragFooterViewCustomTextKeyPulling");
inline const QString JVDragFooterViewCustomTextKeyLoading = QStringLiteral("JVDragFooterViewCustomTextKeyLoading");
inline const QString JVDragFooterViewCustomColorKeyAllState = QStringLiteral("JVDragFooterViewCustomColorKeyAllState");
inline const QString JVDragFooterViewCustomFontKeyAllState = QStringLiteral("JVDragFooterViewCustomFontKeyAllState");

// The load-more footer of a paged table (installed as the table's footer view). Dragging the
// bottom of the visible area 40 points past the end of the content and letting go, or tapping the
// footer, asks the delegate for the next page unless it says it is loading (or has no more).
// Texts, colour and font can be replaced through customization().
class JVDragFooterView : public pf::View
{
    Q_OBJECT

public:
    enum State { Pulling = 0, Normal = 1, Loading = 2 };

    static constexpr qreal kTriggerDistance = 40;

    explicit JVDragFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JVDragFooterViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(JVDragFooterViewDelegate *delegate) { m_delegate = delegate; }

    State state() const { return m_state; }
    void setState(State state);
    // Keys JVDragFooterViewCustom…: texts (QString), colour (QColor), font (QFont).
    QVariantMap customization() const { return m_customization; }
    void setCustomization(const QVariantMap &customization);

    pf::Label *statusLabel() const { return m_statusLabel; }
    JurvanActivityIndicatorView *activityIndicator() const { return m_activityIndicator; }

    void refreshScrollViewDidScroll(pf::ScrollView *scrollView);
    void refreshScrollViewDidEndDragging(pf::ScrollView *scrollView);
    void refreshScrollViewDataSourceDidFinishedLoading(pf::ScrollView *scrollView);

    // Puts the footer under the table's rows, or takes it out and keeps it hidden in the parking
    // view (a list that has ended loads no more); nothing changes when it already stands so.
    void setInstalled(pf::TableView *table, bool installed, pf::View *parking);

protected:
    void layoutSubviews() override;

private:
    bool delegateIsLoading();
    bool isPastTheEnd(const pf::ScrollView *scrollView) const;
    void trigger();
    QString textFor(State state) const;

    JVDragFooterViewDelegate *m_delegate = nullptr;
    State m_state = Normal;
    QVariantMap m_customization;
    QPointer<pf::Label> m_statusLabel;
    QPointer<JurvanActivityIndicatorView> m_activityIndicator;
};
