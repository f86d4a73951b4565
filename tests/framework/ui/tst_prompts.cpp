#include "framework/ui/MessageDialog.h"
#include "framework/ui/Prompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QTextDocument>
#include <functional>

// The real prompts, built as the program builds them; only the modal loop is replaced, by a
// handler that looks at the dialog and answers it.
class DialogCatcher : public Prompts
{
public:
    DialogCatcher() { Prompts::install(this); }
    ~DialogCatcher() override { Prompts::install(nullptr); }

    std::function<int(QDialog*)> handler;
    QStringList shownTexts;   // what the dialog's labels draw as plain characters

    int execDialog(QDialog* dialog) override
    {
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
}
Q_DECLARE_METATYPE(Ask)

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
        QTest::newRow("question") << Ask([](Prompts& p) { p.question(nullptr, "Remove directory", Markup); });
        QTest::newRow("information") << Ask([](Prompts& p) { p.information(nullptr, "Saved", Markup); });
        QTest::newRow("warning") << Ask([](Prompts& p) { p.warning(nullptr, "Open", Markup); });
        QTest::newRow("critical") << Ask([](Prompts& p) { p.critical(nullptr, "Open", Markup); });
        QTest::newRow("getText") << Ask([](Prompts& p) { p.getText(nullptr, "Rename", Markup); });
        QTest::newRow("getDouble") << Ask([](Prompts& p) { p.getDouble(nullptr, "Size", Markup, 1, 0, 9, 2); });
        QTest::newRow("getInt") << Ask([](Prompts& p) { p.getInt(nullptr, "Size", Markup, 1, 0, 9, 1); });
        QTest::newRow("getItem") << Ask([](Prompts& p) { p.getItem(nullptr, "Pick", Markup, { "a", "b" }); });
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
        QCOMPARE(catcher.getText(nullptr, "t", "l", QLineEdit::Normal, "start", &ok), QString());
        QVERIFY(!ok);
        QCOMPARE(catcher.getInt(nullptr, "t", "l", 5, 0, 9, 1, &ok), 5);
        QCOMPARE(catcher.getItem(nullptr, "t", "l", { "a", "b" }, 1, false, &ok), QStringLiteral("b"));
    }

    // A short question under a long title: the dialog is wide enough for the title, which the
    // window manager would cut otherwise.
    void inputDialogHoldsItsTitle()
    {
        DialogCatcher catcher;
        const QString title = QStringLiteral("Ordner umbenennen und verschieben");
        int width = 0;
        catcher.handler = [&](QDialog* dialog) {
            dialog->show();
            width = dialog->width();
            return int(QDialog::Rejected);
        };
        catcher.getText(nullptr, title, "Name");
        QFont bold;
        bold.setBold(true);
        QVERIFY2(width > QFontMetrics(bold).horizontalAdvance(title), qPrintable(QString::number(width)));
    }
};

CORVANE_TEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
