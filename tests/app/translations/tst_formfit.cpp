#include "app/startup/Translations.h"
#include "camerasdk/vantacam.h"
#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/devices/CameraPin.h"
#include "capture/devices/CameraProperties.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/ui/ElidedLabel.h"
#include "framework/ui/FitSize.h"
#include "imaging/scene/CalibrationForm.h"
#include "modules/capillaroscopy/cases/CapiNewCase.h"
#include "modules/dermatoscopy/cases/DermoNewCase.h"
#include "modules/industry/cases/IndustryNewCase.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_RecordSettings.h"
#include "ui_TarnoviewProperties.h"
#include "ui_aboutForm.h"
#include "ui_categoryForm.h"
#include "ui_editMagForm.h"
#include "ui_rectangleDialog.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

const int LanguageCount = 9;

// Where a widget shows less than its text needs: its name, size and size hint.
QStringList cutTexts(QWidget* form)
{
    QStringList cut;
    auto note = [&](QWidget* widget, const QString& text, QSize need) {
        cut << QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
                   .arg(widget->objectName(), text)
                   .arg(widget->width())
                   .arg(widget->height())
                   .arg(need.width())
                   .arg(need.height());
    };
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(form) || label->text().isEmpty() || qobject_cast<ElidedLabel*>(label))
            continue;
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (label->height() < need)
                note(label, label->text(), QSize(label->width(), need));
        } else if (label->width() < label->sizeHint().width() || label->height() < label->minimumSizeHint().height()) {
            note(label, label->text(), label->sizeHint());
        }
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(form) || button->text().isEmpty())
            continue;
        QSize need = button->sizeHint();
        // A push button's hint has the style's least width and height besides its text's.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            const QSize text = push->fontMetrics().size(Qt::TextShowMnemonic, push->text());
            const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, push);
            need = QSize(qMin(need.width(), text.width() + 2 * margin), text.height());
        }
        if (button->width() < need.width() || button->height() < need.height())
            note(button, button->text(), need);
    }
    return cut;
}

// A form from its Designer description alone, fixed to its contents as its owner does.
template <class Form, class Widget> std::unique_ptr<QWidget> designed(bool fit)
{
    auto widget = std::make_unique<Widget>();
    static Form form;
    form.setupUi(widget.get());
    if (fit)
        fixSizeToContents(widget.get());
    return widget;
}

using Factory = std::function<std::unique_ptr<QWidget>()>;

std::unique_ptr<QWidget> withAdditionalFields(NewCase* dialog)
{
    dialog->addAdditionalFields({ QStringLiteral("Insurance"), QString(300, QLatin1Char('W')) }, { {}, {} });
    return std::unique_ptr<QWidget>(dialog);
}

QList<QPair<QString, Factory>> forms()
{
    return {
        { "RK410 camera properties", [] { return std::make_unique<CameraProperties>(); } },
        { "portable device properties",
            [] { return designed<Ui::tarnoviewProperitesForm, QWidget>(true); } },
        { "RK410 resolution",
            [] { return std::make_unique<CameraPin>(nullptr, QStringLiteral("Telvaro 2.0MP Camera"), "Corvane"); } },
        { "5 MP resolution", [] { return std::make_unique<CameraPin>(nullptr, QStringLiteral("5MP Camera"), "Corvane"); } },
        { "live adjustment", [] { return std::make_unique<AdjustmentVideo>(nullptr, nullptr); } },
        { "recording limits", [] { return designed<Ui::recordSettings, QDialog>(false); } },
        { "rectangle", [] { return designed<Ui_rectangleDialog, QDialog>(true); } },
        { "magnification editor", [] { return designed<Ui_editMagForm, QDialog>(false); } },
        { "calibration",
            [] {
                auto dialog = std::make_unique<QDialog>();
                static CalibrationForm form;
                form.setupUi(dialog.get());
                return std::unique_ptr<QWidget>(std::move(dialog));
            } },
        { "capillaroscopy new case", [] { return withAdditionalFields(new CapiNewCase); } },
        { "body-map new case", [] { return withAdditionalFields(new DermoNewCase); } },
        { "industrial new case", [] { return withAdditionalFields(new IndustryNewCase("Industry")); } },
    };
}

} // namespace

