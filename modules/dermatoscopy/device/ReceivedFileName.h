#pragma once
#include <QString>

// Names of the files the receiver writes: what a device supplies is reduced to a plain,
// safe file name inside the receiver's folder, and never replaces a file already there.
namespace ReceivedFileName {

// The device's stored name reduced to its last path component, control characters and
// ":" made "_"; "<object id>.data" without a usable name, "received.data" when even the
// id gives none.
QString safeName(const QString& storedName, const QString& objectId);
// folder (ending in "/") + name, with " (2)", " (3)" ... before the suffix while a file of
// that name exists. Empty when the result would not lie directly inside the folder.
QString uniquePath(const QString& folder, const QString& name);

}
