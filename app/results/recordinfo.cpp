/*
 * Builds the name, phone and address lines of one directory entry and writes them into a text
 * browser. RecordInfo makes the texts, ShowRecordInfoIn inserts them, and ReformatRecordInfo later
 * changes their look without needing the record again. The last two are tied together by a number
 * stored in the character format of each line, which tells which entry of TextStyles it was drawn
 * with.
 */
#include "app/results/recordinfo.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTextCursor>

#include "app/results/recordtexts.h"
#include "engine/address/addressfactory.h"

namespace {

// The property of a line's characters that names the style it was shown in.
constexpr int kStyleNumber = QTextFormat::UserProperty;

// Works on a copy, so the style sheet itself never carries the number.
QTextCharFormat NumberedStyle(const TRVStyle& Style, int number) {
    QTextCharFormat format = Style.TextStyles[number];
    format.setProperty(kStyleNumber, number);
    return format;
}

}  // namespace

TRVStyle::TRVStyle() {
    // The design fonts, until the settings give the pane its own.
    QFont name(QStringLiteral("Arial"), 12, QFont::Bold);
    TextStyles[kFullName].setFont(name);
    TextStyles[kFullName].setForeground(QColor(0, 128, 0));
    TextStyles[kAddress].setFont(QFont(QStringLiteral("Arial"), 10));
    TextStyles[kPhone].setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
}

// The phone is not padded to the file's length as in the grid, so a number shown there as 0001234
// appears here as 1234.
TRecordInfo RecordInfo(const TPhoneRecord& Record, IDataFile& File) {
    TQVRegion region = OwnerRegionRecord(File);
    return {GetFullName(Record), WithDialingCodes(QString::number(GetPartInt(Record, rpPhone)), File),
            AddressFactory->FormatFull(File.LangId(), Record, region)};
}

void ShowRecordInfoIn(QTextBrowser& Pane, const TRecordInfo& Info, const TRVStyle& Style) {
    Pane.clear();
    QTextCursor cursor(Pane.document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    bool first = true;
    // The pairs refer to the strings in `Info` and are used within this call alone.
    const std::pair<const QString&, int> lines[] = {
        {Info.Name, TRVStyle::kFullName}, {Info.Phone, TRVStyle::kPhone}, {Info.Address, TRVStyle::kAddress}};
    for (const auto& [text, style] : lines) {
        if (text.isEmpty()) continue;
        // A cleared document still has one empty paragraph. The first line takes that one over,
        // since inserting another would leave a blank line on top. With an empty name the phone
        // becomes the first line.
        if (first)
            cursor.setBlockFormat(centred);
        else
            cursor.insertBlock(centred);
        cursor.insertText(text, NumberedStyle(Style, style));
        first = false;
    }
}

void ReformatRecordInfo(QTextBrowser& Pane, const TRVStyle& Style) {
    for (QTextBlock block = Pane.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QVariant number = part.charFormat().property(kStyleNumber);
            // Text without a style number was not written by ShowRecordInfoIn and keeps its
            // format.
            if (!number.isValid()) continue;
            QTextCursor cursor(Pane.document());
            cursor.setPosition(part.position());
            // Moving the end with KeepAnchor selects the fragment: position 10 and length 5 select
            // 10 to 15.
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            // Replaces the whole format, so the number has to be written again for the next call
            // to find it.
            cursor.setCharFormat(NumberedStyle(Style, number.toInt()));
        }
    }
}
