/*
 * Tests the Preferences dialog and a module dialog derived from it, along with the embedded font
 * and colour dialogs. Values go from the settings into the widgets when a dialog is built or
 * update() is called, and return on OK or Apply, which emits applyPreferences once with six change
 * flags. Most tests prepare the settings first, build the dialog, edit widgets, release a button
 * and then read the settings through a separate object. The settings file is shared by these
 * steps, so a value stored after the dialog is built does not reach its widgets by itself.
 */
#include "framework/settings/AppSettings.h"
#include "framework/settings/CustomizeColorDialog.h"
#include "framework/settings/CustomizeFontDialog.h"
#include "framework/settings/Preferences.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
using Flags = QList<bool>;

// Reads past the dialog, so an edit that was not saved cannot pass for a stored value.
QVariant stored(const QString& key)
{
    AppSettings s;
    return s.value(key);
}

// Stores a value for the settings whose changes are flagged, so that saving without an edit
// reports no change. On an empty profile the colour and category flags would be set, because their
// defaults are not in the file yet.
void storeFullProfile()
{
    AppSettings s;
    s.setValue("Font&Color/Item Thickness", 2.5);
    s.setValue("Language/Select Language", 3);
    s.setValue("Unit Type", 0);
    s.setValue("Hide Warning Message", true);
    s.setValue("Hide Text File", true);
    s.setValue("Font&Color/Color of Overlay Patterns", QColor(Qt::red));
    for (int i = 0; i < 6; ++i)
        s.setValue(QString("Corvane/Category/%1").arg(i), QString("cat%1").arg(i));
}

// Looks at the latest emission; the flag list is the first argument of the signal.
Flags lastFlags(const QSignalSpy& spy)
{
    return spy.last().at(0).value<Flags>();
}

// Finds the button by its object name and emits the signal directly, so the button need not be
// visible. A failed QVERIFY returns from this helper before the null pointer is used, but the
// calling test goes on.
void release(Preferences& dialog, const char* name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    QVERIFY(button);
    emit button->released();
}

// A module dialog as subsystems 6 to 8 build them.
class ModulePreferences : public Preferences
{
public:
    ModulePreferences()
    {
        auto* page = new QGroupBox("Industry Preferences");
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The page is registered, given title row 2, put in the layout and hidden, so that the
        // dialog opens on the general page. Selecting row 2 then shows it.
        setModulePage(page);
        addNewTitle("Industry Preferences", 2);
        pagesLayout()->addWidget(page);
        page->hide();
        // Loads the editors from the module's own category group. The module name set next decides
        // the group in which the enabled functions are saved.
        updateCategories("Industry");
        visibleIconsDialog()->setModuleName("Industry");
    }
    void savePreferences() override
    {
        AppSettings s;
        // The six editors are written under Industry here and again under Corvane by the base
        // class call below, so both groups end up with the same names.
        for (int i = 0; i < 6; ++i)
            s.setValue(QString("Industry/Category/%1").arg(i), categoryEditors()[i]->text());
        ++saves;
        saveCorvanePreferences();
    }
    // Lets a test see that OK goes through the override exactly once.
    int saves = 0;
};
}

