#pragma once
// Reads of a language file and of a translation table that damaged input must survive: each
// either is refused with a CorruptFileError or answers its lookups, and under the sanitizers
// nothing is read outside the bytes. The tests and the fuzz target share them.

#include <QByteArray>
#include <QResource>
#include <QTranslator>

#include "engine/core/errors.h"
#include "engine/platform/languagebundle.h"
#include "engine/platform/translationformat.h"

// String numbers to look up: those the test language stores, and one it lacks.
inline constexpr const char* kProbedNumbers[] = {"63440", "63535", "65439", "65440",
                                                 "64610", "64609", "64000", "1"};

inline void ProbeLanguageBundle(const QByteArray& bytes) {
    try {
        const LanguageBundle bundle(bytes, QStringLiteral("probed.mui"));
        for (const char* number : kProbedNumbers)
            bundle.StoredString(QByteArray(number).toInt());
        bundle.Flag();
        // A lookup anywhere in the resource system walks the trees of all registered bundles.
        QResource(QStringLiteral(":/elsewhere/strings.qm")).isValid();
    } catch (const CorruptFileError&) {
    }
}

inline void ProbeTranslationTable(const QByteArray& qm) {
    try {
        CheckTranslationTable(qm, QStringLiteral("probed.qm"));
    } catch (const CorruptFileError&) {
        return;
    }
    QTranslator translator;
    if (!translator.load(reinterpret_cast<const uchar*>(qm.constData()), int(qm.size())))
        return;
    for (const char* number : kProbedNumbers) {
        translator.translate(nullptr, number);
        translator.translate("Tarvelingdex", number, "comment");
    }
}
