#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

class CompareScene;
class QAction;
class QGraphicsView;
class QHBoxLayout;
class QMenuBar;
class QToolBar;
class QVBoxLayout;

// The live picture beside a reference picture. The main window lends it its live view
// widget while it is shown (addVideoView) and takes the widget back when the window
// closes (destroySignal): the widget is never owned here. The reference sits on a
// CompareScene that is replaced for every new reference; drops are seen by a 350 ms poll.
class CompareLiveWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CompareLiveWindow(QWidget* parent = nullptr);
    ~CompareLiveWindow() override;

    // Clears the tool bar, adds the actions in order, a separator before the third.
    void setToolBarActions(const QList<QAction*>& actions);
    void addVideoView(QWidget* widget, int width, int height);
    void setFilePath(const QString& path);
    // A new reference from filePath (when set) or from the image (when not empty).
    void changeImage();
    void changeLabel(const QImage& image);

    QWidget* borrowedVideoView() const { return videoWidget; }
    QGraphicsView* reference() const { return referenceView; }
    CompareScene* currentScene() const { return scene; }
    QImage referencePicture() const { return referenceImage; }
    QImage shownPicture() const { return shownImage; }
    QString currentFilePath() const { return filePath; }
    QString lastFolder() const { return lastPath; }
    QToolBar* toolBar() const { return tools; }
    bool isPolling() const { return pollTimer.isActive(); }

signals:
    void destroySignal();
    void spaceSignal();
    void hideDestSignal();
    void itemDroppedSignal();

public slots:
    void itemDropped();
    void checkFlag();
    void saveWindow();
    void loadWindow();
    void hideShowDestFolder();
    void closeWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void newScene();
    // The picture of filePath; null, after saying so, when it cannot be read.
    QImage readPicture();
    // False, with the reference as it was, when filePath gives no picture.
    bool newReferenceFromFile();
    void newReference(const QImage& picture);
    void putImage(const QImage& picture);
    void rebuildRow();
    void releaseRow();
    QSize liveSize() const;
    bool pointerOverReference() const;

    QImage referenceImage;
    QImage shownImage;
    QString lastPath;
    QString filePath;
    int videoWidth = 0;
    int videoHeight = 0;
    double streamAspect = 0;
    QSize videoSize { -1, -1 };
    QWidget* videoWidget = nullptr;   // lent by the main window
    QGraphicsView* referenceView = nullptr;
    CompareScene* scene = nullptr;
    bool sceneBuilt = false;
    QTimer pollTimer;
    QMenuBar* menuBar = nullptr;
    QToolBar* tools = nullptr;
    QVBoxLayout* layout = nullptr;
    QHBoxLayout* row = nullptr;
};
