#pragma once
#include <QByteArray>
#include <QString>

class QWidget;

// Loading and saving the examination summary form, a Designer document. Documents are
// data: no form builder here loads widget plugins, and a stored document is accepted
// only when its root is a QWidget named "capiDocument". Never instantiated.
class SummaryForm
{
public:
    SummaryForm() = delete;

    static const char* const ResourcePath;

    // The shipped empty form; the caller owns it.
    static QWidget* loadDefault();
    // A stored form, or null when it does not load or is no summary form.
    static QWidget* load(const QByteArray& document);
    static QByteArray save(QWidget* form);
};
