#pragma once
#include <QListWidget>
#include <QStringList>

class QAction;
class QMenu;
class QMimeData;
class Thumbnail;
class ThumbnailDelegate;
class ThumbnailThread;

// Thumbnail browser of one folder: a thumbnail and the name of every picture,
// recording, sound note, document and (unless hidden) text file. A ".jpg" picture's
// results text (same base name, ".txt") travels with it when copied, renamed or
// deleted. Owns its ThumbnailThread, which is started here and joined on destruction.
class PicFolder : public QListWidget
{
    Q_OBJECT
public:
    // moduleOrder: list by name descending, else newest first.
    explicit PicFolder(bool moduleOrder = false, QWidget* parent = nullptr);
    ~PicFolder() override;

    // folder ends with "/"; file paths are the folder followed by the name.
    void initFolder(QString folder);
    // Lists nothing of the folder, the empty strip saying why (one sentence), until
    // showFolder: what it holds now is not what the list is for. Re-readings meanwhile
    // (initFolder, a paste, a changed setting) list nothing either.
    void withhold(const QString& cause);
    // The folder holds what the list is for: initFolder, whatever was withheld before.
    void showFolder(const QString& folder);
    bool isWithheld() const { return !m_withheld.isEmpty(); }
    void reloadFolder();
    QString getFolderPath() const;
    // Forgets the cached thumbnail of that file; the item stays until the next reading.
    void removeThumbnail(QString path);

    void loadNextImage();
    void loadPreviousImage();
    void pasteFiles();
    void rightClickIcon(QListWidgetItem* item, QPoint globalPos);
    void saveCopyFiles(bool cut);

    // The name the results text of a ".jpg" picture has (empty for other kinds).
    static QString textPartnerName(const QString& fileName);

public slots:
    virtual void addToRightClickMenu(QMenu* menu, bool textPartnerExists);
    virtual void openFile(QString path);
    virtual void deleteSelectedFiles();

    void showThumbnails();
    void thumbnailChanged(QListWidgetItem* item);
    void clickedOnRightClickOpen();
    void clickedOnRightClickOpenTxtFile();
    void clickedOnRightClickSaveACopy();
    void clickedOnRightClickDelete();
    void clickedOnRightClickCopy();
    void clickedOnRightClickCut();
    void clickedOnRightClickPaste();
    void clickedOnRightClickRename();
    void changeIcon(QListWidgetItem* item);

signals:
    void saveAsFunc();
    void saveVideoAs(QString fileName);
    void saveAudioAs(QString fileName);
    void setLoading(int percent);
    void deleteFile(QString fileName);
    void selectImage(QString path);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // An empty strip of a folder that is gone, or withheld, says so.
    void paintEvent(QPaintEvent* event) override;
    // A thumbnail dragged out of the strip carries its file, and only as a copy: a drop
    // elsewhere must never take the item out of the strip.
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override;
    Qt::DropActions supportedDropActions() const override;

    // A right click on a picture shows it as its menu opens; a list that answers false only
    // opens the menu.
    virtual bool showsPictureOnRightClick() const { return true; }
    // Runs the menu through Prompts when it has entries; a choice triggers its action.
    void runMenu(QMenu* menu, const QPoint& globalPos);
    // Whether a file Delete could not remove from the folder is told. The module list's
    // files are copies of what the case database holds, whose deletion answers instead.
    virtual bool tellsDeletionFailures() const { return true; }

    QAction* m_openAction;
    QAction* m_saveCopyAction;
    QAction* m_deleteAction;
    QAction* m_copyAction;
    QAction* m_cutAction;
    QAction* m_pasteAction;
    QAction* m_textFileAction;
    QAction* m_renameAction;

private:
    // Shows what the worker has made for the current folder so far: a new folder starts
    // from an empty strip, later entries are appended in order, so the first thumbnails
    // show while the rest are still being made and a chosen item stays chosen.
    void appendThumbnails();
    // A strip item of that name and thumbnail (none when null).
    QListWidgetItem* newItem(const QString& name, const Thumbnail& thumbnail);
    // Brings the strip to the complete listing by inserting, removing and re-iconing only
    // the items that differ, so a re-read after one more picture costs no new layout of
    // thousands of items. False, having changed some, when files changed their order.
    bool updateInPlace(const QStringList& names, const QList<Thumbnail>& thumbnails);
    // Removes the file; false, with why in `why` (one sentence about it), when it stays.
    [[nodiscard]] static bool removeFile(const QString& path, QString* why);
    // One warning for what a file operation could not do to a file (its first failure).
    void tellFailure(const QString& what, const QString& why);
    // Which thumbnail an item's icon shows (its Thumbnail::key).
    static constexpr int ThumbnailKeyRole = Qt::UserRole + 1;
    static constexpr int AppendBatch = 64;

    ThumbnailDelegate* m_delegate;
    ThumbnailThread* m_worker;
    QString m_renameSource;
    bool m_moduleOrder;
    bool m_freshFolder = false;   // the strip still shows the previous job
    bool m_rereading = false;     // the folder shown, read again: updated once it is whole
    QString m_shownFolder;        // whose listing the items are
    bool m_shownWhole = false;    // and all of it
    bool m_jobDone = false;       // the worker's done came; setLoading(100) once all are shown
    bool m_appendScheduled = false;
    // The release that ends a double click: its item was chosen by the first click already.
    bool m_doubleClickRelease = false;
    bool m_ignoreClick = false;
    bool m_clipboardFull = false;
    bool m_cutMode = false;
    QString m_folder;
    bool m_folderGone = false;   // the folder was not there when it was last read
    QString m_withheld;          // why the folder's files are not listed; "" while they are
    QStringList m_clipboard;   // full paths recorded by Copy or Cut
};
