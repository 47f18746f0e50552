#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Commerce/ProductCommitmentDetailViewDelegate.h"

#include <QList>
#include <QStringList>

namespace pf {
class Button;
class Label;
} // namespace pf

// The popup behind the commitments line: a dimmed screen with a card titled "商家保证" that
// lists each commitment (badge and title in blue) over its explanation, closed by "知道了" or a
// tap on the dimmed part. The card floats in the middle and grows with its texts.
class ProductCommitmentDetailView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal CardWidth = 271;
    static constexpr qreal DetailWidth = 218;

    // Titles and explanations matched by index; a title past the end of the explanations is its
    // own explanation, as the product page lists a commitment the server did not explain.
    ProductCommitmentDetailView(const QStringList &commitments, const QStringList &details, QWidget *parent = nullptr);

    ProductCommitmentDetailViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductCommitmentDetailViewDelegate *delegate) { m_delegate = delegate; }

    pf::View *maskView() const { return m_maskView; }
    pf::View *containerView() const { return m_containerView; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    const QList<pf::View *> &titleViews() const { return m_titleViews; }
    const QList<pf::Label *> &detailViews() const { return m_detailViews; }
    pf::View *seperator() const { return m_seperator; }
    pf::Button *button() const { return m_button; }

    void maskTapped();
    void buttonTapped();

protected:
    void layoutSubviews() override;

private:
    pf::View *newTitleRow(const QString &commitment);
    pf::Label *newDetailLabel(const QString &detail);

    pf::DelegatePointer<ProductCommitmentDetailViewDelegate> m_delegate;
    pf::View *m_maskView;
    pf::View *m_containerView;
    pf::Label *m_titleLabel;
    QList<pf::View *> m_titleViews;
    QList<pf::Label *> m_detailViews;
    pf::View *m_seperator;
    pf::Button *m_button;
};
