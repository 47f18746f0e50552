#pragma once

#include "UICommon/Cells/JurvanCellView.h"
#include "UIUtils/Text/AttributedText.h"

// A featured card's text: the product name (14, skin "a", one line) over the recommendation
// (12, skin "b", lines 5 apart, two lines until shown in full).
class EssenceContentInfoCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr int kCollapsedLines = 2;
    static constexpr qreal kTitleToDetailGap = 7;

    explicit EssenceContentInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    bool showsFullContent() const { return m_showsFullContent; }
    void setShowsFullContent(bool shows);
    void setTitle(const QString &title);
    void setContent(const QString &content);
    // The content style is laid over a copy; nullopt clears the text.
    void setAttributedContent(const std::optional<AttributedText> &content);

    bool hasText() const;
    // Whether the text holds more lines than it shows now.
    bool hasMoreContentInSize(const QSizeF &size) const;
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QSizeF titleSize(qreal width) const;
    QSizeF detailSize(qreal width) const;

    bool m_showsFullContent = false;
};
