#pragma once
// One copy of each text met: the rows of a directory repeat their names, towns and streets, and
// every row that is kept shares the copy, or names it by its number, rather than holding a text
// of its own.

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

class TTextPool {
public:
    // A text with its hash, its place in the table asked for from memory ahead of the search, so
    // that the searches of several pools overlap.
    struct Lookup {
        QStringView text;
        std::uint32_t hash;
    };
    Lookup Prepare(QStringView text) const;

    // The number of `text`, entered on first sight: texts are numbered from 1 in the order they
    // first come; the empty text is 0.
    std::uint32_t Id(const Lookup& lookup);
    std::uint32_t Id(QStringView text) { return Id(Prepare(text)); }
    // The pool's copy of `text` (the empty text for an empty one).
    QString Shared(QStringView text) { return texts_[Id(text)]; }
    // The text of a number Id gave.
    const QString& Text(std::uint32_t id) const { return texts_[id]; }
    // The numbers given so far, the empty text's included.
    std::uint32_t Count() const { return static_cast<std::uint32_t>(texts_.size()); }

private:
    // An open-addressed table of the texts: each slot holds the units of its text (those of the
    // pool's copy, which stay where they are) beside its number and hash; number 0 is a free slot.
    struct Slot {
        const QChar* units = nullptr;
        std::uint32_t size = 0;
        std::uint32_t hash = 0;
        std::uint32_t id = 0;
    };
    bool Holds(const Slot& slot, const Lookup& lookup) const;
    void Grow();

    std::vector<Slot> slots_;
    std::vector<QString> texts_{QString()};
};
