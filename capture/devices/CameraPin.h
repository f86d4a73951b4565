#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class cameraPinForm;
class camera5MPPinForm;
}

// The capture resolution dialog of the RK410 ("Telvaro 2.0MP Camera") and the portable 5 MP
// device: it shows the size in use, allows the sizes that fit the camera's parameter team or
// the module, and on OK writes the chosen size into the "Device" settings. A size is always
// checked that a user could choose, so OK never writes a disabled size.
class CameraPin : public QDialog
{
    Q_OBJECT
public:
    CameraPin(QWidget* parent, QString deviceName, QString moduleGroup);
    CameraPin(QString deviceName, QString moduleGroup);
    ~CameraPin() override;

public slots:
    void accept() override;

private:
    void setUpRk410();
    void setUp5MP();

    QString moduleGroup;
    QString deviceName;
    Ui::cameraPinForm* pinForm = nullptr;        // owned; the RK410's form
    Ui::camera5MPPinForm* pin5MPForm = nullptr;  // owned; the portable device's form
};
