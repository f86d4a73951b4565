/*
 * Shows the general settings as pages chosen from a title tree and saves them on OK or Apply. The
 * constructor builds the widgets, loads them from the settings and puts the pages in one scrolled
 * column, where titleClicked() shows one at a time. Edits live only in the widgets until
 * savePreferences() runs; being virtual, it lets a module dialog write its own group before the
 * general save. That save compares old and new values first and reports the differences through
 * applyPreferences.
 */
#include "framework/settings/Preferences.h"

#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/settings/PrefsImages.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const char* const ViewerGroup = "Corvane";
const char* const ThicknessKey = "Font&Color/Item Thickness";
const char* const LanguageKey = "Language/Select Language";
const char* const UnitKey = "Unit Type";
const char* const HideWarningKey = "Hide Warning Message";
const char* const HideTextKey = "Hide Text File";
const char* const OverlayColorKey = "Font&Color/Color of Overlay Patterns";
constexpr int CategoryCount = 6;

QString key(const char* k) { return QString::fromLatin1(k); }
QString categoryKey(int i) { return QStringLiteral("Category/") + QString::number(i); }
}

Preferences::Preferences()
    : QDialog(nullptr)
    , m_categoryGroup(QString::fromLatin1(ViewerGroup))
{
    CV_TRACE();
    initPrefsImages();
    setWindowTitle(tr("Preferences"));
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    setMinimumWidth(550);

    m_colorDialog = new QColorDialog(nullptr);
    m_colorDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    m_colorDialog->setWindowIcon(windowIcon());

    m_general = new QGroupBox(tr("Corvane Preferences"));
    m_general->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* form = new QFormLayout(m_general);
    form->setAlignment(Qt::AlignTop);

    m_thickness = new QDoubleSpinBox;
    form->addRow(tr("Line Thickness"), m_thickness);

    m_language = new QComboBox;
    m_language->addItems(Common::getLanguages());
    form->addRow(tr("Language"), m_language);

    // The two radio buttons share this parent, which makes them exclude each other; checking one
    // clears the other.
    auto* units = new QWidget;
    auto* unitsRow = new QHBoxLayout(units);
    unitsRow->setContentsMargins(0, 0, 0, 0);
    m_metric = new QRadioButton(tr("Metric"));
    m_imperial = new QRadioButton(tr("Imperial"));
    unitsRow->addWidget(m_metric);
    unitsRow->addWidget(m_imperial);
    form->addRow(tr("Units"), units);

    m_hideDelete = new QCheckBox(tr("Hide"));
    form->addRow(tr("Hide Delete Messages"), m_hideDelete);
    m_hideText = new QCheckBox(tr("Hide"));
    form->addRow(tr("Hide .txt Files"), m_hideText);

    auto* chooseColor = new QPushButton(tr("Choose Color"));
    connect(chooseColor, &QPushButton::released, this, &Preferences::runColorDialog);
    form->addRow(tr("Color of Overlay Patterns:"), chooseColor);
    form->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    m_categoriesBox = new QGroupBox(tr("Count Categories"));
    auto* categoriesLayout = new QVBoxLayout(m_categoriesBox);
    for (int i = 0; i < CategoryCount; ++i) {
        // The starting names are the letters 'a' to 'f'; updateCategories() replaces them when the
        // group has stored ones.
        auto* editor = new QLineEdit(QString(QChar('a' + i)));
        categoriesLayout->addWidget(editor);
        m_categories.append(editor);
    }
    form->addRow(m_categoriesBox);

    // Comes after the widgets and the colour dialog are created, since it sets values in all of
    // them.
    updateCorvane();
    updateCategories(m_categoryGroup);

    m_visibleIcons = new VisibleIconsDialog;
    m_visibleIcons->hide();

    createTree();

    auto* pages = new QWidget;
    m_pagesLayout = new QVBoxLayout(pages);
    m_pagesLayout->setContentsMargins(0, 0, 0, 0);
    m_pagesLayout->addWidget(m_visibleIcons);
    m_pagesLayout->addWidget(m_general);
    // Where the screen is short the page scrolls; the buttons below stay in view.
    m_pageArea = new QScrollArea;
    m_pageArea->setWidget(pages);
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setFrameShape(QFrame::NoFrame);
    auto* top = new QHBoxLayout;
    top->addWidget(m_tree);
    top->addWidget(m_pageArea);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("Cancel"));
    auto* apply = new QPushButton(tr("Apply"));
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    apply->setObjectName(QStringLiteral("applyButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    connect(ok, &QPushButton::released, this, &Preferences::okReleased);
    connect(cancel, &QPushButton::released, this, &Preferences::cancelReleased);
    connect(apply, &QPushButton::released, this, &Preferences::applyReleased);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
}

Preferences::~Preferences()
{
    CV_TRACE();
    delete m_colorDialog;
}

// The row of a title selects the page in titleClicked(), so these numbers and its cases must stay
// in step.
void Preferences::createTree()
{
    CV_TRACE();
    m_tree = new QTreeView;
    m_tree->setFixedWidth(200);
    m_titleModel = new QStandardItemModel(0, 1, this);
    m_titleModel->setHorizontalHeaderLabels({QStringLiteral("Preferences")});
    m_tree->setModel(m_titleModel);
    addNewTitle(tr("Corvane Preferences"), 0);
    addNewTitle(tr("Corvane Enabled Functions"), 1);
    connect(m_tree, &QTreeView::clicked, this, &Preferences::titleClicked);
}

void Preferences::addNewTitle(const QString& title, int row)
{
    CV_TRACE();
    auto* item = new QStandardItem(title);
    item->setEditable(false);
    item->setToolTip(title);
    m_titleModel->setItem(row, 0, item);
    // At least its designed 200 pixels, wider where a translated title needs it.
    const int frame = 2 * m_tree->frameWidth();
    const int margins = 2 * m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 8;
    // Space for the text, its indentation, the frame and the margins. With a text of 180 pixels,
    // indentation 20, frame 2 and margins 12 the title needs 214, so a tree of 200 is widened to
    // 214. The tree never shrinks here, and the widest title decides.
    const int needed = m_tree->fontMetrics().horizontalAdvance(title) + m_tree->indentation() + frame + margins;
    if (needed > m_tree->width())
        m_tree->setFixedWidth(needed);
}

// Hides the pages first, so at most one is visible afterwards. Row 2 without a module page, or a
// row with no case, leaves the page area empty.
void Preferences::titleClicked(const QModelIndex& index)
{
    CV_TRACE();
    m_general->hide();
    if (m_modulePage)
        m_modulePage->hide();
    m_visibleIcons->hide();
    switch (index.row()) {
    case 0: m_general->show(); break;
    case 1: m_visibleIcons->show(); break;
    case 2:
        if (m_modulePage)
            m_modulePage->show();
        break;
    default: break;
    }
}

// show() and exec() both come through here, so the size is set before the window appears.
void Preferences::setVisible(bool visible)
{
    if (visible)
        fitToScreen();
    QDialog::setVisible(visible);
}

void Preferences::fitToScreen()
{
    CV_TRACE();
    // As wide as the widest page, so that no page is cut when the user switches to it; as
    // high as the tallest page where the screen allows.
    QSize pages;
    // Asks each page for its size hint directly, because the layout leaves hidden pages out of its
    // own.
    for (int i = 0; i < m_pagesLayout->count(); ++i) {
        if (QWidget* page = m_pagesLayout->itemAt(i)->widget())
            pages = pages.expandedTo(page->sizeHint());
    }
    // Leaves room for the vertical scroll bar, which would otherwise take its width from the page.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pageArea);
    m_pageArea->setMinimumWidth(pages.width() + scrollBar);
    // Makes the layout take in the new minimum width before the size hints below are read.
    layout()->activate();
    const QSize whole = sizeHint().expandedTo(minimumSizeHint());
    // The height of everything around the page area, such as the buttons and margins.
    const int besidePage = whole.height() - m_pageArea->sizeHint().height();
    // Room for the window manager's title bar and frame.
    const int WindowFrame = 48;
    const QScreen* shownOn = screen();
    const int room = shownOn ? shownOn->availableGeometry().height() - WindowFrame : whole.height();
    // With 100 pixels beside the page, a tallest page of 700 and an available height of 768, room
    // is 720 and the dialog becomes 720 high instead of 800. The minimum height wins if the screen
    // offers less.
    resize(whole.width(), qMax(minimumSizeHint().height(), qMin(besidePage + pages.height(), room)));
}

void Preferences::showEvent(QShowEvent* event)
{
    CV_TRACE();
    QDialog::showEvent(event);
    const QModelIndex first = m_titleModel->index(0, 0);
    // Called directly because setCurrentIndex() does not emit clicked(); without it the tree would
    // mark the first title while another page could still show.
    titleClicked(first);
    m_tree->setCurrentIndex(first);
}

// The first category stands for all six: if it is missing, the editors keep their present texts.
void Preferences::updateCategories(const QString& group)
{
    CV_TRACE() << "Read Categories " << group;
    m_categoryGroup = group;
    AppSettings s;
    s.beginGroup(group);
    if (s.contains(categoryKey(0))) {
        for (int i = 0; i < CategoryCount; ++i)
            m_categories[i]->setText(s.value(categoryKey(i)).toString());
    }
    s.endGroup();
}

// Hides QWidget::update(), so a call through a Preferences pointer reloads the settings instead of
// asking for a repaint.
void Preferences::update()
{
    CV_TRACE();
    updateCorvane();
    // A cancelled category edit must not survive into the next save.
    for (int i = 0; i < CategoryCount; ++i)
        m_categories[i]->setText(QString(QChar('a' + i)));
    updateCategories(m_categoryGroup);
}

// Missing keys read as zero or false: metric units, the first language, thickness 0 and both boxes
// unchecked. Only the overlay colour has a default of its own.
void Preferences::updateCorvane()
{
    CV_TRACE();
    AppSettings s;
    m_hideText->setChecked(s.value(key(HideTextKey)).toBool());
    if (s.value(key(UnitKey)).toInt() == 0)
        m_metric->setChecked(true);
    else
        m_imperial->setChecked(true);
    m_language->setCurrentIndex(s.value(key(LanguageKey)).toInt());
    m_thickness->setValue(s.value(key(ThicknessKey)).toDouble());
    m_hideDelete->setChecked(s.value(key(HideWarningKey)).toBool());
    m_colorDialog->setCurrentColor(s.contains(key(OverlayColorKey))
            ? s.value(key(OverlayColorKey)).value<QColor>()
            : QColor(Qt::darkGreen));
}

// Stores nothing; the colour waits in the dialog until saveCorvanePreferences() reads it.
void Preferences::runColorDialog()
{
    CV_TRACE();
    Prompts::instance().execDialog(m_colorDialog);
}

QColor Preferences::getOverlayPatternsColor() const
{
    CV_TRACE();
    return m_colorDialog->currentColor();
}

void Preferences::showHideCategories(bool show)
{
    CV_TRACE() << show;
    m_categoriesBox->setEnabled(show);
}

void Preferences::savePreferences()
{
    CV_TRACE();
    saveCorvanePreferences();
}

// The flags go out in a fixed order that receivers rely on by position: thickness, units, hidden
// text files, overlay colour, categories, language. Changing only the units on a fully stored file
// gives false, true, false, false, false, false. The delete-message setting is saved without a
// flag.
void Preferences::saveCorvanePreferences()
{
    CV_TRACE();
    m_visibleIcons->save();

    AppSettings s;
    QList<bool> changed;
    const int unit = m_metric->isChecked() ? 0 : 1;
    const QColor color = m_colorDialog->currentColor();
    // The comparisons must come before the setValue() calls below, or each would compare a value
    // with itself.
    changed << (s.value(key(ThicknessKey)).toDouble() != m_thickness->value());
    changed << (s.value(key(UnitKey)).toInt() != unit);
    changed << (s.value(key(HideTextKey)).toBool() != m_hideText->isChecked());
    // With no colour stored yet the old value is an invalid QColor, so the first save reports a
    // change even if the user left the default.
    changed << (s.value(key(OverlayColorKey)).value<QColor>() != color);

    bool categoriesChanged = false;
    // Compared and written under "Corvane" whatever group the editors were loaded from; a module
    // dialog writes the copy in its own group itself.
    s.beginGroup(QString::fromLatin1(ViewerGroup));
    for (int i = 0; i < CategoryCount; ++i) {
        if (s.value(categoryKey(i)).toString() != m_categories[i]->text())
            categoriesChanged = true;
        s.setValue(categoryKey(i), m_categories[i]->text());
    }
    s.endGroup();
    changed << categoriesChanged;

    s.setValue(key(UnitKey), unit);
    s.setValue(key(HideTextKey), m_hideText->isChecked());
    s.setValue(key(ThicknessKey), m_thickness->value());
    s.setValue(key(HideWarningKey), m_hideDelete->isChecked());
    s.setValue(key(OverlayColorKey), color);

    const bool languageChanged = s.value(key(LanguageKey)).toInt() != m_language->currentIndex();
    changed << languageChanged;
    if (languageChanged)
        s.setValue(key(LanguageKey), m_language->currentIndex());
    // Writes the values out before the signal, so receivers that open the settings find the new
    // ones.
    s.sync();

    emit applyPreferences(changed);
}

// The virtual call reaches a module dialog's override, so its page is saved too.
void Preferences::okReleased()
{
    CV_TRACE();
    savePreferences();
    accept();
}

// Writes nothing, but the widgets keep their edits until update() reloads them.
void Preferences::cancelReleased()
{
    CV_TRACE();
    reject();
}

void Preferences::applyReleased()
{
    CV_TRACE();
    savePreferences();
}
