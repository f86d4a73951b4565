#include "app/mainwindow/MainWindow.h"

#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareWindow.h"
#include "app/files/FileNames.h"
#include "framework/files/CopyWidget.h"
#include "framework/files/FolderProblem.h"
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "framework/ui/WindowPlacement.h"

#include "ui_mainwindow.h"

#include <QFileInfo>
#include <QMenu>
#include <QTreeView>

// The tree's model is QDirModel, as the folder tree has always used.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

namespace {
// The model's path of an index; the empty text for none.
QString pathOf(QDirModel* model, const QModelIndex& index)
{
    return model && index.isValid() ? model->filePath(index) : QString();
}

QString withSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Whether the tree shows the row: below the tree's root, with no hidden row on the way.
bool shows(const QTreeView* tree, const QModelIndex& index)
{
    const QModelIndex top = tree->rootIndex();
    for (QModelIndex row = index; row.isValid(); row = row.parent()) {
        if (row == top)
            return row != index;
        if (tree->isRowHidden(row.row(), row.parent()))
            return false;
    }
    return index.isValid() && !top.isValid();
}
}

QString MainWindow::treeFolder() const
{
    // A destination outside the stored root is the tree's current index after a restart,
    // yet the user cannot see it: folder work never falls on it.
    const QModelIndex current = ui->treeView->currentIndex();
    return shows(ui->treeView, current) ? pathOf(dirModel, current) : QString();
}

QString MainWindow::outsideTheRoot(const QString& folder, bool rowItself) const
{
    // Every row lies in the branch shown alone, unless a link leads out of it. A folder gone
    // meanwhile is told as gone by the work itself.
    if (!rootIndex.isValid())
        return QString();
    const QString root = pathOf(dirModel, rootIndex);
    if (rowItself && QDir::cleanPath(folder) == QDir::cleanPath(root))
        return QString();
    const QFileInfo row(folder);
    const QString holder = rowItself ? row.path() : folder;
    if (!QFileInfo::exists(holder) || (rowItself && !row.exists() && !row.isSymLink())
        || FolderOperations::isInside(holder, root))
        return QString();
    const QString reached = rowItself ? QFileInfo(holder).canonicalFilePath() + QLatin1Char('/') + row.fileName()
                                      : row.canonicalFilePath();
    return tr("\"%1\" leads through a link to \"%2\", outside the folders the tree shows: folder work is not done "
              "there.")
        .arg(row.fileName(), reached);
}

void MainWindow::treeMenu(const QPoint& position)
{
    // The folder entries act on the row under the pointer; over empty space on none.
    const QModelIndex row = ui->treeView->indexAt(position);
    if (row.isValid())
        ui->treeView->setCurrentIndex(row);
    const QList<QAction*> folderEntries { ui->actionNewFolder, ui->actionSetRoot, ui->actionCopFolder,
        ui->actionCutFolder, ui->actionPasFolder, ui->actionDelFolder, ui->actionReFolder };
    QList<bool> enabled;
    for (QAction* entry : folderEntries) {
        enabled << entry->isEnabled();
        entry->setEnabled(enabled.last() && row.isValid());
    }
    QMenu menu;
    menu.addActions(ui->treeView->actions());
    Prompts::instance().execMenu(&menu, ui->treeView->viewport()->mapToGlobal(position));
    for (int i = 0; i < folderEntries.size(); ++i)
        folderEntries[i]->setEnabled(enabled[i]);
    // A paste may have started or ended while the menu was open: the folder work waits for
    // the one running now alone.
    setFolderWorkEnabled(!folderPaste);
}

void MainWindow::generateTree()
{
    CV_TRACE();
    dirModel = new QDirModel;
    dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // A row that is a link hands over the link's own path: folder work on it touches the
    // link, never the folder it points at, which may lie anywhere (the root above, say).
    dirModel->setResolveSymlinks(false);
    ui->treeView->setModel(dirModel);
    ui->treeView->setDragEnabled(true);
    for (int column = 1; column <= 3; ++column)
        ui->treeView->hideColumn(column);
    ui->treeView->show();
    const AppSettings settings;
    if (settings.contains(QStringLiteral("MainWindow/root")))
        setSelectedBranchOnly(dirModel->index(settings.value(QStringLiteral("MainWindow/root")).toString()));
    setTreePath(destinationFolder);
}

