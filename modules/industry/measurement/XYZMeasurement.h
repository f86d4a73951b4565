#pragma once
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class GraphicsScene;
class QFrame;
class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
struct measureData;

// Base of the height view of the XYZ module: the frame, the one action button, the start
// and stop thumbnails, the keys and the composed picture of a measurement. It reads the
// main window's current scene through the address of the window's pointer at every use
// and the window's measurement record (text font and brush), and owns neither.
class XYZMeasurement : public QWidget
{
    Q_OBJECT

public:
    XYZMeasurement(QWidget* parent, GraphicsScene** sceneSlot, measureData* state);
    ~XYZMeasurement() override;

    // Names the composed pictures; replaceable for tests.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // -1 no point, 0 the start point, 1 the stop point taken.
    int getStep() const { return step; }

    QPushButton* actionButton;
    QTabWidget* tabs;
    QGraphicsScene* startScene;
    QGraphicsScene* stopScene;

signals:
    void saveImageSignal(QImage picture, QString name);
    void snapSignal();
    void zoomFitSignal();
    void zoomOutSignal();
    void zoomInSignal();
    void zoomOriginalSignal();
    void zoomFullSignal();
    void fullEscapeSignal();
    void spaceSignal();
    void playVideoSignal();
    void startSamplingSignal();
    void stopSamplingSignal();
    void connectSignal(bool connect);

public slots:
    virtual void changeCurrentCoordinates(QList<double> values);
    virtual void getValues();
    void removeStartStopMarking();
    virtual void takePicture(int index, QString text);
    // Composes the live picture with its mark and caption; the first point keeps it, the
    // second puts the kept one beside it and hands the whole picture on.
    void saveImage(QString caption, QString prefix, int x, int y, bool cross, bool second);
    virtual void noConnection();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The frame the main window's live view shows; null when the current scene's first
    // view is no live view or shows nothing.
    QImage livePicture() const;
    // Widens the action button to the widest of the texts it shows; never narrower than built.
    void fitActionButton(const QStringList& texts);

    int step = -1;
    QVBoxLayout* outerLayout;
    QGroupBox* groupBox;
    QVBoxLayout* rightLayout;
    QHBoxLayout* rowLayout;
    QFrame* rightFrame;
    QGraphicsView* startView;
    QGraphicsView* stopView;
    GraphicsScene** sceneSlot;
    QImage startPicture;
    measureData* state;

private:
    std::function<QDateTime()> m_clock;
};