class TestPreferences : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void initTestCase() { qRegisterMetaType<Flags>(); }
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    // On a screen shorter than the tallest page the page scrolls: the dialog and its buttons
    // stay on the screen and every page keeps its width, also when the dialog is shown again.
    void fitsTheScreen()
    {
        ModulePreferences dialog;
        const QRect screen = dialog.screen()->availableGeometry();
        auto* ok = dialog.findChild<QPushButton*>("okButton");
        // The second round catches sizes that change when a hidden dialog is shown again.
        for (int showing = 0; showing < 2; ++showing) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // A showing starts on row 0, so this order makes each click change the page. It ends
            // on the general page, where the width of the imperial button is checked.
            for (int row : {1, 2, 0}) {
                const QRect title = dialog.titleTree()->visualRect(dialog.titleModel()->index(row, 0));
                // visualRect gives viewport coordinates, so the click goes to the viewport and not
                // to the tree itself.
                QTest::mouseClick(dialog.titleTree()->viewport(), Qt::LeftButton, {}, title.center());
                // Gives the event loop time to finish the layout before sizes are read.
                QTest::qWait(50);
                QVERIFY2(dialog.height() <= screen.height(), qPrintable(QString::number(dialog.height())));
                // The button may sit inside other widgets, so its corner is mapped to the dialog
                // before the test for containment.
                QVERIFY(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint()), ok->size())));
            }
            QVERIFY(dialog.imperialButton()->width() >= dialog.imperialButton()->sizeHint().width());
            // Every title whole in the tree, with its tip.
            for (int row = 0; row < dialog.titleModel()->rowCount(); ++row) {
                const QModelIndex title = dialog.titleModel()->index(row, 0);
                const QRect shown = dialog.titleTree()->visualRect(title);
                const int text = dialog.titleTree()->fontMetrics().horizontalAdvance(title.data().toString());
                // The right edge must lie within the viewport, and the row must be at least as
                // wide as its text.
                QVERIFY2(shown.right() <= dialog.titleTree()->viewport()->width() && shown.width() >= text,
                    qPrintable(title.data().toString()));
                QCOMPARE(title.data(Qt::ToolTipRole).toString(), title.data().toString());
            }
            dialog.hide();
        }
    }

    void freshSettings()
    {
        Preferences dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(dialog.minimumWidth(), 550);
        QVERIFY(dialog.titleTree()->width() >= 200);
        QCOMPARE(dialog.titleModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Preferences"));
        // The base dialog has rows 0 and 1, which is why a module adds its title at row 2.
        QCOMPARE(dialog.titleModel()->rowCount(), 2);
        QCOMPARE(dialog.titleModel()->item(1)->text(), QStringLiteral("Corvane Enabled Functions"));
        QVERIFY(!(dialog.titleModel()->item(0)->flags() & Qt::ItemIsEditable));

        QCOMPARE(dialog.thicknessBox()->text(), QStringLiteral("0.00"));
        QCOMPARE(dialog.languageBox()->currentText(), QStringLiteral("English"));
        QCOMPARE(dialog.languageBox()->count(), 9);
        QVERIFY(dialog.metricButton()->isChecked());
        QVERIFY(!dialog.hideDeleteBox()->isChecked());
        QVERIFY(!dialog.hideTextBox()->isChecked());
        QCOMPARE(dialog.getOverlayPatternsColor(), QColor("#008000"));
        // The default category names are the letters a to f, one for each index: 0 gives a and 5
        // gives f.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(dialog.categoryEditors()[i]->text(), QString(QChar('a' + i)));

        QSignalSpy spy(&dialog, &Preferences::applyPreferences);
        release(dialog, "okButton");
        QCOMPARE(spy.count(), 1);
        // Nothing was edited, but the default colour and categories were not stored before, so
        // their flags, the fourth and fifth, are set. A missing unit type counts as 0 and raises
        // none.
        QCOMPARE(lastFlags(spy), (Flags{false, false, false, true, true, false}));
        QCOMPARE(stored("Corvane/Category/5").toString(), QStringLiteral("f"));
        QCOMPARE(stored("Unit Type").toInt(), 0);
        QCOMPARE(stored("Font&Color/Color of Overlay Patterns").value<QColor>(), QColor("#008000"));
        // The language is written only when it differs, so its key is still absent.
        QVERIFY(stored("Language/Select Language").isNull());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void changes_data()
    {
        QTest::addColumn<QString>("change");
        // The flags stand for thickness, unit type, a third one that stays false in these rows,
        // colour, categories and language, in that order.
        QTest::addColumn<Flags>("flags");
        QTest::newRow("nothing") << "" << Flags{false, false, false, false, false, false};
        QTest::newRow("language") << "language" << Flags{false, false, false, false, false, true};
        QTest::newRow("thickness 120") << "thickness" << Flags{true, false, false, false, false, false};
        QTest::newRow("unit type 2") << "unit" << Flags{false, true, false, false, false, false};
        // The box is saved without a flag of its own, so the list stays false although the stored
        // value changes.
        QTest::newRow("hide delete off") << "hideDelete" << Flags{false, false, false, false, false, false};
        QTest::newRow("colour") << "colour" << Flags{false, false, false, true, false, false};
        QTest::newRow("category") << "category" << Flags{false, false, false, false, true, false};
    }
    void changes()
    {
        QFETCH(QString, change);
        QFETCH(Flags, flags);
        storeFullProfile();
        {
            AppSettings s;
            // Thickness and unit type get an out-of-range value before the dialog is built; the
            // other cases edit a widget afterwards.
            if (change == "thickness")
                s.setValue("Font&Color/Item Thickness", 120);
            if (change == "unit")
                s.setValue("Unit Type", 2);
        }
        Preferences dialog;
        // The box limits 120 to 99.99. Saving then finds 99.99 against the stored 120 and sets the
        // thickness flag, though nobody touched the box.
        if (change == "thickness")
            QCOMPARE(dialog.thicknessBox()->value(), 99.99);
        // A stored 2 is shown as imperial and saved as 1, which differs from 2 and sets the unit
        // flag.
        if (change == "unit")
            QVERIFY(dialog.imperialButton()->isChecked());
        if (change == "language")
            dialog.languageBox()->setCurrentIndex(4);
        if (change == "hideDelete")
            dialog.hideDeleteBox()->setChecked(false);
        if (change == "colour")
            dialog.colorDialog()->setCurrentColor(Qt::blue);
        if (change == "category")
            dialog.categoryEditors()[2]->setText("big");
        // A rewrite of the language key would show in the file even with the same value.
        {
            // This has to follow the construction of the dialog. The text "3" still converts to
            // index 3, so it must not count as a change of language.
            AppSettings s;
            s.setValue("Language/Select Language", change == "language" ? 3 : QVariant("3"));
        }

        QSignalSpy spy(&dialog, &Preferences::applyPreferences);
        release(dialog, "applyButton");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(lastFlags(spy), flags);
        if (change == "language")
            QCOMPARE(stored("Language/Select Language").toInt(), 4);
        else
            QCOMPARE(stored("Language/Select Language").type(), QVariant::String);   // untouched
        if (change == "thickness")
            QCOMPARE(stored("Font&Color/Item Thickness").toDouble(), 99.99);
        if (change == "unit")
            QCOMPARE(stored("Unit Type").toInt(), 1);
        // Checks the setting that has no flag: it turns false in the hide delete case and stays
        // true in the others.
        QCOMPARE(stored("Hide Warning Message").toBool(), change != "hideDelete");
    }

    void applyCancelAndUpdate()
    {
        Preferences dialog;
        dialog.show();
        QSignalSpy spy(&dialog, &Preferences::applyPreferences);
        dialog.thicknessBox()->setValue(3);
        release(dialog, "applyButton");
        QCOMPARE(spy.count(), 1);
        // Apply saves and leaves the dialog open; OK and Cancel close it.
        QVERIFY(dialog.isVisible());

        // These edits are cancelled, so the stored thickness stays 3 and no further signal is
        // sent.
        dialog.thicknessBox()->setValue(7);
        dialog.categoryEditors()[0]->setText("typed");
        release(dialog, "cancelButton");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(stored("Font&Color/Item Thickness").toDouble(), 3.0);

        // The main window calls update before each showing: the cancelled edits are gone.
        dialog.update();
        QCOMPARE(dialog.thicknessBox()->value(), 3.0);
        QCOMPARE(dialog.categoryEditors()[0]->text(), QStringLiteral("a"));
        // A leftover "typed" in the editor would be saved by this OK, so the stored "a" shows that
        // update() really replaced it.
        release(dialog, "okButton");
        QCOMPARE(stored("Corvane/Category/0").toString(), QStringLiteral("a"));
    }

    void cancelledCategoryOnFreshProfile()
    {
        // No stored categories anywhere: update still drops a cancelled edit.
        Preferences dialog;
        dialog.categoryEditors()[3]->setText("typed");
        release(dialog, "cancelButton");
        dialog.update();
        // With nothing to read back, update() has to restore the default letter, d for index 3,
        // and not leave the editor as it is.
        QCOMPARE(dialog.categoryEditors()[3]->text(), QStringLiteral("d"));
    }

    void updateCategories()
    {
        // Each temporary settings object is gone at the end of its statement, before the dialog
        // reads the group.
        AppSettings().setValue("Capillaroscopy/Category/0", "x0");
        AppSettings().setValue("Capillaroscopy/Category/1", "x1");
        Preferences dialog;
        // A group without stored categories gives the default letters. Once a group has names, a
        // missing one stays empty: editor 2 below is blank and not c.
        dialog.updateCategories("Nothing");
        QCOMPARE(dialog.categoryEditors()[0]->text(), QStringLiteral("a"));
        dialog.updateCategories("Capillaroscopy");
        QCOMPARE(dialog.categoryEditors()[1]->text(), QStringLiteral("x1"));
        QCOMPARE(dialog.categoryEditors()[2]->text(), QString());   // missing later key
    }

    void pagesAndTitles()
    {
        ModulePreferences dialog;
        QCOMPARE(dialog.titleModel()->item(2)->text(), QStringLiteral("Industry Preferences"));
        dialog.show();
        QVERIFY(dialog.generalPage()->isVisible());
        QVERIFY(!dialog.visibleIconsDialog()->isVisible());
        QVERIFY(!dialog.modulePage()->isVisible());

        // Row 2 is the module page, row 1 the visible icons and row 0 the general page; selecting
        // one hides the one shown before.
        dialog.titleClicked(dialog.titleModel()->index(2, 0));
        QVERIFY(dialog.modulePage()->isVisible());
        QVERIFY(!dialog.generalPage()->isVisible());
        dialog.titleClicked(dialog.titleModel()->index(1, 0));
        QVERIFY(dialog.visibleIconsDialog()->isVisible());
        QVERIFY(dialog.visibleIconsDialog()->isLoaded());
        QVERIFY(!dialog.modulePage()->isVisible());

        dialog.hide();
        dialog.show();   // every showing starts on the general page
        QVERIFY(dialog.generalPage()->isVisible());
        QVERIFY(!dialog.visibleIconsDialog()->isVisible());
        QCOMPARE(dialog.titleTree()->currentIndex().row(), 0);
    }

    void moduleSave()
    {
        // Must be stored before the dialog exists, because its constructor loads the Industry
        // categories into the editors.
        AppSettings().setValue("Industry/Category/0", "i0");
        ModulePreferences dialog;
        QCOMPARE(dialog.categoryEditors()[0]->text(), QStringLiteral("i0"));
        QCOMPARE(dialog.visibleIconsDialog()->moduleName(), QStringLiteral("Industry"));
        dialog.titleClicked(dialog.titleModel()->index(1, 0));   // load the page so it saves
        dialog.categoryEditors()[1]->setText("i1");
        QSignalSpy spy(&dialog, &Preferences::applyPreferences);
        release(dialog, "okButton");
        QCOMPARE(dialog.saves, 1);
        QCOMPARE(spy.count(), 1);
        // The name i0 was stored under Industry only; saving copies it to Corvane through the
        // shared editors.
        QCOMPARE(stored("Corvane/Category/0").toString(), QStringLiteral("i0"));
        QCOMPARE(stored("Industry/Category/1").toString(), QStringLiteral("i1"));
        QCOMPARE(stored("Corvane/Category/1").toString(), QStringLiteral("i1"));
        // Unlike the categories, the enabled functions are saved under the module's name alone.
        QVERIFY(!stored("Industry/Enabled Functions/Password Hash").isNull());
        QVERIFY(stored("Corvane/Enabled Functions/Password Hash").isNull());

        dialog.showHideCategories(false);
        QVERIFY(!dialog.categoriesBox()->isEnabled());
        dialog.showHideCategories(true);
        QVERIFY(dialog.categoriesBox()->isEnabled());
    }

    void chooseColorRunsTheDialog()
    {
        FakePrompts prompts;
        Preferences dialog;
        // The handler takes the place of the user and has to be in place before the button is
        // released. The cast relies on the colour dialog being the one that this button opens.
        prompts.onDialog([](QDialog* d) {
            static_cast<QColorDialog*>(d)->setCurrentColor(Qt::yellow);
            return int(QDialog::Accepted);
        });
        auto buttons = dialog.findChildren<QPushButton*>();
        QPushButton* choose = nullptr;
        // This button is looked up by its caption and not by an object name, so a changed caption
        // breaks the test here.
        for (QPushButton* b : buttons)
            if (b->text() == "Choose Color")
                choose = b;
        QVERIFY(choose);
        emit choose->released();
        QCOMPARE(prompts.count("dialog"), 1);
        QCOMPARE(dialog.getOverlayPatternsColor(), QColor(Qt::yellow));
        // The flag belongs to the dialog's own colour dialog, the same object that supplied the
        // chosen colour.
        QVERIFY(dialog.colorDialog()->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void customizeDialogs()
    {
        CustomizeFontDialog font;
        font.show();
        QSignalSpy ok(&font, &CustomizeFontDialog::okParent);
        QSignalSpy close(&font, &CustomizeFontDialog::closeParent);
        // Even with result 0, done() is turned into okParent and the dialog stays open, so that
        // closing is left to the receiver of the signal.
        font.done(0);
        QCOMPARE(ok.count(), 1);
        QVERIFY(font.isVisible());
        // Escape is passed on as closeParent, again without hiding the dialog.
        QTest::keyClick(&font, Qt::Key_Escape);
        QCOMPARE(close.count(), 1);
        QVERIFY(font.isVisible());
        QTest::keyClick(&font, Qt::Key_Return);
        // The count is still 1 from done(), so Return sent no second okParent.
        QCOMPARE(ok.count(), 1);
        QVERIFY(font.isVisible());
        QVERIFY(font.testOption(QFontDialog::NoButtons));

        CustomizeColorDialog color;
        color.show();
        // Neither key may close the colour dialog, since a default QDialog would accept on one and
        // reject on the other.
        QTest::keyClick(&color, Qt::Key_Return);
        QTest::keyClick(&color, Qt::Key_Escape);
        QVERIFY(color.isVisible());
        QVERIFY(color.testOption(QColorDialog::NoButtons));
    }
};

CORVANE_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