void MainWindow::getTreePath()
{
    CV_TRACE();
    CV_TRACE() << destinationFolder;
    if (databaseWindowShown())
        return;
    // "/" alone means that no folder is chosen; the file-system root reads the same.
    destinationFolder = withSlash(pathOf(dirModel, ui->treeView->currentIndex()));
    ui->dockWidget_6->setWindowTitle(QStringLiteral("  ") + tr("Destination folder \"%1\"").arg(destinationFolder));
    // With none chosen the strip shows nothing: not the files of the machine's top folder,
    // nor a file menu there.
    picFolder->initFolder(FileNames::isChosenFolder(destinationFolder) ? destinationFolder : QString());
    CV_TRACE() << "end";
}

void MainWindow::setTreePath(QString path)
{
    CV_TRACE();
    if (dirModel) {
        const QModelIndex index = dirModel->index(path);
        // While the tree is not shown (start-up builds it before the window shows) nobody
        // sees the branch open: the animation would only paint the tree into a picture for
        // it, and go on painting once the window shows.
        const bool animated = ui->treeView->isAnimated();
        if (!ui->treeView->isVisible())
            ui->treeView->setAnimated(false);
        ui->treeView->setExpanded(index, true);
        ui->treeView->expand(index);
        ui->treeView->setCurrentIndex(index);
        // Deep down (the pictures folder of a first start), the chosen row comes into sight.
        ui->treeView->scrollTo(index);
        ui->treeView->setAnimated(animated);
    }
    destinationFolder = path;
    getTreePath();
}

void MainWindow::showDestination()
{
    setTreePath(destinationFolder);
}

void MainWindow::setSelectedBranchOnly(const QModelIndex& index)
{
    if (!dirModel)
        return;
    // The hidden siblings lie under the tree's root, which outlives the old branch's folder.
    const QModelIndex shown = ui->treeView->rootIndex();
    for (int row = 0; row < dirModel->rowCount(shown); ++row)
        if (ui->treeView->isRowHidden(row, shown))
            ui->treeView->setRowHidden(row, shown, false);
    rootIndex = index;
    if (!rootIndex.isValid())
        return;
    const QModelIndex parent = rootIndex.parent();
    ui->treeView->setRootIndex(parent);
    for (int row = 0; row < dirModel->rowCount(parent); ++row)
        if (row != rootIndex.row())
            ui->treeView->setRowHidden(row, parent, true);
}

void MainWindow::setRoot()
{
    CV_TRACE();
    setSelectedBranchOnly(ui->treeView->currentIndex());
}

void MainWindow::setDefRoot()
{
    CV_TRACE();
    if (!dirModel)
        return;
    setSelectedBranchOnly(QModelIndex());
    rootIndex = dirModel->index(QDir::homePath()).parent().parent().parent();
    ui->treeView->setRootIndex(rootIndex);
}

void MainWindow::refreshTree()
{
    const bool branchShown = rootIndex.isValid();
    dirModel->refresh();
    // The branch shown alone is gone: an empty tree would hide every folder.
    if (branchShown && !rootIndex.isValid())
        setDefRoot();
    // Folders made beside the branch since it was chosen are read now: hidden as well.
    else if (branchShown)
        setSelectedBranchOnly(QModelIndex(rootIndex));
}

void MainWindow::toggleTree()
{
    CV_TRACE();
    if (ui->treeView->isHidden()) {
        ui->dockWidgetTable->hide();
        ui->actionHideTree->setText(tr("Hide Folder Tree"));
        ui->actionHideTree->setToolTip(tr("Hide Folder Tree"));
        ui->actionHideTree->setIcon(QIcon(QStringLiteral(":/Corvane/images/up.png")));
        ui->treeView->show();
        ui->dockWidgetTable->show();
    } else {
        ui->actionHideTree->setText(tr("Show Folder Tree"));
        ui->actionHideTree->setToolTip(tr("Show Folder Tree"));
        ui->actionHideTree->setIcon(QIcon(QStringLiteral(":/Corvane/images/down.png")));
        ui->treeView->hide();
    }
}

void MainWindow::newFolder()
{
    CV_TRACE();
    const QString current = treeFolder();
    // A folder removed outside since the tree was read is told as gone once a name is given.
    const bool gone = !current.isEmpty() && !QFileInfo::exists(current);
    if ((!FolderOperations::isOperableFolder(current) && !gone) || !FileNames::isChosenFolder(destinationFolder))
        return;
    if (const QString outside = outsideTheRoot(current); !outside.isEmpty()) {
        Prompts::instance().information(this, tr("Create Folder"), outside);
        return;
    }
    bool ok = false;
    const QString name = Prompts::instance().getText(this, tr("Create Folder"), tr("Directory name"),
        QLineEdit::Normal, tr("New Folder"), &ok);
    if (!ok || !FileNames::isSingleName(name))
        return;
    const QString path = current + QLatin1Char('/') + name;
    // Refused, the destination stays: it moves only to a folder that exists.
    if (const FolderOperations::Made made = FolderOperations::makeFolder(path); !made) {
        Prompts::instance().warning(this, tr("Create Folder"),
            tr("The folder \"%1\" could not be created.").arg(name) + QStringLiteral("\n\n") + made.cause);
        return;
    }
    setTreePath(path);
}

