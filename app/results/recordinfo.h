#pragma once
// The information pane's view of one directory entry: its full name, its phone with the
// dialling codes and its full address, each a centred paragraph in a style of its own.

#include <QString>
#include <QTextCharFormat>
#include <array>

#include "engine/records/idatafile.h"
#include "engine/records/records.h"

class QTextBrowser;

// The pane's style sheet: the text styles of its lines.
struct TRVStyle {
    enum : int { kFullName = 0, kAddress = 1, kPhone = 2 };
    TRVStyle();
    std::array<QTextCharFormat, 3> TextStyles;
};

struct TRecordInfo {
    QString Name;
    // The number without leading zeros, after the file's dialling codes.
    QString Phone;
    // The full address within the file's owner region, in the file's language.
    QString Address;
};

TRecordInfo RecordInfo(const TPhoneRecord& Record, IDataFile& File);

// Replaces the pane's text with the non-empty lines: name, phone, address.
void ShowRecordInfoIn(QTextBrowser& Pane, const TRecordInfo& Info, const TRVStyle& Style);
// Lays the pane's text out again in the styles as they are now, each line in its own style.
void ReformatRecordInfo(QTextBrowser& Pane, const TRVStyle& Style);
