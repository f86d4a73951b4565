#include "modules/capillaroscopy/summary/SummaryForm.h"

#include <QBuffer>
#include <QFile>
#include <QFormBuilder>
#include <QWidget>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/resources/CapiResources.h"

const char* const SummaryForm::ResourcePath = ":/Corvane/images/capillaroscopy/capiDocument.ui";

namespace {
QtMessageHandler g_previousHandler = nullptr;

// The form builder warns once per flags property it leaves out of a saved form (input
// method hints of every edit): expected, and nothing to act on.
void withoutFlagsWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Designer: Flags property are not supported")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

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
    g_previousHandler = qInstallMessageHandler(withoutFlagsWarnings);
    builder.save(&buffer, form);
    qInstallMessageHandler(g_previousHandler);
    return document;
}
