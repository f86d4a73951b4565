/*
 * Runs the Prompts methods with their real Qt dialogs but without a modal loop, and checks what
 * the dialogs show and what the calls return. DialogCatcher installs itself as the current Prompts
 * and overrides execDialog, the one point the dialogs pass through: it records the plain label
 * texts, then lets a handler act as the user. The tests set that handler, make a call and compare
 * the answer, for both accepted and cancelled dialogs. The table rows carry functions, so one test
 * body serves many kinds of prompt.
 */
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Prompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>

// The real prompts, built as the program builds them; only the modal loop is replaced, by a
// handler that looks at the dialog and answers it.
class DialogCatcher : public Prompts
{
public:
    // From here on Prompts::instance() is this object, so code that is handed no Prompts, such as
    // MessageDialog, ends up here as well. The destructor takes the pointer back before the object
    // is gone.
    DialogCatcher() { Prompts::install(this); }
    ~DialogCatcher() override { Prompts::install(nullptr); }

    // Plays the user and returns the dialog's result code. While it is empty, dialogs come back as
    // Rejected, which is how some tests cancel.
    std::function<int(QDialog*)> handler;
    QStringList shownTexts;   // what the dialog's labels draw as plain characters

    int execDialog(QDialog* dialog) override
    {
        // AutoText labels need the same test that Qt makes when drawing: text that looks like
        // markup is drawn as rich text and is left out here. The Markup name therefore gets into
        // shownTexts only if its label was set to PlainText. The labels are read before the
        // handler runs, so a cancelled dialog is recorded too.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            const bool plain = label->textFormat() == Qt::PlainText
                || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            if (plain)
                shownTexts << label->text();
        }
        return handler ? handler(dialog) : QDialog::Rejected;
    }
};

namespace {
// A folder name and a path that Qt would take for markup.
const QString Markup = QStringLiteral("<i>fold and <img src=:/Corvane/images/logga.png> <b>broken.jpg");

using Ask = std::function<void(Prompts&)>;
// A prompt's answer as text, given the folder the test works in.
using Answer = std::function<QString(Prompts&, const QString& folder)>;
// What the user does in the dialog before pressing OK; returns false to cancel instead.
using Choose = std::function<bool(QDialog*)>;
}
// Lets the function types travel in a QVariant, which QTest's data columns and QFETCH need for a
// type of one's own.
Q_DECLARE_METATYPE(Ask)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Choose)

