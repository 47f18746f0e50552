/*
 * Declares the comment cell with pictures and the interface it reports taps through. The cell is
 * itself the delegate of its picture strip, so a tap passes from strip to cell to the cell's own
 * delegate, which learns the cell as well as the picture.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "ViewControllers/PersonalDetail/CheckCommentCell.h"
#include "ViewControllers/PersonalDetail/CheckCommentImageView.h"

class CheckCommentImageCell;

class CheckCommentImageCellDelegate
{
public:
    virtual ~CheckCommentImageCellDelegate() = default;
    // The index is the picture's place in the message's image ids, starting at 0.
    virtual void checkCommentImageCell(CheckCommentImageCell *cell, qint32 index) = 0;
};

// A comment with pictures: the strip of pictures 10 below the text.
class CheckCommentImageCell : public CheckCommentCell, public CheckCommentImageViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kStripGap = 10;

    explicit CheckCommentImageCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    void setMessage(const JurvanNewMessage &message) override;
    // Hides the base class's static function and is not virtual, so call it on the class of the
    // cell that will be shown.
    static qreal heightWithMessage(const JurvanNewMessage &message);

    CheckCommentImageView *imageCommentContentView() const { return m_imageContentView; }
    CheckCommentImageCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CheckCommentImageCellDelegate *delegate) { m_delegate = delegate; }

    void textImageContentView(CheckCommentImageView *view, qint32 index) override;

protected:
    void layoutSubviews() override;

private:
    CheckCommentImageView *m_imageContentView;
    pf::DelegatePointer<CheckCommentImageCellDelegate> m_delegate;
};
