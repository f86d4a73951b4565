#include "framework/ui/CheckBoxWithId.h"

CheckBoxWithId::CheckBoxWithId(int id)
    : QCheckBox(nullptr)
    , m_id(id)
{
    setChecked(true);
}
