#pragma once
#include "modules/industry/preferences/IndustryPreferences.h"

// The preferences dialog of the XYZ module: the industrial page on the group
// "XYZMeasurements", with its own titles and signal.
class XYZPreferences : public IndustryPreferences
{
    Q_OBJECT

public:
    XYZPreferences();
    ~XYZPreferences() override;

signals:
    // [database folder changed].
    void applyXYZPreferences(QList<bool> changed);

protected:
    void announce(const QList<bool>& changed) override;
};
