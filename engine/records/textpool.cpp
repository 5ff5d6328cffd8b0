#include "engine/records/textpool.h"

QString TTextPool::Shared(QStringView text) {
    if (text.isEmpty()) return {};
    const auto found = texts_.find(text);
    if (found != texts_.end()) return *found;
    return *texts_.insert(text.toString()).first;
}
