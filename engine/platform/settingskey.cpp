/*
 * Resolves a backslash-separated key path once, in the constructor, to a user-scope QSettings file
 * and an open group inside it, so that the other methods take value names relative to that group.
 */
#include "engine/platform/settingskey.h"

#include <QStringList>

namespace {

struct KeyLocation {
    QString file;
    QString group;
};

// Empty parts are skipped, so a leading backslash does no harm: "\Software\Tarvelingdex\Layout"
// gives file "Tarvelingdex" and group "Layout", and an empty path gives the same file with no
// group.
KeyLocation LocateKey(const QString& keyPath) {
    QStringList parts = keyPath.split(u'\\', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    KeyLocation location;
    location.file = parts.isEmpty() ? QStringLiteral("Tarvelingdex") : parts.takeFirst();
    location.group = parts.join(u'/');
    return location;
}

}  // namespace

SettingsKey::SettingsKey(const QString& keyPath) {
    const KeyLocation location = LocateKey(keyPath);
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            location.file, location.file);
    if (!location.group.isEmpty()) settings_->beginGroup(location.group);
}

bool SettingsKey::Exists() const {
    return !settings_->childKeys().isEmpty() || !settings_->childGroups().isEmpty();
}

bool SettingsKey::HasValue(const QString& name) const { return settings_->contains(name); }

// Goes through text, so a stored number and its digits in a string read alike: " 42 " gives 42,
// while "1.5", an empty text or a number outside int gives nothing.
std::optional<int> SettingsKey::ReadInteger(const QString& name) const {
    const QVariant value = settings_->value(name);
    if (!value.isValid()) return std::nullopt;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return number;
}

std::optional<QString> SettingsKey::ReadText(const QString& name) const {
    const QVariant value = settings_->value(name);
    // A text with commas that was written by hand without quotes reads as a list of its parts.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

QVariant SettingsKey::Read(const QString& name) const { return settings_->value(name); }

void SettingsKey::Write(const QString& name, const QVariant& value) {
    settings_->setValue(name, value);
}

void SettingsKey::Remove(const QString& name) { settings_->remove(name); }

void SettingsKey::Flush() { settings_->sync(); }

// QSettings applies a new path only to objects made afterwards, so call this before constructing
// the SettingsKey objects it should govern.
void UseSettingsLocation(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}
