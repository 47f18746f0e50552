/*
 * Declares a form row that pairs a counting title with a text view and keeps what the user typed
 * in the view itself. Binding a row changes nothing, so the typed text is read through textView().
 * The height is fixed, and editing is ended by a notification, so its sender needs no pointer to
 * the cell.
 */
#pragma once

#include "Platform/UI/Controls/TextViewDelegate.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

class CountTitleHeaderView;
class JurvanPlaceholderTextView;

// The reason row of the refund complaint: "申诉理由（count/100）" over a white text box. Ends
// editing when the complaint posts RequestResignFirstResponderNotification.
class TextViewTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell, public pf::TextViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("TextViewTableViewCell");
    static inline const QString RequestResignFirstResponderNotification =
        QStringLiteral("ComplainDetailViewControllerRequestResignFirstResponderNotification");
    static inline const QString HeaderTitle = QStringLiteral("申诉理由");
    static inline const QString PlaceholderText = QStringLiteral("请填写申诉理由，若申诉成功，可退回货款");
    // Handed to the title once, in the constructor, as the number after the slash.
    static constexpr qsizetype kLimit = 100;
    static constexpr qreal kHeight = 133;

    TextViewTableViewCell(qint64 style, const QString &reuseIdentifier);
    ~TextViewTableViewCell() override;

    // Static, so a table can ask for the height before a cell exists.
    static qreal height() { return kHeight; }

    CountTitleHeaderView *headerView() const { return m_headerView; }
    JurvanPlaceholderTextView *textView() const { return m_textView; }

    // JurvanRowCell: the text stays what was typed.
    void setRow(const std::shared_ptr<JurvanRow> &row) override { (void)row; }

    // pf::TextViewDelegate
    void textViewDidChange(pf::TextView *view) override;

protected:
    void layoutSubviews() override;

private:
    CountTitleHeaderView *m_headerView;
    JurvanPlaceholderTextView *m_textView;
};
