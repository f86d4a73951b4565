#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class CompareScene;
class CompareView;
class QAction;
class QGridLayout;
class QMenuBar;

// Up to four pictures side by side, each in its own CompareView on its own CompareScene
// (view n shows scene n, numbers 1 to 4). The main window creates it once, hidden, with
// itself as parent, and routes pictures here while it is shown; closing only hides it, so
// the pictures are there at the next showing.
class CompareWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CompareWindow(QWidget* parent = nullptr);

    void setFilePath(const QString& path);
    // The picture of filePath, or the given one, into the first free view: view 1 when
    // empty, else the first of views 2, 3, 4 that is shown and empty; none: dropped.
    void changeImage();
    void changeLabel(const QImage& image);

    CompareView* view(int number) const { return views.at(number - 1); }
    CompareScene* scene(int number) const { return scenes.at(number - 1); }
    QString currentFilePath() const { return filePath; }
    int currentSizeMode() const { return sizeMode; }
    QAction* fourViewsAction() const { return fourViewsAct; }
    QAction* twoViewsAction() const { return twoViewsAct; }
    QAction* oneViewAction() const { return oneViewAct; }
    QAction* originalSizeAction() const { return originalSizeAct; }
    QAction* fitToViewAction() const { return fitToViewAct; }

signals:
    void destroySignal();
    void itemDroppedSignal();

public slots:
    void updateView(CompareView* view);
    void itemDropped(int number);
    void clearView(int number);
    void clearWindow();
    void oneViewFunc();
    void twoViewFunc();
    void fourViewFunc();
    void fitToViewFunc();
    void originalSizeFunc();
    void panning1(QPointF delta);
    void panning2(QPointF delta);
    void panning3(QPointF delta);
    void panning4(QPointF delta);
    void closeWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int firstFreeView() const;
    // The picture of filePath; null, after saying so, when it cannot be read.
    QImage readPicture();
    void putImage(int number, const QImage& picture);
    void pan(int number, QPointF delta);
    void nudge();
    void buildMenus(QMenuBar* bar);

    QString filePath;
    std::array<QImage, 4> images;
    std::array<CompareView*, 4> views {};
    std::array<CompareScene*, 4> scenes {};
    int sizeMode = 0;
    QAction* fourViewsAct = nullptr;
    QAction* twoViewsAct = nullptr;
    QAction* oneViewAct = nullptr;
    QAction* fitToViewAct = nullptr;
    QAction* originalSizeAct = nullptr;
};
