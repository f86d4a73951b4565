#include "framework/ui/ButtonName.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>

QString ButtonName::of(QMessageBox::StandardButton button)
{
    // The texts a box gives its standard buttons.
    const auto standard = static_cast<QDialogButtonBox::StandardButton>(button);
    const QDialogButtonBox box { standard };
    const QPushButton* shown = box.button(standard);
    return shown ? withoutMnemonic(shown->text()) : QString();
}

QString ButtonName::withoutMnemonic(const QString& text)
{
    static const QRegularExpression appended(QStringLiteral("\\s*\\(&[^&]\\)"));
    QString name = QString(text).remove(appended);
    QString plain;
    for (int i = 0; i < name.size(); ++i) {
        if (name.at(i) == QLatin1Char('&') && i + 1 < name.size())
            ++i;
        plain += name.at(i);
    }
    return plain;
}
