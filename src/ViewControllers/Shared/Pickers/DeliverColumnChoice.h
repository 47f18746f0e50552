#pragma once

#include <QList>
#include <QString>

#include <memory>

class JurvanClip;
class JurvanClipTag;

// The column and sub-column a post editor publishes to: a column chosen (its id follows it),
// the sub-column it offers first, the pair a draft names found again among the kind's columns,
// and whether a sub-column can be picked. No widgets.
class DeliverColumnChoice
{
public:
    using ClipPtr = std::shared_ptr<JurvanClip>;
    using TagPtr = std::shared_ptr<JurvanClipTag>;
    using ClipList = QList<ClipPtr>;

    static inline const QString NoTagPlaceholder = QStringLiteral("无二级栏目");
    static inline const QString ChooseTagPlaceholder = QStringLiteral("请选择二级栏目");

    enum class TagPick { NeedsColumn, NothingToPick, Pick };
    // What a draft's column and sub-column came to: no column known, the column known (found
    // now or chosen before), or the sub-column found in it as well.
    enum class Restored { Nothing, Column, ColumnAndTag };

    const ClipPtr &clip() const { return m_clip; }
    // A different column also becomes the column id; none leaves the id.
    void setClip(const ClipPtr &clip);
    const QString &clipId() const { return m_clipId; }
    void setClipId(const QString &clipId) { m_clipId = clipId; }
    const TagPtr &tag() const { return m_tag; }
    void setTag(const TagPtr &tag) { m_tag = tag; }

    // A column with sub-columns offers its first valid one (none when it has no valid one);
    // answers whether it has sub-columns. Without them the sub-column is left as it was.
    bool offerFirstTag();
    // The sub-column row's placeholder: a choice to make, or none to make.
    static QString tagPlaceholder(bool hasTags) { return hasTags ? ChooseTagPlaceholder : NoTagPlaceholder; }
    // The column a draft names, when it is among the columns, and its sub-column, when the
    // column has it.
    Restored restore(const QString &clipId, const QString &clipTagId, const ClipList &columns);
    TagPick tagPick() const;

    // The column of the list with that id, if any.
    static ClipPtr columnWithId(const ClipList &columns, const QString &clipId);

private:
    ClipPtr m_clip;
    QString m_clipId;
    TagPtr m_tag;
};
