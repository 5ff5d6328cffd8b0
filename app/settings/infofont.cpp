/*
 * Derives the three text styles of the information pane from one base font and then has the pane
 * laid out again.
 */
#include "app/settings/infofont.h"

#include <QTextBrowser>

#include "app/results/recordinfo.h"

namespace {

const QColor kFullNameColour(0, 128, 0);

}  // namespace

void FontToTextStyle(TRVStyle& Style, int TextStyle, const QFont& Font) {
    Style.TextStyles[TextStyle].setFont(Font);
}

QFont TextStyleToFont(const TRVStyle& Style, int TextStyle) {
    return Style.TextStyles[TextStyle].font();
}

void ApplyInfoFont(TRVStyle& Style, QTextBrowser& Pane, const QFont& Font) {
    // Only family and rounded size are taken over, so italics or underlining of the base font do
    // not reach the pane. A base of 10 points gives 12 bold, 10 regular and 10 bold.
    const auto withStyle = [&Font](bool bold, int extraPoints) {
        QFont font(Font.family(), qRound(Font.pointSizeF()) + extraPoints);
        font.setBold(bold);
        return font;
    };
    FontToTextStyle(Style, TRVStyle::kFullName, withStyle(true, 2));
    Style.TextStyles[TRVStyle::kFullName].setForeground(kFullNameColour);
    FontToTextStyle(Style, TRVStyle::kAddress, withStyle(false, 0));
    FontToTextStyle(Style, TRVStyle::kPhone, withStyle(true, 0));
    // This comes last because the layout uses the styles set above.
    ReformatRecordInfo(Pane, Style);
}
