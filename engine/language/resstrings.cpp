#include "engine/language/resstrings.h"

#include <algorithm>

namespace {

ResStringHook& Hook() {
    static ResStringHook hook;
    return hook;
}

}  // namespace

QString BuiltInString(int id) {
    const auto table = BuiltInStringTable();
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const ResStringEntry& e, int n) { return e.id < n; });
    if (it == table.end() || it->id != id) return {};
    return QString::fromUtf16(it->text);
}

void SetResStringHook(ResStringHook hook) { Hook() = std::move(hook); }

QString ResStr(int id) {
    QString text;
    if (Hook() && Hook()(id, text)) return text;
    return BuiltInString(id);
}
