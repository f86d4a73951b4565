#pragma once
#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>

// Shared by the capture tests: the simulated devices and small picture probes.
namespace capturetest {

// Sets VANTACAM_SIMULATOR (once per process, before the first camera library call) and the
// simulated device description, then renews the device list. Index 0 is the RK410.
void describeDevices(const QString& description);
// Opens the simulated RK410 and makes `team` its current parameter team.
void setCurrentTeam(int team);

// The centre of the pixels that match, in fractions of the picture's size; (-1, -1) for none.
QPointF centroid(const QImage& image, const std::function<bool(QRgb)>& match);
bool isMarkRed(QRgb p);     // the generic card's red mark
bool isMarkWhite(QRgb p);   // the RK410 card's white mark in the upper half
// The frame number the simulated generic device draws into the picture's top row.
uint32_t frameNumber(const QImage& image);

} // namespace capturetest
