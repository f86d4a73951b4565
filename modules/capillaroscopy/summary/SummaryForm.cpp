#include "modules/capillaroscopy/summary/SummaryForm.h"

#include <QBuffer>
#include <QFile>
#include <QFormBuilder>
#include <QWidget>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/resources/CapiResources.h"

const char* const SummaryForm::ResourcePath = ":/Corvane/images/capillaroscopy/capiDocument.ui";

namespace {
QWidget* build(QIODevice* device)
{
    QFormBuilder builder;
    // Custom-widget plugins are code: a stored document must not name one into the program.
    builder.setPluginPath(QStringList());
    QWidget* form = builder.load(device);
    if (form && (form->metaObject() != &QWidget::staticMetaObject
                    || form->objectName() != QLatin1String("capiDocument"))) {
        CV_TRACE() << "not a summary form";
        delete form;
        return nullptr;
    }
    return form;
}
}

QWidget* SummaryForm::loadDefault()
{
    initCapillaroscopyResources();
    QFile file(QString::fromLatin1(ResourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return build(&file);
}

QWidget* SummaryForm::load(const QByteArray& document)
{
    QByteArray copy = document;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return build(&buffer);
}

QByteArray SummaryForm::save(QWidget* form)
{
    QByteArray document;
    if (!form)
        return document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QFormBuilder builder;
    builder.setPluginPath(QStringList());
    builder.save(&buffer, form);
    return document;
}
