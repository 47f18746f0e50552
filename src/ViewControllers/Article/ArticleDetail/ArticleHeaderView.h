#pragma once

#include "Platform/UI/View.h"

#include <QPointer>

#include <functional>

namespace pf {
class Button;
} // namespace pf

// The table header of an article page: the body (with the title view above it, or lying over
// the top of a web body), then the optional button that opens the source page. stack() places
// them one under another, then any advertisement banner, after the body changed height and takes the total height. GUI thread.
class ArticleHeaderView : public pf::View
{
    Q_OBJECT

public:
    enum Tag { SourceButtonWrapperTag = 2302 };

    static inline const QString SourceButtonTitle = QStringLiteral("已自动优化阅读，点击查看原文");
    static constexpr qreal kSourceButtonHeight = 45;
    static constexpr qreal kSourceButtonGap = 15;
    static constexpr qreal kNativeBodyGap = 10;

    explicit ArticleHeaderView(qreal width, QWidget *parent = nullptr);

    // A web body holds the title view itself; a native body sits 10 points below it.
    void setBody(pf::View *titleView, pf::View *body, bool bodyHoldsTitle);
    pf::View *body() const { return m_body; }
    void addSourceButton(const std::function<void()> &tapped);
    pf::View *sourceButtonWrapper() const { return m_sourceWrapper; }
    // The advertisement at the end: under the body, or 15 points under the source button.
    void addBanner(pf::View *banner);
    pf::View *banner() const { return m_banner; }

    // The wrapper below the body; the header as high as all of it.
    void stack();

private:
    QPointer<pf::View> m_body;
    QPointer<pf::View> m_sourceWrapper;
    QPointer<pf::View> m_banner;
};
