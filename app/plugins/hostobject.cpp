#include "app/plugins/hostobject.h"

void CheckPluginIndex(const char* what, int value, int count) {
    if (value < 0 || value >= count)
        throw PluginArgumentError(QStringLiteral("%1 %2 lies outside the %3 entries")
                                      .arg(QLatin1String(what))
                                      .arg(value)
                                      .arg(count));
}

void CheckPluginPointer(const char* what, const void* pointer) {
    if (!pointer) throw PluginArgumentError(QStringLiteral("%1 is none").arg(QLatin1String(what)));
}

QString OwnText(const QString& text) { return QString(text.constData(), text.size()); }