class TestPrompts : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    // A user's name reaches the screen as the characters typed, through every prompt.
    void namesShowLiterally_data()
    {
        QTest::addColumn<Ask>("ask");
        // No handler is set for these rows, so each prompt is cancelled and its answer dropped;
        // only the label texts matter.
        QTest::newRow("question") << Ask([](Prompts& p) { p.question(nullptr, "Remove directory", Markup); });
        QTest::newRow("information") << Ask([](Prompts& p) { p.information(nullptr, "Saved", Markup); });
        QTest::newRow("warning") << Ask([](Prompts& p) { p.warning(nullptr, "Open", Markup); });
        QTest::newRow("critical") << Ask([](Prompts& p) { p.critical(nullptr, "Open", Markup); });
        QTest::newRow("getText") << Ask([](Prompts& p) { p.getText(nullptr, "Rename", Markup); });
        QTest::newRow("getDouble") << Ask([](Prompts& p) { p.getDouble(nullptr, "Size", Markup, 1, 0, 9, 2); });
        QTest::newRow("getInt") << Ask([](Prompts& p) { p.getInt(nullptr, "Size", Markup, 1, 0, 9, 1); });
        QTest::newRow("getItem") << Ask([](Prompts& p) { p.getItem(nullptr, "Pick", Markup, { "a", "b" }); });
        // The Prompts argument is unused: the box finds the installed catcher by itself.
        QTest::newRow("delete question") << Ask([](Prompts&) {
            MessageDialog box;
            box.setTitleAndText("Delete File(s)", Markup);
            box.exec();
        });
    }
    void namesShowLiterally()
    {
        QFETCH(Ask, ask);
        DialogCatcher catcher;
        ask(Prompts::instance());
        QVERIFY2(catcher.shownTexts.contains(Markup), qPrintable(catcher.shownTexts.join(" | ")));
    }

    // Answers as Qt's own boxes give them: the button pressed, Cancel for a box closed
    // without one.
    void messageBoxAnswers()
    {
        DialogCatcher catcher;
        catcher.handler = [](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            // The click is made on the real button, so the box knows which one was pressed; the
            // next handler presses nothing and returns -1, which must be read as Cancel.
            box->button(QMessageBox::No)->click();
            return int(QMessageBox::No);
        };
        QCOMPARE(catcher.question(nullptr, "t", "x", QMessageBox::Yes | QMessageBox::No), QMessageBox::No);
        catcher.handler = [](QDialog*) { return -1; };
        QCOMPARE(catcher.warning(nullptr, "t", "x"), QMessageBox::Cancel);
    }

    void inputAnswers()
    {
        DialogCatcher catcher;
        bool ok = false;
        catcher.handler = [](QDialog* dialog) {
            qobject_cast<QInputDialog*>(dialog)->setTextValue("typed");
            return int(QDialog::Accepted);
        };
        QCOMPARE(catcher.getText(nullptr, "t", "l", QLineEdit::Normal, "start", &ok), QStringLiteral("typed"));
        QVERIFY(ok);
        catcher.handler = nullptr;
        // A cancelled getText gives an empty string and not the start text. The number and item
        // prompts fall back to what they were opened with instead: 5, and "b" for index 1.
        QCOMPARE(catcher.getText(nullptr, "t", "l", QLineEdit::Normal, "start", &ok), QString());
        QVERIFY(!ok);
        QCOMPARE(catcher.getInt(nullptr, "t", "l", 5, 0, 9, 1, &ok), 5);
        QCOMPARE(catcher.getItem(nullptr, "t", "l", { "a", "b" }, 1, false, &ok), QStringLiteral("b"));
    }

    // File, colour and font dialogs run through execDialog too (where they are stacked above
    // the window on top), and answer as Qt's own static functions do.
    void chooserAnswers_data()
    {
        QTest::addColumn<Answer>("ask");
        QTest::addColumn<Choose>("choose");
        QTest::addColumn<QString>("expected");   // "<folder>" stands for the test's folder
        // The user's choice, checking first that the dialog is the right kind.
        const auto file = [](QFileDialog::FileMode mode, QFileDialog::AcceptMode accept, const QString& name) {
            // Captures by value, because the returned function runs long after this call has
            // ended. A dialog of the wrong kind gives false, so the handler rejects it and the row
            // fails on the empty answer.
            return Choose([=](QDialog* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                if (!files || files->fileMode() != mode || files->acceptMode() != accept)
                    return false;
                // With an empty name the dialog keeps the file it was opened with, which shows
                // that the save prompt passes its suggested name on.
                if (!name.isEmpty())
                    files->selectFile(name);
                return true;
            });
        };
        QTest::newRow("open file") << Answer([](Prompts& p, const QString& folder) {
            return p.getOpenFileName(nullptr, "Open Image", folder, "Images (*.jpg)");
        }) << file(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "a.jpg") << "<folder>/a.jpg";
        // Several files are chosen as one string of quoted names, and the answer's list is joined
        // with '|' to fit the text column.
        QTest::newRow("open files") << Answer([](Prompts& p, const QString& folder) {
            return p.getOpenFileNames(nullptr, "Open", folder, "Images (*.jpg)").join('|');
        }) << file(QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, "\"a.jpg\" \"b.jpg\"")
           << "<folder>/a.jpg|<folder>/b.jpg";
        QTest::newRow("save file") << Answer([](Prompts& p, const QString& folder) {
            return p.getSaveFileName(nullptr, "Report directory", folder + "/2014-05-03_report.pdf", "PDF (*.pdf)");
        }) << file(QFileDialog::AnyFile, QFileDialog::AcceptSave, QString())
           << "<folder>/2014-05-03_report.pdf";
        QTest::newRow("folder") << Answer([](Prompts& p, const QString& folder) {
            return p.getExistingDirectory(nullptr, "Destination", folder);
        }) << Choose([](QDialog* dialog) {
            // Nothing is selected here, so accepting must answer with the folder the dialog
            // started in.
            auto* files = qobject_cast<QFileDialog*>(dialog);
            return files && files->fileMode() == QFileDialog::Directory
                && files->testOption(QFileDialog::ShowDirsOnly);
        }) << "<folder>";
        QTest::newRow("file cancelled") << Answer([](Prompts& p, const QString& folder) {
            return p.getOpenFileName(nullptr, "Open Image", folder, "Images (*.jpg)");
        }) << Choose([](QDialog*) { return false; }) << "";
        QTest::newRow("colour") << Answer([](Prompts& p, const QString&) {
            return p.getColor(Qt::blue, nullptr, "Item colour").name();
        }) << Choose([](QDialog* dialog) {
            auto* colours = qobject_cast<QColorDialog*>(dialog);
            if (colours)
                colours->setCurrentColor(Qt::red);
            return colours && dialog->windowTitle() == "Item colour";
        }) << "#ff0000";
        QTest::newRow("colour cancelled") << Answer([](Prompts& p, const QString&) {
            // A cancelled colour prompt must give an invalid colour and not the blue it started
            // from, hence "0" for isValid().
            return QString::number(p.getColor(Qt::blue, nullptr).isValid());
        }) << Choose([](QDialog*) { return false; }) << "0";
        QTest::newRow("font") << Answer([](Prompts& p, const QString&) {
            bool ok = false;
            const QFont font = p.getFont(&ok, QFont("Serif", 9), nullptr, "Font");
            return QString("%1 %2").arg(ok).arg(font.pointSize());
        }) << Choose([](QDialog* dialog) {
            auto* fonts = qobject_cast<QFontDialog*>(dialog);
            if (fonts)
                fonts->setCurrentFont(QFont("Serif", 14));
            return fonts != nullptr;
        }) << "1 14";
        QTest::newRow("font cancelled") << Answer([](Prompts& p, const QString&) {
            // Starts as true so that the 0 in "0 9" shows the call itself cleared it; the 9 is the
            // size of the font passed in.
            bool ok = true;
            const QFont font = p.getFont(&ok, QFont("Serif", 9), nullptr, "Font");
            return QString("%1 %2").arg(ok).arg(font.pointSize());
        }) << Choose([](QDialog*) { return false; }) << "0 9";
    }
    void chooserAnswers()
    {
        QFETCH(Answer, ask);
        QFETCH(Choose, choose);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        // The files have to exist, since QFileDialog in its open modes does not accept the name of
        // a missing file.
        for (const char* name : { "a.jpg", "b.jpg" }) {
            QFile picture(folder.filePath(name));
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        DialogCatcher catcher;
        int runs = 0;
        catcher.handler = [&](QDialog* dialog) {
            ++runs;
            // accept() and reject() are really called, because Qt's dialogs settle the chosen
            // file, colour or font as they finish; returning a code alone would skip that.
            // result() then holds the matching code.
            if (choose(dialog))
                dialog->accept();
            else
                dialog->reject();
            return dialog->result();
        };
        // The temporary path is known only at run time, so the placeholder is filled in just
        // before comparing.
        QCOMPARE(ask(catcher, folder.path()), expected.replace("<folder>", folder.path()));
        // One run proves that the dialog came through execDialog, and that it did so once; a
        // static Qt function would leave this at 0.
        QCOMPARE(runs, 1);
    }

    // A short question under a long title: the dialog is wide enough for the title, which the
    // window manager would cut otherwise.
    void inputDialogHoldsItsTitle()
    {
        DialogCatcher catcher;
        const QString title = QStringLiteral("Ordner umbenennen und verschieben");
        int width = 0;
        catcher.handler = [&](QDialog* dialog) {
            // The dialog has to be shown before its width is read, as the layout settles its size
            // then.
            dialog->show();
            width = dialog->width();
            return int(QDialog::Rejected);
        };
        catcher.getText(nullptr, title, "Name");
        // The title is measured in the bold application font, and the dialog must be strictly
        // wider than that; on failure the actual width is printed.
        QFont bold;
        bold.setBold(true);
        QVERIFY2(width > QFontMetrics(bold).horizontalAdvance(title), qPrintable(QString::number(width)));
    }
};

CORVANE_TEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