// Every form in every interface language shows its texts whole with the platform's fonts,
// and texts from outside the program stay plain and are cut only with their tip.
class TestFormFit : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        qputenv("VANTACAM_SIMULATOR", "devices=0;waits=0");
        m_sandbox = std::make_unique<SettingsSandbox>();
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
    }

    void cleanupTestCase() { CameraUnInit(); }

    void formsFitTheirTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("form");
        const int count = forms().size();
        for (int language = 0; language < LanguageCount; ++language)
            for (int form = 0; form < count; ++form)
                QTest::addRow("%d %s", language, qPrintable(forms().at(form).first)) << language << form;
    }

    void formsFitTheirTexts()
    {
        QFETCH(int, language);
        QFETCH(int, form);
        Translations translations;
        translations.install(language);
        QVERIFY(language == 0 || !translations.programFile().isEmpty());
        std::unique_ptr<QWidget> widget = forms().at(form).second();
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        // Whole on a 1366 x 768 screen, title bar and task bar included.
        QVERIFY2(widget->width() <= 1366 && widget->height() <= 700,
            qPrintable(QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height())));
        const QStringList cut = cutTexts(widget.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // A long user-defined title is cut at the title column, whole in its tip, and the
    // editors stay in one column.
    void longFieldTitleIsCut()
    {
        IndustryNewCase dialog(QStringLiteral("Industry"));
        const QString title = QStringLiteral("<b>Insurance</b> ") + QString(300, QLatin1Char('x'));
        dialog.addAdditionalFields({ title, QStringLiteral("Policy") }, { {}, {} });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* label = qobject_cast<ElidedLabel*>(dialog.titleLabels.first());
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), title + QLatin1Char(':'));
        QVERIFY(label->isElided());
        QVERIFY(dialog.width() < 800);
        const int editorLeft = dialog.textEdits.first()->mapTo(&dialog, QPoint()).x();
        QCOMPARE(dialog.textEdits.last()->mapTo(&dialog, QPoint()).x(), editorLeft);
    }

    // The case header: a name of 300 characters does not widen the window; markup in a
    // name is shown as typed. A screenshot of the header in English and German is kept.
    void moduleHeader_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shot");
        QTest::newRow("English") << 0 << "module-header-en.png";
        QTest::newRow("German") << 3 << "module-header-de.png";
    }

    void moduleHeader()
    {
        QFETCH(int, language);
        QFETCH(QString, shot);
        Translations translations;
        translations.install(language);
        QTemporaryDir folder;
        ModuleBaseGUI window(folder.path() + QLatin1Char('/'));
        const QString name = QStringLiteral("O'Brien \"Bob\" <b>x</b> <img src=\"/tmp/none.png\"> ")
            + QString(300, QLatin1Char('N'));
        window.label1->setText(name);
        window.label2->setText(QStringLiteral("ID-4711"));
        window.label3->setText(QStringLiteral("Company <i>no</i>"));
        window.label4->setText(QStringLiteral("Operator"));
        window.resize(360, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.minimumSizeHint().width() < 360);
        QCOMPARE(window.width(), 360);
        auto* label = qobject_cast<ElidedLabel*>(window.label1);
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->isElided());
        QVERIFY2(label->shownText().startsWith(QStringLiteral("O'Brien \"Bob\" <b>x</b>")), qPrintable(label->shownText()));
        QVERIFY(!qobject_cast<ElidedLabel*>(window.label2)->isElided());
        const QString path = QDir(QStringLiteral(CORVANE_ARTEFACTS)).filePath(shot);
        QDir().mkpath(QStringLiteral(CORVANE_ARTEFACTS));
        QVERIFY(window.header->grab().save(path));
    }
};

CORVANE_TEST_MAIN(TestFormFit)
#include "tst_formfit.moc"
