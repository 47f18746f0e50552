#pragma once

#include "Platform/UI/View.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QFont>
#include <QString>

class RLBAttributedLabel;

namespace pf {
class Label;
} // namespace pf

// The count line of the share compose screen: the shared thing's own text on the left, the
// characters still free and "字" on the right, the number in the over-limit colour once it is
// negative. It limits nothing. Lengths are UTF-16 units. GUI thread.
class JurvanCountedLabel : public pf::View
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultLimit = 140;
    static constexpr qreal kMargin = 14;
    static constexpr qreal kTextToCount = 10;

    explicit JurvanCountedLabel(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The number and " 字": the remaining count when limited, else the text's length.
    static AttributedText attributedTextWithRemainderCount(qint64 remainderCount, qint64 count, bool limited);

    qint64 limited() const { return m_limited; }
    // 0 or less: no limit. The remaining count is worked out again from the text.
    void setLimited(qint64 limited);
    bool isLimited() const { return m_limited > 0; }
    qint64 remainderCount() const { return m_remainderCount; }
    void setRemainderCount(qint64 remainderCount);
    QString text() const;
    // A text equal to the one shown changes nothing; another sets the remaining count anew.
    void setText(const QString &text);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QFont font() const;

    pf::Label *internalLabel() const { return m_internalLabel; }
    RLBAttributedLabel *countLabel() const { return m_countLabel; }

protected:
    void layoutSubviews() override;

private:
    void showCount();

    qint64 m_limited = 0;
    qint64 m_remainderCount = 0;
    pf::Label *m_internalLabel;
    RLBAttributedLabel *m_countLabel;
};
