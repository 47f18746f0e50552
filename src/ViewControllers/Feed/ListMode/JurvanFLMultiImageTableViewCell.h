#pragma once

#include "ViewControllers/Feed/ListMode/JurvanFeedsListTableViewCell.h"

class JurvanFeedsListMultiImageView;

// The list row with a row of three pictures between the title and the time row.
class JurvanFLMultiImageTableViewCell : public JurvanFeedsListTableViewCell
{
    Q_OBJECT

public:
    explicit JurvanFLMultiImageTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    JurvanFeedsListMultiImageView *multiImageView() const { return m_multiImageView; }

protected:
    void layoutSubviews() override;

private:
    JurvanFeedsListMultiImageView *m_multiImageView;
};
