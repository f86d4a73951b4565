#pragma once
// Method-entry tracing. Off unless the "corvane.trace" debug category is enabled
// (QT_LOGGING_RULES="corvane.trace.debug=true"); arguments are not evaluated while off.
// Never pass personal data, database keys or passwords: trace ids and counts instead.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcTrace)

namespace corvane {
// "QString Common::getSetting(QString, QString)" -> "Common::getSetting"
QString qualifiedName(const char* prettyFunction);
// Turns tracing on or off for the whole program.
void setTracingEnabled(bool on);
}

// CV_TRACE() << "extra"; writes the enclosing method's qualified name first.
#define CV_TRACE() qCDebug(lcTrace).noquote() << corvane::qualifiedName(Q_FUNC_INFO)
