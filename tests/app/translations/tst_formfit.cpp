#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "app/mainwindow/MainWindow.h"
#include "app/startup/Startup.h"
#include "app/startup/Translations.h"
#include "camerasdk/vantacam.h"
#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/devices/CameraPin.h"
#include "capture/devices/CameraProperties.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/cases/PatientGUI.h"
#include "framework/database/PatientDatabase.h"
#include "framework/files/CopyWidget.h"
#include "framework/module/ModuleBaseGUI.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Preferences.h"
#include "framework/ui/ElidedLabel.h"
#include "framework/ui/FitSize.h"
#include "imaging/scene/CalibrationForm.h"
#include "imaging/scene/InfoOverlay.h"
#include "modules/capillaroscopy/cases/CapiNewCase.h"
#include "modules/dermatoscopy/cases/DermoNewCase.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/dermatoscopy/module/DermoModuleFactory.h"
#include "modules/industry/cases/IndustryNewCase.h"
#include "modules/industry/module/IndustryRegistration.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/ModuleEntries.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_RecordSettings.h"
#include "ui_TarnoviewProperties.h"
#include "ui_aboutForm.h"
#include "ui_categoryForm.h"
#include "ui_mainwindow.h"
#include "ui_editMagForm.h"
#include "ui_rectangleDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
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

// The program's own windows: not the main window, and none of Qt's (menus, tool tips,
// pop-ups, its standard dialogs, which carry Qt's translations).
QList<QWidget*> programWindows(const QWidget* main)
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const QString kind = QString::fromLatin1(widget->metaObject()->className());
        const bool plain = kind == QLatin1String("QWidget") || kind == QLatin1String("QDialog");
        if (widget != main && (plain || !kind.startsWith(QLatin1Char('Q'))))
            windows << widget;
    }
    return windows;
}

// What does not fit of a window as the program shows it: its size on a 1366 x 768 screen
// (title bar and task bar included) and its cut texts.
QStringList misfits(QWidget* window)
{
    const bool shown = window->isVisible();
    if (!shown)
        window->show();
    QStringList found;
    if (!QTest::qWaitForWindowExposed(window))
        found << QStringLiteral("not shown");
    // The report window holds an A4 page and scrolls it: its texts count, not its size.
    const bool page = window->inherits("CreateReportScrollArea");
    if (!page && (window->width() > 1366 || window->height() > 700))
        found << QStringLiteral("%1x%2").arg(window->width()).arg(window->height());
    found << cutTexts(window);
    if (!shown)
        window->hide();
    const QString name = QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ')
        + window->windowTitle() + QStringLiteral(": ");
    for (QString& misfit : found)
        misfit.prepend(name);
    return found;
}

