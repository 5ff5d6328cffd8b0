/*
 * Turns texts and phone records into short strings for test output; RecordText passes each value
 * it shows through QuotedText.
 */
#include "tests/support/caseprinting.h"

#include "tools/builders/directorynames.h"

std::string QuotedText(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        // The code is not padded: a line feed becomes \xa.
        if (c.unicode() < 32) shown += QString("\\x%1").arg(c.unicode(), 0, 16);
        else shown += c;
    }
    return '"' + shown.toStdString() + '"';
}

std::string RecordText(const TPhoneRecord& record) {
    std::string text = "{";
    for (int part = 0; part < kRecordPartCount; ++part) {
        // Zero is tested only on Int values, because a text such as "Main" also converts to 0 and
        // would be left out.
        const QVariant value = GetPartValue(record, static_cast<TRecordPart>(part));
        // An empty text or 0 is a part not given.
        if (value.toString().isEmpty() || (value.typeId() == QMetaType::Int && value.toInt() == 0)) continue;
        if (text.size() > 1) text += ", ";
        text += ToolPartName(static_cast<TRecordPart>(part)).toStdString() + ": " + QuotedText(value.toString());
    }
    return text + "}";
}
