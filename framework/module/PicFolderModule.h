#pragma once
#include "framework/files/PicFolder.h"

// The picture list of a module window: the files of the current examination in the
// module's folder, by name descending. Text files go to the module's comments editor
// instead of the desktop, and a signed examination refuses the menu, deleting and
// renaming (copy, cut and paste still act on the folder only).
class PicFolderModule : public PicFolder
{
    Q_OBJECT
public:
    explicit PicFolderModule(QWidget* parent = nullptr);
    ~PicFolderModule() override;

    void setSigned(bool isSigned);
    bool isSigned() const { return m_signed; }

public slots:
    void addToRightClickMenu(QMenu* menu, bool textPartnerExists) override;
    void openFile(QString path) override;
    void deleteSelectedFiles() override;

signals:
    void openTxtFile(QString path);

protected:
    // One click, one action: the menu alone (Open in it shows the picture).
    bool showsPictureOnRightClick() const override { return false; }
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // The module's deletion from the case database answers; its list is laid out anew.
    bool tellsDeletionFailures() const override { return false; }

private:
    void showSignedMessage();

    bool m_signed = false;
};
