#pragma once
#include <QDialog>
#include <QList>
#include <QModelIndex>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;
class VisibleIconsDialog;

// The general preferences dialog and base of the module preference dialogs. A module
// dialog puts its page in the module page slot (title row 2), names its group with
// updateCategories and on the enabled-functions page, and ends its own savePreferences
// with saveCorvanePreferences. Widgets are owned by the Qt parent chain; the colour
// dialog has no parent and is deleted by the destructor.
class Preferences : public QDialog
{
    Q_OBJECT
public:
    Preferences();
    ~Preferences() override;

    void addNewTitle(const QString& title, int row);
    void updateCategories(const QString& group);
    void saveCorvanePreferences();
    QColor getOverlayPatternsColor() const;
    // Enables or disables the count-category editors of the general page.
    void showHideCategories(bool show);

    VisibleIconsDialog* visibleIconsDialog() const { return m_visibleIcons; }
    QStandardItemModel* titleModel() const { return m_titleModel; }
    QTreeView* titleTree() const { return m_tree; }
    QGroupBox* generalPage() const { return m_general; }
    QWidget* modulePage() const { return m_modulePage; }
    QColorDialog* colorDialog() const { return m_colorDialog; }
    QDoubleSpinBox* thicknessBox() const { return m_thickness; }
    QComboBox* languageBox() const { return m_language; }
    QRadioButton* metricButton() const { return m_metric; }
    QRadioButton* imperialButton() const { return m_imperial; }
    QCheckBox* hideDeleteBox() const { return m_hideDelete; }
    QCheckBox* hideTextBox() const { return m_hideText; }
    QGroupBox* categoriesBox() const { return m_categoriesBox; }
    const QList<QLineEdit*>& categoryEditors() const { return m_categories; }
    // Sizes the dialog to its pages within the screen before it shows.
    void setVisible(bool visible) override;

signals:
    void applyPreferences(QList<bool> changed);

public slots:
    virtual void savePreferences();
    virtual void update();
    void titleClicked(const QModelIndex& index);
    void okReleased();
    void cancelReleased();
    void applyReleased();

protected:
    void showEvent(QShowEvent* event) override;
    // For module dialogs: their page goes here and into pagesLayout().
    void setModulePage(QWidget* page) { m_modulePage = page; }
    QVBoxLayout* pagesLayout() const { return m_pagesLayout; }

private:
    void createTree();
    void updateCorvane();
    void runColorDialog();
    // Sizes the dialog to its pages within the screen's height.
    void fitToScreen();

    QStandardItemModel* m_titleModel = nullptr;
    QTreeView* m_tree = nullptr;
    QGroupBox* m_general = nullptr;
    VisibleIconsDialog* m_visibleIcons = nullptr;
    QWidget* m_modulePage = nullptr;
    QVBoxLayout* m_pagesLayout = nullptr;
    QScrollArea* m_pageArea = nullptr;
    QColorDialog* m_colorDialog = nullptr;
    QDoubleSpinBox* m_thickness = nullptr;
    QComboBox* m_language = nullptr;
    QRadioButton* m_metric = nullptr;
    QRadioButton* m_imperial = nullptr;
    QCheckBox* m_hideDelete = nullptr;
    QCheckBox* m_hideText = nullptr;
    QGroupBox* m_categoriesBox = nullptr;
    QList<QLineEdit*> m_categories;
    // The group whose categories the editors show; update() reloads them from it.
    QString m_categoryGroup;
};
