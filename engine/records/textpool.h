#pragma once
// One copy of each text met: the rows of a directory repeat their names, towns and streets, and
// every row that is kept shares the copy rather than holding a text of its own.

#include <QString>
#include <QHashFunctions>
#include <QStringView>
#include <unordered_set>

class TTextPool {
public:
    // The pool's copy of `text` (the empty text for an empty one).
    QString Shared(QStringView text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const { return qHash(text); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    std::unordered_set<QString, Hash, Equal> texts_;
};