// Each page of a preferences dialog, chosen in its title tree as a user does.
QStringList preferencesMisfits(Preferences* dialog)
{
    QStringList found;
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        found << QStringLiteral("not shown");
    for (int row = 0; row < dialog->titleModel()->rowCount(); ++row) {
        const QRect title = dialog->titleTree()->visualRect(dialog->titleModel()->index(row, 0));
        QTest::mouseClick(dialog->titleTree()->viewport(), Qt::LeftButton, {}, title.center());
        QTest::qWait(20);
        for (const QString& misfit : misfits(dialog))
            found << QStringLiteral("page %1: ").arg(row) + misfit;
    }
    dialog->hide();
    return found;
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
        Startup::installServices();
        registerCapillaroscopyModule();
        registerCombinedModule();
        registerIndustryModule();
        registerXYZModule();
    }

    void cleanupTestCase()
    {
        for (int kind : { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ })
            ModuleRegistry::instance().remove(kind);
        CameraUnInit();
    }

    // Every window the program holds, found as it runs rather than listed here: in the viewer
    // and with each module opened from the Database menu, a case opened in it. Among them
    // the preferences with each page, the still-image adjustment, the category picker, the
    // backup offer with its paths, the case manager and its case dialogs; besides, the
    // module's panels in the main window's docks (the Z panel among them).
    void programWindowsFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("module");   // -1: the viewer
        for (int language = 0; language < LanguageCount; ++language) {
            QTest::addRow("%d viewer", language) << language << -1;
            for (int kind : { ModuleType::Capillaroscopy, ModuleType::Combined, ModuleType::Industrial, ModuleType::XYZ })
                QTest::addRow("%d module %d", language, kind) << language << kind;
        }
    }

    void programWindowsFit()
    {
        QFETCH(int, language);
        QFETCH(int, module);
        Translations translations;
        translations.install(language);
        SettingsSandbox sandbox;
        simdevices::setDescription("");
        const QString folder = sandbox.path() + QStringLiteral("/databases/");
        QVERIFY(QDir().mkpath(folder));
        for (const char* group : { "Capillaroscopy", "Capillaroscopy Perlan", "Industry", "XYZMeasurements" })
            AppSettings().setValue(QLatin1String(group) + QStringLiteral("/databaseDir"), folder);

        FakePrompts prompts;
        QStringList found;
        // The case manager, checked as it is run, makes a case and opens it.
        QStringList record { "Bracket", "B-1", "Works", "Jo" };
        if (module == ModuleType::Capillaroscopy)
            record = QStringList { "Ann", "Doe", "ID-1", "5-03-1970" };
        else if (module == ModuleType::Combined)
            record = QStringList { "Ann", "Doe", "0", "ID-1", "5-03-1970" };
        prompts.onDialog([&found, record](QDialog* dialog) {
            found << misfits(dialog);
            auto* manager = qobject_cast<PatientGUI*>(dialog);
            if (!manager || !manager->database || !manager->database->isOpen())
                return int(QDialog::Rejected);
            emit manager->mainOpenCase(manager->database->addCase(record));
            return int(QDialog::Accepted);
        });
        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.resize(1366, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (module >= 0) {
            moduleEntry(window, module)->trigger();
            // The first opening of a database offers its backup: the offer, then its close.
            QTRY_VERIFY(window.copyWidget->isVisible());
            found << misfits(window.copyWidget);
            window.copyWidget->close();
            QTRY_VERIFY(window.databaseDock->isVisible());
            // Each tab of the module as a user brings it forward.
            QWidget* panel = window.databaseDock->widget();
            const QList<QTabWidget*> tabs = panel->findChildren<QTabWidget*>();
            found << cutTexts(panel);
            for (QTabWidget* tabWidget : tabs) {
                for (int tab = 0; tab < tabWidget->count(); ++tab) {
                    tabWidget->setCurrentIndex(tab);
                    QTest::qWait(20);
                    found << cutTexts(panel);
                }
            }
        }
        found << preferencesMisfits(window.preferencesPage());
        window.fontWindow();
        for (QWidget* shown : programWindows(&window)) {
            if (shown != window.preferences && shown != window.copyWidget)
                found << misfits(shown);
        }
        simdevices::clearDescription();
        found.removeAll(QString());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    // The picture's information box holds its translated lines, none over another.
    void informationBox_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < LanguageCount; ++language)
            QTest::addRow("%d", language) << language;
    }

    void informationBox()
    {
        QFETCH(int, language);
        Translations translations;
        translations.install(language);
        QGraphicsScene scene;
        const QStringList lines = InfoOverlay::lines(QStringLiteral("V17122026_200350.jpg"),
            QStringLiteral("2592x1944"), QStringLiteral("Telvaro 5MP Cam"), -1, QString());
        QGraphicsItemGroup* group = InfoOverlay::build(&scene, 2592, 2, lines);
        const QList<QGraphicsItem*> items = group->childItems();
        const QRectF box = items.first()->sceneBoundingRect();
        for (int i = 1; i < items.size(); ++i) {
            const QRectF text = items.at(i)->sceneBoundingRect();
            QVERIFY2(box.contains(text), qPrintable(lines.at(i - 1)));
            if (i > 1)
                QVERIFY(text.top() >= items.at(i - 1)->sceneBoundingRect().bottom() - 0.5);
        }
    }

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
