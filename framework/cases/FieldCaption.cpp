#include "framework/cases/FieldCaption.h"

QString FieldCaption::of(const QString& title)
{
    //: A field's title followed by the colon that introduces its value.
    return tr("%1:").arg(title);
}
