/*
 * Splits a filter string at its bars and joins each description with its patterns into one name
 * filter.
 */
#include "app/widgets/dialogfilter.h"

QStringList DialogFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Needs a complete pair, so a last part without a partner is dropped. "Images|*.png;*.jpg"
    // becomes "Images (*.png *.jpg)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        const QString bracketed = u'(' + patterns + u')';
        filters.append(description.trimmed().endsWith(bracketed)
                           ? description
                           : description + u' ' + bracketed);
    }
    return filters;
}
