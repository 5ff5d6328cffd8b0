#pragma once
// The settings store: one key of the user's settings, named by its path such as
// "\Software\Tarvelingdex\Layout". The first component after "\Software\" names the settings
// file; the rest are groups inside it. A key exists when it or a key below it holds a value.

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class SettingsKey {
public:
    explicit SettingsKey(const QString& keyPath);

    bool Exists() const;
    bool HasValue(const QString& name) const;
    // The value as an integer; nothing when it is missing or is not a whole number.
    std::optional<int> ReadInteger(const QString& name) const;
    // The value as a text; nothing when it is missing or is not a text.
    std::optional<QString> ReadText(const QString& name) const;
    QVariant Read(const QString& name) const;
    void Write(const QString& name, const QVariant& value);
    void Remove(const QString& name);
    // Writes pending changes to the store.
    void Flush();

private:
    std::unique_ptr<QSettings> settings_;
};

inline constexpr char kTarvelingdexKey[] = "\\Software\\Tarvelingdex";
inline constexpr char kLayoutKey[] = "\\Software\\Tarvelingdex\\Layout";

// Keeps every settings file in `folder` from now on (tests use a temporary folder).
void UseSettingsLocation(const QString& folder);
