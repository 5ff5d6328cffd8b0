#include "app/corrections/wizardkeyfilters.h"

namespace {

bool IsControl(QChar key) { return key.unicode() < 32; }
bool IsDigit(QChar key) { return key >= u'0' && key <= u'9'; }

}  // namespace

bool PhoneMaskKeyAllowed(QChar key, bool updateKind) {
    return IsControl(key) || IsDigit(key) || (updateKind && key == u'#');
}

bool NameKeyAllowed(QChar key) {
    return key.unicode() <= 32 || key.isLetter() || key == u'\'' || key == u'*' || key == u'-' || key == u'?';
}

bool NumberKeyAllowed(QChar key, int caretPosition) {
    if (IsControl(key)) return true;
    return caretPosition == 0 ? key >= u'1' && key <= u'9' : IsDigit(key);
}

bool PhoneConditionKeyAllowed(QChar key) {
    return IsControl(key) || IsDigit(key) || key == u'+' || key == u'-' || key == u'?';
}
