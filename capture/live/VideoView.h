#pragma once
#include "imaging/scene/GraphicsView.h"

#include <QImage>
#include <QMutex>

class QTimer;
class VideoScene;

// The live view. Frame hand-over: setFrame runs on the thread that made the frame, inside
// the capture thread's captureDone emission, and takes a reference-counted copy of the frame
// under frameLock into the one pending slot (a newer frame replaces an unshown one: nothing
// queues). `pendingFrame` only marks that something new waits; it is never dereferenced
// outside setFrame. doUpdate on the GUI thread takes the copy out under the lock and converts
// and shows it outside the lock, so the view never reads memory the capture side may write.
class VideoView : public GraphicsView
{
    Q_OBJECT
public:
    explicit VideoView(VideoScene* scene);
    ~VideoView() override;

    virtual int widthView();
    virtual int heightView();

    void setFrame(QImage* image);
    // Restarts the frame timer at 5 ms / stops it (the shown picture stays).
    void startTimer();
    void stopTimer();
    QImage getFreezedImage();

    int shownFrames() const { return frameCount; }
    int frameInterval() const;
    bool isFrameTimerActive() const;

public slots:
    void doUpdate();
    void printFps();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage* pendingFrame = nullptr;   // not owned: a mark only
    QTimer* frameTimer = nullptr;     // child
    QTimer* fpsTimer = nullptr;       // child
    int frameCount = 0;
    VideoScene* liveScene = nullptr;  // not owned
    QImage pendingImage;
    QMutex frameLock;
    int storedWidth = 0;
    int storedHeight = 0;
};
