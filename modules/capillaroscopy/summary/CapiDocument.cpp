/*
 * Shows a summary form between a toolbar and a result row, and computes the CSURI index from three
 * of the form's rows. The form's edits are found by names built from a row and a finger, so the
 * name tables below tie the code to the form. The toggle relabels the index rows and locks the
 * others; while it is on, each timer tick reads the rows, picks one finger and shows either a
 * result or an error. The result text is kept for the report and is empty whenever there is no
 * valid index. The timer runs from startCalculationTimer until the window closes.
 */
#include "modules/capillaroscopy/summary/CapiDocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/map/MapScene.h"

namespace {
const char* const Formula = "CSURI Index: M x D / N<sup>2</sup> = ";
const char* const WhiteEdit = "QLineEdit{background: white}";
// What a field of three characters holds. A stored form may carry more; such a value reads
// as an empty field.
const int LowestValue = -99;
const int HighestValue = 999;
// The order here is the row order of getSummaryData, and the report's summary table places rows by
// that position.
const char* const Rows[] = {"density1", "density2", "background1", "background2", "morphology1", "morphology2",
    "morphology3", "morphology4", "morphology5"};
// The three rows of the index: title in summary mode and in CSURI mode.
const char* const IndexRows[][3] = {
    {"density1", QT_TRANSLATE_NOOP("CapiDocument", "# Capillaries / mm"),
        QT_TRANSLATE_NOOP("CapiDocument", "# Capillaries (N)")},
    {"morphology1", QT_TRANSLATE_NOOP("CapiDocument", "Enlarged Loops"),
        QT_TRANSLATE_NOOP("CapiDocument", "Giant Capillary (M)")},
    {"morphology2", QT_TRANSLATE_NOOP("CapiDocument", "Giant Capillary"),
        QT_TRANSLATE_NOOP("CapiDocument", "Max Diameter  (D)")},
};
// Together with the three index rows these make up all nine of Rows. A row missing from both lists
// would be left untouched by the toggle.
const char* const OtherRows[] = {"density2", "background1", "background2", "morphology3", "morphology4",
    "morphology5"};

QFont verdana(int points)
{
    QFont font(QStringLiteral("verdana"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}
}

CapiDocument::CapiDocument(QWidget* parent)
    : QWidget(parent)
{
    CV_TRACE();
    setWindowTitle(tr("Examination Summary"));
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setGeometry(30, 30, 610, 520);
    setMinimumSize(557, 415);
    setMaximumSize(610, 520);

    m_toolBar = new QToolBar;
    m_toolBar->setMaximumHeight(30);
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    m_toolBar->setStyleSheet(QStringLiteral(
        "QToolBar {border-width: 1px;border-color: lightgray;border-style: outset;spacing: 0px; }"));
    m_csuriAction = new QAction(tr("CSURI"), this);
    m_csuriAction->setIconText(tr("CSURI"));
    m_csuriAction->setCheckable(true);
    m_toolBar->addAction(m_csuriAction);
    m_calculateAction = new QAction(tr("Calculate"), this);
    m_calculateAction->setIconText(tr("Calculate"));

    m_indexLabel = new QLabel;
    m_indexLabel->setObjectName(QStringLiteral("indexLabel"));
    m_spacerLabel = new QLabel;
    m_spacerLabel->setObjectName(QStringLiteral("spacerLabel"));
    m_messageLabel = new QLabel;
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    for (QLabel* label : {m_indexLabel, m_spacerLabel, m_messageLabel})
        label->setFixedHeight(70);
    m_stretch = new QWidget;
    m_resultRow = new QHBoxLayout;
    m_resultRow->setSpacing(0);
    m_resultRow->setContentsMargins(0, 0, 0, 0);
    m_resultRow->addWidget(m_spacerLabel);
    m_resultRow->addWidget(m_indexLabel);
    m_resultRow->addWidget(m_stretch, 1);
    m_resultRow->addWidget(m_messageLabel);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(5, 5, 5, 5);
    m_layout->addWidget(m_toolBar, 0, Qt::AlignTop);
    // The labels were created without a parent. Adding their row to the window's own layout makes
    // the window their parent, which then deletes them.
    m_layout->addLayout(m_resultRow);

    m_timer = new QTimer(this);
    m_timer->setInterval(500);
    connect(m_csuriAction, &QAction::toggled, this, &CapiDocument::CSURIToggled);
    connect(m_calculateAction, &QAction::triggered, this, &CapiDocument::calculateCSURI);
    connect(m_timer, &QTimer::timeout, this, &CapiDocument::calculateCSURI);
}

CapiDocument::~CapiDocument()
{
    CV_TRACE();
}

void CapiDocument::addWidget(QWidget* form)
{
    CV_TRACE();
    // Passing the form already shown must do nothing, since the code below would delete it and
    // then put it back in the layout.
    if (form == m_form)
        return;
    // The layout shows its items in the order they were added, so the toolbar and result row are
    // taken out and put back around the new form. Taking them out does not delete them.
    m_layout->removeWidget(m_toolBar);
    m_layout->removeItem(m_resultRow);
    if (m_form) {
        m_layout->removeWidget(m_form);
        delete m_form;
    }
    m_form = form;
    m_layout->addWidget(m_toolBar, 0, Qt::AlignTop);
    if (m_form)
        m_layout->addWidget(m_form, 1);
    m_layout->addLayout(m_resultRow);
    update();
}

QWidget* CapiDocument::getFormWidget()
{
    return m_form;
}

void CapiDocument::setCSURIChecked(bool checked)
{
    // The action emits toggled only when its state changes. Setting the same state after a new
    // form was added does not relabel that form; this needs a direct call of CSURIToggled.
    m_csuriAction->setChecked(checked);
}

bool CapiDocument::isCSURIChecked() const
{
    return m_csuriAction->isChecked();
}

void CapiDocument::startCalculationTimer()
{
    // The first calculation follows after one interval of 500 ms. closeEvent stops the timer, so
    // it has to be started again when the window is reopened.
    m_timer->start();
}

QString CapiDocument::getCSURIText()
{
    return m_csuriText;
}

QLineEdit* CapiDocument::edit(const QString& row, const QString& suffix) const
{
    // Builds names such as density1_R5 or density1_Text. The result is null without a form or
    // without such an edit, so callers test it before use.
    return m_form ? m_form->findChild<QLineEdit*>(row + QLatin1Char('_') + suffix) : nullptr;
}

QList<QStringList> CapiDocument::getSummaryData()
{
    QList<QStringList> rows;
    if (!m_form)
        return rows;
    for (const char* name : Rows) {
        const QString row = QString::fromLatin1(name);
        QStringList values;
        QLineEdit* title = edit(row, QStringLiteral("Text"));
        values << (title ? title->text() : QString());
        for (const QString& finger : FingerOrder) {
            QLineEdit* value = edit(row, finger);
            // A missing edit still adds an empty string, which keeps the later fingers in their
            // columns.
            values << (value ? value->text() : QString());
        }
        rows << values;
    }
    return rows;
}

void CapiDocument::CSURIToggled(bool toggle)
{
    CV_TRACE() << toggle;
    if (!m_form)
        return;
    if (toggle) {
        m_indexLabel->setFont(verdana(11));
        m_indexLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_indexLabel->setText(QString::fromLatin1(Formula));
        m_messageLabel->setFont(verdana(10));
        m_messageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_messageLabel->setText(QString(43, QLatin1Char(' ')));
    } else {
        for (QLabel* label : {m_indexLabel, m_spacerLabel, m_messageLabel})
            label->clear();
        update();
    }
    // The old result belongs to the mode just left and must not reach the report.
    m_csuriText.clear();

    // Both modes share these edits: morphology2 is titled Giant Capillary in summary mode and Max
    // Diameter (D) in CSURI mode. Only titles and styles change here; the numbers typed for the
    // fingers stay.
    for (const auto& row : IndexRows) {
        const QString name = QString::fromLatin1(row[0]);
        if (QLineEdit* title = edit(name, QStringLiteral("Text"))) {
            title->setText(tr(toggle ? row[2] : row[1]));
            title->setEnabled(true);
        }
        for (const QString& finger : FingerOrder) {
            if (QLineEdit* value = edit(name, finger)) {
                value->setEnabled(true);
                value->setStyleSheet(QString::fromLatin1(WhiteEdit));
            }
        }
    }
    for (const char* row : OtherRows) {
        const QString name = QString::fromLatin1(row);
        if (QLineEdit* title = edit(name, QStringLiteral("Text")))
            title->setEnabled(!toggle);
        for (const QString& finger : FingerOrder) {
            if (QLineEdit* value = edit(name, finger))
                value->setEnabled(!toggle);
        }
    }
}

void CapiDocument::readRow(const QString& row, QList<int>& values)
{
    values.clear();
    for (const QString& finger : FingerOrder) {
        QLineEdit* value = edit(row, finger);
        if (value)
            value->setStyleSheet(QString::fromLatin1(WhiteEdit));
        const QString text = value ? value->text() : QString();
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        // Each finger adds exactly one number, so an index means the same finger in all three
        // lists. Empty, non-numeric, missing or out-of-range values count as 0: "1000" gives 0,
        // while "-5" stays -5.
        values << (ok && number >= LowestValue && number <= HighestValue ? number : 0);
    }
}

void CapiDocument::readTable()
{
    if (!m_form)
        return;
    readRow(QStringLiteral("density1"), m_n);
    readRow(QStringLiteral("morphology1"), m_m);
    readRow(QStringLiteral("morphology2"), m_d);
}

// Shows the bare formula without a value, in red beside the message. The caller has already
// cleared the result text, and readRow has whitened the edits, so no trace of an earlier result
// remains.
void CapiDocument::showError(const QString& message)
{
    const QString red = QStringLiteral("QLabel { color : red }");
    m_messageLabel->setText(message);
    m_messageLabel->setStyleSheet(red);
    m_indexLabel->setText(QString::fromLatin1(Formula));
    m_indexLabel->setStyleSheet(red);
    m_spacerLabel->setStyleSheet(red);
    m_n.clear();
    m_m.clear();
    m_d.clear();
}

// Among fingers with a nonzero M it takes the smallest N, and at that N the largest M. Example: R5
// has N 8 and M 2, R4 has N 4 and M 1, R3 has N 4, M 2 and D 80. The smallest N is 4, R3 wins with
// M 2, and the index is 2 x 80 / 16 = 10.00, shown in red.
void CapiDocument::calculateCSURI()
{
    if (!m_form || !m_csuriAction->isChecked())
        return;
    readTable();
    // Cleared before the checks, so that a failed one leaves an empty text instead of the last
    // valid index.
    m_csuriText.clear();
    // Unreadable values were turned into 0 and are caught here too. The check also keeps the
    // divisor N x N from being zero.
    if (m_n.contains(0)) {
        showError(tr("All fingers should have at least 1 capillary"));
        return;
    }
    // One above the highest value readRow lets through, so the first finger with a nonzero M
    // always replaces it.
    int minN = 1000;
    bool candidate = false;
    for (int i = 0; i < FingerOrder.size(); ++i) {
        if (m_m.at(i) != 0) {
            candidate = true;
            if (m_n.at(i) < minN)
                minN = m_n.at(i);
        }
    }
    if (!candidate) {
        showError(tr("At least one giant capillary should be present"));
        return;
    }
    int chosen = -1;
    int m = 0;
    for (int i = 0; i < FingerOrder.size(); ++i) {
        // The comparison is strict, so on equal M the finger that comes first in FingerOrder is
        // kept. D plays no part in the choice.
        if (m_n.at(i) == minN && m_m.at(i) > m) {
            m = m_m.at(i);
            chosen = i;
        }
    }
    // No finger is chosen if M is negative on those with the smallest N. D is then 0 and the limit
    // below ends the calculation before chosen is used as an index.
    const int d = chosen >= 0 ? m_d.at(chosen) : 0;
    CV_TRACE() << "N" << minN << "M" << m << "D" << d;
    if (d < 50) {
        showError(tr("Giant capillary cannot be smaller than 50um"));
        return;
    }
    const qint64 numerator = qint64(m) * d;
    const qint64 denominator = qint64(minN) * minN;
    m_csuri = double(numerator) / double(denominator);
    CV_TRACE() << "CSURI" << m_csuri;

    const QString finger = FingerOrder.at(chosen);
    const QString value = QString::number(m_csuri, 'f', 2);
    // The unrounded index is compared. N 5, M 1, D 74 gives exactly 2.96 and is green; N 9, M 3, D
    // 80 gives 2.963, which is also shown as 2.96 but is red.
    const bool green = m_csuri <= 2.96;
    const QString labelStyle = green ? QStringLiteral("QLabel { color : green; }") : QStringLiteral("QLabel { color : red; }");
    const QString editStyle = green ? QStringLiteral("QLineEdit{background-color: lightgreen}")
                                    : QStringLiteral("QLineEdit{background: #FF6347}");
    m_indexLabel->setText(QString::fromLatin1(Formula) + value);
    m_messageLabel->setText(tr("Calculated on finger ") + finger);
    for (QLabel* label : {m_indexLabel, m_messageLabel, m_spacerLabel})
        label->setStyleSheet(labelStyle);
    // Tints the three edits of the chosen finger. The next run whitens all edits of these rows
    // first, so the colour follows when another finger is chosen.
    for (const char* row : {"morphology2", "morphology1", "density1"}) {
        if (QLineEdit* e = edit(QString::fromLatin1(row), finger))
            e->setStyleSheet(editStyle);
    }
    m_csuriText = tr("CSURI Index = ") + value + (green ? QStringLiteral("\n ") : QStringLiteral("\n"))
        + m_messageLabel->text();
    m_n.clear();
    m_m.clear();
    m_d.clear();
}

void CapiDocument::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    // Without this the calculation would go on in the closed window. The form and the toggle are
    // left as they are.
    m_timer->stop();
    emit windowClosed();
    QWidget::closeEvent(event);
}
