#include "app/mainwindow/MainWindow.h"

#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareWindow.h"
#include "app/files/FileNames.h"
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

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
}

void MainWindow::generateTree()
{
    CV_TRACE();
    dirModel = new QDirModel;
    dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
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
    picFolder->initFolder(destinationFolder);
    CV_TRACE() << "end";
}

void MainWindow::setTreePath(QString path)
{
    CV_TRACE();
    if (dirModel) {
        const QModelIndex index = dirModel->index(path);
        ui->treeView->setExpanded(index, true);
        ui->treeView->expand(index);
        ui->treeView->setCurrentIndex(index);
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
    if (!FolderOperations::isOperableFolder(current) || !FileNames::isChosenFolder(destinationFolder))
        return;
    bool ok = false;
    const QString name = Prompts::instance().getText(this, tr("Create Folder"), tr("Directory name"),
        QLineEdit::Normal, tr("New Folder"), &ok);
    if (!ok || !FileNames::isSingleName(name))
        return;
    QDir(current).mkdir(name);
    setTreePath(current + QLatin1Char('/') + name);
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
    const QMessageBox::StandardButton answer = Prompts::instance().warning(nullptr, title,
        tr("Are you sure you want to remove the folder \"%1\" and all its contents?").arg(QFileInfo(current).fileName()),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    if (deleteDir(QDir(current))) {
        Prompts::instance().warning(nullptr, title, tr("Could not remove the specified folder"),
            QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    refreshTree();
    destinationFolder = parent;
    setTreePath(parent);
}

bool MainWindow::deleteDir(QDir dir)
{
    CV_TRACE();
    // Only a folder the tree named: never a relative path (an empty one is the working folder).
    if (QDir::isRelativePath(dir.path()))
        return true;
    return folderOperations.removeTree(dir.path());
}

void MainWindow::renameFolder()
{
    CV_TRACE();
    const QString current = treeFolder();
    if (!FolderOperations::isOperableFolder(current))
        return;
    bool ok = false;
    const QString name = Prompts::instance().getText(this, tr("Rename Folder"), tr("Directory name"),
        QLineEdit::Normal, QFileInfo(current).fileName(), &ok);
    if (!ok)
        return;
    const QString parent = current.left(current.lastIndexOf(QLatin1Char('/')) + 1);
    const QString root = pathOf(dirModel, rootIndex);
    bool renamed = false;
    if (!FileNames::isSingleName(name)) {
        Prompts::instance().information(nullptr, QString(), tr("Could not rename the folder."));
    } else if (QFileInfo::exists(parent + name)) {
        Prompts::instance().information(nullptr, QString(),
            tr("\"%1\" already exists. Choose a different folder name.").arg(name));
    } else if (!QDir().rename(current, parent + name)) {
        Prompts::instance().information(nullptr, QString(), tr("Could not rename the folder."));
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
    const QString name = folderClipboard.mid(folderClipboard.lastIndexOf(QLatin1Char('/')) + 1);
    const QString target = treeFolder();
    if (!FolderOperations::isOperableFolder(target))
        return;
    const QString copy = target + QLatin1Char('/') + name;
    if (QFileInfo::exists(copy)) {
        Prompts::instance().information(nullptr, QString(),
            tr("A folder with that name already exists in the specified directory."));
        return;
    }
    // Into itself or into one of its own sub-folders the copy would feed on itself.
    if (folderClipboard + QLatin1Char('/') == destinationFolder
        || FolderOperations::isInside(target, folderClipboard)) {
        Prompts::instance().information(nullptr, QString(), tr("Copying not possible"));
        return;
    }
    // A folder renamed or removed since Copy or Cut leaves nothing to paste: no empty copy.
    const bool failed = !QFileInfo(folderClipboard).isDir() || !QDir(target).mkdir(name)
        || copyDirectory(QDir(copy), QDir(folderClipboard));
    if (failed)
        Prompts::instance().information(nullptr, QString(), tr("Could not copy the specific folder."));
    else if (folderCut && deleteDir(QDir(folderClipboard)))
        Prompts::instance().information(nullptr, QString(), tr("Could not copy the specific folder"));
    const bool moved = folderCut && !failed;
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

bool MainWindow::copyDirectory(QDir destination, QDir source)
{
    CV_TRACE();
    if (QDir::isRelativePath(destination.path()) || QDir::isRelativePath(source.path()))
        return true;
    return folderOperations.copyTree(source.path(), destination.path());
}

void MainWindow::refreshFolder()
{
    CV_TRACE();
    CV_TRACE() << "Refresh path:" << destinationFolder;
    if (dirModel)
        refreshTree();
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
