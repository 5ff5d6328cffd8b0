#pragma once
// A language file: a Qt binary resource bundle (made by `rcc -binary`) that holds the numbered
// strings of one language as a translation file "strings.qm" (made by `lrelease -idbased`, the
// message ids being the stored string numbers) and its flag, a PNG image named "FLAG".
// Opening a bundle registers it with Qt's resource system under a root of its own; destroying
// it unregisters it.

#include <QByteArray>
#include <QString>
#include <QTranslator>

class LanguageBundle {
public:
    // Reads the bundle at `path`. Throws FileAccessError when the file cannot be read and
    // CorruptFileError when it is not a sound bundle or holds no string table.
    explicit LanguageBundle(const QString& path);
    // The same for a bundle already in memory; `name` stands for its file in error messages.
    LanguageBundle(QByteArray bytes, const QString& name);
    ~LanguageBundle();
    LanguageBundle(const LanguageBundle&) = delete;
    LanguageBundle& operator=(const LanguageBundle&) = delete;

    // The string stored under `number`, or an empty text when the table lacks it.
    QString StoredString(int number) const;
    // The bytes of the flag image, or nothing when the bundle has none.
    QByteArray Flag() const;

private:
    // Keeps the bytes registered under a root of their own while it lives.
    class Registration {
    public:
        Registration(const QByteArray& bytes, const QString& name);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        const QString& Root() const { return root_; }

    private:
        const uchar* data_;
        QString root_;
    };

    // The unpacked bytes of the file `name` inside the bundle; empty when it is missing or
    // cannot be unpacked.
    QByteArray Entry(const char* name) const;

    QString name_;
    QByteArray bytes_;
    Registration registration_;
    QByteArray table_;  // read in place by translator_
    QTranslator translator_;
};

inline constexpr char kStringTableName[] = "strings.qm";
inline constexpr char kFlagName[] = "FLAG";
