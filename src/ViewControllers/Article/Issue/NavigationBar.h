#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/View.h"

#include <QPointer>

// The issue page's own bar over its list: transparent with a white back arrow over the issue's
// picture, solid with the dark arrow once the list scrolls up.
class NavigationBar : public pf::View
{
    Q_OBJECT

public:
    static constexpr int kBottomLineTag = 1101;
    enum LeftButtonType { WhiteBack = 0, ArticleBack = 1 };

    explicit NavigationBar(const QRectF &frame = {}, QWidget *parent = nullptr);

    // A back button of the type; none for another type.
    static pf::Button *navigationLeftButtonWithType(int type);

    pf::Button *leftButton() const { return m_leftButton; }
    void setLeftButton(pf::Button *button);
    pf::View *titleView() const { return m_titleView; }
    void setTitleView(pf::View *titleView);
    bool isSolid() const { return m_solid; }

    // How far now lies from begin towards end, at most 1 (an empty range counts as reached).
    static qreal progress(qreal begin, qreal end, qreal now);
    // The style for the offset now (solid past begin), and the alpha the bar is to take: the
    // progress while solid, 1 while transparent.
    qreal changeAlpha(qreal begin, qreal end, qreal now);

private:
    void setSolid(bool solid);

    QPointer<pf::Button> m_leftButton;
    QPointer<pf::View> m_titleView;
    bool m_solid = false;
};