void MainWindow::deleteFolder()
{
    CV_TRACE();
    const QModelIndex index = ui->treeView->currentIndex();
    const QString current = treeFolder();
    if (!FolderOperations::isOperableFolder(current))
        return;
    const QString parent = pathOf(dirModel, index.parent());
    const QString title = tr("Remove directory");
    if (const QString outside = outsideTheRoot(current, true); !outside.isEmpty()) {
        Prompts::instance().information(nullptr, title, outside);
        return;
    }
    const QMessageBox::StandardButton answer = Prompts::instance().warning(nullptr, title,
        tr("Are you sure you want to remove the folder \"%1\" and all its contents?").arg(QFileInfo(current).fileName()),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    if (const FolderOperations::Shortfall left = deleteDir(QDir(current)); !left.isEmpty()) {
        Prompts::instance().warning(nullptr, title,
            tr("Could not remove the specified folder") + QStringLiteral("\n\n") + tr("These stay:")
                + QLatin1Char('\n') + left.lines(true),
            QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    refreshTree();
    destinationFolder = parent;
    setTreePath(parent);
}

FolderOperations::Shortfall MainWindow::deleteDir(QDir dir)
{
    CV_TRACE();
    // Only a folder the tree named: never a relative path (an empty one is the working folder),
    // which removeTree refuses.
    return folderOperations.removeTree(dir.path());
}

void MainWindow::renameFolder()
{
    CV_TRACE();
    const QString current = treeFolder();
    if (!FolderOperations::isOperableFolder(current))
        return;
    if (const QString outside = outsideTheRoot(current, true); !outside.isEmpty()) {
        Prompts::instance().information(this, tr("Rename Folder"), outside);
        return;
    }
    bool ok = false;
    const QString name = Prompts::instance().getText(this, tr("Rename Folder"), tr("Directory name"),
        QLineEdit::Normal, QFileInfo(current).fileName(), &ok);
    if (!ok)
        return;
    const QString parent = current.left(current.lastIndexOf(QLatin1Char('/')) + 1);
    const QString root = pathOf(dirModel, rootIndex);
    bool renamed = false;
    if (!FileNames::isSingleName(name)) {
        Prompts::instance().warning(nullptr, QString(), tr("Could not rename the folder."));
    } else if (QFileInfo::exists(parent + name)) {
        Prompts::instance().information(nullptr, QString(),
            tr("\"%1\" already exists. Choose a different folder name.").arg(name));
    } else if (const FolderOperations::Made made = FolderOperations::rename(current, name); !made) {
        Prompts::instance().warning(
            nullptr, QString(), tr("Could not rename the folder.") + QStringLiteral("\n\n") + made.cause);
    } else {
        renamed = true;
    }
    refreshTree();
    if (!renamed)
        return;
    // A renamed branch stays the one shown.
    const QString renamedRoot = FolderOperations::followRename(root, current, parent + name);
    if (renamedRoot != root)
        setSelectedBranchOnly(dirModel->index(renamedRoot));
    // The destination moves only with the renamed folder; the refresh lost the renamed
    // folder's selection, so the destination is selected again.
    destinationFolder = FolderOperations::followRename(destinationFolder, current, parent + name);
    if (FileNames::isChosenFolder(destinationFolder))
        setTreePath(destinationFolder);
}

void MainWindow::copyFolder()
{
    CV_TRACE();
    const QString current = treeFolder();
    if (!FolderOperations::isOperableFolder(current))
        return;
    folderClipboard = current;
    folderPending = true;
    folderCut = false;
}

void MainWindow::cutFolder()
{
    CV_TRACE();
    const QString current = treeFolder();
    if (!FolderOperations::isOperableFolder(current))
        return;
    if (const QString outside = outsideTheRoot(current, true); !outside.isEmpty()) {
        Prompts::instance().information(nullptr, QString(), outside);
        return;
    }
    folderClipboard = current;
    folderPending = true;
    folderCut = true;
}

void MainWindow::pasteFolder()
{
    CV_TRACE();
    if (!folderPending) {
        picFolder->pasteFiles();
        return;
    }
    if (folderPaste)
        return;
    const QString name = folderClipboard.mid(folderClipboard.lastIndexOf(QLatin1Char('/')) + 1);
    const QString target = treeFolder();
    if (!FolderOperations::isOperableFolder(target))
        return;
    if (const QString outside = outsideTheRoot(target); !outside.isEmpty()) {
        Prompts::instance().information(nullptr, QString(), outside);
        return;
    }
    const QString copy = target + QLatin1Char('/') + name;
    if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink()) {
        Prompts::instance().information(nullptr, QString(),
            tr("A folder with that name already exists in the specified directory."));
        return;
    }
    // Into itself or into one of its own sub-folders the copy would feed on itself; a link
    // is pasted as a link, wherever it points.
    const QFileInfo source(folderClipboard);
    if (!source.isSymLink()
        && (folderClipboard + QLatin1Char('/') == destinationFolder
            || FolderOperations::isInside(target, folderClipboard))) {
        Prompts::instance().information(nullptr, QString(), tr("Copying not possible"));
        return;
    }
    // On one disk a cut folder moves itself: nothing is copied.
    if (folderCut)
        if (const std::optional<FolderOperations::Pasted> moved = FolderOperations::moveInPlace(folderClipboard, copy)) {
            endFolderPaste(*moved, copy);
            return;
        }
    if (source.isSymLink()) {
        endFolderPaste(FolderOperations::pasteLink(folderClipboard, copy, folderCut), copy);
        return;
    }
    // A folder renamed or removed since Copy or Cut leaves nothing to paste: no empty copy.
    if (!source.isDir()) {
        FolderOperations::Pasted failed;
        failed.failure = FolderProblem::gone();
        endFolderPaste(failed, copy);
        return;
    }
    startFolderPaste(copy);
}

void MainWindow::startFolderPaste(const QString& copy)
{
    if (!folderCopyWidget) {
        folderCopyWidget = new CopyWidget;
        // The window goes on answering while the copy runs; only the tree's folder work waits.
        folderCopyWidget->setWindowModality(Qt::NonModal);
        // The outcome tells what was left and why; the window's own cause is of one file.
        connect(folderCopyWidget, &CopyWidget::jobFinished, this, [this] { folderPasteEnded(); });
    }
    auto outcome = std::make_shared<FolderOperations::Pasted>();
    folderPaste = FolderPaste { folderClipboard, copy, folderCut, outcome };
    const FolderOperations operations = folderOperations;
    const QString source = folderClipboard;
    const bool cut = folderCut;
    CopierWorker::Job job = [operations, source, copy, cut, outcome](
                                const FileCopier::Progress& progress, std::atomic<int>& cancel) {
        *outcome = operations.paste(source, copy, cut, progress, cancel);
        FileCopier::Result result;
        result.ok = outcome->copied();
        result.cancelled = outcome->cancelled;
        if (result.cancelled)
            result.error = FileCopier::abortedText();
        return result;
    };
    if (!folderCopyWidget->runJob(tr("Paste Folder"), source, copy, std::move(job))) {
        // Another copy holds the window: this paste does not start.
        folderPaste.reset();
        Prompts::instance().warning(nullptr, QString(),
            tr("Could not copy the specific folder.") + QStringLiteral("\n\n")
                + tr("Another copy is under way: paste again once it has ended."));
        return;
    }
    setFolderWorkEnabled(false);
    WindowPlacement::centreOver(folderCopyWidget, this);
}

void MainWindow::folderPasteEnded()
{
    CV_TRACE();
    if (!folderPaste)
        return;
    const FolderPaste paste = *folderPaste;
    folderPaste.reset();
    setFolderWorkEnabled(true);
    if (!paste.outcome->cancelled) {
        endFolderPaste(*paste.outcome, paste.copy);
    } else {
        // Stopped: nothing was pasted, and the folder stays marked for another paste.
        if (!paste.outcome->copyLeft.isEmpty())
            Prompts::instance().warning(nullptr, QString(),
                tr("Could not remove the specified folder") + QStringLiteral("\n\n") + tr("These stay:")
                    + QLatin1Char('\n') + paste.outcome->copyLeft.lines(true));
        refreshTree();
    }
    if (paste.closeWhenStopped)
        close();
}

void MainWindow::endFolderPaste(const FolderOperations::Pasted& pasted, const QString& copy)
{
    const QString name = QFileInfo(folderClipboard).fileName();
    const QString notCopied = QStringLiteral("\n\n") + tr("Not copied:") + QLatin1Char('\n');
    QString told;
    if (!pasted.failure.isEmpty()) {
        told = tr("Could not copy the specific folder.") + QStringLiteral("\n\n") + pasted.failure;
    } else if (folderCut && !pasted.notCopied.isEmpty()) {
        // A cut that could not take everything, hidden entries too, leaves the source whole
        // and takes the part it copied away again.
        told = tr("The folder \"%1\" was not moved: not all of it could be copied. The original folder stays as it "
                  "was.")
                   .arg(name)
            + QLatin1Char(' ')
            + (pasted.copyLeft.isEmpty()
                    ? tr("The %n file(s) copied were removed again.", nullptr, pasted.files)
                    : tr("Of the %n file(s) copied, these stay in \"%1\":", nullptr, pasted.files)
                          .arg(QDir::toNativeSeparators(copy))
                        + QLatin1Char('\n') + pasted.copyLeft.lines(true))
            + notCopied + pasted.notCopied.lines(true);
    } else if (pasted.notCopied.visibleCount() > 0) {
        told = tr("The folder \"%1\" was copied only in part: %n file(s) copied into \"%2\".", nullptr, pasted.files)
                   .arg(name, QDir::toNativeSeparators(copy))
            + notCopied + pasted.notCopied.lines(false);
    } else if (folderCut && !pasted.stays.isEmpty()) {
        told = tr("Could not copy the specific folder") + QStringLiteral("\n\n")
            + tr("It was copied whole, but these stay in its old place:") + QLatin1Char('\n') + pasted.stays.lines(true);
    }
    // What failed carries the warning icon.
    if (!told.isEmpty())
        Prompts::instance().warning(nullptr, QString(), told);
    // Copied whole, a cut folder's pictures are in the new place, whatever stayed behind.
    const bool moved = folderCut && pasted.failure.isEmpty() && pasted.notCopied.isEmpty();
    folderCut = false;
    refreshTree();
    folderPending = false;
    if (!moved)
        return;
    // The destination goes with a moved folder, as with a rename: its pictures are there now.
    const QString followed = FolderOperations::followRename(destinationFolder, folderClipboard, copy);
    if (followed != destinationFolder)
        setTreePath(followed);
}

void MainWindow::setFolderWorkEnabled(bool enabled)
{
    for (QAction* work : { ui->actionNewFolder, ui->actionDelFolder, ui->actionReFolder, ui->actionCopFolder,
             ui->actionCutFolder, ui->actionPasFolder })
        work->setEnabled(enabled);
}

bool MainWindow::pasteMayStop()
{
    if (!folderPaste || folderPaste->closeWhenStopped || closing.asksNothing())
        return true;
    const QString name = QFileInfo(folderPaste->source).fileName();
    const QMessageBox::StandardButton answer = Prompts::instance().question(this, tr("Exit Corvane"),
        tr("The folder \"%1\" is still being pasted. Stop pasting and close? What was pasted of it so far is "
           "removed.")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // It may have ended while the question was open.
    return answer == QMessageBox::Yes || !folderPaste || closing.asksNothing();
}

bool MainWindow::closeWaitsForFolderPaste()
{
    if (!folderPaste)
        return false;
    if (!folderPaste->closeWhenStopped) {
        folderPaste->closeWhenStopped = true;
        folderCopyWidget->cancelCopy();
    }
    return true;
}

void MainWindow::refreshFolder()
{
    CV_TRACE();
    CV_TRACE() << "Refresh path:" << destinationFolder;
    if (dirModel)
        refreshTree();
    // The strip too shows the folder as it now is, or that it is gone.
    picFolder->reloadFolder();
}

void MainWindow::hideDestFolder()
{
    CV_TRACE();
    ui->dockWidget_6->setVisible(ui->dockWidget_6->isHidden());
}

void MainWindow::browseFunc()
{
    CV_TRACE();
    const QString folder = Prompts::instance().getExistingDirectory(this, tr("Select Destination Folder"),
        Common::getFolderLocation());
    if (folder.isEmpty())
        return;
    setDefRoot();
    setTreePath(folder);
    Common::setFolderLocation(folder);
}

void MainWindow::generateDropData()
{
    CV_TRACE();
    if (!picFolder->currentItem())
        return;
    const QString path = destinationFolder + picFolder->currentItem()->text();
    if (compareShown)
        compareWindow->setFilePath(path);
    if (compareLiveShown)
        compareLiveWindow->setFilePath(path);
}

QT_WARNING_POP
