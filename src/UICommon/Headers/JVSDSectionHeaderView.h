#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QString>

// An older section header of the article pages: a grey title with an optional count in
// parentheses right after it, on a patterned grey band (type 0) or a dark blue one (type 1). Each
// label is made by the first text given to it and kept; the count shows once, in parentheses,
// whichever of the two was set first.
class JVSDSectionHeaderView : public pf::View
{
    Q_OBJECT

public:
    enum SectionType { Gray = 0, DarkBlue = 1 };

    static constexpr qreal kDefaultTitleGap = 15;
    static constexpr qreal kFontSize = 15;
    static inline const QString PatternImageName = QStringLiteral("background_section_headerView.png");

    // The grey type.
    explicit JVSDSectionHeaderView(const QRectF &frame = {}, QWidget *parent = nullptr);
    // A type other than 0 and 1 leaves the background unset.
    JVSDSectionHeaderView(const QRectF &frame, qint32 sectionType, QWidget *parent = nullptr);

    void initWithGrayType();
    void initWithDarkBlueType();
    // A colour replaces the grey type's pattern.
    void setBackgroundColor(const QColor &color);

    qreal titleLabelGap() const { return m_titleLabelGap; }
    // Moves a title already shown to the new gap.
    void setTitleLabelGap(qreal gap);
    // Before the first title these do nothing.
    void setTitleColor(const QColor &color);
    void setShadowColor(const QColor &color);
    void setShadowOffset(const QSizeF &offset);
    // A null text changes nothing.
    void setTitle(const QString &title);
    void setCount(const QString &count);

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *countLabel() const { return m_countLabel; }

protected:
    void draw(QPainter &painter) override;

private:
    pf::Label *makeLabel(const QRectF &frame);
    static qreal lineWidth(const QString &text);

    qint32 m_sectionType = Gray;
    bool m_gapSet = false;
    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::Label> m_countLabel;
    QString m_bareCount;
    QImage m_pattern;
    qreal m_titleLabelGap = kDefaultTitleGap;
};
