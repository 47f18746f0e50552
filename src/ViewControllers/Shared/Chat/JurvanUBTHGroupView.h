#pragma once

#include "ViewControllers/Shared/Chat/JurvanUserBriefsTableHeaderView.h"

#include <memory>

class JurvanGroup;

// The briefs header of a chat group: its avatar, its name on the first line and its description
// on the second. Setting the group it already holds does nothing.
class JurvanUBTHGroupView : public JurvanUserBriefsTableHeaderView
{
    Q_OBJECT

public:
    explicit JurvanUBTHGroupView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanGroup> &group() const { return m_group; }
    void setGroup(const std::shared_ptr<JurvanGroup> &group);

private:
    std::shared_ptr<JurvanGroup> m_group;
};
