#pragma once
#include <QDialog>

// The settings window of a V4L2 node: its user controls (integer → slider, boolean →
// check box, menu → combo box), each change applied at once. Non-modal; the device that
// made it deletes it before it closes the node.
class V4l2ControlsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit V4l2ControlsDialog(int fd, QWidget* parent = nullptr);

private:
    void setControl(unsigned id, int value);

    int m_fd;   // not owned
};
