#pragma once
#include <QCheckBox>

// An entry of the "Enabled Functions" page; the id is its index within its group.
class CheckBoxWithId : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBoxWithId(int id);
    int id() const { return m_id; }

private:
    int m_id;
};
