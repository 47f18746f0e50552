#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QString>

class JVSDBorderImageView;
class JVSDSpliterLabelView;

namespace pf {
class Label;
} // namespace pf

// An article in the search results: a title of up to two lines (18 points) and 10 points under
// it the source and topic split by "  /  " (12 points), the two together in the middle of the
// row. Sample texts show until the screen sets its own; an article picture, when given, stands
// at the left and moves the texts right. 86 points high.
class JVSDArticleListCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 86;
    static inline const QString SampleTitle =
        QStringLiteral("苹果CEO一周年回顾苹果CEO一周年回顾苹果CEO一周年回顾苹果CEO一周年回顾");
    static inline const QString SampleSource = QStringLiteral("中国娱乐");
    static inline const QString SampleTopic = QStringLiteral("苹果公司");
    static inline const QString Spliter = QStringLiteral("  /  ");

    JVSDArticleListCell(qint64 style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    QString title() const { return m_title; }
    // The label keeps its frame.
    void setTitle(const QString &title);
    QString sourceName() const { return m_sourceName; }
    void setSourceName(const QString &sourceName);
    QString topicName() const { return m_topicName; }
    void setTopicName(const QString &topicName);
    // The picture at the left (made at the first call); the texts move to its right.
    void setArticleImageId(const QString &imageId);

    pf::Label *titleLabel() const { return m_titleLabel; }
    JVSDSpliterLabelView *spliterLabel() const { return m_spliterLabel; }
    // Null until a picture was given.
    JVSDBorderImageView *articleImageView() const { return m_articleImageView; }

private:
    // The title's size at 18 points in the width: at most two lines.
    static QSizeF titleSize(const QString &title, qreal width);
    void layoutTexts();
    void restoreMetaWidth();

    pf::Label *m_titleLabel;
    JVSDSpliterLabelView *m_spliterLabel;
    JVSDBorderImageView *m_articleImageView = nullptr;
    qreal m_titleWidth;
    QString m_title;
    QString m_sourceName;
    QString m_topicName;
};
