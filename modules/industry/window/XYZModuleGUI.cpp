/*
 * Adds the Z view and its toggle action to the industrial window that the base constructor has
 * already built. Signals of the view are passed on unchanged as signals of this window. Toggling
 * flips m_zVisible, brings view, text and icon in line with it, and then announces the new state.
 */
#include "modules/industry/window/XYZModuleGUI.h"

#include "framework/ui/Trace.h"
#include "modules/industry/measurement/ZMeasurement.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const char* const HideIcon = ":/Corvane/images/xyzmeasurement/xy-measurement.png";
const char* const ShowIcon = ":/Corvane/images/xyzmeasurement/z-measurement.png";
}

XYZModuleGUI::XYZModuleGUI(QWidget* parent, QString folder, GraphicsScene** currentScene, measureData* state)
    : IndustryModuleGUI(parent, folder)
{
    CV_TRACE();
    zAction = new QAction(QIcon(QString::fromLatin1(HideIcon)), tr("Hide Z Measurement"), this);
    connect(zAction, &QAction::triggered, this, &XYZModuleGUI::switchBetweenXYandZTriggered);
    spacer = new QWidget;
    // An expanding spacer takes the tool bar's free width, which pushes the action added after it
    // to the far end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    toolBar->addAction(zAction);

    zView = new ZMeasurement(nullptr, currentScene, state);
    connect(zView, &XYZMeasurement::connectSignal, this, &XYZModuleGUI::connectToSerial);
    connect(zView, &XYZMeasurement::saveImageSignal, this, &XYZModuleGUI::saveXYZImage);
    connect(zView, &XYZMeasurement::playVideoSignal, this, &XYZModuleGUI::playVideo);
    connect(zView, &ZMeasurement::noFreshReading, this, &XYZModuleGUI::noFreshReading);
    // The splitter is already in mainLayout, so the view goes in by index; appending it would put
    // it below the splitter.
    mainLayout->insertWidget(2, zView);

    for (QObject* object : std::initializer_list<QObject*> {zAction, spacer, zView})
        m_own.append(object);
}

XYZModuleGUI::~XYZModuleGUI()
{
    CV_TRACE();
    for (const QPointer<QObject>& object : qAsConst(m_own))
        delete object.data();
}

void XYZModuleGUI::switchBetweenXYandZTriggered(bool checked)
{
    CV_TRACE() << checked;
    // The action is not made checkable here, so checked carries no state and the flag is flipped
    // instead.
    m_zVisible = !m_zVisible;
    if (m_zVisible) {
        zView->show();
        zAction->setText(tr("Hide Z Measurement"));
        zAction->setIcon(QIcon(QString::fromLatin1(HideIcon)));
    } else {
        zView->hide();
        zAction->setText(tr("Show Z Measurement"));
        zAction->setIcon(QIcon(QString::fromLatin1(ShowIcon)));
        zView->reset();
    }
    // Sent last, so that a receiver calling isZVisible() or looking at zView finds the new state.
    emit zVisibility(m_zVisible);
}
