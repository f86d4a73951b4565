/*
 * Builds a form from the controls the driver reports, one row for each usable integer, boolean or
 * menu control, and writes a value back whenever its widget changes. Values are read once, during
 * construction, so later changes made elsewhere do not show. The descriptor has to stay open as
 * long as the dialog exists, since every change goes through it.
 */
#include "platform/videoinput/V4l2ControlsDialog.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSlider>

#include <linux/videodev2.h>
#include <sys/ioctl.h>

V4l2ControlsDialog::V4l2ControlsDialog(int fd, QWidget* parent)
    : QDialog(parent)
    , m_fd(fd)
{
    setWindowTitle(tr("Device Settings"));
    setModal(false);
    auto* form = new QFormLayout(this);
    v4l2_queryctrl query{};
    // With the next-control flag the driver returns the first control whose id is above the given
    // one, and writes that id into query.
    query.id = V4L2_CTRL_CLASS_USER | V4L2_CTRL_FLAG_NEXT_CTRL;
    while (ioctl(m_fd, VIDIOC_QUERYCTRL, &query) == 0) {
        const unsigned id = query.id;
        // Set again before any continue below, so that a skipped control still moves the walk
        // forward.
        query.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
        // Ids come in ascending order and the class is part of the id, so the first one of another
        // class ends the user controls.
        if (V4L2_CTRL_ID2CLASS(id) != V4L2_CTRL_CLASS_USER)
            break;
        if (query.flags & (V4L2_CTRL_FLAG_DISABLED | V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_INACTIVE))
            continue;
        v4l2_control current{};
        current.id = id;
        if (ioctl(m_fd, VIDIOC_G_CTRL, &current) != 0)
            current.value = query.default_value;
        const QString label = QString::fromLatin1(reinterpret_cast<const char*>(query.name),
            int(strnlen(reinterpret_cast<const char*>(query.name), sizeof query.name)));
        if (query.type == V4L2_CTRL_TYPE_INTEGER) {
            auto* slider = new QSlider(Qt::Horizontal, this);
            slider->setRange(query.minimum, query.maximum);
            slider->setSingleStep(std::max(1, query.step));
            // Set before the signal is connected, so that opening the dialog writes nothing to the
            // device; the other two widgets follow the same order.
            slider->setValue(current.value);
            connect(slider, &QSlider::valueChanged, this, [this, id](int v) { setControl(id, v); });
            form->addRow(label, slider);
        } else if (query.type == V4L2_CTRL_TYPE_BOOLEAN) {
            auto* box = new QCheckBox(this);
            box->setChecked(current.value != 0);
            connect(box, &QCheckBox::toggled, this, [this, id](bool on) { setControl(id, on ? 1 : 0); });
            form->addRow(label, box);
        } else if (query.type == V4L2_CTRL_TYPE_MENU) {
            auto* combo = new QComboBox(this);
            for (int i = query.minimum; i <= query.maximum; ++i) {
                v4l2_querymenu item{};
                item.id = id;
                item.index = unsigned(i);
                // Menus may have gaps, so each entry carries its driver index as item data. With
                // only indexes 1 and 3 valid, rows 0 and 1 hold 1 and 3, and setControl receives
                // the index, not the row.
                if (ioctl(m_fd, VIDIOC_QUERYMENU, &item) == 0)
                    combo->addItem(QString::fromLatin1(reinterpret_cast<const char*>(item.name)), i);
            }
            combo->setCurrentIndex(combo->findData(current.value));
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, id, combo](int index) { setControl(id, combo->itemData(index).toInt()); });
            form->addRow(label, combo);
        }
    }
}

void V4l2ControlsDialog::setControl(unsigned id, int value)
{
    v4l2_control control{};
    control.id = id;
    control.value = value;
    ioctl(m_fd, VIDIOC_S_CTRL, &control);
}
