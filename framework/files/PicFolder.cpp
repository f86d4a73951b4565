/*
 * Shows the files of one folder as a strip of thumbnails and lets the user open, copy, cut, paste,
 * delete and rename them. initFolder hands the folder to a worker thread, whose signals come back
 * queued and lead to appendThumbnails, which fills the strip in batches or corrects it in place.
 * Delete, paste and rename work on the disk and then call initFolder, so the strip follows the
 * disk. An item's text is its file name and is put straight behind m_folder, which must therefore
 * end with a slash.
 */
#include "framework/files/PicFolder.h"

#include "framework/files/FileCopier.h"
#include "framework/files/FileKinds.h"
#include "framework/files/FolderProblem.h"
#include "framework/files/ThumbnailDelegate.h"
#include "framework/files/ThumbnailIconEngine.h"
#include "framework/files/ThumbnailThread.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/DesktopOpener.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/PlainToolTip.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <cerrno>

namespace {
// Used for the grid's height and for each item's font: the two must agree, or captions are cut.
const int CaptionPointSize = 8;

// The name before the last ".", the whole name when there is none.
QString baseOf(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// From the last "." on, empty when there is none.
QString extensionOf(const QString& name)
{
    // Keeps the dot, so baseOf and extensionOf together give the name back: "a.b.jpg" is "a.b" and
    // ".jpg".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}
}

PicFolder::PicFolder(bool moduleOrder, QWidget* parent)
    : QListWidget(parent)
    , m_openAction(new QAction(tr("Open"), this))
    , m_saveCopyAction(new QAction(tr("Save A Copy"), this))
    , m_deleteAction(new QAction(tr("Delete"), this))
    , m_copyAction(new QAction(tr("Copy"), this))
    , m_cutAction(new QAction(tr("Cut"), this))
    , m_pasteAction(new QAction(tr("Paste"), this))
    , m_textFileAction(new QAction(tr("Open text file"), this))
    , m_renameAction(new QAction(tr("Rename"), this))
    , m_delegate(new ThumbnailDelegate(this))
    , m_worker(new ThumbnailThread)
    , m_moduleOrder(moduleOrder)
{
    CV_TRACE();
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    // The caption's line under the icon whole, its lowest pixels ("_") included.
    QFont captionFont = font();
    captionFont.setPointSize(CaptionPointSize);
    // Icon height, caption line and 6 pixels of air, never below 120: a caption 14 high gives 125,
    // one 8 high gives 119 and so 120.
    setGridSize(QSize(151, qMax(120, 105 + QFontMetrics(captionFont).height() + 6)));
    setIconSize(QSize(150, 105));
    setLayoutMode(QListView::Batched);
    setBatchSize(10);
    setMovement(QListView::Free);
    setWrapping(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::IgnoreAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(m_delegate);

    // The worker emits on its own thread: these arrive queued.
    connect(m_worker, &ThumbnailThread::done, this, &PicFolder::showThumbnails);
    // One queued call per file for both: a folder of thousands posts thousands of them.
    connect(m_worker, &ThumbnailThread::setLoading, this, [this](int percent) {
        emit setLoading(percent);
        appendThumbnails();
    });
    // Comes for any change of an item's data, not for a rename alone; thumbnailChanged sorts out
    // which it was.
    connect(this, &QListWidget::itemChanged, this, &PicFolder::thumbnailChanged);
    connect(m_openAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickOpen);
    connect(m_saveCopyAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickSaveACopy);
    connect(m_deleteAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickDelete);
    connect(m_textFileAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickOpenTxtFile);
    connect(m_copyAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickCopy);
    connect(m_cutAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickCut);
    connect(m_pasteAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickPaste);
    connect(m_renameAction, &QAction::triggered, this, &PicFolder::clickedOnRightClickRename);
    // Open, the arrow keys and the next and previous picture emit itemClicked themselves, so they
    // too end in changeIcon.
    connect(this, &QListWidget::itemClicked, this, &PicFolder::changeIcon);
    // Started after the connections, so that no signal of the worker is missed.
    m_worker->start(QThread::InheritPriority);
}

PicFolder::~PicFolder()
{
    CV_TRACE();
    // The worker was made without a parent, so it is deleted here by hand.
    delete m_worker;
}

// Only asks for a listing and returns; the items change later, in appendThumbnails. Called with
// the folder already shown it serves as a refresh.
void PicFolder::initFolder(QString folder)
{
    CV_TRACE();
    m_folder = folder;
    // No folder at all is not a folder gone: paintEvent then has nothing to tell.
    m_folderGone = !folder.isEmpty() && !QFileInfo(folder).isDir();
    // The text of paintEvent may come or go without any item changing, so the repaint is asked for
    // here.
    viewport()->update();
    const QStringList pictures = { QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.tif"),
        QStringLiteral("*.tiff"), QStringLiteral("*.png") };
    QStringList others = { QStringLiteral("*.pdf"), QStringLiteral("*.doc"), QStringLiteral("*.docx"),
        QStringLiteral("*.xls"), QStringLiteral("*.xlsx"), QStringLiteral("*.avi"), QStringLiteral("*.wav") };
    if (!AppSettings().value(QStringLiteral("Hide Text File"), false).toBool())
        others << QStringLiteral("*.txt");
    // The folder shown already (after a snapshot, say) keeps its items until the new listing
    // is whole, and then changes only what differs.
    m_rereading = m_shownWhole && m_shownFolder == folder;
    m_freshFolder = !m_rereading;
    m_jobDone = false;
    if (isWithheld()) {
        // With no name patterns the worker has no files to look for, yet it still gets a job for
        // this folder.
        m_worker->createThumbnails(m_folder, QStringList(), QStringList(), m_moduleOrder);
        return;
    }
    m_worker->createThumbnails(m_folder, pictures, others, m_moduleOrder);
}

void PicFolder::withhold(const QString& cause)
{
    CV_TRACE();
    // A blank takes the place of an empty cause, so that m_withheld is never empty while the
    // folder is withheld. showFolder ends that state by emptying it.
    m_withheld = cause.isEmpty() ? QStringLiteral(" ") : cause;
    // Nothing of it may be chosen while the worker's empty listing is on its way.
    clear();
    m_renameSource.clear();
    m_clipboard.clear();
    m_clipboardFull = false;
    // With these two reset, initFolder cannot take the emptied strip for a whole one and try to
    // correct it in place.
    m_shownWhole = false;
    m_shownFolder.clear();
    initFolder(m_folder);
}

void PicFolder::showFolder(const QString& folder)
{
    // Emptied before initFolder, which would otherwise ask for no files again. reloadFolder leaves
    // the text alone, so a withheld folder stays withheld through a refresh.
    m_withheld.clear();
    initFolder(folder);
}

void PicFolder::reloadFolder()
{
    initFolder(m_folder);
}

QString PicFolder::getFolderPath() const
{
    return m_folder;
}

void PicFolder::removeThumbnail(QString path)
{
    CV_TRACE();
    m_worker->removeThumbnail(path);
}

// The results text that goes with a picture: "scan.JPG" gives "scan.txt", anything but a jpg gives
// an empty name. It works in this direction only: deleting the picture takes the text along, while
// deleting the text leaves the picture. thumbnailChanged looks both ways by itself.
QString PicFolder::textPartnerName(const QString& fileName)
{
    if (!FileKinds::hasSuffix(fileName, "jpg"))
        return QString();
    return baseOf(fileName) + QStringLiteral(".txt");
}

void PicFolder::showThumbnails()
{
    CV_TRACE();
    // Set even when a batch is booked: that later turn then sees that the listing is complete and
    // finishes the strip.
    m_jobDone = true;
    if (!m_appendScheduled)
        appendThumbnails();
    CV_TRACE() << "end";
}

// Brings the strip up to the worker's present listing. It is called for each file the worker
// reports, at the worker's end and from its own timer. count() serves as the position in the
// listing: items already there are taken as its first names, and the next batch starts behind
// them.
void PicFolder::appendThumbnails()
{
    // A later turn is booked already: the items come in batches, so that a folder of
    // thousands never holds the GUI for long.
    if (m_appendScheduled)
        return;
    // A re-reading changes the strip only once its listing is whole. Taking the lists
    // before would also make the worker copy them whole at its next file, at every file.
    if (m_rereading && !m_jobDone)
        return;
    QStringList names;
    QList<Thumbnail> images;
    m_worker->getThumbnails(names, images);
    if (m_rereading) {
        // Cleared before the update, so a listing is tried in place once; if that fails, the code
        // below builds the strip from nothing.
        m_rereading = false;
        if (updateInPlace(names, images)) {
            m_jobDone = false;
            if (count() > 0)
                emit setLoading(100);
            return;
        }
        // updateInPlace may have changed some rows before it gave up, so the strip cannot be kept.
        m_freshFolder = true;
    }
    // More items than names means the strip does not belong to this listing, and count() would be
    // no valid position in it.
    if (m_freshFolder || count() > names.size()) {
        clear();
        // The item being renamed is deleted with the rest; its old name must not be applied to a
        // new item.
        m_renameSource.clear();
        m_freshFolder = false;
        m_shownFolder = m_folder;
        // Stays false until the last batch, so a refresh asked for halfway builds anew instead of
        // comparing with half a strip.
        m_shownWhole = false;
    }
    // With a batch of 50, say, 120 names come in three turns that end at 50, 100 and 120.
    const int end = qMin(names.size(), count() + AppendBatch);
    for (int i = count(); i < end; ++i)
        addItem(newItem(names.at(i), images.value(i)));
    if (count() < names.size()) {
        m_appendScheduled = true;
        // A timer of 0 lets waiting events run between two batches. With this as its context the
        // call is dropped if the widget is deleted first.
        QTimer::singleShot(0, this, [this] {
            m_appendScheduled = false;
            appendThumbnails();
        });
        return;
    }
    // All names so far are shown, but without the worker's end more may follow. Only both together
    // make the strip whole, and from then on a refresh may work in place.
    if (m_jobDone && !m_freshFolder) {
        m_jobDone = false;
        m_shownWhole = true;
        if (count() > 0)
            emit setLoading(100);
    }
}

QListWidgetItem* PicFolder::newItem(const QString& name, const Thumbnail& thumbnail)
{
    auto* item = new QListWidgetItem(name);
    // Items take no drops, since ItemIsDropEnabled is left out. Being editable is what lets Rename
    // open the editor in the strip.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    if (!thumbnail.isNull()) {
        item->setIcon(ThumbnailIconEngine::icon(thumbnail));
        // Remembered beside the icon, so that updateInPlace can tell a changed thumbnail without
        // comparing pictures.
        item->setData(ThumbnailKeyRole, thumbnail.key());
    }
    item->setTextAlignment(Qt::AlignJustify);
    // A long name is cut at the cell's width: the tip holds it whole.
    item->setToolTip(plainToolTip(name));
    QFont font = item->font();
    font.setPointSize(CaptionPointSize);
    item->setFont(font);
    return item;
}

// Walks the listing and the rows side by side and changes only what differs, so the other items
// keep their selection. Rows a, b, d against names a, c, d: a stays, b is removed, c is inserted,
// d stays. Rows a, b against names b, a give false, as both are known but in another order; the
// caller must then rebuild, since earlier rows may be changed already.
bool PicFolder::updateInPlace(const QStringList& names, const QList<Thumbnail>& thumbnails)
{
    const QSet<QString> listed(names.cbegin(), names.cend());
    QSet<QString> shown;
    for (int row = 0; row < count(); ++row)
        shown << item(row)->text();
    // Changing an icon is no rename: the item signals are not the user's edits.
    const QSignalBlocker quiet(this);
    int row = 0;
    for (int i = 0; i < names.size();) {
        QListWidgetItem* current = row < count() ? item(row) : nullptr;
        if (current && current->text() == names.at(i)) {
            const Thumbnail thumbnail = thumbnails.value(i);
            // The same key means the same thumbnail, and the icon is left as it is.
            if (current->data(ThumbnailKeyRole).toLongLong() != thumbnail.key()) {
                current->setIcon(ThumbnailIconEngine::icon(thumbnail));
                current->setData(ThumbnailKeyRole, thumbnail.key());
            }
            ++row;
            ++i;
        } else if (current && !listed.contains(current->text())) {
            // takeItem hands the item over, so it must be deleted here. The next item moves up
            // into this row, which is why row stays.
            delete takeItem(row);
        } else if (!shown.contains(names.at(i))) {
            insertItem(row++, newItem(names.at(i), thumbnails.value(i)));
            ++i;
        } else {
            // Files that changed places (a new time): the strip is built anew.
            return false;
        }
    }
    // The names have run out, so whatever is left behind them is no longer in the folder.
    while (count() > row)
        delete takeItem(row);
    return true;
}

void PicFolder::changeIcon(QListWidgetItem* item)
{
    if (!item || m_ignoreClick)
        return;
    CV_TRACE();
    emit selectImage(m_folder + item->text());
}

void PicFolder::clickedOnRightClickOpen()
{
    CV_TRACE();
    // Goes through the signal rather than calling changeIcon, so other receivers of itemClicked
    // hear of it too.
    if (QListWidgetItem* item = currentItem())
        emit itemClicked(item);
}

void PicFolder::loadNextImage()
{
    CV_TRACE();
    // Passes over documents and recordings and stops at the end without going round. With no
    // current item currentRow() is -1, so the search begins at the first row.
    for (int row = currentRow() + 1; row < count(); ++row) {
        if (FileKinds::isPicture(item(row)->text())) {
            setCurrentRow(row);
            emit itemClicked(item(row));
            return;
        }
    }
    CV_TRACE() << "is End";
}

void PicFolder::loadPreviousImage()
{
    CV_TRACE();
    // With no current item this starts at -2 and does nothing.
    for (int row = currentRow() - 1; row >= 0; --row) {
        if (FileKinds::isPicture(item(row)->text())) {
            setCurrentRow(row);
            emit itemClicked(item(row));
            return;
        }
    }
}

void PicFolder::mouseDoubleClickEvent(QMouseEvent*)
{
    // No in-place editing on a double click: the file is opened instead.
    m_doubleClickRelease = true;
    if (QListWidgetItem* item = currentItem())
        emit itemDoubleClicked(item);
}

void PicFolder::mouseReleaseEvent(QMouseEvent* event)
{
    // A double click chooses its picture once, not once per release.
    m_ignoreClick = std::exchange(m_doubleClickRelease, false);
    // The base class emits itemClicked from within this call, so m_ignoreClick must be set before
    // it and reset right after.
    QListWidget::mouseReleaseEvent(event);
    m_ignoreClick = false;
}

void PicFolder::contextMenuEvent(QContextMenuEvent* event)
{
    CV_TRACE();
    rightClickIcon(itemAt(event->pos()), event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void PicFolder::runMenu(QMenu* menu, const QPoint& globalPos)
{
    if (menu->actions().isEmpty())
        return;
    Prompts::instance().execMenu(menu, globalPos);
}

void PicFolder::rightClickIcon(QListWidgetItem* item, QPoint globalPos)
{
    CV_TRACE();
    QMenu menu;
    // Beside the items only Paste makes sense, and only with something to paste; otherwise no menu
    // opens.
    if (!item) {
        if (m_clipboardFull) {
            menu.addAction(m_pasteAction);
            runMenu(&menu, globalPos);
        }
        return;
    }
    const QString partner = textPartnerName(item->text());
    // Asked of the disk, not of the strip: text files can be hidden there by the settings and
    // still be opened from the menu.
    const bool partnerExists = !partner.isEmpty() && QFileInfo::exists(m_folder + partner);
    // A picture is shown as its menu opens; anything else opens from the menu only, so one
    // right click opens one thing.
    if (showsPictureOnRightClick() && FileKinds::isPicture(item->text()))
        changeIcon(item);
    addToRightClickMenu(&menu, partnerExists);
    runMenu(&menu, globalPos);
}

// The actions belong to the widget, not to the menu, so the short-lived menu of rightClickIcon can
// go without taking them along.
void PicFolder::addToRightClickMenu(QMenu* menu, bool textPartnerExists)
{
    menu->addAction(m_openAction);
    if (textPartnerExists) {
        m_textFileAction->setText(tr("Open text file"));
        menu->addAction(m_textFileAction);
    }
    menu->addSeparator();
    menu->addAction(m_copyAction);
    menu->addAction(m_cutAction);
    menu->addAction(m_pasteAction);
    menu->addSeparator();
    menu->addAction(m_deleteAction);
    menu->addAction(m_renameAction);
}

void PicFolder::openFile(QString path)
{
    // Whether the desktop could open it is not ours to report.
    DesktopOpener::instance().openUrl(DesktopOpener::urlOfFile(path));
}

void PicFolder::clickedOnRightClickOpenTxtFile()
{
    CV_TRACE();
    QListWidgetItem* item = currentItem();
    if (!item)
        return;
    openFile(m_folder + baseOf(item->text()) + QStringLiteral(".txt"));
}

void PicFolder::clickedOnRightClickSaveACopy()
{
    CV_TRACE();
    QListWidgetItem* item = currentItem();
    if (!item)
        return;
    const QString name = item->text();
    if (FileKinds::hasSuffix(name, "jpg") || FileKinds::hasSuffix(name, "bmp"))
        emit saveAsFunc();
    else if (FileKinds::hasSuffix(name, "avi"))
        emit saveVideoAs(name);
    else if (FileKinds::hasSuffix(name, "wav"))
        emit saveAudioAs(name);
}

void PicFolder::clickedOnRightClickDelete()
{
    CV_TRACE();
    deleteSelectedFiles();
}

// Asks once for all chosen files, then tries each of them, a picture's results text before the
// picture. A failure does not stop the rest; the first one is told after the strip has been asked
// to refresh.
void PicFolder::deleteSelectedFiles()
{
    CV_TRACE();
    MessageDialog question;
    question.setTitleAndText(tr("Delete File(s)"), tr(" Are you sure to delete selected file(s) permanently ?"));
    if (question.exec() != QMessageBox::Ok)
        return;
    const QList<QListWidgetItem*> items = selectedItems();
    // Names instead of item pointers: deleteFile is emitted inside the loop, and a receiver that
    // calls withhold would delete the items.
    QStringList names;
    for (QListWidgetItem* item : items)
        names << item->text();
    QString notDeleted;
    QString why;
    for (const QString& name : qAsConst(names)) {
        const QString partner = textPartnerName(name);
        QString cause;
        // Told by the chosen name: its results text goes with it.
        if (!partner.isEmpty() && QFileInfo::exists(m_folder + partner) && !removeFile(m_folder + partner, &cause)
            && notDeleted.isEmpty()) {
            notDeleted = name;
            why = cause;
        }
        removeThumbnail(m_folder + name);
        // removeFile stands first in the test, so the file is tried even after an earlier failure;
        // notDeleted only decides which one is named.
        if (!removeFile(m_folder + name, &cause) && notDeleted.isEmpty()) {
            notDeleted = name;
            why = cause;
        }
        m_clipboardFull = false;
        emit deleteFile(name);
    }
    CV_TRACE() << names.size();
    initFolder(m_folder);
    if (!notDeleted.isEmpty() && tellsDeletionFailures())
        tellFailure(tr("\"%1\" could not be deleted.").arg(notDeleted), why);
}

// True when the file is no longer there, whoever removed it. With "a.jpg" and "a.txt" both chosen,
// the text can go along with the picture, and its own turn then finds nothing and still counts as
// done. On false, why holds the sentence for the user.
bool PicFolder::removeFile(const QString& path, QString* why)
{
    // Cleared so that an error left by an earlier call is not told as the cause of this one.
    errno = 0;
    if (QFile::remove(path) || !QFileInfo::exists(path))
        return true;
    *why = FolderProblem::sentence(path, StorageProblem::ofError(errno, path));
    return false;
}

void PicFolder::tellFailure(const QString& what, const QString& why)
{
    CV_TRACE() << "told";
    Prompts::instance().warning(this, QString(), what + QStringLiteral("\n\n") + why);
}

void PicFolder::clickedOnRightClickCopy()
{
    CV_TRACE();
    saveCopyFiles(false);
}

void PicFolder::clickedOnRightClickCut()
{
    CV_TRACE();
    saveCopyFiles(true);
}

// Fills the widget's own clipboard; no file is touched before the paste. Whole paths are kept, so
// the paste may happen after another folder is shown.
void PicFolder::saveCopyFiles(bool cut)
{
    CV_TRACE();
    m_clipboard.clear();
    m_cutMode = cut;
    const QList<QListWidgetItem*> items = selectedItems();
    QStringList selectedNames;
    for (QListWidgetItem* item : items)
        selectedNames << item->text();
    for (const QString& name : qAsConst(selectedNames)) {
        m_clipboard << m_folder + name;
        const QString partner = textPartnerName(name);
        // A text chosen by the user itself is not added a second time: "a.jpg" and "a.txt" chosen
        // together give two paths, as "a.jpg" alone does when its text exists.
        if (!partner.isEmpty() && !selectedNames.contains(partner) && QFileInfo::exists(m_folder + partner))
            m_clipboard << m_folder + partner;
    }
    QListWidgetItem* current = currentItem();
    // A click with Ctrl can leave the current item unselected; it is taken all the same, without
    // looking for its results text.
    if (current && !current->isSelected())
        m_clipboard << m_folder + current->text();
    m_clipboardFull = !m_clipboard.isEmpty();
    CV_TRACE() << m_clipboard.size();
}

void PicFolder::clickedOnRightClickPaste()
{
    CV_TRACE();
    if (m_clipboardFull)
        pasteFiles();
}

// Copies each file of the clipboard into the folder shown, under a free name, and removes the
// source after a cut. It runs to its end on the calling thread, one file after the other; a failed
// file is skipped, and the first failure is told at the end.
void PicFolder::pasteFiles()
{
    CV_TRACE();
    // Without a folder the targets would be bare names, made in the program's working directory.
    if (m_folder.isEmpty())
        return;
    bool missing = false;
    QString notPasted;
    QString why;
    for (const QString& source : qAsConst(m_clipboard)) {
        const QFileInfo info(source);
        if (!info.exists()) {
            missing = true;
            continue;
        }
        const QString base = m_folder + info.completeBaseName();
        const QString dotSuffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
        QString target = base + dotSuffix;
        CV_TRACE() << "copy";
        // copyToNew wants a cancel flag; this one is never set.
        std::atomic<int> never{0};
        FileCopier::Result copied = FileCopier::copyToNew(source, target, nullptr, never);
        // Only a taken name is worth another try; any other failure skips the file.
        for (int retry = 1; !copied && QFileInfo::exists(target); ++retry) {
            // With "a.jpg" taken, the names tried are "a - Copy.jpg", "a - Copy (2).jpg", "a -
            // Copy (3).jpg" and so on.
            const QString marker = retry == 1 ? QStringLiteral(" - Copy") : QStringLiteral(" - Copy (%1)").arg(retry);
            target = base + marker + dotSuffix;
            CV_TRACE() << "retry" << retry;
            copied = FileCopier::copyToNew(source, target, nullptr, never);
        }
        if (!copied) {
            CV_TRACE() << "copy failed, file skipped";
            if (notPasted.isEmpty()) {
                notPasted = info.fileName();
                // The target is the last name tried, and the sentence speaks of the folder that
                // would hold it, not of the source.
                why = FolderProblem::sentence(target, copied.problem);
            }
            continue;
        }
        // A cut file that stays is pasted all the same, as a copy.
        QString stays;
        if (m_cutMode && !removeFile(source, &stays))
            CV_TRACE() << "cut file stays";
    }
    // Cut files have moved, and a list with missing files is out of date, so both are dropped. A
    // plain copy stays and can be pasted again.
    if (m_cutMode || missing) {
        m_clipboard.clear();
        m_clipboardFull = false;
    }
    m_cutMode = false;
    initFolder(m_folder);
    if (!notPasted.isEmpty())
        tellFailure(tr("\"%1\" could not be pasted.").arg(notPasted), why);
}

void PicFolder::clickedOnRightClickRename()
{
    CV_TRACE();
    QListWidgetItem* item = currentItem();
    if (!item)
        return;
    // By the time itemChanged arrives the item holds the new text, so the old name is kept here.
    // editItem only opens the editor; thumbnailChanged does the renaming.
    m_renameSource = item->text();
    editItem(item);
}

// Carries a finished edit over to the disk. The text typed is only a wish: the file keeps its
// extension, a jpg and its txt are renamed together or not at all where that can be undone, and
// the refresh at the end puts the real names back whatever happened.
void PicFolder::thumbnailChanged(QListWidgetItem* item)
{
    // Only a selected item of this strip can come from an edit that is to rename something.
    if (!item || !item->listWidget() || !item->isSelected())
        return;
    CV_TRACE();
    const QString source = m_renameSource;
    // Used up at once, so a later change of an item cannot rename the same file again.
    m_renameSource.clear();
    // An edit started without Rename has no source: rename nothing, show the old name.
    if (source.isEmpty()) {
        initFolder(m_folder);
        return;
    }
    const QString oldExtension = extensionOf(source);
    const QString oldBase = baseOf(source);
    const QString newBase = baseOf(item->text());
    // Whatever is typed behind the last dot is dropped: "a.jpg" edited to "b.png" or to "b"
    // becomes "b.jpg" both times.
    const QString target = newBase + oldExtension;

    QString partnerFrom;
    QString partnerTo;
    // The pair is found from either side, so renaming the text takes the picture along as well.
    if (FileKinds::hasSuffix(source, "txt")) {
        partnerFrom = oldBase + QStringLiteral(".jpg");
        partnerTo = newBase + QStringLiteral(".jpg");
    } else if (FileKinds::hasSuffix(source, "jpg")) {
        partnerFrom = oldBase + QStringLiteral(".txt");
        partnerTo = newBase + QStringLiteral(".txt");
    }
    const bool hasPartner = !partnerFrom.isEmpty() && QFileInfo::exists(m_folder + partnerFrom);

    // A name must stay a name in this folder; a taken name renames neither file, so a
    // results text never ends up beside the wrong picture.
    const bool validName = !newBase.isEmpty() && !newBase.contains(QLatin1Char('/')) && newBase != QLatin1String(".")
        && newBase != QLatin1String("..");
    const bool changed = target != source;
    // The partner's new name matters only when there is a partner: "b.txt" does not stop "a.jpg"
    // from becoming "b.jpg" if "a.jpg" has no text.
    const bool free = !QFileInfo::exists(m_folder + target) && !(hasPartner && QFileInfo::exists(m_folder + partnerTo));
    QString notRenamed;
    int error = 0;
    if (validName && changed && free) {
        errno = 0;
        if (!QFile::rename(m_folder + source, m_folder + target)) {
            // Kept at once, since the refresh below runs before the failure is told and may change
            // errno.
            error = errno;
            notRenamed = source;
        } else if (hasPartner && !QFile::rename(m_folder + partnerFrom, m_folder + partnerTo)) {
            // Apart, a picture and its results text would no longer find each other.
            error = errno;
            notRenamed = partnerFrom;
            if (!QFile::rename(m_folder + target, m_folder + source))
                CV_TRACE() << "picture stays under its new name";
        }
    } else {
        CV_TRACE() << "not renamed";
    }
    // Also run when nothing was renamed: the text typed is still in the strip and gives way to the
    // name on the disk.
    initFolder(m_folder);
    if (!notRenamed.isEmpty()) {
        const QString path = m_folder + notRenamed;
        tellFailure(tr("\"%1\" could not be renamed.").arg(notRenamed),
            FolderProblem::sentence(path, StorageProblem::ofError(error, path)));
    }
}

void PicFolder::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE();
    // The base class moves the current item first; the arrow keys below then choose the item
    // arrived at, not the one left.
    QListWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (QListWidgetItem* item = currentItem()) {
            CV_TRACE() << "Arrow key pressed";
            emit itemClicked(item);
        }
        return;
    case Qt::Key_Delete:
        deleteSelectedFiles();
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::Copy))
        saveCopyFiles(false);
    else if (event->matches(QKeySequence::Paste))
        pasteFiles();
    else if (event->matches(QKeySequence::Cut))
        saveCopyFiles(true);
}

void PicFolder::dropEvent(QDropEvent* event)
{
    CV_TRACE();
    // Moves icons within the view only; no file is copied or moved.
    QListWidget::dropEvent(event);
}

void PicFolder::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    // Items still shown are not painted over; the text waits until the strip is empty. When the
    // folder is both withheld and gone, the cause given to withhold is what is drawn.
    if ((!m_folderGone && !isWithheld()) || count() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int margin = 8;
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap,
        isWithheld() ? m_withheld : QDir::toNativeSeparators(m_folder) + QLatin1Char('\n') + FolderProblem::gone());
}

// Adds the files' addresses to the data of the base class, so that a drag can hand the files to
// another program.
QMimeData* PicFolder::mimeData(const QList<QListWidgetItem*> items) const
{
    QMimeData* data = QListWidget::mimeData(items);
    QList<QUrl> files;
    for (const QListWidgetItem* item : items)
        files << DesktopOpener::urlOfFile(m_folder + item->text());
    // The base class may give no data at all, for an empty list say.
    if (data)
        data->setUrls(files);
    return data;
}

// Offers a copy and no move, so that a program taking the dragged files is not invited to remove
// the originals.
Qt::DropActions PicFolder::supportedDropActions() const
{
    return Qt::CopyAction;
}
